// salaImpresion.cpp — carátula, impresión y exportación del dibujo.
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

void registrarSalaImpresion(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::mnCaratula, Orden::impresion, Orden::exportarDibujo});
}

} // namespace kesto
