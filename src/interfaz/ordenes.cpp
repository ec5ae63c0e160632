// ordenes.cpp — tabla del árbol de menús de la ventana principal.
#include "interfaz/ordenes.h"

#include <array>
#include <string>

namespace kesto {

namespace {

using T = FilaMenu::Tipo;
using M = Menu;
using O = Orden;

// Builds the row for a menu or submenu. An empty `padre` puts it on the menu bar. `O::cantidad` in
// the `orden` field means the row has no order, and a menu row carries no shortcuts and no initial
// mark.
constexpr FilaMenu menu(std::optional<M> padre, M m, std::string_view nombre, std::string_view titulo)
{
    return {T::Menu, padre, m, O::cantidad, nombre, titulo, {}, false, 0};
}
// Builds a plain entry. `M::cantidad` marks the row as not being a menu. `indiceControl` is only
// set when several entries share one control name: the three Calculo rows all use
// "calculoPorticoDesplazado" and are told apart by 1, 2 and 3.
constexpr FilaMenu entrada(M padre, O o, std::string_view nombre, std::string_view titulo,
                           std::string_view atajos = {}, int indiceControl = 0)
{
    return {T::Entrada, padre, M::cantidad, o, nombre, titulo, atajos, false, indiceControl};
}
// Builds a checkable entry. `marcada` is its initial check state; in the table only
// mostrarSustentaciones and geometriaPorticoBase start checked.
constexpr FilaMenu marca(M padre, O o, std::string_view nombre, std::string_view titulo,
                         std::string_view atajos = {}, bool marcada = false)
{
    return {T::Marca, padre, M::cantidad, o, nombre, titulo, atajos, marcada, 0};
}
// Builds a separator. Only the parent is meaningful, and name, title and shortcuts stay empty.
// Both `menu` and `orden` hold `cantidad`, so indices() never records it.
constexpr FilaMenu separador(M padre)
{
    return {T::Separador, padre, M::cantidad, O::cantidad, {}, {}, {}, false, 0};
}

// An empty parent, passed as `padre` for the top-level menus of the bar.
constexpr std::optional<M> barra{};

// Rows are listed in display order. Each child follows its parent menu row, and submenus are
// nested inside their parent's block. indices() keeps a pointer to the last row it meets for each
// Orden and each Menu, so each value is meant to appear once. Titles and control names are UTF-8
// literals such as "añadirNudo".
const FilaMenu kArbol[] = {
    menu(barra, M::archivo, "archivo", "&Archivo"),
    entrada(M::archivo, O::nuevoFichero, "nuevoFichero", "&Nuevo ...", "Ctrl+N"),
    entrada(M::archivo, O::abrirFichero, "abrirFichero", "&Abrir ...", "Ctrl+O"),
    entrada(M::archivo, O::guardarFichero, "guardarFichero", "&Guardar", "Ctrl+S"),
    entrada(M::archivo, O::guardarComoFichero, "guardarComoFichero", "Guardar &como ..."),
    separador(M::archivo),
    entrada(M::archivo, O::mnCaratula, "mnCaratula", "Ca&rátula"),
    entrada(M::archivo, O::impresion, "impresion", "&Imprimir"),
    entrada(M::archivo, O::exportarDibujo, "exportarDibujo", "&Exportar dibujo ...", "Ctrl+E"),
    separador(M::archivo),
    entrada(M::archivo, O::salir, "salir", "&Salir", "Ctrl+Q"),

    menu(barra, M::edicion, "edicion", "&Edición"),
    entrada(M::edicion, O::deshacer, "deshacer", "&Deshacer", "Ctrl+Z"),
    entrada(M::edicion, O::rehacer, "rehacer", "&Rehacer", "Ctrl+Y; Ctrl+Shift+Z"),

    menu(barra, M::geometria, "Geometría", "&Geometría"),
    menu(M::geometria, M::menuNudos, "menuNudos", "&Nudos"),
    entrada(M::menuNudos, O::anadirNudo, "añadirNudo", "&Añadir nuevo nudo", "F1"),
    entrada(M::menuNudos, O::mnCoordenadas, "mnCoordenadas", "&Coordenadas nudo...", "Shift+F1"),
    marca(M::menuNudos, O::mostrarNudos, "mostrarNudos", "&Mostrar numeración"),
    marca(M::menuNudos, O::mostrarSustentaciones, "mostrarSustentaciones",
          "Mostrar &sustentaciones", "Shift+F3", true),
    entrada(M::menuNudos, O::eliminarNudo, "eliminarNudo", "&Eliminar nudos seleccionados"),
    entrada(M::menuNudos, O::mnEliminaNudosSinBarra, "mnEliminaNudosSinBarra",
            "Eliminar nudos sin &barras"),
    menu(M::geometria, M::menuBarras, "menuBarras", "&Barras"),
    menu(M::menuBarras, M::mnAnadirB, "mnAñadirB", "&Añadir barra..."),
    entrada(M::mnAnadirB, O::anadirBarra, "añadirBarra", "Por &ratón", "F2"),
    entrada(M::mnAnadirB, O::mnAnadirBarraTeclado, "mnAñadirBarraTeclado", "Por &teclado",
            "Shift+F2"),
    entrada(M::menuBarras, O::partirbarra, "partirbarra", "&Dividir barra"),
    entrada(M::menuBarras, O::informacionbarra, "informacionbarra", "&Información barra", "F5"),
    marca(M::menuBarras, O::mostrarBarras, "mostrarBarras", "&Mostrar numeración"),
    entrada(M::menuBarras, O::eliminarBarra, "eliminarBarra", "&Eliminar"),
    entrada(M::menuBarras, O::apoyoTipo, "apoyoTipo", "Definir &sustentación", "F3"),
    entrada(M::menuBarras, O::unionesTipo, "unionesTipo", "Definir &uniones", "F4"),
    separador(M::geometria),
    menu(M::geometria, M::zoom, "zoom", "&Zoom"),
    entrada(M::zoom, O::vistaInicial, "vistaInicial", "&Encuadrar", "F8"),
    entrada(M::zoom, O::zoomIn, "zoomIn", "Zoom &In", "F6"),
    entrada(M::zoom, O::zoomOut, "zoomOut", "Zoom &Out", "F7"),
    entrada(M::zoom, O::zoomVentana, "zoomVentana", "Zoom &ventana", "Ctrl+W"),

    menu(barra, M::secciones, "secciones", "&Secciones"),
    entrada(M::secciones, O::definirSecciones, "definirSecciones", "&Definir secciones", "Ctrl+I"),
    entrada(M::secciones, O::asignarSecciones, "asignarSecciones", "&Asignar secciones"),
    entrada(M::secciones, O::selecBarrasSinSeccion, "selecBarrasSinSeccion",
            "&Seleccion barras sin sección"),
    marca(M::secciones, O::mostrarSeccion, "mostrarSeccion", "&Mostrar texto sección", "Ctrl+F7"),

    menu(barra, M::cargas, "cargas", "&Cargas"),
    menu(M::cargas, M::definirCArgas, "definirCArgas", "&Definir cargas ..."),
    entrada(M::definirCArgas, O::definirCargasNudo, "definirCargasNudo", "En &nudo", "Ctrl+D"),
    entrada(M::definirCArgas, O::definirCargasBarra, "definirCargasBarra", "En &barra", "Ctrl+B"),
    menu(M::cargas, M::asignarCargas, "asignarCargas", "&Asignar cargas ..."),
    entrada(M::asignarCargas, O::asignarCargasNudo, "asignarCargasNudo", "En &nudo"),
    entrada(M::asignarCargas, O::asignarCargasBarra, "asignarCargasBarra", "En &barra"),
    menu(M::cargas, M::eliminarCargas, "eliminarCargas", "&Eliminar cargas..."),
    entrada(M::eliminarCargas, O::eliminarCargasNudo, "eliminarCargasNudo", "En &nudo"),
    entrada(M::eliminarCargas, O::eliminarCargasBarra, "eliminarCargasBarra", "En &barra"),
    entrada(M::cargas, O::mnHipotesis, "mnHipotesis", "&Combinación de cargas"),
    marca(M::cargas, O::dibujaCargas, "dibujaCargas", "Di&buja cargas", "Ctrl+F8"),

    menu(barra, M::matrices, "matrices", "&Matrices"),
    entrada(M::matrices, O::pruebasDebug, "pruebasDebug", "&Pruebas"),

    menu(barra, M::calculo, "calculo", "Ca&lculo"),
    entrada(M::calculo, O::calculoLineal, "calculoPorticoDesplazado", "&Elástico Lineal", {}, 1),
    entrada(M::calculo, O::calculoSegundoOrden, "calculoPorticoDesplazado", "&2º Orden Elástico",
            {}, 2),
    entrada(M::calculo, O::calculoPlastico, "calculoPorticoDesplazado", "2º Orden &Plástico", {},
            3),

    menu(barra, M::grafos, "grafos", "Grá&ficas"),
    marca(M::grafos, O::mostrarAxial, "mostrarAxial", "Esfuerzos &axiales", "Ctrl+F1"),
    marca(M::grafos, O::mostrarCortante, "mostrarCortante", "Esfuerzos &cortantes", "Ctrl+F2"),
    marca(M::grafos, O::mostrarFlector, "mostrarFlector", "&Momentos flectores", "Ctrl+F3"),
    marca(M::grafos, O::mostrarDeformadaReal, "mostrarDeformadaReal",
          "&Deformada de la estructura", "Ctrl+F4"),
    marca(M::grafos, O::geometriaPorticoBase, "geometriaPorticoBase",
          "&Geometría de la estructura", "Ctrl+F5", true),
    separador(M::grafos),
    entrada(M::grafos, O::mostrarEscalasGraficas, "mostrarEscalasGraficas", "E&scalas gráficas",
            "Ctrl+F12"),

    menu(barra, M::solicitaComprob, "solicitaComprob", "&Resultados"),
    entrada(M::solicitaComprob, O::mostrarReaccionesBarra, "mostrarReaccionesBarra",
            "&Solicitaciones en barra"),
    entrada(M::solicitaComprob, O::mostrarDesplazamientosBarra, "mostrarDesplazamientosBarra",
            "&Desplazamientos de nudo"),
    entrada(M::solicitaComprob, O::ReacApoyo, "ReacApoyo", "&Reacciones en Apoyos"),
    separador(M::solicitaComprob),
    entrada(M::solicitaComprob, O::PesoEstructu, "PesoEstructu", "&Peso de la Estructura"),
    entrada(M::solicitaComprob, O::ficheroResultados, "ficheroResultados", "&Guardar resultados"),
};

// Lookup tables indexed by indice(): one row pointer per Orden and one per Menu. The `{}`
// initializers start every slot as a null pointer.
struct Indices {
    std::array<const FilaMenu *, kNumOrdenes> ordenes{};
    std::array<const FilaMenu *, kNumMenus> menus{};
};

// The tables are built on the first call, in one pass over kArbol. The function-local static makes
// that build happen once, and C++ initializes it safely even if the first calls come from several
// threads.
const Indices &indices()
{
    static const Indices i = [] {
        Indices r;
        for (const FilaMenu &f : kArbol) {
            // Only Menu rows fill `menus`, and only Entrada and Marca rows fill `ordenes`.
            // Separators are skipped by type, so their `cantidad` fields are never used as an
            // index.
            if (f.tipo == T::Menu) r.menus[indice(f.menu)] = &f;
            if (f.tipo == T::Entrada || f.tipo == T::Marca) r.ordenes[indice(f.orden)] = &f;
        }
        return r;
    }();
    return i;
}

} // namespace

// The span covers the static table, so it stays valid for the life of the program.
std::span<const FilaMenu> arbolMenus() { return kArbol; }

// `at()` throws std::out_of_range when passed `cantidad`, whose index equals the array size. The
// stored pointer is then dereferenced.
const FilaMenu &filaDe(Orden o) { return *indices().ordenes.at(indice(o)); }
const FilaMenu &filaDe(Menu m) { return *indices().menus.at(indice(m)); }

// Drops each '&' that has a character after it and keeps that character. "Guardar &como ..."
// becomes "Guardar como ...", "&&" becomes "&", and a trailing '&' is kept. Working byte by byte
// is fine for UTF-8 such as "Ca&rátula", because '&' is ASCII and never appears inside a multibyte
// sequence.
std::string tituloVisible(std::string_view titulo)
{
    std::string r;
    for (std::size_t i = 0; i < titulo.size(); ++i) {
        // Skip the '&' and fall through to append the character it marks, so that character is
        // copied even if it is another '&'.
        if (titulo[i] == '&' && i + 1 < titulo.size()) ++i;
        r += titulo[i];
    }
    return r;
}

} // namespace kesto
