// ordenes.h — las órdenes de la ventana principal (una por entrada de menú) y el árbol de menús
// que las contiene: títulos, nombres de control, atajos y marcas iniciales, en una sola tabla.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace kesto {

// Menús y submenús, con su nombre de control.
enum class Menu {
    archivo, edicion, geometria, menuNudos, menuBarras, mnAnadirB, zoom, secciones, cargas,
    definirCArgas, asignarCargas, eliminarCargas, matrices, calculo, grafos, solicitaComprob,
    cantidad
};

// Órdenes, una por entrada de menú.
enum class Orden {
    // Archivo
    nuevoFichero, abrirFichero, guardarFichero, guardarComoFichero, exportarDibujo, mnCaratula,
    impresion, salir,
    // Edición
    deshacer, rehacer,
    // Geometría
    anadirNudo, mnCoordenadas, mostrarNudos, mostrarSustentaciones, eliminarNudo,
    mnEliminaNudosSinBarra, anadirBarra, mnAnadirBarraTeclado, partirbarra, informacionbarra,
    mostrarBarras, eliminarBarra, apoyoTipo, unionesTipo, vistaInicial, zoomIn, zoomOut,
    zoomVentana,
    // Secciones
    definirSecciones, asignarSecciones, selecBarrasSinSeccion, mostrarSeccion,
    // Cargas
    definirCargasNudo, definirCargasBarra, asignarCargasNudo, asignarCargasBarra,
    eliminarCargasNudo, eliminarCargasBarra, mnHipotesis, dibujaCargas,
    // Matrices
    pruebasDebug,
    // Calculo
    calculoLineal, calculoSegundoOrden, calculoPlastico,
    // Gráficas
    mostrarAxial, mostrarCortante, mostrarFlector, mostrarDeformadaReal, geometriaPorticoBase,
    mostrarEscalasGraficas,
    // Resultados
    mostrarReaccionesBarra, mostrarDesplazamientosBarra, ReacApoyo, PesoEstructu,
    ficheroResultados,
    cantidad
};

inline constexpr std::size_t kNumMenus = static_cast<std::size_t>(Menu::cantidad);
inline constexpr std::size_t kNumOrdenes = static_cast<std::size_t>(Orden::cantidad);

constexpr std::size_t indice(Menu m) { return static_cast<std::size_t>(m); }
constexpr std::size_t indice(Orden o) { return static_cast<std::size_t>(o); }

// Una fila del árbol: un menú (submenú de padre, o de la barra si no tiene padre), una entrada
// (con o sin marca) o un separador.
struct FilaMenu {
    enum class Tipo { Menu, Entrada, Marca, Separador };
    Tipo tipo;
    std::optional<Menu> padre;       // vacío: menú de la barra
    Menu menu = Menu::cantidad;      // para Tipo::Menu
    Orden orden = Orden::cantidad;   // para Entrada y Marca
    std::string_view nombre;         // nombre de control ("" en separadores)
    std::string_view titulo;         // con "&" ante la letra de acceso
    std::string_view atajos;         // en la notación de las teclas de Qt; varios con "; "
    bool marcada = false;            // marca de diseño
    int indiceControl = 0;           // entradas que comparten nombre (Calculo): 1..3
};

// El árbol completo, en el orden en que se muestra.
std::span<const FilaMenu> arbolMenus();
// Fila de una orden o de un menú.
const FilaMenu &filaDe(Orden o);
const FilaMenu &filaDe(Menu m);
// Título sin la marca "&" de la letra de acceso.
std::string tituloVisible(std::string_view titulo);

} // namespace kesto
