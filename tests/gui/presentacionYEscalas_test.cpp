// presentacionYEscalas_test.cpp — ventana de presentación (cierre por clic y temporizador) y
// ventana "Escalas gráficas" (marcas reflejadas en el menú, cajas de escala, tecla decimal).
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "interfaz/ventanas/escalasGraficas.h"
#include "interfaz/ventanas/frmAbout.h"
#include "interfaz/ventanas/porticoPlano.h"

namespace kesto {
namespace {

// ---- Presentación ---------------------------------------------------------------------------

TEST(Presentacion, SeCierraConUnClicEnLosControlesDeLaListaYNoEnLasOtrasLetras)
{
    pruebas::aplicacionPruebas();
    for (const char *control : {"Image1", "lblName", "lblDesc", "lblVersion", ""}) {
        SCOPED_TRACE(control);
        FrmAbout f;
        f.show();
        // Clicks are only delivered once the window is mapped, and ASSERT stops this pass rather
        // than clicking a hidden dialog.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Acerca de..."));
        // Las letras que no están en la lista no cierran.
        QTest::mouseClick(f.findChild<QLabel *>(QStringLiteral("lblLetra1")), Qt::LeftButton);
        EXPECT_TRUE(f.isVisible());
        // For the empty name the target is the dialog itself; the cast gives both branches of the
        // conditional the same QWidget pointer type.
        QWidget *objetivo = *control ? f.findChild<QLabel *>(QString::fromUtf8(control))
                                     : static_cast<QWidget *>(&f);
        ASSERT_NE(objetivo, nullptr);
        // Un punto de la ventana que no cubre ninguna etiqueta: abajo a la derecha.
        const QPoint punto = *control ? objetivo->rect().center()
                                      : QPoint(f.width() - 3, f.height() - 3);
        // The point is in the target's own coordinates: the centre of the label, or 3 pixels in
        // from the dialog's bottom-right corner.
        QTest::mouseClick(objetivo, Qt::LeftButton, {}, punto);
        EXPECT_FALSE(f.isVisible());
        // QDialog starts out with result Rejected, so Accepted shows that the click went through
        // accept.
        EXPECT_EQ(f.result(), QDialog::Accepted);
    }
}

TEST(Presentacion, ElTemporizadorLaCierraALosCincoSegundos)
{
    pruebas::aplicacionPruebas();
    FrmAbout f;
    // The timer is found by object name; with a 5000 ms interval and single shot it closes the
    // dialog once after five seconds. The test only reads its settings and never waits for it.
    auto *tmr = f.findChild<QTimer *>(QStringLiteral("tmrAbout"));
    ASSERT_NE(tmr, nullptr);
    EXPECT_EQ(tmr->interval(), 5000);
    EXPECT_TRUE(tmr->isActive());
    EXPECT_TRUE(tmr->isSingleShot());
    f.show();
    // Cerrar must also stop the timer, as the next check shows.
    f.Cerrar();
    EXPECT_FALSE(tmr->isActive());
}

// ---- Escalas gráficas -----------------------------------------------------------------------

class Escalas : public ::testing::Test {
protected:
    void SetUp() override
    {
        pruebas::aplicacionPruebas();
        // Each test gets a new main window that reports its messages into the recording avisos
        // member.
        v = std::make_unique<PorticoPlano>(&avisos);
        v->arrancar(false);
    }

    // The caller owns the returned window; assigning a new one to the same pointer destroys the
    // old one. Redraw requests from the window only bump redibujos, so tests can count them.
    std::unique_ptr<EscalasGraficas> abrir(bool comaDecimal = false)
    {
        auto e = std::make_unique<EscalasGraficas>(v->vista(), comaDecimal,
                                                   [this] { ++redibujos; });
        // The marks are copied from the view's switches before showing, so tests set the switches
        // before calling abrir.
        e->cargarMarcas();
        e->show();
        return e;
    }

    bool marcada(const char *nombre) const
    {
        // Reads the menu action rather than the window, so a check here proves that the change
        // reached the menu.
        return v->accion(QString::fromUtf8(nombre))->isChecked();
    }

    // Abre la ventana desde el menú "Gráficas" (modal), hace lo pedido y pulsa "SALIR".
    void conVentanaDeEscalas(const std::function<void(EscalasGraficas &)> &hacer)
    {
        // Marks the model as having results and shows the graphs menu, the state in which its
        // entry opens the window.
        v->sesion().modeloCalculo().hayResultados = 1;
        v->menu(QStringLiteral("grafos"))->menuAction()->setVisible(true);
        bool abierta = false;
        // trigger() blocks while the modal window runs, so this zero-delay shot fires inside the
        // modal loop. If the window is missing, any active modal is closed so trigger() returns
        // and the test fails on abierta instead of hanging.
        QTimer::singleShot(0, [&] {
            auto *e = v->findChild<EscalasGraficas *>(QStringLiteral("escalasGraficas"));
            if (!e) {
                if (QWidget *modal = QApplication::activeModalWidget()) modal->close();
                return;
            }
            abierta = e->isVisible();
            hacer(*e);
            // SALIR closes the modal window, which lets trigger() return.
            e->boton("Command1")->click();
        });
        v->accion(QStringLiteral("mostrarEscalasGraficas"))->trigger();
        EXPECT_TRUE(abierta);
        // Once closed, no child named escalasGraficas remains under the main window.
        EXPECT_EQ(v->findChild<EscalasGraficas *>(QStringLiteral("escalasGraficas")), nullptr);
    }

    // avisos is declared before v, so it is destroyed after the window that holds its address.
    AvisosGrabados avisos;
    std::unique_ptr<PorticoPlano> v;
    int redibujos = 0;
};

TEST_F(Escalas, CadaControlEnSuSitioConSuTitulo)
{
    // Sitios en twips (15 por píxel).
    struct Sitio {
        const char *nombre;
        const char *titulo;
        int x, y;
    } sitios[] = {
        {"verAxial", "Esfuerzos axiales", 120, 120},
        {"verQ", "Escala de cargas", 120, 480},
        {"verV", "Escala del esfuerzo cortante", 120, 840},
        {"verF", "Escala del momento flector", 120, 1200},
        {"verDR", "Escala de la deformada", 120, 1560},
        {"qDown", "<", 2760, 480},   {"vEscalaQ", "", 3120, 480},  {"qUp", ">", 4440, 480},
        {"Vdown", "<", 2760, 840},   {"vEscalaV", "", 3120, 840},  {"vUp", ">", 4440, 840},
        {"fDown", "<", 2760, 1200},  {"vEscalaF", "", 3120, 1200}, {"fUp", ">", 4440, 1200},
        {"dDown", "<", 2760, 1560},  {"vEscalaD", "", 3120, 1560}, {"dUp", ">", 4440, 1560},
        {"verPortico", "Mostrar pórtico", 5280, 120},
        {"verNudos", "Nudos", 5280, 480},
        {"verBarras", "Barras", 5280, 840},
        {"verSeccion", "Sección", 5280, 1200},
        {"verSustentaciones", "Sustentaciones", 5280, 1560},
        {"Command1", "SALIR", 2760, 1920},
        {"Label1",
         "Con las gráficas mostradas, los botones  < > permiten modificar sus escalas a tiempo "
         "real",
         120, 2280},
    };
    auto e = abrir();
    EXPECT_EQ(e->windowTitle(), QStringLiteral("Escalas gráficas"));
    // Ventana de herramientas de tamaño fijo, con título y cierre y sin minimizar ni maximizar.
    const Qt::WindowFlags f = e->windowFlags();
    // The mask isolates the window type from the hint bits, so the type compares exactly to
    // Qt::Tool.
    EXPECT_EQ(f & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(e->minimumSize(), e->maximumSize());
    for (const Sitio &s : sitios) {
        SCOPED_TRACE(s.nombre);
        const QWidget *w = e->findChild<QWidget *>(QString::fromUtf8(s.nombre));
        ASSERT_NE(w, nullptr);
        // Integer division turns twips into pixels, e.g. 2760 / 15 = 184 and 1560 / 15 = 104.
        EXPECT_EQ(w->pos(), QPoint(s.x / 15, s.y / 15));
        QString titulo;
        // Scale boxes are neither buttons nor labels, so their titulo stays empty and matches "".
        if (auto *b = qobject_cast<const QAbstractButton *>(w)) titulo = b->text();
        if (auto *l = qobject_cast<const QLabel *>(w)) titulo = l->text();
        EXPECT_EQ(titulo.toStdString(), s.titulo);
    }
    // 1935 twips / 15 gives a width of 129 pixels for SALIR.
    EXPECT_EQ(e->boton("Command1")->width(), 1935 / 15);
}

TEST_F(Escalas, AbrirCopiaLasMarcasConSusReglas)
{
    // "Sección" marcada con el pórtico apagado: al copiarla se enciende también el pórtico.
    auto &i = v->vista().interruptores;
    i.geometriaPorticoBase = false;
    i.mostrarSeccion = true;
    i.mostrarFlector = true;
    auto e = abrir();
    EXPECT_TRUE(e->casilla("verSeccion")->isChecked());
    EXPECT_TRUE(e->casilla("verPortico")->isChecked());
    // The rule writes back to the view's switches, not only to the checkbox.
    EXPECT_TRUE(i.geometriaPorticoBase);
    EXPECT_TRUE(e->casilla("verF")->isChecked());
    EXPECT_TRUE(e->casilla("verNudos")->isChecked());    // marcadas al arrancar
    EXPECT_TRUE(e->casilla("verBarras")->isChecked());
    EXPECT_TRUE(e->casilla("verSustentaciones")->isChecked());
    EXPECT_FALSE(e->casilla("verAxial")->isChecked());
    // Loading the marks asks for at least one redraw through the callback.
    EXPECT_GT(redibujos, 0);
}

TEST_F(Escalas, QuitarMostrarPorticoQuitaNudosBarrasYSeccionTambienEnElMenu)
{
    // Set before opening, so Sección starts checked and unchecking the frame must clear it too.
    v->vista().interruptores.mostrarSeccion = true;
    conVentanaDeEscalas([&](EscalasGraficas &e) {
        e.casilla("verPortico")->click();
        for (const char *c : {"verPortico", "verNudos", "verBarras", "verSeccion"})
            EXPECT_FALSE(e.casilla(c)->isChecked()) << c;
        for (const char *n :
             {"geometriaPorticoBase", "mostrarNudos", "mostrarBarras", "mostrarSeccion"})
            EXPECT_FALSE(marcada(n)) << n;
        // Marcar "Nudos" vuelve a encender el pórtico, pero no las barras.
        e.casilla("verNudos")->click();
        EXPECT_TRUE(e.casilla("verPortico")->isChecked());
        EXPECT_TRUE(marcada("geometriaPorticoBase"));
        EXPECT_FALSE(marcada("mostrarBarras"));
    });
}

TEST_F(Escalas, CadaCasillaCambiaLaMarcaDeSuEntradaDeMenu)
{
    conVentanaDeEscalas([&](EscalasGraficas &e) {
        e.casilla("verV")->click();
        e.casilla("verQ")->click();
        e.casilla("verDR")->click();
        e.casilla("verSustentaciones")->click();
    });
    // Checked after the window has closed, so these marks persist in the menu. Each click toggles
    // the startup state: Sustentaciones starts on, so its click turns it off.
    EXPECT_TRUE(marcada("mostrarCortante"));
    EXPECT_TRUE(marcada("dibujaCargas"));
    EXPECT_TRUE(marcada("mostrarDeformadaReal"));
    EXPECT_FALSE(marcada("mostrarSustentaciones"));
    EXPECT_TRUE(v->vista().interruptores.mostrarCortante);
    EXPECT_FALSE(v->vista().interruptores.mostrarSustentaciones);
    // La casilla de axiles no quita la numeración de barras (solo lo hace la entrada de menú).
    conVentanaDeEscalas([&](EscalasGraficas &e) { e.casilla("verAxial")->click(); });
    EXPECT_TRUE(marcada("mostrarAxial"));
    EXPECT_TRUE(marcada("mostrarBarras"));
}

TEST_F(Escalas, MostrarLasEscalasNoLasCambia)
{
    auto &vista = v->vista();
    vista.escalaFlector = 0.0000031;
    vista.escalaCortante = 0.0123456789;
    vista.escalaCargas = 1;
    vista.escalaDeformada = 2.5;
    auto e = abrir();
    // Values are shown with at most six significant digits, using exponent form for small ones:
    // 0.0123456789 shows as 0.0123457, and 0.0000031 as 3.1E-06.
    EXPECT_EQ(e->caja("vEscalaF")->text(), QStringLiteral("3.1E-06"));
    EXPECT_EQ(e->caja("vEscalaV")->text(), QStringLiteral("0.0123457"));
    EXPECT_EQ(e->caja("vEscalaQ")->text(), QStringLiteral("1"));
    EXPECT_EQ(e->caja("vEscalaD")->text(), QStringLiteral("2.5"));
    // Exact equality shows that display rounding never feeds back into the stored scale.
    EXPECT_EQ(vista.escalaFlector, 0.0000031);
    EXPECT_EQ(vista.escalaCortante, 0.0123456789);
    // Mostrar de nuevo no redibuja ni cambia nada.
    const int antes = redibujos;
    // Showing the window again must not redraw.
    e->activar();
    EXPECT_EQ(redibujos, antes);
    EXPECT_EQ(vista.escalaFlector, 0.0000031);
}

TEST_F(Escalas, DiezVecesMayorSobreUnaEscalaDiminuta)
{
    auto &vista = v->vista();
    for (const bool coma : {false, true}) {
        SCOPED_TRACE(coma);
        vista.escalaFlector = 1e-7;
        auto e = abrir(coma);
        const int antes = redibujos;
        // Each click multiplies the scale by 1.1, so 1e-7 becomes 1e-7 · 1.1^10 ≈ 2.59374E-07.
        for (int i = 0; i < 10; ++i) e->boton("fUp")->click();
        const double esperado = 1e-7 * std::pow(1.1, 10);
        // The relative tolerance allows for rounding in ten successive multiplications.
        EXPECT_NEAR(vista.escalaFlector, esperado, esperado * 1e-12);
        EXPECT_EQ(e->caja("vEscalaF")->text(),
                  coma ? QStringLiteral("2,59374E-07") : QStringLiteral("2.59374E-07"));
        // Exactly one redraw per click.
        EXPECT_EQ(redibujos - antes, 10);
        // Volver a abrir la ventana no toca el valor.
        e = abrir(coma);
        EXPECT_NEAR(vista.escalaFlector, esperado, esperado * 1e-12);
    }
}

TEST_F(Escalas, BotonesYTextoQueNoEsNumero)
{
    auto &vista = v->vista();
    vista.escalaCortante = 0.01;
    vista.escalaDeformada = 2;
    auto e = abrir();
    e->boton("dUp")->click();
    // Up multiplies by 1.1: 2 becomes 2.2.
    EXPECT_EQ(e->caja("vEscalaD")->text(), QStringLiteral("2.2"));
    EXPECT_DOUBLE_EQ(vista.escalaDeformada, 2.2);
    e->boton("dDown")->click();
    // Down multiplies by 0.9 rather than dividing by 1.1: 2.2 becomes 1.98, not 2.
    EXPECT_EQ(e->caja("vEscalaD")->text(), QStringLiteral("1.98"));
    e->boton("vUp")->click();
    EXPECT_EQ(e->caja("vEscalaV")->text(), QStringLiteral("0.011"));
    EXPECT_DOUBLE_EQ(vista.escalaCortante, 0.011);
    // Una escala escrita a 0 vuelve a verse con ">": parte de su valor por defecto.
    e->caja("vEscalaF")->setText(QStringLiteral("0"));
    EXPECT_EQ(vista.escalaFlector, 0.0);
    e->boton("fUp")->click();
    // Multiplying 0 by 1.1 would leave it at 0, so the exact 0.00002 shows that the scale restarts
    // from that value.
    EXPECT_EQ(vista.escalaFlector, 0.00002);
    EXPECT_EQ(e->caja("vEscalaF")->text(), QStringLiteral("2E-05"));
    // Letras: vuelve el valor por defecto al momento.
    const int antes = redibujos;
    // The keystroke is appended to "0.011", giving "0.011x", which is not a number; the box then
    // reads 0.01, the scale follows and a redraw is requested.
    QTest::keyClicks(e->caja("vEscalaV"), QStringLiteral("x"));
    EXPECT_EQ(e->caja("vEscalaV")->text(), QStringLiteral("0.01"));
    EXPECT_DOUBLE_EQ(vista.escalaCortante, 0.01);
    EXPECT_GT(redibujos, antes);
    // An empty load box reads "1" straight away.
    e->caja("vEscalaQ")->clear();
    EXPECT_EQ(e->caja("vEscalaQ")->text(), QStringLiteral("1"));
    e->caja("vEscalaF")->setText(QStringLiteral("abc"));
    // Letters in the bending box leave the scale at its last value.
    EXPECT_DOUBLE_EQ(vista.escalaFlector, 0.00002);
}

TEST_F(Escalas, TeclaDecimalSegunElSeparadorDelSistema)
{
    for (const bool coma : {true, false}) {
        SCOPED_TRACE(coma);
        auto e = abrir(coma);
        QLineEdit *c = e->caja("vEscalaD");
        // Selecting everything first makes the typed text replace the box's contents.
        c->selectAll();
        QTest::keyClicks(c, QStringLiteral("3.5"));
        // Whichever separator is typed, the box shows the one chosen for the window, and the scale
        // parses to the same number either way.
        EXPECT_EQ(c->text(), coma ? QStringLiteral("3,5") : QStringLiteral("3.5"));
        EXPECT_DOUBLE_EQ(v->vista().escalaDeformada, 3.5);
        c->selectAll();
        QTest::keyClicks(c, QStringLiteral("4,25"));
        EXPECT_EQ(c->text(), coma ? QStringLiteral("4,25") : QStringLiteral("4.25"));
        EXPECT_DOUBLE_EQ(v->vista().escalaDeformada, 4.25);
    }
}

} // namespace
} // namespace kesto
