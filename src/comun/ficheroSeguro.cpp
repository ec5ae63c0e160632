// ficheroSeguro.cpp — escritura por fichero temporal y renombrado.
#include "comun/ficheroSeguro.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace kesto {

namespace fs = std::filesystem;

ResultadoEscritura escribirFicheroSeguro(const fs::path &destino, std::string_view contenido)
{
    // Temporal en la misma carpeta, creado en exclusiva para no pisar nada.
    std::FILE *f = nullptr;
    fs::path temporal;
    int errorApertura = 0;
    for (int k = 0; k < 100 && f == nullptr; ++k) {
        temporal = destino;
        temporal += ".tmp" + std::to_string(k);
        errno = 0;
        f = std::fopen(temporal.string().c_str(), "wbx");
        errorApertura = errno;
        if (f == nullptr && errorApertura != EEXIST) break;
    }
    if (f == nullptr) return {FalloEscritura::Crear, errorApertura};

    errno = 0;
    bool bien = std::fwrite(contenido.data(), 1, contenido.size(), f) == contenido.size();
    bien = std::fflush(f) == 0 && bien;
#if defined(__unix__) || defined(__APPLE__)
    bien = ::fsync(::fileno(f)) == 0 && bien;
#endif
    const int errorEscritura = errno;
    bien = std::fclose(f) == 0 && bien;
    std::error_code ec;
    if (!bien) {
        fs::remove(temporal, ec);
        return {FalloEscritura::Escribir, errorEscritura};
    }
    fs::rename(temporal, destino, ec);
    if (ec) {
        std::error_code ec2;
        fs::remove(temporal, ec2);
        return {FalloEscritura::Renombrar, ec.value()};
    }
    return {};
}

} // namespace kesto
