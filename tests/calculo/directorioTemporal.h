// directorioTemporal.h — carpeta temporal propia de una prueba, borrada al terminar; puede hacerse
// carpeta de trabajo mientras dura (la biblioteca deja su fichero auxiliar en la carpeta actual).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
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
        std::error_code ec;
        if (!anterior_.empty()) std::filesystem::current_path(anterior_, ec);
        std::filesystem::remove_all(ruta_, ec);
    }
    DirectorioTemporal(const DirectorioTemporal &) = delete;
    DirectorioTemporal &operator=(const DirectorioTemporal &) = delete;

    const std::filesystem::path &ruta() const { return ruta_; }
    std::string texto() const { return ruta_.string(); }

private:
    std::filesystem::path ruta_;
    std::filesystem::path anterior_;
};

} // namespace kesto::pruebas
