// Qué barra o nudo muestran las ventanas de resultados según la selección, la elección desde sus
// listas y las reglas para abrirlas.
#include <gtest/gtest.h>

#include "calculo/fabricaModelos.h"
#include "comun/avisos.h"
#include "modelo/seleccion.h"
#include "resultados/eleccion.h"

using namespace kesto;

namespace {

Modelo cuatroBarras()
{
    pruebas::FabricaModelo f;
    for (int i = 0; i < 5; ++i) f.nudo(100.0 * i, 0, i == 0 ? 1 : 0, 1, 0);
    for (int i = 1; i <= 4; ++i) f.barra(i, i + 1, 0);
    return f.construir();
}

} // namespace

TEST(EleccionResultados, MenorYMayorElegidasYEleccionDesdeLaLista)
{
    const Modelo m = cuatroBarras();
    Seleccion s;
    s.vaciar(m);
    EXPECT_EQ(barraMenorElegida(s), 0);
    EXPECT_EQ(barraMayorElegida(s), 0);
    EXPECT_EQ(nudoMenorElegido(s), 0);
    s.barraSel(3) = s.barraSel(2) = s.barraSel(4) = 1;
    s.nudoSel(5) = s.nudoSel(4) = 1;
    s.ajustar(m);
    EXPECT_EQ(barraMenorElegida(s), 2);
    EXPECT_EQ(barraMayorElegida(s), 4);
    EXPECT_EQ(nudoMenorElegido(s), 4);

    elegirSoloBarra(s, m, 3);
    EXPECT_EQ(s.nBarrasSel, 1);
    EXPECT_EQ(barraMenorElegida(s), 3);
    EXPECT_EQ(barraMayorElegida(s), 3);
    EXPECT_EQ(s.nNudosSel, 2);  // los nudos no cambian
    elegirSoloNudo(s, m, 1);
    EXPECT_EQ(s.nNudosSel, 1);
    EXPECT_EQ(nudoMenorElegido(s), 1);
    EXPECT_EQ(barraMenorElegida(s), 3);
    // Fuera del modelo no cambia nada.
    const Seleccion antes = s;
    elegirSoloBarra(s, m, 5);
    elegirSoloNudo(s, m, 0);
    EXPECT_EQ(s, antes);
}

TEST(EleccionResultados, ReglasParaAbrirCadaVentana)
{
    Modelo m = cuatroBarras();
    Seleccion s;
    s.vaciar(m);
    AvisosGrabados a;
    // Sin resultados: las de resultados no se abren y no dicen nada; la de datos sí avisa.
    EXPECT_FALSE(puedeAbrirSolicitaciones(m, s, a));
    EXPECT_FALSE(puedeAbrirDesplazamientos(m, s, a));
    EXPECT_FALSE(puedeAbrirReacciones(m, s, a));
    EXPECT_TRUE(a.registros.empty());
    EXPECT_FALSE(puedeAbrirDatosBarra(s, a));
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].texto, "Seleccione previamente la barra");
    EXPECT_EQ(a.registros[0].titulo, "Geometría");
    EXPECT_EQ(a.registros[0].icono, Icono::Informacion);

    m.hayResultados = 1;
    a.registros.clear();
    EXPECT_FALSE(puedeAbrirSolicitaciones(m, s, a));
    EXPECT_FALSE(puedeAbrirDesplazamientos(m, s, a));
    EXPECT_FALSE(puedeAbrirReacciones(m, s, a));
    ASSERT_EQ(a.textos(), (std::vector<std::string>{"Seleccione previamente la barra",
                                                     "Seleccione previamente la barra",
                                                     "Seleccione Previamente el Apoyo"}));
    elegirSoloBarra(s, m, 2);
    elegirSoloNudo(s, m, 3);
    a.registros.clear();
    EXPECT_TRUE(puedeAbrirSolicitaciones(m, s, a));
    EXPECT_TRUE(puedeAbrirDesplazamientos(m, s, a));
    EXPECT_TRUE(puedeAbrirDatosBarra(s, a));
    EXPECT_TRUE(puedeAbrirReacciones(m, s, a));  // un nudo que no es apoyo también se muestra
    EXPECT_TRUE(a.registros.empty());
}
