// valoresFinitos.cpp — datos que no pueden calcularse y resultados no finitos.
#include "calculo/valoresFinitos.h"

#include <cmath>
#include <vector>

#include "calculo/leyesBarra.h"

namespace kesto {

namespace {

// Builds the tail of a message such as "la longitud de la barra 3", which callers complete with
// the rest of the sentence.
std::string deBarra(const char *magnitud, int b)
{
    return std::string(magnitud) + " de la barra " + std::to_string(b);
}

std::string deNudo(const char *magnitud, int n)
{
    return std::string(magnitud) + " del nudo " + std::to_string(n);
}

// Entradas de la sección que usa la biblioteca, y el peso por unidad de longitud (16).
constexpr int kEntradasSeccion[] = {1, 2, 3, 4, 5, 6, 9, 16, 18, 20};

} // namespace

// Checks every node's support codes first, then each bar in order: section properties, length,
// then stiffness. It returns the first problem found, so the order of the checks decides which
// message appears.
std::string datoNoCalculable(const Modelo &m)
{
    for (int n = 1; n <= m.nNudos; ++n)
        for (int k = 1; k <= 3; ++k)
            if (m.apoyoNudo(k, n) != 0 && m.apoyoNudo(k, n) != 1)
                return "el nudo " + std::to_string(n) + " tiene un código de apoyo distinto de 0 y 1";
    for (int b = 1; b <= m.nBarras; ++b) {
        const int s = m.defBarra(fila::seccion, b);
        if (s < 1 || s > m.nSecciones) continue; // lo avisa chequeoCalculo
        for (int k : kEntradasSeccion)
            if (!std::isfinite(m.propSeccion(k, s)))
                return "la sección " + std::to_string(s) + " de la barra " + std::to_string(b) +
                       " tiene una propiedad que no es un número finito";
        const double L = longitudBarra(m, b);
        if (!std::isfinite(L)) return deBarra("la longitud", b) + " no es un número finito";
        // Zero length is rejected before the stiffness quotients below divide by L.
        if (L == 0.0) return "la barra " + std::to_string(b) + " tiene longitud nula";
        const double e = m.propSeccion(prop::E, s);
        // These are the axial (E·A/L) and bending (4·E·I/L) stiffness terms. Finite inputs can
        // still overflow; for example E = 1e200 and A = 1e200 give an infinite product.
        if (!std::isfinite(e * m.propSeccion(prop::area, s) / L) || !std::isfinite(4 * e * m.propSeccion(prop::Iy, s) / L))
            return deBarra("la rigidez", b) + " no es un número finito";
    }
    return {};
}

// Checks in this order: node displacements, then per bar the end forces, deflections, span maximum
// moment and forces at every station. Node reactions and total weight come last, since they are
// sums over all bars.
std::string resultadoNoFinito(const Modelo &m)
{
    static constexpr const char *kDesplazamiento[] = {"el desplazamiento X", "el desplazamiento Y",
                                                      "el giro"};
    for (int n = 1; n <= m.nNudos; ++n)
        for (int k = 1; k <= 3; ++k)
            if (!std::isfinite(desplazamientoNudo(m, k, n))) return deNudo(kDesplazamiento[k - 1], n);

    static constexpr const char *kExtremo[] = {
        "el axil en el origen",  "el cortante en el origen",  "el momento en el origen",
        "el axil en el final",   "el cortante en el final",   "el momento en el final"};
    // The vectors are sized nNudos + 1 so that 1-based node numbers index them directly; slot 0
    // stays unused.
    std::vector<double> rx(static_cast<std::size_t>(m.nNudos) + 1, 0.0),
        ry(static_cast<std::size_t>(m.nNudos) + 1, 0.0), mz(static_cast<std::size_t>(m.nNudos) + 1, 0.0);
    double peso = 0.0;
    for (int b = 1; b <= m.nBarras; ++b) {
        for (int k = 1; k <= 6; ++k)
            if (!std::isfinite(esfuerzoExtremo(m, k, b))) return deBarra(kExtremo[k - 1], b);

        const LeyBarra ley(m, b);
        const double L = ley.longitud();
        for (int t = 1; t <= kPuntosBarra; ++t)
            if (!std::isfinite(ley.flecha(t))) return deBarra("la flecha", b);
        double xm = 0.0;
        if (!std::isfinite(ley.momentoMaximo(xm, true)) || !std::isfinite(xm))
            return deBarra("el momento máximo en el vano", b);
        // t runs from 0 to kPuntosBarra inclusive, so both bar ends (x = 0 and x = L) are
        // evaluated.
        for (int t = 0; t <= kPuntosBarra; ++t) {
            const Esfuerzos e = ley.enPunto(L * t / kPuntosBarra);
            if (!std::isfinite(e.axil)) return deBarra("el axil", b);
            if (!std::isfinite(e.cortante)) return deBarra("el cortante", b);
            if (!std::isfinite(e.momento)) return deBarra("el momento flector", b);
        }

        // Fuerzas de la barra sobre sus nudos, en ejes globales, para las reacciones.
        const int i = m.defBarra(fila::nudoInicial, b), j = m.defBarra(fila::nudoFinal, b);
        const double c = (m.coordNudo(1, j) - m.coordNudo(1, i)) / L;
        const double s = (m.coordNudo(2, j) - m.coordNudo(2, i)) / L;
        const int extremos[2] = {i, j};
        for (int e = 0; e < 2; ++e) {
            // For e = 0 the origin forces (k = 1, 2, 3) are used; for e = 1 the final ones (k = 4,
            // 5, 6).
            const double N = esfuerzoExtremo(m, 1 + 3 * e, b), V = esfuerzoExtremo(m, 2 + 3 * e, b);
            // This rotates local axial N and shear V into global axes. A horizontal bar (c = 1, s
            // = 0) gives rx = N and ry = V; a vertical one (c = 0, s = 1) gives rx = −V and ry =
            // N.
            rx[static_cast<std::size_t>(extremos[e])] += N * c - V * s;
            ry[static_cast<std::size_t>(extremos[e])] += N * s + V * c;
            mz[static_cast<std::size_t>(extremos[e])] += esfuerzoExtremo(m, 3 + 3 * e, b);
        }

        const int sec = m.defBarra(fila::seccion, b);
        // Weight counts only when the section index is valid and the table has at least 16
        // entries, because the weight per length is entry 16.
        if (sec >= 1 && sec <= m.nSecciones && m.propSeccion.componentes() >= 16) {
            const double w = m.propSeccion(prop::pesoPorLongitud, sec) * L;
            if (!std::isfinite(w)) return deBarra("el peso", b);
            peso += w;
        }
    }
    // Checked only after all bars are summed, since a node collects contributions from several
    // bars and the sum can overflow even when each term is finite.
    for (int n = 1; n <= m.nNudos; ++n) {
        const auto k = static_cast<std::size_t>(n);
        if (!std::isfinite(rx[k]) || !std::isfinite(ry[k]) || !std::isfinite(mz[k]))
            return deNudo("la reacción", n);
    }
    // Same reasoning: finite per-bar weights can add up to infinity.
    if (!std::isfinite(peso)) return "el peso de la estructura";
    return {};
}

} // namespace kesto
