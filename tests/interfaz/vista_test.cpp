// Pruebas de la vista: márgenes, centrado, conversiones, encuadre, zoom y orden del redibujado.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculo/fabricaModelos.h"
#include "modelo/seleccion.h"
#include "comun/avisos.h"
#include "interfaz/diagramas.h"
#include "interfaz/dibujo.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

EstadoVista vistaCon(double sup, double izq, double ancho, double alto, Lienzo &l)
{
    EstadoVista v;
    fijarVistaActual(v, sup, izq, ancho, alto);
    escalaFondo(v, l);
    return v;
}

// Rectángulo de 1000 × 600 cm con el origen en una esquina.
Modelo rectangulo()
{
    // Nodes (0, 0), fixed with flags 1, 1, 1, then (1000, 0) and (1000, 600), joined by two bars
    // with section 0; the bounding box is 1000 × 600.
    FabricaModelo f;
    const int a = f.nudo(0, 0, 1, 1, 1);
    const int b = f.nudo(1000, 0);
    const int c = f.nudo(1000, 600);
    f.barra(a, b, 0);
    f.barra(b, c, 0);
    return f.construir();
}

} // namespace

TEST(Vista, TablaDeMargenes)
{
    struct Caso {
        double ancho, alto, margen;
    } casos[] = {
        {8, 5, 1},     {20, 5, 2},      {100, 5, 4},   {0, 50, 5},   {25, 5, 1},
        {24.9, 5, 2},  {25.5, 5, 1.02}, {10, 5, 2},    {9.99, 5, 1}, {3, 5, 1},
        {2.99, 5, 0},  {0.5, 5, 0},
    };
    LienzoGrabado l;
    for (const auto &c : casos) {
        // Examples: a width of 8 gives a margin of 1, 20 gives 2, 100 gives 4, and a zero width
        // with height 50 gives 5; widths below 3 get no margin.
        EXPECT_DOUBLE_EQ(margenVista(c.ancho, c.alto), c.margen) << c.ancho << " x " << c.alto;
        // El margen agranda la ventana por los dos lados de la dimensión que decide.
        const EstadoVista v = vistaCon(100, 0, c.ancho, c.alto, l);
        EXPECT_DOUBLE_EQ(v.t.margen, c.margen);
        // When the width is at least 4/3 of the height, the width decides and gets one margin on
        // each side. Otherwise the height decides and gets 0.75 of a margin on each side, 1.5 in
        // all, which keeps the 4:3 ratio.
        if (c.ancho >= 4 * v.vistaActual.alto / 3.0)
            EXPECT_DOUBLE_EQ(v.t.anchoVisible, c.ancho + 2 * c.margen) << c.ancho;
        else
            EXPECT_DOUBLE_EQ(v.t.altoVisible, v.vistaActual.alto + 1.5 * c.margen) << c.ancho;
        // Whatever decides, the visible area keeps the 1024 × 768 canvas ratio, so its height is
        // 0.75 of its width.
        EXPECT_DOUBLE_EQ(v.t.altoVisible, 0.75 * v.t.anchoVisible);
    }
}

TEST(Vista, EstructurasAltaYAnchaCentradas)
{
    LienzoGrabado l;
    struct Caso {
        double sup, izq, ancho, alto;
        bool decideAncho;
    } casos[] = {
        {600, 0, 1000, 300, true},      // ancha: llena el ancho, centrada en vertical
        {1000, -50, 100, 1000, false},  // alta: llena el alto, centrada en horizontal
        {300, 200, 400, 300, true},     // exactamente 4:3
    };
    for (const auto &c : casos) {
        const EstadoVista v = vistaCon(c.sup, c.izq, c.ancho, c.alto, l);
        const double m = v.t.margen;
        // El centro de la ventana cae en el centro del lienzo.
        const double u = lienzoX(v, c.izq + c.ancho / 2) - v.t.origenX;
        const double w = v.t.origenY - lienzoY(v, c.sup - c.alto / 2);
        EXPECT_NEAR(u, 512, 1e-9) << c.ancho;
        EXPECT_NEAR(w, 384, 1e-9) << c.ancho;
        if (c.decideAncho) {
            // Los bordes izquierdo y derecho quedan a un margen de los del lienzo.
            EXPECT_NEAR(lienzoX(v, c.izq) - v.t.origenX, m * v.t.factorX, 1e-9);
            EXPECT_NEAR(lienzoX(v, c.izq + c.ancho) - v.t.origenX, 1024 - m * v.t.factorX, 1e-9);
        } else {
            // Los bordes superior e inferior quedan a 0,75 márgenes de los del lienzo.
            EXPECT_NEAR(v.t.origenY - lienzoY(v, c.sup), 0.75 * m * -v.t.factorY, 1e-9);
            EXPECT_NEAR(v.t.origenY - lienzoY(v, c.sup - c.alto), 768 - 0.75 * m * -v.t.factorY,
                        1e-9);
        }
        // El lienzo recibe las coordenadas: esquina superior izquierda (origenX, origenY).
        EXPECT_EQ(l.origenX(), v.t.origenX);
        EXPECT_EQ(l.origenY(), v.t.origenY);
        // The canvas origin is the same point as the world's top-left corner, so origenX +
        // anchoVisible maps to origenX + 1024, and likewise for y with 768.
        EXPECT_NEAR(lienzoX(v, v.t.origenX + v.t.anchoVisible), v.t.origenX + 1024, 1e-9);
        EXPECT_NEAR(lienzoY(v, v.t.origenY - v.t.altoVisible), v.t.origenY - 768, 1e-9);
    }
}

TEST(Vista, CambioXYDevuelveElPuntoDelMundo)
{
    LienzoGrabado l;
    // The last window has zero width, so the round trip must also hold when the height alone
    // decides the scale.
    const double vistas[][4] = {
        {600, 0, 1000, 600}, {1e5, -3e5, 2e5, 1e5}, {12, 7, 8, 30}, {50, 0, 0, 50}};
    const double puntos[][2] = {{0, 0}, {1000, 600}, {-123.456, 789.01}, {1e5, -2e5}};
    for (const auto &vw : vistas) {
        const EstadoVista v = vistaCon(vw[0], vw[1], vw[2], vw[3], l);
        for (const auto &p : puntos) {
            // The tolerance grows with the size of the coordinates and of the window, because the
            // error is relative.
            const double tol = 1e-9 * (1 + std::abs(p[0]) + std::abs(p[1]) + vw[2] + vw[3]);
            EXPECT_NEAR(cambioX(v, lienzoX(v, p[0])), p[0], tol);
            EXPECT_NEAR(cambioY(v, lienzoY(v, p[1])), p[1], tol);
        }
    }
}

TEST(Vista, AltoRedondeadoAlParYSaturado)
{
    // Halves round to the even neighbour: 37.5 gives 38, 62.5 gives 62, 0.5 gives 0, and -2.5
    // gives -2.
    EXPECT_EQ(redondeaAlto(37.5), 38);
    EXPECT_EQ(redondeaAlto(62.5), 62);
    EXPECT_EQ(redondeaAlto(0.5), 0);
    EXPECT_EQ(redondeaAlto(1.5), 2);
    EXPECT_EQ(redondeaAlto(-2.5), -2);
    // Values beyond int32 saturate at its maximum, and NaN gives 0.
    EXPECT_EQ(redondeaAlto(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(redondeaAlto(std::nan("")), 0);
}

TEST(Vista, EncuadreConElOrigenSiempreDentro)
{
    EstadoVista v;
    {
        FabricaModelo f;
        f.nudo(1000, 500);
        f.nudo(1100, 600);
        // The box is widened to take in the origin: x from 0 to 1100 and y from 0 to 600, with sup
        // the top edge.
        vbescalasBase(v, f.construir());
        EXPECT_EQ(v.vistaBase.izq, 0);
        EXPECT_EQ(v.vistaBase.ancho, 1100);
        EXPECT_EQ(v.vistaBase.sup, 600);
        EXPECT_EQ(v.vistaBase.alto, 600);
    }
    {
        FabricaModelo f;
        f.nudo(-500, -300);
        f.nudo(-200, -100);
        // With negative coordinates the box reaches up to the origin: izq -500, sup 0.
        vbescalasBase(v, f.construir());
        EXPECT_EQ(v.vistaBase.izq, -500);
        EXPECT_EQ(v.vistaBase.ancho, 500);
        EXPECT_EQ(v.vistaBase.sup, 0);
        EXPECT_EQ(v.vistaBase.alto, 300);
    }
    {
        // Menos de dos nudos: ventana fija de 200 × 200.
        FabricaModelo f;
        f.nudo(5000, 5000);
        vbescalasBase(v, f.construir());
        EXPECT_EQ(v.vistaBase.sup, 100);
        EXPECT_EQ(v.vistaBase.izq, -100);
        EXPECT_EQ(v.vistaBase.ancho, 200);
        EXPECT_EQ(v.vistaBase.alto, 200);
        // La activación con un nudo la centra en él; sin nudos, de (0, 100) a (100, 0).
        vistaEstructuraPequena(v, f.construir());
        EXPECT_EQ(v.vistaBase.sup, 5100);
        EXPECT_EQ(v.vistaBase.izq, 4900);
        EXPECT_EQ(v.vistaBase.ancho, 200);
        // An empty model gets a window from (0, 100) to (100, 0), 100 on each side.
        vistaEstructuraPequena(v, Modelo{});
        EXPECT_EQ(v.vistaBase.sup, 100);
        EXPECT_EQ(v.vistaBase.izq, 0);
        EXPECT_EQ(v.vistaBase.ancho, 100);
        EXPECT_EQ(v.vistaBase.alto, 100);
    }
    // escalasIniciales copia la ventana de encuadre, con el alto redondeado.
    v.vistaBase = VentanaVista{10, 0, 30, 12.5};
    escalasIniciales(v);
    EXPECT_TRUE(v.hayVistaActual);
    EXPECT_EQ(v.vistaActual.alto, 12);
    EXPECT_EQ(v.vistaActual.ancho, 30);
}

TEST(Vista, ZoomInCincoVecesYLaSextaSeRechaza)
{
    Modelo m = rectangulo();
    EstadoVista v;
    LienzoGrabado l;
    AvisosGrabados avisos;
    // encuadrar must leave the base window at the rectangle's 1000 × 600 for the numbers below to
    // hold.
    encuadrar(v, m, Seleccion{}, l);
    ASSERT_EQ(v.vistaBase.ancho, 1000);
    ASSERT_EQ(v.vistaBase.alto, 600);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(zoomAmpliar(v, m, Seleccion{}, l, avisos)) << k;
        // Se reduce a la mitad alrededor de su centro.
        EXPECT_DOUBLE_EQ(v.vistaActual.izq + v.vistaActual.ancho / 2, 500) << k;
    }
    EXPECT_TRUE(avisos.registros.empty());
    // Five halvings: 1000 / 32 = 31.25; the height 600 / 32 = 18.75 rounds to 19.
    EXPECT_DOUBLE_EQ(v.vistaActual.ancho, 31.25);
    EXPECT_EQ(v.vistaActual.alto, 19);

    const std::size_t borradosAntes = l.deTipo(LienzoGrabado::Tipo::Borrar).size();
    // A sixth step is refused with a beep and a warning box, the base window comes back, and the
    // redraw adds another Borrar.
    EXPECT_FALSE(zoomAmpliar(v, m, Seleccion{}, l, avisos));
    ASSERT_EQ(avisos.registros.size(), 2u);
    EXPECT_EQ(avisos.registros[0].tipo, AvisosGrabados::Registro::Tipo::Pitido);
    EXPECT_EQ(avisos.registros[1].texto, "Zoom excesivo");
    EXPECT_EQ(avisos.registros[1].titulo, "Z O O M");
    EXPECT_EQ(avisos.registros[1].icono, Icono::Aviso);
    // Vuelve el encuadre y se redibuja.
    EXPECT_EQ(v.vistaActual.izq, 0);
    EXPECT_EQ(v.vistaActual.sup, 600);
    EXPECT_EQ(v.vistaActual.ancho, 1000);
    EXPECT_EQ(v.vistaActual.alto, 600);
    EXPECT_GT(l.deTipo(LienzoGrabado::Tipo::Borrar).size(), borradosAntes);
}

TEST(Vista, ZoomOutCincoVecesYLaSextaSeRechaza)
{
    Modelo m = rectangulo();
    EstadoVista v;
    LienzoGrabado l;
    AvisosGrabados avisos;
    encuadrar(v, m, Seleccion{}, l);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(zoomReducir(v, m, Seleccion{}, l, avisos)) << k;
        EXPECT_DOUBLE_EQ(v.vistaActual.izq + v.vistaActual.ancho / 2, 500) << k;
        EXPECT_DOUBLE_EQ(v.vistaActual.sup - v.vistaActual.alto / 2.0, 300) << k;
    }
    // Five doublings: 1000 × 32 = 32000 and 600 × 32 = 19200, about the same centre (500, 300).
    EXPECT_DOUBLE_EQ(v.vistaActual.ancho, 32000);
    EXPECT_EQ(v.vistaActual.alto, 19200);
    EXPECT_FALSE(zoomReducir(v, m, Seleccion{}, l, avisos));
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"Zoom excesivo"});
    EXPECT_EQ(v.vistaActual.ancho, 1000);
    EXPECT_EQ(v.vistaActual.alto, 600);
}

TEST(Vista, ZoomQueDejariaLaVentanaSinTamanoSeRechaza)
{
    // Nudos sobre el eje Y a 1 cm: el encuadre no tiene ancho y el primer paso dejaría el alto
    // en 0 (0,5 redondeado al par).
    FabricaModelo f;
    f.nudo(0, 0);
    f.nudo(0, 1);
    Modelo m = f.construir();
    EstadoVista v;
    LienzoGrabado l;
    AvisosGrabados avisos;
    encuadrar(v, m, Seleccion{}, l);
    const Transformacion antes = v.t;
    EXPECT_FALSE(zoomAmpliar(v, m, Seleccion{}, l, avisos));
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"Zoom excesivo"});
    // After the refusal the height is still 1 and the transform is unchanged.
    EXPECT_EQ(v.vistaActual.alto, 1);
    EXPECT_DOUBLE_EQ(v.t.anchoVisible, antes.anchoVisible);

    // Una ventana sin tamaño (puesta desde fuera) no estropea la transformación anterior.
    fijarVistaActual(v, 0, 0, 0, 0);
    escalaFondo(v, l);
    EXPECT_DOUBLE_EQ(v.t.anchoVisible, antes.anchoVisible);
    EXPECT_TRUE(std::isfinite(v.t.factorX));
}

TEST(Vista, SinEncuadreNoSeDibujaNiSeHaceZoom)
{
    Modelo m = rectangulo();
    EstadoVista v;
    LienzoGrabado l;
    AvisosGrabados avisos;
    // With no window yet, zoom is refused, and no warning is issued.
    EXPECT_FALSE(zoomAmpliar(v, m, Seleccion{}, l, avisos));
    salidasGraficas(v, m, Seleccion{}, l);
    // Solo el borrado: sin transformación no se dibuja nada.
    ASSERT_EQ(l.primitivas.size(), 1u);
    EXPECT_EQ(l.primitivas[0].tipo, LienzoGrabado::Tipo::Borrar);
    EXPECT_TRUE(avisos.registros.empty());
}

namespace {

// Colores de las líneas en orden, agrupando los seguidos iguales.
std::vector<Color> bloquesDeColor(const LienzoGrabado &l)
{
    // Only lines count. A new entry starts when the colour differs from the last one, so the
    // result lists the drawing layers in order.
    std::vector<Color> r;
    for (const auto &p : l.primitivas)
        if (p.tipo == LienzoGrabado::Tipo::Linea && (r.empty() || !(r.back() == p.color)))
            r.push_back(p.color);
    return r;
}

// Viga en voladizo cargada, con resultados puestos a mano.
Modelo vigaConResultados()
{
    FabricaModelo f;
    // Cantilever: node a fixed with flags 1, 1, 1, node b free at x = 1000. Hypothesis 1 puts -2
    // on the bar and -500 at the tip.
    const int s = f.seccion(2.1e6, 50, 5000);
    const int a = f.nudo(0, 0, 1, 1, 1);
    const int b = f.nudo(1000, 0);
    f.barra(a, b, s);
    f.cargaBarra(1, 1, 0, -2);
    f.cargaNudo(1, 2, 0, -500, 0);
    Modelo m = f.construir();
    // prepararResultados is called before the end forces, tip displacements and hayResultados are
    // set by hand.
    kesto::pruebas::prepararResultados(m);
    m.geomBarra(1, 1) = 1000;
    // Compresión constante, cortante y momento de voladizo, flecha en la punta.
    const double e[6] = {100, 2500, -1.5e6, -100, -500, 0};
    for (int k = 1; k <= 6; ++k) m.esfExtremo(k, 1) = e[k - 1];
    m.despNudo(2, 2) = -3;
    m.despNudo(3, 2) = -0.004;
    m.hayResultados = 1;
    return m;
}

} // namespace

TEST(Vista, SalidasGraficasDibujaEnSuOrden)
{
    Modelo m = vigaConResultados();
    EstadoVista v;
    v.interruptores.dibujaCargas = true;
    v.interruptores.mostrarAxial = true;
    v.interruptores.mostrarCortante = true;
    v.interruptores.mostrarFlector = true;
    v.interruptores.mostrarDeformadaReal = true;
    LienzoGrabado l;
    encuadrar(v, m, Seleccion{}, l);

    ASSERT_FALSE(l.primitivas.empty());
    EXPECT_EQ(l.primitivas.front().tipo, LienzoGrabado::Tipo::Borrar);
    // Expected layer order: bars, loads, shear, moment, deformed shape, axial compression,
    // supports.
    const std::vector<Color> esperado = {colores::barra,    colores::carga,
                                         colores::cortante, colores::flector,
                                         colores::deformada, colores::axilCompresion,
                                         colores::sustentacion};
    EXPECT_EQ(bloquesDeColor(l), esperado);

    // Sin resultados válidos no hay diagramas, aunque sigan marcados.
    m.hayResultados = 0;
    l.vaciar();
    salidasGraficas(v, m, Seleccion{}, l);
    EXPECT_EQ(bloquesDeColor(l),
              (std::vector<Color>{colores::barra, colores::carga, colores::sustentacion}));

    // Cada interruptor quita lo suyo.
    v.interruptores.geometriaPorticoBase = false;
    v.interruptores.dibujaCargas = false;
    l.vaciar();
    salidasGraficas(v, m, Seleccion{}, l);
    EXPECT_EQ(bloquesDeColor(l), std::vector<Color>{colores::sustentacion});
    v.interruptores.mostrarSustentaciones = false;
    l.vaciar();
    salidasGraficas(v, m, Seleccion{}, l);
    EXPECT_TRUE(bloquesDeColor(l).empty());
}

TEST(Vista, ReiniciosDeResultadosYDibujo)
{
    Modelo m = vigaConResultados();
    // Rows 4 and 5 of the bar definition are set so the test can see that anulaResultados clears
    // them.
    m.defBarra(4, 1) = 3;
    m.defBarra(5, 1) = -3;
    EstadoVista v;
    v.modoZoomVentana = v.modoBarraRaton = v.primerNudoElegido = 1;
    v.escalaFlector = 7;
    v.interruptores.mostrarFlector = true;

    anulaResultados(v, m);
    EXPECT_EQ(v.modoZoomVentana + v.modoBarraRaton + v.primerNudoElegido, 0);
    EXPECT_EQ(m.hayResultados, 0);
    EXPECT_EQ(m.defBarra(4, 1), 0);
    EXPECT_EQ(m.defBarra(5, 1), 0);
    // No toca las marcas ni las escalas.
    EXPECT_TRUE(v.interruptores.mostrarFlector);
    EXPECT_EQ(v.escalaFlector, 7);

    m.hayResultados = 1;
    v.modoBarraRaton = 1;
    v.tamanoLetra = 8;
    v.escalaCargas = v.escalaCortante = v.escalaDeformada = 5;
    // inicializarDibujo restores the letter size and every scale to fixed values, whatever they
    // were before, and also clears the results and the mouse mode.
    inicializarDibujo(v, m);
    EXPECT_EQ(v.tamanoLetra, 9);
    EXPECT_EQ(v.escalaDeformada, 2);
    EXPECT_EQ(v.escalaCortante, 0.01);
    EXPECT_EQ(v.escalaCargas, 1);
    EXPECT_EQ(v.escalaFlector, 0.00002);
    EXPECT_EQ(m.hayResultados, 0);
    EXPECT_EQ(v.modoBarraRaton, 0);

    v.interruptores.mostrarAxial = v.interruptores.mostrarCortante = true;
    v.interruptores.mostrarDeformadaReal = true;
    v.interruptores.geometriaPorticoBase = false;
    v.interruptores.mostrarNudos = true;
    // All four diagram toggles are turned off and the base geometry is turned back on; the node
    // marks stay as they were.
    actualizaMenusGraficas(v);
    const Interruptores &i = v.interruptores;
    EXPECT_FALSE(i.mostrarAxial || i.mostrarCortante || i.mostrarFlector || i.mostrarDeformadaReal);
    EXPECT_TRUE(i.geometriaPorticoBase);
    EXPECT_TRUE(i.mostrarNudos);
}
