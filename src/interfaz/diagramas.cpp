// diagramas.cpp — diagramas de axiles, cortantes, flectores y deformada; escalas automáticas y
// reglas de las cajas de la ventana de escalas.
#include "interfaz/diagramas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "calculo/leyesBarra.h"
#include "comun/formato.h"
#include "interfaz/dibujo.h"
#include "interfaz/rotulos.h"
#include "modelo/modelo.h"

namespace kesto {

namespace {

// Model coordinates of a bar's start node (x1, y1) and end node (x2, y2).
struct Extremos {
    double x1, y1, x2, y2;
};

Extremos extremosBarra(const Modelo &m, int b)
{
    const int i = m.defBarra(fila::nudoInicial, b);
    const int j = m.defBarra(fila::nudoFinal, b);
    return {m.coordNudo(1, i), m.coordNudo(2, i), m.coordNudo(1, j), m.coordNudo(2, j)};
}

// Number of stations per bar: the model's nPuntosBarra when positive, otherwise kPuntosBarra.
int puntosPorBarra(const Modelo &m) { return m.nPuntosBarra > 0 ? m.nPuntosBarra : kPuntosBarra; }

// Longitud con la que se dibuja el flector: la guardada en geomBarra, o la de las coordenadas
// si aún no la hay.
double longitudFlector(const Modelo &m, int b)
{
    // geomBarra is used only when it has a column for bar b and that value is positive. Otherwise
    // the length comes from the node coordinates.
    if (b <= m.geomBarra.elementos() && m.geomBarra(1, b) > 0) return m.geomBarra(1, b);
    return longitudBarra(m, b);
}

} // namespace

void dibujaAxiales(const EstadoVista &v, const Modelo &m, Lienzo &lienzo, Salida salida)
{
    if (!v.hayTransformacion) return;
    Trazado t(v, lienzo);
    lienzo.anchoPluma(1);
    lienzo.tamanoLetra(v.tamanoLetra);
    const char sep = separador(m.comaDecimal);
    const std::string cero = formatear(0.0, "0.00", sep);
    const Obstaculos obstaculos = obstaculosDeRotulos(v, m);
    for (int b = 1; b <= m.nBarras; ++b) {
        const double N1 = esfuerzoExtremo(m, esf::axilInicial, b);
        const double N2 = esfuerzoExtremo(m, esf::axilFinal, b);
        // Half the difference of the two end values. For example, N1 = -5 and N2 = 5 give N = 5.
        const double N = (N2 - N1) / 2;
        // El texto conserva su signo ("-0.00"); la barra cuyo axil se lee 0 va en el color del
        // axil nulo, no en el de la compresión.
        const std::string valor = formatear(N / m.factorFuerza, "0.00", sep);
        // cero already carries the separator in use. A value that rounds to zero, such as -0.004
        // written "-0.00", also counts as null.
        const bool nulo = valor == cero || valor == "-" + cero;
        Color colorBarra, colorTexto;
        if (salida == Salida::Pantalla) {
            colorBarra = N >= 0 || nulo ? colores::axilTraccion : colores::axilCompresion;
            colorTexto = colorBarra;
        } else {
            // On paper the bar colour follows the sign of N1 and the text colour the sign of N2.
            // The screen colours are not used here.
            colorBarra = N1 > 0 ? rgb(255, 0, 0) : N1 < 0 ? rgb(0, 128, 0) : rgb(255, 255, 0);
            colorTexto = N2 > 0 ? rgb(0, 128, 0) : rgb(255, 0, 0);
        }
        const Extremos e = extremosBarra(m, b);
        lienzo.colorPluma(colorBarra);
        t.trazaLinea(e.x1, e.y1, e.x2, e.y2);

        // Los dos extremos describen un axil constante: se escribe su valor, apartado de la
        // barra hacia el lado en que cae el texto.
        const bool constante = (N1 > 0 && N2 < 0) || (N1 <= 0 && N2 >= 0);
        // The value is shown when N1 > 0 and N2 < 0, or when N1 <= 0 and N2 >= 0. For example, N1
        // = -3 and N2 = 3 show the value, while N1 = 3 and N2 = 4 show "Axil variable".
        const std::string texto = constante ? valor : std::string("Axil variable");
        lienzo.colorPluma(colorTexto);
        const double u1 = lienzoX(v, e.x1), v1 = lienzoY(v, e.y1);
        const double u2 = lienzoX(v, e.x2), v2 = lienzoY(v, e.y2);
        const double pu = lienzoX(v, (e.x1 + e.x2) / 2);
        const double pv = lienzoY(v, (e.y1 + e.y2) / 2);
        // Placement works in canvas units. It starts at the bar's midpoint, takes the bar
        // direction (u2 - u1, v2 - v1) and the text size, and moves the text away from the shared
        // obstacles.
        const PuntoLienzo p = rotuloDeBarra({pu, pv}, pu, pv, u2 - u1, v2 - v1,
                                            lienzo.anchoTexto(texto), lienzo.altoTexto(texto),
                                            obstaculos);
        lienzo.texto(p.u, p.v, texto);
    }
}

void dibujaCortante(const EstadoVista &v, const Modelo &m, Lienzo &lienzo, Salida salida)
{
    if (!v.hayTransformacion) return;
    Trazado t(v, lienzo);
    lienzo.colorPluma(salida == Salida::Pantalla ? colores::cortante : rgb(255, 128, 0));
    lienzo.anchoPluma(1);
    const int nPuntos = puntosPorBarra(m);
    for (int b = 1; b <= m.nBarras; ++b) {
        const Extremos e = extremosBarra(m, b);
        const double L = longitudBarra(m, b);
        // Skips bars of zero or NaN length, so the divisions by L below are never made with them.
        if (!(L > 0)) continue;
        const double c = (e.x2 - e.x1) / L;
        const double s = (e.y2 - e.y1) / L;
        const double nx = -s;  // normal izquierda
        const double ny = c;
        // The start shear enters with its sign flipped and the end shear as stored. Both are
        // scaled by escalaCortante and laid off along the left normal (-s, c).
        const double a = -esfuerzoExtremo(m, esf::cortanteInicial, b) * v.escalaCortante;
        const double cc = esfuerzoExtremo(m, esf::cortanteFinal, b) * v.escalaCortante;
        const double px = e.x1 + a * nx, py = e.y1 + a * ny;
        const double qx = e.x2 + cc * nx, qy = e.y2 + cc * ny;
        // Closed outline: start node, offset start, offset end, end node.
        t.trazaLinea(e.x1, e.y1, px, py);
        t.trazaLinea(px, py, qx, qy);
        t.trazaLinea(qx, qy, e.x2, e.y2);
        // Inner ordinates at j·L/nPuntos, with the value interpolated linearly between a and cc.
        // With nPuntos = 20 this draws 19 lines spaced L/20 apart.
        for (int j = 1; j <= nPuntos - 1; ++j) {
            const double sj = j * L / nPuntos;
            const double mj = a + (cc - a) * sj / L;
            const double bx = e.x1 + sj * c;
            const double by = e.y1 + sj * s;
            t.trazaLinea(bx, by, bx + mj * nx, by + mj * ny);
        }
    }
}

void dibujaFlector(const EstadoVista &v, const Modelo &m, Lienzo &lienzo, Salida salida)
{
    if (!v.hayTransformacion) return;
    Trazado t(v, lienzo);
    lienzo.colorPluma(salida == Salida::Pantalla ? colores::flector : rgb(192, 0, 0));
    lienzo.anchoPluma(1);
    const int nPuntos = puntosPorBarra(m);
    const double k = v.escalaFlector;
    for (int b = 1; b <= m.nBarras; ++b) {
        // Uses the stored length from longitudFlector, so stations are spaced by that length even
        // where it differs from the coordinates.
        const double L = longitudFlector(m, b);
        if (!(L > 0)) continue;
        const LeyBarra ley(m, b);
        const Extremos e = extremosBarra(m, b);
        const double c = ley.extremos().coseno;
        const double s = ley.extremos().seno;
        // Right normal (s, -c): a positive moment is drawn to the right of the direction from the
        // start node to the end node.
        const double rx = s;  // normal derecha
        const double ry = -c;

        // Station 0 gives the first offset point. Each later station adds a piece of the curve
        // from the previous point and an ordinate back to the axis.
        const double m0 = ley.momentoEnEstacion(0, nPuntos, L);
        double ax = e.x1 + m0 * k * rx;
        double ay = e.y1 + m0 * k * ry;
        t.trazaLinea(e.x1, e.y1, ax, ay);
        for (int j = 1; j <= nPuntos; ++j) {
            const double sj = j * L / nPuntos;
            const double w = ley.momentoEnEstacion(j, nPuntos, L);
            const double bx = e.x1 + sj * c;
            const double by = e.y1 + sj * s;
            const double px = bx + w * k * rx;
            const double py = by + w * k * ry;
            t.trazaLinea(ax, ay, px, py);
            t.trazaLinea(bx, by, px, py);
            ax = px;
            ay = py;
        }
        // Closes the curve back onto the end node.
        t.trazaLinea(ax, ay, e.x2, e.y2);
    }
}

void dibujaDeformadaReal(const EstadoVista &v, const Modelo &m, Lienzo &lienzo, Salida salida)
{
    if (!v.hayTransformacion) return;
    Trazado t(v, lienzo);
    lienzo.colorPluma(salida == Salida::Pantalla ? colores::deformada : rgb(0, 128, 0));
    lienzo.anchoPluma(1);
    const int nPuntos = puntosPorBarra(m);
    const double k = v.escalaDeformada;
    for (int b = 1; b <= m.nBarras; ++b) {
        const LeyBarra ley(m, b);
        const ExtremosBarra &ext = ley.extremos();
        const Extremos e = extremosBarra(m, b);
        // End displacements come from entries 0 and 1 (start) and 3 and 4 (end) of ext.u, scaled
        // by escalaDeformada.
        const double ax = e.x1 + k * ext.u[0];
        const double ay = e.y1 + k * ext.u[1];
        const double bx = e.x2 + k * ext.u[3];
        const double by = e.y2 + k * ext.u[4];
        const double cx = bx - ax;
        const double cy = by - ay;
        // A zero chord leaves the unit vector at zero, so the sag offset vanishes instead of
        // dividing by zero.
        const double lc = std::hypot(cx, cy);
        const double ux = lc > 0 ? cx / lc : 0.0;
        const double uy = lc > 0 ? cy / lc : 0.0;
        double px = ax, py = ay;
        for (int j = 1; j <= nPuntos; ++j) {
            // flecha is read only up to kPuntosBarra. When nPuntosBarra asks for more stations,
            // the extra ones lie on the chord.
            const double f = j <= kPuntosBarra ? ley.flecha(j) : 0.0;
            // Each point divides the chord into equal parts. It is then moved perpendicular to the
            // chord, by k times the sag, toward (-uy, ux).
            const double qx = ax + cx * j / nPuntos + k * f * (-uy);
            const double qy = ay + cy * j / nPuntos + k * f * ux;
            t.trazaLinea(px, py, qx, qy);
            px = qx;
            py = qy;
        }
    }
}

void ajustaEscalas(EstadoVista &v, const Modelo &m)
{
    // The starting values act as thresholds. Maxima that never rise above them leave the current
    // scales untouched.
    double mM = 0.000001;
    double mV = 0.000001;
    double mD = 0.001;
    // Los máximos en el vano no llevan término de segundo orden.
    for (int b = 1; b <= m.nBarras; ++b) {
        double xm = 0;
        // xm receives the position of the maximum, which is not used here.
        const double vano = LeyBarra(m, b).momentoMaximo(xm, false);
        mM = std::max({mM, std::abs(esfuerzoExtremo(m, esf::momentoInicial, b)),
                       std::abs(esfuerzoExtremo(m, esf::momentoFinal, b)), std::abs(vano)});
        mV = std::max({mV, std::abs(esfuerzoExtremo(m, esf::cortanteInicial, b)),
                       std::abs(esfuerzoExtremo(m, esf::cortanteFinal, b))});
        // Both components of the displacement of both end nodes of every bar.
        for (const int extremo : {fila::nudoInicial, fila::nudoFinal}) {
            const int n = m.defBarra(extremo, b);
            mD = std::max({mD, std::abs(desplazamientoNudo(m, 1, n)),
                           std::abs(desplazamientoNudo(m, 2, n))});
        }
    }
    // Flecha de las barras respecto a su cuerda en las 20 estaciones: en una viga continua los
    // nudos no se mueven y solo ella dice cuánto hay que ampliar la deformada.
    double mF = 0.001;
    for (int b = 1; b <= m.nBarras; ++b) {
        const LeyBarra ley(m, b);
        // Non-finite sags are skipped so they cannot become the maximum.
        for (int j = 1; j <= kPuntosBarra; ++j)
            if (std::isfinite(ley.flecha(j))) mF = std::max(mF, std::abs(ley.flecha(j)));
    }
    // Without a transformation there is no visible height, so the maxima are discarded and no
    // scale changes.
    if (!v.hayTransformacion) return;
    const double alto = v.t.altoVisible;
    // Example: alto = 500 and mM = 1e5 give escalaFlector = 500 / 1e5 / 7 ≈ 7.14e-4.
    if (mM > 0.000001) v.escalaFlector = alto / mM / 7;
    if (mV > 0.000001) v.escalaCortante = alto / mV / 9;
    // El mayor desplazamiento de nudo se dibuja 1/50 del alto visible y la mayor flecha, como
    // mucho 1/10; manda la escala menor.
    double escala = 0;
    if (mD > 0.001) escala = alto / mD / 50;
    // Example with alto = 500: mD = 2 gives 5 and mF = 1 gives 50, so 5 is kept. If mF = 20
    // instead, it gives 2.5, which wins.
    if (mF > 0.001 && (escala == 0 || alto / mF / 10 < escala)) escala = alto / mF / 10;
    // When neither maximum passed its threshold, escala stays 0 and the previous escalaDeformada
    // is kept.
    if (escala > 0 && std::isfinite(escala)) v.escalaDeformada = escala;
}

// ---- Ventana de escalas --------------------------------------------------------------------

double valorEscala(const EstadoVista &v, TipoEscala tipo)
{
    switch (tipo) {
    case TipoEscala::Cargas: return v.escalaCargas;
    case TipoEscala::Cortante: return v.escalaCortante;
    case TipoEscala::Flector: return v.escalaFlector;
    case TipoEscala::Deformada: return v.escalaDeformada;
    }
    // Only reached with a value outside the enumeration.
    return 0;
}

void fijarEscala(EstadoVista &v, TipoEscala tipo, double valor)
{
    switch (tipo) {
    case TipoEscala::Cargas: v.escalaCargas = valor; break;
    case TipoEscala::Cortante: v.escalaCortante = valor; break;
    case TipoEscala::Flector: v.escalaFlector = valor; break;
    case TipoEscala::Deformada: v.escalaDeformada = valor; break;
    }
}

namespace {

// Value a box takes back when its text is not a number, or when a step starts from zero.
double escalaPorDefecto(TipoEscala tipo)
{
    switch (tipo) {
    case TipoEscala::Cargas: return 1.0;
    case TipoEscala::Cortante: return 0.01;
    case TipoEscala::Flector: return 0.00002;
    case TipoEscala::Deformada: return 2.0;
    }
    return 0;
}

} // namespace

std::string textoEscala(double valor, bool comaDecimal)
{
    // Seis cifras significativas, redondeadas sobre su texto decimal; la forma es la del texto
    // más corto (exponencial por debajo de 1E-4).
    const std::string seis = formatear(valor, "0.00000E+00", '.');
    // The six-digit text is written with "." and read back with the point convention. If reading
    // fails, value_or keeps the unrounded value.
    const double redondeado = leerNumero(seis, false).value_or(valor);
    // Example: 2.593742e-07 becomes "2.59374E-07" and is then written by textoCorto with the
    // user's separator.
    return textoCorto(redondeado, separador(comaDecimal));
}

std::string textoEscalaPorDefecto(TipoEscala tipo, bool comaDecimal)
{
    switch (tipo) {
    case TipoEscala::Cargas: return "1";
    case TipoEscala::Deformada: return "2";
    // Cortante and Flector go through textoCorto, so 0.00002 appears in that function's form, not
    // as a fixed literal.
    case TipoEscala::Cortante:
    case TipoEscala::Flector: return textoCorto(escalaPorDefecto(tipo), separador(comaDecimal));
    }
    return {};
}

CambioEscala cambioEscala(std::string_view texto, TipoEscala tipo, bool comaDecimal)
{
    // When the text parses, only the value changes. Otherwise the default value comes back
    // together with the default text to put in the box.
    if (const auto valor = leerNumero(texto, comaDecimal)) return {*valor, std::nullopt};
    return {escalaPorDefecto(tipo), textoEscalaPorDefecto(tipo, comaDecimal)};
}

double pasoEscala(double valor, TipoEscala tipo, bool subir)
{
    // Una escala nula (o que no es un número) no crece multiplicando: vuelve la de partida.
    if (valor == 0 || !std::isfinite(valor)) return escalaPorDefecto(tipo);
    // Example: 1.0 becomes 1.1 going up and 0.9 going down.
    const double nuevo = valor * (subir ? 1.1 : 0.9);
    // Una escala positiva nunca llega a 0 ni se sale de los números.
    if (nuevo == 0 || !std::isfinite(nuevo)) return valor;
    return nuevo;
}

} // namespace kesto
