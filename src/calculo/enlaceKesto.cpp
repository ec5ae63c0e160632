// enlaceKesto.cpp — carga de la biblioteca Kesto y búsqueda de su rutina por el nombre.
#include "calculo/enlaceKesto.h"

#include <filesystem>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace kesto {

namespace fs = std::filesystem;

// On Windows, a length equal to MAX_PATH means the path was truncated, so the folder is reported
// as unknown. Elsewhere it is read from the /proc/self/exe link.
std::string carpetaEjecutable()
{
    std::error_code ec;
#if defined(_WIN32)
    char ruta[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, ruta, MAX_PATH);
    if (n == 0 || n == MAX_PATH) return {};
    return fs::path(std::string(ruta, n)).parent_path().string();
#else
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    return exe.parent_path().string();
#endif
}

EnlaceKesto::EnlaceKesto(std::string carpetaPrograma)
{
    // If the folder still cannot be found, no folder is searched and only the system search
    // remains.
    if (carpetaPrograma.empty()) carpetaPrograma = carpetaEjecutable();
    if (!carpetaPrograma.empty()) carpetas_.push_back(std::move(carpetaPrograma));
}

EnlaceKesto::EnlaceKesto(std::vector<std::string> carpetas, bool buscarEnSistema)
    : carpetas_(std::move(carpetas)), buscarEnSistema_(buscarEnSistema)
{
}

// With a non-null routine, enlazar is never called and nothing is ever loaded. With null, every
// rutina() call searches no folders and stays NoEncontrada.
EnlaceKesto::EnlaceKesto(KestoFuncion rutina)
    : buscarEnSistema_(false), rutina_(rutina),
      estado_(rutina ? Estado::Enlazada : Estado::NoEncontrada)
{
}

EnlaceKesto::~EnlaceKesto()
{
    // The library is unloaded only if this object loaded it and dejarCargada was not called.
    if (manejador_ == nullptr || !descargar_) return;
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(manejador_));
#else
    dlclose(manejador_);
#endif
}

void *EnlaceKesto::abrir(const std::string &nombre)
{
#if defined(_WIN32)
    return reinterpret_cast<void *>(LoadLibraryA(nombre.c_str()));
#else
    // RTLD_NOW resolves all of the library's symbols at load time, so missing dependencies make
    // dlopen fail here. RTLD_LOCAL keeps its symbols out of the global namespace.
    return dlopen(nombre.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
}

KestoFuncion EnlaceKesto::rutina()
{
    if (rutina_ == nullptr) enlazar();
    return rutina_;
}

void EnlaceKesto::enlazar()
{
    // When an earlier call loaded the file but found no routine, the handle is kept and only the
    // symbol lookup is repeated.
    if (manejador_ == nullptr) {
        estado_ = Estado::NoEncontrada;
        // Primero la copia que acompaña al programa (la de su misma versión); las rutas del
        // sistema solo si no la hay.
        for (const auto &carpeta : carpetas_) {
            const fs::path ruta = fs::path(carpeta) / kNombreBiblioteca;
            std::error_code ec;
            if (!fs::is_regular_file(ruta, ec)) continue;
            manejador_ = abrir(ruta.string());
            if (manejador_ != nullptr) {
                fichero_ = ruta.string();
                break;
            }
            // Once a file is found but fails to load, the state stays NoCargada unless a later
            // folder or the system search succeeds.
            estado_ = Estado::NoCargada;
        }
        if (manejador_ == nullptr && buscarEnSistema_) {
            // A bare name lets the platform loader use its own search paths.
            manejador_ = abrir(kNombreBiblioteca);
            if (manejador_ != nullptr) fichero_ = kNombreBiblioteca;
        }
        if (manejador_ == nullptr) return;
    }
#if defined(_WIN32)
    auto simbolo = reinterpret_cast<void *>(
        GetProcAddress(static_cast<HMODULE>(manejador_), KESTO_SIMBOLO));
#else
    void *simbolo = dlsym(manejador_, KESTO_SIMBOLO);
#endif
    if (simbolo == nullptr) {
        estado_ = Estado::SinRutina;
        return;
    }
    rutina_ = reinterpret_cast<KestoFuncion>(simbolo);
    estado_ = Estado::Enlazada;
}

} // namespace kesto
