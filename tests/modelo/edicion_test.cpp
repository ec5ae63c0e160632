// Pruebas de la edición de la geometría: orientación de barras, nudos repetidos, movimiento de
// un nudo con sus uniones, eliminación con renumeración, división de barras y reglas de las cajas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculo/fabricaModelos.h"
#include "comun/avisos.h"
#include "modelo/edicion.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

// Builds a selection whose node and bar mark arrays are sized with recrear to the model's current
// node and bar counts, so the tests can index marks 1..nNudos and 1..nBarras on a fresh model.
Seleccion seleccionPara(const Modelo &m)
{
    Seleccion s;
    s.nudoSel.recrear(m.nNudos);
    s.barraSel.recrear(m.nBarras);
    return s;
}

// Collects each bar's start and end node from defBarra rows 1 and 2, in bar order 1..nBarras, so a
// whole bar list can be compared in one assertion; the vector is empty when the model has no bars.
std::vector<std::pair<int, int>> extremos(const Modelo &m)
{
    std::vector<std::pair<int, int>> e;
    for (int b = 1; b <= m.nBarras; ++b) e.emplace_back(m.defBarra(1, b), m.defBarra(2, b));
    return e;
}

} // namespace

// Blank or all-space text counts as the number 0. Surrounding spaces, a sign and an exponent are
// accepted. The coma flag makes the comma the only decimal separator, so "12,5" parses only with
// coma true and "12.5" only with coma false. A lone minus, a double sign, two points, inf and nan
// are all rejected.
TEST(Edicion, NumeroDeCaja)
{
    struct Caso {
        std::string texto;
        bool coma;
        bool esNumero;
        double valor;
    };
    const std::vector<Caso> casos = {
        {"", false, true, 0},        {"  ", false, true, 0},     {"12.5", false, true, 12.5},
        {" -3 ", false, true, -3},   {"+4", false, true, 4},     {"1e2", false, true, 100},
        {"12,5", true, true, 12.5},  {"12,5", false, false, 0},  {"12.5", true, false, 0},
        {"abc", false, false, 0},    {"-", false, false, 0},     {"1.2.3", false, false, 0},
        {"inf", false, false, 0},    {"nan", false, false, 0},   {"++1", false, false, 0},
    };
    for (const auto &c : casos) {
        const auto v = numeroDeCaja(c.texto, c.coma);
        EXPECT_EQ(v.has_value(), c.esNumero) << '"' << c.texto << '"';
        // The value is compared only when it was both expected and obtained, so a has_value
        // mismatch is reported once above without dereferencing an empty optional.
        if (v && c.esNumero) {
            EXPECT_DOUBLE_EQ(*v, c.valor) << c.texto;
        }
    }
}

// A stored bar runs from lower to higher X, and for equal X from lower to higher Y. The X rule
// decides oblique bars even when Y goes the other way. a and b are passed by reference and come
// back swapped whenever the bar was inverted.
TEST(Edicion, AnadirBarraVaDeIzquierdaADerechaYDeAbajoArriba)
{
    struct Caso {
        double xa, ya, xb, yb;
        bool invertida;  // se guarda de b a a
    };
    const std::vector<Caso> casos = {
        {600, 0, 0, 0, true},      // de X = 600 a X = 0: se guarda de izquierda a derecha
        {0, 0, 600, 0, false},
        {0, 300, 0, 0, true},      // vertical de arriba abajo: se guarda de abajo arriba
        {0, 0, 0, 300, false},
        {500, -100, 0, 400, true}, // oblicua: manda la X
        {0, 400, 500, -100, false},
    };
    for (const auto &c : casos) {
        FabricaModelo f;
        // This extra node puts the two tested nodes at numbers 2 and 3, so the expected start and
        // end come from the real node numbers and not from a 1-to-2 ordering.
        f.nudo(-1000, -1000);
        const int na = f.nudo(c.xa, c.ya);
        const int nb = f.nudo(c.xb, c.yb);
        Modelo m = f.construir();
        Seleccion s = seleccionPara(m);
        int a = na, b = nb;
        anadirBarra(m, s, a, b);
        ASSERT_EQ(m.nBarras, 1);
        const int inicio = c.invertida ? nb : na;
        const int fin = c.invertida ? na : nb;
        EXPECT_EQ(m.defBarra(1, 1), inicio) << c.xa << ',' << c.ya;
        EXPECT_EQ(m.defBarra(2, 1), fin);
        EXPECT_EQ(a, inicio);
        EXPECT_EQ(b, fin);
        // Rows 1 and 5 of geomBarra are expected to equal the length and rows 2 and 3 to hold 1.
        // For the oblique case (500,-100) to (0,400), L = hypot(-500, 500) ≈ 707.1.
        const double L = std::hypot(c.xb - c.xa, c.yb - c.ya);
        EXPECT_EQ(m.geomBarra(1, 1), L);
        EXPECT_EQ(m.geomBarra(2, 1), 1);
        EXPECT_EQ(m.geomBarra(3, 1), 1);
        EXPECT_EQ(m.geomBarra(5, 1), L);
        // barrasNudo, indexed by the two node numbers in their original order, holds the new bar
        // number. The bar selection grows to one entry.
        EXPECT_EQ(m.barrasNudo(na, nb), 1);
        EXPECT_EQ(s.barraSel.tamano(), 1);
    }
}

TEST(Edicion, AnadirNudoRepetidoAvisaConLosValoresInternos)
{
    FabricaModelo f;
    f.unidades("kN", "m");
    f.nudo(600, 0);
    f.nudo(-50, 20);
    Modelo m = f.construir();
    Seleccion s = seleccionPara(m);
    s.nudoSel(1) = 1;
    // Each rejected duplicate posts two records, a beep and then a message, so two rejections give
    // four records. The coordinates in the message are the internal values, and a non-negative X
    // is preceded by an extra blank ("  600, 0" against " -50, 20").
    AvisosGrabados av;
    // Un 6 tecleado en metros llega como 600.
    EXPECT_FALSE(anadirNudo(m, s, 6 * m.factorLongitud, 0, av));
    EXPECT_FALSE(anadirNudo(m, s, -50, 20, av));
    EXPECT_EQ(m.nNudos, 2);
    // A rejected addition leaves the node selection and its marks untouched.
    EXPECT_EQ(s.nudoSel(1), 1);
    ASSERT_EQ(av.registros.size(), 4u);
    EXPECT_EQ(av.registros[0].tipo, AvisosGrabados::Registro::Tipo::Pitido);
    EXPECT_EQ(av.registros[1].texto, "La coordenada introducida  600, 0 ya existe");
    EXPECT_EQ(av.registros[1].titulo, kTituloPrograma);
    EXPECT_EQ(av.registros[3].texto, "La coordenada introducida -50, 20 ya existe");

    // Un punto distinto en la última cifra sí entra; la selección de nudos se pierde.
    EXPECT_TRUE(anadirNudo(m, s, 600.0000000001, 0, av));
    EXPECT_EQ(m.nNudos, 3);
    // After a successful addition the node selection is rebuilt for three nodes with every mark
    // cleared, the combined node loads grow to three entries, and the new node's orientacionApoyo
    // starts at 1.
    EXPECT_EQ(s.nudoSel.tamano(), 3);
    EXPECT_EQ(s.nudoSel(1), 0);
    EXPECT_EQ(m.cargaNudoComb.elementos(), 3);
    EXPECT_EQ(m.orientacionApoyo(3), 1);
}

TEST(Edicion, NudoNuevoNoHeredaRestosDeUnoEliminado)
{
    FabricaModelo f;
    // The three values after the coordinates are the support flags read back by apoyoNudo.
    // cargaNudo takes hypothesis, node and three components.
    f.nudo(100, 100, 1, 1, 1);
    f.cargaNudo(1, 1, 5, 6, 7);
    Modelo m = f.construir();
    Seleccion s = seleccionPara(m);
    AvisosGrabados av;
    // Deleting the only node leaves an empty model, so the following addition cannot meet a
    // duplicate and must start the new node's supports and loads from zero.
    eliminaUnNudo(m, s, 1);
    EXPECT_EQ(m.nNudos, 0);
    ASSERT_TRUE(anadirNudo(m, s, 100, 100, av));  // sin nudos no hay repetido
    EXPECT_EQ(m.nNudos, 1);
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(m.apoyoNudo(c, 1), 0);
        EXPECT_EQ(m.cargaNudoHip(1, c, 1), 0);
        EXPECT_EQ(m.cargaNudoComb(c, 1), 0);
    }
}

// Moving a node re-applies the left-to-right, bottom-to-top rule to every bar attached to it. When
// a bar's ends swap, its joint flags in defBarra rows 4 and 5 swap with them. Example: node 1
// moved to (700,0) turns bar 1 into 2→1, and its hinge moves from row 4 to row 5. Bar 2, from 3 at
// X = -300, keeps its direction.
TEST(Edicion, MoverNudoReorientaSusBarrasConSusUniones)
{
    struct Caso {
        const char *que;
        double x, y;           // nuevo sitio del nudo 1
        int inicio1, fin1;     // barra 1 (antes de 1 a 2, rótula en el nudo 1)
        int union4, union5;
        int inicio2, fin2;     // barra 2 (antes de 3 a 1, rótula en el nudo 1)
    };
    // Nudos: 1 (0, 0), 2 (600, 0), 3 (-300, 0).
    const std::vector<Caso> casos = {
        {"a la derecha del final", 700, 0, 2, 1, 0, 1, 3, 1},
        {"sin cruzar", 100, 50, 1, 2, 1, 0, 3, 1},
        {"misma X que 2, encima", 600, 10, 2, 1, 0, 1, 3, 1},
        {"misma X que 2, debajo", 600, -10, 1, 2, 1, 0, 3, 1},
        {"a la izquierda de 3", -400, 0, 1, 2, 1, 0, 1, 3},
        {"misma X que 3, debajo", -300, -5, 1, 2, 1, 0, 1, 3},
    };
    for (const auto &c : casos) {
        FabricaModelo f;
        f.nudo(0, 0);
        f.nudo(600, 0);
        f.nudo(-300, 0);
        // The third argument of barra lands in defBarra row 3 and the last two in the joint rows 4
        // and 5. Bar 1 has its hinge at its start (node 1). Bar 2 has it at its end (also node 1).
        f.barra(1, 2, 0, 1, 0);
        f.barra(3, 1, 0, 0, 1);
        Modelo m = f.construir();
        AvisosGrabados av;
        ASSERT_TRUE(moverNudo(m, 1, c.x, c.y, av)) << c.que;
        EXPECT_EQ(m.defBarra(1, 1), c.inicio1) << c.que;
        EXPECT_EQ(m.defBarra(2, 1), c.fin1) << c.que;
        EXPECT_EQ(m.defBarra(4, 1), c.union4) << c.que;
        EXPECT_EQ(m.defBarra(5, 1), c.union5) << c.que;
        EXPECT_EQ(m.defBarra(1, 2), c.inicio2) << c.que;
        EXPECT_EQ(m.defBarra(2, 2), c.fin2) << c.que;
        // La rótula del nudo 1 sigue en el nudo 1 en las dos barras.
        const int filaEn1 = m.defBarra(1, 2) == 1 ? 4 : 5;
        EXPECT_EQ(m.defBarra(filaEn1, 2), 1) << c.que;
        // Bar lengths are recomputed from the new position. Bar 1 is measured to node 2 at (600,0)
        // and bar 2 to node 3 at (-300,0), hence c.x + 300. For (100,50), bar 1 becomes
        // hypot(-500, 50) ≈ 502.5.
        EXPECT_DOUBLE_EQ(m.geomBarra(1, 1), std::hypot(c.x - 600, c.y)) << c.que;
        EXPECT_DOUBLE_EQ(m.geomBarra(4, 2), std::hypot(c.x + 300, c.y)) << c.que;
        EXPECT_TRUE(av.registros.empty());
    }
}

TEST(Edicion, MoverNudoAUnSitioOcupadoSeRechaza)
{
    FabricaModelo f;
    f.nudo(0, 0);
    f.nudo(600, 0);
    f.barra(1, 2, 0);
    Modelo m = f.construir();
    const Modelo antes = m;
    AvisosGrabados av;
    // The position check finds any node at the target point, including the node being moved. Each
    // refusal posts one information notice titled "Geometría" that names the node found there.
    EXPECT_FALSE(moverNudo(m, 1, 0, 0, av));    // sin cambiar nada: el propio nudo
    EXPECT_FALSE(moverNudo(m, 1, 600, 0, av));  // encima del nudo 2
    EXPECT_EQ(av.textos(), (std::vector<std::string>{
                               "El nudo 1 tiene las mismas coordenadas. No son válidas",
                               "El nudo 2 tiene las mismas coordenadas. No son válidas"}));
    EXPECT_EQ(av.registros[0].titulo, "Geometría");
    EXPECT_EQ(av.registros[0].icono, Icono::Informacion);
    // A refused move leaves coordinates and bar definitions exactly as in the copy taken before.
    EXPECT_EQ(m.coordNudo, antes.coordNudo);
    EXPECT_EQ(m.defBarra, antes.defBarra);
}

TEST(Edicion, EliminarUnNudoConDosBarrasRenumeraLasDemas)
{
    FabricaModelo f;
    // Only the last node, number 5, gets a support in direction 1. It checks that supports follow
    // the renumbering.
    for (int i = 0; i < 5; ++i) f.nudo(100.0 * i, 0, i == 4, 0, 0);
    f.barra(1, 2, 1);
    f.barra(2, 3, 2);
    f.barra(3, 4, 3);
    f.barra(4, 5, 4);
    f.barra(2, 5, 5);
    // This load sits on bar 4 and the node load on node 5. Both sit above the deleted node, so
    // their new indices show the shift.
    f.cargaBarra(2, 4, 1, 2, 3);
    f.cargaNudo(3, 5, 7, 8, 9);
    Modelo m = f.construir();
    Seleccion s = seleccionPara(m);
    s.nudoSel(3) = 1;
    // Node 5 is explicitly unmarked. Deletion follows the marks, so only node 3 goes.
    s.nudoSel(5) = 0;
    eliminaNudosSeleccionados(m, s);
    EXPECT_EQ(m.nNudos, 4);
    // Barras 2 y 3 (las del nudo 3) fuera; el nudo 4 pasa a 3 y el 5 a 4.
    EXPECT_EQ(extremos(m), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {2, 4}}));
    // Rows of a bar travel with it. Old bar 4 becomes bar 2 and keeps its row-3 value 4, and its
    // hypothesis 2 load (1,2,3) is found at bar 2.
    EXPECT_EQ(m.defBarra(3, 2), 4);
    EXPECT_EQ(m.cargaBarraHip(2, 3, 2), 3);
    // The node load and the support of old node 5 are now at node 4. Old node 4 (X = 300) is now
    // node 3.
    EXPECT_EQ(m.cargaNudoHip(3, 2, 4), 8);
    EXPECT_EQ(m.apoyoNudo(1, 4), 1);
    EXPECT_EQ(m.coordNudo(1, 3), 300);
    EXPECT_EQ(s.nNudosSel, 0);
    EXPECT_EQ(s.nBarrasSel, 0);
    // Both selection counters end at zero. Node 2 keeps two bars: old bar 1 and old bar 5, now bar
    // 3.
    EXPECT_EQ(m.nBarrasEnNudo(2), 2);
    EXPECT_EQ(m.cargaNudoComb.elementos(), 4);
}

TEST(Edicion, EliminarVariosNudosSeleccionadosSiguiendoLasMarcas)
{
    FabricaModelo f;
    for (int i = 0; i < 6; ++i) f.nudo(100.0 * i, 0);
    f.barra(5, 6, 0);
    Modelo m = f.construir();
    Seleccion s = seleccionPara(m);
    // nNudosSel is not set here, so deletion is driven by the per-node marks alone. The survivors
    // 2, 5 and 6 become 1, 2 and 3, and bar 5-6 becomes 2-3.
    s.nudoSel(1) = s.nudoSel(3) = s.nudoSel(4) = 1;
    eliminaNudosSeleccionados(m, s);
    ASSERT_EQ(m.nNudos, 3);
    EXPECT_EQ(m.coordNudo(1, 1), 100);
    EXPECT_EQ(m.coordNudo(1, 2), 400);
    EXPECT_EQ(m.coordNudo(1, 3), 500);
    EXPECT_EQ(extremos(m), (std::vector<std::pair<int, int>>{{2, 3}}));
}

TEST(Edicion, EliminarBarrasSeleccionadas)
{
    FabricaModelo f;
    for (int i = 0; i < 4; ++i) f.nudo(100.0 * i, 0);
    for (int i = 1; i < 4; ++i) f.barra(i, i + 1, i);
    Modelo m = f.construir();
    Seleccion s = seleccionPara(m);
    s.barraSel(2) = 1;
    // Deleting bar 2 shifts later bars down. Old bar 3 (3-4) becomes bar 2 and keeps its row-3
    // value 3. Node 2 drops to one bar.
    s.nBarrasSel = 1;
    eliminaBarrasSeleccionadas(m, s);
    EXPECT_EQ(extremos(m), (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}}));
    EXPECT_EQ(m.defBarra(3, 2), 3);
    EXPECT_EQ(s.nBarrasSel, 0);
    EXPECT_EQ(m.nBarrasEnNudo(2), 1);

    // Todas seleccionadas: no queda ninguna.
    s.barraSel(1) = s.barraSel(2) = 1;
    eliminaBarrasSeleccionadas(m, s);
    EXPECT_EQ(m.nBarras, 0);
    EXPECT_EQ(m.nBarrasEnNudo(1), 0);
    EXPECT_EQ(s.nBarrasSel, 0);

    // Una barra nueva tras vaciar no hereda sección ni cargas de las eliminadas.
    int a = 1, b = 2;
    anadirBarra(m, s, a, b);
    // Bar 1 before the deletions had row 3 equal to 1. The new bar's rows 3 and 4 start at zero.
    EXPECT_EQ(m.defBarra(3, 1), 0);
    EXPECT_EQ(m.defBarra(4, 1), 0);
}

TEST(Edicion, EliminarNudosSinBarra)
{
    FabricaModelo f;
    for (int i = 0; i < 6; ++i) f.nudo(100.0 * i, 0);
    f.barra(1, 3, 0);
    f.barra(3, 6, 0);
    Modelo m = f.construir();
    Seleccion s = seleccionPara(m);
    // Nodes 2, 4 and 5 have no bar and are removed; the return value is how many went. Nodes 1, 3
    // and 6 become 1, 2 and 3 (X 0, 200, 500), and the bars are renumbered with them.
    EXPECT_EQ(eliminaNudosSinBarra(m, s), 3);
    ASSERT_EQ(m.nNudos, 3);
    EXPECT_EQ(m.coordNudo(1, 2), 200);
    EXPECT_EQ(m.coordNudo(1, 3), 500);
    EXPECT_EQ(extremos(m), (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));

    FabricaModelo g;
    g.nudo(0, 0);
    g.nudo(1, 0);
    Modelo solos = g.construir();
    Seleccion s2 = seleccionPara(solos);
    // With no bars at all, every node is removed.
    EXPECT_EQ(eliminaNudosSinBarra(solos, s2), 2);
    EXPECT_EQ(solos.nNudos, 0);
}

TEST(Edicion, DividirLaBarra3DeCinco)
{
    FabricaModelo f;
    for (int i = 0; i < 6; ++i) f.nudo(200.0 * i, 0);
    for (int i = 1; i <= 5; ++i) f.barra(i, i + 1, i);
    // Bar 3 gets a different load in every hypothesis, so the halves can be checked hypothesis by
    // hypothesis. The load on bar 4 shows how later bars are renumbered.
    for (int h = 1; h <= kHipotesis; ++h) f.cargaBarra(h, 3, h, -2.0 * h, 0.5 * h);
    f.cargaBarra(1, 4, 0, -9);
    Modelo m = f.construir();
    // The hypothesis coefficient is changed before the split, and the combined load of the halves
    // is expected to reflect it (-6 in component 2).
    m.coefHipotesis(2) = 1;
    Seleccion s = seleccionPara(m);
    s.barraSel(3) = 1;
    AvisosGrabados av;
    // The ratio is measured from the bar's start node. Bar 3 runs from X = 400 to 600, so 0.5 puts
    // new node 7 at (500,0). The old bar is removed, later bars shift down, and the halves 3→7 and
    // 7→4 are appended last.
    ASSERT_TRUE(dividirBarra(m, s, 3, 0.5, av));
    ASSERT_EQ(m.nBarras, 6);
    ASSERT_EQ(m.nNudos, 7);
    EXPECT_EQ(m.coordNudo(1, 7), 500);
    EXPECT_EQ(m.coordNudo(2, 7), 0);
    EXPECT_EQ(extremos(m),
              (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}, {4, 5}, {5, 6}, {3, 7}, {7, 4}}));
    EXPECT_EQ(m.defBarra(3, 3), 4);  // la antigua 4
    EXPECT_EQ(m.cargaBarraHip(1, 2, 3), -9);
    for (int b : {5, 6}) {
        // Each half keeps the old bar's row-3 value and every hypothesis load unchanged. Each half
        // has length 100.
        EXPECT_EQ(m.defBarra(3, b), 3);
        EXPECT_EQ(m.geomBarra(1, b), 100);
        for (int h = 1; h <= kHipotesis; ++h) {
            EXPECT_EQ(m.cargaBarraHip(h, 1, b), h);
            EXPECT_EQ(m.cargaBarraHip(h, 2, b), -2.0 * h);
            EXPECT_EQ(m.cargaBarraHip(h, 3, b), 0.5 * h);
        }
        EXPECT_EQ(m.cargaBarraComb(2, b), -6);
    }
    // The bar selection counter is cleared, and new node 7 carries the two halves.
    EXPECT_EQ(s.nBarrasSel, 0);
    EXPECT_EQ(m.nBarrasEnNudo(7), 2);
    EXPECT_TRUE(av.registros.empty());
}

TEST(Edicion, DividirConservaLasUnionesExterioresYLosCables)
{
    struct Caso {
        // Value 1 in a joint row stays at the outer end of its half, and the new middle node gets
        // 0 on both halves. Value 2 is copied to all four joint rows.
        int u4, u5;                 // uniones de la barra
        int a4, a5, b4, b5;         // de las dos mitades
    };
    const std::vector<Caso> casos = {
        {0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 1},
        {1, 1, 1, 0, 0, 1}, {2, 2, 2, 2, 2, 2},
    };
    for (const auto &c : casos) {
        FabricaModelo f;
        f.nudo(0, 0);
        f.nudo(300, 400);
        f.barra(1, 2, 1, c.u4, c.u5);
        // Load component 1 is copied whole to both halves, not split by length.
        f.cargaBarra(1, 1, 5000, 0);  // en un cable, el pretensado
        Modelo m = f.construir();
        Seleccion s = seleccionPara(m);
        AvisosGrabados av;
        // Ratio 0.2 on (0,0)-(300,400), of length 500, puts node 3 at (60,80) and gives halves of
        // 100 and 400.
        ASSERT_TRUE(dividirBarra(m, s, 1, 0.2, av));
        ASSERT_EQ(m.nBarras, 2);
        EXPECT_DOUBLE_EQ(m.coordNudo(1, 3), 60);
        EXPECT_DOUBLE_EQ(m.coordNudo(2, 3), 80);
        EXPECT_EQ(extremos(m), (std::vector<std::pair<int, int>>{{1, 3}, {3, 2}}));
        EXPECT_EQ(m.defBarra(4, 1), c.a4) << c.u4 << c.u5;
        EXPECT_EQ(m.defBarra(5, 1), c.a5) << c.u4 << c.u5;
        EXPECT_EQ(m.defBarra(4, 2), c.b4) << c.u4 << c.u5;
        EXPECT_EQ(m.defBarra(5, 2), c.b5) << c.u4 << c.u5;
        EXPECT_EQ(m.cargaBarraHip(1, 1, 1), 5000);
        EXPECT_EQ(m.cargaBarraHip(1, 1, 2), 5000);
        EXPECT_DOUBLE_EQ(m.geomBarra(1, 1), 100);
        EXPECT_DOUBLE_EQ(m.geomBarra(1, 2), 400);
    }
}

TEST(Edicion, DividirDondeYaHayUnNudoNoCambiaNada)
{
    FabricaModelo f;
    f.nudo(0, 0);
    f.nudo(400, 0);
    f.nudo(200, 0);
    f.barra(1, 2, 0);
    Modelo m = f.construir();
    const Modelo antes = m;
    Seleccion s = seleccionPara(m);
    AvisosGrabados av;
    // The split point (200,0) is already a node. The split is refused with the
    // duplicate-coordinate message, and nodes and bars stay as they were.
    EXPECT_FALSE(dividirBarra(m, s, 1, 0.5, av));
    EXPECT_EQ(av.textos(), std::vector<std::string>{"La coordenada introducida  200, 0 ya existe"});
    EXPECT_EQ(m.nNudos, 3);
    EXPECT_EQ(m.defBarra, antes.defBarra);
}

TEST(Edicion, ReglasDeLaDistanciaDeCorte)
{
    struct Caso {
        std::string texto;
        bool coma;
        std::string queda;
        bool eligeDistancia;
    };
    // Longitud 5 (unidades del usuario).
    const std::vector<Caso> casos = {
        {"abc", false, "", false}, {"2", false, "2", true},    {"5", false, "2.5", true},
        {"7.5", false, "2.5", true}, {"4,9", true, "4,9", true}, {"5", true, "2,5", true},
        {"", false, "", false},    {"-1", false, "-1", true},
    };
    for (const auto &c : casos) {
        const auto r = filtraDistanciaCorte(c.texto, 5, c.coma);
        EXPECT_EQ(r.texto, c.queda) << c.texto;
        EXPECT_EQ(r.elegirDistancia, c.eligeDistancia) << c.texto;
    }

    struct CasoRazon {
        std::string texto;
        bool coma;
        double razon;  // 0: rechazada
    };
    // razonCorte gives distance divided by length only when the distance lies strictly between 0
    // and the length: 2 → 0.4 and 4.99 → 0.998. Zero, 5, negatives, blanks and non-numbers give
    // nothing.
    const std::vector<CasoRazon> razones = {
        {"2", false, 0.4}, {"2,5", true, 0.5}, {"0", false, 0},  {"", false, 0},
        {"5", false, 0},   {"-1", false, 0},   {"x", false, 0},  {"4.99", false, 0.998},
    };
    for (const auto &c : razones) {
        const auto t = razonCorte(c.texto, 5, c.coma);
        EXPECT_EQ(t.has_value(), c.razon != 0) << c.texto;
        if (t && c.razon != 0) {
            EXPECT_DOUBLE_EQ(*t, c.razon) << c.texto;
        }
    }
}

TEST(Edicion, NuevaBarraPorTeclado)
{
    // With three nodes, text naming 1..3 survives, while 0, negatives, out-of-range numbers and
    // letters are cleared. "2.6" is kept as typed.
    EXPECT_EQ(filtraNudoBarra("3", 3, false), "3");
    EXPECT_EQ(filtraNudoBarra("4", 3, false), "");
    EXPECT_EQ(filtraNudoBarra("0", 3, false), "");
    EXPECT_EQ(filtraNudoBarra("-1", 3, false), "");
    EXPECT_EQ(filtraNudoBarra("a", 3, false), "");
    EXPECT_EQ(filtraNudoBarra("2.6", 3, false), "2.6");

    struct Caso {
        std::string a, b;
        ResultadoNuevaBarra r;
        const char *mensaje;
    };
    // A blank field gives FaltanDatos. An existing pair in either order gives Existe, and equal
    // nodes give Coinciden. "2.6" acts as node 3, consistent with rounding to the nearest integer,
    // while "0.4" lands on 0 and is rejected as Incorrectos.
    const std::vector<Caso> casos = {
        {"", "2", ResultadoNuevaBarra::FaltanDatos, "Faltan datos"},
        {"1", " ", ResultadoNuevaBarra::FaltanDatos, "Faltan datos"},
        {"1", "2", ResultadoNuevaBarra::Existe, "Esta barra ya existe"},
        {"2", "1", ResultadoNuevaBarra::Existe, "Esta barra ya existe"},
        {"3", "3", ResultadoNuevaBarra::Coinciden, "Los dos nudos no pueden coincidir"},
        {"0.4", "3", ResultadoNuevaBarra::Incorrectos, "Datos incorrectos"},
        {"1", "9", ResultadoNuevaBarra::Incorrectos, "Datos incorrectos"},
        {"1", "x", ResultadoNuevaBarra::Incorrectos, "Datos incorrectos"},
        {"2.6", "1", ResultadoNuevaBarra::Anadida, nullptr},
    };
    for (const auto &c : casos) {
        FabricaModelo f;
        f.nudo(0, 0);
        f.nudo(500, 0);
        f.nudo(0, 300);
        f.barra(1, 2, 0);
        Modelo m = f.construir();
        Seleccion s = seleccionPara(m);
        AvisosGrabados av;
        EXPECT_EQ(nuevaBarra(m, s, c.a, c.b, av), c.r) << c.a << '-' << c.b;
        // Every refusal posts exactly one information notice titled "Geometría" and leaves the
        // single original bar.
        if (c.mensaje) {
            ASSERT_EQ(av.registros.size(), 1u);
            EXPECT_EQ(av.registros[0].texto, c.mensaje);
            EXPECT_EQ(av.registros[0].titulo, "Geometría");
            EXPECT_EQ(av.registros[0].icono, Icono::Informacion);
            EXPECT_EQ(m.nBarras, 1);
        } else {
            EXPECT_TRUE(av.registros.empty());
            ASSERT_EQ(m.nBarras, 2);
            // De 3 (0, 300) a 1 (0, 0): de abajo arriba.
            EXPECT_EQ(m.defBarra(1, 2), 1);
            EXPECT_EQ(m.defBarra(2, 2), 3);
        }
    }
}

TEST(Edicion, NudoYBarraQueEditanLasVentanas)
{
    FabricaModelo f;
    for (int i = 0; i < 4; ++i) f.nudo(100.0 * i, 0);
    for (int i = 1; i < 4; ++i) f.barra(i, i + 1, 0);
    Modelo m = f.construir();
    Seleccion s = seleccionPara(m);
    // With nothing marked, the node to edit is 1 and the bar to split is 0. Marks are set in
    // descending order, and the lowest marked index (2 in both cases) is returned.
    EXPECT_EQ(nudoAEditar(m, s), 1);
    EXPECT_EQ(barraADividir(m, s), 0);
    s.nudoSel(4) = s.nudoSel(2) = 1;
    s.barraSel(3) = s.barraSel(2) = 1;
    EXPECT_EQ(nudoAEditar(m, s), 2);
    EXPECT_EQ(barraADividir(m, s), 2);
}
