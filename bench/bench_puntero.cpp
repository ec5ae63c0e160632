// bench_puntero.cpp — el ratón sobre la estructura más grande admitida (350 nudos, 648 barras):
// un movimiento en modo barra por ratón (nudo más cercano y forma del puntero), un paso de la
// banda elástica en un área de 1920 × 1080 (evento y repintado de su zona) y una ventana que
// selecciona todas las barras seguida de un redibujado completo.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include <benchmark/benchmark.h>

#include "interfaz/dibujo.h"
#include "interfaz/puntero.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/lienzoQt.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"
#include "porticoRegular.h"

namespace {

using namespace kesto;
using bench::porticoGrande;

EstadoVista vistaEncuadrada(const Modelo &m, Lienzo &lienzo)
{
    EstadoVista v;
    vbescalasBase(v, m);
    escalasIniciales(v);
    escalaFondo(v, lienzo);
    return v;
}

Seleccion seleccionVacia(const Modelo &m)
{
    Seleccion s;
    s.nudoSel.recrear(m.nNudos);
    s.barraSel.recrear(m.nBarras);
    return s;
}

// Movimiento del puntero en modo barra por ratón: recorre el área de lado a lado.
void BM_MovimientoBarraPorRaton(benchmark::State &estado)
{
    const Modelo m = porticoGrande();
    LienzoGrabado lienzo;
    EstadoVista v = vistaEncuadrada(m, lienzo);
    v.modoBarraRaton = 1;
    double u = lienzo.origenX();
    long cruces = 0;
    for (auto _ : estado) {
        u += 0.37;
        if (u > lienzo.origenX() + Lienzo::kAncho) u = lienzo.origenX();
        const FormaPuntero f = formaPuntero(m, v, u, lienzo.origenY() - 384);
        cruces += f == FormaPuntero::Cruz;
        benchmark::DoNotOptimize(f);
    }
    estado.counters["nudos"] = m.nNudos;
    benchmark::DoNotOptimize(cruces);
}

// Un paso de la banda: evento de movimiento con el botón izquierdo y repintado de su zona sobre
// la imagen guardada con la estructura entera.
void BM_PasoBandaElastica(benchmark::State &estado)
{
    Modelo m = porticoGrande();
    Seleccion s = seleccionVacia(m);
    EstadoVista v;
    Fondo fondo;
    fondo.resize(1920, 1080);
    fondo.setDibujoCompleto([&](Lienzo &l) {
        vbescalasBase(v, m);
        escalasIniciales(v);
        salidasGraficas(v, m, s, l);
    });
    Fondo::ManejoPuntero manejo;
    manejo.vista = [&v]() -> const EstadoVista & { return v; };
    manejo.forma = [&](double u, double w) { return formaPuntero(m, v, u, w); };
    manejo.soltado = [](const Rectangulo &, bool) {};
    fondo.fijarManejoPuntero(std::move(manejo));
    fondo.show();
    QCoreApplication::processEvents();
    fondo.redibujar();

    const QPointF inicio(100, 100);
    QMouseEvent pulsa(QEvent::MouseButtonPress, inicio, fondo.mapToGlobal(inicio), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&fondo, &pulsa);
    int paso = 0;
    for (auto _ : estado) {
        paso = (paso + 7) % 1700;
        const QPointF p(150 + paso, 120 + paso / 2);
        QMouseEvent mueve(QEvent::MouseMove, p, fondo.mapToGlobal(p), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fondo, &mueve);
        QCoreApplication::processEvents();  // repinta solo la zona pendiente: la de la banda
    }
    estado.counters["ancho"] = fondo.width();
    estado.counters["alto"] = fondo.height();
}

// Ventana que coge todas las barras y redibujado completo en 1920 × 1080.
void BM_VentanaTodasLasBarras(benchmark::State &estado, bool conRedibujado)
{
    Modelo m = porticoGrande();
    LienzoImagen lienzo(QSize(1920, 1080));
    EstadoVista v = vistaEncuadrada(m, lienzo);
    Seleccion s = seleccionVacia(m);
    const Rectangulo todo{v.vistaBase.izq - 10, -10, v.vistaBase.izq + v.vistaBase.ancho + 10,
                          v.vistaBase.sup + 10};
    for (auto _ : estado) {
        seleccionarConPuntero(m, v, s, todo, false);
        if (conRedibujado) {
            salidasGraficas(v, m, s, lienzo);
            benchmark::DoNotOptimize(lienzo.imagen().constBits());
        }
        benchmark::DoNotOptimize(s.nBarrasSel);
    }
    estado.counters["barrasElegidas"] = s.nBarrasSel;
}

void BM_VentanaSeleccion(benchmark::State &estado) { BM_VentanaTodasLasBarras(estado, false); }
void BM_VentanaSeleccionYRedibujado(benchmark::State &estado)
{
    BM_VentanaTodasLasBarras(estado, true);
}

} // namespace

BENCHMARK(BM_MovimientoBarraPorRaton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasoBandaElastica)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VentanaSeleccion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_VentanaSeleccionYRedibujado)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
