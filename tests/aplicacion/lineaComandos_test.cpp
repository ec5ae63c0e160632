// Cálculo desde la línea de órdenes: el programa kesto2d construido, sin pantalla, sobre copias
// de los ejemplos (códigos de salida, ficheros escritos, mensajes en la salida de errores), y la
// misma función dentro del proceso para las construcciones sin Qt.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apoyo/ficheros.h"
#include "calculo/fabricaModelos.h"
#include "aplicacion/lineaComandos.h"
#include "aplicacion/opciones.h"
#include "modelo/archivoProyecto.h"

using namespace kesto;
namespace fs = std::filesystem;

namespace {

// Path of the built kesto2d program. The fixture skips every test in the class when this file is
// absent.
fs::path programa() { return fs::path(KESTO_DIR_BIN) / "kesto2d"; }

// Outcome of one run. codigo stays -1 when the process did not end through a normal exit, for
// example when it was killed by a signal.
struct Ejecucion {
    int codigo = -1;
    std::string salida;
    std::string errores;
};

// Ejecuta kesto2d (u otro programa) en la carpeta dada, sin pantalla y con la configuración
// regional dada (la C si no se da), y recoge su código de salida y sus dos salidas.
Ejecucion ejecutar(const fs::path &prog, const std::string &argumentos, const fs::path &carpeta,
                   const std::string &regional = "LC_ALL=C")
{
    // Both capture files live in the test's own folder. They are removed before returning, so
    // ficheros() afterwards lists only what the program itself wrote.
    const fs::path out = carpeta / "salida.txt", err = carpeta / "errores.txt";
    // The shell first changes into the folder, so relative project names resolve there and results
    // land beside them. env -u clears the display variables, so no display is reachable. The
    // regional text is spliced in as further env assignments or options. argumentos is left
    // unquoted so one string can carry several words.
    const std::string orden = "cd '" + carpeta.string() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " + regional + " '" +
                              prog.string() + "' " + argumentos + " > '" + out.string() + "' 2> '" +
                              err.string() + "'";
    const int estado = std::system(orden.c_str());
    Ejecucion e;
    // WEXITSTATUS is only meaningful after WIFEXITED, so a run ended by a signal reports -1
    // instead of a bogus code.
    e.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    e.salida = pruebas::leerFichero(out);
    e.errores = pruebas::leerFichero(err);
    fs::remove(out);
    fs::remove(err);
    return e;
}

void copiarEjemplo(const std::string &nombre, const fs::path &carpeta)
{
    // With default options std::filesystem::copy_file throws if the target already exists, so each
    // example is copied at most once per folder.
    fs::copy_file(fs::path(KESTO_DIR_EJEMPLOS) / (nombre + ".kesto"), carpeta / (nombre + ".kesto"));
}

// Proyecto sin ninguna carga: el cálculo se rechaza.
void escribirProyectoSinCargas(const fs::path &ruta)
{
    // Node 1 is fully fixed and node 2 is free 300 units away, joined by one bar with a valid
    // section. The model has supports and geometry but no load of any kind.
    pruebas::FabricaModelo f;
    const int s = f.seccion(2.1e6, 53.8, 8356);
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(300, 0);
    f.barra(1, 2, s);
    // An ASSERT inside a void helper only returns from the helper, so the calling test carries on
    // even if saving failed.
    ASSERT_EQ(escribirFicheroProyecto(f.construir(), ruta.string()), ErrorGuardado::Ninguno);
}

std::vector<std::string> ficheros(const fs::path &carpeta)
{
    std::vector<std::string> r;
    // Directory iteration order is unspecified, so the names are sorted before being compared with
    // an expected vector.
    for (const auto &e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    std::sort(r.begin(), r.end());
    return r;
}

class LineaComandos : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP in SetUp stops the test before its body runs, so builds without the program
        // report skips rather than failures.
        if (!fs::exists(programa())) GTEST_SKIP() << "kesto2d no está construido (construcción sin Qt)";
    }
    // A fresh folder for each test, deleted with the fixture. It is not made the current
    // directory, because ejecutar changes into it inside the shell command.
    pruebas::DirectorioTemporal carpeta;
};

} // namespace

TEST_F(LineaComandos, CalculoLinealEscribeLosResultadosJuntoAlProyecto)
{
    copiarEjemplo("portico", carpeta.ruta());
    const Ejecucion e = ejecutar(programa(), "--calcular portico.kesto", carpeta.ruta());
    EXPECT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(e.errores, "");
    // Only the project and one results file named after it with .xls must remain. The capture
    // files were already removed by ejecutar.
    EXPECT_EQ(ficheros(carpeta.ruta()), (std::vector<std::string>{"portico.kesto", "portico.xls"}));
    // El mismo fichero que el de referencia revisado.
    EXPECT_EQ(pruebas::leerFichero(carpeta.ruta() / "portico.xls"),
              pruebas::leerFichero(fs::path(KESTO_DIR_DATOS) / "resultados" / "portico.xls"));
    // The "Resultados:" line is expected to carry the full path of the written file, not just its
    // name.
    const std::string ruta = (carpeta.ruta() / "portico.xls").string();
    // Each line is searched for independently, so their order in the summary is not checked.
    // Reactions and applied loads must carry opposite signs: RX -18 against FX 18, RY 540 against
    // FY -540.
    for (const std::string &linea : std::vector<std::string>{"Proyecto: portico\n", "Cálculo: Elástico Lineal\n", "Iteraciones: 0\n",
          "Peso = 1947.40  Kg\n", "Suma de reacciones: RX = -18.000 kN, RY = 540.000 kN\n",
          "Suma de cargas:     FX = 18.000 kN, FY = -540.000 kN\n", "Resultados: " + ruta + "\n"})
        EXPECT_NE(e.salida.find(linea), std::string::npos) << linea << "\nen:\n" << e.salida;
    // Only the prefix of the state and maximum displacement lines is fixed; the displacement value
    // itself is not compared.
    EXPECT_NE(e.salida.find("Estado: correcto"), std::string::npos);
    EXPECT_NE(e.salida.find("Desplazamiento máximo: nudo 7, "), std::string::npos);
}

// Un proyecto sin separador propio toma el del usuario: la coma de es_ES en el resumen (solo si la
// configuración regional generada para las pruebas existe).
TEST_F(LineaComandos, ElResumenUsaLaComaDeLaConfiguracionRegional)
{
    // The es_ES locale is compiled for the tests into KESTO_DIR_LOCALES. Without it glibc could
    // not load es_ES, so the test skips instead of failing.
    if (!fs::exists(fs::path(KESTO_DIR_LOCALES) / "es_ES.UTF-8" / "LC_NUMERIC"))
        GTEST_SKIP() << "sin la configuración regional es_ES.UTF-8 de las pruebas";
    copiarEjemplo("portico", carpeta.ruta());
    // KESTO_DIR_LOCALES is a string literal that concatenates at compile time. LOCPATH makes glibc
    // look for locales in that folder.
    const std::string regional = "LOCPATH='" KESTO_DIR_LOCALES "' LC_ALL=es_ES.UTF-8";
    const Ejecucion coma = ejecutar(programa(), "--calcular portico.kesto", carpeta.ruta(), regional);
    EXPECT_EQ(coma.codigo, 0) << coma.errores;
    EXPECT_NE(coma.salida.find("Peso = 1947,40  Kg\n"), std::string::npos) << coma.salida;
    // The same project rerun under the default C locale must print a dot, so the comma comes from
    // the environment and not from the project.
    const Ejecucion punto = ejecutar(programa(), "--calcular portico.kesto", carpeta.ruta());
    EXPECT_NE(punto.salida.find("Peso = 1947.40  Kg\n"), std::string::npos) << punto.salida;

    // El orden de las variables (LC_ALL, LC_NUMERIC, LANG; las vacías no cuentan), también cuando
    // "C", "POSIX" o "C.UTF-8" deciden sin cargar nada.
    const std::string locpath = "LOCPATH='" KESTO_DIR_LOCALES "' ";
    // Precedence is LC_ALL, then LC_NUMERIC, then LANG, and empty variables are skipped. In the
    // first case LC_ALL is empty, so LC_NUMERIC=es_ES gives "1947,40" even though LANG=C. In the
    // third case LC_ALL=C wins and gives "1947.40". The last case drops LOCPATH, so C.UTF-8 must
    // decide without the test locales.
    const struct {
        std::string entorno;
        const char *peso;
    } casos[] = {
        {locpath + "LC_ALL= LC_NUMERIC=es_ES.UTF-8 LANG=C", "1947,40"},
        {locpath + "LC_ALL= LC_NUMERIC= LANG=es_ES.UTF-8", "1947,40"},
        {locpath + "LC_ALL=C LC_NUMERIC=es_ES.UTF-8 LANG=es_ES.UTF-8", "1947.40"},
        {locpath + "LC_ALL=POSIX LANG=es_ES.UTF-8", "1947.40"},
        {"-u LOCPATH LC_ALL= LC_NUMERIC=C.UTF-8 LANG=es_ES.UTF-8", "1947.40"},
    };
    for (const auto &c : casos) {
        const Ejecucion e =
            ejecutar(programa(), "--calcular portico.kesto", carpeta.ruta(), c.entorno);
        // The environment string is printed on failure to show which precedence case broke.
        EXPECT_EQ(e.codigo, 0) << c.entorno << "\n" << e.errores;
        EXPECT_NE(e.salida.find(std::string("Peso = ") + c.peso + "  Kg\n"), std::string::npos)
            << c.entorno << "\n" << e.salida;
    }
}

TEST_F(LineaComandos, SegundoOrdenAvisaDeLasIteracionesEnLaSalidaDeErrores)
{
    copiarEjemplo("portico", carpeta.ruta());
    const Ejecucion e =
        ejecutar(programa(), "--calcular --segundo-orden portico.kesto", carpeta.ruta());
    EXPECT_EQ(e.codigo, 0) << e.errores;
    // rfind(prefix, 0) == 0 is a starts-with test: standard error must begin with the notice. The
    // iteration count in it is not fixed, only its " Iteraciones" ending.
    EXPECT_EQ(e.errores.rfind("KESTO: Análisis Nolineal Realizado en ", 0), 0u) << e.errores;
    EXPECT_NE(e.errores.find(" Iteraciones\n"), std::string::npos);
    // Standard output names the second-order calculation, while the notice goes to standard error.
    // The results file must match its own reference.
    EXPECT_NE(e.salida.find("Cálculo: 2º Orden Elástico\n"), std::string::npos);
    EXPECT_EQ(pruebas::leerFichero(carpeta.ruta() / "portico.xls"),
              pruebas::leerFichero(fs::path(KESTO_DIR_DATOS) / "resultados" / "portico_segundo_orden.xls"));
}

TEST_F(LineaComandos, CodigosDeSalidaDeLosFallos)
{
    // Three inputs are prepared: a valid project with no loads, a file that is not a project, and
    // a copied example whose results path is blocked.
    escribirProyectoSinCargas(carpeta.ruta() / "descargado.kesto");
    { std::ofstream(carpeta.ruta() / "basura.kesto") << "esto no es un proyecto\r\n"; }
    copiarEjemplo("viga", carpeta.ruta());
    // A directory with the results file's name makes writing the results fail after a successful
    // calculation.
    fs::create_directory(carpeta.ruta() / "viga.xls");  // no se puede escribir el resultado
    // Code 1 is used when the project was read but the calculation was rejected or its results
    // could not be saved. Code 2 is used when the project is missing or unreadable, or the order
    // lacks a project.
    const struct {
        const char *argumentos;
        int codigo;
        const char *error;
    } casos[] = {
        {"--calcular descargado.kesto", 1, "Definición de cargas: No hay ninguna carga definida\n"},
        {"--calcular no_existe.kesto", 2, "ABRIR: No existe el fichero indicado\n"},
        {"--calcular basura.kesto", 2, "kesto2d: no se puede leer el proyecto basura.kesto\n"},
        {"--calcular", 2, "Falta el proyecto"},
        {"--calcular viga.kesto", 1, "Guardar resultados: No se ha podido guardar el fichero de "
                                     "resultados "},
    };
    for (const auto &c : casos) {
        const Ejecucion e = ejecutar(programa(), c.argumentos, carpeta.ruta());
        EXPECT_EQ(e.codigo, c.codigo) << c.argumentos << "\n" << e.errores;
        EXPECT_NE(e.errores.find(c.error), std::string::npos) << c.argumentos << "\n" << e.errores;
        // Every failure keeps standard output empty; all messages go to standard error.
        EXPECT_EQ(e.salida, "") << c.argumentos;
    }
    // A rejected calculation writes no results file, and the blocking directory is left as it was.
    EXPECT_FALSE(fs::exists(carpeta.ruta() / "descargado.xls"));
    EXPECT_TRUE(fs::is_directory(carpeta.ruta() / "viga.xls"));
}

TEST_F(LineaComandos, OrdenesNoValidasDanElUsoYDos)
{
    copiarEjemplo("viga", carpeta.ruta());
    // The four orders are a misspelt option, --segundo-orden without --calcular, an unknown short
    // option, and --sin-presentacion combined with --calcular. Each is refused before any
    // calculation.
    for (const char *argumentos : {"--calcular --segundo-orde viga.kesto", "--segundo-orden viga.kesto",
                                   "-x", "--calcular --sin-presentacion viga.kesto"}) {
        const Ejecucion e = ejecutar(programa(), argumentos, carpeta.ruta());
        EXPECT_EQ(e.codigo, 2) << argumentos;
        EXPECT_EQ(e.salida, "") << argumentos;
        // The first line names the program, and the usage text follows on a later line.
        EXPECT_EQ(e.errores.rfind("kesto2d: ", 0), 0u) << argumentos << "\n" << e.errores;
        EXPECT_NE(e.errores.find("\nUso: kesto2d "), std::string::npos) << e.errores;
    }
    // Nada se ha calculado.
    EXPECT_FALSE(fs::exists(carpeta.ruta() / "viga.xls"));
}

TEST_F(LineaComandos, AyudaYVersionEnLaSalidaEstandar)
{
    // All three spellings of help print exactly textoAyuda(), with exit code 0 and nothing on
    // standard error.
    for (const char *argumentos : {"--ayuda", "-h", "--help"}) {
        const Ejecucion e = ejecutar(programa(), argumentos, carpeta.ruta());
        EXPECT_EQ(e.codigo, 0) << argumentos;
        EXPECT_EQ(e.errores, "") << argumentos;
        EXPECT_EQ(e.salida, textoAyuda()) << argumentos;
    }
    const Ejecucion v = ejecutar(programa(), "--version", carpeta.ruta());
    EXPECT_EQ(v.codigo, 0);
    // KESTO_VERSION_PROGRAMA is a string literal joined to the expected text at compile time.
    EXPECT_EQ(v.salida, "kesto2d " KESTO_VERSION_PROGRAMA "\n");
}

TEST_F(LineaComandos, VariosProyectosPorTurnoConElPeorCodigo)
{
    copiarEjemplo("viga", carpeta.ruta());
    copiarEjemplo("cercha", carpeta.ruta());
    escribirProyectoSinCargas(carpeta.ruta() / "descargado.kesto");
    // Two good projects are computed in the order given. The second summary is preceded by a blank
    // line, hence "\n\nProyecto: cercha".
    const Ejecucion todos = ejecutar(programa(), "--calcular viga.kesto cercha.kesto", carpeta.ruta());
    EXPECT_EQ(todos.codigo, 0) << todos.errores;
    const auto viga = todos.salida.find("Proyecto: viga\n"), cercha = todos.salida.find("\n\nProyecto: cercha\n");
    EXPECT_NE(viga, std::string::npos) << todos.salida;
    EXPECT_NE(cercha, std::string::npos) << todos.salida;
    EXPECT_LT(viga, cercha);
    EXPECT_TRUE(fs::exists(carpeta.ruta() / "viga.xls"));
    EXPECT_TRUE(fs::exists(carpeta.ruta() / "cercha.xls"));

    // The exit code is the worst of all projects, with 2 above 1 above 0. For example, viga (0),
    // no_existe (2) and descargado (1) give 2.
    const struct {
        const char *argumentos;
        int codigo;
    } casos[] = {
        {"--calcular descargado.kesto viga.kesto", 1},
        {"--calcular viga.kesto no_existe.kesto descargado.kesto", 2},
        {"--calcular no_existe.kesto viga.kesto", 2},
    };
    for (const auto &c : casos) {
        const Ejecucion e = ejecutar(programa(), c.argumentos, carpeta.ruta());
        EXPECT_EQ(e.codigo, c.codigo) << c.argumentos;
        // El proyecto bueno se calcula igual, esté donde esté.
        EXPECT_EQ(e.salida.rfind("Proyecto: viga\n", 0), 0u) << c.argumentos << "\n" << e.salida;
        EXPECT_EQ(e.salida.find("Proyecto: ", 1), std::string::npos) << e.salida;
    }
}

// Bibliotecas que carga el proceso según el cargador dinámico (LD_DEBUG=libs), con su código.
std::pair<int, std::string> bibliotecasCargadas(const std::string &argumentos, const fs::path &carpeta,
                                                const std::string &entorno = "")
{
    // LD_DEBUG_OUTPUT makes the glibc loader write its trace to files whose names begin with "ld."
    // followed by a process number. They are gathered by that prefix below.
    const fs::path registro = carpeta / "ld";
    // The program's own output is discarded, since only the loader trace matters here.
    const std::string orden = "cd '" + carpeta.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                              entorno + " LD_DEBUG=libs LD_DEBUG_OUTPUT='" + registro.string() + "' '" +
                              programa().string() + "' " + argumentos + " > /dev/null 2>&1";
    const int estado = std::system(orden.c_str());
    std::string texto;
    // Every trace file is appended and deleted; a run can leave more than one.
    for (const auto &e : fs::directory_iterator(carpeta))
        if (e.path().filename().string().rfind("ld.", 0) == 0) {
            texto += pruebas::leerFichero(e.path());
            fs::remove(e.path());
        }
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, texto};
}

TEST_F(LineaComandos, SinVentanaNoSeCargaNingunaBibliotecaDeQt)
{
    copiarEjemplo("viga", carpeta.ruta());
    for (const char *argumentos : {"--calcular viga.kesto", "--version", "--ayuda", "--no-existe"}) {
        const auto [codigo, registro] = bibliotecasCargadas(argumentos, carpeta.ruta());
        // The "calling init:" check proves a trace was produced at all. Without it, the absence
        // checks that follow would pass on an empty log.
        EXPECT_NE(registro.find("calling init:"), std::string::npos) << argumentos << ": sin registro";
        EXPECT_EQ(registro.find("libQt6"), std::string::npos) << argumentos;
        EXPECT_EQ(registro.find("kesto2d_ventanas"), std::string::npos) << argumentos;
        // Only a calculation has to load the calculation library; help, version and unknown
        // options need not.
        if (std::string(argumentos).starts_with("--calcular")) {
            EXPECT_EQ(codigo, 0);
            EXPECT_NE(registro.find("libKesto"), std::string::npos);
        }
    }
    // La ventana sí los carga, con su biblioteca: la prueba ve lo que busca.
    const auto [codigo, registro] = bibliotecasCargadas(
        "--sin-presentacion --captura v.png --captura-tamano 400x300 viga.kesto", carpeta.ruta(),
        "QT_QPA_PLATFORM=offscreen");
    EXPECT_EQ(codigo, 0);
    EXPECT_NE(registro.find("libkesto2d_ventanas"), std::string::npos);
    EXPECT_NE(registro.find("libQt6Widgets"), std::string::npos);
    EXPECT_TRUE(fs::exists(carpeta.ruta() / "v.png"));
}

TEST_F(LineaComandos, SinLaParteDeVentanasLoDiceYTerminaConUno)
{
    // Una copia del programa sola: calcula, pero no puede abrir la ventana.
    fs::copy_file(programa(), carpeta.ruta() / "kesto2d");
    const Ejecucion e = ejecutar(carpeta.ruta() / "kesto2d", "--sin-presentacion", carpeta.ruta());
    EXPECT_EQ(e.codigo, 1);
    EXPECT_EQ(e.errores.rfind("kesto2d: no se puede cargar la parte de ventanas ", 0), 0u) << e.errores;
}

TEST_F(LineaComandos, SinBibliotecaAvisaYTerminaConUno)
{
    // Una copia del programa en una carpeta sin la biblioteca.
    fs::copy_file(programa(), carpeta.ruta() / "kesto2d");
    copiarEjemplo("viga", carpeta.ruta());
    const Ejecucion e = ejecutar(carpeta.ruta() / "kesto2d", "--calcular viga.kesto", carpeta.ruta());
    EXPECT_EQ(e.codigo, 1);
    EXPECT_EQ(e.errores.rfind("CALCULO: No se encuentra la libreria Kesto.dll \n", 0), 0u) << e.errores;
    EXPECT_FALSE(fs::exists(carpeta.ruta() / "viga.xls"));
}

TEST_F(LineaComandos, LaBibliotecaDeLaCarpetaDelProgramaVaAntesQueLaDelSistema)
{
    // Junto a la copia del programa, una biblioteca de otra versión; en la ruta del sistema, la
    // buena. Se usa la de la carpeta del programa, que es la que se rechaza.
    fs::copy_file(programa(), carpeta.ruta() / "kesto2d");
    // A library built for another interface version sits beside the program, while LD_LIBRARY_PATH
    // points at the good one. The program's own folder is searched first, so the mismatched
    // library is used and rejected.
    fs::copy_file(fs::path(KESTO_DIR_OTRA_VERSION) / "libKesto.so", carpeta.ruta() / "libKesto.so");
    copiarEjemplo("viga", carpeta.ruta());
    const Ejecucion e = ejecutar(carpeta.ruta() / "kesto2d", "--calcular viga.kesto", carpeta.ruta(),
                                 "LC_ALL=C LD_LIBRARY_PATH='" + std::string(KESTO_DIR_BIN) + "'");
    EXPECT_EQ(e.codigo, 1);
    EXPECT_NE(e.errores.find("El archivo Kesto.dll no corresponde a esta versión."), std::string::npos)
        << e.errores;
    EXPECT_FALSE(fs::exists(carpeta.ruta() / "viga.xls"));
}

// La misma orden dentro del proceso (corre también con los sanitizadores, sin Qt).
TEST(CalcularDesdeLineaComandos, CodigosYFicheroSinPrograma)
{
    // Runs in process, so it needs neither the kesto2d program nor Qt and is never skipped.
    pruebas::DirectorioTemporal carpeta;
    copiarEjemplo("cercha", carpeta.ruta());
    escribirProyectoSinCargas(carpeta.ruta() / "descargado.kesto");
    const fs::path cercha = carpeta.ruta() / "cercha.kesto";

    // testing::internal capture redirects both streams of this process until the matching Get
    // calls.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int bien = calcularDesdeLineaComandos(cercha.string(), false, "");
    const int rechazado =
        calcularDesdeLineaComandos((carpeta.ruta() / "descargado.kesto").string(), true, "");
    // A file that does not exist gives 2, while the project without loads gave 1.
    const int ilegible = calcularDesdeLineaComandos((carpeta.ruta() / "nada.kesto").string(), false, "");
    const std::string salida = testing::internal::GetCapturedStdout();
    const std::string errores = testing::internal::GetCapturedStderr();

    EXPECT_EQ(bien, 0) << errores;
    EXPECT_EQ(rechazado, 1);
    EXPECT_EQ(ilegible, 2);
    EXPECT_EQ(pruebas::leerFichero(carpeta.ruta() / "cercha.xls"),
              pruebas::leerFichero(fs::path(KESTO_DIR_DATOS) / "resultados" / "cercha.xls"));
    EXPECT_NE(salida.find("Suma de reacciones: RX = -7.500 kN, RY = 108.000 kN\n"), std::string::npos)
        << salida;
    EXPECT_NE(errores.find("Definición de cargas: No hay ninguna carga definida\n"), std::string::npos);
    EXPECT_NE(errores.find("ABRIR: No existe el fichero indicado\n"), std::string::npos);
}

// La suma de cargas del resumen no cuenta el pretensado de un cable, que es interior: debe
// quedar igual a la suma de reacciones cambiada de signo.
TEST(CalcularDesdeLineaComandos, ElPretensadoDeUnCableNoEsUnaCargaExterior)
{
    // Node 1 is a fixed column base, node 2 the free column head 300 up, and node 3 an anchor with
    // both translations fixed and rotation free.
    pruebas::DirectorioTemporal carpeta;
    pruebas::FabricaModelo f;
    const int s = f.seccion(2.1e6, 53.8, 8356);
    f.nudo(0, 0, 1, 1, 1);     // pilar empotrado
    f.nudo(0, 300);
    f.nudo(400, 0, 1, 1, 0);   // anclaje del tirante
    f.barra(1, 2, s);
    // The last two arguments mark the bar as a cable, as in the other cable models.
    const int cable = f.barra(2, 3, s, 2, 2);
    f.cargaNudo(1, 2, -1000, 0, 0);
    // A load on the cable bar itself. Being internal, it must be left out of the load sum.
    f.cargaBarra(1, cable, 500, 0);  // pretensado
    const fs::path ruta = carpeta.ruta() / "tirante.kesto";
    ASSERT_EQ(escribirFicheroProyecto(f.construir(), ruta.string()), ErrorGuardado::Ninguno);

    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int codigo = calcularDesdeLineaComandos(ruta.string(), false, "");
    const std::string salida = testing::internal::GetCapturedStdout();
    const std::string errores = testing::internal::GetCapturedStderr();
    ASSERT_EQ(codigo, 0) << errores;
    // The only external load is FX -1000 at node 2, so reactions sum to RX 1000 and loads to FX
    // -1000. Counting the cable load would break this balance.
    EXPECT_NE(salida.find("Suma de reacciones: RX = 1000.000 kp, "), std::string::npos) << salida;
    EXPECT_NE(salida.find("Suma de cargas:     FX = -1000.000 kp, "), std::string::npos) << salida;
}
