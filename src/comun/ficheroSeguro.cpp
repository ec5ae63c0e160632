// ficheroSeguro.cpp — escritura por fichero temporal de nombre único y renombrado.
#include "comun/ficheroSeguro.h"

#include <cerrno>
#include <random>
#include <system_error>
#include <thread>

#if defined(__unix__) || defined(__APPLE__)
#define KESTO_POSIX 1
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kesto {

namespace fs = std::filesystem;

namespace {

// Sigue los enlaces simbólicos del último componente hasta el fichero al que apuntan (exista o
// no), para escribir en él y no sustituir el enlace por un fichero.
fs::path seguirEnlaces(fs::path p)
{
    for (int k = 0; k < 40; ++k) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec))) return p;
        const fs::path objetivo = fs::read_symlink(p, ec);
        if (ec) return p;
        p = objetivo.is_absolute() ? objetivo : p.parent_path() / objetivo;
    }
    return p;
}

std::string hexadecimal(unsigned long long v)
{
    static constexpr char cifras[] = "0123456789abcdef";
    std::string s(16, '0');
    for (int i = 15; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = cifras[v & 15];
    return s;
}

#if defined(O_PATH)
// Cierra el descriptor en otro hilo, o en este si no se puede crear.
std::thread cerrarAparte(int descriptor)
{
    try {
        return std::thread([descriptor] { ::close(descriptor); });
    } catch (const std::system_error &) {
        ::close(descriptor);
        return {};
    }
}
#endif

} // namespace

std::string motivoFallo(const ResultadoEscritura &r)
{
    switch (r.fallo) {
    case FalloEscritura::Ninguno: return {};
    case FalloEscritura::SoloLectura: return "el fichero es de solo lectura";
    case FalloEscritura::NoEsFichero: return "ya hay una carpeta u otra cosa que no es un fichero con ese nombre";
    default: break;
    }
    switch (r.codigoError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "no queda espacio en el disco";
    case EACCES:
    case EPERM: return "no hay permiso para escribir en la carpeta o en el fichero";
    case EROFS: return "el disco es de solo lectura";
    case ENOENT:
    case ENOTDIR: return "la carpeta no existe";
    case EISDIR: return "ya hay una carpeta con ese nombre";
    case ENAMETOOLONG: return "el nombre del fichero es demasiado largo";
    case ELOOP: return "demasiados enlaces simbólicos en la ruta";
    default: break;
    }
    switch (r.fallo) {
    case FalloEscritura::Crear: return "no se puede crear un fichero en la carpeta";
    case FalloEscritura::Escribir: return "no se pudo escribir todo el contenido";
    default: return "no se puede sustituir el fichero (puede estar abierto en otro programa)";
    }
}

EscrituraSegura::EscrituraSegura(const fs::path &destino) : destino_(seguirEnlaces(destino))
{
#if KESTO_POSIX
    struct stat datos;
    if (::stat(destino_.c_str(), &datos) == 0) {
        if (!S_ISREG(datos.st_mode)) {
            fallar(FalloEscritura::NoEsFichero, S_ISDIR(datos.st_mode) ? EISDIR : 0);
            return;
        }
        existia_ = true;
        modo_ = static_cast<unsigned>(datos.st_mode & 0777);
        // Por los bits de permiso (también para el administrador) y por el acceso real.
        if ((modo_ & 0222) == 0 || (::access(destino_.c_str(), W_OK) != 0 && errno == EACCES)) {
            fallar(FalloEscritura::SoloLectura, EACCES);
            return;
        }
    }
#else
    std::error_code ec;
    const fs::file_status st = fs::status(destino_, ec);
    if (fs::exists(st)) {
        if (!fs::is_regular_file(st)) {
            fallar(FalloEscritura::NoEsFichero, EISDIR);
            return;
        }
        existia_ = true;
        if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) {
            fallar(FalloEscritura::SoloLectura, EACCES);
            return;
        }
    }
#endif

    // Temporal oculto de nombre aleatorio en la misma carpeta: dos copias del programa no se
    // pisan y los restos de una escritura interrumpida no estorban.
    std::random_device azar;
    int error = 0;
    for (int intento = 0; intento < 100 && f_ == nullptr; ++intento) {
        const unsigned long long clave =
            (static_cast<unsigned long long>(azar()) << 32) ^ azar() ^ static_cast<unsigned>(intento);
        std::string nombre(1, '.');
        nombre.append(destino_.filename().string()).append(1, '.');
        nombre.append(hexadecimal(clave)).append(".tmp");
        temporal_ = destino_.parent_path() / nombre;
        errno = 0;
#if KESTO_POSIX
        const int d = ::open(temporal_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        error = errno;
        if (d >= 0) {
            f_ = ::fdopen(d, "wb");
            if (f_ == nullptr) {
                error = errno;
                ::close(d);
                ::unlink(temporal_.c_str());
                break;
            }
            if (existia_) {
                ::fchmod(d, static_cast<mode_t>(modo_));
                // Mismo dueño y grupo si se puede (solo el administrador cambia de dueño); si no,
                // se quedan los del usuario.
                if (::fchown(d, datos.st_uid, datos.st_gid) != 0) {
                    [[maybe_unused]] const int r = ::fchown(d, static_cast<uid_t>(-1), datos.st_gid);
                }
            }
        }
#else
        f_ = std::fopen(temporal_.string().c_str(), "wbx");
        error = errno;
#endif
        if (f_ == nullptr && error != EEXIST) break;
    }
    if (f_ == nullptr) {
        temporal_.clear();
        fallar(FalloEscritura::Crear, error);
    }
}

EscrituraSegura::~EscrituraSegura()
{
    if (!terminada_) descartar();
}

void EscrituraSegura::fallar(FalloEscritura f, int codigo)
{
    if (fallo_.fallo == FalloEscritura::Ninguno) fallo_ = {f, codigo};
    descartar();
}

void EscrituraSegura::descartar()
{
    if (f_ != nullptr) std::fclose(f_);
    f_ = nullptr;
    if (!temporal_.empty()) {
        std::error_code ec;
        fs::remove(temporal_, ec);
        temporal_.clear();
    }
}

void EscrituraSegura::escribir(std::string_view datos)
{
    if (f_ == nullptr || datos.empty()) return;
    errno = 0;
    if (std::fwrite(datos.data(), 1, datos.size(), f_) != datos.size())
        fallar(FalloEscritura::Escribir, errno);
}

ResultadoEscritura EscrituraSegura::terminar()
{
    if (terminada_) return fallo_;
    terminada_ = true;
    if (f_ == nullptr) {
        descartar();
        return fallo_;
    }
    errno = 0;
    bool bien = std::fflush(f_) == 0;
    int error = errno;
#if KESTO_POSIX
    if (bien && ::fsync(::fileno(f_)) != 0) {
        bien = false;
        error = errno;
    }
#endif
    errno = 0;
    const bool cerrado = std::fclose(f_) == 0;
    f_ = nullptr;
    if (bien && !cerrado) error = errno;
    if (!bien || !cerrado) {
        fallar(FalloEscritura::Escribir, error);
        return fallo_;
    }
#if defined(O_PATH)
    // Lo que tarda el renombrado es sobre todo liberar el fichero anterior, que en algunos
    // discos espera al dispositivo: se le mantiene abierto y se suelta en otro hilo mientras el
    // renombrado va a disco.
    const int anterior = existia_ ? ::open(destino_.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC) : -1;
#endif
    std::error_code ec;
    fs::rename(temporal_, destino_, ec);
    std::thread soltar;
#if defined(O_PATH)
    if (anterior >= 0) soltar = cerrarAparte(anterior);
#endif
    if (ec) {
        if (soltar.joinable()) soltar.join();
        fallar(FalloEscritura::Renombrar, ec.value());
        return fallo_;
    }
    temporal_.clear();
#if KESTO_POSIX
    // El renombrado también a disco.
    const fs::path carpeta = destino_.has_parent_path() ? destino_.parent_path() : fs::path(".");
    const int d = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (d >= 0) {
        ::fsync(d);
        ::close(d);
    }
#endif
    if (soltar.joinable()) soltar.join();
    return fallo_;
}

ResultadoEscritura escribirFicheroSeguro(const fs::path &destino, std::string_view contenido)
{
    EscrituraSegura e(destino);
    e.escribir(contenido);
    return e.terminar();
}

} // namespace kesto
