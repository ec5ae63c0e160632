// salaEdicion.cpp — menú "Edición": deshacer y rehacer cambios del modelo.
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

void registrarSalaEdicion(PorticoPlano &p, RegistroOrdenes &r)
{
    r.alElegir(Orden::deshacer, [&p] {
        if (p.sesion().deshacer()) p.refrescar();
    });
    r.alElegir(Orden::rehacer, [&p] {
        if (p.sesion().rehacer()) p.refrescar();
    });
}

} // namespace kesto
