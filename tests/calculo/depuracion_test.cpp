// Pruebas de la vista de depuración de las matrices del modelo.
#include <gtest/gtest.h>

#include "calculo/depuracion.h"
#include "calculo/fabricaModelos.h"

using namespace kesto;

namespace {
// Two nodes joined by one bar with joint codes 2 and 2: node 1 is held in x and y, node 2 is free,
// and the section has zero inertia.
Modelo dosNudos()
{
    pruebas::FabricaModelo f;
    const int s = f.seccion(2100000, 12.5, 0);
    f.nudo(0, -2.5, 1, 1, 0);
    f.nudo(300, 0.00001);
    f.barra(1, 2, s, 2, 2);
    return f.construir();
}
} // namespace

TEST(PruebasDebug, TablaDePalabrasClave)
{
    Modelo m = dosNudos();
    // Results are never prepared here, so the displacement matrix is sized by hand to 3 rows by 2
    // nodes before it is written.
    m.despNudo.recrear(3, 2);
    // The MD case expects the values column by column, so this entry comes out fifth, after node
    // 1's three.
    m.despNudo(2, 2) = -0.25;
    const struct {
        const char *palabra;
        std::string texto;
    } casos[] = {
        {"XY", " 0  -2.5  \r\n 300   1E-05  \r\n"},
        {"xy", " 0  -2.5  \r\n 300   1E-05  \r\n"},  // la palabra pasa a mayúsculas
        {"GLNUDO", " 1   1   0  \r\n 0   0   0  \r\n"},
        {"MEMINF", " 1     2     1     2     2     0    \r\n"},
        {"MD", " 0\r\n 0\r\n 0\r\n 0\r\n-0.25\r\n 0\r\n"},
        {"FEL", " 0   0   0  \r\n"},
        {"Nada", ""},
    };
    for (const auto &c : casos) EXPECT_EQ(pruebasDebug(m, c.palabra), c.texto) << c.palabra;
}

TEST(PruebasDebug, SeccionesConDosSaltosYResultadosSinCalcular)
{
    Modelo m = dosNudos();
    const std::string sec = pruebasDebug(m, "SEC");
    // The second printed value is the factory's fixed property 0.000012, not the area 12.5.
    EXPECT_EQ(sec.substr(0, 20), " 2100000   1.2E-05  ");
    // The section table ends with one extra blank line.
    EXPECT_EQ(sec.substr(sec.size() - 6), "  \r\n\r\n");
    // Antes de calcular: desplazamientos y numeración a cero, sin fallar.
    EXPECT_EQ(pruebasDebug(m, "IDN"), " 0   0   0  \r\n 0   0   0  \r\n");
    EXPECT_EQ(pruebasDebug(m, "FMEM"), " 0   0   0   0   0   0  \r\n");
}
