// Contenido de las ventanas de resultados: solicitaciones en una barra (números, rótulos del
// diagrama, alto de la ventana, mensaje de rango, página impresa), datos de la barra,
// movimientos de los nudos y lista de apoyos con sus reacciones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculo/calculoReal.h"
#include "calculo/fabricaModelos.h"
#include "calculo/leyesBarra.h"
#include "interfaz/lienzo.h"
#include "resultados/informacionBarra.h"
#include "resultados/movimientos.h"
#include "resultados/reacciones.h"
#include "resultados/resultantesBarra.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;
using Tipo = LienzoGrabado::Tipo;

namespace {

constexpr double kL = 600;  // cm
constexpr double kQ = 2;    // kp/cm hacia abajo

// Viga biempotrada de 6 m en kN y m con carga uniforme: esfuerzos de extremo exactos.
Modelo vigaBiempotrada()
{
    FabricaModelo f;
    f.unidades("kN", "m");
    const int s = f.seccion(2.1e6, 50, 8000, 0, "IPE300");
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(kL, 0, 1, 1, 1);
    f.barra(1, 2, s);
    f.cargaBarra(1, 1, 0, -kQ);
    Modelo m = f.construir();
    pruebas::prepararResultados(m);
    const double V = kQ * kL / 2, M = kQ * kL * kL / 12;
    const double esf[6] = {0, V, M, 0, V, -M};
    for (int k = 1; k <= 6; ++k) m.esfExtremo(k, 1) = esf[k - 1];
    m.hayResultados = 1;
    return m;
}

// Textos que empiezan por un prefijo, en orden.
std::vector<LienzoGrabado::Primitiva> textosCon(const LienzoGrabado &l, const std::string &prefijo)
{
    std::vector<LienzoGrabado::Primitiva> r;
    for (const auto &p : l.deTipo(Tipo::Texto))
        if (p.texto.rfind(prefijo, 0) == 0) r.push_back(p);
    return r;
}

// Abscisa de lienzo de x en el diagrama de la ventana.
double uDiagrama(double x) { return 1024 * x / (1.05 * kL); }

} // namespace

TEST(SolicitacionesEnBarra, VigaBiempotradaConCargaUniforme)
{
    Modelo m = vigaBiempotrada();
    const ResultantesBarra r = resultantesDeBarra(m, 1);
    const double qL2 = kQ * kL * kL;
    EXPECT_NEAR(r.Mspan, qL2 / 24, 1e-6);
    EXPECT_NEAR(r.xm, kL / 2, 1e-9);
    EXPECT_NEAR(r.Mmax, qL2 / 12, 1e-6);
    EXPECT_TRUE(r.conDiagrama());
    EXPECT_EQ(r.altoTwips(), 7400);

    // Textos de la ventana en kN y m.
    const TextosResultantes t = textosResultantes(r, m);
    EXPECT_EQ(t.longitud, "6.00");
    EXPECT_EQ(t.nudoA, "Reac. Nudo  1");
    EXPECT_EQ(t.puntoX, "3.00");
    EXPECT_EQ(t.fyi, "5.886");    // 600 kp en kN
    EXPECT_EQ(t.mi, "5.886");     // 60000 kp·cm en kN·m
    EXPECT_EQ(t.mf, "-5.886");
    EXPECT_EQ(tituloResultantes(m), "Solicitaciones en EJES LOCALES de barra.        UNIDADES: kN m");

    // Momento nulo a 0,211·L y 0,789·L; máximo en el centro.
    for (double x : {0.5 - std::sqrt(1.0 / 12), 0.5 + std::sqrt(1.0 / 12)})
        EXPECT_NEAR(esfuerzosEnX(r, x * kL)->M, 0, 1e-6);
    const auto centro = esfuerzosEnX(r, kL / 2);
    ASSERT_TRUE(centro);
    EXPECT_NEAR(centro->M, qL2 / 24, 1e-6);
    EXPECT_NEAR(centro->V, 0, 1e-9);
    EXPECT_EQ(textosEnX(*centro, m)[2], "2.943");

    // Rótulos del diagrama: "x=" en 1,27 m y 4,73 m, una altura de texto por debajo del eje;
    // "Xmax=" en 3 m con "Mmax=" debajo; "Ma=" y "Mb=" con el signo del momento flector.
    LienzoGrabado l;
    dibujaResultantes(r, m, l);
    const auto ceros = textosCon(l, "x=");
    ASSERT_EQ(ceros.size(), 2u);
    EXPECT_EQ(ceros[0].texto, "x= 1.3");
    EXPECT_EQ(ceros[1].texto, "x= 4.7");
    EXPECT_NEAR(ceros[0].u1, uDiagrama(0.21132486540518713 * kL), 1e-6);
    EXPECT_NEAR(ceros[1].u1, uDiagrama(0.78867513459481287 * kL), 1e-6);
    EXPECT_NEAR(ceros[0].v1, 384 - 32.0 / 3, 1e-9);
    EXPECT_EQ(ceros[0].color, coloresResultantes::flector);
    const auto xmax = textosCon(l, "Xmax=");
    ASSERT_EQ(xmax.size(), 1u);
    EXPECT_EQ(xmax[0].texto, "Xmax= 3");
    EXPECT_EQ(textosCon(l, "Mmax=").at(0).texto, "Mmax= 2.9");
    EXPECT_EQ(textosCon(l, "Ma=").at(0).texto, "Ma=-5.9");
    EXPECT_EQ(textosCon(l, "Mb=").at(0).texto, "Mb=-5.9");
    EXPECT_EQ(textosCon(l, "Ra=").at(0).texto, "Ra= 5.9");
    EXPECT_EQ(textosCon(l, "Rb=").at(0).texto, "Rb=-5.9");
    EXPECT_TRUE(textosCon(l, "X=").empty());
    // Ejes rojos, barra, cortante y flector en sus colores.
    EXPECT_EQ(l.lineasDeColor(coloresResultantes::ejes).size(), 2u);
    EXPECT_EQ(l.lineasDeColor(coloresResultantes::barra).size(), 1u);
    EXPECT_EQ(l.lineasDeColor(coloresResultantes::cortante).size(), 3u);
    EXPECT_EQ(l.lineasDeColor(coloresResultantes::flector).size(), 1u + 20u + 1u + 1u);
}

TEST(SolicitacionesEnBarra, PuntoFueraDeLaBarraYCajaDelPunto)
{
    Modelo m = vigaBiempotrada();
    const ResultantesBarra r = resultantesDeBarra(m, 1);
    EXPECT_FALSE(esfuerzosEnX(r, kL + 0.001));
    EXPECT_FALSE(esfuerzosEnX(r, -1));
    EXPECT_TRUE(esfuerzosEnX(r, kL));
    EXPECT_EQ(mensajeRangoX(r, m), "El valor de x ha de estar comprendido entre  0 y  6");
    m.comaDecimal = true;
    Modelo otra = m;
    otra.factorLongitud = 1;
    otra.unidadLongitud = "cm";
    const ResultantesBarra corta = [&] {
        ResultantesBarra c = r;
        c.L = 123.4567;
        return c;
    }();
    EXPECT_EQ(mensajeRangoX(corta, otra), "El valor de x ha de estar comprendido entre  0 y  123,457");

    // La caja: en la unidad del proyecto, sin signo; vacía es 0; un texto que no es número no vale.
    EXPECT_DOUBLE_EQ(*leerPuntoX("-2,5", m), 250);
    EXPECT_DOUBLE_EQ(*leerPuntoX("", m), 0);
    EXPECT_FALSE(leerPuntoX("dos", m));
    EXPECT_EQ(textoPuntoX(250, m), "2,50");
}

TEST(SolicitacionesEnBarra, BarraDeCelosiaSinDiagramaYMomentosDeExtremo)
{
    Modelo m = vigaBiempotrada();
    const double tabla[][6] = {{-500, 0, 0, 500, 0, 0}, {700, 0, 0, -700, 0, 0}, {-500, 0, 0, -300, 0, 0}};
    const char *estados[] = {"Barra a tracción", "Barra a compresión", "Barra a axil variable"};
    for (int c = 0; c < 3; ++c) {
        for (int k = 1; k <= 6; ++k) m.esfExtremo(k, 1) = tabla[c][k - 1];
        const ResultantesBarra r = resultantesDeBarra(m, 1);
        EXPECT_EQ(estadoBarra(r), estados[c]);
        EXPECT_FALSE(r.conDiagrama());
        EXPECT_EQ(r.altoTwips(), 2565);
        LienzoGrabado l;
        dibujaResultantes(r, m, l);
        ASSERT_EQ(l.primitivas.size(), 1u);
        EXPECT_EQ(l.primitivas[0].tipo, Tipo::Borrar);
    }

    // Solo momentos en los extremos (V1 = −V2): recta con un "X=" donde cambia de signo.
    const double M = 30000, V = (M + 2 * M) / kL;
    const double solo[6] = {0, V, M, 0, -V, 2 * M};
    for (int k = 1; k <= 6; ++k) m.esfExtremo(k, 1) = solo[k - 1];
    const ResultantesBarra r = resultantesDeBarra(m, 1);
    LienzoGrabado l;
    dibujaResultantes(r, m, l);
    const auto x0 = textosCon(l, "X=");
    ASSERT_EQ(x0.size(), 1u);
    EXPECT_EQ(x0[0].texto, "X= 2");  // M1·L/(M1 + M2) = 200 cm
    EXPECT_NEAR(x0[0].u1, uDiagrama(200), 1e-9);
    EXPECT_TRUE(textosCon(l, "Xmax=").empty());
    EXPECT_TRUE(textosCon(l, "x=").empty());
}

TEST(SolicitacionesEnBarra, SegundoOrdenPasadaLaMitadDesdeElFinalConLaFlecha)
{
    Modelo m = vigaBiempotrada();
    ResultantesBarra r = resultantesDeBarra(m, 1);
    r.segundoOrden = true;
    r.N1 = 1000;  // compresión
    for (int k = 1; k <= 20; ++k) r.estaciones[k] = 0.01 * k;
    // x = 0,3·L: estación 1 + ent(20·0,3·0,99) = 6, fórmula del origen.
    const double x1 = 0.3 * kL;
    EXPECT_NEAR(esfuerzosEnX(r, x1)->M, r.a * x1 * x1 + r.V1 * x1 - r.M1 - 1000 * 0.06, 1e-9);
    // x = 0,75·L: estación 15, fórmula del final.
    const double x2 = 0.75 * kL, y = kL - x2;
    EXPECT_NEAR(esfuerzosEnX(r, x2)->M, r.a * y * y + r.V2 * y + r.M2 - 1000 * 0.15, 1e-9);
    // En x = 0 no hay término de segundo orden.
    EXPECT_NEAR(esfuerzosEnX(r, 0)->M, -r.M1, 1e-9);
}

TEST(SolicitacionesEnBarra, PaginaImpresaEnMilimetros)
{
    Modelo m = vigaBiempotrada();
    m.textoCaratula = "NAVE 3";
    const ResultantesBarra r = resultantesDeBarra(m, 1);
    LienzoGrabado p;
    paginaResultantes(r, kL / 2, m, p);
    const auto mm = [](double X, double Y) { return std::pair{X * 1024 / 210, 768 - Y * 768 / 297}; };

    const auto cabecera = textosCon(p, "KESTO2D-Corvel ");
    ASSERT_EQ(cabecera.size(), 1u);
    EXPECT_TRUE(cabecera[0].negrita);
    EXPECT_EQ(cabecera[0].tamanoLetra, 7);
    EXPECT_NEAR(cabecera[0].u1 + 15 * 7 * 4.0 / 3 / 2 / 2, mm(105, 10).first, 1e-9);
    EXPECT_NEAR(cabecera[0].v1, mm(105, 10).second, 1e-9);
    EXPECT_EQ(textosCon(p, "NAVE 3").size(), 1u);

    const auto axil = textosCon(p, "Esfuerzo axial ");
    ASSERT_EQ(axil.size(), 1u);
    EXPECT_NEAR(axil[0].u1, mm(30, 60).first, 1e-9);
    EXPECT_NEAR(axil[0].v1, mm(30, 60).second, 1e-9);
    EXPECT_EQ(axil[0].tamanoLetra, 8);
    EXPECT_EQ(textosCon(p, "Reacciones en los ejes propios de la barra:  ").at(0).texto,
              "Reacciones en los ejes propios de la barra:   1");
    EXPECT_EQ(textosCon(p, "Seccion x= ").at(0).texto, "Seccion x= 3.00");
    EXPECT_EQ(textosCon(p, "Barra a").at(0).texto, "Barra a tracción");
    // Rótulos con dos decimales; el diagrama entero en negro, con su marco de cinco líneas.
    EXPECT_EQ(textosCon(p, "Mmax=").at(0).texto, "Mmax= 2.94");
    EXPECT_EQ(textosCon(p, "x=").at(0).texto, "x= 1.3");
    const auto lineas = p.deTipo(Tipo::Linea);
    EXPECT_EQ(lineas.size(), 5u + 3u + 22u + 1u);
    for (const auto &l : lineas) EXPECT_EQ(l.color, rgb(0, 0, 0));
    // Eje P = 0 a la altura de 148 mm, de 55 a 155 mm.
    EXPECT_NEAR(lineas[2].u1, mm(55, 148).first, 1e-9);
    EXPECT_NEAR(lineas[2].u2, mm(155, 148).first, 1e-9);
    EXPECT_NEAR(lineas[2].v1, mm(55, 148).second, 1e-9);

    // Sin barra: solo la cabecera.
    LienzoGrabado vacia;
    paginaResultantes(ResultantesBarra{}, 0, m, vacia);
    EXPECT_EQ(vacia.primitivas.size(), 2u);
}

TEST(DatosBarra, BarraConSeccionCableYSinSeccion)
{
    FabricaModelo f;
    f.unidades("kN", "m");
    const int s1 = f.seccion(2.1e6, 50, 8000, 0, "HEB200");
    const int s2 = f.seccion(2.1e6, 30, 5000, 0, "IPE240");
    f.nudo(0, 0);
    f.nudo(300, 400);
    f.nudo(600, 0);
    f.barra(1, 2, s1);
    f.barra(2, 3, s2, 2, 2);  // cable
    f.barra(1, 3, 0);
    f.cargaNudo(2, 1, 1000 / 9.81, -2000 / 9.81, 100000 / 9.81);  // 1 kN, −2 kN, 1 kN·m
    f.cargaBarra(2, 1, 0.4, -2, 20);                                // kp/cm
    f.cargaBarra(2, 2, 5000 / 9.81, 0);                             // pretensado de 5 kN
    Modelo m = f.construir();
    m.defBarra(6, 1) = s2;

    EXPECT_EQ(tituloDatosBarra(m), "Datos de la barra.         UNIDADES: kN m");
    const InformacionBarra d = informacionDeBarra(m, 1, 2);
    EXPECT_EQ(d.longitud, "5.000");
    EXPECT_EQ(d.nudoFinal, "2");
    EXPECT_EQ(d.xFinal, "3.00");
    EXPECT_EQ(d.yFinal, "4.00");
    EXPECT_EQ(d.fxOrigen, "1.000");
    EXPECT_EQ(d.fyOrigen, "-2.000");
    EXPECT_EQ(d.mOrigen, "1.000");
    EXPECT_EQ(d.fxFinal, "0.000");
    EXPECT_EQ(d.qx, "0.392");  // 0,4 kp/cm = 40 kp/m = 0,3924 kN/m
    EXPECT_EQ(d.qy, "-1.962");
    EXPECT_EQ(d.gradiente, "20.000");
    EXPECT_EQ(d.pretensado, "0.000");
    EXPECT_EQ(d.numeroSeccion, "1");
    EXPECT_EQ(d.nombreSeccion, "HEB200");
    EXPECT_TRUE(d.haySegundaSeccion);
    EXPECT_EQ(d.nombreSegunda, "IPE240");
    // Otra hipótesis: sin cargas.
    EXPECT_EQ(informacionDeBarra(m, 1, 1).qy, "0.000");

    const InformacionBarra cable = informacionDeBarra(m, 2, 2);
    EXPECT_EQ(cable.qx, "0.000");
    EXPECT_EQ(cable.pretensado, "5.000");
    EXPECT_FALSE(cable.haySegundaSeccion);

    const InformacionBarra sin = informacionDeBarra(m, 3, 1);
    EXPECT_EQ(sin.numeroSeccion, "Sin definir");
    EXPECT_EQ(sin.nombreSeccion, "Sin definir");
}

TEST(MovimientosYReacciones, VigaCargadaConSuApoyoYUnNudoLibre)
{
    // Viga apoyada de 10 m con carga uniforme y un montante sin carga sobre el rodillo, cuyo
    // nudo superior queda libre.
    FabricaModelo f;
    f.unidades("kN", "m");
    const int s = f.seccion(2.1e6, 50, 8000);
    f.nudo(0, 0, 1, 1, 0);
    f.nudo(1000, 0, 0, 1, 0);
    f.nudo(1000, 300);
    f.barra(1, 2, s);
    f.barra(2, 3, s);
    f.cargaBarra(1, 1, 0, -3);
    Modelo m = f.construir();
    AvisosGrabados a;
    ASSERT_TRUE(pruebas::calcular(m, 1, a)) << (a.textos().empty() ? "" : a.textos()[0]);

    // Los mayores desplazamientos de una barra cargada superan a los de sus dos nudos.
    const MovimientosBarra mv = movimientosDeBarra(m, 1);
    EXPECT_EQ(mv.nudoA, "Nudo  1");
    EXPECT_EQ(mv.dyA, "0.");
    EXPECT_GT(std::abs(mv.dy), std::abs(m.despNudo(2, 1)));
    EXPECT_GT(std::abs(mv.dy), std::abs(m.despNudo(2, 2)));
    EXPECT_LT(mv.dy, 0);
    EXPECT_EQ(mv.maximoY.substr(0, 1), "-");
    EXPECT_EQ(tituloMovimientos(m), "Movimientos de los nudos EJES GLOBALES.        UNIDADES: m");

    // Lista de apoyos: los nudos 1 y 2. El nudo libre no está y su reacción es casi nula.
    EXPECT_EQ(listaApoyos(m), (std::vector<int>{1, 2}));
    const Reaccion libre = ReacSupport(m, 3);
    EXPECT_NEAR(libre.rx, 0, 1e-6);
    EXPECT_NEAR(libre.ry, 0, 1e-6);
    const TextosReaccion t = textosReaccion(m, 1);
    EXPECT_EQ(t.nudo, " 1");
    // Carga total 3000 kp: la mitad en cada apoyo.
    EXPECT_EQ(t.ry, "14.715");  // 1500 kp en kN
    EXPECT_EQ(tituloReacciones(m), "Reacciones según ejes globales.    UNIDADES: kN m");
}
