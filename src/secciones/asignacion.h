// asignacion.h — secciones y barras: asignación a las barras seleccionadas, borrado de una sección
// con renumeración de las barras y selección de las barras sin sección.
#pragma once

#include <cstdint>

#include "modelo/matriz.h"

namespace kesto {

struct Modelo;
class Avisos;

inline constexpr const char *kTituloAsignar = "Secciones";
inline constexpr const char *kMsgNoHayBarrasSeleccionadas = "No hay barras seleccionadas";
inline constexpr const char *kMsgNoHaySeccionActiva = "No hay sección activa definida";

// Regla de cada barra: una barra que no es cable pasa a cable (uniones 2 y 2) si la sección no
// tiene inercia (entrada 5 igual a 0); toma la sección s y pierde la segunda sección.
void asignarSeccionABarra(Modelo &m, int barra, int s);

// Asigna la sección s a las barras con barraSel = 1, en orden creciente.
void asignarSeccionASeleccion(Modelo &m, const Vector<std::int32_t> &barraSel, int s);

// Orden "Asignar secciones": comprueba la selección y la sección activa, pregunta y asigna.
// Cierto si el modelo ha cambiado.
bool asignarSecciones(Modelo &m, const Vector<std::int32_t> &barraSel, int nBarrasSel,
                      int seccionActiva, Avisos &avisos);

// Borra la sección n (1..nSecciones): las barras que la usan en la fila 3 o en la 6 se quedan
// sin ninguna de las dos; las que usan una posterior bajan un número. Quita los resultados.
void eliminarSeccion(Modelo &m, int n);

// Cambia la selección de barras por las barras sin sección; devuelve cuántas son.
int seleccionarBarrasSinSeccion(const Modelo &m, Vector<std::int32_t> &barraSel);

} // namespace kesto
