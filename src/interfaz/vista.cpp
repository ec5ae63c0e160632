// vista.cpp — transformación mundo ↔ lienzo, primitivas, encuadre, zoom y redibujado completo.
#include "interfaz/vista.h"

#include "modelo/seleccion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "calculo/leyesBarra.h"
#include "comun/avisos.h"
#include "interfaz/diagramas.h"
#include "interfaz/dibujo.h"
#include "modelo/modelo.h"

namespace kesto {

// ---- Transformación --------------------------------------------------------------------

double margenVista(double ancho, double alto)
{
    // Worked values: ancho 50 gives 2, and exactly 25 gives 1 (25/25) instead of the 2 of the next
    // branch. From 10 up to 25 gives 2, from 3 up to 10 gives 1, and (0, 3) gives 0. Ancho 0 uses
    // alto/10, so alto 300 gives 30. A negative width or NaN gives 0.
    if (ancho > 25) return ancho / 25;
    if (ancho == 25) return 1;  // continúa la regla de los anchos mayores
    if (ancho >= 10) return 2;
    if (ancho >= 3) return 1;
    if (ancho > 0) return 0;
    if (ancho == 0) return alto / 10;
    return 0;
}

std::int32_t redondeaAlto(double alto)
{
    if (std::isnan(alto)) return 0;
    // With this rounding mode, 2.5 becomes 2 and 3.5 becomes 4.
    const double r = std::nearbyint(alto);  // modo por defecto: al más cercano, mitades al par
    if (r >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (r <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(r);
}

void fijarVistaActual(EstadoVista &v, double sup, double izq, double ancho, double alto)
{
    v.vistaActual.sup = sup;
    v.vistaActual.izq = izq;
    v.vistaActual.ancho = ancho;
    // The stored alto may differ from the one given; 100.5, for example, is kept as 100.
    v.vistaActual.alto = redondeaAlto(alto);
    v.hayVistaActual = true;
}

void escalaFondo(EstadoVista &v, Lienzo &lienzo)
{
    if (!v.hayVistaActual) return;
    // The identity rounding means the height-bound branch keeps fractional margins on screen.
    escalaConMargen(v, lienzo, margenVista(v.vistaActual.ancho, v.vistaActual.alto),
                    [](double x) { return x; });
}

void escalaConMargen(EstadoVista &v, Lienzo &lienzo, double m, double (*redondeo)(double))
{
    if (!v.hayVistaActual) return;
    const double W = v.vistaActual.ancho;
    const double H = v.vistaActual.alto;
    const double L = v.vistaActual.izq;
    const double T = v.vistaActual.sup;

    Transformacion t;
    t.margen = m;
    // Keeps a 4:3 surface. For example, W 400, H 100, m 16 takes the width branch: anchoVisible
    // 432, altoVisible 324, origenX L−16, and origenY T + (300−100)/2 + 12 = T + 112, which
    // centres the window vertically.
    if (W >= 4 * H / 3) {
        t.anchoVisible = W + 2 * m;
        t.altoVisible = 0.75 * (W + 2 * m);
        t.origenX = L - m;
        t.origenY = T + (0.75 * W - H) / 2 + 0.75 * m;
    } else {
        // Height governs here. With identity rounding, H + 1.5m equals 0.75 × (4H/3 + 2m), so the
        // 4:3 ratio holds; the window is centred horizontally.
        t.altoVisible = H + redondeo(1.5 * m);
        t.anchoVisible = 4 * H / 3 + 2 * m;
        t.origenY = T + redondeo(0.75 * m);
        t.origenX = redondeo(L - (4 * H / 3 - W) / 2 - m);
    }
    // Una ventana sin tamaño no da transformación utilizable: se queda la anterior.
    if (!(t.anchoVisible > 0) || !(t.altoVisible > 0) || !std::isfinite(t.anchoVisible) ||
        !std::isfinite(t.altoVisible) || !std::isfinite(t.origenX) || !std::isfinite(t.origenY))
        return;
    t.factorX = Lienzo::kAncho / t.anchoVisible;
    // Negative because world Y grows upward while lienzo v falls from origenY at the top edge to
    // origenY − kAlto at the bottom.
    t.factorY = Lienzo::kAlto / (-t.altoVisible);
    if (!std::isfinite(t.factorX) || !std::isfinite(t.factorY)) return;

    // v.t changes only after every check has passed, so a failed call leaves the previous
    // transformation in place.
    v.t = t;
    v.hayTransformacion = true;
    lienzo.fijarOrigen(t.origenX, t.origenY);
}

// Lienzo coordinates are offset by the origin given to fijarOrigen. x = origenX maps to origenX,
// and x = origenX + anchoVisible maps to origenX + kAncho.
double lienzoX(const EstadoVista &v, double x) { return v.t.origenX + v.t.factorX * (x - v.t.origenX); }

double lienzoY(const EstadoVista &v, double y) { return v.t.origenY + v.t.factorY * (v.t.origenY - y); }

// Inverse of lienzoX; cambioY is likewise the exact inverse of lienzoY.
double cambioX(const EstadoVista &v, double u) { return v.t.origenX + (u - v.t.origenX) / v.t.factorX; }

double cambioY(const EstadoVista &v, double vLienzo)
{
    return v.t.origenY - (vLienzo - v.t.origenY) / v.t.factorY;
}

// ---- Primitivas ----------------------------------------------------------------------------

void Trazado::trazaLinea(double x1, double y1, double x2, double y2)
{
    l_.linea(lienzoX(v_, x1), lienzoY(v_, y1), lienzoX(v_, x2), lienzoY(v_, y2));
}

void Trazado::trazaPSet(double x, double y) { l_.punto(lienzoX(v_, x), lienzoY(v_, y)); }

void Trazado::trazaCirculo(double x, double y, double r, int tipo)
{
    const double u = lienzoX(v_, x);
    const double w = lienzoY(v_, y);
    if (tipo == 2) {
        const Color antes = l_.colorPluma();
        // The pen colour is saved and restored, so the red fill does not leak into later strokes.
        l_.colorPluma(rgb(255, 0, 0));
        l_.circulo(u, w, r + 1, true);
        l_.colorPluma(antes);
    } else {
        l_.circulo(u, w, r, false);
    }
}

void Trazado::trazaArco(double x, double y, double r, double momento, double f)
{
    const double u = lienzoX(v_, x);
    const double w = lienzoY(v_, y);
    // De las 12 en sentido antihorario, por las 9 y las 6, hasta las 3.
    l_.arco(u, w, r, std::numbers::pi / 2, 2 * std::numbers::pi);
    // A positive moment puts the two arrow strokes at (u + r, w). Zero or a negative moment puts
    // them at (u, w + r), the arc's other end.
    if (momento > 0) {
        l_.linea(u + r, w, u + r - f, w - f);
        l_.linea(u + r, w, u + r + f, w - f);
    } else {
        l_.linea(u, w + r, u - f, w + r + f);
        l_.linea(u, w + r, u - f, w + r - f);
    }
}

// Stored in lienzo units; escribe uses them without converting again.
void Trazado::trazaCurrentX(double x) { currentX_ = lienzoX(v_, x); }

void Trazado::trazaCurrentY(double y) { currentY_ = lienzoY(v_, y); }

void Trazado::escribe(std::string_view s)
{
    // The view's letter size is applied on every write, overriding whatever the lienzo had.
    l_.tamanoLetra(v_.tamanoLetra);
    l_.texto(currentX_, currentY_, s);
}

// ---- Encuadre y zoom -----------------------------------------------------------------------

void vbescalasBase(EstadoVista &v, const Modelo &m)
{
    if (m.nNudos < 2) {
        // Fewer than two nodes give a fixed 200 × 200 window centred on the origin.
        v.vistaBase = VentanaVista{100, -100, 200, 200};
        return;
    }
    // Starting the extremes at 0 keeps the origin inside. For example, nodes at x 100..500 give
    // izq 0 and ancho 500.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // el origen queda siempre dentro
    for (int n = 1; n <= m.nNudos; ++n) {
        const double x = m.coordNudo(1, n);
        const double y = m.coordNudo(2, n);
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    // A single column gives ancho 0, which margenVista then answers with alto/10.
    v.vistaBase = VentanaVista{yMax, xMin, xMax - xMin, yMax - yMin};
}

void escalasIniciales(EstadoVista &v)
{
    fijarVistaActual(v, v.vistaBase.sup, v.vistaBase.izq, v.vistaBase.ancho, v.vistaBase.alto);
}

void vistaEstructuraPequena(EstadoVista &v, const Modelo &m)
{
    if (m.nNudos < 1) {
        v.vistaBase = VentanaVista{100, 0, 100, 100};
    } else {
        const double x = m.coordNudo(1, 1);
        const double y = m.coordNudo(2, 1);
        v.vistaBase = VentanaVista{y + 100, x - 100, 200, 200};
    }
}

namespace {

// Lienzo que no dibuja: guarda la caja (en unidades de lienzo) de todo lo que se dibujaría. Los
// textos se miden con la letra del lienzo de verdad.
class LienzoLimites : public Lienzo {
public:
    explicit LienzoLimites(Lienzo &real) : real_(real) {}

    void borrar() override {}
    void linea(double u1, double v1, double u2, double v2) override
    {
        anadir(u1, v1);
        anadir(u2, v2);
    }
    void punto(double u, double v) override { anadir(u, v); }
    // Circles and arcs add their full square box, whatever part is actually drawn.
    void circulo(double u, double v, double r, bool) override { caja(u - r, v - r, u + r, v + r); }
    void arco(double u, double v, double r, double, double) override
    {
        caja(u - r, v - r, u + r, v + r);
    }
    void texto(double u, double v, std::string_view s) override
    {
        // A text is anchored at (u, v) and extends toward lower v by its measured height.
        caja(u, v - altoTexto(s), u + anchoTexto(s), v);
    }
    double anchoTexto(std::string_view s) override { return conLetra([&] { return real_.anchoTexto(s); }); }
    double altoTexto(std::string_view s) override { return conLetra([&] { return real_.altoTexto(s); }); }

    bool hayAlgo = false;
    double uMin = 0, uMax = 0, vMin = 0, vMax = 0;

private:
    template <class F>
    double conLetra(F medir)
    {
        // Borrows the real lienzo to measure with this lienzo's size and bold, then restores both,
        // so measuring leaves the real lienzo unchanged.
        const double tamano = real_.tamanoLetra();
        const bool negrita = real_.negrita();
        real_.tamanoLetra(tamanoLetra());
        real_.negrita(this->negrita());
        const double r = medir();
        real_.tamanoLetra(tamano);
        real_.negrita(negrita);
        return r;
    }
    void anadir(double u, double v)
    {
        // Non-finite points are ignored; uMin through vMax only mean something once hayAlgo is
        // true.
        if (!std::isfinite(u) || !std::isfinite(v)) return;
        if (!hayAlgo) {
            uMin = uMax = u;
            vMin = vMax = v;
            hayAlgo = true;
            return;
        }
        uMin = std::min(uMin, u);
        uMax = std::max(uMax, u);
        vMin = std::min(vMin, v);
        vMax = std::max(vMax, v);
    }
    void caja(double u1, double v1, double u2, double v2)
    {
        anadir(u1, v1);
        anadir(u2, v2);
    }

    Lienzo &real_;
};

// Con cargas o diagramas a la vista el dibujo sale de la estructura.
bool dibujoMayorQueLaEstructura(const EstadoVista &v, const Modelo &m)
{
    const Interruptores &i = v.interruptores;
    const bool diagramas =
        i.mostrarAxial || i.mostrarCortante || i.mostrarFlector || i.mostrarDeformadaReal;
    // The diagrams count only when hayResultados is exactly 1, matching the test in
    // salidasGraficas.
    return i.dibujaCargas || (m.hayResultados == 1 && diagramas);
}

// Agranda vistaActual hasta que todo el dibujo quede dentro con kMargenEncuadre de cada lado.
// Los símbolos y los textos miden lo mismo en el lienzo a cualquier escala, así que se repite
// con la vista nueva hasta que cabe.
void encuadrarDibujo(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo)
{
    // At most 12 passes. If the drawing still does not fit, the last enlarged window stays.
    for (int paso = 0; paso < 12; ++paso) {
        LienzoLimites medida(lienzo);
        medida.tamanoLetra(lienzo.tamanoLetra());
        // Each pass draws only into the measuring lienzo. Through escalaFondo this also refreshes
        // v.t for the current window.
        salidasGraficas(v, m, sel, medida);
        if (!v.hayTransformacion || !medida.hayAlgo) return;
        const double ox = v.t.origenX;
        const double oy = v.t.origenY;
        const double mu = kMargenEncuadre * Lienzo::kAncho;
        const double mv = kMargenEncuadre * Lienzo::kAlto;
        // The drawing fits when it lies inside the surface shrunk by 3 % of its width and height
        // on each side.
        if (medida.uMin >= ox + mu && medida.uMax <= ox + Lienzo::kAncho - mu &&
            medida.vMax <= oy - mv && medida.vMin >= oy - Lienzo::kAlto + mv)
            return;
        // Caja del dibujo en el mundo, unida a la ventana actual y con un 4 % más a cada lado.
        const VentanaActual &a = v.vistaActual;
        // Joining with the current window means a pass can only enlarge it, never shrink it.
        const double xMin = std::min(cambioX(v, medida.uMin), a.izq);
        const double xMax = std::max(cambioX(v, medida.uMax), a.izq + a.ancho);
        const double yMin = std::min(cambioY(v, medida.vMin), a.sup - a.alto);
        const double yMax = std::max(cambioY(v, medida.vMax), a.sup);
        const double ancho = xMax - xMin;
        const double alto = yMax - yMin;
        if (!std::isfinite(ancho) || !std::isfinite(alto)) return;
        const double dx = 0.04 * ancho;
        const double dy = 0.04 * alto + 1;  // el alto se redondea a cm enteros
        // Example: a drawing over x −20..520 in a window over 0..500 gives ancho 540 and dx 21.6.
        // The new izq is −41.6 and the new ancho 583.2.
        fijarVistaActual(v, yMax + dy, xMin - dx, ancho + 2 * dx, alto + 2 * dy);
    }
}

} // namespace

void encuadrar(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo)
{
    vbescalasBase(v, m);
    escalasIniciales(v);
    if (dibujoMayorQueLaEstructura(v, m)) encuadrarDibujo(v, m, sel, lienzo);
    // Only this final call draws into the real lienzo and sets its origin.
    salidasGraficas(v, m, sel, lienzo);
}

namespace {

void zoomExcesivo(EstadoVista &v, const Modelo &m, Avisos &avisos)
{
    avisos.pitido();
    avisos.mensaje("Zoom excesivo", "Z O O M", Icono::Aviso);
    // Falls back to the structure's base window; the zoom function redraws afterwards.
    vbescalasBase(v, m);
    escalasIniciales(v);
}

// Ancho y alto actuales para el límite del zoom: 0 en la dirección en que el encuadre no tiene
// tamaño.
double anchoParaLimite(const EstadoVista &v)
{
    // In a direction where the base has no size this gives 0, so that direction always satisfies
    // both limits. A column with base ancho 0 is then limited by its height alone.
    return v.vistaBase.ancho == 0 ? 0.0 : v.vistaActual.ancho;
}
double altoParaLimite(const EstadoVista &v)
{
    return v.vistaBase.alto == 0 ? 0.0 : static_cast<double>(v.vistaActual.alto);
}

} // namespace

bool zoomAmpliar(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo, Avisos &avisos)
{
    if (!v.hayVistaActual) return false;
    const double W = anchoParaLimite(v);
    const double H = altoParaLimite(v);
    const VentanaActual &a = v.vistaActual;
    // Halves the window around its centre. For example, izq 0, ancho 400, sup 300, alto 200
    // becomes izq 100, ancho 200, sup 250, alto 100.
    const double anchoNuevo = a.ancho / 2;
    const std::int32_t altoNuevo = redondeaAlto(a.alto / 2.0);
    bool aceptado = true;
    // Un paso que deja la ventana sin ancho ni alto se rechaza como el límite.
    if ((W <= v.vistaBase.ancho / 25 && H <= v.vistaBase.alto / 25) ||
        (anchoNuevo == 0 && altoNuevo == 0)) {
        zoomExcesivo(v, m, avisos);
        aceptado = false;
    } else {
        fijarVistaActual(v, a.sup - a.alto / 4.0, a.izq + a.ancho / 4, anchoNuevo, a.alto / 2.0);
    }
    salidasGraficas(v, m, sel, lienzo);
    return aceptado;
}

bool zoomReducir(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo, Avisos &avisos)
{
    if (!v.hayVistaActual) return false;
    const double W = anchoParaLimite(v);
    const double H = altoParaLimite(v);
    const VentanaActual &a = v.vistaActual;
    bool aceptado = true;
    // The limit is 25 times the base in both directions. Otherwise the window doubles around its
    // centre: izq − ancho/2 and sup + alto/2.
    if (W >= 25 * v.vistaBase.ancho && H >= 25 * v.vistaBase.alto) {
        zoomExcesivo(v, m, avisos);
        aceptado = false;
    } else {
        fijarVistaActual(v, a.sup + a.alto / 2.0, a.izq - a.ancho / 2, a.ancho * 2,
                         a.alto * 2.0);
    }
    salidasGraficas(v, m, sel, lienzo);
    return aceptado;
}

// ---- Redibujado ----------------------------------------------------------------------------

void salidasGraficas(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo)
{
    // Cleared first. Without a usable transformation the surface stays blank.
    lienzo.borrar();
    escalaFondo(v, lienzo);
    if (!v.hayTransformacion) return;
    const Interruptores &i = v.interruptores;
    // Layers go in this fixed order: structure, loads, shear, moment, deformed shape, axial, and
    // supports last.
    if (i.geometriaPorticoBase) dibujaPortico(v, m, sel, lienzo);
    if (i.dibujaCargas) dibujaCargasBN(v, m, lienzo);
    if (m.hayResultados == 1) {
        if (i.mostrarCortante) dibujaCortante(v, m, lienzo);
        if (i.mostrarFlector) dibujaFlector(v, m, lienzo);
        if (i.mostrarDeformadaReal) dibujaDeformadaReal(v, m, lienzo);
        if (i.mostrarAxial) dibujaAxiales(v, m, lienzo);
    }
    if (i.mostrarSustentaciones) dibujaSustentaciones(v, m, lienzo);
}

// ---- Reinicios -----------------------------------------------------------------------------

void anularModosPuntero(EstadoVista &v)
{
    v.modoZoomVentana = 0;
    v.modoBarraRaton = 0;
    v.primerNudoElegido = 0;
}

void anulaResultados(EstadoVista &v, Modelo &m)
{
    anularModosPuntero(v);
    m.hayResultados = 0;
    // Clearing hayResultados stops salidasGraficas from drawing the four diagrams until a new
    // calculation sets it again.
    quitarRotulasPlasticas(m);
}

void inicializarDibujoVista(EstadoVista &v)
{
    v.tamanoLetra = 9.0;
    v.escalaDeformada = kEscalaDeformadaInicial;
    v.escalaCortante = kEscalaCortanteInicial;
    v.escalaCargas = kEscalaCargasInicial;
    v.escalaFlector = kEscalaFlectorInicial;
    anularModosPuntero(v);
}

void inicializarDibujo(EstadoVista &v, Modelo &m)
{
    inicializarDibujoModelo(m);
    inicializarDibujoVista(v);
}

void actualizaMenusGraficas(EstadoVista &v)
{
    v.interruptores.mostrarCortante = false;
    v.interruptores.mostrarFlector = false;
    v.interruptores.mostrarDeformadaReal = false;
    v.interruptores.mostrarAxial = false;
    // The node, bar, section, load and support marks are left untouched.
    v.interruptores.geometriaPorticoBase = true;
}

} // namespace kesto
