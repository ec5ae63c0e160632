// Pruebas de los diagramas de resultados, del ajuste automático de escalas y de las reglas de las
// cajas de la ventana de escalas.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "calculo/fabricaModelos.h"
#include "calculo/leyesBarra.h"
#include "interfaz/diagramas.h"
#include "interfaz/rotulos.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;
using Tipo = LienzoGrabado::Tipo;
using Primitiva = LienzoGrabado::Primitiva;

namespace {

struct Punto {
    double x, y;
};

// Extremos de una línea grabada, devueltos al mundo.
std::pair<Punto, Punto> enMundo(const EstadoVista &v, const Primitiva &p)
{
    return {{cambioX(v, p.u1), cambioY(v, p.v1)}, {cambioX(v, p.u2), cambioY(v, p.v2)}};
}

void esperaPunto(Punto p, double x, double y, const std::string &que, double tol = 1e-7)
{
    EXPECT_NEAR(p.x, x, tol) << que;
    EXPECT_NEAR(p.y, y, tol) << que;
}

EstadoVista vistaDe(Lienzo &l, double sup, double izq, double ancho, double alto)
{
    EstadoVista v;
    fijarVistaActual(v, sup, izq, ancho, alto);
    escalaFondo(v, l);
    return v;
}

// Viga de (0, 0) a (1000, 0) con sus esfuerzos de extremo.
Modelo viga(const double (&e)[6], double x2 = 1000, double y2 = 0)
{
    FabricaModelo f;
    const int s = f.seccion(2.1e6, 50, 8000);
    const int a = f.nudo(0, 0);
    const int b = f.nudo(x2, y2);
    f.barra(a, b, s);
    Modelo m = f.construir();
    kesto::pruebas::prepararResultados(m);
    for (int k = 1; k <= 6; ++k) m.esfExtremo(k, 1) = e[k - 1];
    m.geomBarra(1, 1) = std::hypot(x2, y2);
    m.hayResultados = 1;
    return m;
}

} // namespace

TEST(DibujaAxiales, ValorConstanteOAxilVariable)
{
    struct Caso {
        double N1, N2;
        bool coma;
        const char *texto;
        Color color;
    } casos[] = {
        {-50, 50, false, "0.49", colores::axilTraccion},     // tracción constante en kN
        {-50, 50, true, "0,49", colores::axilTraccion},
        {50, -50, false, "-0.49", colores::axilCompresion},  // compresión constante
        {10, 30, false, "Axil variable", colores::axilTraccion},
        {30, 10, false, "Axil variable", colores::axilCompresion},
        {0, 0, false, "0.00", colores::axilTraccion},
        // Ruido de redondeo: el texto guarda su signo, la barra va en el color del axil nulo.
        {0.01, -0.01, false, "-0.00", colores::axilTraccion},
        {0.01, -0.01, true, "-0,00", colores::axilTraccion},
        {52, -52, false, "-0.51", colores::axilCompresion},
    };
    for (const auto &c : casos) {
        Modelo m = viga({c.N1, 0, 0, c.N2, 0, 0});
        m.unidadFuerza = "kN";
        m.factorFuerza = kFactorKN;
        m.comaDecimal = c.coma;
        LienzoGrabado l;
        const EstadoVista v = vistaDe(l, 750, 0, 1000, 750);
        dibujaAxiales(v, m, l);
        const auto lineas = l.deTipo(Tipo::Linea);
        const auto textos = l.deTipo(Tipo::Texto);
        ASSERT_EQ(lineas.size(), 1u);
        ASSERT_EQ(textos.size(), 1u);
        EXPECT_EQ(lineas[0].color, c.color) << c.texto;
        EXPECT_EQ(lineas[0].ancho, 1);
        esperaPunto(enMundo(v, lineas[0]).first, 0, 0, c.texto);
        esperaPunto(enMundo(v, lineas[0]).second, 1000, 0, c.texto);
        EXPECT_EQ(textos[0].texto, c.texto);
        EXPECT_EQ(textos[0].color, c.color);
        // En el punto medio, apartado de la barra hacia abajo, que es donde cae el texto.
        EXPECT_NEAR(textos[0].u1, lienzoX(v, 500), 1e-9) << c.texto;
        EXPECT_NEAR(textos[0].v1, lienzoY(v, 0) - kSeparacionRotulo, 1e-9) << c.texto;
    }
}

TEST(DibujaAxiales, ColoresDeImpresora)
{
    Modelo m = viga({-50, 0, 0, 50, 0, 0});
    LienzoGrabado l;
    const EstadoVista v = vistaDe(l, 750, 0, 1000, 750);
    dibujaAxiales(v, m, l, Salida::Impresora);
    EXPECT_EQ(l.deTipo(Tipo::Linea)[0].color, rgb(0, 128, 0));
    EXPECT_EQ(l.deTipo(Tipo::Texto)[0].color, rgb(0, 128, 0));
}

TEST(DibujaFlector, ParabolaDeLaVigaDe1000cm)
{
    // V1 = V2 = 500 kp, M1 = M2 = 0: M(s) = 500 s − s²/2, máximo 125000 kp·cm en el centro.
    Modelo m = viga({0, 500, 0, 0, 500, 0});
    LienzoGrabado l;
    EstadoVista v = vistaDe(l, 750, 0, 1000, 750);
    v.escalaFlector = 0.001;
    dibujaFlector(v, m, l);

    const auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 1u + 2u * 20u + 1u);
    for (const auto &p : lineas) EXPECT_EQ(p.color, colores::flector);
    esperaPunto(enMundo(v, lineas[0]).first, 0, 0, "inicio");
    esperaPunto(enMundo(v, lineas[0]).second, 0, 0, "M(0) = 0");
    int ordenadas = 0;
    for (int j = 1; j <= 20; ++j) {
        const double s = j * 1000.0 / 20;
        const double y = -(500 * s - s * s / 2) * 0.001;  // positivo, por debajo de la barra
        const auto tramo = enMundo(v, lineas[2 * j - 1]);
        const auto ordenada = enMundo(v, lineas[2 * j]);
        esperaPunto(tramo.second, s, y, "tramo " + std::to_string(j));
        esperaPunto(ordenada.first, s, 0, "ordenada " + std::to_string(j));
        esperaPunto(ordenada.second, s, y, "ordenada " + std::to_string(j));
        ++ordenadas;
    }
    EXPECT_EQ(ordenadas, 20);
    esperaPunto(enMundo(v, lineas[20]).second, 500, -125, "centro");
    esperaPunto(enMundo(v, lineas.back()).second, 1000, 0, "cierre");
}

TEST(DibujaFlector, SegundoOrdenSumaAxilPorFlecha)
{
    // Voladizo inclinado con giro en su extremo: flechas distintas de cero en las estaciones.
    Modelo m = viga({-2000, 300, -50000, 2000, -300, 20000}, 600, 800);
    m.despNudo(3, 2) = 0.01;
    m.tipoCalculo = TipoCalculo::segundoOrden;
    LienzoGrabado l;
    EstadoVista v = vistaDe(l, 1000, 0, 1000, 1000);
    v.escalaFlector = 0.002;
    dibujaFlector(v, m, l);

    // A mano: sin carga en el vano M(s) = 300·s + 50000; flecha de la cuerda por el giro 0.01
    // del final, (s³/L² − s²/L)·0.01 (−0.46875, −1.25 y −1.40625 cm); w = M − N1·flecha.
    const auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 42u);
    const double c = 0.6, sn = 0.8;
    const struct {
        int j;
        double w;
    } estaciones[] = {{5, 125000 - 937.5}, {10, 200000 - 2500}, {15, 275000 - 2812.5}};
    for (const auto [j, w] : estaciones) {
        const double s = j * 1000.0 / 20;
        // Por la derecha de la barra: normal (sen, −cos).
        const double x = s * c + w * 0.002 * sn;
        const double y = s * sn - w * 0.002 * c;
        esperaPunto(enMundo(v, lineas[2 * j]).second, x, y, "estación " + std::to_string(j), 1e-6);
    }
}

TEST(DibujaCortante, RectaDeAbajoArribaConDiecinueveOrdenadas)
{
    Modelo m = viga({0, 500, 0, 0, 500, 0});
    LienzoGrabado l;
    EstadoVista v = vistaDe(l, 750, 0, 1000, 750);
    v.escalaCortante = 0.1;
    dibujaCortante(v, m, l);
    const auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 3u + 19u);
    for (const auto &p : lineas) EXPECT_EQ(p.color, colores::cortante);
    // 500 × escala por debajo del nudo inicial, 500 × escala por encima del final.
    esperaPunto(enMundo(v, lineas[0]).second, 0, -50, "P");
    esperaPunto(enMundo(v, lineas[1]).second, 1000, 50, "Q");
    esperaPunto(enMundo(v, lineas[2]).second, 1000, 0, "final");
    for (int j = 1; j <= 19; ++j) {
        const auto o = enMundo(v, lineas[2 + j]);
        esperaPunto(o.first, 50.0 * j, 0, "pie " + std::to_string(j));
        esperaPunto(o.second, 50.0 * j, -50 + 100.0 * j / 20, "ordenada " + std::to_string(j));
    }
}

TEST(DibujaDeformada, CuerdaDesplazadaYFlechaEscalada)
{
    Modelo m = viga({0, 0, 0, 0, 0, 0});
    // Traslación pura: recta desplazada k veces.
    m.despNudo(1, 1) = m.despNudo(1, 2) = 1;
    m.despNudo(2, 1) = m.despNudo(2, 2) = 2;
    LienzoGrabado l;
    EstadoVista v = vistaDe(l, 750, 0, 1000, 750);
    v.escalaDeformada = 10;
    dibujaDeformadaReal(v, m, l);
    auto lineas = l.deTipo(Tipo::Linea);
    ASSERT_EQ(lineas.size(), 20u);
    for (const auto &p : lineas) EXPECT_EQ(p.color, colores::deformada);
    esperaPunto(enMundo(v, lineas[0]).first, 10, 20, "A'");
    for (int j = 1; j <= 20; ++j)
        esperaPunto(enMundo(v, lineas[j - 1]).second, 10 + 50.0 * j, 20, std::to_string(j));

    // Con giro en el extremo la estación 10 se separa de la cuerda k veces su flecha.
    m.despNudo(3, 2) = 0.002;
    l.vaciar();
    dibujaDeformadaReal(v, m, l);
    lineas = l.deTipo(Tipo::Linea);
    // Flecha a mano en el centro: (L/8 − L/4)·0.002 = −0.25 cm, por 10.
    esperaPunto(enMundo(v, lineas[9]).second, 510, 20 - 2.5, "estación 10");
    esperaPunto(enMundo(v, lineas[19]).second, 1010, 20, "B'");
}

TEST(AjustaEscalas, SegunElMayorMomentoCortanteYDesplazamiento)
{
    // Momento en el vano mayor que en los extremos: E2 = 3000, E5 = 1000, L = 1000.
    Modelo m = viga({0, 3000, 100000, 0, 1000, -200000});
    m.despNudo(2, 2) = -0.8;
    m.despNudo(1, 2) = 0.3;
    LienzoGrabado l;
    EstadoVista v = vistaDe(l, 750, 0, 1000, 750);
    double xm = 0;
    const double vano = LeyBarra(m, 1).momentoMaximo(xm, false);
    ASSERT_GT(std::abs(vano), 200000);
    ajustaEscalas(v, m);
    const double alto = v.t.altoVisible;
    EXPECT_DOUBLE_EQ(v.escalaFlector, alto / std::abs(vano) / 7);
    EXPECT_DOUBLE_EQ(v.escalaCortante, alto / 3000 / 9);
    EXPECT_DOUBLE_EQ(v.escalaDeformada, alto / 0.8 / 50);
    EXPECT_EQ(v.escalaCargas, 1);

    // Sin momentos, cortantes ni desplazamientos: se quedan las escalas de partida.
    Modelo sin = viga({-10, 0, 0, 10, 0, 0});
    sin.despNudo(1, 2) = 0.0005;
    EstadoVista w = vistaDe(l, 750, 0, 1000, 750);
    ajustaEscalas(w, sin);
    EXPECT_EQ(w.escalaFlector, 0.00002);
    EXPECT_EQ(w.escalaCortante, 0.01);
    EXPECT_EQ(w.escalaDeformada, 2);
}

TEST(AjustaEscalas, EnSegundoOrdenElMomentoDelVanoNoLlevaTerminoDeSegundoOrden)
{
    // Barra comprimida con giro en el origen: su flecha en el vano daría un término N·f.
    Modelo m = viga({5000, 3000, 100000, -5000, 1000, -200000});
    m.tipoCalculo = TipoCalculo::segundoOrden;
    m.despNudo(3, 1) = 0.05;
    double xm = 0;
    Modelo primerOrden = m;
    primerOrden.tipoCalculo = TipoCalculo::lineal;
    const double vano = LeyBarra(primerOrden, 1).momentoMaximo(xm, true);
    ASSERT_GT(std::abs(vano), 200000);
    // Con el término de segundo orden el máximo sería otro: la prueba distingue.
    ASSERT_GT(std::abs(LeyBarra(m, 1).momentoMaximo(xm, true) - vano), 1000);
    LienzoGrabado l;
    EstadoVista v = vistaDe(l, 750, 0, 1000, 750);
    ajustaEscalas(v, m);
    EXPECT_DOUBLE_EQ(v.escalaFlector, v.t.altoVisible / std::abs(vano) / 7);
}

TEST(EscalasGraficas, TextoConSeisCifrasYValoresPorDefecto)
{
    // La caja muestra seis cifras significativas; las pequeñas, en forma exponencial.
    struct Texto {
        double valor;
        bool coma;
        const char *texto;
    } textos[] = {
        {0.00002, false, "2E-05"},           {0.0000042, false, "4.2E-06"},
        {1e-7 * 1.1, false, "1.1E-07"},      {2.5937424601e-7, false, "2.59374E-07"},
        {0.000164938123, true, "0,000164938"}, {0.0123456789, true, "0,0123457"},
        {2, true, "2"},                      {1234567.89, false, "1234570"},
        {0, false, "0"},
    };
    for (const auto &t : textos) {
        EXPECT_EQ(textoEscala(t.valor, t.coma), t.texto) << t.valor;
        // Leído de nuevo, el texto da la escala con error menor que media unidad de la sexta cifra.
        const CambioEscala r = cambioEscala(t.texto, TipoEscala::Flector, t.coma);
        EXPECT_FALSE(r.textoCorregido.has_value());
        EXPECT_NEAR(r.valor, t.valor, std::abs(t.valor) * 5e-6) << t.texto;
        EXPECT_EQ(r.valor == 0, t.valor == 0) << t.texto;
    }

    struct Caso {
        TipoEscala tipo;
        bool coma;
        const char *texto;
        double valor;
    } defectos[] = {
        {TipoEscala::Cargas, false, "1", 1},
        {TipoEscala::Cortante, false, "0.01", 0.01},
        {TipoEscala::Cortante, true, "0,01", 0.01},
        {TipoEscala::Flector, false, "2E-05", 0.00002},
        {TipoEscala::Deformada, true, "2", 2},
    };
    for (const auto &c : defectos) {
        EXPECT_EQ(textoEscalaPorDefecto(c.tipo, c.coma), c.texto);
        // Letras o vacío: se pone el texto por defecto y la escala toma su valor.
        for (const char *malo : {"abc", "", "1.2.3", "1e", "-"}) {
            const CambioEscala r = cambioEscala(malo, c.tipo, c.coma);
            ASSERT_TRUE(r.textoCorregido.has_value()) << malo;
            EXPECT_EQ(*r.textoCorregido, c.texto);
            EXPECT_DOUBLE_EQ(r.valor, c.valor);
            // El texto por defecto se acepta a su vez.
            const CambioEscala otra = cambioEscala(*r.textoCorregido, c.tipo, c.coma);
            EXPECT_FALSE(otra.textoCorregido.has_value()) << c.texto;
            EXPECT_DOUBLE_EQ(otra.valor, c.valor);
        }
    }
    const CambioEscala bueno = cambioEscala(" 0.5 ", TipoEscala::Cargas, false);
    EXPECT_FALSE(bueno.textoCorregido.has_value());
    EXPECT_EQ(bueno.valor, 0.5);
}

TEST(EscalasGraficas, BotonesMenorYMayorMultiplicanElValorReal)
{
    EXPECT_EQ(pasoEscala(1, TipoEscala::Cargas, false), 0.9);
    EXPECT_EQ(pasoEscala(0.01, TipoEscala::Cortante, true), 0.01 * 1.1);
    // Muy por debajo de lo que cabía en cinco decimales, los pasos siguen siendo del 10 %.
    double k = 3e-9;
    for (int i = 0; i < 10; ++i) k = pasoEscala(k, TipoEscala::Flector, true);
    EXPECT_NEAR(k, 3e-9 * std::pow(1.1, 10), 3e-9 * std::pow(1.1, 10) * 1e-12);
    // Una escala nula vuelve a la de partida; una positiva nunca llega a 0.
    EXPECT_EQ(pasoEscala(0, TipoEscala::Flector, true), 0.00002);
    EXPECT_EQ(pasoEscala(0, TipoEscala::Deformada, false), 2);
    const double minima = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(pasoEscala(minima, TipoEscala::Cargas, false), minima);
    double d = 1;
    for (int i = 0; i < 20000; ++i) d = pasoEscala(d, TipoEscala::Cargas, false);
    EXPECT_GT(d, 0);
    EXPECT_EQ(pasoEscala(std::numeric_limits<double>::max(), TipoEscala::Cargas, true),
              std::numeric_limits<double>::max());
}

TEST(EscalasGraficas, LecturaDeNumeros)
{
    struct Caso {
        const char *texto;
        bool coma;
        std::optional<double> valor;
    } casos[] = {
        {"1.5", false, 1.5},   {" 1.5 ", false, 1.5}, {"1,5", true, 1.5},
        {"1,5", false, {}},    {"1.5", true, {}},     {"-2E-05", false, -0.00002},
        {"+3e2", false, 300},  {".5", false, 0.5},    {"5.", false, 5},
        {"", false, {}},       {" ", false, {}},      {".", false, {}},
        {"1e", false, {}},     {"1e999", false, {}},  {"12abc", false, {}},
        {"E5", false, {}},
    };
    for (const auto &c : casos) EXPECT_EQ(leerNumero(c.texto, c.coma), c.valor) << c.texto;
}

TEST(EscalasGraficas, ValorYFijarPorTipo)
{
    EstadoVista v;
    const TipoEscala tipos[] = {TipoEscala::Cargas, TipoEscala::Cortante, TipoEscala::Flector,
                                TipoEscala::Deformada};
    double k = 1;
    for (TipoEscala t : tipos) fijarEscala(v, t, k++);
    EXPECT_EQ(v.escalaCargas, 1);
    EXPECT_EQ(v.escalaCortante, 2);
    EXPECT_EQ(v.escalaFlector, 3);
    EXPECT_EQ(v.escalaDeformada, 4);
    EXPECT_EQ(valorEscala(v, TipoEscala::Flector), 3);
}
