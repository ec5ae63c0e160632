// ficheroSeguro_test.cpp — guardar sin perder nada: permisos conservados, solo lectura
// respetado (también para el administrador), enlaces seguidos, temporales únicos que no quedan
// tras un fallo y restos de escrituras interrumpidas que no estorban.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <sys/resource.h>
#include <sys/stat.h>

#include "apoyo/ficheros.h"
#include "comun/ficheroSeguro.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;
using pruebas::DirectorioTemporal;
using pruebas::leerFichero;

void crear(const fs::path &ruta, const std::string &contenido, fs::perms permisos)
{
    { std::ofstream(ruta, std::ios::binary) << contenido; }
    fs::permissions(ruta, permisos);
}

unsigned modo(const fs::path &ruta)
{
    struct stat datos;
    return ::stat(ruta.c_str(), &datos) == 0 ? static_cast<unsigned>(datos.st_mode & 07777) : 0u;
}

// Nombres de la carpeta: lo que haya además de lo esperado es un temporal olvidado.
std::set<std::string> contenidoCarpeta(const fs::path &carpeta)
{
    std::set<std::string> nombres;
    for (const auto &e : fs::directory_iterator(carpeta)) nombres.insert(e.path().filename().string());
    return nombres;
}

TEST(FicheroSeguro, ConservaLosPermisosDelFicheroAnterior)
{
    DirectorioTemporal dir;
    for (unsigned permisos : {0600u, 0640u, 0664u}) {
        const fs::path ruta = dir.ruta() / "p.kesto";
        crear(ruta, "antes", static_cast<fs::perms>(permisos));
        ASSERT_TRUE(escribirFicheroSeguro(ruta, "después"));
        EXPECT_EQ(leerFichero(ruta), "después");
        EXPECT_EQ(modo(ruta), permisos);
    }
}

// Un fichero sin ningún permiso de escritura no se sustituye, aunque quien guarda pueda hacerlo
// (el administrador, o cualquiera con la carpeta escribible).
TEST(FicheroSeguro, NoSustituyeUnFicheroDeSoloLectura)
{
    DirectorioTemporal dir;
    const fs::path ruta = dir.ruta() / "p.kesto";
    crear(ruta, "original", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const ResultadoEscritura r = escribirFicheroSeguro(ruta, "nuevo");
    EXPECT_EQ(r.fallo, FalloEscritura::SoloLectura);
    EXPECT_EQ(motivoFallo(r), "el fichero es de solo lectura");
    EXPECT_EQ(leerFichero(ruta), "original");
    EXPECT_EQ(modo(ruta), 0444u);
    EXPECT_EQ(contenidoCarpeta(dir.ruta()), std::set<std::string>{"p.kesto"});
}

TEST(FicheroSeguro, EscribeATravesDeUnEnlaceSimbolico)
{
    DirectorioTemporal dir;
    fs::create_directory(dir.ruta() / "real");
    const fs::path objetivo = dir.ruta() / "real" / "p.kesto";
    crear(objetivo, "antes", fs::perms::owner_read | fs::perms::owner_write);
    const fs::path enlace = dir.ruta() / "enlace.kesto";
    fs::create_symlink("real/p.kesto", enlace);
    ASSERT_TRUE(escribirFicheroSeguro(enlace, "después"));
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(leerFichero(objetivo), "después");
    EXPECT_EQ(modo(objetivo), 0600u);
    EXPECT_EQ(contenidoCarpeta(dir.ruta() / "real"), std::set<std::string>{"p.kesto"});

    // Un enlace a un fichero que aún no existe lo crea.
    const fs::path colgante = dir.ruta() / "nuevo.kesto";
    fs::create_symlink("real/nuevo.kesto", colgante);
    ASSERT_TRUE(escribirFicheroSeguro(colgante, "hola"));
    EXPECT_TRUE(fs::is_symlink(colgante));
    EXPECT_EQ(leerFichero(dir.ruta() / "real" / "nuevo.kesto"), "hola");
}

// Restos de escrituras interrumpidas (los nombres de antes y los de ahora) no impiden guardar.
TEST(FicheroSeguro, LosTemporalesOlvidadosNoEstorban)
{
    DirectorioTemporal dir;
    const fs::path ruta = dir.ruta() / "p.kesto";
    std::set<std::string> esperados{"p.kesto"};
    for (int k = 0; k < 100; ++k) {
        const std::string viejo = "p.kesto.tmp" + std::to_string(k);
        crear(dir.ruta() / viejo, "resto", fs::perms::owner_read | fs::perms::owner_write);
        esperados.insert(viejo);
    }
    for (int vez = 0; vez < 3; ++vez) ASSERT_TRUE(escribirFicheroSeguro(ruta, "bien"));
    EXPECT_EQ(leerFichero(ruta), "bien");
    EXPECT_EQ(contenidoCarpeta(dir.ruta()), esperados);
}

// Una escritura que falla a medias (límite de tamaño de fichero) no deja temporal y el fichero
// anterior sigue entero.
TEST(FicheroSeguro, UnFalloAMediasNoDejaNadaYConservaElAnterior)
{
    DirectorioTemporal dir;
    const fs::path ruta = dir.ruta() / "p.xls";
    crear(ruta, "anterior", fs::perms::owner_read | fs::perms::owner_write);
    rlimit antes{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite = antes;
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    const ResultadoEscritura r = escribirFicheroSeguro(ruta, std::string(1 << 20, 'x'));
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    EXPECT_EQ(r.fallo, FalloEscritura::Escribir);
    EXPECT_EQ(leerFichero(ruta), "anterior");
    EXPECT_EQ(contenidoCarpeta(dir.ruta()), std::set<std::string>{"p.xls"});

    // Una carpeta con el nombre del destino: no se toca y no queda temporal.
    fs::create_directory(dir.ruta() / "carpeta.xls");
    const ResultadoEscritura c = escribirFicheroSeguro(dir.ruta() / "carpeta.xls", "x");
    EXPECT_EQ(c.fallo, FalloEscritura::NoEsFichero);
    EXPECT_TRUE(fs::is_directory(dir.ruta() / "carpeta.xls"));
    EXPECT_EQ(contenidoCarpeta(dir.ruta()), (std::set<std::string>{"p.xls", "carpeta.xls"}));

    // Carpeta que no existe.
    const ResultadoEscritura n = escribirFicheroSeguro(dir.ruta() / "no" / "p.xls", "x");
    EXPECT_EQ(n.fallo, FalloEscritura::Crear);
    EXPECT_EQ(motivoFallo(n), "la carpeta no existe");
}

// Descriptores abiertos del proceso.
std::size_t descriptoresAbiertos()
{
    std::size_t n = 0;
    for (auto e = fs::directory_iterator("/proc/self/fd"); e != fs::directory_iterator(); ++e) ++n;
    return n;
}

// El fichero sustituido se suelta (su sitio en el disco se libera), también cuando el renombrado
// falla.
TEST(FicheroSeguro, ElFicheroAnteriorNoQuedaAbierto)
{
    if (!fs::is_directory("/proc/self/fd")) GTEST_SKIP() << "sin /proc/self/fd";
    DirectorioTemporal dir;
    const fs::path ruta = dir.ruta() / "p.xls";
    crear(ruta, "anterior", fs::perms::owner_read | fs::perms::owner_write);
    const std::size_t antes = descriptoresAbiertos();
    ASSERT_TRUE(escribirFicheroSeguro(ruta, "nuevo"));
    EXPECT_EQ(leerFichero(ruta), "nuevo");
    EXPECT_EQ(descriptoresAbiertos(), antes);

    // El destino pasa a ser una carpeta con algo dentro antes de terminar: no se puede sustituir.
    {
        EscrituraSegura e(ruta);
        e.escribir("otro");
        fs::remove(ruta);
        fs::create_directory(ruta);
        crear(ruta / "dentro", "x", fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(e.terminar().fallo, FalloEscritura::Renombrar);
    }
    EXPECT_EQ(descriptoresAbiertos(), antes);
    EXPECT_EQ(contenidoCarpeta(dir.ruta()), std::set<std::string>{"p.xls"});
}

TEST(FicheroSeguro, ElMotivoDiceElPorque)
{
    struct Caso {
        ResultadoEscritura r;
        const char *motivo;
    } casos[] = {
        {{FalloEscritura::Escribir, ENOSPC}, "no queda espacio en el disco"},
        {{FalloEscritura::Escribir, EDQUOT}, "no queda espacio en el disco"},
        {{FalloEscritura::Crear, EACCES}, "no hay permiso para escribir en la carpeta o en el fichero"},
        {{FalloEscritura::Renombrar, EPERM}, "no hay permiso para escribir en la carpeta o en el fichero"},
        {{FalloEscritura::Crear, EROFS}, "el disco es de solo lectura"},
        {{FalloEscritura::SoloLectura, EACCES}, "el fichero es de solo lectura"},
        {{FalloEscritura::Escribir, EIO}, "no se pudo escribir todo el contenido"},
        {{FalloEscritura::Ninguno, 0}, ""},
    };
    for (const Caso &c : casos) EXPECT_EQ(motivoFallo(c.r), c.motivo) << c.r.codigoError;
}

// Dos escrituras a la vez del mismo destino (dos copias del programa) usan temporales distintos.
TEST(FicheroSeguro, EscriturasSimultaneasNoCompartenTemporal)
{
    DirectorioTemporal dir;
    const fs::path ruta = dir.ruta() / "p.kesto";
    EscrituraSegura a(ruta), b(ruta);
    ASSERT_TRUE(a.bien());
    ASSERT_TRUE(b.bien());
    a.escribir("de a");
    b.escribir("de b");
    EXPECT_EQ(contenidoCarpeta(dir.ruta()).size(), 2u);
    ASSERT_TRUE(a.terminar());
    EXPECT_EQ(leerFichero(ruta), "de a");
    ASSERT_TRUE(b.terminar());
    EXPECT_EQ(leerFichero(ruta), "de b");
    EXPECT_EQ(contenidoCarpeta(dir.ruta()), std::set<std::string>{"p.kesto"});
}

} // namespace
} // namespace kesto
