// bench_procesos.cpp — procesos enteros cronometrados por turnos en la misma ejecución, para dar
// cocientes que no dependen de la carga de la máquina: /bin/true, kesto2d --version y
// kesto2d --calcular del pórtico de 10 × 10 (con la escritura y el fsync de sus resultados).
// Los contadores "version/true" y "calcular/version" son cocientes de medianas.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "modelo/archivoProyecto.h"
#include "porticoRegular.h"

// The process environment, passed unchanged to every spawned program.
extern char **environ;

namespace {

using namespace kesto;
namespace fs = std::filesystem;

// Segundos que tarda el proceso, de lanzarlo a recogerlo; negativo si falla.
double cronometrar(const std::vector<std::string> &argumentos, const fs::path &carpeta)
{
    // argv points into the strings of argumentos and ends with the null pointer that posix_spawn
    // requires.
    std::vector<char *> argv;
    for (const auto &a : argumentos) argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    // Standard output and error go to /dev/null, so writing to a terminal is not part of the
    // measured time.
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    // The child inherits the working directory. Switching into carpeta lets the relative project
    // name resolve there; the previous directory is restored afterwards.
    const fs::path anterior = fs::current_path();
    fs::current_path(carpeta);
    const auto inicio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawn does no PATH search, so argv[0] must be a usable path as given.
    const int r = posix_spawn(&pid, argv[0], &acciones, nullptr, argv.data(), environ);
    int estado = 0;
    if (r == 0) waitpid(pid, &estado, 0);
    const auto fin = std::chrono::steady_clock::now();
    fs::current_path(anterior);
    posix_spawn_file_actions_destroy(&acciones);
    // A spawn failure, an abnormal end or a non-zero exit status all give −1.
    if (r != 0 || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) return -1;
    return std::chrono::duration<double>(fin - inicio).count();
}

// Takes the vector by value, so sorting leaves the caller's samples untouched. With an even count
// it takes the upper middle: 4 values give index 2. An empty vector gives 0.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_ProcesosPorTurnos(benchmark::State &estado)
{
    // mkdtemp replaces the XXXXXX in place, so plantilla becomes the created path.
    std::string plantilla = (fs::temp_directory_path() / "kesto_bench_XXXXXX").string();
    if (mkdtemp(plantilla.data()) == nullptr) {
        estado.SkipWithError("no se puede crear una carpeta temporal");
        return;
    }
    const fs::path carpeta = plantilla;
    const Modelo m = bench::porticoRegular(10);
    if (escribirFicheroProyecto(m, (carpeta / "portico10x10.kesto").string()) != ErrorGuardado::Ninguno) {
        estado.SkipWithError("no se puede escribir el proyecto");
        return;
    }
    const std::vector<std::string> verdad{"/bin/true"};
    const std::vector<std::string> version{KESTO_PROGRAMA, "--version"};
    const std::vector<std::string> calcular{KESTO_PROGRAMA, "--calcular", "portico10x10.kesto"};
    std::vector<double> tVerdad, tVersion, tCalcular;
    // Each iteration runs the three processes in turn, so any change in machine load affects all
    // three alike.
    for (auto _ : estado) {
        const double a = cronometrar(verdad, carpeta);
        const double b = cronometrar(version, carpeta);
        const double c = cronometrar(calcular, carpeta);
        // Stops at the first failing process. The samples gathered before it still feed the
        // medians below.
        if (a < 0 || b < 0 || c < 0) {
            estado.SkipWithError("un proceso ha fallado");
            break;
        }
        tVerdad.push_back(a);
        tVersion.push_back(b);
        tCalcular.push_back(c);
        // The manual iteration time is the sum of the three process times.
        estado.SetIterationTime(a + b + c);
    }
    fs::remove_all(carpeta);
    const double mVerdad = mediana(tVerdad), mVersion = mediana(tVersion), mCalcular = mediana(tCalcular);
    estado.counters["true_us"] = mVerdad * 1e6;
    estado.counters["version_us"] = mVersion * 1e6;
    estado.counters["calcular_us"] = mCalcular * 1e6;
    // Ratios of medians cancel the common machine speed. For example, medians of 1 ms and 3 ms
    // give version/true = 3.
    estado.counters["version/true"] = mVersion / mVerdad;
    estado.counters["calcular/version"] = mCalcular / mVersion;
}
// 300 fixed iterations, that is 900 processes, with the manual times above.
BENCHMARK(BM_ProcesosPorTurnos)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
