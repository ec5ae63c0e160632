// salaGeometria.cpp — órdenes de nudos y barras: añadir, mover, dividir, eliminar y zoom
// ventana, y el ratón sobre el área de dibujo (selección, ventana de zoom, barra por ratón).
#include <string>

#include "comun/avisos.h"
#include "interfaz/dibujo.h"
#include "interfaz/puntero.h"
#include "interfaz/sesion.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "interfaz/vista.h"
#include "modelo/edicion.h"
#include "modelo/ventanas/coordenadaNudo.h"
#include "modelo/ventanas/dividirBarra.h"
#include "modelo/ventanas/nuevaBarra.h"
#include "modelo/ventanas/nuevoNudo.h"

namespace kesto {

namespace {

// Builds the count text for change names: cuantos(1, "nudo", "nudos") gives "1 nudo", and
// cuantos(3, ...) gives "3 nudos".
std::string cuantos(int n, const char *uno, const char *varios)
{
    return n == 1 ? std::string("1 ") + uno : std::to_string(n) + " " + varios;
}

// Solo la estructura y sus sustentaciones, como tras los pasos de la barra por ratón.
void dibujaEstructura(PorticoPlano &p)
{
    // Paints through fondo().pintar instead of a full refrescar, so other layers drawn since are
    // not repainted.
    Sesion &s = p.sesion();
    p.fondo().pintar([&s](Lienzo &l) {
        dibujaPortico(s.vista, s.modelo(), s.seleccion, l);
        dibujaSustentaciones(s.vista, s.modelo(), l);
    });
}

// The corner (xmax, ymax) of the released rectangle is the point handed to pasoBarraRaton, which
// decides the step. For PrimerNudo the function returns right after the mark, skipping menus and
// redraw, so the mark stays visible. Anadir records a bar from paso.inicial to paso.nudo as a
// session change. Every other step only updates menus and redraws the structure.
void barraPorRaton(PorticoPlano &p, const Rectangulo &r)
{
    Sesion &s = p.sesion();
    const PasoBarraRaton paso = pasoBarraRaton(s.vista, s.modelo(), r.xmax, r.ymax, p.avisos());
    switch (paso.tipo) {
    case PasoBarraRaton::Tipo::PrimerNudo:
        // El número queda a la vista como marca hasta el siguiente dibujo.
        p.fondo().pintar([&s, &paso](Lienzo &l) { dibujaMarcaNudo(s.vista, s.modelo(), l, paso.nudo); });
        return;
    case PasoBarraRaton::Tipo::Anadir:
        s.cambiar("añadir barra", [&paso](Modelo &m, Seleccion &sel) {
            int a = paso.inicial, b = paso.nudo;
            anadirBarra(m, sel, a, b);
            return true;
        });
        actualizaMenusGraficas(s.vista);
        break;
    default:
        break;
    }
    p.actualizarMenus();
    dibujaEstructura(p);
}

// modoSuelta decides what a released rectangle means. The graphic outputs are redrawn only when
// zoomVentana reports success. Selection passes the modifier on to seleccionarConPuntero and then
// refreshes.
void soltado(PorticoPlano &p, const Rectangulo &r, bool modificador)
{
    Sesion &s = p.sesion();
    switch (modoSuelta(s.vista)) {
    case ModoSuelta::ZoomVentana:
        if (zoomVentana(s.vista, s.modelo(), r, p.avisos())) p.salidasGraficas();
        return;
    case ModoSuelta::BarraRaton:
        barraPorRaton(p, r);
        return;
    case ModoSuelta::Seleccion:
        seleccionarConPuntero(s.modelo(), s.vista, s.seleccion, r, modificador);
        p.refrescar();
        return;
    }
}

} // namespace

// The pointer callbacks capture p by reference and read the session on each call, so they always
// see the current model and view. The set is moved into fondo once, at registration.
void registrarSalaGeometria(PorticoPlano &p, RegistroOrdenes &r)
{
    Fondo::ManejoPuntero manejo;
    manejo.vista = [&p]() -> const EstadoVista & { return p.sesion().vista; };
    manejo.forma = [&p](double u, double v) {
        return formaPuntero(p.sesion().modelo(), p.sesion().vista, u, v);
    };
    manejo.soltado = [&p](const Rectangulo &rect, bool modificador) { soltado(p, rect, modificador); };
    p.fondo().fijarManejoPuntero(std::move(manejo));

    // Results are annulled and the window refreshed after the dialog, whether it added a node or
    // was cancelled.
    r.alElegir(Orden::anadirNudo, [&p] {
        NuevoNudo ventana(p.sesion(), p.avisos(), &p);
        ventana.exec();
        p.anulaResultados();
        p.refrescar();
    });
    // With no nodes the order does nothing, not even refresh. The dialog paints through fondo
    // using the callback it is given.
    r.alElegir(Orden::mnCoordenadas, [&p] {
        if (p.modelo().nNudos == 0) return;
        CoordenadaNudo ventana(p.sesion(), p.avisos(),
                               [&p](const Fondo::Dibujo &d) { p.fondo().pintar(d); }, &p);
        ventana.exec();
        p.refrescar();
    });
    // With nothing selected only a message appears and the model is untouched. The change name is
    // built from the count before deletion, for example "eliminar 2 nudos".
    r.alElegir(Orden::eliminarNudo, [&p] {
        Sesion &s = p.sesion();
        if (s.seleccion.nNudosSel == 0) {
            p.avisos().mensaje(kMsgNoHayNudosSel);
            return;
        }
        p.anulaResultados();
        s.cambiar("eliminar " + cuantos(s.seleccion.nNudosSel, "nudo", "nudos"),
                  [](Modelo &m, Seleccion &sel) {
                      eliminaNudosSeleccionados(m, sel);
                      return true;
                  });
        p.refrescar();
    });
    // The question defaults to No, and anything but Si stops here. The change counts only if at
    // least one node was removed.
    r.alElegir(Orden::mnEliminaNudosSinBarra, [&p] {
        if (p.avisos().pregunta(kPreguntaNudosSinBarra, kTituloGeometria, Botones::SiNo, Icono::Aviso,
                                Respuesta::No) != Respuesta::Si)
            return;
        p.sesion().cambiar("eliminar nudos sin barras", [](Modelo &m, Seleccion &sel) {
            return eliminaNudosSinBarra(m, sel) > 0;
        });
        p.refrescar();
    });
    // A bar needs two nodes, so with fewer the dialog never opens.
    r.alElegir(Orden::mnAnadirBarraTeclado, [&p] {
        if (p.modelo().nNudos < 2) {
            p.avisos().mensaje(kMsgDosNudos);
            return;
        }
        NuevaBarra ventana(p.sesion(), p.avisos(), &p);
        ventana.exec();
        p.refrescar();
    });
    // Only sets the view's modoBarraRaton flag and updates menus; nothing is added to the model
    // here.
    r.alElegir(Orden::anadirBarra, [&p] {
        p.anulaResultados();
        p.sesion().vista.modoBarraRaton = 1;
        p.actualizarMenus();
    });
    // Exactly one bar must be selected. None gives kMsgSeleccioneBarra, and two or more give
    // kMsgUnicaBarra.
    r.alElegir(Orden::partirbarra, [&p] {
        const int n = p.sesion().seleccion.nBarrasSel;
        if (n != 1) {
            p.avisos().mensaje(n == 0 ? kMsgSeleccioneBarra : kMsgUnicaBarra, kTituloGeometria,
                               Icono::Informacion);
            return;
        }
        DividirBarra ventana(p.sesion(), p.avisos(), &p);
        ventana.exec();
        p.refrescar();
    });
    // Results are annulled and the window refreshed even with no bar selected. The change is
    // recorded only when there is a selection.
    r.alElegir(Orden::eliminarBarra, [&p] {
        Sesion &s = p.sesion();
        p.anulaResultados();
        if (s.seleccion.nBarrasSel > 0)
            s.cambiar("eliminar " + cuantos(s.seleccion.nBarrasSel, "barra", "barras"),
                      [](Modelo &m, Seleccion &sel) {
                          eliminaBarrasSeleccionadas(m, sel);
                          return true;
                      });
        p.refrescar();
    });
    // Only sets the zoom-window flag; nothing is redrawn here.
    r.alElegir(Orden::zoomVentana, [&p] { p.sesion().vista.modoZoomVentana = 1; });
    registrarNoDisponibles(p, r, {Orden::informacionbarra});
}

} // namespace kesto
