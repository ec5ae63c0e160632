// salaSecciones.cpp — definición y asignación de secciones.
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

void registrarSalaSecciones(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::definirSecciones, Orden::asignarSecciones,
                                  Orden::selecBarrasSinSeccion});
}

} // namespace kesto
