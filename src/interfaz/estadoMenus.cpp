// estadoMenus.cpp — los tres estados de la ventana principal: sin proyecto, con proyecto y con
// resultados.
#include "interfaz/estadoMenus.h"

#include "interfaz/sesion.h"

namespace kesto {

// Maps each checkable order to the field of Interruptores that holds its check and returns a
// pointer into the caller's struct, so the caller can read or flip it; any other order gives
// nullptr, which estadoMenus uses to skip orders without a check.
bool *interruptorDe(Orden o, Interruptores &i)
{
    switch (o) {
    case Orden::mostrarNudos: return &i.mostrarNudos;
    case Orden::mostrarBarras: return &i.mostrarBarras;
    case Orden::mostrarSustentaciones: return &i.mostrarSustentaciones;
    case Orden::mostrarSeccion: return &i.mostrarSeccion;
    case Orden::dibujaCargas: return &i.dibujaCargas;
    case Orden::mostrarAxial: return &i.mostrarAxial;
    case Orden::mostrarCortante: return &i.mostrarCortante;
    case Orden::mostrarFlector: return &i.mostrarFlector;
    case Orden::mostrarDeformadaReal: return &i.mostrarDeformadaReal;
    case Orden::geometriaPorticoBase: return &i.geometriaPorticoBase;
    default: return nullptr;
    }
}

EstadoMenus estadoMenus(const Sesion &s)
{
    EstadoMenus e;
    const Modelo &m = s.modelo();
    const bool proyecto = s.hayProyecto();
    // Results count only with a project open and hayResultados exactly 1; any other value is
    // treated as no results.
    const bool resultados = proyecto && m.hayResultados == 1;

    // Every menu starts visible and only the listed ones are overridden afterwards, so this fill
    // must come before the overrides or they would be lost.
    e.menuVisible.fill(true);
    for (Menu menu : {Menu::edicion, Menu::geometria, Menu::secciones, Menu::cargas, Menu::calculo})
        e.menuVisible[indice(menu)] = proyecto;
    for (Menu menu : {Menu::grafos, Menu::solicitaComprob})
        e.menuVisible[indice(menu)] = resultados;
    // "Matrices" solo sirve para depurar: nunca se ve.
    e.menuVisible[indice(Menu::matrices)] = false;

    // Every order starts visible and enabled; only the exceptions below change that, and
    // calculoPlastico is always hidden whatever the session state.
    e.visible.fill(true);
    e.habilitada.fill(true);
    e.visible[indice(Orden::calculoPlastico)] = false;
    for (Orden o : {Orden::guardarFichero, Orden::guardarComoFichero, Orden::impresion,
                    Orden::mnCaratula, Orden::exportarDibujo})
        e.habilitada[indice(o)] = proyecto;
    e.habilitada[indice(Orden::deshacer)] = s.puedeDeshacer();
    e.habilitada[indice(Orden::rehacer)] = s.puedeRehacer();
    // Los títulos de la tabla, con su letra de acceso, seguidos del paso que se deshace o rehace.
    const std::string deshacer(filaDe(Orden::deshacer).titulo);
    const std::string rehacer(filaDe(Orden::rehacer).titulo);
    // With an undo step described as "eliminar 3 barras", the title becomes the table title
    // followed by ": eliminar 3 barras"; without a step it is the bare table title.
    e.tituloDeshacer = s.puedeDeshacer() ? deshacer + ": " + s.descripcionDeshacer() : deshacer;
    e.tituloRehacer = s.puedeRehacer() ? rehacer + ": " + s.descripcionRehacer() : rehacer;

    // The switches are copied because interruptorDe takes a non-const reference while the session
    // is const; the marks are only read from this copy.
    Interruptores i = s.vista.interruptores;
    // Orders for which interruptorDe gives nullptr keep the false that the value-initialised array
    // started with.
    for (std::size_t k = 0; k < kNumOrdenes; ++k)
        if (const bool *b = interruptorDe(static_cast<Orden>(k), i)) e.marcada[k] = *b;

    // Without a project the title is the program name alone; with one it adds the project name and
    // the force and length units.
    e.tituloVentana = proyecto ? "KESTO2D-Corvel   " + std::string("   Estructura: ") +
                                     m.nombreProyecto + "         " + "Unidades: " +
                                     m.unidadFuerza + " " + m.unidadLongitud
                               : "KESTO2D-Corvel";
    return e;
}

} // namespace kesto
