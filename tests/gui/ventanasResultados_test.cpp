// Ventanas de resultados y de impresión desde los menús de la ventana principal, sin pantalla:
// qué barra o nudo muestra cada una según la selección, la lista de apoyos, el alto de la
// ventana de solicitaciones, el mensaje de rango, los datos de un cable, la carátula, la
// impresión sin impresora y la exportación del dibujo.
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "apoyo/ficheros.h"
#include "calculo/calculoReal.h"
#include "calculo/fabricaModelos.h"
#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "gui/ventanaPrueba.h"
#include "interfaz/ventanas/caratula.h"
#include "interfaz/ventanas/impresora.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "resultados/ventanas/datosBarra.h"
#include "resultados/ventanas/desplazamientoNudos.h"
#include "resultados/ventanas/reaccionApoyo.h"
#include "resultados/ventanas/resultantesEnBarra.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;
using pruebas::DirectorioTemporal;

// Reports that there is no default printer, so printing falls back to writing a PDF next to the
// project.
class SinImpresora : public ImpresoraSistema {
public:
    std::optional<std::string> porDefecto() const override { return std::nullopt; }
};

// Each test gets the main window, a temporary project folder and recorded messages. Members are
// destroyed in reverse order, so the window goes before the avisos it points to and before the
// folder.
class VentanasResultados : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window is created headless at 900 × 700, with its messages recorded into avisos.
        v = pruebas::ventanaPrueba(avisos);
        v->fijarEnlace(std::make_unique<EnlaceKesto>(
            std::vector<std::string>{pruebas::carpetaBiblioteca()}, false));
        // Installs the printer stub, so no test reaches a real printer.
        contenedorImpresora(*v).fijar(std::make_unique<SinImpresora>());
    }

    // Works on a copy of the example, so that saved files and PDFs land in the temporary folder.
    void abrirEjemplo(const std::string &nombre)
    {
        const fs::path ruta = dir.ruta() / (nombre + ".kesto");
        fs::copy_file(fs::path(KESTO_DIR_EJEMPLOS) / (nombre + ".kesto"), ruta);
        ASSERT_TRUE(v->abrirProyecto(ruta.string()));
        v->activar();
    }
    void abrir(const Modelo &m) { pruebas::abrirModelo(*v, m, dir.ruta()); }
    // Runs the calculation through the menu action and requires results. It then clears the
    // records, so later counts start at zero.
    void calcular()
    {
        v->accion(QStringLiteral("calculoPorticoDesplazado(1)"))->trigger();
        v->activar();
        ASSERT_EQ(v->modelo().hayResultados, 1);
        avisos.registros.clear();
    }
    // Flags are set directly between vaciar and ajustar, which both receive the current model. The
    // tests then read nBarrasSel from this state.
    void elegirBarras(std::initializer_list<int> barras)
    {
        Seleccion &s = v->sesion().seleccion;
        s.vaciar(v->modelo());
        for (int b : barras) s.barraSel(b) = 1;
        s.ajustar(v->modelo());
    }
    void elegirNudos(std::initializer_list<int> nudos)
    {
        Seleccion &s = v->sesion().seleccion;
        s.vaciar(v->modelo());
        for (int n : nudos) s.nudoSel(n) = 1;
        s.ajustar(v->modelo());
    }
    // Elige la orden con una ventana modal abierta: mientras está abierta corre comprobar, que
    // la cierra.
    template <class V>
    void conModal(Orden o, const std::function<void(V &)> &comprobar)
    {
        // The action below may open a modal dialog whose exec blocks. The zero-delay timer runs
        // inside that dialog's event loop, once the dialog exists.
        bool vista = false;
        QTimer::singleShot(0, [&] {
            V *w = v->findChild<V *>();
            ASSERT_NE(w, nullptr);
            vista = true;
            comprobar(*w);
            // The dialog is closed only if the check has not closed it already. Without this,
            // trigger would not return.
            if (w->isVisible()) w->reject();
        });
        v->accion(o)->trigger();
        // Shows that the timer really ran while the dialog was open.
        EXPECT_TRUE(vista);
    }
    template <class W>
    QLineEdit *caja(W &w, const char *nombre)
    {
        // The template keyword is needed because W is a dependent type.
        return w.template findChild<QLineEdit *>(QString::fromUtf8(nombre));
    }

    DirectorioTemporal dir;
    AvisosGrabados avisos;
    std::unique_ptr<PorticoPlano> v;
};

// Cada control de una ventana lleva un nombre accesible; el de un botón es su texto visible.
void comprobarNombresAccesibles(QWidget &w)
{
    // Unlike the project dialogs, only push buttons, line edits, combo boxes and lists are checked
    // here, and focus is not required.
    for (QWidget *c : w.findChildren<QWidget *>()) {
        if (!c->isVisibleTo(&w)) continue;
        if (auto *b = qobject_cast<QPushButton *>(c)) {
            // A button with no accessible name passes on its text. One that has a name must match
            // its visible text.
            EXPECT_EQ(b->accessibleName().isEmpty() ? b->text().remove(QLatin1Char('&')) : b->accessibleName(),
                      b->text().remove(QLatin1Char('&')));
            EXPECT_FALSE(b->text().isEmpty());
        } else if (qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c) ||
                   qobject_cast<QListWidget *>(c)) {
            // Read-only display boxes that take no focus are exempt.
            if (auto *l = qobject_cast<QLineEdit *>(c); l && l->focusPolicy() == Qt::NoFocus) continue;
            EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
        }
    }
}

TEST_F(VentanasResultados, SolicitacionesDeLaBarraMenorConDiagramaYMensajeDeRango)
{
    abrirEjemplo("portico");
    // Sin barra elegida: el aviso de la geometría.
    calcular();
    // With no bar selected, an information message appears and no window is opened.
    v->accion(Orden::mostrarReaccionesBarra)->trigger();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "Seleccione previamente la barra");
    EXPECT_EQ(avisos.registros[0].titulo, "Geometría");
    EXPECT_EQ(avisos.registros[0].icono, Icono::Informacion);
    EXPECT_EQ(v->findChild<ResultantesEnBarra *>(), nullptr);
    avisos.registros.clear();

    // With bars 9 and 7 selected, the window shows bar 7, the lower number.
    elegirBarras({9, 7});
    v->accion(Orden::mostrarReaccionesBarra)->trigger();
    auto *w = v->findChild<ResultantesEnBarra *>();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(caja(*w, "barraS")->text(), "7");
    // The bar is 5 m long, and the point starts at its middle, 2.50 m.
    EXPECT_EQ(caja(*w, "Text1")->text(), "5.00");
    EXPECT_EQ(caja(*w, "puntoX")->text(), "2.50");
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("NudoA"))->text(), "Reac. Nudo  4");
    EXPECT_EQ(w->windowTitle(), "Solicitaciones en EJES LOCALES de barra.        UNIDADES: kN m");
    // The expected sizes are integer quotients: 7400 / 15 = 493 high and 6852 / 15 = 456 wide.
    EXPECT_EQ(w->height(), 7400 / 15);
    EXPECT_EQ(w->width(), 6852 / 15);
    EXPECT_TRUE(w->findChild<QWidget *>(QStringLiteral("fondoR"))->isVisibleTo(w));
    comprobarNombresAccesibles(*w);

    // Un punto más allá de la barra: el mensaje con su longitud y los valores de antes.
    QLineEdit *x = caja(*w, "puntoX");
    const QString antes = caja(*w, "Mx")->text();
    x->selectAll();
    // Backspace on the selection empties the field. Typing "7" then asks for a point beyond the 5
    // m bar.
    QTest::keyClick(x, Qt::Key_Backspace);
    QTest::keyClicks(x, "7");
    ASSERT_EQ(avisos.registros.size(), 1u);
    // The message gives the range with the bar's length, and the results shown stay as they were.
    EXPECT_EQ(avisos.registros[0].texto, "El valor de x ha de estar comprendido entre  0 y  5");
    EXPECT_EQ(caja(*w, "Mx")->text(), antes);
    // La tecla "," pasa a "." y vale: x = 1,5 m.
    QTest::keyClick(x, Qt::Key_Backspace);
    QTest::keyClicks(x, "1,5");
    EXPECT_EQ(x->text(), "1.5");
    // 1.5 m is stored as 150, which is 1.5 × 100.
    EXPECT_DOUBLE_EQ(w->puntoX(), 150);
    // Un texto que no es número vuelve a la x actual.
    QTest::keyClicks(x, "a");
    EXPECT_EQ(x->text(), "1.50");

    // Otra barra elegida en el dibujo: la ventana la muestra al volver a ella.
    elegirBarras({2});
    // Activating the window again makes it read the new selection.
    w->activar();
    EXPECT_EQ(caja(*w, "barraS")->text(), "2");

    // Escape la cierra y desaparece.
    QTest::keyClick(w, Qt::Key_Escape);
    // The window deletes itself later. Processing the deferred deletes makes findChild return
    // null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v->findChild<ResultantesEnBarra *>(), nullptr);
}

TEST_F(VentanasResultados, BarraDeCelosiaSinDiagramaYPaginaDeLaBarraEnPdf)
{
    abrirEjemplo("cercha");
    calcular();
    elegirBarras({1});
    v->accion(Orden::mostrarReaccionesBarra)->trigger();
    auto *w = v->findChild<ResultantesEnBarra *>();
    ASSERT_NE(w, nullptr);
    // A truss bar has no diagram, so the window is only 2565 / 15 = 171 high.
    EXPECT_EQ(w->height(), 2565 / 15);
    EXPECT_FALSE(w->findChild<QWidget *>(QStringLiteral("fondoR"))->isVisibleTo(w));
    const QString estado = caja(*w, "Text2")->text();
    // The state depends on the sign of the axial force, so either text is accepted.
    EXPECT_TRUE(estado == "Barra a tracción" || estado == "Barra a compresión") << estado.toStdString();

    // "Imprimir": No no imprime nada; Sí deja la página en PROYECTO-barra-1.pdf.
    avisos.respuestas = {Respuesta::No};
    // Answering No leaves only the question, with No as the default answer, and no file is
    // written.
    w->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "¿Desea imprimir esta ventana?");
    EXPECT_EQ(avisos.registros[0].porDefecto, Respuesta::No);
    EXPECT_FALSE(fs::exists(dir.ruta() / "cercha-barra-1.pdf"));
    avisos.respuestas = {Respuesta::Si};
    w->findChild<QPushButton *>(QStringLiteral("Command2"))->click();
    // After the question answered No and the second question answered Si, the third record reports
    // the PDF path.
    ASSERT_EQ(avisos.registros.size(), 3u);
    EXPECT_EQ(avisos.registros[2].titulo, "Impresión");
    EXPECT_NE(avisos.registros[2].texto.find((dir.ruta() / "cercha-barra-1.pdf").string()),
              std::string::npos);
    // The file is checked by its PDF header.
    EXPECT_EQ(pruebas::leerFichero(dir.ruta() / "cercha-barra-1.pdf").substr(0, 5), "%PDF-");
}

TEST_F(VentanasResultados, DesplazamientosDeLaBarraMayor)
{
    abrirEjemplo("portico");
    calcular();
    // With bars 2, 9 and 7 selected, the displacements window shows bar 9, the highest number.
    elegirBarras({2, 9, 7});
    v->accion(Orden::mostrarDesplazamientosBarra)->trigger();
    auto *w = v->findChild<DesplazamientoNudos *>();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(caja(*w, "BarraS")->text(), "9");
    EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("NudoB"))->text(), "Nudo  8");
    EXPECT_EQ(w->windowTitle(), "Movimientos de los nudos EJES GLOBALES.        UNIDADES: m");
    EXPECT_FALSE(caja(*w, "Text1")->text().isEmpty());
    comprobarNombresAccesibles(*w);
}

TEST_F(VentanasResultados, ReaccionesDelNudoMenorYListaDeApoyos)
{
    abrirEjemplo("portico");
    calcular();
    // With no node selected, a message appears instead of the window.
    v->accion(Orden::ReacApoyo)->trigger();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "Seleccione Previamente el Apoyo");

    // With nodes 5 and 2 selected, node 2, the lower number, is shown, in a modal window.
    elegirNudos({5, 2});
    conModal<ReaccionApoyo>(Orden::ReacApoyo, [&](ReaccionApoyo &w) {
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(caja(w, "Text5")->text(), " 2");
        EXPECT_EQ(w.windowTitle(), "Reacciones según ejes globales.    UNIDADES: kN m");
        auto *lista = w.findChild<QListWidget *>(QStringLiteral("LstNoNudos"));
        // The list holds the three support nodes, 1 to 3.
        ASSERT_EQ(lista->count(), 3);
        EXPECT_EQ(lista->item(0)->text(), "1");
        EXPECT_EQ(lista->item(2)->text(), "3");
        comprobarNombresAccesibles(w);
        // Elegir el apoyo 3 lo deja como único nudo elegido.
        lista->setCurrentRow(2);
        EXPECT_EQ(caja(w, "Text5")->text(), " 3");
        const Seleccion &s = v->sesion().seleccion;
        EXPECT_EQ(s.nNudosSel, 1);
        EXPECT_TRUE(s.nudo(3));
        EXPECT_FALSE(s.nudo(2));
        // Escape closes the dialog inside the check, so conModal does not need to reject it.
        QTest::keyClick(&w, Qt::Key_Escape);
    });
}

TEST_F(VentanasResultados, DatosDeLaBarraMenorSinCalculoYDeUnCable)
{
    pruebas::FabricaModelo f;
    f.unidades("kN", "m");
    const int s = f.seccion(2.1e6, 50, 8000, 0, "HEB200");
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(400, 300);
    f.nudo(800, 0, 1, 1, 1);
    f.barra(1, 2, s);
    // The extra arguments mark this second bar as a cable.
    f.barra(2, 3, s, 2, 2);  // cable
    f.cargaBarra(1, 2, 5000 / 9.81, 0);
    Modelo m = f.construir();
    m.nombreProyecto = "cable";
    abrir(m);
    // Bar data needs no calculation, but it does need a selected bar.
    v->accion(Orden::informacionbarra)->trigger();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "Seleccione previamente la barra");

    // With bars 2 and 1 selected, bar 1 is shown.
    elegirBarras({2, 1});
    conModal<DatosBarra>(Orden::informacionbarra, [&](DatosBarra &w) {
        EXPECT_TRUE(w.isModal());
        EXPECT_EQ(caja(w, "nBarra")->text(), "1");
        // Bar 1 runs from (0, 0) to (400, 300) cm: √(400² + 300²) = 500 cm, shown as 5.000 m.
        EXPECT_EQ(caja(w, "LB")->text(), "5.000");
        EXPECT_EQ(w.windowTitle(), "Datos de la barra.         UNIDADES: kN m");
        EXPECT_FALSE(caja(w, "txtSj")->isVisibleTo(&w));
        comprobarNombresAccesibles(w);
        // El cable, elegido en la lista: única barra elegida, con su pretensado.
        w.findChild<QListWidget *>(QStringLiteral("LstNoBarras"))->setCurrentRow(1);
        EXPECT_EQ(caja(w, "nBarra")->text(), "2");
        EXPECT_EQ(caja(w, "bFx")->text(), "0.000");
        EXPECT_EQ(caja(w, "bPret")->text(), "5.000");
        EXPECT_EQ(v->sesion().seleccion.nBarrasSel, 1);
        EXPECT_TRUE(v->sesion().seleccion.barra(2));
        // Otra hipótesis: sin cargas.
        w.findChild<QComboBox *>(QStringLiteral("Combo1"))->setCurrentIndex(1);
        EXPECT_EQ(caja(w, "bPret")->text(), "0.000");
    });
}

TEST_F(VentanasResultados, CaratulaImprimirSinImpresoraYExportar)
{
    abrirEjemplo("portico");
    calcular();

    // Carátula: la coma se rechaza y la ventana sigue abierta; sin coma se acepta y los
    // resultados siguen ahí.
    conModal<Caratula>(Orden::mnCaratula, [&](Caratula &w) {
        EXPECT_EQ(w.windowTitle(), "Carátula de Impresión");
        QLineEdit *t = caja(w, "txtcaratula");
        t->setText(QStringLiteral("Nave, pórtico 3"));
        w.findChild<QPushButton *>(QStringLiteral("Aceptar"))->click();
        ASSERT_EQ(avisos.registros.size(), 1u);
        // A comma in the cover text is refused, and the dialog stays open.
        EXPECT_EQ(avisos.registros[0].texto, "El carácter ',' (coma) está restringido. No se puede emplear");
        EXPECT_TRUE(w.isVisible());
        t->setText(QStringLiteral("Nave pórtico 3"));
        w.findChild<QPushButton *>(QStringLiteral("Aceptar"))->click();
        EXPECT_FALSE(w.isVisible());
    });
    // The accepted text is stored in the model, and the calculation results are kept.
    EXPECT_EQ(v->modelo().textoCaratula, "Nave pórtico 3");
    EXPECT_EQ(v->modelo().hayResultados, 1);
    avisos.registros.clear();

    // Imprimir: No no hace nada; Sí, sin impresora, deja portico.pdf y lo dice.
    avisos.respuestas = {Respuesta::No};
    // Answering No leaves one question record, with the warning icon and No as the default, and
    // writes no PDF.
    v->accion(Orden::impresion)->trigger();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "¿Desea imprimir la pantalla?");
    EXPECT_EQ(avisos.registros[0].titulo, "Impresión");
    EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
    EXPECT_EQ(avisos.registros[0].porDefecto, Respuesta::No);
    EXPECT_FALSE(fs::exists(dir.ruta() / "portico.pdf"));
    // There are two prints, each answered Si. Each one adds a question and a message, so records 2
    // and 4 carry the paths.
    avisos.respuestas = {Respuesta::Si, Respuesta::Si};
    v->accion(Orden::impresion)->trigger();
    v->accion(Orden::impresion)->trigger();
    ASSERT_EQ(avisos.registros.size(), 5u);
    EXPECT_NE(avisos.registros[2].texto.find((dir.ruta() / "portico.pdf").string()), std::string::npos);
    // The second PDF finds portico.pdf already present and is numbered portico-2.pdf.
    EXPECT_NE(avisos.registros[4].texto.find((dir.ruta() / "portico-2.pdf").string()), std::string::npos);
    EXPECT_GT(fs::file_size(dir.ruta() / "portico.pdf"), 2000u);

    // Exportar dibujo: el diálogo de guardar con el nombre del proyecto; el SVG queda escrito.
    const fs::path svg = dir.ruta() / "dibujo.svg";
    // The save dialog blocks the trigger call. The timer finds it by object name, picks the SVG
    // path and accepts it through the meta-object system.
    QTimer::singleShot(0, [&] {
        auto *d = v->findChild<QFileDialog *>(QStringLiteral("exportarDibujo"));
        ASSERT_NE(d, nullptr);
        d->selectFile(QString::fromStdString(svg.string()));
        QMetaObject::invokeMethod(d, "accept");
    });
    v->accion(Orden::exportarDibujo)->trigger();
    // The exported file must contain an SVG element.
    EXPECT_NE(pruebas::leerFichero(svg).find("<svg"), std::string::npos);
}

} // namespace
} // namespace kesto
