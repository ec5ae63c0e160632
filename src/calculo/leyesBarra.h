// leyesBarra.h — esfuerzos y flechas a lo largo de una barra a partir de esfExtremo y despNudo:
// leyes de axil, cortante y momento, momento máximo en el vano y flechas en 20 estaciones.
// Unidades del modelo: kp, cm, kp·cm, rad.
#pragma once

#include <array>

#include "modelo/modelo.h"

namespace kesto {

// Funciones de forma de la pareja (x, L), en cm.
double formaGiroInicio(double x, double L);     // x − 2x²/L + x³/L²
double formaGiroFinal(double x, double L);      // x³/L² − x²/L
double formaCargaUniforme(double x, double L);  // x²(L − x)²/24

// Desplazamientos de extremo de una barra (globales) y su dirección.
struct ExtremosBarra {
    std::array<double, 6> u{};  // X, Y (cm), giro (rad) del origen; luego del final
    double seno = 0;
    double coseno = 0;
};

// Llena m.puntosBarra(1..20) con la flecha de la barra b respecto a su cuerda (cm) y devuelve
// los desplazamientos de sus extremos, con el giro del extremo articulado en lugar del del nudo.
// Una barra sin rigidez a flexión (E·I nulo o sin sección) no tiene flecha: sus estaciones quedan
// a cero y el giro de un extremo articulado es el de la cuerda, como en un cable.
ExtremosBarra flechasBarra(Modelo &m, int b);

// Momento en el punto de cortante nulo dentro del vano (kp·cm) y su distancia al origen xm (cm);
// 0 y xm = 0 si no lo hay. En segundo orden usa la tabla de estaciones ya llenada para b.
double momentoMaximoBarra(const Modelo &m, int b, double &xm);

// Esfuerzos de primer orden a una distancia x (cm) del origen de la barra b.
struct Esfuerzos {
    double axil = 0;      // kp, positivo en tracción
    double cortante = 0;  // kp
    double momento = 0;   // kp·cm
};
Esfuerzos leyesEnPunto(const Modelo &m, int b, double x);

// Estación más cercana a x: 20·x/L redondeado al entero más próximo, la mitad al par (0..20).
int estacionMasCercana(double x, double L);

// Longitud de la barra b a partir de las coordenadas de sus nudos (cm).
double longitudBarra(const Modelo &m, int b);

// Esfuerzo de extremo k (1..6) de la barra b; 0 si aún no hay resultados para ella.
double esfuerzoExtremo(const Modelo &m, int k, int b);
// Desplazamiento k (1..3) del nudo n; 0 si aún no hay resultados para él.
double desplazamientoNudo(const Modelo &m, int k, int n);

// Parte de inicializarDibujo que toca al modelo: re-crea la tabla de estaciones a cero y anula los resultados (hayResultados = 0, sin rótulas plásticas).
// Las escalas de los diagramas, la letra y los menús los pone la vista.
void inicializarDibujoModelo(Modelo &m);

} // namespace kesto
