// bench_solver.cpp — velocidad de la biblioteca Kesto en pórticos regulares de n vanos y n
// plantas (hasta 12 × 12, 468 gdl libres, el mayor bajo 500): una llamada lineal y una de
// segundo orden a KESTO cargada por su nombre, y resolverSistema frente a la eliminación
// completa de la misma matriz, con el cociente de tiempos.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "ecuaciones.h"
#include "interno.h"
#include "kesto.h"

namespace {

// Pórtico regular con las matrices en el orden de la llamada: nudos numerados planta a planta
// (la primera fila empotrada), pilares de 300 cm, vanos de 500 cm, carga repartida en las
// vigas y viento en los nudos de la izquierda.
struct Portico {
    // Two sections, property rows filled for section 1 (pilar) and section 2 (viga).
    int nNudos = 0, nBarras = 0, nSecciones = 2;
    // The flat arrays are column-major: component k of item i sits at (i−1) + count·(k−1), as
    // coord and apoyo show below.
    std::vector<double> coord, prop, cargaNudo, cargaBarra, esf, desp, rot;
    std::vector<int32_t> gdl, apoyo, def;

    explicit Portico(int n)
    {
        // Counts: for n = 2 there are 9 nodes and 3·2 columns + 2·2 beams = 10 bars. For n = 12
        // there are 169 nodes and 300 bars.
        const int porPlanta = n + 1;
        nNudos = porPlanta * (n + 1);
        nBarras = porPlanta * n + n * n;
        coord.assign(2 * nNudos, 0.0);
        apoyo.assign(3 * nNudos, 0);
        cargaNudo.assign(3 * nNudos, 0.0);
        def.assign(6 * nBarras, 0);
        cargaBarra.assign(3 * nBarras, 0.0);
        prop.assign(20 * nSecciones, 0.0);
        // p(k, s) is property k of section s, using the same column-major layout as the other
        // arrays.
        auto p = [this](int k, int s) -> double & { return prop[(s - 1) + nSecciones * (k - 1)]; };
        const double secciones[2][3] = {{150.0, 30000.0, 0}, {80.0, 20000.0, 0}}; // pilar, viga
        for (int s = 1; s <= 2; ++s) {
            p(1, s) = 2.1e6;
            p(2, s) = 1.2e-5;
            p(3, s) = 2600.0;
            p(4, s) = secciones[s - 1][0];
            p(5, s) = secciones[s - 1][1];
            p(6, s) = secciones[s - 1][1] / 10.0;
            p(20, s) = 1.5;
        }
        for (int planta = 0; planta <= n; ++planta) {
            for (int c = 0; c < porPlanta; ++c) {
                // Nodes are numbered floor by floor. For n = 2, floor 1, column 0 is node 4.
                const int i = planta * porPlanta + c + 1;
                coord[i - 1] = 500.0 * c;
                coord[i - 1 + nNudos] = 300.0 * planta;
                // Only the base floor gets all three restraint flags; every other node stays free.
                if (planta == 0)
                    for (int k = 0; k < 3; ++k) apoyo[i - 1 + nNudos * k] = 1;
                if (planta > 0 && c == 0) cargaNudo[i - 1] = 2000.0;
            }
        }
        int b = 0;
        // Appends bar b. Rows 1 to 3 of def hold its start node, end node and section, and row 2
        // of cargaBarra holds q.
        auto barra = [&](int i, int j, int s, double q) {
            ++b;
            def[b - 1] = i;
            def[b - 1 + nBarras] = j;
            def[b - 1 + 2 * nBarras] = s;
            cargaBarra[b - 1 + nBarras] = q;
        };
        for (int planta = 1; planta <= n; ++planta) {
            for (int c = 0; c < porPlanta; ++c) {
                const int i = planta * porPlanta + c + 1;
                // For each node, its column from the node below comes first, then its beam from
                // the left neighbour, so columns and beams interleave within a floor.
                barra(i - porPlanta, i, 1, 0.0);
                if (c > 0) barra(i - 1, i, 2, -10.0);
            }
        }
        // Output arrays start at zero. gdl is left for the call to fill.
        esf.assign(6 * nBarras, 0.0);
        desp.assign(3 * nNudos, 0.0);
        rot.assign(2 * nBarras, 0.0);
        gdl.assign(3 * nNudos, 0);
    }

    // codigo goes in as KESTO_VERSION_INTERFAZ and whatever f leaves in it is returned. The arrays
    // are not reset between calls, so each repeated call starts from the previous outputs.
    int32_t llamar(KestoFuncion f, int32_t tipo, int32_t &iter)
    {
        int32_t codigo = KESTO_VERSION_INTERFAZ, paso = 1;
        f(coord.data(), prop.data(), cargaNudo.data(), cargaBarra.data(), esf.data(), desp.data(),
          rot.data(), gdl.data(), apoyo.data(), def.data(), nNudos, nBarras, nSecciones, tipo,
          &codigo, &iter, 1, &paso);
        return codigo;
    }
};

KestoFuncion kesto()
{
    // The library is loaded once, on the first call, through a function-local static. The result
    // is null if dlopen or dlsym fails, and every later call gets the same value.
    static const KestoFuncion f = [] {
        void *h = dlopen(KESTO_RUTA_BIBLIOTECA, RTLD_NOW | RTLD_LOCAL);
        return h ? reinterpret_cast<KestoFuncion>(dlsym(h, KESTO_SIMBOLO)) : nullptr;
    }();
    return f;
}

void llamadaKesto(benchmark::State &state, int32_t tipo)
{
    Portico p(static_cast<int>(state.range(0)));
    if (kesto() == nullptr) {
        state.SkipWithError("no se carga la biblioteca Kesto");
        return;
    }
    int32_t iter = 0, estado = 0;
    for (auto _ : state) {
        estado = p.llamar(kesto(), tipo, iter);
        benchmark::DoNotOptimize(p.desp.data());
    }
    // Only the state of the last call is checked. Any value below 0 or above
    // KESTO_ESTADO_MAX_CIFRAS marks the run as failed.
    if (estado < 0 || estado > KESTO_ESTADO_MAX_CIFRAS) state.SkipWithError("cálculo fallido");
    // Free degrees of freedom: 3 per node on the n floors above the base, with n+1 nodes each. For
    // n = 12 this is 3·12·13 = 468.
    state.counters["gdl"] = 3.0 * state.range(0) * (state.range(0) + 1);
    state.counters["estado"] = estado;
    state.counters["iteraciones"] = iter;
}

void kestoLineal(benchmark::State &state) { llamadaKesto(state, 1); }
void kestoSegundoOrden(benchmark::State &state) { llamadaKesto(state, 2); }

// Matriz de rigidez del pórtico montada por los pasos de la biblioteca.
kesto::Trabajo trabajo;

int montarMatriz(Portico &p)
{
    // Builds a Llamada over the Portico arrays, with the item count of each array, without copying
    // the data.
    kesto::Llamada ll;
    ll.coordNudo = {p.coord.data(), p.nNudos};
    ll.propSeccion = {p.prop.data(), p.nSecciones};
    ll.cargaNudoComb = {p.cargaNudo.data(), p.nNudos};
    ll.cargaBarraComb = {p.cargaBarra.data(), p.nBarras};
    ll.esfExtremo = {p.esf.data(), p.nBarras};
    ll.despNudo = {p.desp.data(), p.nNudos};
    ll.resRotula = {p.rot.data(), p.nBarras};
    ll.gdlNudo = {p.gdl.data(), p.nNudos};
    ll.apoyoNudo = {p.apoyo.data(), p.nNudos};
    ll.defBarra = {p.def.data(), p.nBarras};
    ll.nNudos = p.nNudos;
    ll.nBarras = p.nBarras;
    ll.nSecciones = p.nSecciones;
    ll.tipoCalculo = 1;
    int32_t iter = 0;
    ll.iterCalculo = &iter;
    // numerarGdl sets trabajo.nGdl before rigidezBarras builds the matrix into trabajo with that
    // size.
    trabajo.nGdl = kesto::numerarGdl(ll);
    kesto::rigidezBarras(ll, trabajo);
    return trabajo.nGdl;
}

// Eliminación completa: el triple bucle sin saltar nada.
void tripleBucle(double *a, double *b, int n)
{
    // 1-based access to a column-major n × n matrix. size_t keeps n·(c−1) from overflowing int.
    auto A = [a, n](int r, int c) -> double & { return a[(r - 1) + static_cast<std::size_t>(n) * (c - 1)]; };
    for (int i = 1; i <= n; ++i) {
        // Row i right of the diagonal is divided by the pivot. Column i below it keeps the
        // unscaled values, and each update is mirrored, (r,j) and (j,r), so the remaining block
        // stays symmetric.
        const double p = A(i, i);
        for (int j = i + 1; j <= n; ++j) {
            A(i, j) = A(i, j) / p;
            for (int r = j; r <= n; ++r) {
                const double v = A(r, j) - A(i, j) * A(r, i);
                A(r, j) = v;
                A(j, r) = v;
            }
        }
    }
    // Forward pass: uses the scaled factors of row i on the later entries, then divides by the
    // diagonal.
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) b[j - 1] -= A(i, j) * b[i - 1];
        b[i - 1] = b[i - 1] / A(i, i);
    }
    // Back substitution. Afterwards b holds the solution.
    for (int i = n - 1; i >= 1; --i)
        for (int j = i + 1; j <= n; ++j) b[i - 1] -= A(i, j) * b[j - 1];
}

// El algoritmo tal cual, saltando los multiplicadores nulos pero sin limitar las filas a la
// envolvente.
void sinEnvolvente(double *a, int n)
{
    auto A = [a, n](int r, int c) -> double & { return a[(r - 1) + static_cast<std::size_t>(n) * (c - 1)]; };
    for (int i = 1; i <= n; ++i) {
        const double p = A(i, i);
        for (int j = i + 1; j <= n; ++j) {
            const double t = A(i, j);
            // A zero A(i,j) would change nothing in column j, so the whole inner loop is skipped.
            // The row range is still every row from j to n.
            if (t == 0.0) continue;
            A(i, j) = t / p;
            for (int r = j; r <= n; ++r) {
                const double v = A(r, j) - A(i, j) * A(r, i);
                A(r, j) = v;
                A(j, r) = v;
            }
        }
    }
}

template <class F>
double segundos(F &&f)
{
    // Wall time of one call of f, measured with steady_clock.
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// resolverSistema en la envolvente, con el cociente frente al triple bucle completo sobre la
// misma matriz (mejor de tres pasadas de este) y frente a la factorización sin envolvente.
void resolverFrenteATripleBucle(benchmark::State &state)
{
    Portico p(static_cast<int>(state.range(0)));
    const int n = montarMatriz(p);
    // The assembled matrix, n·n doubles, is copied out once. Each timed pass restores a from this
    // copy, so every pass factorises the same untouched matrix.
    const std::vector<double> matriz(trabajo.rigidezGlobal, trabajo.rigidezGlobal + static_cast<std::size_t>(n) * n);
    std::vector<double> a(matriz.size()), b(n, 1.0);

    // The best of three runs is kept, so a single slow pass does not inflate the reference time.
    double mejorTriple = 1e30;
    for (int k = 0; k < 3; ++k) {
        std::copy(matriz.begin(), matriz.end(), a.begin());
        std::fill(b.begin(), b.end(), 1.0);
        mejorTriple = std::min(mejorTriple, segundos([&] { tripleBucle(a.data(), b.data(), n); }));
    }
    // The last component of the triple-loop solution is kept as the reference for the check below.
    const double solucionTriple = b[n - 1];
    double mejorSinEnvolvente = 1e30;
    // Only the factorisation is timed here, and b is not used.
    for (int k = 0; k < 3; ++k) {
        std::copy(matriz.begin(), matriz.end(), a.begin());
        mejorSinEnvolvente = std::min(mejorSinEnvolvente, segundos([&] { sinEnvolvente(a.data(), n); }));
    }

    double total = 0.0;
    int32_t estado = 0;
    // Each iteration restores a and b, and only the resolverSistema call goes into
    // SetIterationTime.
    for (auto _ : state) {
        std::copy(matriz.begin(), matriz.end(), a.begin());
        std::fill(b.begin(), b.end(), 1.0);
        estado = 0;
        const double t = segundos([&] { kesto::resolverSistema(a.data(), b.data(), n, estado); });
        state.SetIterationTime(t);
        total += t;
    }
    // Relative tolerance of 1e-9: a reference of 2.0 allows a difference of 2e-9.
    if (estado > KESTO_ESTADO_MAX_CIFRAS ||
        std::fabs(b[n - 1] - solucionTriple) > 1e-9 * std::fabs(solucionTriple))
        state.SkipWithError("la solución no coincide con la del triple bucle");
    // Mean time of resolverSistema per iteration.
    const double medio = total / static_cast<double>(state.iterations());
    state.counters["gdl"] = n;
    state.counters["tripleBucle_ms"] = mejorTriple * 1e3;
    // A ratio above 1 means resolverSistema is faster: 40 ms against 2 ms gives 20.
    state.counters["cociente"] = mejorTriple / medio;
    state.counters["cocienteSinEnvolvente"] = mejorSinEnvolvente / medio;
}

void tamanos(benchmark::internal::Benchmark *b)
{
    // Even sizes from 2 × 2 to 12 × 12.
    for (int n : {2, 4, 6, 8, 10, 12}) b->Arg(n);
}

BENCHMARK(kestoLineal)->Apply(tamanos)->Unit(benchmark::kMicrosecond);
BENCHMARK(kestoSegundoOrden)->Apply(tamanos)->Unit(benchmark::kMicrosecond);
// UseManualTime makes the reported time the resolverSistema time alone, without the copying.
BENCHMARK(resolverFrenteATripleBucle)->Apply(tamanos)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

// El fichero auxiliar "ATMP" va a una carpeta temporal propia.
int main(int argc, char **argv)
{
    namespace fs = std::filesystem;
    const fs::path carpeta = fs::temp_directory_path() / "kesto_bench_solver";
    fs::create_directories(carpeta);
    const fs::path anterior = fs::current_path();
    // The working directory is changed before any benchmark runs, so the library writes its files
    // into this folder.
    fs::current_path(carpeta);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::current_path(anterior);
    // The error_code overload keeps a failed removal from throwing at exit.
    std::error_code ec;
    fs::remove_all(carpeta, ec);
    return 0;
}
