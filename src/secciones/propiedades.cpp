// propiedades.cpp — fórmulas de las secciones rectangular y de viga armada.
#include "secciones/propiedades.h"

#include <cmath>

namespace kesto {

namespace {
double cuadrado(double x) { return x * x; }
double cubo(double x) { return x * x * x; }
} // namespace

// Base and height keep their sign, so negative input gives negative area and inertias. fabs keeps
// the square root defined, and radii stay 0 when the area is 0. Example b = 20, h = 30: area 600,
// iy = 20·27000/12 = 45000, wy = 20·900/6 = 3000, radioY = √75 ≈ 8.66.
PropiedadesRectangulo calculoRectangulo(double b, double h)
{
    PropiedadesRectangulo p;
    p.area = b * h;
    p.iy = b * cubo(h) / 12;
    p.wy = b * cuadrado(h) / 6;
    p.iz = h * cubo(b) / 12;
    p.wz = h * cuadrado(b) / 6;
    if (p.area != 0) {
        p.radioY = std::sqrt(std::fabs(p.iy / p.area));
        p.radioZ = std::sqrt(std::fabs(p.iz / p.area));
    }
    return p;
}

PropiedadesVigaArmada calculoVigaArmada(double b, double H, double ts, double ti, double tw)
{
    PropiedadesVigaArmada p;
    const double h1 = H - ts - ti;
    const double a = tw * h1 + b * (ts + ti);
    // Alturas medidas desde la fibra inferior.
    const double s = b * ts * (h1 + ti + ts / 2) + tw * h1 * (ti + h1 / 2) + b * cuadrado(ti) / 2;
    const double yg = s / a;
    const double iy = b * cubo(ti) / 12 + b * ti * cuadrado(yg - ti / 2) + tw * cubo(h1) / 12 +
                      tw * h1 * cuadrado(yg - ti - h1 / 2) + b * cubo(ts) / 12 +
                      b * ts * cuadrado(H - yg - ts / 2);
    const double iz = h1 * cubo(tw) / 12 + (ts + ti) * cubo(b) / 12;
    // The elastic modulus divides by the distance to the farther fibre. When yg is above
    // mid-height, the bottom fibre is the farther one.
    const double wy = yg > H / 2 ? iy / yg : iy / (H - yg);

    // Fibra neutra plástica: primero en el alma, luego en el ala superior o en la inferior.
    double yp = ti + (a / 2 - b * ti) / tw;
    double z = b * ti * (yp - ti / 2) + b * ts * (H - yp - ts / 2) +
               tw * (cuadrado(yp - ti) + cuadrado(H - yp - ts)) / 2;
    if (yp > h1 + ti) {
        yp = H - a / (2 * b);
        z = b * ti * (yp - ti / 2) + tw * h1 * (yp - ti - h1 / 2) +
            b * (cuadrado(H - yp) + cuadrado(yp - H + ts)) / 2;
    } else if (yp < ti) {
        yp = a / (2 * b);
        z = tw * h1 * (H - ts - yp - h1 / 2) + b * ts * (H - yp - ts / 2) +
            b * (cuadrado(ti - yp) + cuadrado(yp)) / 2;
    }

    p.cantoAlma = h1;
    p.area = a;
    p.yg = yg;
    p.iy = iy;
    p.wy = wy;
    p.radioY = std::sqrt(iy / a);
    p.iz = iz;
    // The weak-axis modulus uses half the flange width as the extreme fibre distance, because the
    // flanges are wider than the web.
    p.wz = iz / (b / 2);
    p.radioZ = std::sqrt(iz / a);
    p.yp = yp;
    p.moduloPlastico = z;
    p.factorForma = z / wy;
    return p;
}

} // namespace kesto
