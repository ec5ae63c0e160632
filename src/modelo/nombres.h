// nombres.h — nombres de las filas de defBarra, de las entradas de propSeccion y de los esfuerzos
// de extremo, y un acceso comprobado a las matrices del modelo. La biblioteca conserva sus
// matrices C sin nombres.
#pragma once

#include <cstdint>

#include "modelo/matriz.h"

namespace kesto {

// Filas de defBarra(fila, b).
namespace fila {
inline constexpr int nudoInicial = 1;
inline constexpr int nudoFinal = 2;
inline constexpr int seccion = 3;
inline constexpr int unionInicial = 4;   // 0 rígida, 1 articulada, 2 cable (en el origen)
inline constexpr int unionFinal = 5;
inline constexpr int seccion2 = 6;       // segunda sección (peso medio), 0 si no hay
} // namespace fila

// Códigos de unión de defBarra(4..5, b).
namespace unionBarra {
inline constexpr int rigida = 0;
inline constexpr int articulada = 1;
inline constexpr int cable = 2;
} // namespace unionBarra

// Entradas de propSeccion(entrada, s).
namespace prop {
inline constexpr int E = 1;                 // kp/cm2
inline constexpr int alfa = 2;              // 1/ºC
inline constexpr int limiteElastico = 3;    // kp/cm2
inline constexpr int area = 4;              // cm2
inline constexpr int Iy = 5;                // cm4, en el plano de flexión
inline constexpr int Wy = 6;                // cm3
inline constexpr int iy = 7;                // cm
inline constexpr int Iz = 8;                // cm4
inline constexpr int Wz = 9;                // cm3
inline constexpr int iz = 10;               // cm
inline constexpr int canto = 11;            // cm
inline constexpr int ancho = 12;            // cm
inline constexpr int cantoAlma = 13;        // cm
inline constexpr int espesorAlma = 14;      // cm
inline constexpr int alaSuperior = 15;      // cm
inline constexpr int pesoPorLongitud = 16;  // kp/cm
inline constexpr int tipoSeccion = 17;      // 1 rectangular, 2 laminado, 3 armada, 4 cable
inline constexpr int cambioPlano = 18;      // 0 o 1
inline constexpr int alaInferior = 19;      // cm
inline constexpr int factorForma = 20;
} // namespace prop

// Esfuerzos de extremo esfExtremo(k, b), ejes locales, sobre la barra.
namespace esf {
inline constexpr int axilInicial = 1;      // kp, negativo en tracción
inline constexpr int cortanteInicial = 2;  // kp
inline constexpr int momentoInicial = 3;   // kp·cm
inline constexpr int axilFinal = 4;        // kp, positivo en tracción
inline constexpr int cortanteFinal = 5;    // kp
inline constexpr int momentoFinal = 6;     // kp·cm
} // namespace esf

// Entrada (k, i) de una matriz, o 0 si está fuera de su tamaño (resultados aún sin calcular,
// índices de un fichero dañado).
template <class T>
T valorOCero(const Matriz<T> &m, int k, int i)
{
    if (k < 1 || k > m.componentes() || i < 1 || i > m.elementos()) return T{};
    return m(k, i);
}

} // namespace kesto
