// ecuaciones.h — resolución del sistema de rigidez por eliminación simétrica L·D·Lᵀ sin pivoteo,
// con el recuento de cifras significativas perdidas, limitada a la envolvente de la matriz.
#pragma once

#include <cstdint>

namespace kesto {

// Cifras perdidas por un pivote p frente al mayor pivote dmax: log10(|dmax/p|) truncado hacia
// cero. Un cociente no finito o no medible cuenta como KESTO_ESTADO_NO_FINITO; uno menor que 1
// no cuesta cifras.
int32_t cifrasPerdidas(double dmax, double p);

// Factoriza a (n × n por columnas, simétrica, ambos triángulos llenos) en su sitio: triángulo
// superior estricto con los multiplicadores, diagonal con los pivotes, triángulo inferior
// estricto con los valores reducidos sin escalar. Sube estado con las cifras perdidas (nunca lo
// baja); 21 si un pivote es exactamente cero. Devuelve la última fila cuyo pivote se examinó
// (n si terminó). n no puede pasar de KESTO_MAX_GDL.
int factorizar(double *a, int n, int32_t &estado);

// Factoriza y resuelve a·x = b; x queda en b. Con estado ≤ 12 al volver, b es la solución
// (finita); con estado > 12, b no está definido.
void resolverSistema(double *a, double *b, int n, int32_t &estado);

// Norma euclídea de los n primeros valores de v.
double normaVector(const double *v, int n);

} // namespace kesto
