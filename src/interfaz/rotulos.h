// rotulos.h — sitio de los textos del dibujo (números de nudo y de barra, secciones, axiles) para
// que ninguno toque una barra, un símbolo de sustentación o el círculo de una rótula. Todo en
// unidades de lienzo (Y hacia arriba).
#pragma once

#include <vector>

namespace kesto {

// Rectángulo con u1 ≤ u2 y v1 ≤ v2.
struct CajaLienzo {
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
};

struct SegmentoLienzo {
    double u1 = 0, v1 = 0, u2 = 0, v2 = 0;
};

// CajaLienzo de un texto de ancho w y alto h con su esquina superior izquierda en (u, v).
inline CajaLienzo cajaTexto(double u, double v, double w, double h) { return {u, v - h, u + w, v}; }

// Cierto si el segmento pasa a menos de holgura de la caja (o la cruza).
bool tocaSegmento(const CajaLienzo &c, const SegmentoLienzo &s, double holgura);
bool tocaCaja(const CajaLienzo &a, const CajaLienzo &b, double holgura);

// Separación entre un texto y las líneas que evita.
inline constexpr double kSeparacionRotulo = 3.0;

// Lo que los textos deben evitar: las barras y las cajas de los símbolos, repartidos en una
// rejilla sobre el lienzo para no mirarlos todos en cada texto.
class Obstaculos {
public:
    // origenX, origenY: esquina superior izquierda del lienzo.
    Obstaculos(double origenX, double origenY);

    void anadir(const SegmentoLienzo &s);
    void anadir(const CajaLienzo &c);
    // Cierto si la caja toca algún obstáculo a menos de la holgura.
    bool toca(const CajaLienzo &c, double holgura) const;

private:
    struct Celdas {
        int i1, i2, j1, j2;
    };
    Celdas celdas(double u1, double v1, double u2, double v2) const;

    double ox_, oy_;
    std::vector<SegmentoLienzo> segmentos_;
    std::vector<CajaLienzo> cajas_;
    // Índices de segmentos (≥ 0) y de cajas (−1 − k) de cada celda.
    std::vector<std::vector<int>> rejilla_;
};

// Esquina superior izquierda del texto de un nudo en (u, v): al lado del nudo, en el primer
// sitio libre (arriba a la derecha, arriba a la izquierda, abajo a la derecha, ...); si ninguno
// lo está, arriba a la derecha.
struct PuntoLienzo {
    double u = 0, v = 0;
};
PuntoLienzo rotuloDeNudo(double u, double v, double w, double h, const Obstaculos &o);

// Esquina superior izquierda del texto de una barra que el dibujo pone en su punto medio
// (pu, pv) (du, dv: dirección de la barra en el lienzo): se aparta de la barra en perpendicular,
// hacia el lado en que ya caía, lo justo para no tocarla; si así toca otra cosa, prueba el otro
// lado y más lejos. desde: esquina de partida (la del punto medio, o una línea más abajo).
PuntoLienzo rotuloDeBarra(PuntoLienzo desde, double pu, double pv, double du, double dv, double w, double h,
                    const Obstaculos &o);

} // namespace kesto
