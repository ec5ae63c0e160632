// estructuras_test.cpp — cálculo lineal frente a soluciones cerradas (ménsula, vigas, celosía
// isostática, temperatura) y equilibrio de los nudos como invariante.
//
// Tolerancias: la barra de la biblioteca es exacta para cargas en los nudos y cargas uniformes
// (sus esfuerzos de empotramiento son los exactos), así que solo queda el redondeo: error
// relativo 1e-9 frente al valor cerrado.
#include <gtest/gtest.h>

#include <cmath>

#include "porticoPrueba.h"

namespace kesto::pruebas {
namespace {

constexpr double E = 2.1e6, AREA = 100.0, INERCIA = 10000.0, EI = E * INERCIA;
constexpr double ALFA = 1.2e-5;

void cerca(double valor, double esperado, double escala, const char *que)
{
    EXPECT_NEAR(valor, esperado, 1e-9 * escala) << que;
}

using Estructuras = PruebaKesto;

TEST_F(Estructuras, MensulaConCargaEnLaPunta)
{
    const double l = 300.0, carga = 1000.0;
    for (int nBarras : {1, 4}) {
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA));
        p.nudo(0, 0, 1, 1, 1);
        for (int k = 1; k <= nBarras; ++k) {
            p.nudo(l * k / nBarras, 0);
            p.barra(k, k + 1);
        }
        p.cargaNudo(nBarras + 1, 0, -carga);
        ASSERT_PRED1(correcto, p.calcular(1));
        const int punta = nBarras + 1;
        const double flecha = carga * l * l * l / (3 * EI), giro = carga * l * l / (2 * EI);
        cerca(p.desp(2, punta), -flecha, flecha, "flecha PL³/3EI");
        cerca(p.desp(3, punta), -giro, giro, "giro PL²/2EI");
        EXPECT_EQ(p.desp(1, punta), 0.0);
        cerca(p.esf(2, 1), carga, carga, "cortante en el empotramiento");
        cerca(p.esf(3, 1), carga * l, carga * l, "momento en el empotramiento PL");
        cerca(p.esf(5, nBarras), -carga, carga, "cortante en la punta");
        cerca(p.esf(6, nBarras), 0.0, carga * l, "momento en la punta");
        cerca(p.esf(1, 1), 0.0, carga, "sin axil");
    }
}

// Viga de luz l en dos barras con carga uniforme w hacia abajo.
Portico vigaEnDosBarras(double l, double w, std::array<int32_t, 3> apoyoIzq,
                        std::array<int32_t, 3> apoyoDer)
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.nudo(0, 0, apoyoIzq[0], apoyoIzq[1], apoyoIzq[2]);
    p.nudo(l / 2, 0);
    p.nudo(l, 0, apoyoDer[0], apoyoDer[1], apoyoDer[2]);
    p.barra(1, 2);
    p.barra(2, 3);
    p.cargaBarra(1, 0, -w);
    p.cargaBarra(2, 0, -w);
    return p;
}

TEST_F(Estructuras, VigaBiapoyadaConCargaUniforme)
{
    const double l = 600.0, w = 2.0, wl2 = w * l * l;
    Portico p = vigaEnDosBarras(l, w, {1, 1, 0}, {0, 1, 0});
    ASSERT_PRED1(correcto, p.calcular(1));
    const double flecha = 5 * w * l * l * l * l / (384 * EI), giro = w * l * l * l / (24 * EI);
    cerca(p.desp(2, 2), -flecha, flecha, "flecha 5wL⁴/384EI");
    cerca(p.desp(3, 1), -giro, giro, "giro en el apoyo wL³/24EI");
    cerca(p.desp(3, 3), giro, giro, "giro en el otro apoyo");
    cerca(p.esf(2, 1), w * l / 2, w * l, "reacción wL/2");
    cerca(p.esf(5, 2), w * l / 2, w * l, "reacción wL/2 en el otro apoyo");
    cerca(p.esf(6, 1), wl2 / 8, wl2, "momento en el centro wL²/8");
    cerca(p.esf(3, 2), -wl2 / 8, wl2, "momento en el centro, lado derecho");
    cerca(p.esf(3, 1), 0.0, wl2, "apoyo sin momento");
}

TEST_F(Estructuras, VigaBiempotradaConCargaUniforme)
{
    const double l = 600.0, w = 2.0, wl2 = w * l * l;
    Portico p = vigaEnDosBarras(l, w, {1, 1, 1}, {1, 1, 1});
    ASSERT_PRED1(correcto, p.calcular(1));
    const double flecha = w * l * l * l * l / (384 * EI);
    cerca(p.desp(2, 2), -flecha, flecha, "flecha wL⁴/384EI");
    cerca(p.desp(3, 2), 0.0, flecha / l, "giro nulo en el centro");
    cerca(p.esf(3, 1), wl2 / 12, wl2, "momento de empotramiento wL²/12");
    cerca(p.esf(6, 2), -wl2 / 12, wl2, "momento de empotramiento derecho");
    cerca(p.esf(6, 1), wl2 / 24, wl2, "momento en el centro wL²/24");
    cerca(p.esf(2, 1), w * l / 2, w * l, "reacción wL/2");
}

TEST_F(Estructuras, VigaEmpotradaYApoyada)
{
    const double l = 500.0, w = 3.0, wl2 = w * l * l;
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(l, 0, 0, 1, 0);
    p.barra(1, 2);
    p.cargaBarra(1, 0, -w);
    ASSERT_PRED1(correcto, p.calcular(1));
    cerca(p.esf(5, 1), 3 * w * l / 8, w * l, "reacción del apoyo 3wL/8");
    cerca(p.esf(2, 1), 5 * w * l / 8, w * l, "reacción del empotramiento 5wL/8");
    cerca(p.esf(3, 1), wl2 / 8, wl2, "momento de empotramiento wL²/8");
    cerca(p.rot(1, 1), wl2 / 8, wl2, "resRotula en el origen");
    cerca(p.rot(2, 1), 0.0, wl2, "resRotula en el apoyo");
    const double giro = w * l * l * l / (48 * EI);
    cerca(p.desp(3, 2), giro, giro, "giro en el apoyo wL³/48EI");
}

// Celosía triangular isostática, fuerzas de barra por el método de los nudos.
Portico celosia(double carga, double empuje)
{
    Portico p;
    p.anadirSeccion(seccion(E, 20.0, 0.0));
    p.nudo(0, 0, 1, 1, 0);
    p.nudo(400, 0, 0, 1, 0);
    p.nudo(200, 300);
    p.barra(1, 2, 1, 1, 1);
    p.barra(1, 3, 1, 1, 1);
    p.barra(2, 3, 1, 1, 1);
    p.cargaNudo(3, empuje, -carga);
    return p;
}

TEST_F(Estructuras, CelosiaIsostatica)
{
    const double carga = 3000.0, empuje = 1000.0;
    Portico p = celosia(carga, empuje);
    ASSERT_PRED1(correcto, p.calcular(1));
    const double l13 = std::hypot(200.0, 300.0);
    const double r2 = (200 * carga + 300 * empuje) / 400, r1 = carga - r2;
    const double n12 = r2 * 200 / 300, n13 = -r1 * l13 / 300, n23 = -r2 * l13 / 300;
    const double esperado[3] = {n12, n13, n23};
    for (int b = 1; b <= 3; ++b) {
        cerca(p.esf(4, b), esperado[b - 1], carga, "axil en el extremo final");
        cerca(p.esf(1, b), -esperado[b - 1], carga, "axil en el origen");
        for (int k : {2, 3, 5, 6}) cerca(p.esf(k, b), 0.0, carga * 400, "sin flexión");
    }
    EXPECT_EQ(p.gdl(3, 3), -1);
    EXPECT_EQ(p.gdl(3, 1), -1);
}

TEST_F(Estructuras, BarraCalentada)
{
    const double l = 400.0, t = 30.0, eat = E * AREA * ALFA * t;
    {   // coartada en los dos extremos: compresión E·A·α·T, nudo central quieto
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA, ALFA));
        p.nudo(0, 0, 1, 1, 1);
        p.nudo(l / 2, 0);
        p.nudo(l, 0, 1, 1, 1);
        p.barra(1, 2);
        p.barra(2, 3);
        p.cargaBarra(1, 0, 0, t);
        p.cargaBarra(2, 0, 0, t);
        ASSERT_PRED1(correcto, p.calcular(1));
        for (int b = 1; b <= 2; ++b) {
            cerca(p.esf(1, b), eat, eat, "compresión en el origen");
            cerca(p.esf(4, b), -eat, eat, "compresión en el final");
        }
        EXPECT_EQ(p.desp(1, 2), 0.0);
    }
    {   // libre para dilatar: alargamiento α·T·L y sin axil
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA, ALFA));
        p.nudo(0, 0, 1, 1, 1);
        p.nudo(l / 2, 0);
        p.nudo(l, 0, 0, 1, 0);
        p.barra(1, 2);
        p.barra(2, 3);
        p.cargaBarra(1, 0, 0, t);
        p.cargaBarra(2, 0, 0, t);
        ASSERT_PRED1(correcto, p.calcular(1));
        const double alargamiento = ALFA * t * l;
        cerca(p.desp(1, 3), alargamiento, alargamiento, "alargamiento αTL");
        cerca(p.desp(1, 2), alargamiento / 2, alargamiento, "mitad en el nudo central");
        for (int b = 1; b <= 2; ++b) cerca(p.esf(4, b), 0.0, eat, "sin axil");
    }
}

// Pórtico con columnas, dintel en dos barras (una con rótula), carga repartida, viento,
// momento en un nudo y temperatura.
Portico porticoCompleto()
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.anadirSeccion(seccion(E, 150.0, 40000.0));
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(0, 400);
    p.nudo(300, 420);
    p.nudo(600, 400);
    p.nudo(600, 0, 1, 1, 0);
    p.barra(1, 2);
    p.barra(2, 3, 2);
    p.barra(3, 4, 2, 0, 1);
    p.barra(4, 5);
    p.cargaBarra(2, 0, -3.0, 15.0);
    p.cargaBarra(3, 0.5, -3.0);
    p.cargaNudo(2, 2000, 0);
    p.cargaNudo(3, 0, -1500, 1e5);
    return p;
}

// En cada componente libre de cada nudo, la suma de las fuerzas que las barras reciben de ese
// nudo iguala la carga aplicada.
void esperarEquilibrio(const Portico &p, bool deformada, double tolerancia)
{
    const std::vector<double> suma = sumaEnNudos(p, deformada);
    for (int n = 1; n <= p.nN(); ++n) {
        for (int k = 1; k <= 3; ++k) {
            if (p.gdl(k, n) <= 0) continue;
            EXPECT_NEAR(suma[(n - 1) + p.nN() * (k - 1)], p.nudos[n - 1].carga[k - 1], tolerancia)
                << "nudo " << n << ", componente " << k;
        }
    }
}

TEST_F(Estructuras, EquilibrioDeLosNudos)
{
    {
        Portico p = porticoCompleto();
        ASSERT_PRED1(correcto, p.calcular(1));
        esperarEquilibrio(p, false, 1e-7);
    }
    {
        Portico p = celosia(3000.0, -700.0);
        ASSERT_PRED1(correcto, p.calcular(1));
        esperarEquilibrio(p, false, 1e-8);
    }
    {   // segundo orden: equilibrio en la geometría deformada, hasta el residuo admitido
        Portico p = porticoCompleto();
        for (auto &n : p.nudos) n.carga[1] *= 40; // cargas verticales que deforman
        p.cargaBarra(2, 0, -60.0, 15.0);
        ASSERT_PRED1(correcto, p.calcular(2));
        EXPECT_GT(p.iter, 1);
        // La iteración para con el residuo por debajo de 1e-5 veces el inicial, que es el
        // vector de cargas equivalentes: cargas en nudos menos esfuerzos de empotramiento, que
        // da la misma estructura con todos los nudos coartados.
        Portico coartado = p;
        for (auto &n : coartado.nudos) n.apoyo = {1, 1, 1};
        ASSERT_EQ(coartado.calcular(1), 0);
        const std::vector<double> empotramiento = sumaEnNudos(coartado, false);
        double r0 = 0.0;
        for (int n = 1; n <= p.nN(); ++n)
            for (int k = 1; k <= 3; ++k)
                if (p.gdl(k, n) > 0) {
                    const double r = p.nudos[n - 1].carga[k - 1] - empotramiento[(n - 1) + p.nN() * (k - 1)];
                    r0 += r * r;
                }
        esperarEquilibrio(p, true, 1e-5 * std::sqrt(r0));
    }
}

} // namespace
} // namespace kesto::pruebas
