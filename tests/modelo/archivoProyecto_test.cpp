// Pruebas del fichero de proyecto: formato escrito, lectura, ficheros dañados u hostiles,
// guardado seguro y viaje de ida y vuelta de los ejemplos.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "apoyo/ficheros.h"
#include "comun/avisos.h"
#include "modelo/archivoProyecto.h"
#include "modelo/modelo.h"

using namespace kesto;
namespace fs = std::filesystem;

namespace {

using CarpetaTemporal = pruebas::DirectorioTemporal;

// Binary mode, so the bytes reach disk without newline translation; used to plant hand-built or
// damaged project files.
void escribirBytes(const std::string &ruta, const std::string &bytes)
{
    std::ofstream f(ruta, std::ios::binary);
    f << bytes;
}

// Splits only on CRLF; a bare LF stays inside a line. A trailing CRLF adds no empty last element,
// so a 127-line file that ends in CRLF yields 127 entries.
std::vector<std::string> lineas(const std::string &texto)
{
    std::vector<std::string> l;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        const std::size_t fin = texto.find("\r\n", inicio);
        if (fin == std::string::npos) {
            l.push_back(texto.substr(inicio));
            break;
        }
        l.push_back(texto.substr(inicio, fin - inicio));
        inicio = fin + 2;
    }
    return l;
}

// Appends CRLF after every line, the last included, so unir(lineas(t)) rebuilds a file that ends
// in CRLF.
std::string unir(const std::vector<std::string> &l)
{
    std::string t;
    for (const auto &s : l) t += s + "\r\n";
    return t;
}

// Dos nudos y una barra, sin secciones ni geometría, con valores que ejercitan la escritura.
Modelo modeloDosNudos()
{
    // The written header shows these factors as "101.936799184506" and "100".
    Modelo m;
    m.unidadFuerza = "kN";
    m.factorFuerza = kFactorKN;
    m.unidadLongitud = "m";
    m.factorLongitud = kFactorM;
    m.nNudos = 2;
    m.nBarras = 1;
    m.coordNudo.recrear(2, 2);
    // X and Y of node 2; node 1 stays at the origin.
    m.coordNudo(1, 2) = 0.5;
    m.coordNudo(2, 2) = -300.25;
    m.apoyoNudo.recrear(3, 2);
    m.apoyoNudo(1, 1) = 1;
    m.apoyoNudo(2, 1) = 1;
    m.apoyoNudo(3, 1) = 1;
    // Only hypotheses 1 and 2 get coefficients; the other eight stay 0.
    m.coefHipotesis(1) = 1.35;
    m.coefHipotesis(2) = 1.5;
    m.defBarra.recrear(6, 1);
    m.defBarra(1, 1) = 1;
    m.defBarra(2, 1) = 2;
    m.defBarra(5, 1) = 1;
    m.cargaBarraHip.recrear(10, 3, 1);
    // The first index is the hypothesis. -0.00001 checks the exponent form "-1E-05". 1/3 checks
    // rounding to 15 significant digits. 1019.367991845056 has 16 digits and is written as
    // 1019.36799184506.
    m.cargaBarraHip(1, 2, 1) = -0.00001;
    m.cargaBarraHip(2, 1, 1) = 1.0 / 3.0;
    m.cargaNudoHip.recrear(10, 3, 2);
    m.cargaNudoHip(2, 1, 2) = 1019.367991845056;
    m.textoCaratula = "Pórtico de prueba";
    return m;
}

// Compara la parte del modelo que guarda el fichero.
void esperarIgualPersistente(const Modelo &a, const Modelo &b)
{
    // Only fields the file stores are compared. The factors are left out because a written factor
    // is rounded, and names, folder and derived tables are left out too.
    EXPECT_EQ(a.unidadFuerza, b.unidadFuerza);
    EXPECT_EQ(a.unidadLongitud, b.unidadLongitud);
    EXPECT_EQ(a.nNudos, b.nNudos);
    EXPECT_EQ(a.nBarras, b.nBarras);
    EXPECT_EQ(a.nSecciones, b.nSecciones);
    EXPECT_EQ(a.coordNudo, b.coordNudo);
    EXPECT_EQ(a.apoyoNudo, b.apoyoNudo);
    EXPECT_EQ(a.coefHipotesis, b.coefHipotesis);
    EXPECT_EQ(a.defBarra, b.defBarra);
    EXPECT_EQ(a.cargaBarraHip, b.cargaBarraHip);
    EXPECT_EQ(a.cargaNudoHip, b.cargaNudoHip);
    EXPECT_EQ(a.propSeccion, b.propSeccion);
    EXPECT_EQ(a.nombreSeccion, b.nombreSeccion);
    EXPECT_EQ(a.hayGeomBarra, b.hayGeomBarra);
    EXPECT_EQ(a.textoCaratula, b.textoCaratula);
}

// Ningún recuento supera el tamaño de sus matrices.
void esperarRecuentosCaben(const Modelo &m)
{
    // A failed or partial read must never leave a count larger than the storage it indexes.
    EXPECT_LE(m.nNudos, m.coordNudo.elementos());
    EXPECT_LE(m.nNudos, m.apoyoNudo.elementos());
    EXPECT_LE(m.nNudos, m.cargaNudoHip.elementos());
    EXPECT_LE(m.nBarras, m.defBarra.elementos());
    EXPECT_LE(m.nBarras, m.cargaBarraHip.elementos());
    EXPECT_LE(m.nSecciones, m.propSeccion.elementos());
    EXPECT_LE(m.nSecciones, m.nombreSeccion.tamano());
}

// Modelo en memoria antes de leer un fichero defectuoso.
Modelo modeloPrevio()
{
    // Adds name, folder, results flag and derived tables. A failed read can then be seen to clear
    // the name, folder and flag while keeping the stored data.
    Modelo m = modeloDosNudos();
    m.nombreProyecto = "previo";
    m.rutaProyecto = "/tmp";
    m.hayResultados = 1;
    combinarCargas(m);
    reconstruirIncidencia(m);
    return m;
}

} // namespace

// Line layout: 7 header lines, then 2 coordinates per node, then 10 coefficients. Each bar takes 6
// definition values and 30 loads. Each node takes 30 loads and 3 support codes. Last come the
// section count, the geometry flag, the cover text and the end tag. That gives 21 + 35·2 + 36·1 =
// 127.
TEST(ArchivoProyecto, DosNudosUnaBarraSonCientoVeintisieteLineas)
{
    CarpetaTemporal dir;
    Modelo m = modeloDosNudos();
    m.nombreProyecto = "dos";
    m.rutaProyecto = dir.ruta().string();
    AvisosGrabados avisos;
    ASSERT_TRUE(saveFile(m, avisos));
    EXPECT_TRUE(avisos.registros.empty());

    const std::string bytes = pruebas::leerFichero(dir / "dos.kesto");
    const auto l = lineas(bytes);
    ASSERT_EQ(l.size(), 127u);
    // Equal counts of LF and CR, both 127, mean every line ends in CRLF and no stray CR or LF
    // exists.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 127);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 127);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
    // Etiqueta, unidades, recuentos, nudo 2, coeficientes 1 y 2
    const std::vector<std::string> cabeza = {"\"2D-Corvel\"", "101.936799184506", "100", "\"kN\"",
                                             "\"m\"", "2", "1", "0", "0", "0.5", "-300.25", "1.35",
                                             "1.5", "0"};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 14), cabeza);
    EXPECT_EQ(l[21], "1");  // defBarra(1, 1)
    EXPECT_EQ(l[25], "1");  // defBarra(5, 1)
    // Bar loads start at index 27 with the hypothesis index varying fastest: (2, 1, 1) sits at 28
    // and (1, 2, 1) at 27 + 10 = 37.
    EXPECT_EQ(l[28], "0.333333333333333");  // cargaBarraHip(2, 1, 1)
    EXPECT_EQ(l[37], "-1E-05");             // cargaBarraHip(1, 2, 1)
    // Node loads start at 57: (2, 1, 2) sits at 57 + 1 + 30 = 88.
    EXPECT_EQ(l[88], "1019.36799184506");   // cargaNudoHip(2, 1, 2)
    EXPECT_EQ(l[117], "1");      // apoyoNudo(1, 1)
    EXPECT_EQ(l[123], "0");      // nSecciones
    EXPECT_EQ(l[124], "0");      // hayGeomBarra
    // "ó" is stored as the single byte F3.
    EXPECT_EQ(l[125], "\"P\xF3rtico de prueba\"");
    EXPECT_EQ(l[126], "\"End of File\"");

    Modelo leido;
    // A pre-filled 5×3 geometry shows that reading with the geometry flag at 0 replaces it with a
    // fresh 5×1 matrix.
    leido.geomBarra.recrear(5, 3);
    leido.geomBarra(1, 1) = 77;
    ASSERT_TRUE(cargarFichero(leido, dir / "dos.kesto", dir.ruta().string(), "dos", avisos));
    EXPECT_TRUE(avisos.registros.empty());
    Modelo esperado = modeloDosNudos();
    esperado.coordNudo(2, 2) = -300.25;
    // The expected values are the 15-digit values the file actually holds, not the originals.
    esperado.cargaBarraHip(2, 1, 1) = 0.333333333333333;  // 15 cifras en el fichero
    esperado.cargaNudoHip(2, 1, 2) = 1019.36799184506;
    esperarIgualPersistente(leido, esperado);
    EXPECT_EQ(leido.factorFuerza, 101.936799184506);
    EXPECT_EQ(leido.geomBarra, Matriz<double>(5, 1));
    EXPECT_EQ(leido.nombreProyecto, "dos");
    EXPECT_EQ(leido.rutaProyecto, dir.ruta().string());
    // Tablas derivadas reconstruidas
    EXPECT_DOUBLE_EQ(leido.cargaBarraComb(1, 1), 1.5 * 0.333333333333333);
    // The incidence table is rebuilt too: node 2 touches one bar, bar 1.
    EXPECT_EQ(leido.barrasNudo(1, 2), 1);
    EXPECT_EQ(leido.nBarrasEnNudo(2), 1);
}

TEST(ArchivoProyecto, GeometriaSeccionesYComillas)
{
    CarpetaTemporal dir;
    Modelo m = modeloDosNudos();
    // Each section adds 20 properties plus one name, and the geometry adds 5 values per bar: 127 +
    // 21·2 + 5 lines.
    m.nSecciones = 2;
    m.propSeccion.recrear(20, 2);
    for (int k = 1; k <= 20; ++k) {
        m.propSeccion(k, 1) = 1000.0 * k + 0.125;
        m.propSeccion(k, 2) = -(k + 0.5) / 1e5;
    }
    m.nombreSeccion.recrear(2);
    // A double quote inside a text is written as an apostrophe and stays an apostrophe on reading.
    // The CRLF in the cover text becomes two spaces. ñ and € take one byte each.
    m.nombreSeccion(1) = "HEB\"200";
    m.nombreSeccion(2) = "Viga ñ€";
    m.defBarra(3, 1) = 2;
    m.hayGeomBarra = 1;
    m.geomBarra.recrear(5, 1);
    m.geomBarra(1, 1) = 300.25;
    m.geomBarra(2, 1) = 1;
    m.geomBarra(3, 1) = 1;
    m.geomBarra(4, 1) = 300.25;
    m.geomBarra(5, 1) = 300.25;
    m.textoCaratula = "Dice \"hola\"\r\nadiós";
    AvisosGrabados avisos;
    const std::string ruta = dir / "geo.kesto";
    ASSERT_TRUE(guardarProyectoEn(m, ruta, avisos));

    const auto l = lineas(pruebas::leerFichero(ruta));
    ASSERT_EQ(l.size(), 127u + 21 * 2 + 5);
    // The properties occupy indexes 124–163, the names 164–165, the geometry flag 166 and the
    // geometry from 167; the cover text lands at 172.
    EXPECT_EQ(l[124 + 40], "\"HEB'200\"");
    EXPECT_EQ(l[124 + 41], "\"Viga \xF1\x80\"");
    EXPECT_EQ(l[124 + 42], "1");
    EXPECT_EQ(l[124 + 43], "300.25");
    EXPECT_EQ(l[124 + 48], "\"Dice 'hola'  adi\xF3s\"");

    Modelo leido;
    ASSERT_TRUE(cargarFichero(leido, ruta, dir.ruta().string(), "geo", avisos));
    EXPECT_TRUE(avisos.registros.empty());
    EXPECT_EQ(leido.nombreSeccion(1), "HEB'200");
    EXPECT_EQ(leido.nombreSeccion(2), "Viga ñ€");
    EXPECT_EQ(leido.textoCaratula, "Dice 'hola'  adiós");
    EXPECT_EQ(leido.propSeccion, m.propSeccion);
    EXPECT_EQ(leido.geomBarra, m.geomBarra);
    EXPECT_EQ(leido.hayGeomBarra, 1);
    EXPECT_EQ(leido.defBarra, m.defBarra);
}

// Saving needs at least two nodes and one bar. Either shortfall returns false with one
// informational message and creates no file.
TEST(ArchivoProyecto, SinDosNudosYUnaBarraNoSeEscribe)
{
    CarpetaTemporal dir;
    for (int caso = 0; caso < 2; ++caso) {
        Modelo m = modeloDosNudos();
        if (caso == 0) m.nBarras = 0; else m.nNudos = 1;
        AvisosGrabados avisos;
        const std::string ruta = dir / "nada.kesto";
        EXPECT_FALSE(guardarProyectoEn(m, ruta, avisos));
        ASSERT_EQ(avisos.registros.size(), 1u);
        EXPECT_EQ(avisos.registros[0].texto, kMsgSinBarras);
        EXPECT_EQ(avisos.registros[0].titulo, "Geometría");
        EXPECT_EQ(avisos.registros[0].icono, Icono::Informacion);
        EXPECT_FALSE(fs::exists(ruta));
    }
}

TEST(ArchivoProyecto, TablaDeEtiquetas)
{
    struct Caso {
        const char *etiqueta;
        bool conMensaje;
        bool seLee;
    };
    // The first three labels read silently. The other six get a version warning titled "KESTO"
    // with no icon. Of these, KESTO-2005, "otra cosa" and ABC-200 are still read, with wording
    // that only warns. The last three are refused with wording that states incompatibility.
    const Caso casos[] = {
        {"2D-Corvel", false, true},      {"KESTO-2006", false, true},
        {"Corvel2006", false, true},     {"KESTO-2005", true, true},
        {"otra cosa", true, true},       {"ABC-200", true, true},
        {"KESTO-2007", true, false},     {"KESTO 9999", true, false},
        {"v.5e4", true, false},
    };
    CarpetaTemporal dir;
    auto l = lineas(*textoFicheroProyecto(modeloDosNudos()));
    Modelo otro = modeloDosNudos();
    // Both copies carry the 999 planted in m, so a refused read can be checked to have left m
    // exactly as it was.
    otro.coordNudo(1, 2) = 999;
    for (const Caso &c : casos) {
        // Only the label line changes, so each outcome depends on the label alone.
        l[0] = std::string("\"") + c.etiqueta + "\"";
        const std::string ruta = dir / "etiqueta.kesto";
        escribirBytes(ruta, unir(l));
        Modelo m = modeloPrevio();
        m.coordNudo(1, 2) = 999;
        AvisosGrabados avisos;
        EXPECT_EQ(cargarFichero(m, ruta, dir.ruta().string(), "etiqueta", avisos), c.seLee)
            << c.etiqueta;
        if (!c.conMensaje) {
            EXPECT_TRUE(avisos.registros.empty()) << c.etiqueta;
        } else {
            ASSERT_EQ(avisos.registros.size(), 1u) << c.etiqueta;
            const std::string esperado =
                std::string("El archivo de datos ha sido generado con una versión distinta") +
                (c.seLee ? " y puede que no sea compatible con esta versión de KESTO-2D "
                         : " que no es compatible con esta versión de KESTO-2D ");
            EXPECT_EQ(avisos.registros[0].texto, esperado);
            EXPECT_EQ(avisos.registros[0].titulo, "KESTO");
            EXPECT_EQ(avisos.registros[0].icono, Icono::Ninguno);
        }
        // A read file overwrites the 999 with the stored 0.5. A refused one keeps the data but
        // clears name, folder and results flag.
        if (c.seLee) {
            EXPECT_EQ(m.coordNudo(1, 2), 0.5) << c.etiqueta;
            EXPECT_EQ(m.nombreProyecto, "etiqueta");
        } else {
            esperarIgualPersistente(m, otro);
            EXPECT_EQ(m.nombreProyecto, "");
            EXPECT_EQ(m.rutaProyecto, "");
            EXPECT_EQ(m.hayResultados, 0);
        }
    }
}

TEST(ArchivoProyecto, FactoresNulosSeLeenEnKpYCm)
{
    CarpetaTemporal dir;
    auto l = lineas(*textoFicheroProyecto(modeloDosNudos()));
    // The force factor is zeroed and both unit names emptied. Both factors come back as 1 with kp
    // and cm, even though the length factor line still reads "100".
    l[1] = "0";
    l[3] = "\"\"";
    l[4] = "\"\"";
    escribirBytes(dir / "viejo.kesto", unir(l));
    Modelo m;
    AvisosGrabados avisos;
    ASSERT_TRUE(cargarFichero(m, dir / "viejo.kesto", dir.ruta().string(), "viejo", avisos));
    EXPECT_EQ(m.unidadFuerza, "kp");
    EXPECT_EQ(m.unidadLongitud, "cm");
    EXPECT_EQ(m.factorFuerza, 1.0);
    EXPECT_EQ(m.factorLongitud, 1.0);
}

TEST(ArchivoProyecto, OtrasFormasDeNumeroYFinDeLineaLF)
{
    CarpetaTemporal dir;
    auto l = lineas(*textoFicheroProyecto(modeloDosNudos()));
    // The reader accepts a leading dot, surrounding spaces, an explicit plus sign, an exponent, an
    // integer written as 1.0, and LF-only line ends. The cover text being read shows parsing stays
    // aligned to the last line.
    l[9] = ".5";        // X del nudo 2
    l[10] = " -1.5e+2 "; // Y del nudo 2
    l[11] = "+1.35";
    l[12] = "1.0E0";
    l[21] = "1.0";      // entero escrito con punto
    std::string texto;
    for (const auto &s : l) texto += s + "\n";
    escribirBytes(dir / "lf.kesto", texto);
    Modelo m;
    AvisosGrabados avisos;
    ASSERT_TRUE(cargarFichero(m, dir / "lf.kesto", dir.ruta().string(), "lf", avisos));
    EXPECT_EQ(m.coordNudo(1, 2), 0.5);
    EXPECT_EQ(m.coordNudo(2, 2), -150.0);
    EXPECT_EQ(m.coefHipotesis(1), 1.35);
    EXPECT_EQ(m.coefHipotesis(2), 1.0);
    EXPECT_EQ(m.textoCaratula, "Pórtico de prueba");
}

TEST(ArchivoProyecto, NBarrasCeroConservaLasMatricesDeBarras)
{
    CarpetaTemporal dir;
    // With no bars a file is 21 + 35 lines per node. Node 2 is at X = 100, the 10 coefficients
    // follow, then 60 node loads and 6 support codes.
    std::vector<std::string> l = {"\"2D-Corvel\"", "1", "1", "\"kp\"", "\"cm\"", "2", "0",
                                  "0", "0", "100", "0"};
    for (int h = 1; h <= 10; ++h) l.push_back("0");
    for (int k = 0; k < 30 * 2 + 3 * 2; ++k) l.push_back("0");
    l.insert(l.end(), {"0", "0", "\"\"", "\"End of File\""});
    ASSERT_EQ(l.size(), 21u + 35 * 2);
    escribirBytes(dir / "sinbarras.kesto", unir(l));
    Modelo m = modeloPrevio();
    const Matriz<std::int32_t> defBarraAntes = m.defBarra;
    AvisosGrabados avisos;
    ASSERT_TRUE(cargarFichero(m, dir / "sinbarras.kesto", dir.ruta().string(), "sinbarras", avisos));
    EXPECT_EQ(m.nBarras, 0);
    EXPECT_EQ(m.nNudos, 2);
    // With no bars to read, the previous bar matrix is kept. The counts still change and the
    // incidence is rebuilt, so node 1 touches no bars.
    EXPECT_EQ(m.defBarra, defBarraAntes);
    EXPECT_EQ(m.coordNudo(1, 2), 100.0);
    EXPECT_EQ(m.nBarrasEnNudo(1), 0);
}

TEST(ArchivoProyecto, FicheroQueNoExiste)
{
    CarpetaTemporal dir;
    Modelo m = modeloPrevio();
    AvisosGrabados avisos;
    // A missing file gives one warning titled ABRIR. It clears name and folder and leaves the
    // stored data untouched.
    EXPECT_FALSE(cargarFichero(m, dir / "no.kesto", dir.ruta().string(), "no", avisos));
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "No existe el fichero indicado");
    EXPECT_EQ(avisos.registros[0].titulo, "ABRIR");
    EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
    EXPECT_EQ(m.nombreProyecto, "");
    EXPECT_EQ(m.rutaProyecto, "");
    esperarIgualPersistente(m, modeloPrevio());
}

// Cortado en cualquier línea (también vacío): fin prematuro, nNudos y nBarras a 0.
TEST(ArchivoProyecto, FicheroCortadoEnCualquierLinea)
{
    // For every n from 0 to 126 only the first n lines are written. n = 0 is the empty file with
    // its own message; otherwise the message names line n. Node and bar counts drop to 0 while the
    // coordinate matrix is kept.
    CarpetaTemporal dir;
    const auto l = lineas(*textoFicheroProyecto(modeloDosNudos()));
    for (std::size_t n = 0; n < l.size(); ++n) {
        escribirBytes(dir / "corto.kesto",
                      unir(std::vector<std::string>(l.begin(), l.begin() + static_cast<long>(n))));
        Modelo m = modeloPrevio();
        AvisosGrabados avisos;
        EXPECT_FALSE(cargarFichero(m, dir / "corto.kesto", dir.ruta().string(), "corto", avisos));
        ASSERT_EQ(avisos.registros.size(), 1u) << n;
        EXPECT_EQ(avisos.registros[0].texto,
                  n == 0 ? std::string("Fichero incorrecto o manipulado: el fichero está vacío")
                         : "Fichero incorrecto o manipulado: el fichero termina antes de tiempo "
                           "(línea " + std::to_string(n) + ")")
            << n;
        EXPECT_EQ(avisos.registros[0].titulo, "ABRIR");
        EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
        EXPECT_EQ(m.nNudos, 0);
        EXPECT_EQ(m.nBarras, 0);
        EXPECT_EQ(m.nombreProyecto, "");
        EXPECT_EQ(m.rutaProyecto, "");
        EXPECT_EQ(m.hayResultados, 0);
        EXPECT_EQ(m.coordNudo, modeloPrevio().coordNudo);
    }
}

// Cada error de lectura tiene su motivo y su línea; el modelo queda como estaba salvo nombre y
// carpeta.
TEST(ArchivoProyecto, DatosNoValidosDicenPorQueYDejanElModeloIntacto)
{
    struct Caso {
        int linea;  // índice de la línea cambiada (la primera es 0)
        const char *valor;
        const char *motivo;
    };
    // Each case replaces one line of a valid file, and the message gives the index plus 1. Index
    // 21 is bar 1's start node and 22 its end node. 23 and 26 are checked against the section
    // count, which is 0 here. 30 lies in the bar loads and 60 in the node loads. 118 and 122 are
    // support codes, and 123 is the section count. 99999999999 does not fit the integer type and
    // is reported as not an integer.
    const Caso casos[] = {
        {5, "-1", "el número de nudos es negativo"},
        {6, "-3", "el número de barras es negativo"},
        {5, "dos", "dato que no es un número en el número de nudos"},
        {7, "1,5", "dato que no es un número en las coordenadas de los nudos"},
        {8, "12abc", "dato que no es un número en las coordenadas de los nudos"},
        {8, "nan", "número fuera de rango o no finito en las coordenadas de los nudos"},
        {8, "inf", "número fuera de rango o no finito en las coordenadas de los nudos"},
        {8, "1e999", "número fuera de rango o no finito en las coordenadas de los nudos"},
        {8, "", "dato que no es un número en las coordenadas de los nudos"},
        {5, "2.5", "se esperaba un número entero en el número de nudos"},
        {21, "3", "la barra 1 usa el nudo 3, que no existe"},
        {22, "0", "la barra 1 usa el nudo 0, que no existe"},
        {22, "1", "la barra 1 empieza y acaba en el mismo nudo"},
        {23, "1", "la barra 1 usa la sección 1, que no existe"},
        {26, "-1", "la barra 1 usa la sección -1, que no existe"},
        {30, "x", "dato que no es un número en las cargas de las barras"},
        {60, "x", "dato que no es un número en las cargas de los nudos"},
        {118, "2", "el nudo 1 tiene el código de apoyo 2 (solo valen 0 y 1)"},
        {122, "-1", "el nudo 2 tiene el código de apoyo -1 (solo valen 0 y 1)"},
        {123, "-2", "recuento negativo de las secciones"},
        {5, "99999999999", "se esperaba un número entero en el número de nudos"},
    };
    CarpetaTemporal dir;
    for (const Caso &c : casos) {
        auto l = lineas(*textoFicheroProyecto(modeloDosNudos()));
        l[static_cast<std::size_t>(c.linea)] = c.valor;
        escribirBytes(dir / "malo.kesto", unir(l));
        Modelo m = modeloPrevio();
        AvisosGrabados avisos;
        EXPECT_FALSE(cargarFichero(m, dir / "malo.kesto", dir.ruta().string(), "malo", avisos))
            << c.linea << " " << c.valor;
        ASSERT_EQ(avisos.registros.size(), 1u) << c.linea << " " << c.valor;
        EXPECT_EQ(avisos.registros[0].texto, std::string("Fichero incorrecto o manipulado: ") +
                                                 c.motivo + " (línea " +
                                                 std::to_string(c.linea + 1) + ")");
        EXPECT_EQ(avisos.registros[0].titulo, "ABRIR");
        EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
        esperarIgualPersistente(m, modeloPrevio());
        EXPECT_EQ(m.nombreProyecto, "");
        EXPECT_EQ(m.rutaProyecto, "");
    }
}

// Textos guardados más largos de lo que un usuario puede escribir se recortan al leer: la
// descripción de una sección a 8 caracteres, la carátula a 255.
TEST(ArchivoProyecto, TextosDemasiadoLargosSeRecortan)
{
    CarpetaTemporal dir;
    Modelo m = modeloDosNudos();
    m.nSecciones = 1;
    m.propSeccion.recrear(kPropiedadesSeccion, 1);
    m.nombreSeccion.recrear(1);
    // Writing does not trim: a name over 1 MiB saves without error. Reading cuts it to 8
    // characters counting ñ and ú as one each, so "ñandú" plus three x. The cover text keeps 255
    // 'c' and loses the trailing ó.
    m.nombreSeccion(1) = "ñandú" + std::string(1 << 20, 'x');
    m.textoCaratula = std::string(300, 'c') + "ó";
    ASSERT_EQ(escribirFicheroProyecto(m, dir / "largo.kesto"), ErrorGuardado::Ninguno);
    Modelo leido = modeloPrevio();
    AvisosGrabados avisos;
    ASSERT_TRUE(cargarFichero(leido, dir / "largo.kesto", dir.ruta().string(), "largo", avisos));
    EXPECT_EQ(leido.nombreSeccion(1), "ñandúxxx");
    EXPECT_EQ(leido.textoCaratula, std::string(255, 'c'));
}

TEST(ArchivoProyecto, RecuentosEnormes)
{
    CarpetaTemporal dir;
    const auto base = lineas(*textoFicheroProyecto(modeloDosNudos()));
    // Huge node or bar counts at index 5 or 6 end as a premature end of file, not a failure to
    // allocate. Both counts fall back to 0 and must still fit the storage.
    for (const char *cuenta : {"2000000000", "2147483647"}) {
        for (int linea : {5, 6}) {
            auto l = base;
            l[static_cast<std::size_t>(linea)] = cuenta;
            escribirBytes(dir / "enorme.kesto", unir(l));
            Modelo m = modeloPrevio();
            AvisosGrabados avisos;
            EXPECT_FALSE(cargarFichero(m, dir / "enorme.kesto", dir.ruta().string(), "enorme", avisos));
            ASSERT_EQ(avisos.registros.size(), 1u);
            EXPECT_EQ(avisos.registros[0].texto.rfind(
                          "Fichero incorrecto o manipulado: el fichero termina antes de tiempo", 0),
                      0u);
            EXPECT_EQ(m.nNudos, 0);
            EXPECT_EQ(m.nBarras, 0);
            esperarRecuentosCaben(m);
        }
    }
    // Más secciones de las que caben en lo que queda
    auto l = base;
    l[123] = "1000000";
    escribirBytes(dir / "enorme.kesto", unir(l));
    Modelo m = modeloPrevio();
    AvisosGrabados avisos;
    EXPECT_FALSE(cargarFichero(m, dir / "enorme.kesto", dir.ruta().string(), "enorme", avisos));
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{
                                   "Fichero incorrecto o manipulado: el fichero termina antes "
                                   "de tiempo (línea 127)"});
}

// Un fichero completo con más nudos de los admitidos se rechaza con un aviso, sin reservar.
TEST(ArchivoProyecto, DemasiadosNudos)
{
    CarpetaTemporal dir;
    // n nodes with no bars: 7 header lines, 35n + 10 zeros (per-node data and the 10
    // coefficients), then the four trailer lines. That is exactly the 35n + 21 lines such a file
    // needs, so the refusal comes from the size limit and not from truncation.
    const int n = kMaxNudosFichero + 1;
    std::string t = "\"2D-Corvel\"\r\n1\r\n1\r\n\"kp\"\r\n\"cm\"\r\n" + std::to_string(n) + "\r\n0\r\n";
    for (long k = 0; k < 35L * n + 10; ++k) t += "0\r\n";
    t += "0\r\n0\r\n\"\"\r\n\"End of File\"\r\n";
    escribirBytes(dir / "grande.kesto", t);
    Modelo m = modeloPrevio();
    AvisosGrabados avisos;
    EXPECT_FALSE(cargarFichero(m, dir / "grande.kesto", dir.ruta().string(), "grande", avisos));
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].titulo, "ABRIR");
    EXPECT_NE(avisos.registros[0].texto.find("demasiado grande"), std::string::npos);
    esperarIgualPersistente(m, modeloPrevio());
}

TEST(ArchivoProyecto, BytesAlAzarNuncaRompen)
{
    CarpetaTemporal dir;
    // A fixed seed makes all 50 buffers of up to 3999 bytes repeat between runs.
    std::mt19937 azar(12345);
    for (int prueba = 0; prueba < 50; ++prueba) {
        std::string bytes(static_cast<std::size_t>(azar() % 4000), '\0');
        for (char &c : bytes) c = static_cast<char>(azar() & 0xFF);
        // La mitad empieza como un fichero bueno para llegar más lejos en la lectura.
        if (prueba % 2 == 1) bytes = "\"2D-Corvel\"\r\n1\r\n1\r\n\"kp\"\r\n\"cm\"\r\n" + bytes;
        escribirBytes(dir / "azar.kesto", bytes);
        Modelo m = modeloPrevio();
        AvisosGrabados avisos;
        EXPECT_FALSE(cargarFichero(m, dir / "azar.kesto", dir.ruta().string(), "azar", avisos));
        // Siempre un motivo, y nunca el aviso de versión para bytes que no son una etiqueta.
        ASSERT_FALSE(avisos.registros.empty()) << prueba;
        EXPECT_EQ(avisos.registros.back().texto.rfind("Fichero incorrecto o manipulado: ", 0), 0u)
            << avisos.registros.back().texto;
        // Only the fully random runs must yield exactly one warning. The runs with a valid header
        // may add another before the final corruption message.
        if (prueba % 2 == 0) {
            EXPECT_EQ(avisos.registros.size(), 1u) << avisos.registros[0].texto;
        }
        EXPECT_EQ(m.nombreProyecto, "");
        esperarRecuentosCaben(m);
        EXPECT_EQ(m.coordNudo, modeloPrevio().coordNudo);
    }
    // Una carpeta en lugar de un fichero
    Modelo m = modeloPrevio();
    AvisosGrabados avisos;
    // The folder path itself is passed as the file to open.
    EXPECT_FALSE(cargarFichero(m, dir.ruta().string(), dir.ruta().string(), "x", avisos));
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{
                                   "No se puede leer el fichero indicado: es una carpeta, no un fichero"});
    esperarIgualPersistente(m, modeloPrevio());
}

TEST(ArchivoProyecto, CarpetaQueNoAdmiteEscritura)
{
    CarpetaTemporal dir;
    const Modelo m = modeloPrevio();
    // Carpeta inexistente
    {
        AvisosGrabados avisos;
        // A missing folder fails, and the message contains the target path.
        const std::string ruta = dir / "no/existe.kesto";
        EXPECT_FALSE(guardarProyectoEn(m, ruta, avisos));
        ASSERT_EQ(avisos.registros.size(), 1u);
        EXPECT_EQ(avisos.registros[0].titulo, "GUARDAR");
        EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
        EXPECT_NE(avisos.registros[0].texto.find(ruta), std::string::npos);
    }
    // El destino es una carpeta: el rename falla y no queda ningún temporal
    {
        // When the target is a directory the save fails and the directory survives. The final
        // listing shows that no temporary file is left behind.
        fs::create_directory(dir.ruta() / "carpeta.kesto");
        AvisosGrabados avisos;
        EXPECT_FALSE(guardarProyectoEn(m, dir / "carpeta.kesto", avisos));
        EXPECT_EQ(avisos.registros.size(), 1u);
        EXPECT_TRUE(fs::is_directory(dir.ruta() / "carpeta.kesto"));
    }
    // Una ruta que pasa por un fichero normal no se puede crear, tampoco para root.
    {
        escribirBytes(dir / "fichero", "no es una carpeta");
        AvisosGrabados avisos;
        EXPECT_FALSE(guardarProyectoEn(m, (dir.ruta() / "fichero" / "x.kesto").string(), avisos));
        ASSERT_EQ(avisos.registros.size(), 1u);
        EXPECT_EQ(avisos.registros[0].titulo, "GUARDAR");
        EXPECT_EQ(pruebas::leerFichero(dir / "fichero"), "no es una carpeta");
        fs::remove(dir.ruta() / "fichero");
    }
    // Carpeta de solo lectura con un fichero bueno dentro (root escribe en cualquier caso)
    const std::string ruta = dir / "bueno.kesto";
    escribirBytes(ruta, "contenido bueno");
    fs::permissions(dir.ruta(), fs::perms::owner_read | fs::perms::owner_exec);
    // Skipped when running as root, which can write in a read-only folder; otherwise the message
    // mentions missing permission and the existing file is unchanged.
    if (::geteuid() != 0) {
        AvisosGrabados avisos;
        EXPECT_FALSE(guardarProyectoEn(m, ruta, avisos));
        ASSERT_EQ(avisos.registros.size(), 1u);
        EXPECT_EQ(avisos.registros[0].titulo, "GUARDAR");
        EXPECT_NE(avisos.registros[0].texto.find("no hay permiso"), std::string::npos);
        EXPECT_EQ(pruebas::leerFichero(ruta), "contenido bueno");
    }
    // Write permission is restored so the folder can be listed and removed.
    fs::permissions(dir.ruta(), fs::perms::owner_all, fs::perm_options::add);
    std::vector<fs::path> quedan;
    for (const auto &e : fs::directory_iterator(dir.ruta())) quedan.push_back(e.path().filename());
    std::sort(quedan.begin(), quedan.end());
    // "fichero" was removed above, so any extra entry here is a temporary left by a failed save.
    EXPECT_EQ(quedan, (std::vector<fs::path>{"bueno.kesto", "carpeta.kesto"}));
}

// Un valor no finito no llega al disco: el fichero anterior se conserva.
TEST(ArchivoProyecto, ValorNoFinitoNoSeGuarda)
{
    CarpetaTemporal dir;
    Modelo m = modeloDosNudos();
    // A NaN node load refuses the save; the earlier content stays on disk.
    m.cargaNudoHip(3, 2, 1) = std::numeric_limits<double>::quiet_NaN();
    const std::string ruta = dir / "nan.kesto";
    escribirBytes(ruta, "anterior");
    AvisosGrabados avisos;
    EXPECT_FALSE(guardarProyectoEn(m, ruta, avisos));
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].titulo, "GUARDAR");
    EXPECT_EQ(pruebas::leerFichero(ruta), "anterior");
}

// Guardar sobre un proyecto existente: conserva sus permisos y escribe a través de un enlace;
// un fichero de solo lectura no se sustituye y el mensaje lo dice.
TEST(ArchivoProyecto, GuardarRespetaPermisosEnlacesYSoloLectura)
{
    CarpetaTemporal dir;
    const Modelo m = modeloDosNudos();
    const std::string privado = dir / "privado.kesto";
    escribirBytes(privado, "antes");
    fs::permissions(privado, fs::perms::owner_read | fs::perms::owner_write);
    AvisosGrabados avisos;
    // Replacing an existing owner-only file keeps its 0600 permissions.
    ASSERT_TRUE(guardarProyectoEn(m, privado, avisos));
    EXPECT_EQ(fs::status(privado).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    fs::create_symlink("privado.kesto", dir.ruta() / "enlace.kesto");
    // Saving through a symbolic link writes its target and leaves the link in place. Successful
    // saves record no warnings, so the single warning checked later belongs to the read-only case.
    ASSERT_TRUE(guardarProyectoEn(m, dir / "enlace.kesto", avisos));
    EXPECT_TRUE(fs::is_symlink(dir.ruta() / "enlace.kesto"));
    EXPECT_EQ(pruebas::leerFichero(privado), *textoFicheroProyecto(m));

    const std::string soloLectura = dir / "leer.kesto";
    escribirBytes(soloLectura, "no tocar");
    fs::permissions(soloLectura, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(guardarProyectoEn(m, soloLectura, avisos));
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto,
              "No se ha podido guardar el fichero " + soloLectura + ": el fichero es de solo lectura.");
    EXPECT_EQ(avisos.registros[0].titulo, "GUARDAR");
    EXPECT_EQ(pruebas::leerFichero(soloLectura), "no tocar");
}

TEST(ArchivoProyecto, GuardarSustituyeElFicheroAnterior)
{
    CarpetaTemporal dir;
    Modelo m = modeloDosNudos();
    // The folder ends in a slash; saveFile still writes p.kesto there. It replaces the 100000-byte
    // file with the shorter text entirely and leaves exactly one entry in the folder.
    m.rutaProyecto = dir.ruta().string() + "/";
    m.nombreProyecto = "p";
    escribirBytes(dir / "p.kesto", std::string(100000, 'x'));
    AvisosGrabados avisos;
    ASSERT_TRUE(saveFile(m, avisos));
    EXPECT_EQ(pruebas::leerFichero(dir / "p.kesto"), *textoFicheroProyecto(m));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.ruta()), fs::directory_iterator()), 1);
}

TEST(ArchivoProyecto, AbrirProyectoPorRuta)
{
    CarpetaTemporal dir;
    escribirBytes(dir / "abre.kesto", *textoFicheroProyecto(modeloDosNudos()));
    Modelo m;
    AvisosGrabados avisos;
    // The name comes from the file stem and the folder from its parent; rutaFicheroProyecto
    // rebuilds the same path from them.
    ASSERT_TRUE(abrirProyecto(m, dir / "abre.kesto", avisos));
    EXPECT_EQ(m.nombreProyecto, "abre");
    EXPECT_EQ(fs::path(m.rutaProyecto), dir.ruta());
    EXPECT_EQ(rutaFicheroProyecto(m), dir / "abre.kesto");
}

// Cada ejemplo se lee, es analizable en lo que el fichero puede decir, y al guardarlo de nuevo
// sale idéntico byte a byte.
TEST(ArchivoProyecto, EjemplosIdaYVueltaIdenticos)
{
    CarpetaTemporal dir;
    int ejemplos = 0;
    // Each .kesto example must open without warnings, have at least 2 nodes and 1 bar, and give
    // every bar a section of at least 1. It must also save back byte-identical. At least three
    // examples must exist.
    for (const auto &e : fs::directory_iterator(KESTO_DIR_EJEMPLOS)) {
        if (e.path().extension() != ".kesto") continue;
        ++ejemplos;
        SCOPED_TRACE(e.path().string());
        Modelo m;
        AvisosGrabados avisos;
        ASSERT_TRUE(abrirProyecto(m, e.path().string(), avisos));
        EXPECT_TRUE(avisos.registros.empty());
        EXPECT_GE(m.nNudos, 2);
        EXPECT_GE(m.nBarras, 1);
        for (int b = 1; b <= m.nBarras; ++b) EXPECT_GE(m.defBarra(3, b), 1) << "barra " << b;
        const std::string copia = dir / e.path().filename().string();
        ASSERT_TRUE(guardarProyectoEn(m, copia, avisos));
        EXPECT_EQ(pruebas::leerFichero(copia), pruebas::leerFichero(e.path().string()));
    }
    EXPECT_GE(ejemplos, 3);
}
