// Conductor del cálculo con la biblioteca real: mecanismo, segundo orden y cable comprimido.
#include <gtest/gtest.h>

#include "calculo/calculoReal.h"
#include "calculo/fabricaModelos.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

TEST(CalculoReal, VigaSobreDosApoyosDeslizantesEsUnMecanismo)
{
    FabricaModelo f;
    const int s = f.seccion(2.1e6, 53.8, 8356);
    f.nudo(0, 0, 0, 1, 0);
    f.nudo(600, 0, 0, 1, 0);
    f.barra(1, 2, s);
    f.cargaBarra(1, 1, 0, -1);
    Modelo m = f.construir();
    AvisosGrabados a;
    EXPECT_FALSE(pruebas::calcular(m, 1, a));
    EXPECT_EQ(m.codigoCalculo, 21);
    EXPECT_EQ(a.textos(),
              std::vector<std::string>{"Cálculo no realizado. La estructura es un mecanismo. 21"});
    EXPECT_EQ(m.hayResultados, 0);
}

TEST(CalculoReal, SegundoOrdenAvisaDeSusIteraciones)
{
    // Pilar en ménsula de 4 m comprimido con una carga lateral en la cabeza.
    FabricaModelo f;
    const int s = f.seccion(2.1e6, 78.1, 5696);
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(0, 400);
    f.barra(1, 2, s);
    f.cargaNudo(1, 2, 500, -30000, 0);
    Modelo lineal = f.construir();
    AvisosGrabados a1;
    ASSERT_TRUE(pruebas::calcular(lineal, 1, a1));
    EXPECT_TRUE(a1.registros.empty());

    Modelo m = f.construir();
    AvisosGrabados a;
    ASSERT_TRUE(pruebas::calcular(m, 2, a));
    EXPECT_EQ(m.tipoCalculo, TipoCalculo::segundoOrden);
    EXPECT_GT(m.iterCalculo, 0);
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].texto,
              "Análisis Nolineal Realizado en " + std::to_string(m.iterCalculo) + " Iteraciones");
    EXPECT_EQ(m.hayResultados, 1);
    // El axil de compresión aumenta el desplazamiento lateral de la cabeza.
    EXPECT_GT(m.despNudo(1, 2), lineal.despNudo(1, 2) * 1.05);
}

TEST(CalculoReal, CableAcortadoAvisaYDejaResultados)
{
    // Cable del nudo 1 al 2 y barra del 2 al 3; la carga empuja el nudo 2 hacia el 1.
    FabricaModelo f;
    const int cable = f.seccion(2.1e6, 2, 0);
    const int barra = f.seccion(2.1e6, 53.8, 8356);
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(300, 0, 0, 1, 1);
    f.nudo(600, 0, 1, 1, 1);
    f.barra(1, 2, cable, 2, 2);
    f.barra(2, 3, barra);
    f.cargaNudo(1, 2, -1000, 0, 0);
    Modelo m = f.construir();
    AvisosGrabados a;
    ASSERT_TRUE(pruebas::calcular(m, 1, a));
    EXPECT_LT(m.esfExtremo(4, 1), 0);
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].texto, " Hay cables trabajando a compresión.");
    EXPECT_EQ(a.registros[0].titulo, "Cálculo");
    EXPECT_EQ(m.hayResultados, 1);
}
