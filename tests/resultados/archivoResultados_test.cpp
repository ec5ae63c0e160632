// Pruebas del fichero de resultados con resultados puestos a mano: líneas de cada sección, casos
// límite, separador decimal, esfuerzos en un punto en segundo orden y fallos de escritura.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "apoyo/ficheros.h"
#include "calculo/fabricaModelos.h"
#include "calculo/leyesBarra.h"
#include "comun/texto.h"
#include "resultados/archivoResultados.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

constexpr double kE = 2.1e6, kI = 8356;

std::vector<std::string> lineas(const std::string &texto)
{
    std::vector<std::string> r;
    std::size_t inicio = 0;
    for (std::size_t p; (p = texto.find("\r\n", inicio)) != std::string::npos; inicio = p + 2)
        r.push_back(texto.substr(inicio, p - inicio));
    EXPECT_EQ(inicio, texto.size()) << "el texto debe acabar en CR LF";
    return r;
}

// Índice de la primera línea igual a la dada, a partir de desde.
std::size_t buscar(const std::vector<std::string> &l, const std::string &linea, std::size_t desde = 0)
{
    for (std::size_t i = desde; i < l.size(); ++i)
        if (l[i] == linea) return i;
    // Sin la línea la prueba no puede seguir leyendo a partir de ella.
    throw std::runtime_error("no está la línea: " + linea);
}

// Viga biapoyada de 4.8 m a 2.4 m de altura con 2 kp/cm hacia abajo y su solución exacta.
Modelo vigaBiapoyada()
{
    FabricaModelo f;
    f.unidades("kN", "m");
    const int s = f.seccion(kE, 53.81, kI, 0.422, "IPE 300");
    f.propiedad(s, 8, 603.8);
    f.propiedad(s, 11, 30);
    f.propiedad(s, 12, 15);
    f.propiedad(s, 14, 0.71);
    f.propiedad(s, 15, 1.07);
    f.propiedad(s, 19, 1.07);
    f.propiedad(s, 20, 1.13);
    f.nudo(0, 240, 1, 1, 0);
    f.nudo(480, 240, 0, 1, 0);
    f.barra(1, 2, s);
    f.cargaBarra(1, 1, 0, -2);
    Modelo m = f.construir();
    m.nombreProyecto = "viga";
    m.textoCaratula = "Viga de prueba";
    pruebas::prepararResultados(m);
    const double w = 2, L = 480, EI = kE * kI;
    const double giro = w * L * L * L / (24 * EI);
    m.despNudo(3, 1) = -giro;
    m.despNudo(3, 2) = giro;
    m.gdlNudo(3, 1) = 1;
    m.gdlNudo(1, 2) = 2;
    m.gdlNudo(3, 2) = 3;
    m.esfExtremo(2, 1) = w * L / 2;
    m.esfExtremo(5, 1) = w * L / 2;
    m.hayGeomBarra = 1;
    m.geomBarra(1, 1) = L;
    m.hayResultados = 1;
    return m;
}

// Ménsula de 3 m con 1000 kp hacia abajo en la punta (sólo cargas en nudos), en kp y cm.
Modelo mensula()
{
    FabricaModelo f;
    const int s = f.seccion(kE, 0.3, kI);  // área por debajo de 0.5
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(300, 0);
    f.barra(1, 2, s);
    f.cargaNudo(1, 2, 0, -1000, 0);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    m.gdlNudo(1, 2) = 1;
    m.gdlNudo(2, 2) = 2;
    m.gdlNudo(3, 2) = 3;
    m.esfExtremo(2, 1) = 1000;
    m.esfExtremo(3, 1) = 300000;
    m.esfExtremo(5, 1) = -1000;
    m.despNudo(2, 2) = -1000.0 * 300 * 300 * 300 / (3 * kE * kI);
    m.despNudo(3, 2) = -1000.0 * 300 * 300 / (2 * kE * kI);

    m.geomBarra(1, 1) = 300;
    m.hayResultados = 1;
    return m;
}

} // namespace

TEST(ArchivoResultados, VigaBiapoyadaLineaPorLinea)
{
    Modelo m = vigaBiapoyada();
    const auto l = lineas(textoResultados(m));
    const std::vector<std::string> cabecera = {
        "PROGRAMA DE CALCULO: KESTO2D-Corvel", "", "FICHERO DE RESULTADOS DEL PROYECTO:  viga",
        "Viga de prueba", "", "UNIDADES: kN m", "", "INFORMACION DE NUDOS",
        "NUDO \tCoord-X \tCoord-Y \t",
        "1\t0\t2",  // 2.4 m se escribe 2
        "2\t5\t2", "", "", "INFORMACION DE BARRAS", "BARRA \tNudo1 \tNudo2 \tLong. \tSeccion",
        "1\t1\t2\t4.8\tIPE 300", "", "", "INFORMACION DE SECCIONES (Unidades kN y cm)", "",
        "SECCION IPE 300", "Canto\tAncho\tEsAlma\tEsAlaSup\tEsAlaInf\tPeso(kN/cm)",
        "30.0\t15.0\t0.7\t1.1\t1.1\t4.140 E-3",
        "Area(cm2)\tIy(cm4)\tIz(cm4)\tFactForma\tLimElas\t", "54\t8356\t604\t1.13\t23.5\t", "", "",
        "COMBINACION DE HIPOTESIS DE CARGA", "\tCOEFICIENTE DE PONDERACION",
        "HIPOTESIS 1\t\t1.00", "HIPOTESIS 2\t\t0.00"};
    ASSERT_GT(l.size(), cabecera.size());
    for (std::size_t i = 0; i < cabecera.size(); ++i) EXPECT_EQ(l[i], cabecera[i]) << i;
    EXPECT_EQ(l[cabecera.size() + 7], "HIPOTESIS 10\t\t0.00");

    // Cargas: −2 kp/cm son −1.962 kN/m.
    std::size_t i = buscar(l, "CARGAS EN BARRAS");
    EXPECT_EQ(l[i + 1], "\tQX\tQY\tTEMP(º)");
    EXPECT_EQ(l[i + 2], "BARRA 1\t0.00\t-1.96\t0.00");
    i = buscar(l, "CARGAS EN NUDOS", i);
    EXPECT_EQ(l[i + 2], "NUDO 1\t0.00\t0.00\t0.00");

    // Giro en los apoyos wL³/(24EI) = 5.252E-4 rad.
    i = buscar(l, "DESPLAZAMIENTOS DE LOS NUDOS", i);
    EXPECT_EQ(l[i + 1], "\tDELTA X\tDELTA Y\tGIRO(rad)");
    EXPECT_EQ(l[i + 2], "NUDO 1\t0.000\t0.000\t-5.252 E-4");
    EXPECT_EQ(l[i + 3], "NUDO 2\t0.000\t0.000\t5.252 E-4");

    // Reacciones wL/2 = 480 kp = 4.709 kN en los dos apoyos.
    i = buscar(l, "REACCIONES EN APOYOS", i);
    EXPECT_EQ(l[i + 2], "NUDO 1\t0.000\t4.709\t0.000");
    EXPECT_EQ(l[i + 3], "NUDO 2\t0.000\t4.709\t0.000");
    EXPECT_EQ(l[i + 4], "");

    // Extremos y máximo en el centro: wL²/8 = 57600 kp·cm = 5.651 kN·m a 2.40 m.
    i = buscar(l, "SOLICITACIONES EN EXTREMOS DE BARRAS Y PUNTOS DE MOMENTOS MAXIMOS ", i);
    EXPECT_EQ(l[i + 1], "\t X\tAXIAL\tCORTANTE\tFLECTOR");
    EXPECT_EQ(l[i + 2], "BARRA 1\t0.00\t0.000\t4.709\t0.000");
    EXPECT_EQ(l[i + 3], "\t2.40\t0.000\t0.000\t5.651");
    EXPECT_EQ(l[i + 4], "\t4.80\t0.000\t-4.709\t0.000");
    EXPECT_EQ(l[i + 5], "");
    EXPECT_EQ(l[i + 6], "");

    // Punto a punto: flecha en el centro 5wL⁴/(384EI) = 0.0788 cm = 0.0008 m.
    i = buscar(l, "ESFUERZOS Y DESPLAZAMIENTOS (EN COORDENADAS GLOBALES) PUNTO A PUNTO EN BARRAS ", i);
    EXPECT_EQ(l[i + 1], "\t X\tAXIAL\tCORTANTE\tFLECTOR\tDX\tDY");
    EXPECT_EQ(l[i + 2], "BARRA 1\t0.00\t0.000\t4.709\t0.000\t0.\t0.");
    EXPECT_EQ(l[i + 12], "\t2.40\t0.000\t0.000\t5.651\t0.\t-0.0008");
    EXPECT_EQ(l[i + 22], "\t4.80\t0.000\t-4.709\t0.000\t0.\t0.");
    EXPECT_EQ(l[i + 23], "");
    EXPECT_EQ(l.size(), i + 24);
}

TEST(ArchivoResultados, ComaDecimalDelSistema)
{
    Modelo m = vigaBiapoyada();
    m.comaDecimal = true;
    const auto l = lineas(textoResultados(m));
    std::size_t i = buscar(l, "SOLICITACIONES EN EXTREMOS DE BARRAS Y PUNTOS DE MOMENTOS MAXIMOS ");
    EXPECT_EQ(l[i + 3], "\t2,40\t0,000\t0,000\t5,651");
    buscar(l, "1\t1\t2\t4,8\tIPE 300");  // la longitud de la barra con coma
    EXPECT_THROW(buscar(l, "1\t1\t2\t4.8\tIPE 300"), std::runtime_error);
}

// Los números que no van por el camino corto (desde 10^14 unidades del último decimal, o justo
// en una mitad en decimal, que el binario deja un poco por debajo) salen igual en su campo.
TEST(ArchivoResultados, NumerosDelCaminoExactoEnSuCampo)
{
    Modelo m = vigaBiapoyada();
    m.coordNudo(1, 2) = 1e17;    // 1e15 m con "#0"
    m.geomBarra(1, 1) = 265;     // 2.65 m con "#.0": 2.649999... redondeada a 15 cifras, 2.7
    const auto l = lineas(textoResultados(m));
    buscar(l, "2\t1000000000000000\t2");
    buscar(l, "1\t1\t2\t2.7\tIPE 300");
    buscar(l, "1\t0\t2");
}

TEST(ArchivoResultados, SoloCargasEnNudos)
{
    Modelo m = mensula();
    const auto l = lineas(textoResultados(m));
    // Área de 0.3 cm² e Iz nula: campos vacíos.
    std::size_t i = buscar(l, "Area(cm2)\tIy(cm4)\tIz(cm4)\tFactForma\tLimElas\t");
    EXPECT_EQ(l[i + 1], "\t8356\t\t1.50\t23.5\t");
    // Sin máximo en el vano; sólo el nudo empotrado tiene reacción.
    i = buscar(l, "REACCIONES EN APOYOS");
    EXPECT_EQ(l[i + 2], "NUDO 1\t0.000\t1000.000\t300000.000");
    EXPECT_EQ(l[i + 3], "");
    i = buscar(l, "SOLICITACIONES EN EXTREMOS DE BARRAS Y PUNTOS DE MOMENTOS MAXIMOS ", i);
    EXPECT_EQ(l[i + 2], "BARRA 1\t0.00\t0.000\t1000.000\t-300000.000");
    EXPECT_EQ(l[i + 3], "\t300.00\t0.000\t1000.000\t0.000");
    EXPECT_EQ(l[i + 4], "");
    // Flecha de la punta PL³/(3EI) = 0.5129 cm.
    i = buscar(l, "ESFUERZOS Y DESPLAZAMIENTOS (EN COORDENADAS GLOBALES) PUNTO A PUNTO EN BARRAS ", i);
    EXPECT_EQ(l[i + 22], "\t300.00\t0.000\t1000.000\t0.000\t0.\t-0.5129");
    EXPECT_EQ(l[i + 12], "\t150.00\t0.000\t1000.000\t-150000.000\t0.\t-0.1603");
}

TEST(ArchivoResultados, NombreDeSeccionNumericoPasaPorElPatronEntero)
{
    Modelo m = mensula();
    m.nombreSeccion(1) = "12.5";
    auto l = lineas(textoResultados(m));
    buscar(l, "1\t1\t2\t300.0\t13");
    buscar(l, "SECCION 12.5");
    m.nombreSeccion(1) = "Rec 1";
    l = lineas(textoResultados(m));
    buscar(l, "1\t1\t2\t300.0\tRec 1");
}

TEST(FicheroResultados, SeEscribeJuntoAlProyectoEnCp1252YSeSustituye)
{
    pruebas::DirectorioTemporal carpeta;
    Modelo m = vigaBiapoyada();
    m.textoCaratula = "Pórtico";
    m.rutaProyecto = carpeta.texto();
    const auto ruta = carpeta.ruta() / "viga.xls";
    { std::ofstream(ruta) << "contenido anterior"; }
    AvisosGrabados a;
    ASSERT_TRUE(ficheroResultados(m, a));
    EXPECT_TRUE(a.registros.empty());
    std::ifstream entrada(ruta, std::ios::binary);
    std::stringstream leido;
    leido << entrada.rdbuf();
    const std::string bytes = leido.str();
    EXPECT_NE(bytes.find("P\xF3rtico\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("TEMP(\xBA)"), std::string::npos);
    EXPECT_EQ(bytes.find("contenido anterior"), std::string::npos);
    // Sólo queda el fichero de resultados en la carpeta.
    int ficheros = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(carpeta.ruta())) ++ficheros;
    EXPECT_EQ(ficheros, 1);
}

TEST(FicheroResultados, FalloDeEscrituraSeAvisaNombrandoElFichero)
{
    pruebas::DirectorioTemporal carpeta;
    struct Caso {
        std::string ruta;
        std::string nombre;
    } casos[] = {
        {(carpeta.ruta() / "no_existe").string(), "viga"},
        {carpeta.texto(), "ocupado"},  // una carpeta con el nombre del fichero
        {"", "viga"},                  // proyecto sin carpeta
    };
    std::filesystem::create_directory(carpeta.ruta() / "ocupado.xls");
    for (const auto &c : casos) {
        Modelo m = vigaBiapoyada();
        m.rutaProyecto = c.ruta;
        m.nombreProyecto = c.nombre;
        const Modelo antes = m;
        AvisosGrabados a;
        EXPECT_FALSE(ficheroResultados(m, a));
        ASSERT_EQ(a.registros.size(), 1u);
        EXPECT_EQ(a.registros[0].titulo, "Guardar resultados");
        EXPECT_EQ(a.registros[0].icono, Icono::Aviso);
        EXPECT_NE(a.registros[0].texto.find(c.nombre + ".xls"), std::string::npos)
            << a.registros[0].texto;
        EXPECT_EQ(m.hayResultados, 1);
        EXPECT_EQ(m.despNudo, antes.despNudo);
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta.ruta() / "no_existe"));
}

// Las mismas reglas que el proyecto: permisos conservados, solo lectura respetado.
TEST(FicheroResultados, ConservaPermisosYRespetaSoloLectura)
{
    pruebas::DirectorioTemporal carpeta;
    namespace fs = std::filesystem;
    Modelo m = vigaBiapoyada();
    m.rutaProyecto = carpeta.texto();
    m.nombreProyecto = "viga";
    const fs::path ruta = carpeta.ruta() / "viga.xls";
    { std::ofstream(ruta) << "antes"; }
    fs::permissions(ruta, fs::perms::owner_read | fs::perms::owner_write);
    AvisosGrabados a;
    ASSERT_TRUE(ficheroResultados(m, a));
    EXPECT_EQ(fs::status(ruta).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(ruta, fs::perms::owner_read);
    EXPECT_FALSE(ficheroResultados(m, a));
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].texto, "No se ha podido guardar el fichero de resultados " +
                                        ruta.string() + ": el fichero es de solo lectura.");
}

// Un resultado no finito no llega nunca al fichero: no se escribe y el anterior se conserva.
TEST(FicheroResultados, UnValorNoFinitoNoSeEscribe)
{
    pruebas::DirectorioTemporal carpeta;
    Modelo m = vigaBiapoyada();
    m.rutaProyecto = carpeta.texto();
    m.nombreProyecto = "viga";
    m.despNudo(2, 2) = std::numeric_limits<double>::infinity();
    { std::ofstream(carpeta.ruta() / "viga.xls") << "anterior"; }
    AvisosGrabados a;
    EXPECT_FALSE(ficheroResultados(m, a));
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_NE(a.registros[0].texto.find("hay resultados que no son números finitos"), std::string::npos);
    EXPECT_EQ(pruebas::leerFichero(carpeta.ruta() / "viga.xls"), "anterior");
}

// Viga continua de n vanos de 1 m con una carga en cada vano: su fichero ocupa varios trozos de
// escritura.
namespace {
Modelo vigaLarga(int vanos)
{
    FabricaModelo f;
    const int s = f.seccion(kE, 53.81, kI, 0.422, "Sección ñ");
    for (int i = 0; i <= vanos; ++i) f.nudo(100.0 * i, 0, 1, i == 0 ? 1 : 0, 0);
    for (int b = 1; b <= vanos; ++b) {
        f.barra(b, b + 1, s);
        f.cargaBarra(1, b, 0, -0.5 * b);
    }
    Modelo m = f.construir();
    m.nombreProyecto = "larga";
    m.textoCaratula = "Carátula";
    pruebas::prepararResultados(m);
    for (int b = 1; b <= vanos; ++b) {
        m.geomBarra(1, b) = 100;
        m.esfExtremo(2, b) = 25.0 * b;
        m.esfExtremo(5, b) = 25.0 * b;
    }
    m.hayGeomBarra = 1;
    m.hayResultados = 1;
    return m;
}
} // namespace

// El fichero sale al disco por trozos: lo escrito es el texto entero en Windows-1252, byte a
// byte; y un valor no finito al final, con trozos ya escritos, no deja rastro: ni temporal ni
// cambio en el fichero anterior.
TEST(FicheroResultados, PorTrozosIgualQueEnteroYSinRastroSiSeInterrumpe)
{
    pruebas::DirectorioTemporal carpeta;
    Modelo m = vigaLarga(600);
    m.rutaProyecto = carpeta.texto();
    const std::string esperado = utf8ACp1252(textoResultados(m));
    ASSERT_GT(esperado.size(), 4u * 64 * 1024);
    AvisosGrabados a;
    ASSERT_TRUE(ficheroResultados(m, a));
    EXPECT_EQ(pruebas::leerFichero(carpeta.ruta() / "larga.xls"), esperado);

    m.esfExtremo(6, m.nBarras) = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(ficheroResultados(m, a));
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_NE(a.registros[0].texto.find("no son números finitos"), std::string::npos);
    EXPECT_EQ(pruebas::leerFichero(carpeta.ruta() / "larga.xls"), esperado);
    int ficheros = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(carpeta.ruta())) ++ficheros;
    EXPECT_EQ(ficheros, 1);
}

// La tabla punto a punto, que escriben dos hilos por rondas de 256 barras tomando bloques por
// los dos extremos, lleva cada barra una vez y en su orden, con sus 21 puntos y la línea en
// blanco detrás.
TEST(ArchivoResultados, TablaPuntoAPuntoEnOrdenConDosHilos)
{
    const Modelo m = vigaLarga(600);
    std::istringstream texto(textoResultados(m));
    std::string linea;
    while (std::getline(texto, linea) && linea.rfind("ESFUERZOS Y DESPLAZAMIENTOS", 0) != 0) {
    }
    std::getline(texto, linea);  // títulos de las columnas
    int barra = 0, puntos = 0;
    while (std::getline(texto, linea) && linea != "\r") {
        if (linea.rfind("BARRA ", 0) == 0) {
            ASSERT_EQ(std::stoi(linea.substr(6)), barra + 1) << linea;
            ++barra;
            puntos = 1;
            // Los demás puntos de la barra y la línea en blanco.
            for (; puntos <= kPuntosBarra && std::getline(texto, linea); ++puntos)
                ASSERT_EQ(linea.front(), '\t') << "barra " << barra << ", punto " << puntos;
            ASSERT_TRUE(std::getline(texto, linea));
            ASSERT_EQ(linea, "\r") << "barra " << barra;
        } else {
            FAIL() << "línea inesperada tras la barra " << barra << ": " << linea;
        }
    }
    EXPECT_EQ(barra, 600);
    EXPECT_EQ(puntos, kPuntosBarra + 1);
}

#if !defined(__SANITIZE_ADDRESS__)
namespace {
// Memoria de datos del proceso en bytes (VmData), 0 si no se sabe.
std::size_t memoriaDeDatos()
{
    std::ifstream estado("/proc/self/status");
    std::string clave;
    std::size_t kib = 0;
    while (estado >> clave) {
        if (clave == "VmData:" && estado >> kib) return kib * 1024;
        std::getline(estado, clave);
    }
    return 0;
}
} // namespace
#endif

// El fichero va al disco por trozos: con la memoria de datos limitada a 16 MiB más de lo que ya
// usa el proceso, se escribe uno de más de 16 MiB.
TEST(FicheroResultados, UnFicheroGrandeNoPasaEnteroPorLaMemoria)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "el límite de memoria no casa con AddressSanitizer";
#else
    pruebas::DirectorioTemporal carpeta;
    // 20 000 barras entre 201 nudos en fila, cada una de un nudo al siguiente.
    FabricaModelo f;
    const int s = f.seccion(kE, 53.81, kI, 0.422, "IPE 300");
    constexpr int kNudos = 201, kBarras = 20000;
    for (int i = 0; i < kNudos; ++i) f.nudo(100.0 * i, 0, 1, i == 0 ? 1 : 0, 0);
    for (int b = 0; b < kBarras; ++b) f.barra(b % (kNudos - 1) + 1, b % (kNudos - 1) + 2, s);
    Modelo m = f.construir();
    m.nombreProyecto = "grande";
    m.rutaProyecto = carpeta.texto();
    pruebas::prepararResultados(m);
    for (int b = 1; b <= kBarras; ++b) {
        m.geomBarra(1, b) = 100;
        m.esfExtremo(3, b) = 1000.0 + b;
    }
    m.hayGeomBarra = 1;
    m.hayResultados = 1;

    const std::size_t usada = memoriaDeDatos();
    ASSERT_GT(usada, 0u);
    const pid_t hijo = fork();
    ASSERT_GE(hijo, 0);
    if (hijo == 0) {
        const rlimit limite{usada + (16u << 20), usada + (16u << 20)};
        if (setrlimit(RLIMIT_DATA, &limite) != 0) _exit(3);
        AvisosGrabados a;
        _exit(ficheroResultados(m, a) ? 0 : 1);
    }
    int estado = 0;
    ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0);
    EXPECT_GT(std::filesystem::file_size(carpeta.ruta() / "grande.xls"), 16u << 20);
#endif
}

TEST(FicheroResultados, SinResultadosNoHaceNada)
{
    pruebas::DirectorioTemporal carpeta;
    Modelo m = vigaBiapoyada();
    m.rutaProyecto = carpeta.texto();
    m.hayResultados = 0;
    AvisosGrabados a;
    EXPECT_FALSE(ficheroResultados(m, a));
    EXPECT_TRUE(a.registros.empty());
    EXPECT_FALSE(std::filesystem::exists(carpeta.ruta() / "viga.xls"));
}
