// bench_sesion.cpp — coste de un cambio del modelo por la sesión (instantánea para deshacer) y
// memoria del historial de 100 pasos en la estructura más grande admitida (350 nudos, 648 barras).
#include <benchmark/benchmark.h>

#include "interfaz/sesion.h"
#include "porticoRegular.h"

namespace {

using namespace kesto;
using bench::porticoGrande;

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
