// bench_dibujo.cpp — redibujado completo de la estructura más grande admitida (350 nudos, todas
// las barras cargadas, los cuatro diagramas y las sustentaciones) sobre una imagen de 1920 × 1080
// con el lienzo QPainter; y el mismo recorrido sobre un lienzo que no pinta, para separar costes.
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "calculo/leyesBarra.h"
#include "interfaz/dibujo.h"
#include "modelo/seleccion.h"
#include "interfaz/ventanas/lienzoQt.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"
#include "porticoRegular.h"

namespace {

using namespace kesto;

// La estructura grande de los bancos con cargas y momentos en todos los nudos de fachada, una
// rótula en una de cada cuatro vigas y resultados sintéticos pero verosímiles en todas las barras.
Modelo porticoGrande()
{
    // Starts from the shared large frame. It then adds nodal loads only on the outermost column
    // lines, pinned beam ends, and synthetic results for every node and bar.
    Modelo m = bench::porticoGrande();
    const int pilares = bench::kVanosGrande + 1;
    for (int n = 1; n <= m.nNudos; ++n) {
        // Nodes are numbered floor by floor, with `pilares` nodes on each floor, so p is the
        // column index. With 14 columns, node 15 gives p = 0 and node 28 gives p = 13; both are
        // facade nodes.
        const int p = (n - 1) % pilares;
        if (p == 0 || p == pilares - 1) {
            m.cargaNudoHip(1, 1, n) = 2000;
            m.cargaNudoHip(1, 2, n) = -3000;
            m.cargaNudoHip(1, 3, n) = 10000;
        }
    }
    // b follows the bar numbering of porticoRegular.h: each floor lists its `pilares` columns
    // first, then its beams. Adding `pilares` skips the columns, and each ++b then lands on a
    // beam.
    int b = 0;
    for (int planta = 1; planta <= bench::kPlantasGrande; ++planta) {
        b += pilares;
        for (int p = 0; p + 1 < pilares; ++p) {
            ++b;
            // p % 4 == 3 picks beams p = 3, 7 and 11 of each floor. With 13 beams per floor, that
            // gives three beams per floor.
            if (p % 4 == 3) m.defBarra(fila::unionFinal, b) = unionBarra::articulada;
        }
    }
    // The derived data are recomputed only after all the load and joint edits above, so the
    // drawing sees them.
    combinarCargas(m);
    reconstruirIncidencia(m);

    // The result arrays are sized per node (3 values) and per bar (6 end forces and 2 for
    // resRotula), then filled by hand.
    m.gdlNudo.recrear(3, m.nNudos);
    m.despNudo.recrear(3, m.nNudos);
    m.esfExtremo.recrear(6, m.nBarras);
    m.resRotula.recrear(2, m.nBarras);
    // Displacements grow with the node's height y. The rotation uses sin(n) to vary without
    // randomness, so every run draws the same deformed shape.
    for (int n = 1; n <= m.nNudos; ++n) {
        const double y = m.coordNudo(2, n);
        m.despNudo(1, n) = 0.0004 * y;
        m.despNudo(2, n) = -0.00005 * y;
        m.despNudo(3, n) = -0.0001 * std::sin(n);
    }
    for (int k = 1; k <= m.nBarras; ++k) {
        const double L = longitudBarra(m, k);
        m.geomBarra(1, k) = L;
        const double q = 30;
        // These are the fixed-end forces of a uniform load q = 30, plus an axial ±8000 whose sign
        // flips on every third bar. For example, L = 5 gives shears of 75 and moments of −62.5 and
        // 62.5.
        const double e[6] = {(k % 3 == 0 ? 1 : -1) * 8000.0, q * L / 2, -q * L * L / 12,
                             (k % 3 == 0 ? -1 : 1) * 8000.0, q * L / 2, q * L * L / 12};
        for (int c = 1; c <= 6; ++c) m.esfExtremo(c, k) = e[c - 1];
    }
    // Flags the synthetic arrays as the results of a linear calculation.
    m.hayResultados = 1;
    m.tipoCalculo = TipoCalculo::lineal;
    return m;
}

EstadoVista vistaCompleta(const Modelo &m)
{
    EstadoVista v;
    Interruptores &i = v.interruptores;
    // Every display switch is turned on, so the timed redraw is the heaviest one.
    i.mostrarNudos = i.mostrarBarras = i.mostrarSeccion = i.dibujaCargas = true;
    i.mostrarAxial = i.mostrarCortante = i.mostrarFlector = i.mostrarDeformadaReal = true;
    i.mostrarSustentaciones = i.geometriaPorticoBase = true;
    vbescalasBase(v, m);
    escalasIniciales(v);
    // These fixed scales are set after the automatic ones, so the diagram sizes do not depend on
    // what escalasIniciales chooses.
    v.escalaFlector = 0.0004;
    v.escalaCortante = 0.01;
    v.escalaDeformada = 20;
    return v;
}

// Lienzo que no pinta: mide solo el recorrido del núcleo.
class LienzoNulo : public Lienzo {
public:
    void borrar() override {}
    // Each drawing call counts as one primitive, whatever its size or text length.
    void linea(double, double, double, double) override { ++primitivas; }
    void punto(double, double) override { ++primitivas; }
    void circulo(double, double, double, bool) override { ++primitivas; }
    void arco(double, double, double, double, double) override { ++primitivas; }
    void texto(double, double, std::string_view) override { ++primitivas; }
    // Text metrics are approximated without a font: 6 per character in width and 12 in height. For
    // example, "123" measures 18 × 12, so code that measures labels still runs.
    double anchoTexto(std::string_view s) override { return 6.0 * static_cast<double>(s.size()); }
    double altoTexto(std::string_view) override { return 12; }
    long primitivas = 0;
};

void redibujadoCompletoQPainter(benchmark::State &estado, bool textos)
{
    Modelo m = porticoGrande();
    EstadoVista v = vistaCompleta(m);
    // With textos false, four switches are turned off before timing: nudos, barras, seccion and
    // axial.
    if (!textos) v.interruptores.mostrarNudos = v.interruptores.mostrarBarras =
        v.interruptores.mostrarSeccion = v.interruptores.mostrarAxial = false;
    // One 1920 × 1080 image canvas is reused by every iteration.
    LienzoImagen lienzo(QSize(1920, 1080));
    for (auto _ : estado) {
        salidasGraficas(v, m, Seleccion{}, lienzo);
        benchmark::DoNotOptimize(lienzo.imagen().constBits());
    }
    // A single untimed pass over the counting canvas reports how many primitives the same view
    // draws.
    LienzoNulo cuenta;
    salidasGraficas(v, m, Seleccion{}, cuenta);
    estado.counters["primitivas"] = static_cast<double>(cuenta.primitivas);
    estado.counters["barras"] = m.nBarras;
}

void BM_RedibujadoCompleto(benchmark::State &estado) { redibujadoCompletoQPainter(estado, true); }
void BM_RedibujadoSinTextos(benchmark::State &estado) { redibujadoCompletoQPainter(estado, false); }

// Runs the same view with no painting at all. Comparing this with BM_RedibujadoCompleto separates
// the core traversal cost from the QPainter cost.
void BM_RecorridoNucleoSinPintar(benchmark::State &estado)
{
    Modelo m = porticoGrande();
    EstadoVista v = vistaCompleta(m);
    LienzoNulo lienzo;
    for (auto _ : estado) {
        salidasGraficas(v, m, Seleccion{}, lienzo);
        // primitivas is never reset, so it keeps growing across iterations.
        benchmark::DoNotOptimize(lienzo.primitivas);
    }
}

} // namespace

BENCHMARK(BM_RedibujadoCompleto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedibujadoSinTextos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecorridoNucleoSinPintar)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // Forces the offscreen Qt platform only when none is set, so the benchmarks run without a
    // display while a value chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The application object is created before any benchmark runs, because QPainter text rendering
    // needs one.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
