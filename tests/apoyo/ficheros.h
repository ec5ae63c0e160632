// ficheros.h — apoyo de las pruebas con ficheros: carpeta temporal propia de una prueba, borrada
// al terminar (puede hacerse carpeta de trabajo mientras dura: la biblioteca deja su fichero
// auxiliar en la carpeta actual), y lectura de un fichero entero byte a byte.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace kesto::pruebas {

class DirectorioTemporal {
public:
    explicit DirectorioTemporal(bool hacerActual = false)
    {
        namespace fs = std::filesystem;
        std::random_device rd;
        for (int intento = 0; intento < 100; ++intento) {
            ruta_ = fs::temp_directory_path() / ("kesto_prueba_" + std::to_string(rd()));
            std::error_code ec;
            if (fs::create_directory(ruta_, ec)) break;
        }
        if (hacerActual) {
            anterior_ = fs::current_path();
            fs::current_path(ruta_);
        }
    }
    ~DirectorioTemporal()
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        if (!anterior_.empty()) fs::current_path(anterior_, ec);
        // Una prueba puede haberla dejado sin permiso de escritura.
        fs::permissions(ruta_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(ruta_, ec);
    }
    DirectorioTemporal(const DirectorioTemporal &) = delete;
    DirectorioTemporal &operator=(const DirectorioTemporal &) = delete;

    const std::filesystem::path &ruta() const { return ruta_; }
    std::string texto() const { return ruta_.string(); }
    std::string operator/(const std::string &nombre) const { return (ruta_ / nombre).string(); }

private:
    std::filesystem::path ruta_;
    std::filesystem::path anterior_;
};

// Contenido entero de un fichero, sin traducir fines de línea; vacío si no se puede leer.
inline std::string leerFichero(const std::filesystem::path &ruta)
{
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace kesto::pruebas
