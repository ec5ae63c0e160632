// cargas.h — cargas por hipótesis en nudos y barras: lectura de las cajas de las ventanas,
// textos de confirmación, asignación, eliminación, cargas proyectadas, peso propio y
// coeficientes de combinación. Unidades internas: kp, cm, kp·cm, grados.
#pragma once

#include "comun/formato.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "modelo/cargasActivas.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

class Avisos;

// --- Cajas numéricas ---

// Regla de cambio de las cajas de fuerza: un texto que no es número ni "-" se vacía.
bool cajaSeVacia(std::string_view texto, bool comaDecimal);
// Título de una ventana de cargas: el propio, nueve blancos, "UNIDADES: ", fuerza y longitud.
std::string tituloConUnidades(const std::string &titulo, const Modelo &m);

// --- Cargas de nudo ---

// Textos de FuerzaX, FuerzaY y Momento en unidades del usuario, e hipótesis elegida (1..10).
struct CajasCargaNudo {
    std::string fx, fy, momento;
    int hipotesis = 1;
};

// "O.K." y "Asignar" de la ventana de cargas de nudo: la carga activa que resulta de las
// cajas, o nada tras "No hay datos introducidos" cuando todas están vacías.
std::optional<CargaNudoActiva> cargaNudoDeCajas(const CajasCargaNudo &cajas, const Modelo &m,
                                                Avisos &avisos);

// Pregunta de asignación de una carga de nudo (líneas separadas por saltoLinea) y su título.
std::string preguntaCargaNudo(const CargaNudoActiva &c, const Modelo &m);
std::string tituloPreguntaCargaNudo(const Modelo &m);

// asignarCargasAlNudo: pide confirmación y, con Sí, cada nudo seleccionado recibe las tres
// componentes de la hipótesis activa. Devuelve si cambió el modelo.
bool asignarCargasAlNudo(Modelo &m, const Seleccion &sel, const CargaNudoActiva &c,
                         Avisos &avisos);

// "Asignar" de las ventanas de cargas: sin selección avisa "No hay nudos seleccionados" o
// "No hay barras seleccionadas" y devuelve false.
bool comprobarSeleccionNudos(int nNudosSel, Avisos &avisos);
bool comprobarSeleccionBarras(int nBarrasSel, Avisos &avisos);

// --- Cargas de barra ---

// Textos de las seis cajas en unidades del usuario, casilla de peso propio e hipótesis.
struct CajasCargaBarra {
    std::string qx, qy, temperatura, pretensado, qxProyectada, qyProyectada;
    bool pesoPropio = false;
    int hipotesis = 1;
};

// "OK" y "Asignar" de la ventana de cargas de barra: lee las cajas en el orden Qx, Qy,
// temperatura, pretensado, Qx proyectada, Qy proyectada, peso propio. Sin datos o con un valor
// incorrecto avisa y no devuelve nada (la carga activa no cambia).
std::optional<CargaBarraActiva> cargaBarraDeCajas(const CajasCargaBarra &cajas, const Modelo &m,
                                                  Avisos &avisos);

std::string preguntaCargaBarra(const CargaBarraActiva &c, const Modelo &m);
std::string tituloPreguntaCargaBarra(const Modelo &m);

// Carga por unidad de longitud de barra que equivale a una dada por unidad de proyección:
// q·|proyección|/L. Una barra de longitud nula no la recibe.
double cargaProyectada(double q, double proyeccion, double longitud);

// Peso por unidad de longitud (kp/cm) de la barra b: el de su sección o, con segunda sección,
// la media de ambas; nada si no tiene sección válida.
std::optional<double> pesoPorLongitud(const Modelo &m, int b);

enum class FinAsignacion {
    NoAsignada,  // respuesta No
    Completa,    // todas las barras seleccionadas recibieron la carga
    Detenida,    // paró en una barra tras un aviso; las anteriores guardan la carga nueva
};
struct ResultadoAsignacion {
    FinAsignacion fin = FinAsignacion::NoAsignada;
    int barrasCambiadas = 0;
};

// asignarCargasaLaBarra: pide confirmación y, con Sí, recorre las barras seleccionadas en
// orden creciente sustituyendo las tres componentes de la hipótesis activa.
ResultadoAsignacion asignarCargasaLaBarra(Modelo &m, const Seleccion &sel,
                                          const CargaBarraActiva &c, Avisos &avisos);

// --- Órdenes del menú "Cargas" ---

// "Definir cargas ..." > "En nudo" / "En barra": si la ventana puede abrirse.
bool puedeDefinirCargasNudo(const Modelo &m, Avisos &avisos);
bool puedeDefinirCargasBarra(const Modelo &m, Avisos &avisos);

// "Asignar cargas ..." > "En nudo" / "En barra": comprobaciones en orden y asignación.
bool ordenAsignarCargasNudo(Modelo &m, const Seleccion &sel, const CargaNudoActiva &c,
                            Avisos &avisos);
ResultadoAsignacion ordenAsignarCargasBarra(Modelo &m, const Seleccion &sel,
                                            const CargaBarraActiva &c, Avisos &avisos);

// "Eliminar cargas..." > "En nudo" / "En barra": comprobaciones, pregunta y, con Sí, las diez
// hipótesis de cada elemento seleccionado a cero. Devuelve si cambió el modelo.
bool eliminarCargasNudos(Modelo &m, const Seleccion &sel, Avisos &avisos);
bool eliminarCargasBarras(Modelo &m, const Seleccion &sel, Avisos &avisos);

// --- Combinación ---

// Cierto si alguna componente de alguna hipótesis de algún nudo o barra no es cero.
bool hayCargasDefinidas(const Modelo &m);
// "Combinación de cargas": avisa cuando no hay ninguna carga (la ventana se abre igualmente).
void avisoCombinacionSinCargas(const Modelo &m, Avisos &avisos);

// Texto con que se muestra un coeficiente (número del sistema).
std::string textoCoeficiente(double coef, bool comaDecimal);
// Regla de cambio de una caja de coeficiente: "0" cuando no es número, "-" ni vacío.
std::optional<std::string> correccionCoeficiente(std::string_view texto, bool comaDecimal);
// "Sí": vacío o "-" valen 0, lo demás su número.
std::array<double, kHipotesis> leerCoeficientes(const std::array<std::string, kHipotesis> &textos,
                                                bool comaDecimal);
void fijarCoeficientes(Modelo &m, const std::array<double, kHipotesis> &coef);

} // namespace kesto
