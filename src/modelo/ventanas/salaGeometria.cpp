// salaGeometria.cpp — órdenes de nudos y barras: añadir, mover, dividir, eliminar y zoom ventana.
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

void registrarSalaGeometria(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::anadirNudo, Orden::eliminarNudo,
                                  Orden::mnEliminaNudosSinBarra, Orden::anadirBarra,
                                  Orden::mnAnadirBarraTeclado, Orden::partirbarra,
                                  Orden::informacionbarra, Orden::eliminarBarra,
                                  Orden::zoomVentana});
    r.alElegir(Orden::mnCoordenadas, [&p] {
        if (p.modelo().nNudos != 0) p.noDisponible();
    });
}

} // namespace kesto
