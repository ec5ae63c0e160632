// resultados.cpp — esfuerzos en los extremos de las barras a partir de los desplazamientos
// (esfuerzosExtremo) y escritura de los resultados del llamador (guardarResultados).
#include <cmath>

#include "interno.h"

namespace kesto {

bool registroDeLaBarra(const Llamada &ll, int b, const RegistroBarra &r)
{
    if (r.nudoI != ll.defBarra(1, b) || r.nudoJ != ll.defBarra(2, b) ||
        r.r1 != ll.defBarra(4, b) || r.r2 != ll.defBarra(5, b))
        return false;
    int32_t g[6];
    gdlDeBarra(ll, b, g);
    for (int p = 0; p < 6; ++p)
        if (r.gdlBarra[p] != g[p]) return false;
    return true;
}

// esfExtremo = empotramiento del registro + esfuerzos de los desplazamientos actuales, en ejes
// de la cuerda (la deformada en segundo orden). Sin términos geométricos: en segundo orden el
// equilibrio lo da el giro de la cuerda.
void esfuerzosExtremo(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux)
{
    if (!aux.rebobinar()) {
        ll.estado = KESTO_ESTADO_FALLO_AUXILIAR;
        return;
    }
    for (int b = 1; b <= ll.nBarras; ++b) {
        RegistroBarra r;
        if (!aux.leer(r) || !registroDeLaBarra(ll, b, r)) {
            ll.estado = KESTO_ESTADO_FALLO_AUXILIAR;
            return;
        }
        for (int p = 0; p < 6; ++p) ll.esfExtremo(p + 1, b) = r.f[p];

        double k1 = r.k1, kc = r.kc, k2 = r.k2;
        if (r.r1 != 0 && r.r2 == 0) {
            k2 = k2 - kc * kc / k1;
            k1 = kc = 0.0;
        } else if (r.r1 == 0 && r.r2 != 0) {
            k1 = k1 - kc * kc / k2;
            k2 = kc = 0.0;
        } else if (r.r1 != 0 && r.r2 != 0) {
            k1 = k2 = kc = 0.0;
        }

        double d[6];
        desplazamientosBarra(tr, r.gdlBarra, d);
        const double dx0 = ll.coordNudo(1, r.nudoJ) - ll.coordNudo(1, r.nudoI);
        const double dy0 = ll.coordNudo(2, r.nudoJ) - ll.coordNudo(2, r.nudoI);
        const double l0 = std::sqrt(dx0 * dx0 + dy0 * dy0);

        double l, alargamiento, psi;
        if (ll.tipoCalculo == 1) {
            const double c = dx0 / l0, s = dy0 / l0;
            l = l0;
            alargamiento = c * (d[3] - d[0]) + s * (d[4] - d[1]);
            psi = (c * (d[4] - d[1]) - s * (d[3] - d[0])) / l;
        } else {
            const double dx = dx0 - d[0] + d[3];
            const double dy = dy0 - d[1] + d[4];
            l = std::sqrt(dx * dx + dy * dy);
            const double c = dx / l, s = dy / l;
            alargamiento = l - l0;
            psi = std::asin((c * (d[4] - d[1]) - s * (d[3] - d[0])) / l);
        }

        const double axil = r.ka * alargamiento;
        const double m1 = k1 * (d[2] - psi) + kc * (d[5] - psi);
        const double m2 = k2 * (d[5] - psi) + kc * (d[2] - psi);
        const double v = -(m1 + m2) / l;
        ll.esfExtremo(1, b) -= axil;
        ll.esfExtremo(2, b) -= v;
        ll.esfExtremo(3, b) += m1;
        ll.esfExtremo(4, b) += axil;
        ll.esfExtremo(5, b) += v;
        ll.esfExtremo(6, b) += m2;
    }
}

// Antes de escribir nada: desplazamientos y esfuerzos deben ser números finitos.
bool resultadosFinitos(const Llamada &ll, const Trabajo &tr)
{
    for (int g = 0; g < tr.nGdl; ++g)
        if (!std::isfinite(tr.desplazGlobal[g])) return false;
    for (int b = 1; b <= ll.nBarras; ++b)
        for (int p = 1; p <= 6; ++p)
            if (!std::isfinite(ll.esfExtremo(p, b))) return false;
    return true;
}

// Único paso que escribe despNudo y resRotula; solo tras un cálculo correcto.
void guardarResultados(Llamada &ll, const Trabajo &tr)
{
    for (int i = 1; i <= ll.nNudos; ++i) {
        for (int k = 1; k <= 3; ++k) {
            const int32_t g = ll.gdlNudo(k, i);
            ll.despNudo(k, i) = g > 0 ? tr.desplazGlobal[g - 1] : 0.0;
        }
    }
    for (int b = 1; b <= ll.nBarras; ++b) {
        if (ll.defBarra(4, b) != 3 && ll.defBarra(4, b) != -3) ll.resRotula(1, b) = ll.esfExtremo(3, b);
        if (ll.defBarra(5, b) != 3 && ll.defBarra(5, b) != -3) ll.resRotula(2, b) = ll.esfExtremo(6, b);
    }
}

} // namespace kesto
