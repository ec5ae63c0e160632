// segundoOrden_test.cpp — cálculo de segundo orden: amplificación P-Δ de una columna, carga por
// encima de la de pandeo (equilibrio inestable rechazado), casos estables idénticos a los de
// la iteración sin comprobación final, carga nula e incrementos de carga.
#include <gtest/gtest.h>

#include <cmath>

#include "porticoPrueba.h"

namespace kesto::pruebas {
namespace {

constexpr double E = 2.1e6, AREA = 100.0, INERCIA = 10000.0, EI = E * INERCIA;
constexpr double ALTURA = 400.0;
constexpr double TESTIGO = 999.25;

// Carga de Euler de la ménsula: π²EI/(4L²).
const double P_EULER = M_PI * M_PI * EI / (4 * ALTURA * ALTURA);

// Columna en ménsula de nBarras barras, empotrada abajo, con axil de compresión P y una fuerza
// horizontal H en la cabeza.
Portico columna(int nBarras, double p, double h)
{
    Portico c;
    c.anadirSeccion(seccion(E, AREA, INERCIA));
    c.nudo(0, 0, 1, 1, 1);
    for (int k = 1; k <= nBarras; ++k) {
        c.nudo(0, ALTURA * k / nBarras);
        c.barra(k, k + 1);
    }
    c.cargaNudo(nBarras + 1, h, -p);
    return c;
}

// Amplificación exacta del desplazamiento de cabeza de la ménsula con axil P y carga lateral:
// 3(tan u − u)/u³, u = L·√(P/EI).
double amplificacionExacta(double p)
{
    const double u = ALTURA * std::sqrt(p / EI);
    return 3 * (std::tan(u) - u) / (u * u * u);
}

// Desplazamiento de cabeza en segundo orden dividido por el lineal del mismo modelo.
double amplificacion(int nBarras, double p)
{
    const double h = 0.001 * P_EULER;
    Portico lineal = columna(nBarras, p, h);
    Portico segundo = columna(nBarras, p, h);
    EXPECT_PRED1(correcto, lineal.calcular(1));
    EXPECT_PRED1(correcto, segundo.calcular(2)) << "P/Pcr = " << p / P_EULER;
    return segundo.desp(1, nBarras + 1) / lineal.desp(1, nBarras + 1);
}

using SegundoOrden = PruebaKesto;

// La amplificación sigue 1/(1 − P/Pcr). Tolerancia 2,5 %: hasta 0,5·Pcr la amplificación exacta
// de la ménsula se aparta menos del 0,7 % de esa fórmula, y el modelo de cuerdas con ocho
// barras queda a menos del 1 % de la exacta.
TEST_F(SegundoOrden, AmplificacionPDeltaDeUnaColumna)
{
    double anterior = 1.0;
    for (double f : {0.1, 0.3, 0.5}) {
        const double a = amplificacion(8, f * P_EULER);
        EXPECT_NEAR(a, 1 / (1 - f), 0.025 / (1 - f)) << "P/Pcr = " << f;
        EXPECT_GT(a, anterior);
        anterior = a;
    }
    EXPECT_GT(amplificacion(8, 0.9 * P_EULER), 8.0);
}

// Con una barra por columna solo cuenta el giro de la cuerda: el desplome a media carga de
// pandeo sale en torno a un 15 % corto; con cuatro barras queda cerca del exacto.
TEST_F(SegundoOrden, ColumnaDeUnaSolaBarraSubestimaElDesplome)
{
    const double exacta = amplificacionExacta(0.5 * P_EULER);
    const double una = amplificacion(1, 0.5 * P_EULER);
    const double cuatro = amplificacion(4, 0.5 * P_EULER);
    const double defectoUna = 1 - una / exacta;
    const double defectoCuatro = 1 - cuatro / exacta;
    RecordProperty("defectoUnaBarra", std::to_string(defectoUna));
    RecordProperty("defectoCuatroBarras", std::to_string(defectoCuatro));
    EXPECT_GT(defectoUna, 0.12);
    EXPECT_LT(defectoUna, 0.18);
    EXPECT_LT(std::fabs(defectoCuatro), 0.03);
}

// Por encima de la carga de pandeo la iteración sin comprobación final «converge» a un
// equilibrio inestable que se desploma contra la carga lateral; la biblioteca lo rechaza con
// −2 sin escribir resultados, con las mismas correcciones contadas.
TEST_F(SegundoOrden, CargaSuperiorALaDePandeoNoDaResultados)
{
    for (double f : {1.1, 1.5, 2.0, 3.0}) {
        for (double h : {0.001 * P_EULER, 0.0}) {
            Portico c = columna(4, f * P_EULER, h);
            c.prepararResultados(TESTIGO);
            EXPECT_EQ(c.calcular(2), KESTO_ESTADO_DIVERGENTE) << "P/Pcr = " << f << ", H = " << h;
            for (double v : c.despNudo) ASSERT_EQ(v, TESTIGO);
            for (double v : c.resRotula) ASSERT_EQ(v, TESTIGO);

            Portico sin = columna(4, f * P_EULER, h);
            ASSERT_PRED1(correcto, sin.calcular(2, 1, 1, kestoSinEstabilidad())) << "P/Pcr = " << f;
            EXPECT_EQ(c.iter, sin.iter);
            if (h != 0.0) {
                EXPECT_LT(sin.desp(1, 5), 0.0) << "P/Pcr = " << f;
            }
        }
    }
}

// Con una sola barra la tangente (con los términos de la curvatura) y el residuo (solo el giro
// de la cuerda) no concuerdan cerca del pandeo: a 0,9·Pcr no converge en 25 correcciones.
TEST_F(SegundoOrden, SinConvergenciaEnVeinticincoCorrecciones)
{
    Portico c = columna(1, 0.9 * P_EULER, 0.001 * P_EULER);
    c.prepararResultados(TESTIGO);
    EXPECT_EQ(c.calcular(2), KESTO_ESTADO_SIN_CONVERGENCIA);
    EXPECT_EQ(c.iter, 25);
    for (double v : c.despNudo) EXPECT_EQ(v, TESTIGO);
    for (double v : c.resRotula) EXPECT_EQ(v, TESTIGO);
}

// La comprobación final no cambia nada de un caso estable: mismos bits, estado y correcciones.
TEST_F(SegundoOrden, CasosEstablesIgualesConYSinComprobacion)
{
    std::vector<std::pair<const char *, Portico>> casos;
    casos.emplace_back("columna a 0,5·Pcr", columna(4, 0.5 * P_EULER, 0.001 * P_EULER));
    casos.emplace_back("columna a 0,9·Pcr", columna(4, 0.9 * P_EULER, 0.001 * P_EULER));
    {   // pórtico con columnas de cuatro barras bajo gravedad y viento
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA));
        p.anadirSeccion(seccion(E, 150.0, 40000.0));
        p.nudo(0, 0, 1, 1, 1);
        for (int k = 1; k <= 4; ++k) p.nudo(0, 100.0 * k);
        p.nudo(300, 400);
        for (int k = 4; k >= 0; --k) p.nudo(600, 100.0 * k);
        p.nudos.back().apoyo = {1, 1, 1};
        for (int n = 1; n <= 10; ++n) p.barra(n, n + 1, (n == 5 || n == 6) ? 2 : 1);
        p.cargaBarra(5, 0, -30.0);
        p.cargaBarra(6, 0, -30.0);
        p.cargaNudo(5, 3000, -40000);
        p.cargaNudo(7, 0, -40000);
        casos.emplace_back("pórtico con gravedad y viento", p);
    }
    {   // arriostramiento con cable
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA));
        p.anadirSeccion(seccion(E, 3.0, 0.0));
        p.nudo(0, 0, 1, 1, 1);
        p.nudo(0, 300);
        p.nudo(500, 300);
        p.nudo(500, 0, 1, 1, 1);
        p.barra(1, 2);
        p.barra(2, 3);
        p.barra(3, 4);
        p.barra(1, 3, 2, 2, 2);
        p.cargaBarra(4, 2000.0, 0);
        p.cargaNudo(2, 5000, -20000);
        p.cargaNudo(3, 0, -20000);
        casos.emplace_back("pórtico arriostrado con cable", p);
    }
    for (auto &[nombre, p] : casos) {
        Portico sin = p;
        ASSERT_PRED1(correcto, p.calcular(2)) << nombre;
        EXPECT_GE(p.iter, 2) << nombre;
        sin.calcular(2, 1, 1, kestoSinEstabilidad());
        EXPECT_EQ(p.codigo, sin.codigo) << nombre;
        EXPECT_EQ(p.iter, sin.iter) << nombre;
        EXPECT_TRUE(mismosBits(p.despNudo, sin.despNudo)) << nombre;
        EXPECT_TRUE(mismosBits(p.esfExtremo, sin.esfExtremo)) << nombre;
        EXPECT_TRUE(mismosBits(p.resRotula, sin.resRotula)) << nombre;
        EXPECT_TRUE(mismosBits(p.gdlNudo, sin.gdlNudo)) << nombre;
    }
}

// Nudo colgado de dos cables horizontales: sin rigidez transversal en el cálculo lineal
// (mecanismo); en segundo orden la primera tangente toma como axil del cable su pretensado, o
// 0,25·EA/L si no lo tiene, y la iteración llega a la catenaria de dos tramos. Equilibrio
// comprobado en la geometría final: N = P + EA·(L − L0)/L0 y 2·N·flecha/L = F, con la
// tolerancia del residuo admitido.
TEST_F(SegundoOrden, CablesSinRigidezInicialCuelgan)
{
    const double ea = E * 5.0, l0 = 500.0, f = 1000.0;
    for (double pretensado : {0.0, 2000.0}) {
        Portico p;
        p.anadirSeccion(seccion(E, 5.0, 0.0));
        p.nudo(0, 0, 1, 1, 1);
        p.nudo(l0, 0);
        p.nudo(2 * l0, 0, 1, 1, 1);
        p.barra(1, 2, 1, 2, 2);
        p.barra(2, 3, 1, 2, 2);
        p.cargaBarra(1, pretensado, 0);
        p.cargaBarra(2, pretensado, 0);
        p.cargaNudo(2, 0, -f);
        EXPECT_EQ(Portico(p).calcular(1), KESTO_ESTADO_MECANISMO);
        ASSERT_PRED1(correcto, p.calcular(2)) << "pretensado " << pretensado;
        const double flecha = -p.desp(2, 2);
        const double l = std::hypot(l0, flecha);
        EXPECT_GT(flecha, 10.0);
        EXPECT_NEAR(p.desp(1, 2), 0.0, 1e-9);
        EXPECT_NEAR(p.esf(4, 1), p.esf(4, 2), 1e-6 * p.esf(4, 1));
        EXPECT_NEAR(p.esf(4, 1), pretensado + ea * (l - l0) / l0, 1e-4 * p.esf(4, 1));
        EXPECT_NEAR(2 * p.esf(4, 1) * flecha / l, f, 1e-4 * f);
    }
}

TEST_F(SegundoOrden, SinCargaConvergeEnSeguida)
{
    Portico c = columna(4, 0.0, 0.0);
    c.prepararResultados(TESTIGO);
    EXPECT_EQ(c.calcular(2), 0);
    EXPECT_EQ(c.iter, 0);
    for (double v : c.despNudo) EXPECT_EQ(v, 0.0);
    for (double v : c.esfExtremo) EXPECT_EQ(v, 0.0);
    for (double v : c.resRotula) EXPECT_EQ(v, 0.0);
}

// Dos incrementos: el primero trabaja a λ = 0,5 desde cero (lo mismo, bit a bit, que media carga
// en un solo incremento); el segundo, a carga total desde lo que devolvió el primero.
TEST_F(SegundoOrden, DosIncrementosDeCarga)
{
    auto portico = [](double escala) {
        Portico p = columna(4, 0.6 * P_EULER * escala, 0.002 * P_EULER * escala);
        p.cargaBarra(2, 1.5 * escala, 0, 20.0 * escala);
        return p;
    };
    Portico pasos = portico(1.0);
    pasos.prepararResultados(TESTIGO); // con pasoActual = 1 despNudo no se lee
    ASSERT_PRED1(correcto, pasos.calcular(2, 2, 1));
    Portico mitad = portico(0.5);
    ASSERT_PRED1(correcto, mitad.calcular(2));
    EXPECT_EQ(pasos.iter, mitad.iter);
    EXPECT_TRUE(mismosBits(pasos.despNudo, mitad.despNudo));
    EXPECT_TRUE(mismosBits(pasos.esfExtremo, mitad.esfExtremo));

    ASSERT_PRED1(correcto, pasos.calcular(2, 2, 2));
    Portico entera = portico(1.0);
    ASSERT_PRED1(correcto, entera.calcular(2));
    EXPECT_GE(pasos.iter, 1);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_NEAR(pasos.desp(1, n), entera.desp(1, n), 1e-4 * std::fabs(entera.desp(1, 5))) << n;
        EXPECT_NEAR(pasos.desp(2, n), entera.desp(2, n), 1e-4 * std::fabs(entera.desp(2, 5))) << n;
    }
    EXPECT_GT(std::fabs(pasos.desp(1, 5)), 2 * std::fabs(mitad.desp(1, 5)));
}

} // namespace
} // namespace kesto::pruebas
