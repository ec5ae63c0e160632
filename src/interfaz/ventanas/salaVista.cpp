// salaVista.cpp — órdenes de la vista: interruptores de dibujo, encuadre, zoom y escalas.
#include <QAction>

#include "interfaz/ventanas/escalasGraficas.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

void registrarSalaVista(PorticoPlano &p, RegistroOrdenes &r)
{
    // Every order for which interruptorDe yields a pointer into the interruptores becomes a
    // toggle; all the other orders are left alone here.
    for (std::size_t k = 0; k < kNumOrdenes; ++k) {
        const Orden o = static_cast<Orden>(k);
        if (!interruptorDe(o, p.vista().interruptores)) continue;
        // The action is captured so the slot can read its mark, which Qt has already flipped when
        // triggered fires.
        QAction *a = r.accion(o);
        r.alElegir(o, [&p, o, a] {
            Interruptores &i = p.vista().interruptores;
            *interruptorDe(o, i) = a->isChecked();
            // Los axiles se rotulan en el centro de la barra, donde va su número.
            if (o == Orden::mostrarAxial) i.mostrarBarras = false;
            p.refrescar();
        });
    }

    // Wraps an operation on the session and a lienzo into an order without arguments, run inside
    // the fondo's pintar.
    auto enFondo = [&p](auto orden) {
        return [&p, orden] {
            Sesion &s = p.sesion();
            p.fondo().pintar([&](Lienzo &l) { orden(s, l); });
        };
    };
    r.alElegir(Orden::vistaInicial, enFondo([](Sesion &s, Lienzo &l) {
                   encuadrar(s.vista, s.modeloCalculo(), s.seleccion, l);
               }));
    r.alElegir(Orden::zoomIn, enFondo([&p](Sesion &s, Lienzo &l) {
                   zoomAmpliar(s.vista, s.modeloCalculo(), s.seleccion, l, p.avisos());
               }));
    r.alElegir(Orden::zoomOut, enFondo([&p](Sesion &s, Lienzo &l) {
                   zoomReducir(s.vista, s.modeloCalculo(), s.seleccion, l, p.avisos());
               }));

    r.alElegir(Orden::mostrarEscalasGraficas, [&p] {
        EscalasGraficas ventana(p.vista(), p.modelo().comaDecimal, [&p] { p.refrescar(); }, &p);
        // The marks are loaded before exec so the dialog opens showing the current scales.
        ventana.cargarMarcas();
        ventana.exec();
    });
}

} // namespace kesto
