// bench_dibujo.cpp — redibujado completo de la estructura más grande admitida (350 nudos, todas
// las barras cargadas, los cuatro diagramas y las sustentaciones) sobre una imagen de 1920 × 1080
// con el lienzo QPainter; y el mismo recorrido sobre un lienzo que no pinta, para separar costes.
#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "interfaz/dibujo.h"
#include "modelo/seleccion.h"
#include "interfaz/ventanas/lienzoQt.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"

namespace {

using namespace kesto;

// Pórtico de 14 pilares y 25 niveles (350 nudos, 648 barras): pilares empotrados en la base,
// vigas con carga vertical, pilares con carga horizontal, cargas y momentos en todos los nudos
// de fachada, y resultados sintéticos pero verosímiles en todas las barras.
Modelo porticoGrande()
{
    constexpr int kPilares = 14;
    constexpr int kNiveles = 25;
    Modelo m;
    m.nNudos = kPilares * kNiveles;
    m.coordNudo.recrear(2, m.nNudos);
    m.apoyoNudo.recrear(3, m.nNudos);
    m.cargaNudoHip.recrear(kHipotesis, 3, m.nNudos);
    const auto nudo = [](int pilar, int nivel) { return nivel * kPilares + pilar + 1; };
    for (int nivel = 0; nivel < kNiveles; ++nivel)
        for (int p = 0; p < kPilares; ++p) {
            const int n = nudo(p, nivel);
            m.coordNudo(1, n) = 500.0 * p;
            m.coordNudo(2, n) = 300.0 * nivel;
            if (nivel == 0) m.apoyoNudo(1, n) = m.apoyoNudo(2, n) = m.apoyoNudo(3, n) = 1;
            if (p == 0 || p == kPilares - 1) {
                m.cargaNudoHip(1, 1, n) = 2000;
                m.cargaNudoHip(1, 2, n) = -3000;
                m.cargaNudoHip(1, 3, n) = 10000;
            }
        }

    m.nSecciones = 2;
    m.propSeccion.recrear(kPropiedadesSeccion, 2);
    m.nombreSeccion.recrear(2);
    m.nombreSeccion(1) = "HEB300";
    m.nombreSeccion(2) = "IPE400";
    for (int s = 1; s <= 2; ++s) {
        m.propSeccion(1, s) = 2.1e6;
        m.propSeccion(4, s) = 100;
        m.propSeccion(5, s) = 20000.0 * s;
    }

    m.nBarras = kPilares * (kNiveles - 1) + (kPilares - 1) * (kNiveles - 1);
    m.defBarra.recrear(6, m.nBarras);
    m.geomBarra.recrear(5, m.nBarras);
    m.cargaBarraHip.recrear(kHipotesis, 3, m.nBarras);
    int b = 0;
    for (int nivel = 1; nivel < kNiveles; ++nivel) {
        for (int p = 0; p < kPilares; ++p) {
            ++b;
            m.defBarra(1, b) = nudo(p, nivel - 1);
            m.defBarra(2, b) = nudo(p, nivel);
            m.defBarra(3, b) = 1;
            m.cargaBarraHip(1, 1, b) = 5;
        }
        for (int p = 0; p + 1 < kPilares; ++p) {
            ++b;
            m.defBarra(1, b) = nudo(p, nivel);
            m.defBarra(2, b) = nudo(p + 1, nivel);
            m.defBarra(3, b) = 2;
            if (p % 4 == 3) m.defBarra(5, b) = 1;
            m.cargaBarraHip(1, 2, b) = -30;
        }
    }
    combinarCargas(m);
    reconstruirIncidencia(m);

    m.gdlNudo.recrear(3, m.nNudos);
    m.despNudo.recrear(3, m.nNudos);
    m.esfExtremo.recrear(6, m.nBarras);
    m.resRotula.recrear(2, m.nBarras);
    for (int n = 1; n <= m.nNudos; ++n) {
        const double y = m.coordNudo(2, n);
        m.despNudo(1, n) = 0.0004 * y;
        m.despNudo(2, n) = -0.00005 * y;
        m.despNudo(3, n) = -0.0001 * std::sin(n);
    }
    for (int k = 1; k <= m.nBarras; ++k) {
        const double L = std::hypot(
            m.coordNudo(1, m.defBarra(2, k)) - m.coordNudo(1, m.defBarra(1, k)),
            m.coordNudo(2, m.defBarra(2, k)) - m.coordNudo(2, m.defBarra(1, k)));
        m.geomBarra(1, k) = L;
        const double q = 30;
        const double e[6] = {(k % 3 == 0 ? 1 : -1) * 8000.0, q * L / 2, -q * L * L / 12,
                             (k % 3 == 0 ? -1 : 1) * 8000.0, q * L / 2, q * L * L / 12};
        for (int c = 1; c <= 6; ++c) m.esfExtremo(c, k) = e[c - 1];
    }
    m.hayResultados = 1;
    m.tipoCalculo = TipoCalculo::lineal;
    m.nombreProyecto = "grande";
    return m;
}

EstadoVista vistaCompleta(const Modelo &m)
{
    EstadoVista v;
    Interruptores &i = v.interruptores;
    i.mostrarNudos = i.mostrarBarras = i.mostrarSeccion = i.dibujaCargas = true;
    i.mostrarAxial = i.mostrarCortante = i.mostrarFlector = i.mostrarDeformadaReal = true;
    i.mostrarSustentaciones = i.geometriaPorticoBase = true;
    vbescalasBase(v, m);
    escalasIniciales(v);
    v.escalaFlector = 0.0004;
    v.escalaCortante = 0.01;
    v.escalaDeformada = 20;
    return v;
}

// Lienzo que no pinta: mide solo el recorrido del núcleo.
class LienzoNulo : public Lienzo {
public:
    void borrar() override {}
    void linea(double, double, double, double) override { ++primitivas; }
    void punto(double, double) override { ++primitivas; }
    void circulo(double, double, double, bool) override { ++primitivas; }
    void arco(double, double, double, double, double) override { ++primitivas; }
    void texto(double, double, std::string_view) override { ++primitivas; }
    double anchoTexto(std::string_view s) override { return 6.0 * static_cast<double>(s.size()); }
    double altoTexto(std::string_view) override { return 12; }
    long primitivas = 0;
};

void redibujadoCompletoQPainter(benchmark::State &estado, bool textos)
{
    Modelo m = porticoGrande();
    EstadoVista v = vistaCompleta(m);
    if (!textos) v.interruptores.mostrarNudos = v.interruptores.mostrarBarras =
        v.interruptores.mostrarSeccion = v.interruptores.mostrarAxial = false;
    LienzoImagen lienzo(QSize(1920, 1080));
    for (auto _ : estado) {
        salidasGraficas(v, m, Seleccion{}, lienzo);
        benchmark::DoNotOptimize(lienzo.imagen().constBits());
    }
    LienzoNulo cuenta;
    salidasGraficas(v, m, Seleccion{}, cuenta);
    estado.counters["primitivas"] = static_cast<double>(cuenta.primitivas);
    estado.counters["barras"] = m.nBarras;
}

void BM_RedibujadoCompleto(benchmark::State &estado) { redibujadoCompletoQPainter(estado, true); }
void BM_RedibujadoSinTextos(benchmark::State &estado) { redibujadoCompletoQPainter(estado, false); }

void BM_RecorridoNucleoSinPintar(benchmark::State &estado)
{
    Modelo m = porticoGrande();
    EstadoVista v = vistaCompleta(m);
    LienzoNulo lienzo;
    for (auto _ : estado) {
        salidasGraficas(v, m, Seleccion{}, lienzo);
        benchmark::DoNotOptimize(lienzo.primitivas);
    }
}

} // namespace

BENCHMARK(BM_RedibujadoCompleto)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedibujadoSinTextos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecorridoNucleoSinPintar)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
