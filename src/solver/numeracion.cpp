// numeracion.cpp — numeración de los grados de libertad (numerarGdl) y vector de cargas o de
// residuo (vectorResiduo), más las listas de grados de libertad de cada barra.
#include <cmath>
#include <cstdint>

#include "interno.h"

namespace kesto {

void gdlDeBarra(const Llamada &ll, int b, int32_t g[6])
{
    const int i = ll.defBarra(1, b);
    const int j = ll.defBarra(2, b);
    for (int k = 1; k <= 3; ++k) {
        g[k - 1] = ll.gdlNudo(k, i);
        g[k + 2] = ll.gdlNudo(k, j);
    }
}

void desplazamientosBarra(const Trabajo &tr, const int32_t g[6], double d[6])
{
    for (int p = 0; p < 6; ++p)
        d[p] = (g[p] >= 1 && g[p] <= tr.nGdl) ? tr.desplazGlobal[g[p] - 1] : 0.0;
}

// gdlNudo(k, i): n > 0 ecuación n; 0 coartado por un apoyo; −1 giro que no existe porque
// ninguna barra llega rígida al nudo y ningún apoyo lo impide. Numeración nudo a nudo.
int32_t numerarGdl(Llamada &ll)
{
    for (int i = 1; i <= ll.nNudos; ++i)
        for (int k = 1; k <= 3; ++k) ll.gdlNudo(k, i) = ll.apoyoNudo(k, i);

    for (int i = 1; i <= ll.nNudos; ++i)
        if (ll.gdlNudo(3, i) == 0) ll.gdlNudo(3, i) = -1;

    for (int b = 1; b <= ll.nBarras; ++b) {
        const int i = ll.defBarra(1, b);
        const int j = ll.defBarra(2, b);
        if (ll.gdlNudo(3, i) == -1 && ll.defBarra(4, b) == 0) ll.gdlNudo(3, i) = 0;
        if (ll.gdlNudo(3, j) == -1 && ll.defBarra(5, b) == 0) ll.gdlNudo(3, j) = 0;
    }

    int64_t nGdl = 0;
    for (int i = 1; i <= ll.nNudos; ++i) {
        for (int k = 1; k <= 3; ++k) {
            int32_t &g = ll.gdlNudo(k, i);
            if (g == 0)
                g = static_cast<int32_t>(++nGdl);
            else if (g == 1)
                g = 0;
        }
    }
    return static_cast<int32_t>(nGdl);
}

// vectorCargas = λ·(cargas en nudos) − (esfuerzos de las barras sobre los nudos), con las
// barras en su geometría desplazada. Con esfExtremo de empotramiento es el vector de cargas
// equivalentes; con los esfuerzos totales, el residuo del equilibrio.
void vectorResiduo(const Llamada &ll, Trabajo &tr)
{
    const int nGdl = tr.nGdl;
    for (int g = 0; g < nGdl; ++g) tr.vectorCargas[g] = 0.0;

    for (int b = 1; b <= ll.nBarras; ++b) {
        int32_t g[6];
        double d[6];
        gdlDeBarra(ll, b, g);
        desplazamientosBarra(tr, g, d);
        const int i = ll.defBarra(1, b);
        const int j = ll.defBarra(2, b);
        const double dx = ll.coordNudo(1, j) - ll.coordNudo(1, i) - d[0] + d[3];
        const double dy = ll.coordNudo(2, j) - ll.coordNudo(2, i) - d[1] + d[4];
        const double l = std::sqrt(dx * dx + dy * dy);
        const double c = dx / l;
        const double s = dy / l;

        double e[6];
        for (int p = 0; p < 6; ++p) e[p] = ll.esfExtremo(p + 1, b);
        const double gl[6] = {e[0] * c - e[1] * s, e[0] * s + e[1] * c, e[2],
                              e[3] * c - e[4] * s, e[4] * c + e[3] * s, e[5]};
        for (int p = 0; p < 6; ++p)
            if (g[p] >= 1 && g[p] <= nGdl) tr.vectorCargas[g[p] - 1] -= gl[p];
    }

    for (int i = 1; i <= ll.nNudos; ++i) {
        for (int k = 1; k <= 3; ++k) {
            const double carga = ll.cargaNudoComb(k, i);
            const int32_t g = ll.gdlNudo(k, i);
            if (carga != 0.0 && g >= 1 && g <= nGdl) tr.vectorCargas[g - 1] += carga * tr.factorCarga;
        }
    }
}

} // namespace kesto
