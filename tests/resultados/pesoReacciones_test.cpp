// Pruebas del peso de la estructura y de las reacciones en los apoyos con esfuerzos de extremo
// conocidos.
#include <gtest/gtest.h>

#include <cmath>

#include "calculo/fabricaModelos.h"
#include "resultados/peso.h"
#include "resultados/reacciones.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

TEST(PesoEstructura, UnaBarraDeCienCentimetros)
{
    FabricaModelo f;
    const int s = f.seccion(2.1e6, 10, 100, 0.5);
    f.nudo(0, 0);
    f.nudo(60, 80);  // 100 cm
    f.barra(1, 2, s);
    Modelo m = f.construir();
    EXPECT_DOUBLE_EQ(pesoEstructura(m), 50.0);
    AvisosGrabados a;
    PesoEstructu(m, a);
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].texto, "           Peso = 50.00  Kg");
    EXPECT_EQ(a.registros[0].titulo, "PESO DE LA ESTRUCTURA");
    EXPECT_EQ(textoPeso(50, ','), "           Peso = 50,00  Kg");
}

TEST(PesoEstructura, SegundaSeccionCablesYUnidades)
{
    FabricaModelo f;
    f.unidades("kN", "m");  // un modelo en metros y kN sigue dando kilopondios
    const int acero = f.seccion(2.1e6, 10, 100, 0.5);
    const int otra = f.seccion(2.1e6, 10, 100, 0.3);
    const int cable = f.seccion(2.1e6, 2, 0, 0);
    f.nudo(0, 0);
    f.nudo(200, 0);
    f.nudo(200, 300);
    f.barra(1, 2, acero);   // 200 cm
    f.barra(2, 3, cable, 2, 2);  // no pesa
    f.barra(1, 3, acero);   // √(200² + 300²), con segunda sección: media de 0.5 y 0.3
    Modelo m = f.construir();
    m.defBarra(6, 3) = otra;
    EXPECT_NEAR(pesoEstructura(m), 200 * 0.5 + std::sqrt(130000.0) * 0.4, 1e-9);
}

TEST(ReacSupport, EsfuerzosGiradosAGlobalesMenosLaCargaDelNudo)
{
    // Dos barras llegan al nudo 1: una horizontal que sale de él y una inclinada que acaba en él.
    FabricaModelo f;
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(400, 0);
    f.nudo(-300, -400);  // barra 2 de 3 a 1: c = 0.6, s = 0.8
    f.barra(1, 2, 0);
    f.barra(3, 1, 0);
    f.cargaNudo(1, 1, 5, -7, 11);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    for (int k = 1; k <= 6; ++k) {
        m.esfExtremo(k, 1) = 10.0 * k;   // 10, 20, 30 en el origen (nudo 1)
        m.esfExtremo(k, 2) = 100.0 * k;  // 400, 500, 600 en el final (nudo 1)
    }
    const Reaccion r = ReacSupport(m, 1);
    EXPECT_NEAR(r.rx, 10 * 1 - 20 * 0 + 400 * 0.6 - 500 * 0.8 - 5, 1e-9);
    EXPECT_NEAR(r.ry, 10 * 0 + 20 * 1 + 400 * 0.8 + 500 * 0.6 + 7, 1e-9);
    EXPECT_NEAR(r.mz, 30 + 600 - 11, 1e-9);
}

TEST(EsApoyo, SegunLaNumeracionDeLaBiblioteca)
{
    FabricaModelo f;
    f.nudo(0, 0);
    f.nudo(1, 0);
    f.nudo(2, 0);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    const int gdl[3][3] = {{0, 0, -1}, {1, 2, -1}, {3, 4, 0}};
    for (int n = 1; n <= 3; ++n)
        for (int k = 1; k <= 3; ++k) m.gdlNudo(k, n) = gdl[n - 1][k - 1];
    EXPECT_TRUE(esApoyo(m, 1));
    EXPECT_FALSE(esApoyo(m, 2));  // libre, con el giro ausente de una rótula
    EXPECT_TRUE(esApoyo(m, 3));   // sólo el giro impedido
}
