// resultantesBarra.cpp — esfuerzos de una barra, su diagrama y su página impresa.
#include "resultados/resultantesBarra.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "calculo/leyesBarra.h"
#include "comun/formato.h"
#include "modelo/modelo.h"

namespace kesto {

namespace {

// Número de un rótulo: el texto corriente del valor redondeado con el patrón, con un blanco
// delante si no es negativo.
std::string rotulo(double valor, std::string_view patron, char sep)
{
    // Rounds with '.' first so strtod can read the result back whatever the project separator is.
    // The rounded number then gets its leading blank and the chosen separator.
    const std::string redondeado = formatear(valor, patron, '.');
    return textoConBlanco(std::strtod(redondeado.c_str(), nullptr), sep);
}

// Momento con la fórmula del origen / del final.
double momentoOrigen(const ResultantesBarra &r, double x) { return r.a * x * x + r.V1 * x - r.M1; }
// y is measured back from the end node. At x = L this gives M2, and at x = 0 it gives a·L² + V2·L
// + M2.
double momentoFinal(const ResultantesBarra &r, double x)
{
    const double y = r.L - x;
    return r.a * y * y + r.V2 * y + r.M2;
}

// Ordenada dibujada P = −M en la estación k (1..20); la pantalla toma en segundo orden la
// fórmula del final pasada la mitad de la barra, la página usa siempre la del origen.
double ordenadaEstacion(const ResultantesBarra &r, int k, bool formulaFinal)
{
    // Station k lies at k/20 of the length. With L = 400, station k = 5 is at xk = 100.
    const double xk = k * r.L / 20;
    double P = formulaFinal && r.segundoOrden && k > 10 ? -momentoFinal(r, xk) : -momentoOrigen(r, xk);
    // In second order this adds N1 times the station deflection that resultantesDeBarra stored. k
    // runs 1..20 over the 21-slot array.
    if (r.segundoOrden) P = P + r.N1 * r.estaciones[k];
    return P;
}

// Transformación del diagrama a un rectángulo del lienzo y escritura de rótulos en él.
class Diagrama {
public:
    using Mapa = std::function<void(double x, double P, double &u, double &v)>;
    // mapa turns diagram coordinates (abscissa x, ordinate P) into canvas coordinates. The canvas
    // is held by reference, so it must outlive the Diagrama.
    Diagrama(Lienzo &l, Mapa mapa) : l_(l), mapa_(std::move(mapa)) {}

    void linea(double x1, double P1, double x2, double P2)
    {
        double u1, v1, u2, v2;
        mapa_(x1, P1, u1, v1);
        mapa_(x2, P2, u2, v2);
        l_.linea(u1, v1, u2, v2);
    }
    // Texto con su esquina superior izquierda en (x, P); bajar: una altura de texto más abajo.
    void texto(double x, double P, const std::string &s, bool bajar = false)
    {
        double u, v;
        mapa_(x, P, u, v);
        l_.texto(u, bajar ? v - l_.altoTexto(s) : v, s);
    }
    // Texto que termina en x.
    void textoHasta(double x, double P, const std::string &s)
    {
        double u, v;
        mapa_(x, P, u, v);
        // Shifts left by the text width so the label ends at x. It is used for the labels at the
        // right end of the bar.
        l_.texto(u - l_.anchoTexto(s), v, s);
    }

private:
    Lienzo &l_;
    Mapa mapa_;
};

// Number patterns for the labels: cortante is used for every force and moment value, abscisa for
// positions along the bar.
struct Formatos {
    const char *cortante;  // "Ra=", "Rb=", "Ma=", "Mb=", "Mmax="
    const char *abscisa;   // "X=", "Xmax=", "x="
};

// Rótulos y líneas comunes de la pantalla y de la página. colorear: cambia la pluma por trozos
// (pantalla); la página lo dibuja todo en negro.
void cuerpoDiagrama(const ResultantesBarra &r, const Modelo &m, Lienzo &l, Diagrama &d,
                    const Formatos &f, bool pantalla)
{
    const char sep = separador(m.comaDecimal);
    const double fF = m.factorFuerza;
    const double fL = m.factorLongitud;
    const double L = r.L;
    // Only the screen changes pen colour per part; the page keeps whatever pen it already has.
    const auto color = [&](Color c) {
        if (pantalla) l.colorPluma(c);
    };

    // Cortante, a media altura del momento.
    color(coloresResultantes::cortante);
    const double Vmax = std::max(std::abs(r.V1), std::abs(r.V2));
    double s1 = 0, s2 = 0;
    // Scales the shear so its largest end value spans half of Mmax. For example, V1 = 10, V2 = −10
    // and Mmax = 400 give fc = 0.05 and s1 = −200. When the shear is almost zero, both ordinates
    // stay 0.
    if (!(Vmax < 0.0000001)) {
        const double fc = 2 * Vmax / r.Mmax;
        s1 = -r.V1 / fc;
        s2 = -r.V2 / fc;
    }
    d.linea(0, 0, 0, s1);
    // The shear is one straight line, from s1 at the start to −s2 at the end.
    d.linea(0, s1, L, -s2);
    d.linea(L, -s2, L, 0);
    d.texto(0, s1, "Ra=" + rotulo(r.V1 / fF, f.cortante, sep));
    d.textoHasta(L, -s2, "Rb=" + rotulo(-r.V2 / fF, f.cortante, sep));

    // Flector.
    color(coloresResultantes::flector);
    const double fM = fF * fL;
    d.linea(0, 0, 0, r.M1);
    double xa = 0, Pa = r.M1;
    for (int k = 1; k <= 20; ++k) {
        const double xk = k * L / 20;
        // The screen passes true as formulaFinal, so in second order it switches to the end
        // formula past mid-span. The page passes false and keeps the origin formula throughout.
        const double Pk = ordenadaEstacion(r, k, pantalla);
        d.linea(xa, Pa, xk, Pk);
        xa = xk;
        Pa = Pk;
    }
    d.linea(xa, Pa, L, 0);
    d.texto(0, r.M1, "Ma=" + rotulo(-r.M1 / fM, f.cortante, sep));
    d.textoHasta(L, -r.M2, "Mb=" + rotulo(r.M2 / fM, f.cortante, sep));

    // Equal and opposite end shears make a = 0, so momentoOrigen is linear in x.
    if (r.V1 == -r.V2) {
        // Sin carga repartida: la recta del momento corta el eje en x0.
        if (r.M1 + r.M2 != 0) {
            // For M1 = 100, M2 = 300 and L = 400, x0 = 100·400/400 = 100. It is labelled only when
            // strictly inside the bar.
            const double x0 = r.M1 * L / (r.M1 + r.M2);
            if (x0 > 0 && x0 < L) d.texto(x0, 0, "X=" + rotulo(x0 / fL, f.abscisa, sep));
        }
    } else {
        // The span maximum is labelled only between 1% and 99% of the length, so it is never
        // written at the ends.
        if (r.xm > 0.01 * L && r.xm < 0.99 * L) {
            d.texto(r.xm, 0, "Xmax=" + rotulo(r.xm / fL, f.abscisa, sep));
            d.texto(r.xm, -r.Mspan, "Mmax=" + rotulo(r.Mspan / fM, f.cortante, sep));
            d.linea(r.xm, 0, r.xm, -r.Mspan);
        }
        // The roots of a·x² + V1·x − M1 = 0 come from the quadratic formula with discriminant V1²
        // + 4·a·M1. A nonzero a is required because it is the divisor.
        const double disc = r.V1 * r.V1 + 4 * r.a * r.M1;
        if (disc >= 0 && r.a != 0) {
            const double x1 = (std::sqrt(disc) - r.V1) / (2 * r.a);
            const double x2 = (-r.V1 - std::sqrt(disc)) / (2 * r.a);
            // Each root gets its own one-sided test: x1 above zero and x2 below L. Both labels go
            // one text height lower.
            if (x1 > 0) d.texto(x1, 0, "x=" + rotulo(x1 / fL, f.abscisa, sep), true);
            if (x2 < L) d.texto(x2, 0, "x=" + rotulo(x2 / fL, f.abscisa, sep), true);
        }
    }
}

} // namespace

// A bar outside 1..nBarras returns the defaults with barra 0, and paginaResultantes then prints
// only the header.
ResultantesBarra resultantesDeBarra(const Modelo &m, int b)
{
    ResultantesBarra r;
    if (b < 1 || b > m.nBarras) return r;
    r.barra = b;
    r.nudoA = m.defBarra(fila::nudoInicial, b);
    r.nudoB = m.defBarra(fila::nudoFinal, b);
    r.L = longitudBarra(m, b);
    r.N1 = esfuerzoExtremo(m, esf::axilInicial, b);
    r.V1 = esfuerzoExtremo(m, esf::cortanteInicial, b);
    r.M1 = esfuerzoExtremo(m, esf::momentoInicial, b);
    r.N2 = esfuerzoExtremo(m, esf::axilFinal, b);
    r.V2 = esfuerzoExtremo(m, esf::cortanteFinal, b);
    r.M2 = esfuerzoExtremo(m, esf::momentoFinal, b);
    // Example: V1 = 10, V2 = 30 and L = 400 give a = −40/800 = −0.05. A zero length gives 0
    // instead of dividing.
    r.a = r.L > 0 ? -(r.V1 + r.V2) / (2 * r.L) : 0.0;
    r.segundoOrden = esSegundoOrden(m.tipoCalculo);
    const LeyBarra ley(m, b);
    // The stations are filled only in second order. In first order they stay 0, and the readers
    // only use them when segundoOrden is set.
    if (r.segundoOrden)
        for (int k = 1; k <= kPuntosBarra; ++k) r.estaciones[k] = ley.flecha(k);
    // momentoMaximo returns the span moment and writes its position into xm.
    r.Mspan = ley.momentoMaximo(r.xm, true);
    // Mmax sets the vertical scale of both diagrams and, through conDiagrama, whether the window
    // shows one at all.
    r.Mmax = std::max({std::abs(r.M1), std::abs(r.M2), std::abs(r.Mspan)});
    return r;
}

std::optional<EsfuerzosEnX> esfuerzosEnX(const ResultantesBarra &r, double x)
{
    // The negated comparisons also reject a NaN x or a NaN length, not just values outside [0, L]
    // or lengths ≤ 0.
    if (!(x >= 0 && x <= r.L) || !(r.L > 0)) return std::nullopt;
    EsfuerzosEnX e;
    // Axial and shear vary linearly between the end values. At x = 0, N = −N1 and V = V1; at x =
    // L, N = N2 and V = −V2.
    e.N = -r.N1 + (r.N1 + r.N2) * x / r.L;
    e.V = r.V1 - (r.V1 + r.V2) * x / r.L;
    e.M = momentoOrigen(r, x);
    if (r.segundoOrden && x != 0) {
        // Picks the station containing x; the 0.99 factor keeps x = L in station 20. For L = 400
        // and x = 250, floor(12.375) = 12, so k = 13 and the end formula is used.
        const int k = std::clamp(1 + static_cast<int>(std::floor(20 * x * 0.99 / r.L)), 1, 20);
        if (k > 10) e.M = momentoFinal(r, x);
        e.M = e.M - r.N1 * r.estaciones[k];
    }
    return e;
}

std::string tituloResultantes(const Modelo &m)
{
    return "Solicitaciones en EJES LOCALES de barra." + std::string(8, ' ') + "UNIDADES: " +
           m.unidadFuerza + " " + m.unidadLongitud;
}

std::string estadoBarra(const ResultantesBarra &r)
{
    // A start axial ≤ 0 with an end axial ≥ 0 reads as tension, and strictly the opposite signs
    // read as compression. Any other combination is variable.
    if (r.N1 <= 0 && r.N2 >= 0) return "Barra a tracción";
    if (r.N1 > 0 && r.N2 < 0) return "Barra a compresión";
    return "Barra a axil variable";
}

TextosResultantes textosResultantes(const ResultantesBarra &r, const Modelo &m)
{
    const char sep = separador(m.comaDecimal);
    const double fF = m.factorFuerza;
    const double fM = m.factorFuerza * m.factorLongitud;
    TextosResultantes t;
    t.barra = std::to_string(r.barra);
    t.longitud = formatear(r.L / m.factorLongitud, "0.00", sep);
    t.nudoA = "Reac. Nudo " + textoConBlanco(r.nudoA);
    t.nudoB = "Reac. Nudo " + textoConBlanco(r.nudoB);
    t.fxi = formatear(r.N1 / fF, "0.000", sep);
    t.fyi = formatear(r.V1 / fF, "0.000", sep);
    t.mi = formatear(r.M1 / fM, "0.000", sep);
    t.fxf = formatear(r.N2 / fF, "0.000", sep);
    t.fyf = formatear(r.V2 / fF, "0.000", sep);
    t.mf = formatear(r.M2 / fM, "0.000", sep);
    // The x box starts at mid-length.
    t.puntoX = textoPuntoX(r.L / 2, m);
    t.estado = estadoBarra(r);
    return t;
}

std::array<std::string, 3> textosEnX(const EsfuerzosEnX &e, const Modelo &m)
{
    const char sep = separador(m.comaDecimal);
    return {formatear(e.N / m.factorFuerza, "0.000", sep), formatear(e.V / m.factorFuerza, "0.000", sep),
            formatear(e.M / (m.factorFuerza * m.factorLongitud), "0.000", sep)};
}

std::string mensajeRangoX(const ResultantesBarra &r, const Modelo &m)
{
    return "El valor de x ha de estar comprendido entre  0 y " +
           rotulo(r.L / m.factorLongitud, "0.000", separador(m.comaDecimal));
}

std::optional<double> leerPuntoX(std::string_view texto, const Modelo &m)
{
    // An empty box means x = 0, not an error.
    if (texto.empty()) return 0.0;
    const std::optional<double> v = leerNumero(texto, m.comaDecimal);
    if (!v || !std::isfinite(*v)) return std::nullopt;
    // The sign is dropped, so an input of −50 is read as 50 before it is converted with the length
    // factor.
    return std::abs(*v) * m.factorLongitud;
}

std::string textoPuntoX(double x, const Modelo &m)
{
    return formatear(x / m.factorLongitud, "0.00", separador(m.comaDecimal));
}

void dibujaResultantes(const ResultantesBarra &r, const Modelo &m, Lienzo &l)
{
    l.fijarOrigen(0, Lienzo::kAlto);
    l.borrar();
    // The canvas is cleared even when there is no diagram, so it is left blank.
    if (!r.conDiagrama() || !(r.L > 0)) return;
    l.tamanoLetra(8);
    l.negrita(false);
    l.estiloPluma(EstiloLinea::Continua);
    l.anchoPluma(1);
    // The scales leave 5% past the bar end and 10% beyond Mmax. P = 0 maps to half the height, and
    // P = ±alto maps to the two edges.
    const double ancho = 1.05 * r.L;
    const double alto = 1.1 * r.Mmax;
    Diagrama d(l, [&](double x, double P, double &u, double &v) {
        u = Lienzo::kAncho * x / ancho;
        v = Lienzo::kAlto / 2 + Lienzo::kAlto / 2 * P / alto;
    });
    l.colorPluma(coloresResultantes::ejes);
    d.linea(0, 0, ancho, 0);
    d.linea(0, alto, 0, -alto);
    l.colorPluma(coloresResultantes::barra);
    d.linea(0, 0, r.L, 0);
    cuerpoDiagrama(r, m, l, d, {"0.0", "0.0"}, true);
}

void paginaResultantes(const ResultantesBarra &r, double x, const Modelo &m, Lienzo &p)
{
    // Milímetros de una A4 vertical: (0, 0) arriba a la izquierda, (210, 297) abajo a la derecha.
    p.fijarOrigen(0, Lienzo::kAlto);
    // Converts page millimetres to canvas units. Y is flipped so that millimetres grow from the
    // top of the page.
    const auto mm = [](double X, double Y, double &u, double &v) {
        u = X * Lienzo::kAncho / 210;
        v = Lienzo::kAlto - Y * Lienzo::kAlto / 297;
    };
    const auto escribe = [&](double X, double Y, const std::string &s) {
        double u, v;
        mm(X, Y, u, v);
        p.texto(u, v, s);
    };
    const auto centrado = [&](double X, double Y, const std::string &s) {
        double u, v;
        mm(X, Y, u, v);
        p.texto(u - p.anchoTexto(s) / 2, v, s);
    };
    p.colorPluma(rgb(0, 0, 0));
    p.estiloPluma(EstiloLinea::Continua);
    p.anchoPluma(1);
    p.tamanoLetra(7);
    p.negrita(true);
    centrado(105, 10, "KESTO2D-Corvel ");
    p.negrita(false);
    centrado(105, 22, m.textoCaratula);
    p.tamanoLetra(8);
    // Without a bar, only the header is printed.
    if (r.barra == 0) return;

    const char sep = separador(m.comaDecimal);
    const double fF = m.factorFuerza;
    const double fL = m.factorLongitud;
    const double fM = fF * fL;
    const auto f2 = [&](double v) { return formatear(v, "0.00", sep); };
    escribe(30, 33, "Unidades:  " + m.unidadFuerza + "  " + m.unidadLongitud);
    escribe(30, 40, "Reacciones en los ejes propios de la barra:  " + textoConBlanco(r.barra));
    escribe(110, 40, "Longitud de la barra:  " + f2(r.L / fL));
    escribe(90, 50, "Nudo " + textoConBlanco(r.nudoA));
    escribe(120, 50, "Nudo " + textoConBlanco(r.nudoB));
    escribe(150, 50, "Seccion x= " + f2(x / fL));
    const double L = r.L;
    // Uses the same linear laws as esfuerzosEnX, but the moment always comes from the origin
    // formula with no second-order term.
    const double Nx = L > 0 ? -r.N1 + (r.N1 + r.N2) * x / L : 0.0;
    const double Vx = L > 0 ? r.V1 - (r.V1 + r.V2) * x / L : 0.0;
    const double Mx = momentoOrigen(r, x);
    const struct {
        double y;
        const char *nombre;
        double inicio, fin, enX, factor;
    } filas[] = {{60, "Esfuerzo axial ", r.N1, r.N2, Nx, fF},
                 {70, "Esfuerzo cortante ", r.V1, r.V2, Vx, fF},
                 {80, "Momento flector ", r.M1, r.M2, Mx, fM}};
    for (const auto &fila : filas) {
        escribe(30, fila.y, fila.nombre);
        escribe(90, fila.y, f2(fila.inicio / fila.factor));
        escribe(120, fila.y, f2(fila.fin / fila.factor));
        escribe(150, fila.y, f2(fila.enX / fila.factor));
    }
    escribe(90, 90, estadoBarra(r));

    // The diagram is skipped when Mmax is zero, its log is below −8 or NaN, or the length is not
    // positive.
    if (r.Mmax == 0 || !(std::log(r.Mmax) >= -8) || !(L > 0)) return;
    const double ancho = 1.05 * L;
    const double alto = 1.1 * r.Mmax;
    // The diagram fills a 100 mm wide box starting at 55 mm, with its axis at 148 mm and ±alto at
    // ±50 mm.
    Diagrama d(p, [&](double X, double P, double &u, double &v) {
        mm(55 + 100 * X / ancho, 148 - 50 * P / alto, u, v);
    });
    // Frames the diagram with the two end verticals and the horizontals at ±Mmax.
    d.linea(0, -r.Mmax, 0, r.Mmax);
    d.linea(ancho, -r.Mmax, ancho, r.Mmax);
    d.linea(0, 0, ancho, 0);
    d.linea(0, r.Mmax, ancho, r.Mmax);
    d.linea(0, -r.Mmax, ancho, -r.Mmax);
    cuerpoDiagrama(r, m, p, d, {"0.00", "0.0"}, false);
}

} // namespace kesto
