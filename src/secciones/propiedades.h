// propiedades.h — propiedades de las secciones rectangular y de viga armada (cm, cm2, cm3, cm4).
#pragma once

namespace kesto {

struct PropiedadesRectangulo {
    double area = 0, iy = 0, wy = 0, iz = 0, wz = 0;
    double radioY = 0, radioZ = 0;   // 0 cuando el área es 0
};

// Rectángulo de base b y altura h (con su signo, como las cajas).
PropiedadesRectangulo calculoRectangulo(double base, double altura);

struct PropiedadesVigaArmada {
    double cantoAlma = 0;   // h1
    double area = 0;
    double yg = 0;          // altura del centro de gravedad sobre la fibra inferior
    double iy = 0, wy = 0, radioY = 0;
    double iz = 0, wz = 0, radioZ = 0;
    double yp = 0;          // altura de la fibra neutra plástica
    double moduloPlastico = 0;
    double factorForma = 0;
};

// Viga armada de ala b, canto total H, alas ts (superior) y ti (inferior) y alma tw. Todas
// las medidas deben ser distintas de 0 (la ventana lo comprueba antes).
PropiedadesVigaArmada calculoVigaArmada(double b, double canto, double ts, double ti, double tw);

} // namespace kesto
