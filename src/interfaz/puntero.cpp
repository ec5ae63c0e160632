// puntero.cpp — selección, banda elástica, ventana de zoom y barra por ratón.
#include "interfaz/puntero.h"

#include <algorithm>
#include <cmath>

#include "comun/avisos.h"
#include "interfaz/dibujo.h"
#include "interfaz/lienzo.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

namespace {

// The larger side of the current view. nudoCercano and barraCercana use it as their starting best
// distance, so the effective tolerance is the smaller of kRadioCaptura and this side.
double mayorLado(const EstadoVista &v)
{
    return std::max(v.vistaActual.ancho, static_cast<double>(v.vistaActual.alto));
}

// Rounds to the nearest integer and maps NaN and infinities to 0. Clamping to ±2e9 keeps the cast
// inside the int32 range, whose limit is about 2.147e9.
std::int32_t redondeo(double u)
{
    if (!std::isfinite(u)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::round(u), -2.0e9, 2.0e9));
}

// Estrictamente entre a y b, sea cual sea el mayor.
bool entre(double t, double a, double b)
{
    // The endpoints themselves are excluded: entre(5, 10, 0) is true, while entre(10, 10, 0) and
    // entre(3, 4, 4) are false.
    return std::min(a, b) < t && t < std::max(a, b);
}

// Linear scan over bars 1..nBarras that accepts the pair in either orientation.
bool estanUnidos(const Modelo &m, int a, int b)
{
    for (int k = 1; k <= m.nBarras; ++k) {
        const int i = m.defBarra(fila::nudoInicial, k), j = m.defBarra(fila::nudoFinal, k);
        if ((i == a && j == b) || (i == b && j == a)) return true;
    }
    return false;
}

} // namespace

// Node coordinates are rounded to the cm before measuring. Because the comparison is strict, a tie
// keeps the lower node number. Example: a click at (100, 100) and a node at (110.4, 100), which
// rounds to 110, give d = 10 < 30, so that node is taken if the view's larger side exceeds 10.
int nudoCercano(const Modelo &m, const EstadoVista &v, double x, double y)
{
    double mejor = mayorLado(v);
    int resultado = 0;
    for (int n = 1; n <= m.nNudos; ++n) {
        const double d = std::hypot(x - std::round(m.coordNudo(1, n)), y - std::round(m.coordNudo(2, n)));
        if (d < kRadioCaptura && d < mejor) {
            mejor = d;
            resultado = n;
        }
    }
    return resultado;
}

int barraCercana(const Modelo &m, const EstadoVista &v, double x, double y)
{
    double mejor = mayorLado(v);
    int resultado = 0;
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b), j = m.defBarra(fila::nudoFinal, b);
        const double x1 = m.coordNudo(1, i), y1 = m.coordNudo(2, i);
        const double x2 = m.coordNudo(1, j), y2 = m.coordNudo(2, j);
        double d = 0;
        bool candidata = false;
        // Oblique bar: the distance is measured to the infinite line, as |cross product| / length,
        // and the range test is on x alone. Example: bar (0,0)–(100,100) and point (50,60) give
        // |100·50 − 100·60| / 141.42 ≈ 7.07, and 0 < 50 < 100, so the bar is a candidate.
        if (x2 != x1 && y2 != y1) {
            const double L = std::hypot(x2 - x1, y2 - y1);
            d = std::fabs((y2 - y1) * (x - x1) - (x2 - x1) * (y - y1)) / L;
            candidata = d < kRadioCaptura && entre(x, x1, x2);
        } else if (x2 == x1) {
            d = std::fabs(x - x1);
            candidata = d < kRadioCaptura && entre(y, y1, y2);
        } else {
            d = std::fabs(y - y1);
            candidata = d < kRadioCaptura && entre(x, x1, x2);
        }
        if (candidata && d < mejor) {
            mejor = d;
            resultado = b;
        }
    }
    return resultado;
}

// The world point is stored for every button, because soltarPuntero builds the rectangle from it.
// Only the left button starts the band, with both corners at the rounded canvas point.
void pulsarPuntero(EstadoPuntero &p, const EstadoVista &v, double u, double vLienzo,
                   bool izquierdo)
{
    p.pulsadoX = cambioX(v, u);
    p.pulsadoY = cambioY(v, vLienzo);
    if (!izquierdo) return;
    p.banda.x1 = p.banda.x2 = redondeo(u);
    p.banda.y1 = p.banda.y2 = redondeo(vLienzo);
    p.banda.plumaGuardada = true;
    p.banda.arrastrando = true;
}

// Reports a change only when the rounded corner actually moves, so motion smaller than one unit
// causes no repaint.
bool moverPuntero(EstadoPuntero &p, double u, double vLienzo, bool izquierdoPulsado)
{
    if (!izquierdoPulsado || !p.banda.arrastrando) return false;
    const std::int32_t x2 = redondeo(u), y2 = redondeo(vLienzo);
    if (x2 == p.banda.x2 && y2 == p.banda.y2) return false;
    p.banda.x2 = x2;
    p.banda.y2 = y2;
    return true;
}

// The cross appears only while barra-por-ratón mode is active and the pointer is within capture
// distance of a node.
FormaPuntero formaPuntero(const Modelo &m, const EstadoVista &v, double u, double vLienzo)
{
    if (v.modoBarraRaton != 1) return FormaPuntero::Flecha;
    return nudoCercano(m, v, cambioX(v, u), cambioY(v, vLienzo)) != 0 ? FormaPuntero::Cruz
                                                                       : FormaPuntero::Flecha;
}

// The band corner is updated only if a left press started it. Dragging always stops. The stored
// press and release points are then rewritten in sorted order. Example: press (50,20) and release
// (10,40) give {10,20,50,40}, with pulsado = (10,20) and soltado = (50,40).
Rectangulo soltarPuntero(EstadoPuntero &p, const EstadoVista &v, double u, double vLienzo,
                         bool izquierdo)
{
    if (p.banda.plumaGuardada && izquierdo) {
        p.banda.x2 = redondeo(u);
        p.banda.y2 = redondeo(vLienzo);
        p.banda.plumaGuardada = false;
    }
    p.banda.arrastrando = false;
    p.soltadoX = cambioX(v, u);
    p.soltadoY = cambioY(v, vLienzo);
    Rectangulo r{std::min(p.pulsadoX, p.soltadoX), std::min(p.pulsadoY, p.soltadoY),
                 std::max(p.pulsadoX, p.soltadoX), std::max(p.pulsadoY, p.soltadoY)};
    p.pulsadoX = r.xmin;
    p.pulsadoY = r.ymin;
    p.soltadoX = r.xmax;
    p.soltadoY = r.ymax;
    return r;
}

ModoSuelta modoSuelta(const EstadoVista &v)
{
    // Zoom window is checked first, so if both modes are set, the release zooms.
    if (v.modoZoomVentana == 1) return ModoSuelta::ZoomVentana;
    if (v.modoBarraRaton == 1) return ModoSuelta::BarraRaton;
    return ModoSuelta::Seleccion;
}

// Both extents must be strictly below kLadoClic.
bool esClic(const Rectangulo &r)
{
    return r.xmax - r.xmin < kLadoClic && r.ymax - r.ymin < kLadoClic;
}

// Both arrays are resized to the current model counts before counting. Only entries equal to 1 are
// counted as selected.
void recontarSeleccion(const Modelo &m, Seleccion &s)
{
    s.nudoSel.redimensionar(m.nNudos);
    s.barraSel.redimensionar(m.nBarras);
    s.nNudosSel = static_cast<int>(std::count(s.nudoSel.valores().begin(), s.nudoSel.valores().end(), 1));
    s.nBarrasSel =
        static_cast<int>(std::count(s.barraSel.valores().begin(), s.barraSel.valores().end(), 1));
}

// Nodes and bars are handled independently. On a click, the hit test uses (xmax, ymax), which
// after sorting is the release point for most drags. A hit replaces the selection of that kind, or
// is added to it when the modifier is held. A miss clears that kind whether or not the modifier is
// held.
void seleccionarConPuntero(const Modelo &m, const EstadoVista &v, Seleccion &s,
                           const Rectangulo &r, bool modificador)
{
    s.nudoSel.redimensionar(m.nNudos);
    s.barraSel.redimensionar(m.nBarras);
    auto &barras = s.barraSel.valores();
    auto &nudos = s.nudoSel.valores();
    if (esClic(r)) {
        const int b = barraCercana(m, v, r.xmax, r.ymax);
        if (b == 0 || !modificador) std::fill(barras.begin(), barras.end(), 0);
        if (b != 0) s.barraSel(b) = 1;
        const int n = nudoCercano(m, v, r.xmax, r.ymax);
        if (n == 0 || !modificador) std::fill(nudos.begin(), nudos.end(), 0);
        if (n != 0) s.nudoSel(n) = 1;
    } else {
        // A window selects what lies strictly inside it, and a bar only when both of its ends are
        // inside. Without the modifier, everything outside is deselected; with it, items outside
        // keep their state.
        const auto dentro = [&m, &r](int n) {
            const double x = m.coordNudo(1, n), y = m.coordNudo(2, n);
            return r.xmin < x && x < r.xmax && r.ymin < y && y < r.ymax;
        };
        for (int n = 1; n <= m.nNudos; ++n) {
            if (dentro(n))
                s.nudoSel(n) = 1;
            else if (!modificador)
                s.nudoSel(n) = 0;
        }
        for (int b = 1; b <= m.nBarras; ++b) {
            if (dentro(m.defBarra(fila::nudoInicial, b)) && dentro(m.defBarra(fila::nudoFinal, b)))
                s.barraSel(b) = 1;
            else if (!modificador)
                s.barraSel(b) = 0;
        }
    }
    recontarSeleccion(m, s);
}

// The mode is cleared first, even when nothing is drawn. The limit test looks at the view before
// this zoom. Example: with a base width of 1000, a current width of 39 (below 40) plus a height
// below its base/25 refuses the zoom and returns to the initial scales instead. The zoom that
// first crosses the limit is still applied.
bool zoomVentana(EstadoVista &v, const Modelo &m, const Rectangulo &r, Avisos &avisos)
{
    v.modoZoomVentana = 0;
    const double ancho = r.xmax - r.xmin;
    const double alto = r.ymax - r.ymin;
    if (ancho == 0 || alto == 0) return false;
    if (v.vistaActual.ancho < v.vistaBase.ancho / 25 && v.vistaActual.alto < v.vistaBase.alto / 25) {
        avisos.mensaje("Zoom excesivo", "Z O O M", Icono::Aviso);
        vbescalasBase(v, m);
        escalasIniciales(v);
        return true;
    }
    // The top-left corner is passed as (xmin, ymax) because Y grows upward.
    fijarVistaActual(v, r.ymax, r.xmin, ancho, alto);
    return true;
}

// This runs over two calls, with state kept in v.primerNudoElegido and v.nudoInicial. A call with
// no nearby node cancels the whole mode, even after the first node has been chosen. The second
// node always ends the mode.
PasoBarraRaton pasoBarraRaton(EstadoVista &v, const Modelo &m, double x, double y,
                              Avisos &avisos)
{
    using Tipo = PasoBarraRaton::Tipo;
    PasoBarraRaton paso;
    paso.nudo = nudoCercano(m, v, x, y);
    const auto terminar = [&v] {
        v.modoBarraRaton = 0;
        v.primerNudoElegido = 0;
    };
    if (paso.nudo == 0) {
        terminar();
        paso.tipo = Tipo::SinNudo;
        return paso;
    }
    if (v.primerNudoElegido == 0) {
        v.nudoInicial = paso.nudo;
        v.primerNudoElegido = 1;
        paso.tipo = Tipo::PrimerNudo;
        return paso;
    }
    paso.inicial = v.nudoInicial;
    terminar();
    // Picking the same node twice ends the mode without a message.
    if (paso.nudo == paso.inicial) {
        paso.tipo = Tipo::MismoNudo;
    } else if (estanUnidos(m, paso.nudo, paso.inicial)) {
        avisos.mensaje("Esta barra ya existe");
        paso.tipo = Tipo::Existe;
    } else {
        paso.tipo = Tipo::Anadir;
    }
    return paso;
}

// Out-of-range node numbers are ignored. v.tamanoLetra is raised to 18 only around the escribe
// call. Afterwards both the view and the canvas are left at 8, so later text is drawn at 8 points.
void dibujaMarcaNudo(EstadoVista &v, const Modelo &m, Lienzo &lienzo, int n)
{
    if (n < 1 || n > m.nNudos) return;
    Trazado t(v, lienzo);
    t.trazaCurrentX(m.coordNudo(1, n));
    t.trazaCurrentY(m.coordNudo(2, n));
    v.tamanoLetra = 18;
    t.escribe(numeroDibujo(n));
    v.tamanoLetra = 8;
    lienzo.tamanoLetra(8);
}

} // namespace kesto
