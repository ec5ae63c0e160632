// auxiliar.cpp — fichero auxiliar secuencial "ATMP" con los registros de barra, escrito y leído
// por bloques desde un búfer estático; si no puede crearse en exclusiva, los registros quedan en
// memoria.
#include <cstdio>
#include <cstring>

#include "interno.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#define kestoAbrir(nombre) ::_open(nombre, _O_RDWR | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE)
#define kestoEscribir ::_write
#define kestoLeer ::_read
#define kestoIrAlPrincipio(d) (::_lseek(d, 0, SEEK_SET) == 0)
#define kestoCerrar ::_close
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
// Creación exclusiva y sin seguir enlaces: un "ATMP" que ya existe (de otro cálculo en curso, del
// usuario o un enlace) no se abre ni se vacía.
#define kestoAbrir(nombre) ::open(nombre, O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600)
#define kestoEscribir ::write
#define kestoLeer ::read
#define kestoIrAlPrincipio(d) (::lseek(d, 0, SEEK_SET) == 0)
#define kestoCerrar ::close
#endif

namespace kesto {
namespace {

constexpr char nombreAuxiliar[] = "ATMP";
constexpr std::size_t tamRegistro = sizeof(RegistroBarra);

// Búfer de bloques del fichero: un número entero de registros.
constexpr std::size_t registrosPorBloque = 455;
unsigned char bufer[registrosPorBloque * tamRegistro];

// Registros en memoria cuando no hay fichero.
constexpr std::size_t maxRegistrosMemoria = 20000;
RegistroBarra registrosMemoria[maxRegistrosMemoria];

bool escribirTodo(int descriptor, const unsigned char *datos, std::size_t n)
{
    while (n > 0) {
        const auto escritos = kestoEscribir(descriptor, datos, static_cast<unsigned>(n));
        if (escritos <= 0) return false;
        datos += escritos;
        n -= static_cast<std::size_t>(escritos);
    }
    return true;
}

} // namespace

void FicheroAuxiliar::abrir()
{
    descriptor_ = kestoAbrir(nombreAuxiliar);
#if !defined(_WIN32)
    // Identidad del fichero creado: al cerrar solo se borra "ATMP" si sigue siendo este.
    struct stat datos;
    if (descriptor_ >= 0 && (::fstat(descriptor_, &datos) != 0 || !S_ISREG(datos.st_mode))) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
    if (descriptor_ >= 0) {
        dispositivo_ = static_cast<unsigned long long>(datos.st_dev);
        nodo_ = static_cast<unsigned long long>(datos.st_ino);
    }
#endif
    usados_ = posicion_ = indice_ = 0;
    escribiendo_ = false;
}

bool FicheroAuxiliar::volcar()
{
    if (!escribiendo_ || usados_ == 0) return true;
    const bool bien = escribirTodo(descriptor_, bufer, usados_);
    usados_ = 0;
    return bien;
}

bool FicheroAuxiliar::rebobinar()
{
    indice_ = 0;
    if (enMemoria()) return true;
    const bool bien = volcar();
    usados_ = posicion_ = 0;
    escribiendo_ = false;
    return bien && kestoIrAlPrincipio(descriptor_);
}

bool FicheroAuxiliar::escribir(const RegistroBarra &r)
{
    if (enMemoria()) {
        if (indice_ >= maxRegistrosMemoria) return false;
        registrosMemoria[indice_++] = r;
        return true;
    }
    if (!escribiendo_) {
        escribiendo_ = true;
        usados_ = posicion_ = 0;
    }
    if (usados_ + tamRegistro > sizeof(bufer) && !volcar()) return false;
    std::memcpy(bufer + usados_, &r, tamRegistro);
    usados_ += tamRegistro;
    return true;
}

bool FicheroAuxiliar::leer(RegistroBarra &r)
{
    if (enMemoria()) {
        if (indice_ >= maxRegistrosMemoria) return false;
        r = registrosMemoria[indice_++];
        return true;
    }
    if (escribiendo_) return false;
    if (posicion_ + tamRegistro > usados_) {
        // Lo que quede del bloque anterior no forma un registro entero: se descarta.
        usados_ = posicion_ = 0;
        while (usados_ < sizeof(bufer)) {
            const auto leidos = kestoLeer(descriptor_, bufer + usados_,
                                          static_cast<unsigned>(sizeof(bufer) - usados_));
            if (leidos < 0) return false;
            if (leidos == 0) break;
            usados_ += static_cast<std::size_t>(leidos);
        }
        if (usados_ < tamRegistro) return false;
    }
    std::memcpy(&r, bufer + posicion_, tamRegistro);
    posicion_ += tamRegistro;
    return true;
}

void FicheroAuxiliar::cerrar()
{
    if (!enMemoria()) {
#if defined(_WIN32)
        kestoCerrar(descriptor_);
        std::remove(nombreAuxiliar);
#else
        // Si "ATMP" ya no es el fichero que se creó (alguien lo cambió), no se borra.
        struct stat datos;
        if (::lstat(nombreAuxiliar, &datos) == 0 &&
            static_cast<unsigned long long>(datos.st_dev) == dispositivo_ &&
            static_cast<unsigned long long>(datos.st_ino) == nodo_)
            ::unlink(nombreAuxiliar);
        kestoCerrar(descriptor_);
#endif
    }
    descriptor_ = -1;
    usados_ = posicion_ = indice_ = 0;
    escribiendo_ = false;
}

} // namespace kesto
