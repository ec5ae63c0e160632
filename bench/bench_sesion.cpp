// bench_sesion.cpp — coste de un cambio del modelo por la sesión (instantánea para deshacer) y
// memoria del historial de 100 pasos en la estructura más grande admitida (350 nudos, 648 barras).
#include <benchmark/benchmark.h>

#include "calculo/fabricaModelos.h"
#include "interfaz/sesion.h"

namespace {

using namespace kesto;

// Pórtico de 14 pilares y 25 niveles con cargas en todas las barras.
Modelo porticoGrande()
{
    pruebas::FabricaModelo f;
    const int pilar = f.seccion(2.1e6, 149, 25170, 1.17, "HEB300");
    const int viga = f.seccion(2.1e6, 84.5, 23130, 0.66, "IPE400");
    constexpr int kPilares = 14, kNiveles = 25;
    for (int nivel = 0; nivel < kNiveles; ++nivel)
        for (int p = 0; p < kPilares; ++p)
            f.nudo(500.0 * p, 300.0 * nivel, nivel == 0, nivel == 0, nivel == 0);
    const auto nudo = [](int p, int nivel) { return nivel * kPilares + p + 1; };
    for (int nivel = 1; nivel < kNiveles; ++nivel) {
        for (int p = 0; p < kPilares; ++p)
            f.cargaBarra(1, f.barra(nudo(p, nivel - 1), nudo(p, nivel), pilar), 5, 0);
        for (int p = 0; p + 1 < kPilares; ++p)
            f.cargaBarra(1, f.barra(nudo(p, nivel), nudo(p + 1, nivel), viga), 0, -30);
    }
    Modelo m = f.construir();
    m.nombreProyecto = "grande";
    return m;
}

void moverNudo(Sesion &s, int i)
{
    s.cambiar("mover nudo", [i](Modelo &m, Seleccion &) {
        m.coordNudo(1, 1 + i % m.nNudos) += 1;
        return true;
    });
}

// Un cambio con su instantánea, combinarCargas y reconstruirIncidencia.
void BM_CambioConDeshacer(benchmark::State &estado)
{
    Sesion s;
    s.abrir(porticoGrande());
    int i = 0;
    for (auto _ : estado) moverNudo(s, i++);
}
BENCHMARK(BM_CambioConDeshacer)->Unit(benchmark::kMillisecond);

// Memoria de un historial lleno de 100 pasos.
void BM_MemoriaDeCienPasos(benchmark::State &estado)
{
    Sesion s;
    s.abrir(porticoGrande());
    for (int i = 0; i < int(Sesion::kPasosHistorial); ++i) moverNudo(s, i);
    for (auto _ : estado) benchmark::DoNotOptimize(s.memoriaHistorial());
    estado.counters["MiB_100_pasos"] = double(s.memoriaHistorial()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MemoriaDeCienPasos);

} // namespace

BENCHMARK_MAIN();
