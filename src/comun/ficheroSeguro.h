// ficheroSeguro.h — escritura de un fichero sin perder el anterior: temporal en la misma
// carpeta, creado en exclusiva y volcado a disco, y después renombrado sobre el destino.
#pragma once

#include <filesystem>
#include <string_view>

namespace kesto {

// Paso en que falló la escritura.
enum class FalloEscritura { Ninguno, Crear, Escribir, Renombrar };

struct ResultadoEscritura {
    FalloEscritura fallo = FalloEscritura::Ninguno;
    int codigoError = 0;  // errno del fallo
    explicit operator bool() const { return fallo == FalloEscritura::Ninguno; }
};

// Escribe contenido en destino. Si algo falla, el temporal se borra y el destino queda intacto.
ResultadoEscritura escribirFicheroSeguro(const std::filesystem::path &destino,
                                         std::string_view contenido);

} // namespace kesto
