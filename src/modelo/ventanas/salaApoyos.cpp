// salaApoyos.cpp — sustentación de los nudos y uniones de las barras.
#include <QPointer>

#include <memory>

#include "comun/avisos.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "modelo/apoyos.h"
#include "modelo/ventanas/gradosApoyo.h"
#include "modelo/ventanas/uniones.h"

namespace kesto {

void registrarSalaApoyos(PorticoPlano &p, RegistroOrdenes &r)
{
    r.alElegir(Orden::apoyoTipo, [&p] {
        Sesion &s = p.sesion();
        if (!puedeDefinirSustentacion(s.seleccion.nNudosSel, p.avisos())) {
            p.refrescar();
            return;
        }
        GradosApoyo ventana(
            [&p, &s](bool gX, bool gY, bool gZ) {
                // Una sustentación no válida se avisa, no cambia nada y la ventana sigue.
                const bool valida = sustentacionValida(gX, gY, gZ);
                s.cambiar("definir sustentación", [&](Modelo &m, Seleccion &sel) {
                    return asignarSustentacion(m, sel, gX, gY, gZ, p.avisos());
                });
                return valida;
            },
            &p);
        ventana.exec();
        p.activateWindow();
        p.refrescar();
    });

    // La ventana de uniones no bloquea la principal: una sola, que se reutiliza.
    auto uniones = std::make_shared<QPointer<Uniones>>();
    r.alElegir(Orden::unionesTipo, [&p, uniones] {
        Sesion &s = p.sesion();
        if (!puedeDefinirUniones(s.seleccion.nBarrasSel, p.avisos())) {
            p.refrescar();
            return;
        }
        if (!*uniones) {
            *uniones = new Uniones(
                [&p](std::optional<OpcionUnion> opcion) {
                    // Se aplica a las barras seleccionadas en el momento de "OK".
                    p.sesion().cambiar("definir uniones", [&](Modelo &m, Seleccion &sel) {
                        return asignarUniones(m, sel, opcion) > 0;
                    });
                    p.refrescar();
                },
                &p);
        }
        Uniones &v = **uniones;
        v.preseleccionar(opcionPreseleccionada(s.modelo(), s.seleccion));
        v.show();
        v.raise();
        v.activateWindow();
    });
}

} // namespace kesto
