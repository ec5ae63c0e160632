// dibujo.cpp — dibujo de la estructura, de los símbolos de sustentación y de las cargas.
#include "interfaz/dibujo.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

std::string numeroDibujo(int n)
{
    std::string s(1, ' ');
    s.append(std::to_string(n));
    return s;
}

namespace {

double xNudo(const Modelo &m, int n) { return m.coordNudo(1, n); }
double yNudo(const Modelo &m, int n) { return m.coordNudo(2, n); }

std::string textoSeccion(const Modelo &m, int b)
{
    const auto nombre = [&](int s) -> std::string {
        if (s < 1 || s > m.nombreSeccion.tamano()) return {};
        return m.nombreSeccion(s);
    };
    std::string t = nombre(m.defBarra(3, b));
    if (m.defBarra(6, b) != 0) {
        t.push_back('/');
        t.append(nombre(m.defBarra(6, b)));
    }
    return t;
}

} // namespace

void dibujaPortico(EstadoVista &v, const Modelo &m, const Seleccion &sel, Lienzo &lienzo)
{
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
        const int i = m.defBarra(1, b);
        const int j = m.defBarra(2, b);
        if (sel.barra(b)) {
            lienzo.estiloPluma(EstiloLinea::Punteada);
            lienzo.colorPluma(colores::barraSeleccionada);
        } else if (m.defBarra(4, b) == 2) {
            lienzo.colorPluma(colores::cable);
        }
        t.trazaLinea(xNudo(m, i), yNudo(m, i), xNudo(m, j), yNudo(m, j));
        lienzo.colorPluma(colores::barra);
        lienzo.estiloPluma(EstiloLinea::Continua);
    }

    // Uniones: un círculo a L/20 del extremo liberado, hacia el otro extremo.
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(1, b);
        const int j = m.defBarra(2, b);
        const double dx = (xNudo(m, j) - xNudo(m, i)) / 20;
        const double dy = (yNudo(m, j) - yNudo(m, i)) / 20;
        if (m.defBarra(4, b) != 0) t.trazaCirculo(xNudo(m, i) + dx, yNudo(m, i) + dy, 2, 1);
        if (m.defBarra(5, b) != 0) t.trazaCirculo(xNudo(m, j) - dx, yNudo(m, j) - dy, 2, 1);
    }

    const Interruptores &sw = v.interruptores;
    if (sw.mostrarNudos) {
        for (int n = 1; n <= m.nNudos; ++n) {
            lienzo.colorPluma(colores::numeroNudo);
            t.trazaCurrentX(xNudo(m, n));
            t.trazaCurrentY(yNudo(m, n));
            t.escribe(numeroDibujo(n));
        }
    }
    if (sw.mostrarBarras) {
        for (int b = 1; b <= m.nBarras; ++b) {
            const int i = m.defBarra(1, b);
            const int j = m.defBarra(2, b);
            lienzo.colorPluma(colores::numeroBarra);
            t.trazaCurrentX((xNudo(m, i) + xNudo(m, j)) / 2);
            t.trazaCurrentY((yNudo(m, i) + yNudo(m, j)) / 2);
            t.escribe(numeroDibujo(b));
        }
    }
    if (sw.mostrarSeccion) {
        lienzo.tamanoLetra(v.tamanoLetra);
        for (int b = 1; b <= m.nBarras; ++b) {
            if (m.defBarra(3, b) == 0) continue;
            const int i = m.defBarra(1, b);
            const int j = m.defBarra(2, b);
            // Una línea de texto por debajo del número de la barra.
            t.trazaCurrentX((xNudo(m, i) + xNudo(m, j)) / 2);
            t.trazaCurrentY((yNudo(m, i) + yNudo(m, j)) / 2);
            const double alto = lienzo.altoTexto(numeroDibujo(b));
            lienzo.colorPluma(colores::nombreSeccion);
            lienzo.texto(t.currentX(), t.currentY() - alto, textoSeccion(m, b));
        }
    }
}

// ---- Sustentaciones ------------------------------------------------------------------------

namespace {

// Trazos de un símbolo en unidades de lienzo, relativos al punto (u, v) del nudo.
class Simbolo {
public:
    Simbolo(Trazado &t, double x, double y)
        : l_(t.lienzo()), u_(lienzoX(t.vista(), x)), v_(lienzoY(t.vista(), y))
    {
        l_.colorPluma(colores::sustentacion);
    }
    void segmento(double du1, double dv1, double du2, double dv2)
    {
        l_.linea(u_ + du1, v_ + dv1, u_ + du2, v_ + dv2);
    }
    void aro(double du, double dv, double r) { l_.circulo(u_ + du, v_ + dv, r, false); }

private:
    Lienzo &l_;
    double u_;
    double v_;
};

} // namespace

void dibujoApoyo(Trazado &t, double x, double y)
{
    Simbolo s(t, x, y);
    s.segmento(0, 0, 16, -16);
    s.segmento(-16, -16, 0, 0);
    s.segmento(24, -16, -24, -16);
    for (double k : {-16, -8, 0, 8, 16, 24}) s.segmento(k, -16, k - 8, -24);
}

void dibujoEmpotramiento(Trazado &t, double x, double y)
{
    Simbolo s(t, x, y);
    s.segmento(24, 0, -24, 0);
    for (double k : {-16, -8, 0, 8, 16, 24}) s.segmento(k, 0, k - 8, -8);
}

void dibujoEmpotramientoVertical(Trazado &t, double x, double y)
{
    Simbolo s(t, x, y);
    s.segmento(0, 22.5, 0, -22.5);
    for (double k : {-15.0, -7.5, 0.0, 7.5, 15.0, 22.5}) s.segmento(0, k, -7.5, k - 7.5);
}

void dibujoEmpotramientoX(Trazado &t, double x, double y)
{
    Simbolo s(t, x, y);
    s.segmento(16, 0, -16, 0);
    for (double du : {12, 0, -12}) s.aro(du, -8, 4);
    s.segmento(16, -16, -16, -16);
    for (double k : {16, 8, 0, -8, -16}) s.segmento(k, -16, k + 8, -24);
}

void dibujoEmpotramientoY(Trazado &t, double x, double y)
{
    Simbolo s(t, x, y);
    s.segmento(0, 15, 0, -15);
    for (double dv : {11.25, 0.0, -11.25}) s.aro(-7.5, dv, 3.75);
    s.segmento(-15, -15, -15, 15);
    for (double k : {15.0, 7.5, 0.0, -7.5, -15.0}) s.segmento(-15, k, -22.5, k + 7.5);
}

void dibujoRodilloX(Trazado &t, double x, double y)
{
    Simbolo s(t, x, y);
    s.segmento(0, 0, 16, -16);
    s.segmento(-16, -16, 0, 0);
    s.segmento(16, -16, -16, -16);
    s.aro(-8, -24, 5.6);
    s.aro(8, -24, 5.6);
    s.segmento(24, -32, -24, -32);
    for (double k : {-16, -8, 0, 8, 16, 24}) s.segmento(k, -32, k - 8, -40);
}

void dibujoRodilloY(Trazado &t, double x, double y)
{
    Simbolo s(t, x, y);
    s.segmento(0, 0, -16, -16);
    s.segmento(-16, -16, -16, 16);
    s.segmento(-16, 16, 0, 0);
    s.aro(-24, 8, 5.6);
    s.aro(-24, -8, 5.6);
    s.segmento(-32, -16, -32, 16);
    for (double k : {16, 8, 0, -8, -16}) s.segmento(-32, k, -40, k + 8);
}

void dibujaSustentaciones(const EstadoVista &v, const Modelo &m, Lienzo &lienzo)
{
    if (!v.interruptores.mostrarSustentaciones || !v.hayTransformacion) return;
    Trazado t(v, lienzo);
    // Con la deformada a la vista el símbolo sigue al nudo desplazado; solo con resultados del
    // modelo actual (los desplazamientos viejos no corresponden a los nudos de ahora).
    const bool desplazado = v.interruptores.mostrarDeformadaReal && m.hayResultados == 1;
    const int nConApoyo = std::min(m.nNudos, m.apoyoNudo.elementos());
    for (int n = 1; n <= nConApoyo; ++n) {
        double x = xNudo(m, n);
        double y = yNudo(m, n);
        if (desplazado && n <= m.despNudo.elementos()) {
            x = x + v.escalaDeformada * m.despNudo(1, n);
            y = y + v.escalaDeformada * m.despNudo(2, n);
        }
        const int ax = m.apoyoNudo(1, n);
        const int ay = m.apoyoNudo(2, n);
        const int giro = m.apoyoNudo(3, n);
        if (ax == 1 && ay == 1 && giro == 1) {
            const bool vertical =
                n <= m.orientacionApoyo.tamano() && m.orientacionApoyo(n) == 2;
            if (vertical)
                dibujoEmpotramientoVertical(t, x, y);
            else
                dibujoEmpotramiento(t, x, y);
        } else if (ax == 1 && ay == 1 && giro == 0) {
            dibujoApoyo(t, x, y);
        } else if (ax == 0 && ay == 1 && giro == 0) {
            dibujoRodilloX(t, x, y);
        } else if (ax == 1 && ay == 0 && giro == 0) {
            dibujoRodilloY(t, x, y);
        } else if (ax == 1 && ay == 0 && giro == 1) {
            dibujoEmpotramientoY(t, x, y);
        } else if (ax == 0 && ay == 1 && giro == 1) {
            dibujoEmpotramientoX(t, x, y);
        }
    }
}

// ---- Cargas --------------------------------------------------------------------------------

void dibujaCargasBN(const EstadoVista &v, const Modelo &m, Lienzo &lienzo)
{
    if (!v.hayTransformacion) return;
    Trazado t(v, lienzo);
    lienzo.colorPluma(colores::carga);
    lienzo.anchoPluma(1);
    const int nPuntos = m.nPuntosBarra > 0 ? m.nPuntosBarra : kPuntosBarra;

    // Bandas de las cargas de barra: h cm a lo largo del eje de la carga.
    const int nBarras = std::min(m.nBarras, m.cargaBarraComb.elementos());
    for (int b = 1; b <= nBarras; ++b) {
        const double c1 = m.cargaBarraComb(1, b);
        const double c2 = m.cargaBarraComb(2, b);
        if (c1 == 0 && c2 == 0) continue;
        const int i = m.defBarra(1, b);
        const int j = m.defBarra(2, b);
        const double x1 = xNudo(m, i), y1 = yNudo(m, i);
        const double x2 = xNudo(m, j), y2 = yNudo(m, j);
        const double L = std::hypot(x2 - x1, y2 - y1);
        const double dx = L > 0 ? (x2 - x1) / L : 0.0;
        const double dy = L > 0 ? (y2 - y1) / L : 0.0;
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
            const double h = m.defBarra(4, b) == 2 ? 0.0 : c1 * v.escalaCargas;
            banda(h, 0);
        }
        if (c2 != 0) banda(0, c2 * v.escalaCargas);
    }

    // Cargas de nudo: flechas de 50 cm con la punta en el nudo (2 px) y arco del momento (1 px).
    const int nNudos = std::min(m.nNudos, m.cargaNudoComb.elementos());
    for (int n = 1; n <= nNudos; ++n) {
        const double X = xNudo(m, n);
        const double Y = yNudo(m, n);
        const double fx = m.cargaNudoComb(1, n);
        const double fy = m.cargaNudoComb(2, n);
        const double mz = m.cargaNudoComb(3, n);
        if (fx != 0 || fy != 0) {
            lienzo.anchoPluma(2);
            if (fx != 0) {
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
        if (mz != 0) t.trazaArco(X, Y, 15, mz, 7);
    }
}

} // namespace kesto
