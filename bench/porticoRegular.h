// porticoRegular.h — pórtico regular de n vanos y n plantas para los bancos: vanos de 500 cm,
// plantas de 300 cm, pilares empotrados en la base, carga repartida en las vigas y viento en los
// nudos de la izquierda (kN y m en el proyecto). El de 10 × 10 tiene 121 nudos y 330 gdl libres.
#pragma once

#include "calculo/fabricaModelos.h"
#include "modelo/modelo.h"

namespace kesto::bench {

inline Modelo porticoRegular(int n)
{
    pruebas::FabricaModelo f;
    f.unidades("kN", "m");
    const int pilar = f.seccion(2.1e6, 150.0, 30000.0, 1.18, "HEB200");
    const int viga = f.seccion(2.1e6, 80.0, 20000.0, 0.63, "IPE300");
    const auto nudo = [n](int planta, int c) { return planta * (n + 1) + c + 1; };
    for (int planta = 0; planta <= n; ++planta)
        for (int c = 0; c <= n; ++c) {
            const int apoyo = planta == 0 ? 1 : 0;
            f.nudo(500.0 * c, 300.0 * planta, apoyo, apoyo, apoyo);
            if (planta > 0 && c == 0) f.cargaNudo(1, nudo(planta, c), 2000.0, 0, 0);
        }
    for (int planta = 1; planta <= n; ++planta) {
        for (int c = 0; c <= n; ++c) f.barra(nudo(planta - 1, c), nudo(planta, c), pilar);
        for (int c = 0; c < n; ++c) {
            const int b = f.barra(nudo(planta, c), nudo(planta, c + 1), viga);
            f.cargaBarra(1, b, 0, -30.0);
        }
    }
    Modelo m = f.construir();
    m.nombreProyecto = "portico" + std::to_string(n) + "x" + std::to_string(n);
    return m;
}

} // namespace kesto::bench
