// leyesBarra.cpp — leyes de esfuerzos y flechas a lo largo de una barra.
#include "calculo/leyesBarra.h"

#include <cmath>
#include <cstdlib>

namespace kesto {

namespace {

// Tipo de barra según los códigos de unión de sus extremos.
enum class TipoBarra { Rigida, ArticuladaFinal, ArticuladaInicio, Biarticulada, Cable };

// Codes 1, 3 and −3 count as a hinge at that end.
bool esRotula(int r) { return r == 1 || std::abs(r) == 3; }

// The cable type needs both ends coded as cable; one end alone falls to one of the other cases.
TipoBarra tipoBarra(int r1, int r2)
{
    if (r1 == unionBarra::cable && r2 == unionBarra::cable) return TipoBarra::Cable;
    // Both ends articulated, or both with a code of magnitude 3, make a pin-ended bar; any other
    // mix of joins falls through to the one-hinge tests.
    if ((r1 == unionBarra::articulada && r2 == unionBarra::articulada) || (std::abs(r1) == 3 && std::abs(r2) == 3))
        return TipoBarra::Biarticulada;
    if (r1 == 0 && esRotula(r2)) return TipoBarra::ArticuladaFinal;
    if (r2 == 0 && esRotula(r1)) return TipoBarra::ArticuladaInicio;
    return TipoBarra::Rigida;
}

// Propiedad k de la sección de la barra b; 0 si la barra no tiene una sección válida.
double propiedadSeccion(const Modelo &m, int k, int b)
{
    return valorOCero(m.propSeccion, k, m.defBarra(fila::seccion, b));
}

} // namespace

// Deflection shape for a unit chord rotation at the start, x(1 − x/L)². Its slope is 1 at x = 0,
// and it is zero at both ends.
double formaGiroInicio(double x, double L) { return x - 2 * x * x / L + x * x * x / (L * L); }

// Shape for a unit end rotation, x²(x − L)/L². It is zero at both ends, and its slope is 1 at x =
// L.
double formaGiroFinal(double x, double L) { return x * x * x / (L * L) - x * x / L; }

// Equals x²(L − x)²/24, the fixed-ended deflection times EI under a uniform load. At x = L/2 it
// gives L⁴/384.
double formaCargaUniforme(double x, double L)
{
    return x * x * L * L / 24 - L * x * x * x / 12 + x * x * x * x / 24;
}

double esfuerzoExtremo(const Modelo &m, int k, int b)
{
    return valorOCero(m.esfExtremo, k, b);
}

double desplazamientoNudo(const Modelo &m, int k, int n)
{
    return valorOCero(m.despNudo, k, n);
}

// Reads coordNudo directly, so both end nodes must be valid, as entradasCoherentes requires before
// a calculation.
double longitudBarra(const Modelo &m, int b)
{
    const int i = m.defBarra(fila::nudoInicial, b);
    const int j = m.defBarra(fila::nudoFinal, b);
    const double dx = m.coordNudo(1, j) - m.coordNudo(1, i);
    const double dy = m.coordNudo(2, j) - m.coordNudo(2, i);
    return std::sqrt(dx * dx + dy * dy);
}

// Rounds kPuntosBarra·x/L half to even and clamps the result to 0..kPuntosBarra. With kPuntosBarra
// 20 and L 4: x = 0.3 gives 1.5, which rounds to 2; x = 0.5 gives 2.5, which stays 2. A non-finite
// ratio, as when L is 0, gives station 0.
int estacionMasCercana(double x, double L)
{
    const double v = kPuntosBarra * x / L;
    if (!std::isfinite(v)) return 0;
    double r = std::floor(v);
    const double resto = v - r;
    if (resto > 0.5 || (resto == 0.5 && std::fmod(r, 2.0) != 0.0)) r += 1.0;
    if (r < 0) return 0;
    if (r > kPuntosBarra) return kPuntosBarra;
    return static_cast<int>(r);
}

LeyBarra::LeyBarra(const Modelo &m, int b) : b_(b), segundoOrden_(esSegundoOrden(m.tipoCalculo))
{
    // The six end forces are copied in order k = 1..6; u holds the start node's three
    // displacements in 0..2 and the end node's in 3..5.
    for (int k = 1; k <= 6; ++k) e_[k - 1] = esfuerzoExtremo(m, k, b);

    const int i = m.defBarra(fila::nudoInicial, b);
    const int j = m.defBarra(fila::nudoFinal, b);
    auto &u = ext_.u;
    for (int k = 1; k <= 3; ++k) {
        u[k - 1] = desplazamientoNudo(m, k, i);
        u[k + 2] = desplazamientoNudo(m, k, j);
    }

    const double L = longitudBarra(m, b);
    L_ = L;
    // A zero-length bar keeps only its forces and end displacements. enPunto then returns empty
    // forces, and desplazamientoEnEstacion returns the start displacement.
    if (L == 0.0) return;
    const double c = (m.coordNudo(1, j) - m.coordNudo(1, i)) / L;
    const double s = (m.coordNudo(2, j) - m.coordNudo(2, i)) / L;
    ext_.seno = s;
    ext_.coseno = c;

    const double E3 = esfuerzo(esf::momentoInicial);
    const double E6 = esfuerzo(esf::momentoFinal);
    const double E = propiedadSeccion(m, prop::E, b);
    const double I = propiedadSeccion(m, prop::Iy, b);

    // Chord rotation: the relative displacement across the bar projected onto its normal, divided
    // by L.
    const double psi = ((u[4] - u[1]) * c - (u[3] - u[0]) * s) / L;
    // Uniform load deduced from the two end shears.
    const double q = -(esfuerzo(esf::cortanteInicial) + esfuerzo(esf::cortanteFinal)) / L;
    const double D = 4 * E * I / L;

    const int r1 = m.defBarra(fila::unionInicial, b);
    const int r2 = m.defBarra(fila::unionFinal, b);
    TipoBarra tipo = tipoBarra(r1, r2);
    // Sin rigidez a flexión la barra no flecta: se trata como un cable.
    if (!(E * I > 0.0)) tipo = TipoBarra::Cable;

    double phi1 = 0;
    double phi2 = 0;
    switch (tipo) {
    case TipoBarra::Rigida:
        // A rigid bar takes both end rotations from the nodes, measured from the chord.
        phi1 = u[2] - psi;
        phi2 = u[5] - psi;
        break;
    case TipoBarra::ArticuladaFinal:
        phi1 = u[2] - psi;
        // The pinned end's rotation is derived from the other end's rotation, the load and the end
        // moment. It is also written back into u, so the drawn rotation at that end follows the
        // bar and not the node.
        phi2 = -phi1 / 2 - q * L * L * L / (48 * E * I) + E6 / D;
        u[5] = phi2 + psi;
        break;
    case TipoBarra::ArticuladaInicio:
        phi2 = u[5] - psi;
        phi1 = -phi2 / 2 + q * L * L * L / (48 * E * I) + E3 / D;
        u[2] = phi1 + psi;
        break;
    case TipoBarra::Biarticulada:
        phi1 = q * L * L * L / (24 * E * I) + E3 * L / (3 * E * I) - E6 * L / (6 * E * I);
        phi2 = -q * L * L * L / (24 * E * I) - E3 * L / (6 * E * I) + E6 * L / (3 * E * I);
        u[2] = phi1 + psi;
        u[5] = phi2 + psi;
        break;
    case TipoBarra::Cable:
        // Un extremo articulado gira con la cuerda; en una barra rígida sin inercia se deja el
        // giro del nudo.
        if (tipoBarra(r1, r2) != TipoBarra::Rigida) {
            if (r1 != 0) u[2] = psi;
            if (r2 != 0) u[5] = psi;
        }
        // Cables and bars without flexural stiffness return before the deflections are computed.
        return;
    }

    // La estación 20 es el extremo final, sobre la cuerda: queda a cero sin ruido de redondeo.
    for (int k = 1; k < kPuntosBarra; ++k) {
        // Deflections are measured from the chord: two end-rotation shapes plus the uniform-load
        // shape divided by E·I.
        const double x = k * L / kPuntosBarra;
        flechas_[k] = formaGiroInicio(x, L) * phi1 + formaGiroFinal(x, L) * phi2 +
                      formaCargaUniforme(x, L) * q / (E * I);
    }
}

// The parabola from the end shears and start moment: its x² coefficient is half the uniform load
// derived in the constructor.
double LeyBarra::momentoPrimerOrden(double x, double L) const
{
    const double V1 = esfuerzo(esf::cortanteInicial), V2 = esfuerzo(esf::cortanteFinal);
    const double a = -(V1 + V2) / (2 * L);
    return a * (x * x) + V1 * x - esfuerzo(esf::momentoInicial);
}

Esfuerzos LeyBarra::enPunto(double x) const
{
    const double N1 = esfuerzo(esf::axilInicial), V1 = esfuerzo(esf::cortanteInicial);
    const double N2 = esfuerzo(esf::axilFinal), V2 = esfuerzo(esf::cortanteFinal);
    const double M2 = esfuerzo(esf::momentoFinal);
    const double L = L_;
    Esfuerzos e;
    if (L == 0.0) return e;
    const double a = -(V1 + V2) / (2 * L);
    e.axil = -N1 + (N1 + N2) * x / L;
    e.cortante = V1 - (V1 + V2) * x / L;
    e.momento = momentoPrimerOrden(x, L);
    // The second-order term uses the nearest station's deflection. Stations 1..kPuntosBarra/2
    // correct the moment computed from the start; later stations recompute it from the end moment
    // M2 and shear V2 over L − x, so each half is built from its nearer end.
    if (segundoOrden_ && x != 0.0) {
        const int t = estacionMasCercana(x, L);
        const double f = flechas_[t];
        if (t >= 1 && t <= kPuntosBarra / 2) {
            e.momento = e.momento - N1 * f;
        } else {
            const double resto = L - x;
            e.momento = M2 + V2 * resto + a * (resto * resto) - N1 * f;
        }
    }
    return e;
}

double LeyBarra::momentoEnEstacion(int j, int nPuntos, double L) const
{
    // Stations are spaced by nPuntos, but the deflection is added only when j is a valid index of
    // flechas_.
    double w = momentoPrimerOrden(j * L / nPuntos, L);
    if (segundoOrden_ && j >= 0 && j <= kPuntosBarra)
        w = w - esfuerzo(esf::axilInicial) * flechas_[j];
    return w;
}

// The maximum lies where the shear is zero, at x0 = E2·L/(E2 + E5). For example, E2 = 10, E5 = 30
// and L = 4 give x0 = 1 and a moment of 5 − E3. Equal and opposite shears, or a zero outside the
// open span, give 0 with xm = 0.
double LeyBarra::momentoMaximo(double &xm, bool conFlecha) const
{
    xm = 0.0;
    const double E1 = esfuerzo(esf::axilInicial);
    const double E2 = esfuerzo(esf::cortanteInicial);
    const double E3 = esfuerzo(esf::momentoInicial);
    const double E5 = esfuerzo(esf::cortanteFinal);
    if (E2 == -E5) return 0.0;
    const double L = L_;
    const double x0 = E2 * L / (E2 + E5);
    if (!(x0 > 0.0 && x0 < L)) return 0.0;
    xm = x0;
    double valor = -(E5 + E2) / L * 0.5 * (x0 * x0) + E2 * x0 - E3;
    if (segundoOrden_ && conFlecha) {
        const int t = estacionMasCercana(x0, L);
        // Station 0 adds no deflection term.
        if (t != 0) valor = valor - E1 * flechas_[t];
    }
    return valor;
}

std::array<double, 2> LeyBarra::desplazamientoEnEstacion(int j) const
{
    const auto &u = ext_.u;
    if (j <= 0 || L_ == 0.0) return {u[0], u[1]};
    const double L = L_;
    const double x = j * L / kPuntosBarra;
    const double d = flechas_[j];
    // End displacements are interpolated along the chord, and the deflection is added along the
    // chord's normal (−sin, cos).
    return {u[0] * (1 - x / L) + u[3] * x / L - ext_.seno * d,
            u[1] * (1 - x / L) + u[4] * x / L + ext_.coseno * d};
}

void inicializarDibujoModelo(Modelo &m)
{
    // Resets the station count and buffer and marks the model as without results before the
    // plastic hinges are removed.
    m.nPuntosBarra = kPuntosBarra;
    m.puntosBarra.recrear(kPuntosBarra);
    m.hayResultados = 0;
    quitarRotulasPlasticas(m);
}

} // namespace kesto
