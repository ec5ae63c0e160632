// ficheroSeguro.h — escritura de un fichero sin perder el anterior: temporal de nombre único en
// la carpeta del destino, creado en exclusiva y volcado a disco, y después renombrado sobre el
// destino. Un enlace simbólico se sigue hasta su fichero; los permisos del fichero anterior se
// conservan; un fichero de solo lectura no se sustituye.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace kesto {

// Paso en que falló la escritura.
enum class FalloEscritura {
    Ninguno,
    SoloLectura,  // el destino existe y no tiene permiso de escritura
    NoEsFichero,  // el destino es una carpeta u otra cosa que no es un fichero normal
    Crear,        // no se pudo crear el temporal en la carpeta
    Escribir,     // fallo al escribir o volcar el contenido
    Renombrar,    // no se pudo sustituir el destino
};

struct ResultadoEscritura {
    FalloEscritura fallo = FalloEscritura::Ninguno;
    int codigoError = 0;  // errno del fallo (0 si no hay)
    explicit operator bool() const { return fallo == FalloEscritura::Ninguno; }
};

// Explicación breve del fallo, en minúsculas y sin punto final ("no queda espacio en el disco").
std::string motivoFallo(const ResultadoEscritura &r);

// Escritura por partes: el contenido va al temporal según llega y solo terminar() lo pone en el
// sitio del destino. Si no se termina, o algo falla, el temporal se borra y el destino queda
// intacto.
class EscrituraSegura {
public:
    explicit EscrituraSegura(const std::filesystem::path &destino);
    ~EscrituraSegura();
    EscrituraSegura(const EscrituraSegura &) = delete;
    EscrituraSegura &operator=(const EscrituraSegura &) = delete;

    // false si ya ha fallado algo (abrir o escribir): lo que siga escribiéndose se descarta.
    bool bien() const { return fallo_.fallo == FalloEscritura::Ninguno; }
    void escribir(std::string_view datos);
    // Vuelca, cierra y sustituye el destino. Solo la primera llamada hace algo.
    ResultadoEscritura terminar();

private:
    void fallar(FalloEscritura f, int codigo);
    void descartar();

    std::filesystem::path destino_;   // el fichero real (enlaces ya seguidos)
    std::filesystem::path temporal_;
    std::FILE *f_ = nullptr;
    ResultadoEscritura fallo_;
    bool terminada_ = false;
    bool existia_ = false;
    unsigned modo_ = 0;               // permisos del fichero anterior
};

// Escribe contenido en destino de una vez. Si algo falla, el destino queda intacto.
ResultadoEscritura escribirFicheroSeguro(const std::filesystem::path &destino,
                                         std::string_view contenido);

} // namespace kesto
