// Pruebas del modelo: disposición en memoria y operaciones compartidas.
#include <gtest/gtest.h>

#include "comun/avisos.h"
#include "modelo/modelo.h"

using namespace kesto;

// Element (k,i) of a Matriz built with (3,4) sits at offset (i-1)+4*(k-1), so the second index
// runs fastest. For the Matriz3 built with (10,3,2) the last index is fastest, then the middle
// one, so c(7,2,2) lands at 1+2*1+6*6 = 39.
TEST(Matriz, ElementoMasRapido)
{
    Matriz<double> a(3, 4);
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i <= 4; ++i) a(k, i) = 10.0 * k + i;
    for (int k = 1; k <= 3; ++k)
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(a.data()[(i - 1) + 4 * (k - 1)], 10.0 * k + i) << k << "," << i;

    Matriz3<double> c(10, 3, 2);
    c(7, 2, 2) = 5.0;
    EXPECT_EQ(c.data()[(2 - 1) + 2 * (2 - 1) + 2 * 3 * (7 - 1)], 5.0);
}

TEST(Matriz, RedimensionarConservaYPoneCeros)
{
    Matriz<int> a(2, 2);
    a(1, 1) = 1; a(2, 1) = 2; a(1, 2) = 3; a(2, 2) = 4;
    // Growing from 2×2 to 2×3 keeps every stored (k,i) value and fills the new third column with
    // zeros. Shrinking back to 2×1 keeps only column 1.
    a.redimensionar(2, 3);
    EXPECT_EQ(a(1, 1), 1); EXPECT_EQ(a(2, 1), 2); EXPECT_EQ(a(1, 2), 3); EXPECT_EQ(a(2, 2), 4);
    EXPECT_EQ(a(1, 3), 0); EXPECT_EQ(a(2, 3), 0);
    a.redimensionar(2, 1);
    EXPECT_EQ(a(2, 1), 2);
    EXPECT_EQ(a.elementos(), 1);
}

namespace {
// Dos nudos y una barra, con las diez hipótesis cargadas.
Modelo modeloDosNudos(double y2)
{
    Modelo m;
    // Coordinates are stored per node in columns, with x in row 1 and y in row 2. Bar 1 joins
    // nodes 1 and 2; bar 2 joins node 2 at (100,y2) to node 3 at (100,-100), which makes it
    // vertical.
    m.nNudos = 3;
    m.nBarras = 2;
    m.coordNudo.recrear(2, 3);
    m.coordNudo(1, 2) = 100; m.coordNudo(2, 2) = y2;
    m.coordNudo(1, 3) = 100; m.coordNudo(2, 3) = -100;
    m.defBarra.recrear(6, 2);
    m.defBarra(1, 1) = 1; m.defBarra(2, 1) = 2;
    m.defBarra(1, 2) = 2; m.defBarra(2, 2) = 3;
    m.cargaBarraHip.recrear(10, 3, 2);
    m.cargaNudoHip.recrear(10, 3, 3);
    // Hypothesis h puts load h in row 2 of bar 1 and 2h in row 3 of node 3. A combination is then
    // the coefficient-weighted sum over h.
    for (int h = 1; h <= 10; ++h) {
        m.cargaBarraHip(h, 2, 1) = h;
        m.cargaNudoHip(h, 3, 3) = 2.0 * h;
    }
    return m;
}
} // namespace

TEST(CombinarCargas, CoeficientesYTodosCero)
{
    Modelo m = modeloDosNudos(0);
    m.coefHipotesis(1) = 1.35;
    m.coefHipotesis(2) = 1.5;
    combinarCargas(m);
    // With coefficients 1.35 and 1.5 on hypotheses 1 and 2 and the rest at zero, bar 1 gets
    // 1.35+3.0 = 4.35 and node 3 gets 2.7+6.0 = 8.7.
    EXPECT_DOUBLE_EQ(m.cargaBarraComb(2, 1), 1.35 * 1 + 1.5 * 2);
    EXPECT_DOUBLE_EQ(m.cargaNudoComb(3, 3), 1.35 * 2 + 1.5 * 4);
    EXPECT_EQ(m.cargaBarraComb(2, 2), 0.0);
    EXPECT_EQ(m.cargaBarraComb.elementos(), 2);
    EXPECT_EQ(m.cargaNudoComb.elementos(), 3);

    for (int h = 1; h <= 10; ++h) m.coefHipotesis(h) = 0.0;
    combinarCargas(m);
    for (double v : m.cargaBarraComb.valores()) EXPECT_EQ(v, 0.0);
    for (double v : m.cargaNudoComb.valores()) EXPECT_EQ(v, 0.0);
}

TEST(CombinarCargas, TipoTresQuitaRotulasPlasticas)
{
    Modelo m = modeloDosNudos(0);
    // Under TipoCalculo::plastico, combinarCargas clears the values 3 and -3 in rows 4 and 5 of
    // bar 1. The value 1 in row 5 of bar 2 survives.
    m.defBarra(4, 1) = 3; m.defBarra(5, 1) = -3; m.defBarra(5, 2) = 1;
    m.tipoCalculo = TipoCalculo::plastico;
    combinarCargas(m);
    EXPECT_EQ(m.defBarra(4, 1), 0);
    EXPECT_EQ(m.defBarra(5, 1), 0);
    EXPECT_EQ(m.defBarra(5, 2), 1);
}

TEST(ReconstruirIncidencia, OrientacionDeBarraHorizontal)
{
    // Nudo 1: su única barra es horizontal -> 2; nudo 2 tiene dos barras -> 1;
    // nudo 3: su única barra es vertical -> 1.
    Modelo m = modeloDosNudos(0);
    reconstruirIncidencia(m);
    EXPECT_EQ(m.nBarrasEnNudo(1), 1);
    EXPECT_EQ(m.nBarrasEnNudo(2), 2);
    EXPECT_EQ(m.barrasNudo(1, 2), 1);
    EXPECT_EQ(m.barrasNudo(2, 1), 1);
    EXPECT_EQ(m.barrasNudo(1, 3), 0);
    EXPECT_EQ(m.orientacionApoyo(1), 2);
    EXPECT_EQ(m.orientacionApoyo(2), 1);
    EXPECT_EQ(m.orientacionApoyo(3), 1);

    // Un milímetro de diferencia en Y ya no es horizontal.
    Modelo inclinada = modeloDosNudos(0.1);
    reconstruirIncidencia(inclinada);
    EXPECT_EQ(inclinada.orientacionApoyo(1), 1);
}

TEST(ExisteCoordenada, ComparacionExactaConPitido)
{
    Modelo m = modeloDosNudos(0);
    AvisosGrabados avisos;
    // The match on (100,0) is exact and records one Pitido. An offset of 1e-13 already fails and
    // adds no record, so no tolerance is applied.
    EXPECT_TRUE(existeCoordenada(m, 100, 0, avisos));
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].tipo, AvisosGrabados::Registro::Tipo::Pitido);
    EXPECT_FALSE(existeCoordenada(m, 100, 1e-13, avisos));
    EXPECT_EQ(avisos.registros.size(), 1u);
}

TEST(Unidades, FactoresExactos)
{
    // The factors convert to kp and cm, both of which are 1. An unknown unit such as "lb" yields
    // 0. A fresh Modelo starts in kN, with hypothesis 1 weighted 1 and hypothesis 10 weighted 0.
    EXPECT_EQ(factorDeFuerza("N"), 0.1019367991845056);
    EXPECT_EQ(factorDeFuerza("kN"), 101.9367991845056);
    EXPECT_EQ(factorDeFuerza("kp"), 1.0);
    EXPECT_EQ(factorDeFuerza("Ton"), 1000.0);
    EXPECT_EQ(factorDeLongitud("m"), 100.0);
    EXPECT_EQ(factorDeLongitud("cm"), 1.0);
    EXPECT_EQ(factorDeFuerza("lb"), 0.0);
    Modelo m;
    EXPECT_EQ(m.unidadFuerza, "kN");
    EXPECT_EQ(m.factorFuerza, 101.9367991845056);
    EXPECT_EQ(m.coefHipotesis(1), 1.0);
    EXPECT_EQ(m.coefHipotesis(10), 0.0);
}
