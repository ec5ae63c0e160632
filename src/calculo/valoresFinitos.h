// valoresFinitos.h — lo que no se calcula ni se da por bueno: datos que la biblioteca rechazaría
// (barra de longitud nula, rigidez o propiedad de sección no finita, código de apoyo imposible)
// y resultados con algún número no finito (desplazamientos, esfuerzos, leyes a lo largo de las
// barras, reacciones o peso). Cada comprobación nombra la barra o el nudo y la magnitud.
#pragma once

#include <string>

#include "modelo/modelo.h"

namespace kesto {

// Primer dato del modelo que no puede calcularse ("la barra 3 tiene longitud nula"); vacío si
// no hay ninguno. Las formas de las matrices ya deben estar comprobadas.
std::string datoNoCalculable(const Modelo &m);

// Primer resultado no finito tras un cálculo correcto ("el momento flector de la barra 3");
// vacío si todos son finitos. Rehace la tabla de estaciones barra a barra.
std::string resultadoNoFinito(const Modelo &m);

} // namespace kesto
