// salaApoyos.cpp — sustentación de los nudos y uniones de las barras.
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

void registrarSalaApoyos(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::apoyoTipo, Orden::unionesTipo});
}

} // namespace kesto
