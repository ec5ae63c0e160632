// movimientos.cpp — desplazamientos de los nudos de una barra para su ventana.
#include "resultados/movimientos.h"

#include <cmath>

#include "calculo/leyesBarra.h"
#include "comun/formato.h"
#include "modelo/modelo.h"

namespace kesto {

std::string tituloMovimientos(const Modelo &m)
{
    return "Movimientos de los nudos EJES GLOBALES." + std::string(8, ' ') + "UNIDADES: " +
           m.unidadLongitud;
}

MovimientosBarra movimientosDeBarra(const Modelo &m, int b)
{
    MovimientosBarra r;
    // A bar out of range returns empty strings with dx = dy = 0.
    if (b < 1 || b > m.nBarras) return r;
    const char sep = separador(m.comaDecimal);
    const double fL = m.factorLongitud;
    const LeyBarra ley(m, b);
    const ExtremosBarra &e = ley.extremos();
    // u holds the end displacements: entries 0–2 are x, y and rotation at the start node, and
    // entries 3–5 the same at the end node.
    const auto &u = e.u;
    const auto longitud = [&](double v) { return formatear(v / fL, "###0.####", sep); };
    // Rotations have no length unit, so they are shown in scientific notation without dividing by
    // fL.
    const auto giro = [&](double v) { return formatear(v, "0.0000E+00", sep); };

    r.barra = std::to_string(b);
    r.nudoA = "Nudo " + textoConBlanco(m.defBarra(fila::nudoInicial, b));
    r.nudoB = "Nudo " + textoConBlanco(m.defBarra(fila::nudoFinal, b));
    r.dxA = longitud(u[0]);
    r.dyA = longitud(u[1]);
    r.giroA = giro(u[2]);
    r.dxB = longitud(u[3]);
    r.dyB = longitud(u[4]);
    r.giroB = giro(u[5]);

    // Los mayores: el primero estrictamente mayor en valor absoluto sustituye al actual.
    double DX = u[0], DY = u[1];
    // Station k lies at t = k/20 along the bar; for example, k = 10 gives the midpoint, t = 0.5.
    // The end displacements are interpolated linearly, and the deflection d is turned into global
    // axes by (−sin, cos). Ties keep the earlier value, starting from the start node's
    // displacement.
    for (int k = 1; k <= kPuntosBarra; ++k) {
        const double t = k / 20.0;
        const double d = ley.flecha(k);
        const double dxk = (1 - t) * u[0] + t * u[3] - e.seno * d;
        const double dyk = (1 - t) * u[1] + t * u[4] + e.coseno * d;
        if (std::abs(dxk) > std::abs(DX)) DX = dxk;
        if (std::abs(dyk) > std::abs(DY)) DY = dyk;
    }
    // dx and dy keep the model's units and their sign; only the text is divided by fL.
    r.dx = DX;
    r.dy = DY;
    r.maximoX = longitud(DX);
    r.maximoY = longitud(DY);
    return r;
}

} // namespace kesto
