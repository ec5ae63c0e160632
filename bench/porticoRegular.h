// porticoRegular.h — pórticos regulares para los bancos: vanos de 500 cm, plantas de 300 cm,
// pilares empotrados en la base, carga repartida en las vigas y viento en los nudos de la
// izquierda (kN y m en el proyecto). El de 10 × 10 tiene 121 nudos y 330 gdl libres; el grande,
// 13 vanos y 24 plantas, es la estructura mayor que admite el cálculo (350 nudos, 648 barras).
// Barras por planta: primero sus pilares de izquierda a derecha, después sus vigas.
#pragma once

#include <string>

#include "calculo/fabricaModelos.h"
#include "modelo/modelo.h"

namespace kesto::bench {

inline Modelo porticoRegular(int vanos, int plantas, double cargaPilares = 0)
{
    pruebas::FabricaModelo f;
    f.unidades("kN", "m");
    const int pilar = f.seccion(2.1e6, 150.0, 30000.0, 1.18, "HEB200");
    const int viga = f.seccion(2.1e6, 80.0, 20000.0, 0.63, "IPE300");
    const auto nudo = [vanos](int planta, int c) { return planta * (vanos + 1) + c + 1; };
    for (int planta = 0; planta <= plantas; ++planta)
        for (int c = 0; c <= vanos; ++c) {
            const int apoyo = planta == 0 ? 1 : 0;
            f.nudo(500.0 * c, 300.0 * planta, apoyo, apoyo, apoyo);
            if (planta > 0 && c == 0) f.cargaNudo(1, nudo(planta, c), 2000.0, 0, 0);
        }
    for (int planta = 1; planta <= plantas; ++planta) {
        for (int c = 0; c <= vanos; ++c) {
            const int b = f.barra(nudo(planta - 1, c), nudo(planta, c), pilar);
            if (cargaPilares != 0) f.cargaBarra(1, b, cargaPilares, 0);
        }
        for (int c = 0; c < vanos; ++c) {
            const int b = f.barra(nudo(planta, c), nudo(planta, c + 1), viga);
            f.cargaBarra(1, b, 0, -30.0);
        }
    }
    Modelo m = f.construir();
    m.nombreProyecto = "portico" + std::to_string(vanos) + "x" + std::to_string(plantas);
    return m;
}

inline Modelo porticoRegular(int n) { return porticoRegular(n, n); }

// La estructura más grande que admite el cálculo, con carga horizontal también en los pilares.
inline constexpr int kVanosGrande = 13, kPlantasGrande = 24;
inline Modelo porticoGrande()
{
    Modelo m = porticoRegular(kVanosGrande, kPlantasGrande, 5.0);
    m.nombreProyecto = "grande";
    return m;
}

} // namespace kesto::bench
