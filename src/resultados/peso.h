// peso.h — peso propio de la estructura a partir de la longitud de las barras y del peso por
// unidad de longitud de sus secciones.
#pragma once

#include <string>

#include "comun/avisos.h"
#include "modelo/modelo.h"

namespace kesto {

inline constexpr const char *kTituloPeso = "PESO DE LA ESTRUCTURA";

// Suma de L·w de todas las barras (kp); con segunda sección, w es la media de las dos.
double pesoEstructura(const Modelo &m);

// Texto del mensaje: once blancos, "Peso = ", el peso con "0.00" y "  Kg".
std::string textoPeso(double peso, char separadorDecimal);

// Orden "Peso de la Estructura": muestra el peso en un cuadro con el título kTituloPeso.
void PesoEstructu(const Modelo &m, Avisos &avisos);

} // namespace kesto
