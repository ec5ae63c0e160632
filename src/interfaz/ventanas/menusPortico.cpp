// menusPortico.cpp — tabla del árbol de menús de PorticoPlano.
#include "interfaz/ventanas/menusPortico.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

namespace kesto {

namespace {

// Menu rows create a menu and register it by name so later rows can use it as parent; Separador
// rows only add a separator; Entrada and Marca rows both create a QAction, and Marca also makes it
// checkable.
enum class Tipo { Menu, Entrada, Marca, Separador };

// One row per menu item, read top to bottom by crearMenusPortico; a row's padre must name a Menu
// row that appears earlier in kArbol, because parents are looked up in the hash as rows are
// processed.
struct Fila {
    // Only Menu rows may name a padre with no earlier Menu row of that name; the lookup then gives
    // a null container and the menu goes on the menu bar.
    const char *padre;   // menú que la contiene ("" para la barra)
    Tipo tipo;
    const char *nombre;  // nombre de control
    const char *titulo;
    // Left empty when the row has no shortcut; marcada is only read for Marca rows, as their
    // initial checked state.
    QKeyCombination atajo = {};
    bool marcada = false;
};

// The empty combination that crearMenusPortico compares against, so rows without atajo get no
// shortcut at all.
constexpr QKeyCombination ninguno{};
// Small builders for the table: ctrl(Qt::Key_N) gives Ctrl+N, mayus(Qt::Key_F1) gives Shift+F1,
// tecla(Qt::Key_F1) the bare key.
constexpr QKeyCombination ctrl(Qt::Key k) { return Qt::CTRL | k; }
constexpr QKeyCombination mayus(Qt::Key k) { return Qt::SHIFT | k; }
constexpr QKeyCombination tecla(Qt::Key k) { return QKeyCombination(k); }

// Row order is the order items appear in each menu, and each Menu row must precede its children;
// separator rows carry empty names and are never stored in the hashes.
const Fila kArbol[] = {
    {"", Tipo::Menu, "archivo", "Archivo"},
    {"archivo", Tipo::Entrada, "nuevoFichero", "Nuevo ...", ctrl(Qt::Key_N)},
    {"archivo", Tipo::Entrada, "abrirFichero", "Abrir ...", ctrl(Qt::Key_O)},
    {"archivo", Tipo::Entrada, "guardarFichero", "Guardar", ctrl(Qt::Key_S)},
    {"archivo", Tipo::Entrada, "guardarComoFichero", "Guardar como ..."},
    {"archivo", Tipo::Separador, "", ""},
    {"archivo", Tipo::Entrada, "mnCaratula", "Carátula"},
    {"archivo", Tipo::Entrada, "impresion", "Imprimir"},
    {"archivo", Tipo::Separador, "", ""},
    {"archivo", Tipo::Entrada, "salir", "Salir", ctrl(Qt::Key_Q)},

    {"", Tipo::Menu, "Geometría", "Geometría"},
    {"Geometría", Tipo::Menu, "menuNudos", "Nudos"},
    {"menuNudos", Tipo::Entrada, "añadirNudo", "Añadir nuevo nudo", tecla(Qt::Key_F1)},
    {"menuNudos", Tipo::Entrada, "mnCoordenadas", "Coordenadas nudo...", mayus(Qt::Key_F1)},
    {"menuNudos", Tipo::Marca, "mostrarNudos", "Mostrar numeración"},
    {"menuNudos", Tipo::Marca, "mostrarSustentaciones", "Mostrar sustentaciones",
     mayus(Qt::Key_F3), true},
    {"menuNudos", Tipo::Entrada, "eliminarNudo", "Eliminar nudos seleccionados"},
    {"menuNudos", Tipo::Entrada, "mnEliminaNudosSinBarra", "Eliminar nudos sin barras"},
    {"Geometría", Tipo::Menu, "menuBarras", "Barras"},
    {"menuBarras", Tipo::Menu, "mnAñadirB", "Añadir barra..."},
    {"mnAñadirB", Tipo::Entrada, "añadirBarra", "Por ratón", tecla(Qt::Key_F2)},
    {"mnAñadirB", Tipo::Entrada, "mnAñadirBarraTeclado", "Por teclado", mayus(Qt::Key_F2)},
    {"menuBarras", Tipo::Entrada, "partirbarra", "Dividir barra"},
    {"menuBarras", Tipo::Entrada, "informacionbarra", "Información barra", tecla(Qt::Key_F5)},
    {"menuBarras", Tipo::Marca, "mostrarBarras", "Mostrar numeración"},
    {"menuBarras", Tipo::Entrada, "eliminarBarra", "Eliminar"},
    {"menuBarras", Tipo::Entrada, "apoyoTipo", "Definir sustentación", tecla(Qt::Key_F3)},
    {"menuBarras", Tipo::Entrada, "unionesTipo", "Definir uniones", tecla(Qt::Key_F4)},
    {"Geometría", Tipo::Separador, "", ""},
    {"Geometría", Tipo::Menu, "zoom", "Zoom"},
    {"zoom", Tipo::Entrada, "vistaInicial", "Encuadrar", tecla(Qt::Key_F8)},
    {"zoom", Tipo::Entrada, "zoomIn", "Zoom In", tecla(Qt::Key_F6)},
    {"zoom", Tipo::Entrada, "zoomOut", "Zoom Out", tecla(Qt::Key_F7)},
    {"zoom", Tipo::Entrada, "zoomVentana", "Zoom ventana", ctrl(Qt::Key_W)},

    {"", Tipo::Menu, "secciones", "Secciones"},
    {"secciones", Tipo::Entrada, "definirSecciones", "Definir secciones", ctrl(Qt::Key_I)},
    {"secciones", Tipo::Entrada, "asignarSecciones", "Asignar secciones"},
    {"secciones", Tipo::Entrada, "selecBarrasSinSeccion", "Seleccion barras sin sección"},
    {"secciones", Tipo::Marca, "mostrarSeccion", "Mostrar texto sección", ctrl(Qt::Key_F7)},

    {"", Tipo::Menu, "cargas", "Cargas"},
    {"cargas", Tipo::Menu, "definirCArgas", "Definir cargas ..."},
    {"definirCArgas", Tipo::Entrada, "definirCargasNudo", "En nudo", ctrl(Qt::Key_D)},
    {"definirCArgas", Tipo::Entrada, "definirCargasBarra", "En barra", ctrl(Qt::Key_B)},
    {"cargas", Tipo::Menu, "asignarCargas", "Asignar cargas ..."},
    {"asignarCargas", Tipo::Entrada, "asignarCargasNudo", "En nudo"},
    {"asignarCargas", Tipo::Entrada, "asignarCargasBarra", "En barra"},
    {"cargas", Tipo::Menu, "eliminarCargas", "Eliminar cargas..."},
    {"eliminarCargas", Tipo::Entrada, "eliminarCargasNudo", "En nudo"},
    {"eliminarCargas", Tipo::Entrada, "eliminarCargasBarra", "En barra"},
    {"cargas", Tipo::Entrada, "mnHipotesis", "Combinación de cargas"},
    {"cargas", Tipo::Marca, "dibujaCargas", "Dibuja cargas", ctrl(Qt::Key_F8)},

    {"", Tipo::Menu, "matrices", "Matrices"},
    {"matrices", Tipo::Entrada, "pruebasDebug", "Pruebas"},

    {"", Tipo::Menu, "calculo", "Calculo"},
    {"calculo", Tipo::Entrada, "calculoPorticoDesplazado(1)", "Elástico Lineal"},
    {"calculo", Tipo::Entrada, "calculoPorticoDesplazado(2)", "2º Orden Elástico"},
    {"calculo", Tipo::Entrada, "calculoPorticoDesplazado(3)", "2º Orden Plástico"},

    {"", Tipo::Menu, "grafos", "Gráficas"},
    {"grafos", Tipo::Marca, "mostrarAxial", "Esfuerzos axiales", ctrl(Qt::Key_F1)},
    {"grafos", Tipo::Marca, "mostrarCortante", "Esfuerzos cortantes", ctrl(Qt::Key_F2)},
    {"grafos", Tipo::Marca, "mostrarFlector", "Momentos flectores", ctrl(Qt::Key_F3)},
    {"grafos", Tipo::Marca, "mostrarDeformadaReal", "Deformada de la estructura", ctrl(Qt::Key_F4)},
    {"grafos", Tipo::Marca, "geometriaPorticoBase", "Geometría de la estructura", ctrl(Qt::Key_F5),
     true},
    {"grafos", Tipo::Separador, "", ""},
    {"grafos", Tipo::Entrada, "mostrarEscalasGraficas", "Escalas gráficas", ctrl(Qt::Key_F12)},

    {"", Tipo::Menu, "solicitaComprob", "Resultados"},
    {"solicitaComprob", Tipo::Entrada, "mostrarReaccionesBarra", "Solicitaciones en barra"},
    {"solicitaComprob", Tipo::Entrada, "mostrarDesplazamientosBarra", "Desplazamientos de nudo"},
    {"solicitaComprob", Tipo::Entrada, "ReacApoyo", "Reacciones en Apoyos"},
    {"solicitaComprob", Tipo::Separador, "", ""},
    {"solicitaComprob", Tipo::Entrada, "PesoEstructu", "Peso de la Estructura"},
    {"solicitaComprob", Tipo::Entrada, "ficheroResultados", "Guardar resultados"},
};

} // namespace

// Walks kArbol once, creating menus on the bar or inside their parent, and fills both hashes of
// the returned MenusPortico as it goes.
MenusPortico crearMenusPortico(QMenuBar &barra)
{
    MenusPortico m;
    for (const Fila &f : kArbol) {
        const QString padre = QString::fromUtf8(f.padre);
        const QString nombre = QString::fromUtf8(f.nombre);
        const QString titulo = QString::fromUtf8(f.titulo);
        // Null when no Menu row with this name has been inserted yet.
        QMenu *contenedor = m.menus.value(padre);
        switch (f.tipo) {
        case Tipo::Menu: {
            // Top-level menus are created on the bar; submenus inside their parent.
            QMenu *menu = contenedor ? contenedor->addMenu(titulo) : barra.addMenu(titulo);
            menu->setObjectName(nombre);
            // Registered before the next row is read, so later rows can find it as their
            // container.
            m.menus.insert(nombre, menu);
            break;
        }
        case Tipo::Separador:
            contenedor->addSeparator();
            break;
        case Tipo::Entrada:
        case Tipo::Marca: {
            // Entries and separators always dereference contenedor, so their padre must be a Menu
            // row already processed.
            QAction *a = contenedor->addAction(titulo);
            // Las entradas de "Calculo" son una matriz de controles: un nombre y su índice.
            const qsizetype parentesis = nombre.indexOf(QLatin1Char('('));
            // A '(' at position 0, or none, keeps the whole name. For
            // "calculoPorticoDesplazado(2)" the '(' is at 24, so the object name becomes
            // "calculoPorticoDesplazado" and indice is mid(25, 1) = "2", i.e. 2; only one digit is
            // read.
            if (parentesis > 0) {
                a->setObjectName(nombre.left(parentesis));
                a->setProperty("indice", nombre.mid(parentesis + 1, 1).toInt());
            } else {
                a->setObjectName(nombre);
            }
            // Only rows with a shortcut call setShortcut; the others keep none.
            if (f.atajo != ninguno) a->setShortcut(QKeySequence(f.atajo));
            if (f.tipo == Tipo::Marca) {
                a->setCheckable(true);
                a->setChecked(f.marcada);
            }
            // Keyed by the full name, including "(n)", so the three "Calculo" entries remain
            // distinct in the hash even though they share an object name.
            m.acciones.insert(nombre, a);
            break;
        }
        }
    }
    return m;
}

} // namespace kesto
