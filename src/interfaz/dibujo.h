// dibujo.h — dibujo de la estructura sobre el lienzo: nudos, barras, uniones, numeración y
// secciones (dibujaPortico), símbolos de las sustentaciones y cargas combinadas.
#pragma once

#include <string>

#include "interfaz/lienzo.h"
#include "interfaz/rotulos.h"
#include "interfaz/vista.h"

namespace kesto {

struct Modelo;
struct Seleccion;

// Colores del dibujo de la estructura en pantalla.
namespace colores {
inline constexpr Color fondo = rgb(0, 0, 80);
inline constexpr Color barra = rgb(255, 255, 255);
inline constexpr Color barraSeleccionada = rgb(255, 100, 100);
inline constexpr Color cable = rgb(128, 128, 128);
inline constexpr Color nudoSeleccionado = rgb(255, 0, 0);
inline constexpr Color numeroNudo = rgb(0, 255, 255);
inline constexpr Color numeroBarra = rgb(255, 0, 255);
inline constexpr Color nombreSeccion = rgb(0, 255, 255);
inline constexpr Color sustentacion = rgb(0, 255, 0);
inline constexpr Color carga = rgb(255, 128, 0);
} // namespace colores

// Colores del dibujo en papel.
namespace coloresPapel {
inline constexpr Color fondo = rgb(255, 255, 255);
inline constexpr Color numeroNudo = rgb(0, 0, 255);
inline constexpr Color numeroBarra = rgb(255, 0, 0);
inline constexpr Color nombreSeccion = rgb(255, 0, 0);
inline constexpr Color barra = rgb(0, 0, 0);
inline constexpr Color barraSeleccionada = rgb(255, 0, 0);
inline constexpr Color nudoSeleccionado = rgb(255, 0, 0);
inline constexpr Color union_ = rgb(0, 0, 0);
inline constexpr Color sustentacion = rgb(0, 128, 0);
inline constexpr Color cargaBarra = rgb(255, 0, 0);
inline constexpr Color cargaNudo = rgb(192, 64, 0);
} // namespace coloresPapel

// Número tal como se escribe en el dibujo: un blanco y las cifras (" 7").
std::string numeroDibujo(int n);

// Estructura: escalaFondo, borrar, nudos, barras, círculos de unión, numeración y secciones.
void dibujaPortico(EstadoVista &v, const Modelo &m, const Seleccion &sel, Lienzo &lienzo);

// Símbolos de las sustentaciones (si "Mostrar sustentaciones" está marcado), en la posición del
// nudo o, con la deformada a la vista y resultados válidos, en la desplazada. En papel, los
// mismos trazos en (0, 128, 0).
void dibujaSustentaciones(const EstadoVista &v, const Modelo &m, Lienzo &lienzo,
                          Salida salida = Salida::Pantalla);

// Los siete símbolos, en (x, y) del mundo, en el color dado (el de las sustentaciones).
void dibujoApoyo(Trazado &t, double x, double y, Color color = colores::sustentacion);
void dibujoEmpotramiento(Trazado &t, double x, double y, Color color = colores::sustentacion);
void dibujoEmpotramientoVertical(Trazado &t, double x, double y,
                                 Color color = colores::sustentacion);
void dibujoEmpotramientoX(Trazado &t, double x, double y, Color color = colores::sustentacion);
void dibujoEmpotramientoY(Trazado &t, double x, double y, Color color = colores::sustentacion);
void dibujoRodilloX(Trazado &t, double x, double y, Color color = colores::sustentacion);
void dibujoRodilloY(Trazado &t, double x, double y, Color color = colores::sustentacion);

// Lo que los textos del dibujo deben evitar con la transformación actual: las barras, los
// círculos de las uniones, las flechas de las cargas de nudo a la vista y los símbolos de los
// apoyos a la vista.
Obstaculos obstaculosDeRotulos(const EstadoVista &v, const Modelo &m);

// Cargas combinadas: bandas de las cargas de barra, flechas (2 px) y arcos (1 px) de nudo. En
// papel las bandas van en rojo, con la componente 1 hacia las X negativas, y las cargas de nudo
// en (192, 64, 0).
void dibujaCargasBN(const EstadoVista &v, const Modelo &m, Lienzo &lienzo,
                    Salida salida = Salida::Pantalla);

} // namespace kesto
