// barras_test.cpp — numeración de grados de libertad con rótulas y esfuerzos de empotramiento
// de una barra (rótulas, barra inclinada, temperatura, cable, rótula plástica).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "porticoPrueba.h"

namespace kesto::pruebas {
namespace {

// Every case uses a section built from these three values.
constexpr double E = 2.1e6, AREA = 100.0, INERCIA = 10000.0;
// `prepararResultados` writes this sentinel into the results, so a value that still equals it
// afterwards was not overwritten.
constexpr double TESTIGO = -4321.0;

using Numeracion = PruebaKesto;

TEST_F(Numeracion, MensulaDeDosNudos)
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(300, 0);
    p.barra(1, 2);
    p.cargaNudo(2, 0, -100);
    ASSERT_PRED1(correcto, p.calcular(1));
    // Node 1 is fully restrained and node 2 is free. Node 2 gets equations 1, 2 and 3 in X, Y and
    // rotation, and restrained components are 0.
    const std::array<int32_t, 6> esperado = {0, 1, 0, 2, 0, 3}; // (k, i) con i más deprisa
    for (int k = 0; k < 6; ++k) EXPECT_EQ(p.gdlNudo[k], esperado[k]);
}

// Viga de tres nudos 1-2-3 con rótulas y apoyos variados: gdlNudo nudo a nudo.
TEST_F(Numeracion, RotulasYApoyos)
{
    struct Caso {
        const char *nombre;
        std::array<int32_t, 3> apoyo1;
        int32_t b1r1, b1r2, b2r1, b2r2;
        std::array<int32_t, 9> gdl; // nudo 1, nudo 2, nudo 3 (X, Y, giro)
    };
    // In each table, 0 marks a restrained component and -1 a rotation with no equation, because
    // every bar end there is released. For example, in the first case node 2 loses its rotation
    // and node 3 gets 3, 0, 4.
    const Caso casos[] = {
        {"nudo intermedio con las dos barras articuladas", {1, 1, 1}, 0, 1, 1, 0,
         {0, 0, 0, 1, 2, -1, 3, 0, 4}},
        {"una barra rígida y otra articulada conservan el giro", {1, 1, 1}, 0, 1, 0, 0,
         {0, 0, 0, 1, 2, 3, 4, 0, 5}},
        {"apoyo articulado en un nudo con todas las barras articuladas", {1, 1, 0}, 1, 1, 1, 0,
         {0, 0, -1, 1, 2, -1, 3, 0, 4}},
        {"giro impedido aunque la barra esté articulada", {1, 1, 1}, 1, 0, 0, 0,
         {0, 0, 0, 1, 2, 3, 4, 0, 5}},
        {"rótulas plásticas -3 y 3 también liberan", {1, 1, 0}, -3, 0, 0, 3,
         {0, 0, -1, 1, 2, 3, 4, 0, -1}},
    };
    for (const Caso &c : casos) {
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA));
        p.nudo(0, 0, c.apoyo1[0], c.apoyo1[1], c.apoyo1[2]);
        p.nudo(300, 0);
        p.nudo(600, 0, 0, 1, 0);
        p.barra(1, 2, 1, c.b1r1, c.b1r2);
        p.barra(2, 3, 1, c.b2r1, c.b2r2);
        p.cargaNudo(2, 0, -100);
        // The return code is not checked here; only the numbering is.
        p.calcular(1);
        for (int n = 1; n <= 3; ++n)
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(p.gdl(k, n), c.gdl[3 * (n - 1) + k - 1]) << c.nombre << ", nudo " << n << ", " << k;
    }
}

// Both bar ends at node 2 are hinged, so node 2 has no rotation equation. A 5e6 moment there must
// leave displacements, end forces and the return code bit-for-bit unchanged in calculations 1 and
// 2.
TEST_F(Numeracion, MomentoEnNudoSinGiroNoActua)
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(300, 0);
    p.nudo(600, 0, 1, 1, 1);
    p.barra(1, 2, 1, 0, 1);
    p.barra(2, 3, 1, 1, 0);
    p.cargaNudo(2, 0, -1000, 0);
    for (int tipo : {1, 2}) {
        ASSERT_PRED1(correcto, p.calcular(tipo));
        ASSERT_EQ(p.gdl(3, 2), -1);
        Portico conMomento = p;
        conMomento.cargaNudo(2, 0, -1000, 5e6);
        ASSERT_EQ(conMomento.calcular(tipo), p.codigo);
        EXPECT_TRUE(mismosBits(conMomento.despNudo, p.despNudo)) << "tipo " << tipo;
        EXPECT_TRUE(mismosBits(conMomento.esfExtremo, p.esfExtremo)) << "tipo " << tipo;
        EXPECT_EQ(p.desp(3, 2), 0.0); // giro sin ecuación: 0
    }
}

// Esfuerzos de empotramiento: una barra con los dos nudos coartados devuelve exactamente F.
struct CasoEmpotramiento {
    const char *nombre;
    double xj, yj;              // nudo final; el inicial en el origen
    int32_t r1, r2, tipo;
    std::array<double, 3> carga; // qX, qY (o pretensado), temperatura
    std::array<double, 6> f;     // esperados
};

using Empotramiento = PruebaKesto;

TEST_F(Empotramiento, TablaDeCasos)
{
    const double l = 400.0, q = -2.0;
    // With l = 400 and q = -2, ql = -800 and ql2 = -320000. For example, the rigid case expects F2
    // = 400 and F3 = 26666.67.
    const double ql = q * l, ql2 = q * l * l;
    // Sección de prueba: fy = 2600, W = 1000 (entrada 6), 2000 (entrada 9), forma 1,5.
    const double mp = 2600.0 * 1000.0 * 1.5;
    // The free thermal axial force EAαΔT is 2.1e6 × 100 × 1.2e-5 × 25 = 63000.
    const double eat = E * AREA * 1.2e-5 * 25.0;
    // Inclinada 3-4-5: c = 0,6, s = 0,8, longitud 500.
    const double li = 500.0, qxi = q * 0.8, qyi = q * 0.6, qxh = 3.0 * 0.6, qyh = -3.0 * 0.8;
    // dPl = 3.9e6 − 26666.67 = 3873333.33.
    const double dPl = mp + ql2 / 12; // salto de momento en la rótula plástica inicial
    // A 3 hinge counts as plastic only in calculation 3. In calculation 1 it gives the ordinary
    // end-hinge values. For the cable, the pretension 5000 gives ±5000 axial and the distributed
    // load adds nothing.
    const CasoEmpotramiento casos[] = {
        {"rígida", l, 0, 0, 0, 1, {0, q, 0}, {0, -ql / 2, -ql2 / 12, 0, -ql / 2, ql2 / 12}},
        {"rótula inicial", l, 0, 1, 0, 1, {0, q, 0}, {0, -3 * ql / 8, 0, 0, -5 * ql / 8, ql2 / 8}},
        {"rótula final", l, 0, 0, 1, 1, {0, q, 0}, {0, -5 * ql / 8, -ql2 / 8, 0, -3 * ql / 8, 0}},
        {"dos rótulas", l, 0, 1, 1, 1, {0, q, 0}, {0, -ql / 2, 0, 0, -ql / 2, 0}},
        {"inclinada con carga vertical", 300, 400, 0, 0, 1, {0, q, 0},
         {-qxi * li / 2, -qyi * li / 2, -qyi * li * li / 12, -qxi * li / 2, -qyi * li / 2,
          qyi * li * li / 12}},
        {"inclinada con carga horizontal", 300, 400, 0, 0, 2, {3.0, 0, 0},
         {-qxh * li / 2, -qyh * li / 2, -qyh * li * li / 12, -qxh * li / 2, -qyh * li / 2,
          qyh * li * li / 12}},
        {"temperatura", l, 0, 0, 0, 1, {0, 0, 25.0}, {eat, 0, 0, -eat, 0, 0}},
        {"cable con pretensado y carga repartida", l, 0, 2, 2, 2, {5000.0, q, 0},
         {-5000.0, 0, 0, 5000.0, 0, 0}},
        {"rótula plástica en cálculo plástico", l, 0, 3, 0, 3, {0, q, 0},
         {0, -ql / 2 + 1.5 * dPl / l, mp, 0, -ql / 2 - 1.5 * dPl / l, ql2 / 12 + dPl / 2}},
        {"rótula plástica en cálculo lineal: momento nulo", l, 0, 3, 0, 1, {0, q, 0},
         {0, -3 * ql / 8, 0, 0, -5 * ql / 8, ql2 / 8}},
        {"dos rótulas plásticas de signo contrario", l, 0, 3, -3, 3, {0, q, 0},
         {0, -ql / 2, mp, 0, -ql / 2, -mp}},
        {"una sola de las dos rótulas es plástica", l, 0, 3, 1, 3, {0, q, 0},
         {0, -ql / 2, 0, 0, -ql / 2, 0}},
    };
    for (const CasoEmpotramiento &c : casos) {
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA));
        p.nudo(0, 0, 1, 1, 1);
        p.nudo(c.xj, c.yj, 1, 1, 1);
        p.barra(1, 2, 1, c.r1, c.r2);
        p.cargaBarra(1, c.carga[0], c.carga[1], c.carga[2]);
        p.prepararResultados(TESTIGO);
        ASSERT_EQ(p.calcular(c.tipo), 0) << c.nombre;
        for (int k = 1; k <= 6; ++k) {
            const double esperado = c.f[k - 1];
            // The tolerance is 1e-9, relative for large values and absolute below 1.
            EXPECT_NEAR(p.esf(k, 1), esperado, 1e-9 * std::max(1.0, std::fabs(esperado)))
                << c.nombre << ", F(" << k << ")";
        }
        // Un extremo con rótula plástica conserva su resRotula; los demás la escriben.
        EXPECT_EQ(p.rot(1, 1), std::abs(c.r1) == 3 ? TESTIGO : p.esf(3, 1)) << c.nombre;
        // `std::abs` makes -3 and 3 both count as plastic. The check is exact equality because the
        // value is copied, not recomputed.
        EXPECT_EQ(p.rot(2, 1), std::abs(c.r2) == 3 ? TESTIGO : p.esf(6, 1)) << c.nombre;
    }
}

TEST_F(Empotramiento, ModuloResistenteConCambioDePlano)
{
    Portico p;
    std::array<double, 20> s = seccion(E, AREA, INERCIA);
    s[8] = 2000.0; // Wz, que pasa a usarse con la entrada 18 = 1
    s[17] = 1.0;
    p.anadirSeccion(s);
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(400, 0, 1, 1, 1);
    p.barra(1, 2, 1, -3, -3);
    // Both ends plastic in calculation 3.
    ASSERT_EQ(p.calcular(3), 0);
    // With the plane flag set, the moments use Wz: -2600 × 2000 × 1.5 = -7.8e6, where Wy = 1000
    // would give 3.9e6.
    EXPECT_DOUBLE_EQ(p.esf(3, 1), -2600.0 * 2000.0 * 1.5);
    EXPECT_DOUBLE_EQ(p.esf(6, 1), -2600.0 * 2000.0 * 1.5);
}

} // namespace
} // namespace kesto::pruebas
