// depuracion.h — vista de depuración de las matrices del modelo: el texto que el cuadro Informe
// muestra para cada palabra clave ("XY", "GLNUDO", "IDN", "MEMINF", "MD", "FMEM", "FN", "FEL",
// "SEC"), con cada valor en su forma con blanco y punto decimal.
#pragma once

#include <string>

#include "modelo/modelo.h"

namespace kesto {

// Texto de la matriz que corresponde a la palabra (se pasa a mayúsculas); vacío si no es ninguna.
std::string pruebasDebug(const Modelo &m, const std::string &palabra);

} // namespace kesto
