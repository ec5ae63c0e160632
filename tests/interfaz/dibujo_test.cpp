// Pruebas del dibujo de la estructura: nudos, barras, uniones, textos, símbolos de sustentación
// y cargas, comprobadas sobre las primitivas grabadas.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "calculo/fabricaModelos.h"
#include "modelo/seleccion.h"
#include "comun/avisos.h"
#include "interfaz/dibujo.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;
using Tipo = LienzoGrabado::Tipo;
using Primitiva = LienzoGrabado::Primitiva;

namespace {

// Cierto si algún punto de la línea (muestreada cada media unidad) cae en la caja ampliada.
bool lineaTocaCaja(const Primitiva &p, const CajaLienzo &c, double holgura)
{
    const double largo = std::hypot(p.u2 - p.u1, p.v2 - p.v1);
    const int n = std::max(1, static_cast<int>(largo * 2));
    for (int k = 0; k <= n; ++k) {
        const double u = p.u1 + (p.u2 - p.u1) * k / n;
        const double w = p.v1 + (p.v2 - p.v1) * k / n;
        if (u >= c.u1 - holgura && u <= c.u2 + holgura && w >= c.v1 - holgura &&
            w <= c.v2 + holgura)
            return true;
    }
    return false;
}

// Vista fija de 1000 × 750 cm desde (0, 750): 1,024 unidades de lienzo por cm... más el margen.
EstadoVista vistaFija(Lienzo &l, double ancho = 1000)
{
    EstadoVista v;
    fijarVistaActual(v, 0.75 * ancho, 0, ancho, 0.75 * ancho);
    escalaFondo(v, l);
    return v;
}

// Desplazamiento en unidades de lienzo desde el punto (x, y) del mundo.
struct Offset {
    double du, dv;
};
Offset offsetDesde(const EstadoVista &v, double x, double y, double u, double w)
{
    return {u - lienzoX(v, x), w - lienzoY(v, y)};
}

constexpr double kTol = 1e-9;

} // namespace

TEST(DibujaPortico, NudosBarrasYUniones)
{
    FabricaModelo f;
    const int n1 = f.nudo(0, 0);
    const int n2 = f.nudo(1000, 0);
    const int n3 = f.nudo(1000, 500);
    const int n4 = f.nudo(0, 500);
    f.barra(n1, n2, 0);           // 1 rígida
    f.barra(n2, n3, 0, 2, 2);     // 2 cable
    f.barra(n3, n4, 0, 2, 2);     // 3 cable seleccionado
    f.barra(n4, n1, 0);           // 4 rígida tras la seleccionada
    f.barra(n2, n1, 0, 1, 1);     // 5 biarticulada, de derecha a izquierda
    f.barra(n1, n3, 0, 0, 1);     // 6 articulada solo al final
    Modelo m = f.construir();
    Seleccion sel;
    sel.vaciar(m);
    sel.barraSel(3) = 1;
    sel.nudoSel(2) = 1;

    LienzoGrabado l;
    EstadoVista v;
    l.colorPluma(rgb(1, 2, 3));  // la pluma que dejó el dibujo anterior
    fijarVistaActual(v, 750, 0, 1000, 750);
    dibujaPortico(v, m, sel, l);

    ASSERT_EQ(l.primitivas[0].tipo, Tipo::Borrar);
    EXPECT_EQ(l.primitivas[0].origenX, v.t.origenX);  // escalaFondo antes de borrar

    // Nudos: un punto con la pluma que hubiera; tras el círculo del seleccionado, en rojo.
    const auto puntos = l.deTipo(Tipo::Punto);
    ASSERT_EQ(puntos.size(), 4u);
    EXPECT_EQ(puntos[0].color, rgb(1, 2, 3));
    EXPECT_EQ(puntos[1].color, rgb(1, 2, 3));
    EXPECT_EQ(puntos[2].color, colores::nudoSeleccionado);
    EXPECT_EQ(puntos[3].color, colores::nudoSeleccionado);
    const auto circulos = l.deTipo(Tipo::Circulo);
    ASSERT_GE(circulos.size(), 1u);
    EXPECT_EQ(circulos[0].color, colores::nudoSeleccionado);
    EXPECT_EQ(circulos[0].radio, 4);
    EXPECT_FALSE(circulos[0].relleno);
    EXPECT_NEAR(circulos[0].u1, lienzoX(v, 1000), kTol);

    // Barras: colores y estilo; el seleccionado se ve punteado aunque sea cable.
    const auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 6u);
    const Color esperado[] = {colores::barra, colores::cable, colores::barraSeleccionada,
                              colores::barra, colores::barra, colores::barra};
    for (int b = 0; b < 6; ++b) {
        EXPECT_EQ(lineas[b].color, esperado[b]) << "barra " << b + 1;
        EXPECT_EQ(lineas[b].estilo, b == 2 ? EstiloLinea::Punteada : EstiloLinea::Continua)
            << "barra " << b + 1;
        EXPECT_EQ(lineas[b].ancho, 1);
    }
    EXPECT_NEAR(lineas[4].u1, lienzoX(v, 1000), kTol);  // de su nudo inicial al final

    // Uniones: radio 2, a L/20 del extremo liberado hacia el otro; cables con dos.
    struct Circulo {
        double x, y;
    };
    const Circulo uniones[] = {
        {1000, 25}, {1000, 475},  // cable 2
        {950, 500}, {50, 500},    // cable 3
        {950, 0},   {50, 0},      // barra 5, de (1000, 0) a (0, 0)
        {950, 475},               // barra 6, solo el final
    };
    ASSERT_EQ(circulos.size(), 1u + std::size(uniones));
    for (std::size_t k = 0; k < std::size(uniones); ++k) {
        const Primitiva &c = circulos[k + 1];
        EXPECT_EQ(c.radio, 2);
        EXPECT_EQ(c.color, colores::barra);
        EXPECT_NEAR(cambioX(v, c.u1), uniones[k].x, 1e-9) << k;
        EXPECT_NEAR(cambioY(v, c.v1), uniones[k].y, 1e-9) << k;
    }

    // El tamaño de los círculos no cambia con el zoom; su posición sí.
    AvisosGrabados avisos;
    vbescalasBase(v, m);
    escalasIniciales(v);
    l.vaciar();
    zoomAmpliar(v, m, Seleccion{}, l, avisos);
    for (const auto &c : l.deTipo(Tipo::Circulo)) EXPECT_TRUE(c.radio == 2 || c.radio == 4);
}

TEST(DibujaPortico, NumerosYNombresDeSeccion)
{
    FabricaModelo f;
    const int s1 = f.seccion(2.1e6, 10, 100, 0, "IPE200");
    const int s2 = f.seccion(2.1e6, 10, 100, 0, "HEB100");
    const int a = f.nudo(0, 0);
    const int b = f.nudo(600, 0);
    const int c = f.nudo(600, 400);
    f.barra(a, b, s1);
    f.barra(b, c, 0);
    f.barra(a, c, s1);
    Modelo m = f.construir();
    m.defBarra(6, 3) = s2;

    LienzoGrabado l;
    EstadoVista v;
    v.interruptores.mostrarNudos = true;
    v.interruptores.mostrarBarras = true;
    v.interruptores.mostrarSeccion = true;
    fijarVistaActual(v, 450, 0, 600, 450);
    dibujaPortico(v, m, Seleccion{}, l);

    const auto textos = l.deTipo(Tipo::Texto);
    ASSERT_EQ(textos.size(), 3u + 3u + 2u);
    // Nudos; después cada barra con su número y, debajo, su sección.
    const char *esperados[] = {" 1", " 2", " 3", " 1", "IPE200", " 2", " 3", "IPE200/HEB100"};
    const Color colorEsperado[] = {colores::numeroNudo,  colores::numeroNudo,
                                   colores::numeroNudo,  colores::numeroBarra,
                                   colores::nombreSeccion, colores::numeroBarra,
                                   colores::numeroBarra, colores::nombreSeccion};
    for (std::size_t k = 0; k < textos.size(); ++k) {
        EXPECT_EQ(textos[k].texto, esperados[k]);
        EXPECT_EQ(textos[k].color, colorEsperado[k]) << k;
        EXPECT_EQ(textos[k].tamanoLetra, 9);
    }
    // Ningún texto toca una barra; cada uno queda junto a su nudo o al punto medio de su barra.
    const auto barras = l.lineasDeColor(colores::barra);
    ASSERT_EQ(barras.size(), 3u);
    const double anclas[][2] = {{0, 0},   {600, 0},   {600, 400}, {300, 0},
                                {300, 0}, {600, 200}, {300, 200}, {300, 200}};
    for (std::size_t k = 0; k < textos.size(); ++k) {
        SCOPED_TRACE(textos[k].texto);
        const CajaLienzo c = cajaTexto(textos[k].u1, textos[k].v1, l.anchoTexto(textos[k].texto),
                                       l.altoTexto(textos[k].texto));
        for (const Primitiva &b : barras)
            EXPECT_FALSE(lineaTocaCaja(b, c, 1.0)) << b.u1 << " " << b.v1;
        const double u = lienzoX(v, anclas[k][0]);
        const double w = lienzoY(v, anclas[k][1]);
        const double du = std::max({c.u1 - u, u - c.u2, 0.0});
        const double dv = std::max({c.v1 - w, w - c.v2, 0.0});
        EXPECT_LE(std::hypot(du, dv), 2 * c.v2 - 2 * c.v1 + 1);
    }
    // La sección de la viga, una línea por debajo de su número y a su misma altura de columna.
    const double linea = l.altoTexto(" 1");
    EXPECT_NEAR(textos[4].u1, textos[3].u1, kTol);
    EXPECT_NEAR(textos[4].v1, textos[3].v1 - linea, kTol);
    // El número de la viga, apartado de ella por debajo; el del pilar, a su derecha.
    EXPECT_NEAR(textos[3].v1, lienzoY(v, 0) - kSeparacionRotulo, kTol);
    EXPECT_NEAR(textos[5].u1, lienzoX(v, 600) + kSeparacionRotulo, kTol);
}

namespace {

struct Segmento {
    double du1, dv1, du2, dv2;
};

struct CasoSimbolo {
    int ax, ay, giro, orientacion;
    const char *simbolo;
    int lineas, circulos;
    double radio;
    Segmento primero, ultimo;
};

// Símbolo que corresponde a cada combinación de coacciones y orientación.
const CasoSimbolo kSimbolos[] = {
    {1, 1, 1, 1, "empotramiento", 7, 0, 0, {24, 0, -24, 0}, {24, 0, 16, -8}},
    {1, 1, 1, 2, "empotramiento vertical", 7, 0, 0, {0, 22.5, 0, -22.5}, {0, 22.5, -7.5, 15}},
    {1, 1, 0, 1, "apoyo", 9, 0, 0, {0, 0, 16, -16}, {24, -16, 16, -24}},
    {1, 1, 0, 2, "apoyo", 9, 0, 0, {0, 0, 16, -16}, {24, -16, 16, -24}},
    {0, 1, 0, 1, "rodillo X", 10, 2, 5.6, {0, 0, 16, -16}, {24, -32, 16, -40}},
    {1, 0, 0, 1, "rodillo Y", 9, 2, 5.6, {0, 0, -16, -16}, {-32, -16, -40, -8}},
    {1, 0, 1, 1, "empotramiento Y", 7, 3, 3.75, {0, 15, 0, -15}, {-15, -15, -22.5, -7.5}},
    {0, 1, 1, 2, "empotramiento X", 7, 3, 4, {16, 0, -16, 0}, {-16, -16, -8, -24}},
    {0, 0, 1, 1, "nada", 0, 0, 0, {}, {}},
    {0, 0, 0, 1, "nada", 0, 0, 0, {}, {}},
};

void esperaSegmento(const EstadoVista &v, double x, double y, const Primitiva &p,
                    const Segmento &s, const std::string &que)
{
    const Offset a = offsetDesde(v, x, y, p.u1, p.v1);
    const Offset b = offsetDesde(v, x, y, p.u2, p.v2);
    EXPECT_NEAR(a.du, s.du1, kTol) << que;
    EXPECT_NEAR(a.dv, s.dv1, kTol) << que;
    EXPECT_NEAR(b.du, s.du2, kTol) << que;
    EXPECT_NEAR(b.dv, s.dv2, kTol) << que;
}

} // namespace

TEST(DibujaSustentaciones, SimboloPorCoaccionesYOrientacion)
{
    for (const auto &c : kSimbolos) {
        FabricaModelo f;
        const int n = f.nudo(300, 200, c.ax, c.ay, c.giro);
        // Con una sola barra horizontal la orientación es 2; con una inclinada, 1.
        const int otro = f.nudo(c.orientacion == 2 ? 800 : 700, c.orientacion == 2 ? 200 : 600);
        f.barra(n, otro, 0);
        Modelo m = f.construir();
        ASSERT_EQ(m.orientacionApoyo(n), c.orientacion) << c.simbolo;

        LienzoGrabado l;
        const EstadoVista v = vistaFija(l);
        dibujaSustentaciones(v, m, l);
        const auto lineas = l.deTipo(Tipo::Linea);
        const auto circulos = l.deTipo(Tipo::Circulo);
        ASSERT_EQ(static_cast<int>(lineas.size()), c.lineas) << c.simbolo;
        ASSERT_EQ(static_cast<int>(circulos.size()), c.circulos) << c.simbolo;
        for (const auto &p : l.primitivas) EXPECT_EQ(p.color, colores::sustentacion) << c.simbolo;
        for (const auto &p : circulos) {
            EXPECT_EQ(p.radio, c.radio) << c.simbolo;
            EXPECT_FALSE(p.relleno);
        }
        if (c.lineas == 0) continue;
        esperaSegmento(v, 300, 200, lineas.front(), c.primero, c.simbolo);
        esperaSegmento(v, 300, 200, lineas.back(), c.ultimo, c.simbolo);
    }
}

TEST(DibujaSustentaciones, TrazosCompletosDelApoyoYDelRodillo)
{
    LienzoGrabado l;
    const EstadoVista v = vistaFija(l);
    Trazado t(v, l);
    dibujoApoyo(t, 100, 100);
    const Segmento apoyo[] = {{0, 0, 16, -16},    {-16, -16, 0, 0},   {24, -16, -24, -16},
                              {-16, -16, -24, -24}, {-8, -16, -16, -24}, {0, -16, -8, -24},
                              {8, -16, 0, -24},   {16, -16, 8, -24},  {24, -16, 16, -24}};
    auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), std::size(apoyo));
    for (std::size_t k = 0; k < lineas.size(); ++k)
        esperaSegmento(v, 100, 100, lineas[k], apoyo[k], "apoyo " + std::to_string(k));

    l.vaciar();
    dibujoRodilloX(t, 100, 100);
    const auto circulos = l.deTipo(Tipo::Circulo);
    ASSERT_EQ(circulos.size(), 2u);
    const Offset c1 = offsetDesde(v, 100, 100, circulos[0].u1, circulos[0].v1);
    const Offset c2 = offsetDesde(v, 100, 100, circulos[1].u1, circulos[1].v1);
    EXPECT_NEAR(c1.du, -8, kTol);
    EXPECT_NEAR(c1.dv, -24, kTol);
    EXPECT_NEAR(c2.du, 8, kTol);
    EXPECT_NEAR(c2.dv, -24, kTol);

    l.vaciar();
    dibujoEmpotramientoY(t, 100, 100);
    const auto aros = l.deTipo(Tipo::Circulo);
    ASSERT_EQ(aros.size(), 3u);
    const double dvs[] = {11.25, 0, -11.25};
    for (int k = 0; k < 3; ++k) {
        const Offset o = offsetDesde(v, 100, 100, aros[k].u1, aros[k].v1);
        EXPECT_NEAR(o.du, -7.5, kTol);
        EXPECT_NEAR(o.dv, dvs[k], kTol);
    }
}

TEST(DibujaSustentaciones, SiguenAlNudoDesplazadoConLaDeformada)
{
    FabricaModelo f;
    const int a = f.nudo(0, 0, 1, 1, 0);
    const int b = f.nudo(1000, 0, 0, 1, 0);
    f.barra(a, b, 0);
    Modelo m = f.construir();
    kesto::pruebas::prepararResultados(m);
    m.despNudo(1, 2) = 0.5;
    m.despNudo(2, 2) = -0.25;
    m.hayResultados = 1;

    LienzoGrabado l;
    EstadoVista v = vistaFija(l);
    v.escalaDeformada = 10;
    const auto primerPunto = [&](int simbolo) {
        const auto lineas = l.deTipo(Tipo::Linea);
        // Apoyo (9 líneas) y después el rodillo; el primer segmento empieza en su punto.
        const Primitiva &p = lineas[simbolo == 1 ? 0 : 9];
        return std::pair{cambioX(v, p.u1), cambioY(v, p.v1)};
    };

    v.interruptores.mostrarDeformadaReal = true;
    dibujaSustentaciones(v, m, l);
    ASSERT_EQ(l.deTipo(Tipo::Linea).size(), 19u);
    EXPECT_NEAR(primerPunto(1).first, 0, 1e-9);
    EXPECT_NEAR(primerPunto(2).first, 1005, 1e-9);
    EXPECT_NEAR(primerPunto(2).second, -2.5, 1e-9);

    // Sin la deformada, en el nudo.
    v.interruptores.mostrarDeformadaReal = false;
    l.vaciar();
    dibujaSustentaciones(v, m, l);
    EXPECT_NEAR(primerPunto(2).first, 1000, 1e-9);
    EXPECT_NEAR(primerPunto(2).second, 0, 1e-9);

    // Con la deformada marcada pero resultados que ya no valen (modelo cambiado), en el nudo.
    v.interruptores.mostrarDeformadaReal = true;
    m.hayResultados = 0;
    l.vaciar();
    dibujaSustentaciones(v, m, l);
    EXPECT_NEAR(primerPunto(2).first, 1000, 1e-9);

    // Apagadas, nada.
    v.interruptores.mostrarSustentaciones = false;
    l.vaciar();
    dibujaSustentaciones(v, m, l);
    EXPECT_TRUE(l.primitivas.empty());
}

TEST(DibujaCargas, FlechasDeIgualLargoYArcosDeTamanoFijo)
{
    FabricaModelo f;
    const int a = f.nudo(0, 0);
    const int b = f.nudo(1000, 0);
    const int c = f.nudo(1000, 500);
    f.barra(a, b, 0);
    f.barra(b, c, 0);
    f.cargaNudo(1, a, kFactorKN, 0, 0);           // 1 kN hacia +X
    f.cargaNudo(1, b, -1000 * kFactorKN, 0, 5);   // 1000 kN hacia −X y momento positivo
    f.cargaNudo(1, c, 0, -300, -5);               // hacia abajo y momento negativo
    Modelo m = f.construir();

    LienzoGrabado l;
    EstadoVista v = vistaFija(l);
    l.anchoPluma(3);
    dibujaCargasBN(v, m, l);

    const auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 3u + 3u + 2u + 3u + 2u);
    for (const auto &p : l.primitivas) EXPECT_EQ(p.color, colores::carga);
    const auto largoMundo = [&](const Primitiva &p) {
        return std::hypot(cambioX(v, p.u2) - cambioX(v, p.u1), cambioY(v, p.v2) - cambioY(v, p.v1));
    };
    // Nudo 1: fuste de 50 cm a la izquierda, punta en el nudo, 2 px.
    EXPECT_NEAR(largoMundo(lineas[0]), 50, 1e-9);
    EXPECT_NEAR(cambioX(v, lineas[0].u1), 0, 1e-9);
    EXPECT_NEAR(cambioX(v, lineas[0].u2), -50, 1e-9);
    EXPECT_NEAR(cambioX(v, lineas[1].u2), -7, 1e-9);
    EXPECT_NEAR(cambioY(v, lineas[1].v2), 7, 1e-9);
    EXPECT_NEAR(cambioY(v, lineas[2].v2), -7, 1e-9);
    // Nudo 2: 1000 kN, el mismo largo, hacia el otro lado.
    EXPECT_NEAR(largoMundo(lineas[3]), 50, 1e-9);
    EXPECT_NEAR(cambioX(v, lineas[3].u2), 1050, 1e-9);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(lineas[k].ancho, 2) << k;
    // Momento positivo: arco de las 12 a las 3 y punta hacia arriba en las 3, a 1 px.
    const auto arcos = l.deTipo(Tipo::Arco);
    ASSERT_EQ(arcos.size(), 2u);
    EXPECT_EQ(arcos[0].radio, 15);
    EXPECT_EQ(arcos[0].ancho, 1);
    EXPECT_DOUBLE_EQ(arcos[0].inicio, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(arcos[0].fin, 2 * std::numbers::pi);
    const double u2 = lienzoX(v, 1000), w2 = lienzoY(v, 0);
    EXPECT_EQ(lineas[6].ancho, 1);
    EXPECT_NEAR(lineas[6].u1 - u2, 15, kTol);
    EXPECT_NEAR(lineas[6].u2 - u2, 8, kTol);
    EXPECT_NEAR(lineas[6].v2 - w2, -7, kTol);
    EXPECT_NEAR(lineas[7].u2 - u2, 22, kTol);
    // Nudo 3: fuerza hacia abajo, fuste por encima del nudo; momento negativo, punta a las 12.
    EXPECT_NEAR(cambioY(v, lineas[8].v2), 550, 1e-9);
    EXPECT_EQ(lineas[8].ancho, 2);
    const double u3 = lienzoX(v, 1000), w3 = lienzoY(v, 500);
    EXPECT_NEAR(lineas[11].v1 - w3, 15, kTol);
    EXPECT_NEAR(lineas[11].u2 - u3, -7, kTol);
    EXPECT_NEAR(lineas[11].v2 - w3, 22, kTol);
    EXPECT_NEAR(lineas[12].v2 - w3, 8, kTol);
    EXPECT_EQ(l.anchoPluma(), 1);

    // Con el zoom las flechas crecen en el lienzo y los arcos no.
    const double largoAntes = std::abs(lineas[0].u2 - lineas[0].u1);
    AvisosGrabados avisos;
    vbescalasBase(v, m);
    escalasIniciales(v);
    escalaFondo(v, l);
    l.vaciar();
    dibujaCargasBN(v, m, l);
    const double largoEncuadre = std::abs(l.deTipo(Tipo::Linea)[0].u2 - l.deTipo(Tipo::Linea)[0].u1);
    v.interruptores.dibujaCargas = true;
    zoomAmpliar(v, m, Seleccion{}, l, avisos);
    l.vaciar();
    dibujaCargasBN(v, m, l);
    const auto despues = l.deTipo(Tipo::Linea);
    EXPECT_NEAR(std::abs(despues[0].u2 - despues[0].u1), 2 * largoEncuadre, 1e-6);
    EXPECT_EQ(l.deTipo(Tipo::Arco)[0].radio, 15);
    EXPECT_GT(largoAntes, 0);
}

TEST(DibujaCargas, BandasDeBarraYCableDeAnchoNulo)
{
    FabricaModelo f;
    const int a = f.nudo(0, 0);
    const int b = f.nudo(800, 600);
    const int c = f.nudo(1600, 600);
    f.barra(a, b, 0);          // inclinada, 1000 cm
    f.barra(b, c, 0, 2, 2);    // cable
    f.cargaBarra(1, 1, 0, -3);       // hacia abajo
    f.cargaBarra(1, 2, 5000, 0);     // pretensado
    f.cargaBarra(1, 2, 0, 0, 40);    // temperatura: no se dibuja
    Modelo m = f.construir();

    LienzoGrabado l;
    EstadoVista v = vistaFija(l, 1600);
    v.escalaCargas = 20;
    dibujaCargasBN(v, m, l);
    const auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 22u + 22u);
    const auto mundo = [&](const Primitiva &p) {
        return std::array<double, 4>{cambioX(v, p.u1), cambioY(v, p.v1), cambioX(v, p.u2),
                                     cambioY(v, p.v2)};
    };
    // Barra 1: banda 60 cm por debajo (negativa), cerrada por sus extremos, 19 líneas.
    const auto e0 = mundo(lineas[0]);
    const auto e1 = mundo(lineas[1]);
    const auto e2 = mundo(lineas[2]);
    EXPECT_NEAR(e0[3], -60, 1e-9);
    EXPECT_NEAR(e1[0], 0, 1e-9);
    EXPECT_NEAR(e1[3], 540, 1e-9);
    EXPECT_NEAR(e2[2], 800, 1e-9);
    EXPECT_NEAR(e2[3], 600, 1e-9);
    for (int j = 1; j <= 19; ++j) {
        const auto e = mundo(lineas[2 + j]);
        EXPECT_NEAR(e[0], j * 40.0, 1e-9) << j;
        EXPECT_NEAR(e[1], j * 30.0, 1e-9) << j;
        EXPECT_NEAR(e[2], j * 40.0, 1e-9) << j;
        EXPECT_NEAR(e[3], j * 30.0 - 60, 1e-9) << j;
    }
    // Cable: la banda tiene ancho nulo; todo cae sobre la barra.
    for (int k = 22; k < 44; ++k) {
        const auto e = mundo(lineas[k]);
        EXPECT_NEAR(e[1], 600, 1e-9) << k;
        EXPECT_NEAR(e[3], 600, 1e-9) << k;
        if (k != 23) {  // salvo la paralela, las demás tienen largo 0
            EXPECT_NEAR(e[0], e[2], 1e-9) << k;
        }
    }
}
