// bench_resultados.cpp — el fichero de resultados del pórtico de 10 × 10 (121 nudos, 210 barras,
// unos 30 000 números) escrito en memoria con textoResultados; y los patrones de números por
// separado, en las formas que más escribe ese fichero.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

#include "calculo/conductor.h"
#include "calculo/enlaceKesto.h"
#include "comun/avisos.h"
#include "comun/formato.h"
#include "porticoRegular.h"
#include "resultados/archivoResultados.h"

namespace {

using namespace kesto;
namespace fs = std::filesystem;

// Calcula el pórtico con la biblioteca construida, desde una carpeta propia (su fichero ATMP).
Modelo porticoCalculado(int n)
{
    Modelo m = bench::porticoRegular(n);
    std::string plantilla = (fs::temp_directory_path() / "kesto_bench_XXXXXX").string();
    if (mkdtemp(plantilla.data()) == nullptr) return m;
    const fs::path anterior = fs::current_path();
    fs::current_path(plantilla);
    AvisosGrabados avisos;
    EnlaceKesto enlace({fs::path(KESTO_RUTA_BIBLIOTECA).parent_path().string()}, false);
    GanchosCalculo ganchos;
    calculoPorticoDesplazado(m, 1, avisos, enlace, ganchos);
    fs::current_path(anterior);
    fs::remove_all(plantilla);
    return m;
}

void BM_FicheroResultados10x10(benchmark::State &estado)
{
    Modelo m = porticoCalculado(10);
    if (m.hayResultados != 1) {
        estado.SkipWithError("el cálculo del pórtico no ha dejado resultados");
        return;
    }
    std::size_t bytes = 0;
    for (auto _ : estado) {
        const std::string texto = textoResultados(m);
        bytes = texto.size();
        benchmark::DoNotOptimize(texto.data());
    }
    estado.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FicheroResultados10x10)->Unit(benchmark::kMillisecond);

constexpr std::size_t kNumeros = 4096;  // potencia de dos: el índice da la vuelta con una máscara

// Números de la escala de un cálculo (1e-6 a 1e6, con signo), siempre los mismos.
std::vector<double> numerosDeCalculo()
{
    std::mt19937_64 g(7);
    std::uniform_real_distribution<double> exponente(-6, 6);
    std::vector<double> v(kNumeros);
    for (auto &x : v) x = ((g() & 1) ? -1 : 1) * std::pow(10.0, exponente(g));
    return v;
}

// Un patrón sobre esos números, desmontado en cada llamada y con su propia cadena.
void BM_Patron(benchmark::State &estado, const char *patron)
{
    const std::vector<double> v = numerosDeCalculo();
    std::size_t i = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(formatear(v[i++ & (kNumeros - 1)], patron, '.'));
    }
}
BENCHMARK_CAPTURE(BM_Patron, fijo, "#####0.000");
BENCHMARK_CAPTURE(BM_Patron, exponencial, "0.000 E-");
BENCHMARK_CAPTURE(BM_Patron, entero, "#0");

// Patrón desmontado al compilar y texto que crece sin cadenas intermedias.
void BM_AnadirFijo(benchmark::State &estado)
{
    const std::vector<double> v = numerosDeCalculo();
    std::string texto;
    texto.reserve(kNumeros * 24);
    std::size_t i = 0;
    for (auto _ : estado) {
        if ((i & (kNumeros - 1)) == 0) texto.clear();
        anadirFormato(texto, v[i++ & (kNumeros - 1)], "#####0.000", '.');
        benchmark::DoNotOptimize(texto.data());
    }
}
BENCHMARK(BM_AnadirFijo);

// Como en el fichero: la forma fija escrita directamente en un búfer con sitio de sobra.
void BM_EscribirFijoCorto(benchmark::State &estado)
{
    const std::vector<double> v = numerosDeCalculo();
    std::vector<char> bufer(kNumeros * kMaxFijoCorto);
    char *w = bufer.data();
    std::size_t i = 0;
    for (auto _ : estado) {
        if ((i & (kNumeros - 1)) == 0) w = bufer.data();
        char *fin = escribirFijoCorto(w, v[i++ & (kNumeros - 1)], "#####0.000", '.');
        if (fin != nullptr) w = fin;
        benchmark::DoNotOptimize(w);
    }
}
BENCHMARK(BM_EscribirFijoCorto);

} // namespace

BENCHMARK_MAIN();
