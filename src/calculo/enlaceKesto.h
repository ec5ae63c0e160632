// enlaceKesto.h — enlace por nombre, en la primera llamada, con la rutina KESTO de la biblioteca
// de cálculo: se busca en la carpeta del programa y después por las rutas del sistema.
#pragma once

#include <string>
#include <vector>

#include "solver/kesto.h"

namespace kesto {

// Nombre del fichero de la biblioteca en esta plataforma.
#if defined(_WIN32)
inline constexpr const char *kNombreBiblioteca = "Kesto.dll";
#elif defined(__APPLE__)
inline constexpr const char *kNombreBiblioteca = "libKesto.dylib";
#else
inline constexpr const char *kNombreBiblioteca = "libKesto.so";
#endif

class EnlaceKesto {
public:
    enum class Estado {
        SinIntentar,    // aún no se ha llamado
        Enlazada,       // la rutina está disponible
        NoEncontrada,   // no hay fichero de biblioteca en ningún sitio
        NoCargada,      // el fichero existe pero no se puede cargar
        SinRutina,      // la biblioteca no exporta KESTO
    };

    // Búsqueda del programa: la carpeta del programa (la del ejecutable en curso cuando
    // carpetaPrograma está vacía) y después las rutas del sistema.
    explicit EnlaceKesto(std::string carpetaPrograma = {});
    // Búsqueda a medida: cada carpeta en orden y después el sistema, si se pide.
    EnlaceKesto(std::vector<std::string> carpetas, bool buscarEnSistema);
    // Rutina ya enlazada (pruebas del conductor con una rutina propia).
    explicit EnlaceKesto(KestoFuncion rutina);

    ~EnlaceKesto();
    EnlaceKesto(const EnlaceKesto &) = delete;
    EnlaceKesto &operator=(const EnlaceKesto &) = delete;

    // La rutina, enlazándola si hace falta; nullptr si no se puede (mirar estado()).
    // Un intento fallido se repite en la llamada siguiente.
    KestoFuncion rutina();
    Estado estado() const { return estado_; }
    // Fichero del que se cargó la biblioteca (vacío si no se cargó o se dio la rutina).
    const std::string &ficheroCargado() const { return fichero_; }
    // La biblioteca no se descarga al destruir el enlace: para la línea de órdenes, que termina
    // enseguida y en la que descargarla solo costaría tiempo (desmapear su memoria estática
    // obliga a avisar a cada procesador).
    void dejarCargada() { descargar_ = false; }

private:
    void enlazar();
    void *abrir(const std::string &nombre);

    std::vector<std::string> carpetas_;
    bool buscarEnSistema_ = true;
    void *manejador_ = nullptr;
    bool descargar_ = true;
    KestoFuncion rutina_ = nullptr;
    Estado estado_ = Estado::SinIntentar;
    std::string fichero_;
};

// Carpeta del ejecutable en curso; vacía si no se puede saber.
std::string carpetaEjecutable();

} // namespace kesto
