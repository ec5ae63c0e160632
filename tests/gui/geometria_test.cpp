// geometria_test.cpp — edición de la geometría con el ratón y las ventanas, sin pantalla: cuatro
// nudos con "Añadir nuevo nudo", un pórtico con "Por ratón", ventana sobre los nudos de la
// base, eliminar una barra, dividir la viga y deshacer los dos últimos cambios.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "gui/ventanaPrueba.h"
#include "interfaz/ordenes.h"
#include "interfaz/sesion.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"

namespace kesto {
namespace {

using Extremos = std::vector<std::pair<int, int>>;

Extremos extremos(const Modelo &m)
{
    Extremos e;
    for (int b = 1; b <= m.nBarras; ++b) e.emplace_back(m.defBarra(1, b), m.defBarra(2, b));
    return e;
}

class EdicionGeometria : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = pruebas::ventanaPrueba(avisos);
        v->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
        Modelo m;
        m.nombreProyecto = "portal";
        m.unidadLongitud = "m";
        m.factorLongitud = kFactorM;
        v->sesion().abrir(std::move(m));
        v->mostrarModeloNuevo();
    }

    const Modelo &modelo() { return v->sesion().modelo(); }
    Fondo &fondo() { return v->fondo(); }

    // Elige la orden y, con su ventana modal abierta, hace lo que diga rellenar.
    void conVentana(Orden o, const std::function<void(QWidget &)> &rellenar)
    {
        bool vista = false;
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr);
            vista = true;
            rellenar(*w);
        });
        ASSERT_TRUE(v->accion(o)->isEnabled());
        v->accion(o)->trigger();
        EXPECT_TRUE(vista);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }

    void nuevoNudo(const char *x, const char *y)
    {
        conVentana(Orden::anadirNudo, [&](QWidget &w) {
            EXPECT_EQ(w.objectName(), QStringLiteral("nuevoNudo"));
            EXPECT_EQ(w.windowTitle(), QStringLiteral("Nuevo nudo         UNIDADES: m"));
            auto *cX = w.findChild<QLineEdit *>(QStringLiteral("cX"));
            auto *cY = w.findChild<QLineEdit *>(QStringLiteral("cY"));
            ASSERT_TRUE(cX && cY);
            EXPECT_EQ(w.focusWidget(), cX);
            EXPECT_EQ(cX->accessibleName(), QStringLiteral("Coordenada x :"));
            QTest::keyClicks(cX, QString::fromLatin1(x));
            QTest::keyClick(cX, Qt::Key_Tab);
            QTest::keyClicks(cY, QString::fromLatin1(y));
            QTest::keyClick(cY, Qt::Key_Return);
        });
    }

    // Píxel del área en el punto (x, y) del mundo (cm).
    QPoint pixel(double x, double y)
    {
        const EstadoVista &vista = v->sesion().vista;
        return fondo().aPixel(lienzoX(vista, x), lienzoY(vista, y)).toPoint();
    }

    void clic(double x, double y, Qt::KeyboardModifiers teclas = Qt::NoModifier)
    {
        QTest::mouseClick(&fondo(), Qt::LeftButton, teclas, pixel(x, y));
    }

    void mover(QPoint p)
    {
        QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(fondo().mapToGlobal(p)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&fondo(), &e);
    }

    void barraPorRaton(double x1, double y1, double x2, double y2)
    {
        v->accion(Orden::anadirBarra)->trigger();
        EXPECT_EQ(v->sesion().vista.modoBarraRaton, 1);
        clic(x1, y1);
        EXPECT_EQ(v->sesion().vista.primerNudoElegido, 1);
        clic(x2, y2);
        EXPECT_EQ(v->sesion().vista.modoBarraRaton, 0);
    }

    AvisosGrabados avisos;
    std::unique_ptr<PorticoPlano> v;
};

TEST_F(EdicionGeometria, PorticoConElRatonYDeshacer)
{
    // Cuatro nudos tecleados en metros.
    nuevoNudo("0", "0");
    nuevoNudo("4", "0");
    nuevoNudo("0", "3");
    nuevoNudo("4", "3");
    ASSERT_EQ(modelo().nNudos, 4);
    EXPECT_EQ(modelo().coordNudo(1, 2), 400);
    EXPECT_EQ(modelo().coordNudo(2, 4), 300);
    v->accion(Orden::vistaInicial)->trigger();

    // Pórtico por ratón; los pilares se eligen de arriba abajo y quedan de abajo arriba.
    barraPorRaton(0, 300, 0, 0);
    barraPorRaton(2, 298, 399, 301);
    barraPorRaton(400, 300, 400, 0);
    EXPECT_EQ(extremos(modelo()), (Extremos{{1, 3}, {3, 4}, {2, 4}}));
    EXPECT_EQ(modelo().geomBarra(1, 2), 400);
    EXPECT_TRUE(avisos.registros.empty());

    // Ventana arrastrada alrededor de los dos nudos de la base: la banda se ve en pantalla pero
    // no toca la imagen guardada, y al soltar no deja rastro.
    const QPoint a = pixel(-50, -50);
    const QPoint b = pixel(450, 50);
    QTest::mousePress(&fondo(), Qt::LeftButton, Qt::NoModifier, a);
    const QImage guardada = fondo().imagen().copy();
    mover((a + b) / 2);
    mover(b);
    EXPECT_TRUE(fondo().puntero().banda.arrastrando);
    const QImage conBanda = fondo().grab().toImage().convertToFormat(guardada.format());
    EXPECT_NE(conBanda, guardada);
    EXPECT_EQ(fondo().imagen(), guardada);
    QTest::mouseRelease(&fondo(), Qt::LeftButton, Qt::NoModifier, b);
    EXPECT_FALSE(fondo().puntero().banda.arrastrando);
    EXPECT_EQ(v->sesion().seleccion.nudoSel.valores(), (std::vector<std::int32_t>{1, 1, 0, 0}));
    EXPECT_EQ(v->sesion().seleccion.nNudosSel, 2);
    EXPECT_EQ(v->sesion().seleccion.nBarrasSel, 0);
    EXPECT_EQ(fondo().grab().toImage().convertToFormat(guardada.format()), fondo().imagen());

    // Eliminar el pilar derecho, elegido con un clic.
    clic(405, 150);
    EXPECT_EQ(v->sesion().seleccion.nBarrasSel, 1);
    EXPECT_EQ(v->sesion().seleccion.nNudosSel, 0);
    v->accion(Orden::eliminarBarra)->trigger();
    EXPECT_EQ(extremos(modelo()), (Extremos{{1, 3}, {3, 4}}));

    // Dividir la viga por la mitad.
    clic(200, 295);
    ASSERT_EQ(v->sesion().seleccion.nBarrasSel, 1);
    conVentana(Orden::partirbarra, [](QWidget &w) {
        EXPECT_EQ(w.objectName(), QStringLiteral("dividirBarra"));
        EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("barraS"))->text(), QStringLiteral("2"));
        EXPECT_EQ(w.findChild<QLineEdit *>(QStringLiteral("Longitud"))->text(), QStringLiteral("4"));
        w.findChild<QPushButton *>(QStringLiteral("Si"))->click();
    });
    ASSERT_EQ(modelo().nNudos, 5);
    EXPECT_EQ(modelo().coordNudo(1, 5), 200);
    EXPECT_EQ(modelo().coordNudo(2, 5), 300);
    EXPECT_EQ(extremos(modelo()), (Extremos{{1, 3}, {3, 5}, {5, 4}}));
    EXPECT_TRUE(avisos.registros.empty());

    // Deshacer la división y la eliminación.
    v->accion(Orden::deshacer)->trigger();
    EXPECT_EQ(modelo().nNudos, 4);
    EXPECT_EQ(extremos(modelo()), (Extremos{{1, 3}, {3, 4}}));
    v->accion(Orden::deshacer)->trigger();
    EXPECT_EQ(extremos(modelo()), (Extremos{{1, 3}, {3, 4}, {2, 4}}));
}

TEST_F(EdicionGeometria, AvisosDeLasOrdenes)
{
    v->accion(Orden::mnAnadirBarraTeclado)->trigger();
    v->accion(Orden::eliminarNudo)->trigger();
    v->accion(Orden::partirbarra)->trigger();
    EXPECT_EQ(avisos.textos(), (std::vector<std::string>{"Al menos debe haber dos nudos",
                                                         "No hay nudos seleccionados",
                                                         "Seleccione previamente la barra"}));
    EXPECT_EQ(avisos.registros[2].titulo, "Geometría");
    EXPECT_EQ(avisos.registros[2].icono, Icono::Informacion);

    // Nodo repetido: aviso con el valor interno y la ventana se cierra sin añadir nada.
    nuevoNudo("6", "0");
    avisos.registros.clear();
    nuevoNudo("6", "0");
    EXPECT_EQ(modelo().nNudos, 1);
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"La coordenada introducida  600, 0 ya existe"});

    // "Por ratón" sobre el mismo nudo dos veces: sin barra y sin modo.
    nuevoNudo("2", "0");
    v->accion(Orden::vistaInicial)->trigger();
    barraPorRaton(600, 0, 600, 0);
    EXPECT_EQ(modelo().nBarras, 0);

    // Nueva barra por teclado, con la caja que se vacía si el número no vale.
    conVentana(Orden::mnAnadirBarraTeclado, [](QWidget &w) {
        auto *a = w.findChild<QLineEdit *>(QStringLiteral("nudoA"));
        auto *b = w.findChild<QLineEdit *>(QStringLiteral("nudoB"));
        EXPECT_EQ(a->accessibleName(), QStringLiteral("Del nudo"));
        QTest::keyClicks(a, QStringLiteral("3"));
        EXPECT_EQ(a->text(), QString());
        QTest::keyClicks(a, QStringLiteral("1"));
        QTest::keyClicks(b, QStringLiteral("2"));
        QTest::keyClick(b, Qt::Key_Return);
    });
    // Del nudo 1 (600, 0) al 2 (200, 0): se guarda de izquierda a derecha.
    EXPECT_EQ(extremos(modelo()), (Extremos{{2, 1}}));
}

} // namespace
} // namespace kesto
