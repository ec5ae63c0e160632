// salaCargas.cpp — cargas en nudos y barras por hipótesis y combinación de cargas.
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

void registrarSalaCargas(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::definirCargasNudo, Orden::definirCargasBarra,
                                  Orden::asignarCargasNudo, Orden::asignarCargasBarra,
                                  Orden::eliminarCargasNudo, Orden::eliminarCargasBarra,
                                  Orden::mnHipotesis});
}

} // namespace kesto
