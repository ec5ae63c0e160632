// leyesBarra.cpp — leyes de esfuerzos y flechas a lo largo de una barra.
#include "calculo/leyesBarra.h"

#include <cmath>
#include <cstdlib>

namespace kesto {

namespace {

// Tipo de barra según los códigos de unión de sus extremos.
enum class TipoBarra { Rigida, ArticuladaFinal, ArticuladaInicio, Biarticulada, Cable };

bool esRotula(int r) { return r == 1 || std::abs(r) == 3; }

TipoBarra tipoBarra(int r1, int r2)
{
    if (r1 == 2 && r2 == 2) return TipoBarra::Cable;
    if ((r1 == 1 && r2 == 1) || (std::abs(r1) == 3 && std::abs(r2) == 3))
        return TipoBarra::Biarticulada;
    if (r1 == 0 && esRotula(r2)) return TipoBarra::ArticuladaFinal;
    if (r2 == 0 && esRotula(r1)) return TipoBarra::ArticuladaInicio;
    return TipoBarra::Rigida;
}

// Propiedad k de la sección de la barra b; 0 si la barra no tiene una sección válida.
double propiedadSeccion(const Modelo &m, int k, int b)
{
    const int s = m.defBarra(3, b);
    if (s < 1 || s > m.propSeccion.elementos() || k > m.propSeccion.componentes()) return 0.0;
    return m.propSeccion(k, s);
}

} // namespace

double formaGiroInicio(double x, double L) { return x - 2 * x * x / L + x * x * x / (L * L); }

double formaGiroFinal(double x, double L) { return x * x * x / (L * L) - x * x / L; }

double formaCargaUniforme(double x, double L)
{
    return x * x * L * L / 24 - L * x * x * x / 12 + x * x * x * x / 24;
}

double esfuerzoExtremo(const Modelo &m, int k, int b)
{
    if (b < 1 || b > m.esfExtremo.elementos() || k > m.esfExtremo.componentes()) return 0.0;
    return m.esfExtremo(k, b);
}

double desplazamientoNudo(const Modelo &m, int k, int n)
{
    if (n < 1 || n > m.despNudo.elementos() || k > m.despNudo.componentes()) return 0.0;
    return m.despNudo(k, n);
}

double longitudBarra(const Modelo &m, int b)
{
    const int i = m.defBarra(1, b);
    const int j = m.defBarra(2, b);
    const double dx = m.coordNudo(1, j) - m.coordNudo(1, i);
    const double dy = m.coordNudo(2, j) - m.coordNudo(2, i);
    return std::sqrt(dx * dx + dy * dy);
}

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

ExtremosBarra flechasBarra(Modelo &m, int b)
{
    ExtremosBarra ext;
    if (m.puntosBarra.tamano() != kPuntosBarra) m.puntosBarra.recrear(kPuntosBarra);
    for (int k = 1; k <= kPuntosBarra; ++k) m.puntosBarra(k) = 0.0;

    const int i = m.defBarra(1, b);
    const int j = m.defBarra(2, b);
    auto &u = ext.u;
    for (int k = 1; k <= 3; ++k) {
        u[k - 1] = desplazamientoNudo(m, k, i);
        u[k + 2] = desplazamientoNudo(m, k, j);
    }

    const double L = longitudBarra(m, b);
    if (L == 0.0) return ext;
    const double c = (m.coordNudo(1, j) - m.coordNudo(1, i)) / L;
    const double s = (m.coordNudo(2, j) - m.coordNudo(2, i)) / L;
    ext.seno = s;
    ext.coseno = c;

    const double E2 = esfuerzoExtremo(m, 2, b);
    const double E3 = esfuerzoExtremo(m, 3, b);
    const double E5 = esfuerzoExtremo(m, 5, b);
    const double E6 = esfuerzoExtremo(m, 6, b);
    const double E = propiedadSeccion(m, 1, b);
    const double I = propiedadSeccion(m, 5, b);

    const double psi = ((u[4] - u[1]) * c - (u[3] - u[0]) * s) / L;
    const double q = -(E2 + E5) / L;
    const double D = 4 * E * I / L;

    TipoBarra tipo = tipoBarra(m.defBarra(4, b), m.defBarra(5, b));
    // Sin rigidez a flexión la barra no flecta: se trata como un cable.
    if (!(E * I > 0.0)) tipo = TipoBarra::Cable;

    double phi1 = 0;
    double phi2 = 0;
    switch (tipo) {
    case TipoBarra::Rigida:
        phi1 = u[2] - psi;
        phi2 = u[5] - psi;
        break;
    case TipoBarra::ArticuladaFinal:
        phi1 = u[2] - psi;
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
        if (tipoBarra(m.defBarra(4, b), m.defBarra(5, b)) != TipoBarra::Rigida) {
            if (m.defBarra(4, b) != 0) u[2] = psi;
            if (m.defBarra(5, b) != 0) u[5] = psi;
        }
        return ext;
    }

    // La estación 20 es el extremo final, sobre la cuerda: queda a cero sin ruido de redondeo.
    for (int k = 1; k < kPuntosBarra; ++k) {
        const double x = k * L / kPuntosBarra;
        m.puntosBarra(k) = formaGiroInicio(x, L) * phi1 + formaGiroFinal(x, L) * phi2 +
                           formaCargaUniforme(x, L) * q / (E * I);
    }
    return ext;
}

double momentoMaximoBarra(const Modelo &m, int b, double &xm)
{
    xm = 0.0;
    const double E1 = esfuerzoExtremo(m, 1, b);
    const double E2 = esfuerzoExtremo(m, 2, b);
    const double E3 = esfuerzoExtremo(m, 3, b);
    const double E5 = esfuerzoExtremo(m, 5, b);
    if (E2 == -E5) return 0.0;
    const double L = longitudBarra(m, b);
    const double x0 = E2 * L / (E2 + E5);
    if (!(x0 > 0.0 && x0 < L)) return 0.0;
    xm = x0;
    double valor = -(E5 + E2) / L * 0.5 * (x0 * x0) + E2 * x0 - E3;
    if (m.tipoCalculo > 1) {
        const int t = estacionMasCercana(x0, L);
        if (t != 0 && t <= m.puntosBarra.tamano()) valor = valor - E1 * m.puntosBarra(t);
    }
    return valor;
}

Esfuerzos leyesEnPunto(const Modelo &m, int b, double x)
{
    const double E1 = esfuerzoExtremo(m, 1, b);
    const double E2 = esfuerzoExtremo(m, 2, b);
    const double E3 = esfuerzoExtremo(m, 3, b);
    const double E4 = esfuerzoExtremo(m, 4, b);
    const double E5 = esfuerzoExtremo(m, 5, b);
    const double L = longitudBarra(m, b);
    Esfuerzos r;
    if (L == 0.0) return r;
    r.axil = -E1 + x * (E1 + E4) / L;
    r.cortante = E2 - (E2 + E5) * x / L;
    r.momento = -E3 + E2 * x - (E2 + E5) * (x * x) / (2 * L);
    return r;
}

void inicializarDibujoModelo(Modelo &m)
{
    m.nPuntosBarra = kPuntosBarra;
    m.puntosBarra.recrear(kPuntosBarra);
    m.hayResultados = 0;
    quitarRotulasPlasticas(m);
}

} // namespace kesto
