// cargaVentanas.cpp — carga por su nombre de la parte con ventanas y paso del control.
#include "aplicacion/cargaVentanas.h"

#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

#include "calculo/enlaceKesto.h"

#if !defined(_WIN32)
#include <dlfcn.h>
#endif

namespace kesto {

namespace fs = std::filesystem;

namespace {

// La biblioteca con la parte de ventanas, cargada y comprobada; nullptr (con el motivo ya en la
// salida de errores) si no se puede. No se descarga nunca: Qt termina sus objetos al salir.
void *abrirVentanas(const std::string &rutaPrograma)
{
    // An empty result from carpetaEjecutable means the folder is unknown. The fallback is the
    // parent of the absolute argv[0]. If that also fails, carpeta stays empty and fichero is just
    // the bare library name.
    std::string carpeta = carpetaEjecutable();
    if (carpeta.empty() && !rutaPrograma.empty()) {
        std::error_code ec;
        carpeta = fs::absolute(fs::path(rutaPrograma), ec).parent_path().string();
    }
    const std::string fichero = (fs::path(carpeta) / kNombreVentanas).string();
#if defined(_WIN32)
    // On Windows the library is never loaded, so every caller gets nullptr.
    std::cerr << "kesto2d: no se puede cargar la parte de ventanas " << fichero << '\n';
    return nullptr;
#else
    // RTLD_NOW resolves every symbol at load time, so missing dependencies fail here rather than
    // at the first call. RTLD_LOCAL keeps the library's symbols out of the global namespace.
    void *biblioteca = dlopen(fichero.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (biblioteca == nullptr) {
        // dlerror may return nullptr, so the reason is printed only when there is one.
        const char *motivo = dlerror();
        std::cerr << "kesto2d: no se puede cargar la parte de ventanas " << fichero;
        if (motivo != nullptr) std::cerr << " (" << motivo << ")";
        std::cerr << '\n';
        return nullptr;
    }
    const auto version =
        reinterpret_cast<RutinaVersionVentanas>(dlsym(biblioteca, kRutinaVersionVentanas));
    // The exported version string must match KESTO_VERSION_PROGRAMA exactly. Any difference, or a
    // missing symbol, rejects the library.
    if (version == nullptr || std::string_view(version()) != std::string_view(KESTO_VERSION_PROGRAMA)) {
        std::cerr << "kesto2d: la parte de ventanas " << fichero
                  << " no corresponde a esta versión del programa\n";
        return nullptr;
    }
    return biblioteca;
#endif
}

// Looks up a symbol by name and casts it to the function type the caller expects. A missing symbol
// is reported and gives nullptr.
template <typename Rutina>
Rutina rutinaDe(void *biblioteca, const char *nombre)
{
#if defined(_WIN32)
    (void)biblioteca;
    (void)nombre;
    return nullptr;
#else
    const auto r = reinterpret_cast<Rutina>(dlsym(biblioteca, nombre));
    if (r == nullptr)
        std::cerr << "kesto2d: a la parte de ventanas le falta la rutina " << nombre << '\n';
    return r;
#endif
}

} // namespace

int ejecutarVentanas(int argc, char **argv, const Opciones &opciones, const std::string &rutaPrograma)
{
    void *biblioteca = abrirVentanas(rutaPrograma);
    if (biblioteca == nullptr) return 1;
    const auto rutina = rutinaDe<RutinaVentanas>(biblioteca, kRutinaVentanas);
    if (rutina == nullptr) return 1;
    // The window routine's own return value becomes the program's exit code.
    return rutina(argc, argv, &opciones);
}

bool escritorPdfDeVentanas(const std::string &rutaPrograma, TrasCalculo &escritor)
{
    void *biblioteca = abrirVentanas(rutaPrograma);
    if (biblioteca == nullptr) return false;
    const auto rutina = rutinaDe<RutinaEscritorPdf>(biblioteca, kRutinaEscritorPdf);
    if (rutina == nullptr) return false;
    // The routine fills in escritor. Success is judged only by whether escritor holds a callable
    // afterwards.
    rutina(&escritor);
    return static_cast<bool>(escritor);
}

} // namespace kesto
