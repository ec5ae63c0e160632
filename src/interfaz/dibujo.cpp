// dibujo.cpp — dibujo de la estructura, de los símbolos de sustentación y de las cargas.
#include "interfaz/dibujo.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

// A space followed by the number, for example 12 gives " 12".
std::string numeroDibujo(int n)
{
    std::string s(1, ' ');
    s.append(std::to_string(n));
    return s;
}

namespace {

// Rows 1 and 2 of coordNudo hold the x and y coordinates.
double xNudo(const Modelo &m, int n) { return m.coordNudo(1, n); }
double yNudo(const Modelo &m, int n) { return m.coordNudo(2, n); }

std::string textoSeccion(const Modelo &m, int b)
{
    // A section index outside 1..tamano() gives an empty name instead of reading out of range.
    const auto nombre = [&](int s) -> std::string {
        if (s < 1 || s > m.nombreSeccion.tamano()) return {};
        return m.nombreSeccion(s);
    };
    std::string t = nombre(m.defBarra(fila::seccion, b));
    // With a second section, the result reads "A/B". With only a second section and an invalid
    // first one, it reads "/B".
    if (m.defBarra(fila::seccion2, b) != 0) {
        t.push_back('/');
        t.append(nombre(m.defBarra(fila::seccion2, b)));
    }
    return t;
}

} // namespace

void dibujaPortico(EstadoVista &v, const Modelo &m, const Seleccion &sel, Lienzo &lienzo)
{
    // The background scale is applied before clearing. Without a transformation the function
    // returns with the canvas cleared and nothing drawn.
    escalaFondo(v, lienzo);
    lienzo.borrar();
    if (!v.hayTransformacion) return;
    Trazado t(v, lienzo);

    // Nudos, con la pluma que haya; el círculo de un nudo seleccionado la deja en rojo.
    for (int n = 1; n <= m.nNudos; ++n) {
        t.trazaPSet(xNudo(m, n), yNudo(m, n));
        if (sel.nudo(n)) {
            lienzo.colorPluma(colores::nudoSeleccionado);
            t.trazaCirculo(xNudo(m, n), yNudo(m, n), 4, 1);
        }
    }

    // Barras.
    lienzo.colorPluma(colores::barra);
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        // A selected bar is dotted in its own colour, and a bar whose start union is a cable gets
        // the cable colour. Colour and style go back to the plain bar after each line, so nothing
        // carries over to the next bar.
        if (sel.barra(b)) {
            lienzo.estiloPluma(EstiloLinea::Punteada);
            lienzo.colorPluma(colores::barraSeleccionada);
        } else if (m.defBarra(fila::unionInicial, b) == unionBarra::cable) {
            lienzo.colorPluma(colores::cable);
        }
        t.trazaLinea(xNudo(m, i), yNudo(m, i), xNudo(m, j), yNudo(m, j));
        lienzo.colorPluma(colores::barra);
        lienzo.estiloPluma(EstiloLinea::Continua);
    }

    // Uniones: un círculo a L/20 del extremo liberado, hacia el otro extremo.
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        // A twentieth of the bar vector. Each non-rigid end gets a circle of radius 2 at that
        // distance inside the bar.
        const double dx = (xNudo(m, j) - xNudo(m, i)) / 20;
        const double dy = (yNudo(m, j) - yNudo(m, i)) / 20;
        if (m.defBarra(fila::unionInicial, b) != unionBarra::rigida)
            t.trazaCirculo(xNudo(m, i) + dx, yNudo(m, i) + dy, 2, 1);
        if (m.defBarra(fila::unionFinal, b) != unionBarra::rigida)
            t.trazaCirculo(xNudo(m, j) - dx, yNudo(m, j) - dy, 2, 1);
    }

    // Textos apartados de las barras, de las uniones y de los símbolos de los apoyos.
    const Interruptores &sw = v.interruptores;
    // With no labels to show, the function stops before building the obstacles, which costs a pass
    // over every bar, load and support.
    if (!sw.mostrarNudos && !sw.mostrarBarras && !sw.mostrarSeccion) return;
    const Obstaculos obstaculos = obstaculosDeRotulos(v, m);
    lienzo.tamanoLetra(v.tamanoLetra);
    if (sw.mostrarNudos) {
        lienzo.colorPluma(colores::numeroNudo);
        for (int n = 1; n <= m.nNudos; ++n) {
            const std::string texto = numeroDibujo(n);
            // The node number is placed near the node's canvas point and kept off bars, unions,
            // load arrows and support symbols.
            const PuntoLienzo p = rotuloDeNudo(lienzoX(v, xNudo(m, n)), lienzoY(v, yNudo(m, n)),
                                         lienzo.anchoTexto(texto), lienzo.altoTexto(texto),
                                         obstaculos);
            lienzo.texto(p.u, p.v, texto);
        }
    }
    if (!sw.mostrarBarras && !sw.mostrarSeccion) return;
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        const double u1 = lienzoX(v, xNudo(m, i)), v1 = lienzoY(v, yNudo(m, i));
        const double u2 = lienzoX(v, xNudo(m, j)), v2 = lienzoY(v, yNudo(m, j));
        const double pu = lienzoX(v, (xNudo(m, i) + xNudo(m, j)) / 2);
        const double pv = lienzoY(v, (yNudo(m, i) + yNudo(m, j)) / 2);
        const std::string numero = numeroDibujo(b);
        // The number's height is kept, because the section name starts its search one height away
        // from where the number went.
        const double alto = lienzo.altoTexto(numero);
        const PuntoLienzo pNumero = rotuloDeBarra({pu, pv}, pu, pv, u2 - u1, v2 - v1,
                                            lienzo.anchoTexto(numero), alto, obstaculos);
        if (sw.mostrarBarras) {
            lienzo.colorPluma(colores::numeroBarra);
            lienzo.texto(pNumero.u, pNumero.v, numero);
        }
        // El nombre de la sección, una línea por debajo del número de la barra.
        if (sw.mostrarSeccion && m.defBarra(fila::seccion, b) != 0) {
            const std::string nombre = textoSeccion(m, b);
            // The name starts from the number's position shifted by one text height, and is still
            // moved off the same obstacles.
            const PuntoLienzo p = rotuloDeBarra({pNumero.u, pNumero.v - alto}, pu, pv, u2 - u1, v2 - v1,
                                          lienzo.anchoTexto(nombre), lienzo.altoTexto(nombre),
                                          obstaculos);
            lienzo.colorPluma(colores::nombreSeccion);
            lienzo.texto(p.u, p.v, nombre);
        }
    }
}

// ---- Sustentaciones ------------------------------------------------------------------------

namespace {

// Trazos de un símbolo en unidades de lienzo, relativos al punto (u, v) del nudo.
class Simbolo {
public:
    // The node is turned into canvas coordinates once and the pen colour is set. All later offsets
    // are in canvas units, so symbols keep their size at any zoom.
    Simbolo(Trazado &t, double x, double y, Color color)
        : l_(t.lienzo()), u_(lienzoX(t.vista(), x)), v_(lienzoY(t.vista(), y))
    {
        l_.colorPluma(color);
    }
    void segmento(double du1, double dv1, double du2, double dv2)
    {
        l_.linea(u_ + du1, v_ + dv1, u_ + du2, v_ + dv2);
    }
    // Unfilled circle.
    void aro(double du, double dv, double r) { l_.circulo(u_ + du, v_ + dv, r, false); }

private:
    Lienzo &l_;
    double u_;
    double v_;
};

} // namespace

// Triangle with its apex at the node and base 16 units off along v, a wider ground line of 48
// units, and six hatch strokes of 8 × 8.
void dibujoApoyo(Trazado &t, double x, double y, Color color)
{
    Simbolo s(t, x, y, color);
    s.segmento(0, 0, 16, -16);
    s.segmento(-16, -16, 0, 0);
    s.segmento(24, -16, -24, -16);
    for (double k : {-16, -8, 0, 8, 16, 24}) s.segmento(k, -16, k - 8, -24);
}

void dibujoEmpotramiento(Trazado &t, double x, double y, Color color)
{
    Simbolo s(t, x, y, color);
    s.segmento(24, 0, -24, 0);
    for (double k : {-16, -8, 0, 8, 16, 24}) s.segmento(k, 0, k - 8, -8);
}

void dibujoEmpotramientoVertical(Trazado &t, double x, double y, Color color)
{
    Simbolo s(t, x, y, color);
    s.segmento(0, 22.5, 0, -22.5);
    for (double k : {-15.0, -7.5, 0.0, 7.5, 15.0, 22.5}) s.segmento(0, k, -7.5, k - 7.5);
}

// Line through the node, three rings of radius 4 below it, a second line at -16 and five hatch
// strokes.
void dibujoEmpotramientoX(Trazado &t, double x, double y, Color color)
{
    Simbolo s(t, x, y, color);
    s.segmento(16, 0, -16, 0);
    for (double du : {12, 0, -12}) s.aro(du, -8, 4);
    s.segmento(16, -16, -16, -16);
    for (double k : {16, 8, 0, -8, -16}) s.segmento(k, -16, k + 8, -24);
}

// The previous symbol turned toward negative u: line along v, three rings of radius 3.75, a second
// line at u = -15 and hatching.
void dibujoEmpotramientoY(Trazado &t, double x, double y, Color color)
{
    Simbolo s(t, x, y, color);
    s.segmento(0, 15, 0, -15);
    for (double dv : {11.25, 0.0, -11.25}) s.aro(-7.5, dv, 3.75);
    s.segmento(-15, -15, -15, 15);
    for (double k : {15.0, 7.5, 0.0, -7.5, -15.0}) s.segmento(-15, k, -22.5, k + 7.5);
}

// Pinned triangle resting on two rollers of radius 5.6, over a ground line at -32 with hatching.
void dibujoRodilloX(Trazado &t, double x, double y, Color color)
{
    Simbolo s(t, x, y, color);
    s.segmento(0, 0, 16, -16);
    s.segmento(-16, -16, 0, 0);
    s.segmento(16, -16, -16, -16);
    s.aro(-8, -24, 5.6);
    s.aro(8, -24, 5.6);
    s.segmento(24, -32, -24, -32);
    for (double k : {-16, -8, 0, 8, 16, 24}) s.segmento(k, -32, k - 8, -40);
}

// Triangle pointing toward negative u, rollers at u = -24 and a ground line at u = -32.
void dibujoRodilloY(Trazado &t, double x, double y, Color color)
{
    Simbolo s(t, x, y, color);
    s.segmento(0, 0, -16, -16);
    s.segmento(-16, -16, -16, 16);
    s.segmento(-16, 16, 0, 0);
    s.aro(-24, 8, 5.6);
    s.aro(-24, -8, 5.6);
    s.segmento(-32, -16, -32, 16);
    for (double k : {16, 8, 0, -8, -16}) s.segmento(-32, k, -40, k + 8);
}

namespace {

// Símbolo de la sustentación del nudo n en (x, y), según sus coacciones, en el color dado;
// nada si no tiene.
void dibujaSimbolo(Trazado &t, const Modelo &m, int n, double x, double y,
                   Color color = colores::sustentacion)
{
    // Rows 1 to 3 of apoyoNudo are compared with 1 (restrained) and 0 (free). Any combination not
    // listed here draws nothing: no restraint, only the rotation restrained, or other values.
    const int ax = m.apoyoNudo(1, n);
    const int ay = m.apoyoNudo(2, n);
    const int giro = m.apoyoNudo(3, n);
    if (ax == 1 && ay == 1 && giro == 1) {
        // The vertical variant needs orientacionApoyo to cover node n and to hold 2 there.
        const bool vertical = n <= m.orientacionApoyo.tamano() && m.orientacionApoyo(n) == 2;
        if (vertical)
            dibujoEmpotramientoVertical(t, x, y, color);
        else
            dibujoEmpotramiento(t, x, y, color);
    } else if (ax == 1 && ay == 1 && giro == 0) {
        dibujoApoyo(t, x, y, color);
    } else if (ax == 0 && ay == 1 && giro == 0) {
        dibujoRodilloX(t, x, y, color);
    } else if (ax == 1 && ay == 0 && giro == 0) {
        dibujoRodilloY(t, x, y, color);
    } else if (ax == 1 && ay == 0 && giro == 1) {
        dibujoEmpotramientoY(t, x, y, color);
    } else if (ax == 0 && ay == 1 && giro == 1) {
        dibujoEmpotramientoX(t, x, y, color);
    }
}

} // namespace

void dibujaSustentaciones(const EstadoVista &v, const Modelo &m, Lienzo &lienzo, Salida salida)
{
    if (!v.interruptores.mostrarSustentaciones || !v.hayTransformacion) return;
    Trazado t(v, lienzo);
    // Con la deformada a la vista el símbolo sigue al nudo desplazado; solo con resultados del
    // modelo actual (los desplazamientos viejos no corresponden a los nudos de ahora).
    const bool desplazado = v.interruptores.mostrarDeformadaReal && m.hayResultados == 1;
    const Color color =
        salida == Salida::Impresora ? coloresPapel::sustentacion : colores::sustentacion;
    // The loop is bounded by both the node count and the columns of apoyoNudo.
    const int nConApoyo = std::min(m.nNudos, m.apoyoNudo.elementos());
    for (int n = 1; n <= nConApoyo; ++n) {
        double x = xNudo(m, n);
        double y = yNudo(m, n);
        // The displacement is used only when despNudo covers the node. The offset is scaled by
        // escalaDeformada.
        if (desplazado && n <= m.despNudo.elementos()) {
            x = x + v.escalaDeformada * m.despNudo(1, n);
            y = y + v.escalaDeformada * m.despNudo(2, n);
        }
        dibujaSimbolo(t, m, n, x, y, color);
    }
}

Obstaculos obstaculosDeRotulos(const EstadoVista &v, const Modelo &m)
{
    // Obstacles are collected in canvas units from the current transformation: bars, union
    // circles, load arrows and support symbols.
    Obstaculos o(v.t.origenX, v.t.origenY);
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        const double u1 = lienzoX(v, xNudo(m, i)), v1 = lienzoY(v, yNudo(m, i));
        const double u2 = lienzoX(v, xNudo(m, j)), v2 = lienzoY(v, yNudo(m, j));
        o.anadir(SegmentoLienzo{u1, v1, u2, v2});
        // Círculos de las uniones (radio 2) a L/20 de cada extremo liberado.
        const double du = (u2 - u1) / 20;
        const double dv = (v2 - v1) / 20;
        if (m.defBarra(fila::unionInicial, b) != unionBarra::rigida)
            o.anadir(CajaLienzo{u1 + du - 2, v1 + dv - 2, u1 + du + 2, v1 + dv + 2});
        if (m.defBarra(fila::unionFinal, b) != unionBarra::rigida)
            o.anadir(CajaLienzo{u2 - du - 2, v2 - dv - 2, u2 - du + 2, v2 - dv + 2});
    }
    // Flechas de las cargas de nudo (50 cm en la dirección de la fuerza, hasta el nudo).
    if (v.interruptores.dibujaCargas) {
        const int nNudos = std::min(m.nNudos, m.cargaNudoComb.elementos());
        for (int n = 1; n <= nNudos; ++n) {
            const double X = xNudo(m, n), Y = yNudo(m, n);
            const double fx = m.cargaNudoComb(1, n), fy = m.cargaNudoComb(2, n);
            const double u = lienzoX(v, X), w = lienzoY(v, Y);
            // Same 50-unit shaft as dibujaCargasBN, going from the node against the force.
            if (fx != 0) o.anadir(SegmentoLienzo{u, w, lienzoX(v, X - (fx > 0 ? 50 : -50)), w});
            if (fy != 0) o.anadir(SegmentoLienzo{u, w, u, lienzoY(v, Y - (fy > 0 ? 50 : -50))});
        }
    }
    if (v.interruptores.mostrarSustentaciones) {
        const int nConApoyo = std::min(m.nNudos, m.apoyoNudo.elementos());
        for (int n = 1; n <= nConApoyo; ++n) {
            // CajaLienzo del símbolo, tomada de sus trazos.
            LienzoGrabado g;
            Trazado t(v, g);
            dibujaSimbolo(t, m, n, xNudo(m, n), yNudo(m, n));
            if (g.primitivas.empty()) continue;
            // The box starts inverted, so the first primitive sets its real bounds.
            CajaLienzo c{1e300, 1e300, -1e300, -1e300};
            const auto anadir = [&c](double u, double w, double r) {
                c.u1 = std::min(c.u1, u - r);
                c.u2 = std::max(c.u2, u + r);
                c.v1 = std::min(c.v1, w - r);
                c.v2 = std::max(c.v2, w + r);
            };
            for (const auto &p : g.primitivas) {
                // The first point is padded by the primitive's radius, which covers the rings.
                // Line end points are added without padding.
                anadir(p.u1, p.v1, p.radio);
                if (p.tipo == LienzoGrabado::Tipo::Linea) anadir(p.u2, p.v2, 0);
            }
            o.anadir(c);
        }
    }
    return o;
}

// ---- Cargas --------------------------------------------------------------------------------

void dibujaCargasBN(const EstadoVista &v, const Modelo &m, Lienzo &lienzo, Salida salida)
{
    if (!v.hayTransformacion) return;
    const bool papel = salida == Salida::Impresora;
    Trazado t(v, lienzo);
    lienzo.colorPluma(papel ? coloresPapel::cargaBarra : colores::carga);
    lienzo.estiloPluma(EstiloLinea::Continua);
    lienzo.anchoPluma(1);
    // Same station count as the diagrams.
    const int nPuntos = m.nPuntosBarra > 0 ? m.nPuntosBarra : kPuntosBarra;

    // Bandas de las cargas de barra: h cm a lo largo del eje de la carga.
    const int nBarras = std::min(m.nBarras, m.cargaBarraComb.elementos());
    for (int b = 1; b <= nBarras; ++b) {
        const double c1 = m.cargaBarraComb(1, b);
        const double c2 = m.cargaBarraComb(2, b);
        if (c1 == 0 && c2 == 0) continue;
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        const double x1 = xNudo(m, i), y1 = yNudo(m, i);
        const double x2 = xNudo(m, j), y2 = yNudo(m, j);
        const double L = std::hypot(x2 - x1, y2 - y1);
        // A bar of zero length gets a null direction, so its inner ordinates collapse onto the
        // start node.
        const double dx = L > 0 ? (x2 - x1) / L : 0.0;
        const double dy = L > 0 ? (y2 - y1) / L : 0.0;
        // Outline from the axis to the axis offset by (hx, hy), plus nPuntos - 1 inner lines along
        // the bar.
        const auto banda = [&](double hx, double hy) {
            t.trazaLinea(x1, y1, x1 + hx, y1 + hy);
            t.trazaLinea(x1 + hx, y1 + hy, x2 + hx, y2 + hy);
            t.trazaLinea(x2 + hx, y2 + hy, x2, y2);
            for (int k = 1; k <= nPuntos - 1; ++k) {
                const double s = k * L / nPuntos;
                const double px = x1 + s * dx;
                const double py = y1 + s * dy;
                t.trazaLinea(px, py, px + hx, py + hy);
            }
        };
        if (c1 != 0) {
            // En un cable la componente 1 es el pretensado: banda de ancho nulo.
            const bool cable = m.defBarra(fila::unionInicial, b) == unionBarra::cable;
            const double h = cable ? 0.0 : c1 * v.escalaCargas;
            // Component 1 makes a band along x and component 2 a band along y. On paper the x band
            // has its sign reversed.
            banda(papel ? -h : h, 0);
        }
        if (c2 != 0) banda(0, c2 * v.escalaCargas);
    }

    // Cargas de nudo: flechas de 50 cm con la punta en el nudo (2 px) y arco del momento (1 px).
    lienzo.colorPluma(papel ? coloresPapel::cargaNudo : colores::carga);
    const int nNudos = std::min(m.nNudos, m.cargaNudoComb.elementos());
    for (int n = 1; n <= nNudos; ++n) {
        const double X = xNudo(m, n);
        const double Y = yNudo(m, n);
        const double fx = m.cargaNudoComb(1, n);
        const double fy = m.cargaNudoComb(2, n);
        const double mz = m.cargaNudoComb(3, n);
        if (fx != 0 || fy != 0) {
            // Arrows are drawn two units wide. The width goes back to 1 before the moment arc.
            lienzo.anchoPluma(2);
            if (fx != 0) {
                // The shaft runs 50 units from the node against the force, so the tip sits on the
                // node. Two barbs of 7 units are added.
                const double sg = fx > 0 ? 1.0 : -1.0;
                t.trazaLinea(X, Y, X - 50 * sg, Y);
                t.trazaLinea(X, Y, X - 7 * sg, Y + 7);
                t.trazaLinea(X, Y, X - 7 * sg, Y - 7);
            }
            if (fy != 0) {
                const double sg = fy > 0 ? 1.0 : -1.0;
                t.trazaLinea(X, Y, X, Y - 50 * sg);
                t.trazaLinea(X, Y, X - 7, Y - 7 * sg);
                t.trazaLinea(X, Y, X + 7, Y - 7 * sg);
            }
            lienzo.anchoPluma(1);
        }
        // Any nonzero moment draws an arc of radius 15 around the node. The moment value and 7 are
        // passed on to trazaArco.
        if (mz != 0) t.trazaArco(X, Y, 15, mz, 7);
    }
}

} // namespace kesto
