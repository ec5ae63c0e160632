// Pruebas del puntero: distancias de captura, empates, barras por sus lados, clic o ventana,
// reglas de selección con teclas, banda elástica, ventana de zoom y barra por ratón.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculo/fabricaModelos.h"
#include "comun/avisos.h"
#include "interfaz/lienzo.h"
#include "interfaz/puntero.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

EstadoVista vistaDe(double sup, double izq, double ancho, double alto)
{
    LienzoGrabado l;
    EstadoVista v;
    v.vistaBase = VentanaVista{sup, izq, ancho, alto};
    fijarVistaActual(v, sup, izq, ancho, alto);
    escalaFondo(v, l);
    return v;
}

Seleccion seleccionPara(const Modelo &m)
{
    Seleccion s;
    s.nudoSel.recrear(m.nNudos);
    s.barraSel.recrear(m.nBarras);
    return s;
}

// Pórtico: 1 (0, 0), 2 (400, 0), 3 (0, 300), 4 (400, 300); pilares 1-3, 2-4 y viga 3-4.
Modelo portal()
{
    FabricaModelo f;
    f.nudo(0, 0);
    f.nudo(400, 0);
    f.nudo(0, 300);
    f.nudo(400, 300);
    f.barra(1, 3, 0);
    f.barra(2, 4, 0);
    f.barra(3, 4, 0);
    return f.construir();
}

Rectangulo punto(double x, double y) { return {x, y, x, y}; }

} // namespace

TEST(Puntero, NudoCercanoDistanciasYEmpates)
{
    FabricaModelo f;
    f.nudo(0, 0);
    f.nudo(40, 0);
    f.nudo(1000.4, 500.6);  // se mide desde (1000, 501)
    const Modelo m = f.construir();
    const EstadoVista v = vistaDe(1000, -100, 1200, 1200);
    struct Caso {
        double x, y;
        int nudo;
    };
    const std::vector<Caso> casos = {
        {0, 20, 1},     {0, 29.99, 1},  {0, 30, 0},    {0, -35, 0},   {20, 0, 1},
        {21, 0, 2},     {19, 0, 1},     {40, 29, 2},   {1000, 530.9, 3}, {1000, 531, 0},
        {-15, 0, 1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(nudoCercano(m, v, c.x, c.y), c.nudo) << c.x << ',' << c.y;

    // Con una vista menor de 30 cm la tolerancia es su lado mayor.
    const EstadoVista pequena = vistaDe(10, -10, 20, 12);
    EXPECT_EQ(nudoCercano(m, pequena, 0, 19), 1);
    EXPECT_EQ(nudoCercano(m, pequena, 0, 21), 0);
}

TEST(Puntero, BarraCercanaPorSusLados)
{
    FabricaModelo f;
    f.nudo(0, 0);        // 1
    f.nudo(400, 0);      // 2
    f.nudo(100, 1000);   // 3: pie del pilar inclinado hacia la izquierda
    f.nudo(0, 1600);     // 4
    f.nudo(1000, 0);     // 5
    f.nudo(1300, 400);   // 6
    f.barra(1, 2, 0);    // 1 horizontal
    f.barra(3, 4, 0);    // 2 empieza a la derecha de su final (imperfección a la izquierda)
    f.barra(5, 6, 0);    // 3 oblicua 3-4-5
    f.barra(6, 5, 0);    // 4 la misma al revés: empate con la 3
    const Modelo m = f.construir();
    const EstadoVista v = vistaDe(2000, -200, 2000, 2000);
    struct Caso {
        const char *que;
        double x, y;
        int barra;
    };
    const std::vector<Caso> casos = {
        {"encima de la horizontal", 200, 20, 1},
        {"a 30 cm de la horizontal", 200, -30, 0},
        {"más allá del final, en línea", 410, 0, 0},
        {"antes del inicio, en línea", -5, 0, 0},
        {"10 cm al lado del pilar inclinado", 60, 1300, 2},
        {"más allá del pilar inclinado", -10, 1600, 0},
        {"oblicua (empate, la de número menor)", 1150, 200 + 5, 3},
        {"a 30 cm de la oblicua", 1150, 250, 0},
    };
    for (const auto &c : casos) EXPECT_EQ(barraCercana(m, v, c.x, c.y), c.barra) << c.que;
}

TEST(Puntero, ClicOVentanaA5cm)
{
    EXPECT_TRUE(esClic({0, 0, 4.99, 4.99}));
    EXPECT_FALSE(esClic({0, 0, 5, 0}));
    EXPECT_FALSE(esClic({0, 0, 0, 5}));
    EXPECT_TRUE(esClic({-2, -2, 2.5, 2.5}));
}

TEST(Puntero, ClicMasAllaDelFinalSeleccionaElNudoYNoLaBarra)
{
    const Modelo m = portal();
    const EstadoVista v = vistaDe(400, -100, 600, 500);
    Seleccion s = seleccionPara(m);
    seleccionarConPuntero(m, v, s, punto(-10, 300), false);  // en línea con la viga
    EXPECT_EQ(s.nudoSel(3), 1);
    EXPECT_EQ(s.nNudosSel, 1);
    EXPECT_EQ(s.nBarrasSel, 0);

    // Un clic sobre la viga y junto al nudo 4 coge los dos.
    seleccionarConPuntero(m, v, s, punto(390, 295), false);
    EXPECT_EQ(s.barraSel(3), 1);
    EXPECT_EQ(s.nudoSel(4), 1);
    EXPECT_EQ(s.nudoSel(3), 0);
    EXPECT_EQ(s.nNudosSel, 1);
    EXPECT_EQ(s.nBarrasSel, 1);
}

TEST(Puntero, ReglasDeLasTeclasAlSeleccionar)
{
    const Modelo m = portal();
    const EstadoVista v = vistaDe(400, -100, 600, 500);
    Seleccion s = seleccionPara(m);
    // Clic en el pilar izquierdo y, con tecla, en el derecho: quedan los dos.
    seleccionarConPuntero(m, v, s, punto(5, 150), false);
    seleccionarConPuntero(m, v, s, punto(395, 150), true);
    EXPECT_EQ(s.nBarrasSel, 2);
    // Sin tecla, un clic en la viga deja solo la viga.
    seleccionarConPuntero(m, v, s, punto(200, 290), false);
    EXPECT_EQ(s.nBarrasSel, 1);
    EXPECT_EQ(s.barraSel(3), 1);
    // Un clic en el vacío lo quita todo, aun con tecla.
    s.nudoSel(2) = 1;
    seleccionarConPuntero(m, v, s, punto(200, 150), true);
    EXPECT_EQ(s.nBarrasSel, 0);
    EXPECT_EQ(s.nNudosSel, 0);
}

TEST(Puntero, VentanaQueCortaUnaBarra)
{
    const Modelo m = portal();
    const EstadoVista v = vistaDe(400, -100, 600, 500);
    Seleccion s = seleccionPara(m);
    // Ventana alrededor de la mitad izquierda: nudos 1 y 3 y el pilar 1; corta la viga.
    const Rectangulo izquierda{-50, -50, 200, 350};
    seleccionarConPuntero(m, v, s, izquierda, false);
    EXPECT_EQ(s.nudoSel.valores(), (std::vector<std::int32_t>{1, 0, 1, 0}));
    EXPECT_EQ(s.barraSel.valores(), (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_EQ(s.nNudosSel, 2);
    EXPECT_EQ(s.nBarrasSel, 1);

    // Otra ventana en la base, sin tecla: lo de fuera se pierde.
    const Rectangulo base{-50, -50, 450, 50};
    seleccionarConPuntero(m, v, s, base, false);
    EXPECT_EQ(s.nudoSel.valores(), (std::vector<std::int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(s.nBarrasSel, 0);

    // Con tecla, lo seleccionado fuera sobrevive.
    seleccionarConPuntero(m, v, s, izquierda, false);
    seleccionarConPuntero(m, v, s, base, true);
    EXPECT_EQ(s.nudoSel.valores(), (std::vector<std::int32_t>{1, 1, 1, 0}));
    EXPECT_EQ(s.barraSel.valores(), (std::vector<std::int32_t>{1, 0, 0}));
    EXPECT_EQ(s.nNudosSel, 3);

    // Un nudo justo en el borde de la ventana queda fuera.
    seleccionarConPuntero(m, v, s, {0, -50, 450, 50}, false);
    EXPECT_EQ(s.nudoSel.valores(), (std::vector<std::int32_t>{0, 1, 0, 0}));
}

TEST(Puntero, BandaElasticaYBotones)
{
    const EstadoVista v = vistaDe(400, -100, 600, 500);
    EstadoPuntero p;
    // Botón izquierdo: la banda empieza, sigue al puntero y termina al soltar.
    pulsarPuntero(p, v, 100.4, 600.6, true);
    EXPECT_TRUE(p.banda.arrastrando);
    EXPECT_EQ(p.banda.x1, 100);
    EXPECT_EQ(p.banda.y1, 601);
    EXPECT_TRUE(moverPuntero(p, 300.2, 400.2, true));
    EXPECT_FALSE(moverPuntero(p, 300.3, 400.1, true));  // mismo píxel redondeado
    EXPECT_EQ(p.banda.x2, 300);
    EXPECT_EQ(p.banda.y2, 400);
    const Rectangulo r = soltarPuntero(p, v, 310, 390, true);
    EXPECT_FALSE(p.banda.arrastrando);
    EXPECT_EQ(p.banda.x2, 310);
    EXPECT_DOUBLE_EQ(r.xmin, cambioX(v, 100.4));
    EXPECT_DOUBLE_EQ(r.xmax, cambioX(v, 310));
    EXPECT_DOUBLE_EQ(r.ymin, cambioY(v, 390));  // Y del lienzo hacia arriba
    EXPECT_DOUBLE_EQ(r.ymax, cambioY(v, 600.6));
    EXPECT_DOUBLE_EQ(p.pulsadoX, r.xmin);
    EXPECT_DOUBLE_EQ(p.soltadoY, r.ymax);

    // Botón derecho: sin banda, pero la suelta da su punto igual.
    EstadoPuntero q;
    pulsarPuntero(q, v, 500, 500, false);
    EXPECT_FALSE(q.banda.arrastrando);
    EXPECT_FALSE(moverPuntero(q, 510, 510, true));
    const Rectangulo c = soltarPuntero(q, v, 500, 500, false);
    EXPECT_TRUE(esClic(c));
    EXPECT_DOUBLE_EQ(c.xmax, cambioX(v, 500));
}

TEST(Puntero, ClicDerechoSeleccionaComoElIzquierdo)
{
    const Modelo m = portal();
    const EstadoVista v = vistaDe(400, -100, 600, 500);
    Seleccion s = seleccionPara(m);
    EstadoPuntero p;
    const double u = lienzoX(v, 400), w = lienzoY(v, 300);
    pulsarPuntero(p, v, u, w, false);
    seleccionarConPuntero(m, v, s, soltarPuntero(p, v, u, w, false), false);
    EXPECT_EQ(s.nudoSel(4), 1);
    EXPECT_EQ(s.nNudosSel, 1);
}

TEST(Puntero, FormaDelPuntero)
{
    const Modelo m = portal();
    EstadoVista v = vistaDe(400, -100, 600, 500);
    const double u = lienzoX(v, 400), w = lienzoY(v, 300);
    EXPECT_EQ(formaPuntero(m, v, u, w), FormaPuntero::Flecha);
    v.modoBarraRaton = 1;
    EXPECT_EQ(formaPuntero(m, v, u, w), FormaPuntero::Cruz);
    EXPECT_EQ(formaPuntero(m, v, lienzoX(v, 200), w), FormaPuntero::Flecha);
}

TEST(Puntero, ModoDeLaSuelta)
{
    EstadoVista v;
    EXPECT_EQ(modoSuelta(v), ModoSuelta::Seleccion);
    v.modoBarraRaton = 1;
    EXPECT_EQ(modoSuelta(v), ModoSuelta::BarraRaton);
    v.modoZoomVentana = 1;
    EXPECT_EQ(modoSuelta(v), ModoSuelta::ZoomVentana);
}

TEST(Puntero, VentanaDeZoom)
{
    const Modelo m = portal();
    AvisosGrabados av;
    // Un clic sin movimiento no cambia la vista ni pide redibujar.
    EstadoVista v = vistaDe(400, -100, 600, 500);
    v.modoZoomVentana = 1;
    EXPECT_FALSE(zoomVentana(v, m, punto(10, 10), av));
    EXPECT_EQ(v.modoZoomVentana, 0);
    EXPECT_EQ(v.vistaActual.ancho, 600);
    EXPECT_FALSE(zoomVentana(v, m, {0, 10, 100, 10}, av));

    // Una ventana cualquiera, aunque sea diminuta, pasa a ser la vista.
    EXPECT_TRUE(zoomVentana(v, m, {10, 20, 10.5, 20.4}, av));
    EXPECT_EQ(v.vistaActual.sup, 20.4);
    EXPECT_EQ(v.vistaActual.izq, 10);
    EXPECT_EQ(v.vistaActual.ancho, 0.5);
    EXPECT_TRUE(av.registros.empty());

    // Ya por debajo de 1/25 del encuadre en los dos sentidos: "Zoom excesivo" y encuadre.
    EstadoVista w = vistaDe(400, -100, 600, 500);
    fijarVistaActual(w, 10, 10, 23.9, 19);
    EXPECT_TRUE(zoomVentana(w, m, {0, 0, 5, 5}, av));
    ASSERT_EQ(av.registros.size(), 1u);  // sin pitido
    EXPECT_EQ(av.registros[0].texto, "Zoom excesivo");
    EXPECT_EQ(av.registros[0].titulo, "Z O O M");
    EXPECT_EQ(av.registros[0].icono, Icono::Aviso);
    EXPECT_EQ(w.vistaActual.ancho, 400);  // encuadre del pórtico
    EXPECT_EQ(w.vistaActual.alto, 300);

    // Pequeña en un solo sentido: no es el límite.
    AvisosGrabados av2;
    EstadoVista x = vistaDe(400, -100, 600, 500);
    fijarVistaActual(x, 10, 10, 23.9, 21);
    EXPECT_TRUE(zoomVentana(x, m, {0, 0, 5, 5}, av2));
    EXPECT_TRUE(av2.registros.empty());
    EXPECT_EQ(x.vistaActual.ancho, 5);
}

TEST(Puntero, BarraPorRaton)
{
    const Modelo m = portal();
    AvisosGrabados av;
    using Tipo = PasoBarraRaton::Tipo;
    EstadoVista v = vistaDe(400, -100, 600, 500);

    // El mismo nudo dos veces: termina sin barra.
    v.modoBarraRaton = 1;
    EXPECT_EQ(pasoBarraRaton(v, m, 2, 298, av).tipo, Tipo::PrimerNudo);
    EXPECT_EQ(v.primerNudoElegido, 1);
    EXPECT_EQ(v.nudoInicial, 3);
    EXPECT_EQ(pasoBarraRaton(v, m, 0, 300, av).tipo, Tipo::MismoNudo);
    EXPECT_EQ(v.modoBarraRaton, 0);
    EXPECT_EQ(v.primerNudoElegido, 0);

    // Dos nudos ya unidos: aviso y fin.
    v.modoBarraRaton = 1;
    pasoBarraRaton(v, m, 0, 0, av);
    EXPECT_EQ(pasoBarraRaton(v, m, 0, 300, av).tipo, Tipo::Existe);
    EXPECT_EQ(av.textos(), std::vector<std::string>{"Esta barra ya existe"});
    EXPECT_EQ(av.registros[0].titulo, kTituloPrograma);
    EXPECT_EQ(v.modoBarraRaton, 0);

    // Dos nudos libres: la barra la añade quien llama.
    v.modoBarraRaton = 1;
    pasoBarraRaton(v, m, 400, 300, av);
    const PasoBarraRaton p = pasoBarraRaton(v, m, 0, 0, av);
    EXPECT_EQ(p.tipo, Tipo::Anadir);
    EXPECT_EQ(p.inicial, 4);
    EXPECT_EQ(p.nudo, 1);
    EXPECT_EQ(v.modoBarraRaton, 0);

    // En el vacío, tanto al principio como tras el primer nudo, termina.
    v.modoBarraRaton = 1;
    EXPECT_EQ(pasoBarraRaton(v, m, 200, 150, av).tipo, Tipo::SinNudo);
    EXPECT_EQ(v.modoBarraRaton, 0);
    v.modoBarraRaton = 1;
    pasoBarraRaton(v, m, 400, 0, av);
    EXPECT_EQ(pasoBarraRaton(v, m, 200, 150, av).tipo, Tipo::SinNudo);
    EXPECT_EQ(v.primerNudoElegido, 0);
}

TEST(Puntero, MarcaDelPrimerNudo)
{
    const Modelo m = portal();
    EstadoVista v = vistaDe(400, -100, 600, 500);
    LienzoGrabado l;
    l.colorPluma(rgb(1, 2, 3));
    dibujaMarcaNudo(v, m, l, 4);
    const auto textos = l.deTipo(LienzoGrabado::Tipo::Texto);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].texto, " 4");
    EXPECT_EQ(textos[0].tamanoLetra, 18);
    EXPECT_EQ(textos[0].color, rgb(1, 2, 3));
    EXPECT_DOUBLE_EQ(textos[0].u1, lienzoX(v, 400));
    EXPECT_EQ(v.tamanoLetra, 8);
}
