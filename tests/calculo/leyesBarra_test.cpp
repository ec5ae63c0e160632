// Pruebas de las leyes a lo largo de una barra: flechas en las estaciones, giros en rótulas,
// momento máximo en el vano y la parte del modelo de inicializarDibujo.
#include <gtest/gtest.h>

#include <cmath>

#include "calculo/fabricaModelos.h"
#include "calculo/leyesBarra.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

constexpr double kE = 2.1e6;   // kp/cm²
constexpr double kI = 8000.0;  // cm⁴

// Viga horizontal de luz L, apoyos fijos (sin desplazamientos), con códigos de unión r1, r2.
Modelo vigaHorizontal(double L, int r1, int r2)
{
    FabricaModelo f;
    const int s = f.seccion(kE, 50, kI);
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(L, 0, 1, 1, 1);
    f.barra(1, 2, s, r1, r2);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    return m;
}

void ponerEsfuerzos(Modelo &m, int b, double e1, double e2, double e3, double e4, double e5,
                    double e6)
{
    const double e[6] = {e1, e2, e3, e4, e5, e6};
    for (int k = 1; k <= 6; ++k) m.esfExtremo(k, b) = e[k - 1];
}

} // namespace

TEST(FuncionesForma, ValoresConocidos)
{
    const double L = 300;
    // Extremos: la forma del giro vale 0 y su derivada 1 en su extremo.
    EXPECT_DOUBLE_EQ(formaGiroInicio(0, L), 0);
    EXPECT_NEAR(formaGiroInicio(L, L), 0, 1e-9);
    EXPECT_DOUBLE_EQ(formaGiroInicio(L / 2, L), L / 8);
    EXPECT_DOUBLE_EQ(formaGiroFinal(L / 2, L), -L / 8);
    EXPECT_NEAR(formaGiroFinal(L, L), 0, 1e-9);
    EXPECT_DOUBLE_EQ(formaCargaUniforme(L / 2, L), L * L * L * L / 384);
    EXPECT_NEAR(formaCargaUniforme(L / 4, L), std::pow(L / 4, 2) * std::pow(3 * L / 4, 2) / 24,
                1e-3);
}

TEST(FlechasBarra, RigidaQueGiraConSuCuerdaNoFlecta)
{
    FabricaModelo f;
    const int s = f.seccion(kE, 50, kI);
    f.nudo(0, 0);
    f.nudo(400, 300);  // L = 500, c = 0.8, s = 0.6
    f.barra(1, 2, s);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    // El final se mueve 1 cm en perpendicular a la cuerda: giro de la cuerda 1/500.
    m.despNudo(1, 2) = -0.6;
    m.despNudo(2, 2) = 0.8;
    m.despNudo(3, 1) = 0.002;
    m.despNudo(3, 2) = 0.002;
    m.puntosBarra(7) = 99;  // la tabla del modelo no se lee ni se cambia
    const LeyBarra ley(m, 1);
    const ExtremosBarra &e = ley.extremos();
    EXPECT_DOUBLE_EQ(e.coseno, 0.8);
    EXPECT_DOUBLE_EQ(e.seno, 0.6);
    for (int k = 1; k <= 20; ++k) EXPECT_NEAR(ley.flecha(k), 0, 1e-13) << k;
    EXPECT_EQ(m.puntosBarra(7), 99);
    EXPECT_DOUBLE_EQ(e.u[3], -0.6);
    EXPECT_DOUBLE_EQ(e.u[4], 0.8);
    EXPECT_DOUBLE_EQ(e.u[2], 0.002);
    EXPECT_DOUBLE_EQ(e.u[5], 0.002);
}

// Vigas con carga uniforme w hacia abajo (q = −w), apoyos fijos: giros en el extremo articulado
// y flecha en el centro (estación 10) de las fórmulas de la resistencia de materiales.
TEST(FlechasBarra, VigasConCargaUniforme)
{
    const double L = 600, w = 2.0;
    const double EI = kE * kI;
    struct Caso {
        const char *nombre;
        int r1, r2;
        double e2, e3, e5, e6;          // esfuerzos de extremo
        double giro1, giro2, centro;    // esperados
    } casos[] = {
        {"empotrada-apoyada", 0, 1, 5 * w * L / 8, w * L * L / 8, 3 * w * L / 8, 0,
         0, w * L * L * L / (48 * EI), -w * std::pow(L, 4) / (192 * EI)},
        {"apoyada-empotrada", 1, 0, 3 * w * L / 8, 0, 5 * w * L / 8, -w * L * L / 8,
         -w * L * L * L / (48 * EI), 0, -w * std::pow(L, 4) / (192 * EI)},
        {"biapoyada", 1, 1, w * L / 2, 0, w * L / 2, 0,
         -w * L * L * L / (24 * EI), w * L * L * L / (24 * EI), -5 * w * std::pow(L, 4) / (384 * EI)},
        {"biapoyada con rótulas plásticas", 3, -3, w * L / 2, 0, w * L / 2, 0,
         -w * L * L * L / (24 * EI), w * L * L * L / (24 * EI), -5 * w * std::pow(L, 4) / (384 * EI)},
        {"biempotrada", 0, 0, w * L / 2, w * L * L / 12, w * L / 2, -w * L * L / 12,
         0, 0, -w * std::pow(L, 4) / (384 * EI)},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        Modelo m = vigaHorizontal(L, c.r1, c.r2);
        ponerEsfuerzos(m, 1, 0, c.e2, c.e3, 0, c.e5, c.e6);
        const LeyBarra ley(m, 1);
        const ExtremosBarra &e = ley.extremos();
        EXPECT_NEAR(e.u[2], c.giro1, 1e-12);
        EXPECT_NEAR(e.u[5], c.giro2, 1e-12);
        EXPECT_NEAR(ley.flecha(10), c.centro, 1e-9);
        EXPECT_EQ(ley.flecha(20), 0.0);
        // Simetría de la flecha en las vigas simétricas.
        if (std::abs(c.r1) == std::abs(c.r2)) {
            EXPECT_NEAR(ley.flecha(5), ley.flecha(15), 1e-12);
        }
    }
}

TEST(FlechasBarra, CombinacionDeRotulasDistintasCuentaComoRigida)
{
    // 1 en un extremo y 3 en el otro no es ninguna de las barras articuladas: se toman los giros
    // de los nudos.
    Modelo m = vigaHorizontal(600, 1, 3);
    m.despNudo(3, 1) = 0.001;
    m.despNudo(3, 2) = -0.002;
    const LeyBarra ley(m, 1);
    const ExtremosBarra &e = ley.extremos();
    EXPECT_DOUBLE_EQ(e.u[2], 0.001);
    EXPECT_DOUBLE_EQ(e.u[5], -0.002);
    EXPECT_NEAR(ley.flecha(10), 600 / 8.0 * 0.001 - 600 / 8.0 * -0.002, 1e-12);
}

TEST(FlechasBarra, CableNoFlectaYGiraConLaCuerda)
{
    FabricaModelo f;
    const int s = f.seccion(kE, 2, 0);
    f.nudo(0, 0);
    f.nudo(0, 300);  // vertical: c = 0, s = 1
    f.barra(1, 2, s, 2, 2);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    m.despNudo(1, 2) = -0.9;  // el final se mueve a la izquierda: la cuerda gira 0.003
    m.despNudo(3, 1) = 0.5;   // giros de nudo que el cable no sigue
    m.despNudo(3, 2) = -0.5;
    ponerEsfuerzos(m, 1, -100, 3, 0, 100, 2, 0);  // con carga transversal, sin flecha
    const LeyBarra ley(m, 1);
    const ExtremosBarra &e = ley.extremos();
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(ley.flecha(k), 0.0) << k;
    EXPECT_DOUBLE_EQ(e.u[2], 0.003);
    EXPECT_DOUBLE_EQ(e.u[5], 0.003);
}

TEST(FlechasBarra, SinRigidezAFlexionNoDaValoresNoNumericos)
{
    // Una sección de cable puesta en una barra biarticulada: sin inercia no hay flecha.
    FabricaModelo f;
    const int s = f.seccion(kE, 2, 0);
    f.nudo(0, 0);
    f.nudo(500, 0);
    f.barra(1, 2, s, 1, 1);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    ponerEsfuerzos(m, 1, 0, 0, 0, 0, 0, 0);
    const LeyBarra ley(m, 1);
    const ExtremosBarra &e = ley.extremos();
    for (int k = 1; k <= 20; ++k) EXPECT_EQ(ley.flecha(k), 0.0);
    EXPECT_EQ(e.u[2], 0.0);
    EXPECT_EQ(e.u[5], 0.0);
}

TEST(FlechasBarra, EstacionVeinteEsCeroConLuzCualquiera)
{
    FabricaModelo f;
    const int s = f.seccion(kE, 50, kI);
    f.nudo(0, 0);
    f.nudo(457.1, 0);  // con esta luz la fórmula sola deja un resto de redondeo
    f.barra(1, 2, s);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    m.despNudo(3, 1) = 0.0123;
    m.despNudo(3, 2) = -0.0071;
    ponerEsfuerzos(m, 1, 0, 7.7, 3.1, 0, 1.3, 2.2);
    const LeyBarra ley(m, 1);
    EXPECT_EQ(ley.flecha(20), 0.0);
    EXPECT_NE(ley.flecha(19), 0.0);
}

TEST(MomentoMaximoBarra, PuntoDeCortanteNulo)
{
    const double L = 100;
    struct Caso {
        double e2, e5, e3;
        double xm, valor;
    } casos[] = {
        {3, 1, 0, 75, -4.0 / L * 0.5 * 75 * 75 + 3 * 75},  // q = −4/L: cortante nulo a 0.75·L
        {3, 1, 10, 75, 112.5 - 10},
        {3, -3, 5, 0, 0},     // sin carga transversal
        {3, -1, 0, 0, 0},     // el cortante no cambia de signo en la barra
        {-2, -2, 0, 50, 4.0 / L * 0.5 * 2500 - 2 * 50},  // carga hacia arriba: mínimo en L/2
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.e2);
        Modelo m = vigaHorizontal(L, 0, 0);
        ponerEsfuerzos(m, 1, 0, c.e2, c.e3, 0, c.e5, 0);
        double xm = -1;
        EXPECT_DOUBLE_EQ(LeyBarra(m, 1).momentoMaximo(xm, true), c.valor);
        EXPECT_DOUBLE_EQ(xm, c.xm);
    }
}

TEST(MomentoMaximoBarra, SegundoOrdenUsaLaEstacionMasCercanaConLaMitadAlPar)
{
    const double L = 100;
    struct Caso {
        double e2, e5;
        int estacion;
    } casos[] = {
        {3, 1, 15},     // 0.75·L → 15
        {5, 3, 12},     // 0.625·L → 12.5 → 12
        {27, 13, 14},   // 0.675·L → 13.5 → 14
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.estacion);
        Modelo m = vigaHorizontal(L, 0, 0);
        ponerEsfuerzos(m, 1, -50, c.e2, 0, 50, c.e5, 0);
        // Giros de los nudos que dan flechas distintas en cada estación.
        m.despNudo(3, 1) = 0.01;
        m.despNudo(3, 2) = 0.03;
        double xm = 0;
        m.tipoCalculo = TipoCalculo::segundoOrden;
        const LeyBarra ley(m, 1);
        ASSERT_NE(ley.flecha(c.estacion), ley.flecha(c.estacion + 1));
        const double primerOrden = ley.momentoMaximo(xm, false);
        EXPECT_DOUBLE_EQ(ley.momentoMaximo(xm, true), primerOrden + 50 * ley.flecha(c.estacion));
        m.tipoCalculo = TipoCalculo::lineal;
        EXPECT_DOUBLE_EQ(LeyBarra(m, 1).momentoMaximo(xm, true), primerOrden);
    }
}

TEST(EstacionMasCercana, RedondeoMitadAlPar)
{
    EXPECT_EQ(estacionMasCercana(0, 100), 0);
    EXPECT_EQ(estacionMasCercana(2.5, 100), 0);    // 0.5 → 0
    EXPECT_EQ(estacionMasCercana(7.5, 100), 2);    // 1.5 → 2
    EXPECT_EQ(estacionMasCercana(7.4, 100), 1);
    EXPECT_EQ(estacionMasCercana(62.5, 100), 12);  // 12.5 → 12
    EXPECT_EQ(estacionMasCercana(100, 100), 20);
}

TEST(LeyBarra, EsfuerzosEnExtremosYCentro)
{
    const double L = 600, w = 2.0;
    Modelo m = vigaHorizontal(L, 0, 1);
    // Empotrada-apoyada con tracción de 100 kp.
    ponerEsfuerzos(m, 1, -100, 5 * w * L / 8, w * L * L / 8, 100, 3 * w * L / 8, 0);
    const LeyBarra ley(m, 1);
    const Esfuerzos a = ley.enPunto(0);
    EXPECT_DOUBLE_EQ(a.axil, 100);
    EXPECT_DOUBLE_EQ(a.cortante, 5 * w * L / 8);
    EXPECT_DOUBLE_EQ(a.momento, -w * L * L / 8);
    const Esfuerzos b = ley.enPunto(L);
    EXPECT_DOUBLE_EQ(b.axil, 100);
    EXPECT_DOUBLE_EQ(b.cortante, -3 * w * L / 8);
    EXPECT_NEAR(b.momento, 0, 1e-9);
    const Esfuerzos c = ley.enPunto(5 * L / 8);  // cortante nulo, momento 9wL²/128
    EXPECT_NEAR(c.cortante, 0, 1e-12);
    EXPECT_NEAR(c.momento, 9 * w * L * L / 128, 1e-9);
}

// En segundo orden el momento lleva −N1 por la flecha de la estación más cercana; hasta la
// estación 10 se toma desde el origen y desde la 11 (o antes de la 1) desde el extremo final.
// Los esfuerzos del extremo final no equilibran la ley del origen (M2 = 5000 de más), así que
// cada rama da otro valor y la prueba distingue cuál se usó.
TEST(LeyBarra, SegundoOrdenConLaFlechaDeLaEstacionMasCercanaYSuRama)
{
    const double L = 300;
    Modelo m = vigaHorizontal(L, 0, 0);
    ponerEsfuerzos(m, 1, 200, 1000, 300000, -200, -1000, 5000);  // compresión de 200 kp
    m.despNudo(3, 2) = 0.004;
    m.tipoCalculo = TipoCalculo::segundoOrden;
    const LeyBarra ley(m, 1);
    const auto desdeOrigen = [&](double x, int t) { return 1000 * x - 300000 - 200 * ley.flecha(t); };
    const auto desdeFinal = [&](double x, int t) { return 5000 - 1000 * (L - x) - 200 * ley.flecha(t); };
    struct Caso {
        double x;
        double esperado;
    } casos[] = {
        {0, -300000},                          // x = 0: sin término de segundo orden
        {4, desdeFinal(4, 0)},                 // estación 0: desde el final, flecha 0
        {45, desdeOrigen(45, 3)},              // estación 3
        {142.5, desdeOrigen(142.5, 10)},       // 9.5 → 10: desde el origen
        {150, desdeOrigen(150, 10)},           // 10
        {157.5, desdeOrigen(157.5, 10)},       // 10.5 → 10
        {165, desdeFinal(165, 11)},            // 11: desde el final
        {300, desdeFinal(300, 20)},            // 20
    };
    ASSERT_NE(ley.flecha(10), 0.0);
    for (const auto &c : casos) EXPECT_NEAR(ley.enPunto(c.x).momento, c.esperado, 1e-6) << c.x;
    m.tipoCalculo = TipoCalculo::lineal;
    EXPECT_NEAR(LeyBarra(m, 1).enPunto(165).momento, 1000 * 165 - 300000, 1e-6);
    const Esfuerzos e = ley.enPunto(150);
    EXPECT_DOUBLE_EQ(e.axil, -200);
    EXPECT_DOUBLE_EQ(e.cortante, 1000);
}

TEST(InicializarDibujoModelo, QuitaEstacionesYResultados)
{
    Modelo m = vigaHorizontal(100, 3, -3);
    m.hayResultados = 1;
    m.puntosBarra.recrear(5);
    inicializarDibujoModelo(m);
    EXPECT_EQ(m.nPuntosBarra, 20);
    EXPECT_EQ(m.puntosBarra, Vector<double>(20));
    EXPECT_EQ(m.hayResultados, 0);
    EXPECT_EQ(m.defBarra(4, 1), 0);
    EXPECT_EQ(m.defBarra(5, 1), 0);
}
