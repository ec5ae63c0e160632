// Pruebas de los generadores: pórtico, viga continua y cerchas desde las listas de la malla.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "comun/avisos.h"
#include "modelo/generadores.h"
#include "modelo/modelo.h"

using namespace kesto;

namespace {

Modelo generar(const std::string &luces, const std::string &alturas, int tipo,
               int imperfeccion = 0, const std::string &unidad = "cm", bool coma = false)
{
    // The unit and its length factor are set before generation, and the lists are read with the
    // same coma flag. The default unit is cm.
    Modelo m;
    m.unidadLongitud = unidad;
    m.factorLongitud = factorDeLongitud(unidad);
    generarEstructura(m, leerMalla(luces, alturas, tipo, imperfeccion, coma));
    return m;
}

// Toda barra une dos nudos distintos que existen, y ningún par de nudos tiene dos barras.
void comprobarBarras(const Modelo &m)
{
    // Each pair is stored with the smaller node first, so bars i→j and j→i count as one pair. An
    // ASSERT failure here returns only from this helper.
    std::set<std::pair<int, int>> pares;
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(1, b), j = m.defBarra(2, b);
        ASSERT_TRUE(i >= 1 && i <= m.nNudos && j >= 1 && j <= m.nNudos) << "barra " << b;
        ASSERT_NE(i, j) << "barra " << b;
        EXPECT_TRUE(pares.insert({std::min(i, j), std::max(i, j)}).second) << "barra " << b;
    }
}

} // namespace

TEST(NormalizarEspacios, BlancosDelanteEnMedioYDetras)
{
    // Leading and trailing blanks are dropped, and inner runs of blanks collapse to one. An
    // all-blank string becomes empty.
    EXPECT_EQ(normalizarEspacios("   600  600 "), "600 600");
    EXPECT_EQ(normalizarEspacios("600    300  "), "600 300");
    EXPECT_EQ(normalizarEspacios(" "), "");
    EXPECT_EQ(normalizarEspacios(""), "");
    EXPECT_EQ(normalizarEspacios("1 2 3"), "1 2 3");
}

TEST(LeerMalla, TrozosQueSeSaltan)
{
    struct Caso {
        const char *luces;
        bool coma;
        std::vector<double> esperado;
    };
    // Only positive plain decimals are kept. Zero, negatives, exponents, words, hexadecimal and
    // anything with two separators are skipped. ".5" and "3." are accepted, while "1," is skipped
    // when the comma is not the decimal separator.
    const Caso casos[] = {
        {"600  600 ", false, {600, 600}},           // dos blancos y uno final
        {"600 0 -5 300", false, {600, 300}},         // 0 y negativos se saltan
        {"6,0,0 abc 1.5 2..5", false, {1.5}},        // dos separadores, letras
        {"2,5 2.5", true, {2.5}},                    // con coma decimal, el punto no es número
        {"1e3 inf nan 0x10", false, {}},             // ni exponentes ni palabras
        {".5 3. 1,", false, {0.5, 3}},
    };
    for (const Caso &c : casos) {
        const Malla malla = leerMalla(c.luces, "300", kTipoPortico, 0, c.coma);
        EXPECT_EQ(malla.lucesVanos, c.esperado) << c.luces;
    }
    // Un número que no cabe en un double se salta.
    const Malla enorme = leerMalla("1" + std::string(400, '0') + " 7", "3", kTipoPortico, 0, false);
    EXPECT_EQ(enorme.lucesVanos, std::vector<double>{7});
}

TEST(Generadores, RecuentosDeLaTabla)
{
    struct Caso {
        const char *luces, *alturas;
        int tipo;
        const char *unidad;
        int nudos, barras;
    };
    // A frame with n spans and p storeys has (n+1)(p+1) nodes and (n+1)p columns plus n·p beams: 5
    // spans and 3 storeys give 24 and 18 + 15 = 33. A six-panel truss has 7+7 nodes and 7+6+6+6
    // bars. Five panels add a second diagonal in the central panel. "0 -1" leaves no spans, so one
    // column.
    const Caso casos[] = {
        {"600 600 600 600 600", "300 300 300", kTipoPortico, "cm", 24, 33},
        {"6 6 6 6 6", "3 3 3", kTipoPortico, "m", 24, 33},
        {"600 600 600", "0", kTipoPortico, "cm", 4, 3},             // viga continua
        {"200 200 200 200 200 200", "100", kTipoCercha, "cm", 14, 25},
        {"200 200 200 200 200", "100", kTipoCercha, "cm", 12, 22},  // vano central cruzado
        {"2 2 2 2 2", "1", kTipoCercha, "m", 12, 22},
        {"200 200 200 200", "100 100", kTipoCercha, "cm", 15, 3 * 4 * 2 + 4 + 2},
        {"200 200 200", "100 100", kTipoCercha, "cm", 12, 3 * 3 * 2 + 3 + 4},
        {"0 -1", "300", kTipoPortico, "cm", 2, 1},                  // un solo pilar
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.luces) + " / " + c.alturas);
        const Modelo m = generar(c.luces, c.alturas, c.tipo, 0, c.unidad);
        EXPECT_EQ(m.nNudos, c.nudos);
        EXPECT_EQ(m.nBarras, c.barras);
        // nudosMalla and barrasMalla predict the same counts from the mesh alone. The per-bar and
        // per-node arrays are sized to the generated counts.
        const Malla malla = leerMalla(c.luces, c.alturas, c.tipo, 0, false);
        EXPECT_EQ(nudosMalla(malla), c.nudos);
        EXPECT_EQ(barrasMalla(malla), c.barras);
        EXPECT_EQ(m.tipoEstructura, c.tipo);
        comprobarBarras(m);
        EXPECT_EQ(m.cargaBarraHip.elementos(), m.nBarras);
        EXPECT_EQ(m.cargaNudoHip.elementos(), m.nNudos);
        EXPECT_EQ(m.nBarrasEnNudo.tamano(), m.nNudos);
    }
}

TEST(Generadores, PorticoPorDefecto)
{
    const Modelo m = generar("600 600 600 600 600", "300 300 300", kTipoPortico);
    // Nodes are numbered by rows from the base, left to right, so node 24 is the top-right corner
    // (3000,900). Columns come first, numbered from node n to n+6, bars 1..18. Beams start at bar
    // 19.
    EXPECT_EQ(m.coordNudo(1, 24), 3000);
    EXPECT_EQ(m.coordNudo(2, 24), 900);
    EXPECT_EQ(m.coordNudo(1, 8), 600);
    EXPECT_EQ(m.coordNudo(2, 8), 300);
    EXPECT_EQ(m.defBarra(1, 1), 1);
    EXPECT_EQ(m.defBarra(2, 1), 7);
    EXPECT_EQ(m.defBarra(1, 18), 18);
    EXPECT_EQ(m.defBarra(2, 18), 24);
    EXPECT_EQ(m.defBarra(1, 19), 7);   // primera viga
    EXPECT_EQ(m.defBarra(2, 19), 8);
    EXPECT_EQ(m.defBarra(1, 33), 23);
    EXPECT_EQ(m.defBarra(2, 33), 24);
    for (int b = 1; b <= m.nBarras; ++b)
        for (int r = 3; r <= 6; ++r) EXPECT_EQ(m.defBarra(r, b), 0) << b;
    // Empotrados los seis nudos de la base; libres los demás.
    for (int n = 1; n <= m.nNudos; ++n)
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(m.apoyoNudo(r, n), n <= 6 ? 1 : 0) << n;

    // En metros, la misma geometría en cm.
    const Modelo enMetros = generar("6 6 6 6 6", "3 3 3", kTipoPortico, 0, "m");
    // Metre input is converted to the internal centimetre values, so both whole arrays match the
    // cm model.
    EXPECT_EQ(enMetros.coordNudo, m.coordNudo);
    EXPECT_EQ(enMetros.defBarra, m.defBarra);
}

TEST(Generadores, Imperfeccion)
{
    struct Caso {
        const char *luces, *alturas;
        int imperfeccion;
        int nudo;
        double x;
    };
    // Each node is shifted in X by sign × its height / divisor. The divisor is 200 for one storey,
    // 300 for three and 400 for four. Examples: node 24 at height 900 gives 3000 + 3, and one
    // storey gives 600 + 1.5. Sign 0 leaves the frame straight.
    const Caso casos[] = {
        {"600 600 600 600 600", "300 300 300", 1, 24, 3000 + 900.0 / 300},
        {"600 600 600 600 600", "300 300 300", -1, 24, 3000 - 900.0 / 300},
        {"600 600 600 600 600", "300 300 300", 1, 7, 300.0 / 300},
        {"600", "300", 1, 4, 600 + 300.0 / 200},
        {"600 600 600 600", "300 300 300 300", 1, 25, 2400 + 1200.0 / 400},
        {"600 600 600 600", "300 300 300", 1, 20, 2400 + 900.0 / 300},    // 3 plantas: 1/300
        {"600 600 600 600 600", "300 300 300", 0, 24, 3000},
    };
    for (const Caso &c : casos) {
        const Modelo m = generar(c.luces, c.alturas, kTipoPortico, c.imperfeccion);
        EXPECT_DOUBLE_EQ(m.coordNudo(1, c.nudo), c.x) << c.luces << " / " << c.alturas;
        EXPECT_EQ(m.coordNudo(1, 1), 0);   // la base no se mueve
    }
    // La cercha no tiene imperfección.
    const Modelo cercha = generar("200 200", "100", kTipoCercha, 1);
    // Node 6, the top-right node of the two-panel truss, stays at X = 400 despite imperfection 1.
    EXPECT_EQ(cercha.coordNudo(1, 6), 400);
}

TEST(Generadores, VigaContinua)
{
    // Height 0 gives a single row of nodes 600 apart, with bar b from node b to b+1.
    const Modelo m = generar("600 600 600 600 600", "0", kTipoPortico);
    ASSERT_EQ(m.nNudos, 6);
    ASSERT_EQ(m.nBarras, 5);
    for (int b = 1; b <= 5; ++b) {
        EXPECT_EQ(m.defBarra(1, b), b);
        EXPECT_EQ(m.defBarra(2, b), b + 1);
    }
    // Articulado en el nudo 1, apoyos deslizantes en los demás.
    EXPECT_EQ(m.apoyoNudo(1, 1), 1);
    EXPECT_EQ(m.apoyoNudo(2, 1), 1);
    EXPECT_EQ(m.apoyoNudo(3, 1), 0);
    for (int n = 2; n <= 6; ++n) {
        EXPECT_EQ(m.apoyoNudo(1, n), 0);
        EXPECT_EQ(m.apoyoNudo(2, n), 1);
        EXPECT_EQ(m.apoyoNudo(3, n), 0);
        EXPECT_EQ(m.coordNudo(1, n), 600.0 * (n - 1));
        EXPECT_EQ(m.coordNudo(2, n), 0);
    }
}

TEST(Generadores, Cerchas)
{
    // Seis paneles: las diagonales caen hacia el centro desde los dos extremos.
    const Modelo par = generar("200 200 200 200 200 200", "100", kTipoCercha);
    ASSERT_EQ(par.nBarras, 25);
    EXPECT_EQ(par.coordNudo(1, 14), 1200);
    EXPECT_EQ(par.coordNudo(2, 14), 100);
    EXPECT_EQ(par.defBarra(1, 1), 1);    // montante
    EXPECT_EQ(par.defBarra(2, 1), 8);
    EXPECT_EQ(par.defBarra(1, 8), 1);    // cordón inferior
    EXPECT_EQ(par.defBarra(2, 8), 2);
    EXPECT_EQ(par.defBarra(1, 14), 8);   // cordón superior
    EXPECT_EQ(par.defBarra(2, 14), 9);
    EXPECT_EQ(par.defBarra(1, 20), 8);   // diagonal 1: de arriba a la izquierda, abajo a la derecha
    EXPECT_EQ(par.defBarra(2, 20), 2);
    EXPECT_EQ(par.defBarra(1, 25), 6);   // diagonal 6: de abajo a la izquierda, arriba a la derecha
    EXPECT_EQ(par.defBarra(2, 25), 14);
    for (int b = 1; b <= par.nBarras; ++b) {
        EXPECT_EQ(par.defBarra(4, b), 1) << b;
        EXPECT_EQ(par.defBarra(5, b), 1) << b;
    }
    // Apoyos en los extremos del cordón inferior.
    for (int n = 1; n <= par.nNudos; ++n) {
        // Only nodes 1 and 7 are supported, in directions 1 and 2.
        const int esperado = (n == 1 || n == 7) ? 1 : 0;
        EXPECT_EQ(par.apoyoNudo(1, n), esperado) << n;
        EXPECT_EQ(par.apoyoNudo(2, n), esperado) << n;
        EXPECT_EQ(par.apoyoNudo(3, n), 0) << n;
    }

    // Cinco paneles: el central (entre 3 y 4) lleva las dos diagonales.
    const Modelo impar = generar("200 200 200 200 200", "100", kTipoCercha);
    ASSERT_EQ(impar.nBarras, 22);
    EXPECT_EQ(impar.defBarra(1, 19), 3);
    EXPECT_EQ(impar.defBarra(2, 19), 10);
    EXPECT_EQ(impar.defBarra(1, 22), 9);
    EXPECT_EQ(impar.defBarra(2, 22), 4);
    EXPECT_EQ(impar.apoyoNudo(2, 6), 1);
    EXPECT_EQ(impar.defBarra(4, 22), 1);
}

TEST(ValidarMalla, Rechazos)
{
    struct Caso {
        const char *luces, *alturas;
        int tipo;
        const char *texto;
        const char *titulo;
    };
    // An empty text and title mean the mesh is accepted. Generic failures use text "Geometría
    // incorrecta" with title "KESTO", while the node limit puts that phrase in the title. A truss
    // needs a height above 0, whereas a frame with height 0 is accepted.
    const Caso casos[] = {
        {"", "300", kTipoPortico, "Geometría incorrecta", "KESTO"},
        {"0", "300", kTipoPortico, "Geometría incorrecta", "KESTO"},
        {"600", "", kTipoPortico, "Geometría incorrecta", "KESTO"},
        {"600", "0", kTipoPortico, "", ""},                        // viga continua
        {"200", "0", kTipoCercha, "Geometría incorrecta", "KESTO"},
        {"0", "100", kTipoCercha, "Geometría incorrecta", "KESTO"},
        // 24 vanos y 13 plantas: 25 × 14 = 350 nudos, aún se admite; 14 plantas ya no.
        {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1 1 1",
         kTipoPortico, "", ""},
        {"1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", "1 1 1 1 1 1 1 1 1 1 1 1 1 1",
         kTipoPortico, "La malla pedida tiene 375 nudos; el máximo es 350",
         "Geometría incorrecta"},
        {"1e308", "1", kTipoPortico, "", ""},   // no es número: no hay vanos, un pilar
    };
    for (const Caso &c : casos) {
        // The last argument is the length factor. Below, two finite spans of 1e307 summed and
        // scaled by 100 overflow, and the mesh is rejected.
        const RechazoMalla r = validarMalla(c.luces, c.alturas, c.tipo, false, 1.0);
        EXPECT_EQ(r.texto, c.texto) << c.luces << " / " << c.alturas;
        EXPECT_EQ(r.titulo, c.titulo) << c.luces << " / " << c.alturas;
    }
    // Luces finitas cuya suma en cm no lo es.
    const std::string grande = "1" + std::string(307, '0');
    const RechazoMalla r = validarMalla(grande + " " + grande, "1", kTipoPortico, false, 100.0);
    EXPECT_EQ(r.texto, "Geometría incorrecta");
}

TEST(ValidarMalla, TextosInicialesSegunUnidad)
{
    // The truss defaults differ in span count: six spans in cm, five in m.
    EXPECT_EQ(lucesIniciales(kTipoPortico, "cm"), "600 600 600 600 600");
    EXPECT_EQ(alturasIniciales(kTipoPortico, "cm"), "300 300 300");
    EXPECT_EQ(lucesIniciales(kTipoPortico, "m"), "6 6 6 6 6");
    EXPECT_EQ(alturasIniciales(kTipoPortico, "m"), "3 3 3");
    EXPECT_EQ(lucesIniciales(kTipoCercha, "cm"), "200 200 200 200 200 200");
    EXPECT_EQ(alturasIniciales(kTipoCercha, "cm"), "100");
    EXPECT_EQ(lucesIniciales(kTipoCercha, "m"), "2 2 2 2 2");
    EXPECT_EQ(alturasIniciales(kTipoCercha, "m"), "1");
}

TEST(ValidarMalla, FiltroDeTeclasDeLasListas)
{
    struct Caso {
        const char *texto, *tecleado, *queda;
    };
    // Digits, comma, point and space keep the text, though a blank-only result becomes empty.
    // Letters, minus and ñ clear the whole field. An empty keystroke or a backspace leaves the
    // text as it is.
    const Caso casos[] = {
        {"600 60", "0", "600 60"}, {"600 6,", ",", "600 6,"}, {"600 6.", ".", "600 6."},
        {"600 ", " ", "600 "},     {" ", " ", ""},            {"600 a", "a", ""},
        {"600-", "-", ""},         {"600", "", "600"},         // Tab, flechas, Mayús
        {"60", "\b", "60"},       {"600 ñ", "ñ", ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(textoTrasTeclaLista(c.texto, c.tecleado), c.queda) << c.texto << " + " << c.tecleado;
}
