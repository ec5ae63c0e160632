// leyesBarra.h — la ley de una barra calculada: a partir del modelo, sus resultados y el número
// de barra, los esfuerzos de extremo, las flechas en 20 estaciones y el axil, el cortante, el
// momento y los desplazamientos en cualquier punto. La leen los diagramas, el fichero de
// resultados y la ventana de resultados de barra; nunca cambia el modelo.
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

// Esfuerzos en un punto de la barra.
struct Esfuerzos {
    double axil = 0;      // kp, positivo en tracción
    double cortante = 0;  // kp
    double momento = 0;   // kp·cm
};

class LeyBarra {
public:
    // Ley de la barra b (1..nBarras) con los resultados que haya en el modelo (0 si no hay).
    LeyBarra(const Modelo &m, int b);

    int barra() const { return b_; }
    double longitud() const { return L_; }  // de las coordenadas de sus nudos, cm
    // Esfuerzo de extremo (esf::axilInicial ... esf::momentoFinal), ejes locales.
    double esfuerzo(int k) const { return e_[k - 1]; }
    // Desplazamientos de los extremos, con el giro del extremo articulado en lugar del del nudo.
    const ExtremosBarra &extremos() const { return ext_; }
    // Flecha respecto a la cuerda en la estación j (0..20; 0 y 20 valen 0), cm. Una barra sin
    // rigidez a flexión (E·I nulo o sin sección) no tiene flecha.
    double flecha(int j) const { return flechas_[j]; }
    bool segundoOrden() const { return segundoOrden_; }

    // Esfuerzos a x cm del origen (0..L). En segundo orden el momento lleva −N1 por la flecha de
    // la estación más cercana; de la estación 11 en adelante (y antes de la 1) se toma desde el
    // extremo final.
    Esfuerzos enPunto(double x) const;
    // Momento de primer orden a x cm del origen con la longitud dada.
    double momentoPrimerOrden(double x, double L) const;
    // Momento del diagrama en la estación j de nPuntos a lo largo de L: el de primer orden, y en
    // segundo orden menos N1 por la flecha de esa estación.
    double momentoEnEstacion(int j, int nPuntos, double L) const;
    // Momento en el punto de cortante nulo dentro del vano y su distancia xm al origen; 0 y
    // xm = 0 si no lo hay. conFlecha: en segundo orden resta N1 por la flecha de la estación
    // más cercana.
    double momentoMaximo(double &xm, bool conFlecha) const;
    // Desplazamiento global (dx, dy) de la estación j (0..20), cm.
    std::array<double, 2> desplazamientoEnEstacion(int j) const;

private:
    int b_;
    double L_ = 0;
    std::array<double, 6> e_{};
    ExtremosBarra ext_;
    std::array<double, kPuntosBarra + 1> flechas_{};
    bool segundoOrden_ = false;
};

// Estación más cercana a x: 20·x/L redondeado al entero más próximo, la mitad al par (0..20).
int estacionMasCercana(double x, double L);

// Longitud de la barra b a partir de las coordenadas de sus nudos (cm).
double longitudBarra(const Modelo &m, int b);

// Esfuerzo de extremo k (1..6) de la barra b; 0 si aún no hay resultados para ella.
double esfuerzoExtremo(const Modelo &m, int k, int b);
// Desplazamiento k (1..3) del nudo n; 0 si aún no hay resultados para él.
double desplazamientoNudo(const Modelo &m, int k, int n);

// Parte de inicializarDibujo que toca al modelo: re-crea la tabla de estaciones a cero y anula
// los resultados (hayResultados = 0, sin rótulas plásticas). Las escalas de los diagramas, la
// letra y los menús los pone la vista; la selección, la sesión.
void inicializarDibujoModelo(Modelo &m);

} // namespace kesto
