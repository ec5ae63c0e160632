// lienzoQt_test.cpp — el lienzo QPainter: lienzo lógico estirado con la Y hacia arriba, pluma,
// círculos redondos, arcos, textos sin estirar, recorte de coordenadas enormes e imagen guardada.
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "calculo/fabricaModelos.h"
#include "modelo/seleccion.h"
#include "gui/aplicacionPruebas.h"
#include "interfaz/dibujo.h"
#include "interfaz/ventanas/lienzoQt.h"
#include "interfaz/vista.h"

namespace kesto {
namespace {

const QRgb kFondo = qRgb(0, 0, 80);
const QRgb kBlanco = qRgb(255, 255, 255);

bool esFondo(const QImage &img, int x, int y) { return img.pixel(x, y) == kFondo; }

int pixelesDeColor(const QImage &img, QRgb c, QRect zona)
{
    int n = 0;
    zona = zona.intersected(img.rect());
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (img.pixel(x, y) == c) ++n;
    return n;
}

class LienzoQtPrueba : public ::testing::Test {
protected:
    void SetUp() override { pruebas::aplicacionPruebas(); }
};

TEST_F(LienzoQtPrueba, LienzoLogicoEstiradoConLaYHaciaArriba)
{
    // El mismo segmento en dos tamaños: cae en la misma fracción de la imagen.
    for (QSize tam : {QSize(1024, 768), QSize(2048, 384)}) {
        LienzoImagen l(tam);
        l.fijarOrigen(1000, 500);
        l.borrar();
        l.colorPluma(rgb(255, 255, 255));
        // De un cuarto a tres cuartos del ancho, a un cuarto del alto desde arriba.
        l.linea(1000 + 256, 500 - 192, 1000 + 768, 500 - 192);
        // Un punto más arriba en el lienzo queda más arriba en la imagen.
        l.punto(1000 + 512, 500 - 96);
        const QImage &img = l.imagen();
        const int fila = tam.height() / 4;
        const int x0 = tam.width() / 4, x1 = 3 * tam.width() / 4;
        EXPECT_EQ(img.pixel((x0 + x1) / 2, fila), kBlanco) << tam.width();
        EXPECT_EQ(img.pixel(x0 + 2, fila), kBlanco);
        EXPECT_EQ(img.pixel(x1 - 2, fila), kBlanco);
        EXPECT_TRUE(esFondo(img, x0 - 3, fila));
        EXPECT_TRUE(esFondo(img, x1 + 3, fila));
        EXPECT_TRUE(esFondo(img, (x0 + x1) / 2, fila + 3));
        EXPECT_EQ(img.pixel(tam.width() / 2, tam.height() / 8), kBlanco);
        EXPECT_TRUE(esFondo(img, 2, 2));
    }
}

TEST_F(LienzoQtPrueba, AnchoYEstiloDeLaPluma)
{
    LienzoImagen l(QSize(1024, 768));
    l.fijarOrigen(0, 768);
    l.borrar();
    l.colorPluma(rgb(255, 255, 255));
    l.anchoPluma(1);
    l.linea(100, 700, 900, 700);  // fila 68
    l.anchoPluma(4);
    l.linea(100, 500, 900, 500);  // fila 268
    l.anchoPluma(1);
    l.estiloPluma(EstiloLinea::Punteada);
    l.linea(100, 300, 900, 300);  // fila 468
    const QImage &img = l.imagen();
    const auto grosor = [&](int x, int fila) {
        return pixelesDeColor(img, kBlanco, QRect(x, fila - 6, 1, 13));
    };
    EXPECT_EQ(grosor(500, 68), 1);
    EXPECT_EQ(grosor(500, 268), 4);
    // Punteada: a lo largo de la línea hay huecos.
    const int blancos = pixelesDeColor(img, kBlanco, QRect(100, 468, 800, 1));
    EXPECT_GT(blancos, 100);
    EXPECT_LT(blancos, 700);
}

TEST_F(LienzoQtPrueba, CirculosRedondosYArcoAbiertoArribaALaDerecha)
{
    // Lienzo estirado el doble a lo ancho: el radio se mide en unidades X y el círculo es redondo.
    LienzoImagen l(QSize(2048, 768));
    l.fijarOrigen(0, 768);
    l.borrar();
    l.colorPluma(rgb(255, 0, 0));
    l.circulo(256, 384, 50, false);  // centro (512, 384) px, radio 100 px
    l.colorPluma(rgb(0, 255, 0));
    l.circulo(768, 384, 10, true);   // centro (1536, 384), radio 20 px, relleno
    l.colorPluma(rgb(255, 255, 255));
    l.arco(512, 384, 100, std::numbers::pi / 2, 2 * std::numbers::pi);  // centro (1024, 384)
    const QImage &img = l.imagen();
    const QRgb rojo = qRgb(255, 0, 0);
    EXPECT_GT(pixelesDeColor(img, rojo, QRect(610, 380, 5, 9)), 0);   // a la derecha
    EXPECT_GT(pixelesDeColor(img, rojo, QRect(508, 282, 9, 5)), 0);   // arriba
    EXPECT_GT(pixelesDeColor(img, rojo, QRect(508, 482, 9, 5)), 0);   // abajo
    EXPECT_TRUE(esFondo(img, 512, 384));                              // sin relleno
    EXPECT_EQ(img.pixel(1536, 384), qRgb(0, 255, 0));                 // relleno
    EXPECT_EQ(img.pixel(1536 + 10, 384 - 10), qRgb(0, 255, 0));
    EXPECT_TRUE(esFondo(img, 1536 + 25, 384));
    // Arco de radio 200 px: cuadrante superior derecho abierto, los otros tres dibujados.
    const double r = 200 / std::sqrt(2.0);
    const auto hay = [&](double dx, double dy) {
        return pixelesDeColor(img, kBlanco,
                              QRect(int(1024 + dx) - 3, int(384 + dy) - 3, 7, 7)) > 0;
    };
    EXPECT_FALSE(hay(r, -r));
    EXPECT_TRUE(hay(-r, -r));
    EXPECT_TRUE(hay(-r, r));
    EXPECT_TRUE(hay(r, r));
}

TEST_F(LienzoQtPrueba, TextoConSuEsquinaSuperiorIzquierdaYSinEstirar)
{
    LienzoImagen normal(QSize(1024, 768));
    LienzoImagen alta(QSize(1024, 1536));
    for (LienzoImagen *l : {&normal, &alta}) {
        l->tamanoLetra(12);
        l->fijarOrigen(0, 768);
        l->borrar();
        l->colorPluma(rgb(255, 255, 255));
    }
    // La letra tiene los mismos píxeles en las dos: en unidades del lienzo, la mitad de alta.
    EXPECT_NEAR(alta.altoTexto(" 12") * 2, normal.altoTexto(" 12"), 1e-9);
    EXPECT_NEAR(alta.anchoTexto(" 12"), normal.anchoTexto(" 12"), 1e-9);
    EXPECT_GT(normal.anchoTexto("Axil variable"), normal.anchoTexto(" 7"));

    normal.texto(400, 400, "Axil variable");
    const QImage &img = normal.imagen();
    const int arriba = 368;  // fila de la posición del texto
    const int ancho = int(std::ceil(normal.anchoTexto("Axil variable")));
    const int alto = int(std::ceil(normal.altoTexto("Axil variable")));
    EXPECT_GT(pixelesDeColor(img, kBlanco, QRect(400, arriba, ancho, alto)), 20);
    EXPECT_EQ(pixelesDeColor(img, kBlanco, QRect(380, arriba - 40, 300, 39)), 0);
    EXPECT_EQ(pixelesDeColor(img, kBlanco, QRect(360, arriba, 39, alto)), 0);
}

TEST_F(LienzoQtPrueba, CoordenadasEnormesONoNumericasNoRompenNada)
{
    LienzoImagen l(QSize(800, 600));
    l.fijarOrigen(0, 768);
    l.borrar();
    l.colorPluma(rgb(255, 255, 255));
    // Un zoom muy grande da coordenadas enormes: se recorta y se ve el tramo visible entero.
    l.linea(-1e12, 384, 1e12, 384);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    l.linea(nan, 0, 100, 100);
    l.linea(0, 0, inf, 100);
    l.punto(nan, nan);
    l.circulo(100, 100, inf, false);
    l.arco(nan, 0, 10, 0, 1);
    l.texto(inf, 0, "x");
    l.linea(5000, 5000, 6000, 6000);  // fuera del todo
    const QImage &img = l.imagen();
    EXPECT_EQ(pixelesDeColor(img, kBlanco, QRect(0, 300, 800, 1)), 800);
    EXPECT_EQ(pixelesDeColor(img, kBlanco, img.rect()), 800);
}

TEST_F(LienzoQtPrueba, ImagenGuardadaYRedimensionada)
{
    LienzoImagen l(QSize(400, 300));
    l.fijarOrigen(0, 768);
    l.colorFondo(rgb(10, 20, 30));
    l.borrar();
    l.colorPluma(rgb(255, 255, 255));
    l.linea(0, 384, 1024, 384);
    QImage copia = l.imagen();  // pintar la imagen no la cambia ni la pierde
    l.linea(512, 0, 512, 768);   // se puede seguir dibujando después
    const QImage &img = l.imagen();
    EXPECT_EQ(copia.pixel(200, 10), qRgb(10, 20, 30));
    EXPECT_EQ(img.pixel(200, 10), kBlanco);
    EXPECT_EQ(img.pixel(10, 150), kBlanco);

    l.redimensionar(QSize(640, 480));
    EXPECT_EQ(l.imagen().size(), QSize(640, 480));
    EXPECT_EQ(l.imagen().pixel(320, 240), qRgb(10, 20, 30));
}

TEST_F(LienzoQtPrueba, EstructuraDibujadaDondeDiceLaVista)
{
    pruebas::FabricaModelo f;
    const int a = f.nudo(0, 0);
    const int b = f.nudo(1000, 0);
    const int c = f.nudo(1000, 600);
    f.barra(a, b, 0);
    f.barra(b, c, 0);
    Modelo m = f.construir();
    EstadoVista v;
    LienzoImagen l(QSize(1600, 900));
    encuadrar(v, m, Seleccion{}, l);
    const QImage &img = l.imagen();
    // La barra horizontal, en la fila de y = 0 y entre las columnas de x = 0 y x = 1000.
    const QPointF p0 = l.aPixel(lienzoX(v, 0), lienzoY(v, 0));
    const QPointF p1 = l.aPixel(lienzoX(v, 1000), lienzoY(v, 0));
    const int fila = int(std::floor(p0.y()));
    const int blancos = pixelesDeColor(img, kBlanco, QRect(int(p0.x()), fila - 1, int(p1.x() - p0.x()), 3));
    EXPECT_GT(blancos, int(p1.x() - p0.x()) - 4);
    // Y el pilar, en la columna de x = 1000.
    const QPointF p2 = l.aPixel(lienzoX(v, 1000), lienzoY(v, 600));
    EXPECT_GT(pixelesDeColor(img, kBlanco, QRect(int(p1.x()) - 1, int(p2.y()), 3, int(p1.y() - p2.y()))),
              int(p1.y() - p2.y()) - 4);
}

} // namespace
} // namespace kesto
