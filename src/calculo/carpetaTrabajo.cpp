// carpetaTrabajo.cpp — carpeta temporal propia (0700) hecha carpeta actual durante un cálculo.
#include "calculo/carpetaTrabajo.h"

#include <cstdlib>
#include <random>
#include <string>
#include <system_error>

#if !defined(_WIN32)
#include <unistd.h>
#endif

namespace kesto {

namespace fs = std::filesystem;

CarpetaDeTrabajo::CarpetaDeTrabajo()
{
    std::error_code ec;
    const fs::path antes = fs::current_path(ec);
    if (ec) return;
#if !defined(_WIN32)
    const fs::path base = fs::temp_directory_path(ec);
    if (!ec) {
        std::string plantilla = (base / "kesto2d-XXXXXX").string();
        if (mkdtemp(plantilla.data()) != nullptr) {
            fs::current_path(plantilla, ec);
            if (!ec) {
                propia_ = plantilla;
                anterior_ = antes;
                return;
            }
            fs::remove(plantilla, ec);
        }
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
    if (!propia_.empty()) fs::remove_all(propia_, ec);
}

} // namespace kesto
