// reacciones.cpp — reacciones en los apoyos.
#include "resultados/reacciones.h"

#include <cmath>

#include "calculo/leyesBarra.h"
#include "comun/formato.h"

namespace kesto {

// Every bar that reaches the node adds its contribution. A bar whose start and end are both this
// node is counted once, through its start forces.
Reaccion ReacSupport(const Modelo &m, int nudo)
{
    Reaccion r;
    for (int b = 1; b <= m.nBarras; ++b) {
        int k;
        // k picks the block of end forces: 0 for the start (indices 1..3) and 3 for the end
        // (4..6). Adding 1, 2 and 3 to it below gives axial, shear and moment.
        if (m.defBarra(fila::nudoInicial, b) == nudo)
            k = 0;
        else if (m.defBarra(fila::nudoFinal, b) == nudo)
            k = 3;
        else
            continue;
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        double c, s;
        if (esSegundoOrden(m.tipoCalculo)) {
            // En segundo orden los esfuerzos de extremo van en ejes de la cuerda desplazada.
            const double dx = m.coordNudo(1, j) - m.coordNudo(1, i) - desplazamientoNudo(m, 1, i) +
                              desplazamientoNudo(m, 1, j);
            const double dy = m.coordNudo(2, j) - m.coordNudo(2, i) - desplazamientoNudo(m, 2, i) +
                              desplazamientoNudo(m, 2, j);
            const double L = std::sqrt(dx * dx + dy * dy);
            // A zero or NaN chord length skips the bar, so the division below never gets a zero
            // length.
            if (!(L > 0.0)) continue;
            c = dx / L;
            s = dy / L;
        } else {
            const double L = longitudBarra(m, b);
            if (L == 0.0) continue;
            c = (m.coordNudo(1, j) - m.coordNudo(1, i)) / L;
            s = (m.coordNudo(2, j) - m.coordNudo(2, i)) / L;
        }
        const double N = esfuerzoExtremo(m, k + 1, b);
        const double V = esfuerzoExtremo(m, k + 2, b);
        const double M = esfuerzoExtremo(m, k + 3, b);
        // Rotates the local (N, V) into global axes with the bar direction (c, s). For a vertical
        // bar, c = 0 and s = 1, so rx gets −V and ry gets N.
        r.rx += N * c - V * s;
        r.ry += N * s + V * c;
        r.mz += M;
    }
    // The combined nodal load is subtracted only when the node falls within the load table. The
    // bounds check keeps the index inside it.
    if (nudo >= 1 && nudo <= m.cargaNudoComb.elementos()) {
        r.rx -= m.cargaNudoComb(1, nudo);
        r.ry -= m.cargaNudoComb(2, nudo);
        r.mz -= m.cargaNudoComb(3, nudo);
    }
    return r;
}

bool esApoyo(const Modelo &m, int nudo)
{
    if (nudo < 1 || nudo > m.gdlNudo.elementos()) return false;
    // A degree of freedom numbered 0 is restrained, so a single restrained one of the three is
    // enough to make the node a support.
    for (int k = 1; k <= 3; ++k)
        if (m.gdlNudo(k, nudo) == 0) return true;
    return false;
}

std::vector<int> listaApoyos(const Modelo &m)
{
    std::vector<int> lista;
    for (int n = 1; n <= m.nNudos; ++n)
        if (esApoyo(m, n)) lista.push_back(n);
    return lista;
}

TextosReaccion textosReaccion(const Modelo &m, int nudo)
{
    TextosReaccion t;
    if (nudo < 1 || nudo > m.nNudos) return t;
    const char sep = separador(m.comaDecimal);
    const Reaccion r = ReacSupport(m, nudo);
    t.nudo = textoConBlanco(nudo);
    // Divides by the project factors to show values in the user's units. The moment is divided by
    // force times length.
    t.rx = formatear(r.rx / m.factorFuerza, "0.000", sep);
    t.ry = formatear(r.ry / m.factorFuerza, "0.000", sep);
    t.mz = formatear(r.mz / (m.factorFuerza * m.factorLongitud), "0.0000", sep);
    return t;
}

std::string tituloReacciones(const Modelo &m)
{
    return "Reacciones según ejes globales." + std::string(4, ' ') + "UNIDADES: " + m.unidadFuerza +
           " " + m.unidadLongitud;
}

} // namespace kesto
