// Catálogo de perfiles: partirLinea, lectura de números, búsqueda del fichero, catálogos hostiles
// y el catálogo que acompaña al programa frente a su tabla de origen.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "apoyo/ficheros.h"
#include "secciones/catalogo.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;
using pruebas::DirectorioTemporal;
using V = std::vector<std::string>;

const fs::path kDatos = fs::path(KESTO_DIR_EJEMPLOS) / ".." / "datos";

void escribir(const fs::path &ruta, const std::string &contenido)
{
    std::ofstream f(ruta, std::ios::binary);
    f << contenido;
}

TEST(PartirLinea, CamposPorCadaSeparador)
{
    const struct {
        std::string linea;
        char sep;
        V campos;
    } casos[] = {
        {"", ' ', {""}},
        {"x", ' ', {"x"}},
        {"IPE 18", ' ', {"IPE", "18"}},
        // Dos blancos seguidos: un campo vacío, los siguientes se corren un sitio.
        {"200 20  10 0.56", ' ', {"200", "20", "", "10", "0.56"}},
        {"a b ", ' ', {"a", "b", ""}},
        {" ", ' ', {"", ""}},
        {"a;b;;c", ';', {"a", "b", "", "c"}},
        // El último campo pierde un blanco final aunque el separador sea otro.
        {"a;b ", ';', {"a", "b"}},
        {"a b", ';', {"a b"}},
    };
    for (const auto &c : casos) EXPECT_EQ(partirLinea(c.linea, c.sep), c.campos) << c.linea;
}

TEST(LeerNumeroCatalogo, PuntoDecimalYHastaElPrimerCaracterAjeno)
{
    const std::pair<const char *, double> casos[] = {
        {"12.5", 12.5},   {"-3", -3},       {"+4.25", 4.25},  {"7.64cm", 7.64},
        {"1.5.3", 1.5},   {"2E3", 2000},    {"2E", 2},        {"2e-2x", 0.02},
        {"", 0},          {"abc", 0},       {"-", 0},         {".", 0},
        {".5", 0.5},      {"5,5", 5},       {"1e999", 0},     {"  3", 3},
    };
    for (const auto &[texto, valor] : casos) EXPECT_DOUBLE_EQ(leerNumeroCatalogo(texto), valor) << texto;
}

TEST(LocalizarCatalogo, PrimeroLaCarpetaDelProyectoLuegoLaDelPrograma)
{
    DirectorioTemporal proyecto, programa;
    EXPECT_FALSE(localizarCatalogo({proyecto.ruta(), programa.ruta()}));
    escribir(programa.ruta() / kNombreCatalogo, "1 A\r\n");
    EXPECT_EQ(localizarCatalogo({proyecto.ruta(), programa.ruta()}),
              programa.ruta() / kNombreCatalogo);
    escribir(proyecto.ruta() / kNombreCatalogo, "1 B\r\n");
    EXPECT_EQ(localizarCatalogo({proyecto.ruta(), programa.ruta()}),
              proyecto.ruta() / kNombreCatalogo);
    // Una carpeta con ese nombre no es un catálogo; la carpeta vacía (sin proyecto) se salta.
    DirectorioTemporal otro;
    fs::create_directory(otro.ruta() / kNombreCatalogo);
    EXPECT_EQ(localizarCatalogo({fs::path(), otro.ruta(), programa.ruta()}),
              programa.ruta() / kNombreCatalogo);
}

TEST(Catalogo, LeeFamiliasPerfilesYCamposConFinDeLineaCRLFoLF)
{
    DirectorioTemporal d;
    const fs::path ruta = d.ruta() / kNombreCatalogo;
    for (const std::string fin : {"\r\n", "\n"}) {
        escribir(ruta, "2 AA BB" + fin + "AA 2" + fin + "A1 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15" +
                           " 16 17 18 19 20 21" + fin + "A2 9" + fin + "BB 1" + fin + "B1 5");
        EXPECT_EQ(leerFamilias(ruta), (V{"AA", "BB"}));
        EXPECT_EQ(leerPerfiles(ruta, "AA"), (V{"A1", "A2"}));
        EXPECT_EQ(leerPerfiles(ruta, "BB"), (V{"B1"}));
        const auto a1 = buscarPerfil(ruta, "AA", "A1");
        ASSERT_TRUE(a1);
        EXPECT_EQ(a1->size(), 22u);
        EXPECT_EQ((*a1)[21], "21");
        // Línea corta: los campos que faltan llegan vacíos (se leen como 0).
        const auto a2 = buscarPerfil(ruta, "AA", "A2");
        ASSERT_TRUE(a2);
        EXPECT_EQ(a2->size(), 22u);
        EXPECT_EQ((*a2)[1], "9");
        EXPECT_EQ(leerNumeroCatalogo((*a2)[21]), 0);
        // Un perfil de otra familia no se encuentra en esta.
        EXPECT_FALSE(buscarPerfil(ruta, "AA", "B1"));
    }
}

TEST(Catalogo, FinDeLineaCRLFPartidoEntreDosBloquesDeLectura)
{
    // El CR de "A1" cae en el último byte del primer bloque de 64 KiB y el LF en el segundo.
    DirectorioTemporal d;
    const fs::path ruta = d.ruta() / kNombreCatalogo;
    std::string texto = "1 AA\r\nzzz\r\n";
    for (int k = 0; k < 16379; ++k) texto += "zz\r\n";
    texto += "AA 1\r\n";
    ASSERT_EQ(texto.size() + 2, 65535u);
    texto += "A1\r\n";
    escribir(ruta, texto);
    EXPECT_EQ(leerPerfiles(ruta, "AA"), (V{"A1"}));
    EXPECT_TRUE(buscarPerfil(ruta, "AA", "A1"));
}

TEST(Catalogo, FicherosHostilesSeLeenHastaDondeSePuede)
{
    DirectorioTemporal d;
    const fs::path ruta = d.ruta() / kNombreCatalogo;

    // Recuentos enormes, negativos o no numéricos.
    escribir(ruta, "99999999999 AA BB\r\nAA 1e300\r\nA1 1\r\nA2 2\r\nBB -5\r\nB1 1\r\n");
    EXPECT_EQ(leerFamilias(ruta), (V{"AA", "BB"}));
    EXPECT_EQ(leerPerfiles(ruta, "AA"), (V{"A1", "A2", "BB", "B1"}));
    EXPECT_TRUE(leerPerfiles(ruta, "BB").empty());
    EXPECT_TRUE(leerPerfiles(ruta, "CC").empty());
    EXPECT_FALSE(buscarPerfil(ruta, "CC", "A1"));
    escribir(ruta, "x AA\r\nAA\r\nA1\r\n");
    EXPECT_TRUE(leerFamilias(ruta).empty());
    EXPECT_TRUE(leerPerfiles(ruta, "AA").empty());

    // Un recuento de perfiles enorme en un fichero largo se corta en kMaximoNombres.
    {
        std::ostringstream s;
        s << "1 AA\nAA 4000000000\n";
        for (std::size_t i = 0; i < kMaximoNombres + 10; ++i) s << "P" << i << '\n';
        escribir(ruta, s.str());
        EXPECT_EQ(leerPerfiles(ruta, "AA").size(), kMaximoNombres);
    }

    // Fichero vacío y bytes que no son texto (con NUL y bytes altos).
    escribir(ruta, "");
    EXPECT_TRUE(leerFamilias(ruta).empty());
    using namespace std::string_literals;
    escribir(ruta, "2 A\xff\0 B\x81\r\nA\xff\0 1\r\n\x01\x02\x03 7\r\n"s);
    const V familias = leerFamilias(ruta);
    ASSERT_EQ(familias.size(), 2u);
    EXPECT_EQ(leerPerfiles(ruta, familias[0]).size(), 1u);

    // Una línea de 100 MB (sin fin de línea hasta el final) no se guarda entera.
    {
        std::ofstream f(ruta, std::ios::binary);
        f << "2 AA BB\nAA 2\nA1 1 2\n";
        const std::string trozo(1 << 20, '7');
        for (int i = 0; i < 100; ++i) f << trozo;
        f << " 8\nA2 3\nBB 1\nB1 4\n";
    }
    EXPECT_EQ(leerFamilias(ruta), (V{"AA", "BB"}));
    const V perfilesAA = leerPerfiles(ruta, "AA");
    ASSERT_EQ(perfilesAA.size(), 2u);
    EXPECT_EQ(perfilesAA[0], "A1");
    EXPECT_EQ(perfilesAA[1].size(), kLongitudMaximaLinea) << "el campo 0 de la línea larga";
    EXPECT_EQ(leerPerfiles(ruta, "BB"), (V{"B1"}));
    const auto b1 = buscarPerfil(ruta, "BB", "B1");
    ASSERT_TRUE(b1);
    EXPECT_EQ(leerNumeroCatalogo((*b1)[1]), 4);

    // Un catálogo que desaparece o que es una carpeta no se lee.
    fs::remove(ruta);
    EXPECT_TRUE(leerFamilias(ruta).empty());
    fs::create_directory(ruta);
    EXPECT_TRUE(leerPerfiles(ruta, "AA").empty());
    EXPECT_FALSE(buscarPerfil(ruta, "AA", "A1"));
}

// Las filas de la tabla de origen (CSV) por familia y designación.
std::map<std::pair<std::string, std::string>, V> leerCsv()
{
    std::ifstream f(kDatos / "perfiles_acero.csv");
    std::map<std::pair<std::string, std::string>, V> filas;
    std::string linea;
    std::getline(f, linea);
    while (std::getline(f, linea)) {
        const V c = partirLinea(linea, ',');
        filas[{c[0], c[1]}] = c;
    }
    return filas;
}

TEST(CatalogoDelPrograma, HEB200ComoSuFilaDeLaTabla)
{
    for (const fs::path &carpeta : {kDatos, fs::path(KESTO_DIR_BIN)}) {
        const fs::path ruta = carpeta / kNombreCatalogo;
        ASSERT_TRUE(fs::is_regular_file(ruta)) << ruta;
        EXPECT_EQ(leerFamilias(ruta), (V{"IPE", "HEA", "HEB", "HEM", "UPN", "TUB_CIRC",
                                         "TUB_CUAD", "TUB_RECT"}));
        const auto c = buscarPerfil(ruta, "HEB", "200");
        ASSERT_TRUE(c);
        // HEB,200: h 200 mm, b 200, tw 9, tf 15, A 78.08, Iy 5696, Wel 569.6, Wpl 642.5,
        // iy 8.54, Iz 2003, Wz 200.3, iz 5.07, 61.3 kg/m, d 134 mm.
        const std::pair<int, double> esperados[] = {
            {1, 20},   {2, 20},     {3, 0.9},   {4, 1.5},  {6, 78.08}, {7, 5696},
            {8, 569.6}, {9, 642.5}, {10, 8.54}, {12, 2003}, {13, 200.3}, {15, 5.07},
            {18, 0.613}, {21, 13.4}};
        for (const auto &[k, v] : esperados)
            EXPECT_DOUBLE_EQ(leerNumeroCatalogo((*c)[static_cast<std::size_t>(k)]), v) << k;
    }
}

TEST(CatalogoDelPrograma, CadaPerfilCoincideConLaTablaDeOrigen)
{
    const auto csv = leerCsv();
    ASSERT_EQ(csv.size(), 171u);
    const fs::path ruta = kDatos / kNombreCatalogo;
    std::size_t vistos = 0;
    // Columnas del CSV (mm pasan a cm, kg/m a kp/cm) y campo del catálogo.
    const struct {
        int columna;
        int campo;
        double factor;
    } mapa[] = {{2, 1, 0.1},  {3, 2, 0.1},  {4, 3, 0.1},  {5, 4, 0.1}, {7, 6, 1},
                {8, 7, 1},    {9, 8, 1},    {10, 9, 1},   {11, 10, 1}, {12, 12, 1},
                {13, 13, 1},  {15, 15, 1},  {16, 18, 0.01}, {17, 21, 0.1}};
    for (const std::string &familia : leerFamilias(ruta)) {
        for (const std::string &perfil : leerPerfiles(ruta, familia)) {
            const auto c = buscarPerfil(ruta, familia, perfil);
            ASSERT_TRUE(c) << familia << " " << perfil;
            EXPECT_EQ(partirLinea(
                          [&] {
                              std::string l;
                              for (std::size_t k = 0; k < c->size(); ++k)
                                  l += (k ? " " : "") + (*c)[k];
                              return l;
                          }(),
                          ' ')
                          .size(),
                      22u);
            // El nombre del tubo cuadrado es "lado x espesor".
            std::string designacion = perfil;
            if (familia == "TUB_CUAD") {
                const auto x = perfil.find('x');
                designacion = perfil.substr(0, x) + "x" + perfil.substr(0, x) + perfil.substr(x);
            }
            const auto fila = csv.find({familia, designacion});
            ASSERT_NE(fila, csv.end()) << familia << " " << perfil;
            for (const auto &m : mapa) {
                const double esperado =
                    std::stod(fila->second[static_cast<std::size_t>(m.columna)]) * m.factor;
                EXPECT_NEAR(leerNumeroCatalogo((*c)[static_cast<std::size_t>(m.campo)]), esperado,
                            1e-12 * std::max(1.0, std::fabs(esperado)))
                    << familia << " " << perfil << " campo " << m.campo;
            }
            ++vistos;
        }
    }
    EXPECT_EQ(vistos, csv.size());
}

} // namespace
} // namespace kesto
