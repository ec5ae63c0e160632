// carpetaTrabajo.cpp — carpeta temporal propia (0700) hecha carpeta actual durante un cálculo.
#include "calculo/carpetaTrabajo.h"

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace kesto {

namespace fs = std::filesystem;

#if !defined(_WIN32)
namespace {

// Dónde crear la carpeta propia: donde diga el usuario con TMPDIR (o las otras variables de
// temporales) o, si no dice nada, en su carpeta de ejecución, en /dev/shm y en la temporal del
// sistema, por este orden; las dos primeras suelen estar en memoria y se crean y borran antes.
std::vector<fs::path> basesTemporales()
{
    std::error_code ec;
    for (const char *variable : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) {
        const char *valor = std::getenv(variable);
        if (valor == nullptr || *valor == '\0') continue;
        const fs::path base = fs::temp_directory_path(ec);
        if (ec) return {};
        return {base};
    }
    std::vector<fs::path> bases;
    if (const char *ejecucion = std::getenv("XDG_RUNTIME_DIR"); ejecucion != nullptr && *ejecucion == '/')
        bases.emplace_back(ejecucion);
    bases.emplace_back("/dev/shm");
    const fs::path sistema = fs::temp_directory_path(ec);
    if (!ec) bases.push_back(sistema);
    return bases;
}

} // namespace
#endif

CarpetaDeTrabajo::CarpetaDeTrabajo()
{
    std::error_code ec;
    const fs::path antes = fs::current_path(ec);
    if (ec) return;
#if !defined(_WIN32)
    for (const fs::path &base : basesTemporales()) {
        std::string plantilla = (base / "kesto2d-XXXXXX").string();
        if (mkdtemp(plantilla.data()) == nullptr) continue;
        fs::current_path(plantilla, ec);
        if (!ec) {
            propia_ = plantilla;
            anterior_ = antes;
            return;
        }
        ::rmdir(plantilla.c_str());
    }
    // Nadie, ni el administrador, crea ficheros en /proc: la biblioteca no puede abrir "ATMP"
    // y calcula en memoria, sin tocar la carpeta del usuario.
    fs::current_path("/proc", ec);
    if (!ec) anterior_ = antes;
#else
    const fs::path base = fs::temp_directory_path(ec);
    if (ec) return;
    std::random_device azar;
    for (int k = 0; k < 100 && propia_.empty(); ++k) {
        const fs::path p = base / ("kesto2d-" + std::to_string(azar()));
        if (fs::create_directory(p, ec)) {
            fs::current_path(p, ec);
            if (!ec) {
                propia_ = p;
                anterior_ = antes;
            }
        }
    }
#endif
}

CarpetaDeTrabajo::~CarpetaDeTrabajo()
{
    std::error_code ec;
    if (!anterior_.empty()) fs::current_path(anterior_, ec);
    if (propia_.empty()) return;
#if !defined(_WIN32)
    if (::rmdir(propia_.c_str()) == 0) return;  // lo normal: la biblioteca ya borró lo suyo
#endif
    fs::remove_all(propia_, ec);
}

} // namespace kesto
