// valoresFinitos_test.cpp — ningún número no finito se da por bueno (cargas enormes, peso
// enorme), datos imposibles avisados antes de llamar a la biblioteca, y cálculo siempre en una
// carpeta temporal propia (o en memoria si no se puede crear), nunca en la carpeta del usuario.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "apoyo/ficheros.h"
#include "calculo/calculoReal.h"
#include "calculo/conductor.h"
#include "calculo/enlaceKesto.h"
#include "calculo/fabricaModelos.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

namespace fs = std::filesystem;

// Pórtico de una barra empotrada con carga en la punta y una barra apoyada.
FabricaModelo mensula(double escalaCargas = 1.0, double peso = 0.0)
{
    FabricaModelo f;
    const int s = f.seccion(2.1e6, 53.8, 8356, peso);
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(300, 0);
    f.nudo(600, 0, 0, 1, 0);
    f.barra(1, 2, s);
    f.barra(2, 3, s);
    f.cargaNudo(1, 2, 0, -1000 * escalaCargas, 0);
    f.cargaBarra(1, 2, 0, -2 * escalaCargas);
    return f;
}

// La biblioteca termina bien (sus números son finitos) pero la flecha a lo largo de la barra ya
// no cabe en un double: el cálculo no se da por bueno.
TEST(ValoresFinitos, CargasEnormesNoDanResultadosNiEstadoCorrecto)
{
    Modelo m = mensula(1e302).construir();
    AvisosGrabados a;
    EXPECT_FALSE(pruebas::calcular(m, 1, a));
    EXPECT_GE(m.codigoCalculo, KESTO_ESTADO_CORRECTO);
    EXPECT_LE(m.codigoCalculo, KESTO_ESTADO_MAX_CIFRAS);
    EXPECT_EQ(m.hayResultados, 0);
    EXPECT_EQ(a.textos(), std::vector<std::string>{"Cálculo no realizado: la flecha de la barra 2 no "
                                                   "es un número finito. Revise las cargas y las "
                                                   "secciones."});
    Modelo bien = mensula().construir();
    AvisosGrabados b;
    EXPECT_TRUE(pruebas::calcular(bien, 1, b));
}

TEST(ValoresFinitos, PesoEnormeNoSeDaPorBueno)
{
    Modelo m = mensula(1.0, 1e308).construir();
    AvisosGrabados a;
    EXPECT_FALSE(pruebas::calcular(m, 1, a));
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].texto, "Cálculo no realizado: el peso de la barra 1 no es un número "
                                    "finito. Revise las cargas y las secciones.");
    EXPECT_EQ(m.hayResultados, 0);
}

// Rutina que no debe llamarse.
int llamadas = 0;
void KESTO_LLAMADA kestoContador(const double *, const double *, const double *, const double *,
                                 double *, double *, double *, int32_t *, const int32_t *,
                                 const int32_t *, int32_t, int32_t, int32_t, int32_t,
                                 int32_t *codigo, int32_t *, int32_t, const int32_t *)
{
    ++llamadas;
    *codigo = KESTO_ESTADO_RECHAZADO;
}

TEST(ValoresFinitos, DatosImposiblesSeAvisanSinLlamarALaBiblioteca)
{
    struct Caso {
        const char *nombre;
        void (*estropear)(Modelo &);
        const char *texto;
    } casos[] = {
        {"nudos en el mismo sitio", [](Modelo &m) { m.coordNudo(1, 3) = m.coordNudo(1, 2); },
         "Cálculo no realizado: la barra 2 tiene longitud nula."},
        {"código de apoyo 2", [](Modelo &m) { m.apoyoNudo(2, 3) = 2; },
         "Cálculo no realizado: el nudo 3 tiene un código de apoyo distinto de 0 y 1."},
        {"rigidez que desborda", [](Modelo &m) { m.propSeccion(1, 1) = 1e308; m.propSeccion(4, 1) = 1e308; },
         "Cálculo no realizado: la rigidez de la barra 1 no es un número finito."},
        {"barra de un nudo a sí mismo", [](Modelo &m) { m.defBarra(1, 2) = 3; },
         "Cálculo no realizado: los datos del modelo no son coherentes (alguna barra une un nudo "
         "consigo mismo o con uno que no existe)."},
    };
    for (const Caso &c : casos) {
        Modelo m = mensula().construir();
        c.estropear(m);
        AvisosGrabados a;
        GanchosCalculo g;
        EnlaceKesto enlace(&kestoContador);
        llamadas = 0;
        EXPECT_FALSE(calculoGeneral(m, a, enlace, g)) << c.nombre;
        EXPECT_EQ(llamadas, 0) << c.nombre;
        EXPECT_EQ(a.textos(), std::vector<std::string>{c.texto}) << c.nombre;
    }
}

// La rutina mira dónde la llaman: la carpeta actual y si puede crear "ATMP" en ella.
struct Visto {
    fs::path carpeta;
    unsigned permisos = 0;
    bool puedeCrear = false;
} visto;

void KESTO_LLAMADA kestoMiron(const double *, const double *, const double *, const double *,
                              double *, double *, double *, int32_t *, const int32_t *,
                              const int32_t *, int32_t, int32_t, int32_t, int32_t,
                              int32_t *codigo, int32_t *, int32_t, const int32_t *)
{
    visto.carpeta = fs::current_path();
    struct stat datos;
    visto.permisos = ::stat(".", &datos) == 0 ? (datos.st_mode & 0777) : 0;
    const int d = ::open("ATMP", O_RDWR | O_CREAT | O_EXCL, 0600);
    visto.puedeCrear = d >= 0;
    if (d >= 0) {
        ::close(d);
        ::unlink("ATMP");
    }
    *codigo = KESTO_ESTADO_MECANISMO;
}

TEST(CarpetaDeTrabajo, ElCalculoVaEnUnaCarpetaPropiaNuncaEnLaDelUsuario)
{
    pruebas::DirectorioTemporal usuario(true);
    const fs::path antes = fs::current_path();
    {
        Modelo m = mensula().construir();
        AvisosGrabados a;
        GanchosCalculo g;
        EnlaceKesto enlace(&kestoMiron);
        EXPECT_FALSE(calculoGeneral(m, a, enlace, g));
        EXPECT_NE(visto.carpeta, antes);
        EXPECT_EQ(visto.permisos, 0700u);
        EXPECT_TRUE(visto.puedeCrear);
        EXPECT_EQ(fs::current_path(), antes);
        EXPECT_FALSE(fs::exists(visto.carpeta)); // se borra al terminar
    }

    // Sin carpeta temporal utilizable: se avisa y la biblioteca no puede crear "ATMP" (calcula en
    // memoria); la carpeta del usuario no se usa.
    const char *tmpdir = std::getenv("TMPDIR");
    const std::string anterior = tmpdir ? tmpdir : "";
    ::setenv("TMPDIR", (usuario.ruta() / "no_existe").c_str(), 1);
    Modelo m = mensula().construir();
    AvisosGrabados a;
    GanchosCalculo g;
    EnlaceKesto enlace(&kestoMiron);
    EXPECT_FALSE(calculoGeneral(m, a, enlace, g));
    if (tmpdir) {
        ::setenv("TMPDIR", anterior.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
    ASSERT_FALSE(a.registros.empty());
    EXPECT_EQ(a.registros[0].texto, kMsgSinCarpetaTemporal);
    EXPECT_NE(visto.carpeta, antes);
    EXPECT_FALSE(visto.puedeCrear);
    EXPECT_EQ(fs::current_path(), antes);
    EXPECT_TRUE(fs::is_empty(antes));
}

} // namespace

namespace {

// Cambia variables de entorno mientras vive y las deja después como estaban.
class EntornoCambiado {
public:
    void poner(const char *nombre, const char *valor)
    {
        const char *antes = std::getenv(nombre);
        antes_.push_back({nombre, antes != nullptr, antes ? antes : ""});
        if (valor != nullptr)
            ::setenv(nombre, valor, 1);
        else
            ::unsetenv(nombre);
    }
    ~EntornoCambiado()
    {
        for (auto v = antes_.rbegin(); v != antes_.rend(); ++v) {
            if (v->habia)
                ::setenv(v->nombre.c_str(), v->valor.c_str(), 1);
            else
                ::unsetenv(v->nombre.c_str());
        }
    }

private:
    struct Variable {
        std::string nombre;
        bool habia;
        std::string valor;
    };
    std::vector<Variable> antes_;
};

fs::path carpetaDelCalculo()
{
    Modelo m = mensula().construir();
    AvisosGrabados a;
    GanchosCalculo g;
    EnlaceKesto enlace(&kestoMiron);
    calculoGeneral(m, a, enlace, g);
    return visto.carpeta;
}

} // namespace

TEST(CarpetaDeTrabajo, SinTmpdirVaALaCarpetaDeEjecucionDelUsuarioYConTmpdirAEsa)
{
    pruebas::DirectorioTemporal ejecucion, elegida;
    EntornoCambiado entorno;
    for (const char *v : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"}) entorno.poner(v, nullptr);
    entorno.poner("XDG_RUNTIME_DIR", ejecucion.ruta().c_str());
    EXPECT_EQ(fs::canonical(carpetaDelCalculo().parent_path()), fs::canonical(ejecucion.ruta()));
    EXPECT_TRUE(fs::is_empty(ejecucion.ruta()));  // borrada al terminar

    entorno.poner("TMPDIR", elegida.ruta().c_str());
    EXPECT_EQ(fs::canonical(carpetaDelCalculo().parent_path()), fs::canonical(elegida.ruta()));

    // Una carpeta de ejecución que no existe se salta: la carpeta propia va en otra.
    entorno.poner("TMPDIR", nullptr);
    entorno.poner("XDG_RUNTIME_DIR", (ejecucion.ruta() / "no_existe").c_str());
    const fs::path otra = carpetaDelCalculo();
    EXPECT_NE(otra.parent_path(), ejecucion.ruta() / "no_existe");
    EXPECT_EQ(otra.filename().string().rfind("kesto2d-", 0), 0u) << otra;
}
