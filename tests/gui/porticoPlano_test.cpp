// porticoPlano_test.cpp — ventana principal sin pantalla: árbol de menús, estados de los menús,
// título, interruptores de dibujo, Informe, órdenes aún no disponibles y cálculo desde el menú.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QLineEdit>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "apoyo/ficheros.h"
#include "calculo/fabricaModelos.h"
#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "gui/ventanaPrueba.h"
#include "interfaz/lienzo.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "modelo/archivoProyecto.h"
#include "solver/kesto.h"

namespace kesto {
namespace {

using pruebas::DirectorioTemporal;
using pruebas::FabricaModelo;

// Viga de 1000 cm sobre dos apoyos, con sección y una carga repartida: se puede calcular.
Modelo vigaCalculable()
{
    // Node 1 at the origin and node 2 at 1000 cm along x; the trailing arguments of the two calls
    // differ only in the first value.
    FabricaModelo f;
    f.nudo(0, 0, 1, 1, 0);
    f.nudo(1000, 0, 0, 1, 0);
    // The fourth value, 0.4, is the weight per cm that the weight test multiplies by the 1000 cm
    // length.
    const int s = f.seccion(2.1e6, 50, 2000, 0.4, "IPE200");
    f.barra(1, 2, s);
    f.cargaBarra(1, 1, 0, -1.0);
    Modelo m = f.construir();
    m.nombreProyecto = "viga";
    return m;
}

// Rutina de cálculo propia: esfuerzos de la viga biapoyada con q = 1 kp/cm (V = 500 kp en cada
// extremo), un axil constante de tracción de 50 kp y una flecha de 1 cm en el nudo 2.
void KESTO_LLAMADA kestoDePrueba(const double *, const double *, const double *, const double *,
                                 double *esf, double *desp, double *, int32_t *, const int32_t *,
                                 const int32_t *, int32_t nNudos, int32_t nBarras, int32_t,
                                 int32_t, int32_t *codigo, int32_t *iter, int32_t,
                                 const int32_t *)
{
    // Matrices con el elemento variando más deprisa: (k, i) en (k − 1)·n + (i − 1).
    auto e = [&](int k, int b) -> double & { return esf[(k - 1) * nBarras + (b - 1)]; };
    // With one bar, e(k, 1) writes esf[k − 1]; the six values carry the 50 kp axial with opposite
    // signs at k = 1 and 4, the 500 kp shear at k = 2 and 5, and zero moment at k = 3 and 6.
    e(1, 1) = -50;
    e(2, 1) = 500;
    e(3, 1) = 0;
    e(4, 1) = 50;
    e(5, 1) = 500;
    e(6, 1) = 0;
    // Second component of node 2: (2 − 1) · nNudos + (2 − 1), which is desp[3] for this two-node
    // beam.
    desp[(2 - 1) * nNudos + (2 - 1)] = -1.0;
    *codigo = 0;
    *iter = 0;
}

// Each test gets a new window whose notices go to avisos, and dir is the temporary folder where
// abrir saves the project before opening it.
class VentanaPrincipal : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = pruebas::ventanaPrueba(avisos);
    }

    // Títulos de los menús de primer nivel que se ven, en orden.
    QStringList menusVisibles() const
    {
        // Hidden top-level menus are skipped and the '&' access-key markers removed, so the list
        // matches what a user reads in the bar.
        QStringList t;
        for (QAction *a : v->menuBar()->actions())
            if (a->isVisible()) t << a->text().remove(QLatin1Char('&'));
        return t;
    }

    // Guarda el modelo como proyecto y lo abre como desde la línea de órdenes.
    void abrir(const Modelo &m) { pruebas::abrirModelo(*v, m, dir.ruta()); }

    // Puts the stub routine in place of the library, triggers the first entry of the Calculo
    // group, and then calls activar, which the checks of menus and marks made right afterwards
    // rely on.
    void calcularConRutinaDePrueba()
    {
        v->fijarEnlace(std::make_unique<EnlaceKesto>(&kestoDePrueba));
        v->accion(QStringLiteral("calculoPorticoDesplazado(1)"))->trigger();
        v->activar();
    }

    // Looks the action up by its object name and reports only its checked state.
    bool marcada(const char *nombre) const
    {
        return v->accion(QString::fromUtf8(nombre))->isChecked();
    }

    DirectorioTemporal dir;
    AvisosGrabados avisos;
    std::unique_ptr<PorticoPlano> v;
};

// ---- Árbol de menús -------------------------------------------------------------------------

// El árbol de Qt es el de la tabla del núcleo (cuyos títulos y atajos prueba el núcleo).
TEST_F(VentanaPrincipal, ElArbolDeMenusEsElDeLaTablaDeOrdenes)
{
    // Only Entrada and Marca rows become actions; their count must equal kNumOrdenes.
    int entradas = 0;
    for (const FilaMenu &f : arbolMenus()) {
        if (f.tipo != FilaMenu::Tipo::Entrada && f.tipo != FilaMenu::Tipo::Marca) continue;
        ++entradas;
        SCOPED_TRACE(std::string(f.nombre));
        QAction *a = v->accion(f.orden);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().remove(QLatin1Char('&')).toStdString(), tituloVisible(f.titulo));
        EXPECT_EQ(a->objectName().toStdString(), std::string(f.nombre));
        // An empty shortcut text must give no shortcuts at all; otherwise the text is split by
        // QKeySequence::listFromString and compared in order.
        const QString atajos = QString::fromUtf8(f.atajos.data(), qsizetype(f.atajos.size()));
        EXPECT_EQ(a->shortcuts(), atajos.isEmpty() ? QList<QKeySequence>{}
                                                   : QKeySequence::listFromString(atajos));
        EXPECT_EQ(a->isCheckable(), f.tipo == FilaMenu::Tipo::Marca);
        // The action's QObject parent must be a QMenu whose objectName is the name of the parent
        // row in the table.
        auto *padre = qobject_cast<QMenu *>(a->parent());
        ASSERT_NE(padre, nullptr);
        EXPECT_EQ(padre->objectName().toStdString(), std::string(filaDe(*f.padre).nombre));
    }
    EXPECT_EQ(entradas, int(kNumOrdenes));
    // Submenús en su sitio y orden de los menús de primer nivel.
    EXPECT_EQ(v->menu(QStringLiteral("menuNudos"))->parent(), v->menu(QStringLiteral("Geometría")));
    EXPECT_EQ(v->menu(QStringLiteral("mnAñadirB"))->parent(), v->menu(QStringLiteral("menuBarras")));
    EXPECT_EQ(v->menu(QStringLiteral("zoom"))->parent(), v->menu(QStringLiteral("Geometría")));
    // Unlike menusVisibles, this list keeps the '&' markers and the hidden menus, so it checks the
    // full order and the access keys.
    QStringList todos;
    for (QAction *a : v->menuBar()->actions()) todos << a->text();
    EXPECT_EQ(todos, (QStringList{"&Archivo", "&Edición", "&Geometría", "&Secciones", "&Cargas",
                                  "&Matrices", "Ca&lculo", "Grá&ficas", "&Resultados"}));
    // Las tres entradas de "Calculo" forman una matriz de controles con su índice.
    for (int i = 1; i <= 3; ++i) {
        // The three Calculo entries share one objectName and differ only in the "indice" property,
        // 1 to 3; the "(i)" suffix is how accion finds each one.
        QAction *a = v->accion(QStringLiteral("calculoPorticoDesplazado(%1)").arg(i));
        EXPECT_EQ(a->objectName(), QStringLiteral("calculoPorticoDesplazado"));
        EXPECT_EQ(a->property("indice").toInt(), i);
    }
}

// ---- Estados de los menús ------------------------------------------------------------------

TEST_F(VentanaPrincipal, TrasElArranqueSoloArchivoYCuatroEntradasEnGris)
{
    // The title only switches to the short program name once activar has run.
    EXPECT_EQ(v->windowTitle(), QStringLiteral("KESTOPRO-2003"));  // hasta la primera activación
    v->activar();
    EXPECT_EQ(v->windowTitle(), QStringLiteral("KESTO2D-Corvel"));
    EXPECT_EQ(menusVisibles(), QStringList{"Archivo"});
    for (const char *n : {"guardarFichero", "guardarComoFichero", "impresion", "mnCaratula"})
        EXPECT_FALSE(v->accion(QString::fromUtf8(n))->isEnabled()) << n;
    for (const char *n : {"nuevoFichero", "abrirFichero", "salir"})
        EXPECT_TRUE(v->accion(QString::fromUtf8(n))->isEnabled()) << n;
    // The third entry of the Calculo group stays hidden even though it exists.
    EXPECT_FALSE(v->accion(QStringLiteral("calculoPorticoDesplazado(3)"))->isVisible());
    // Sin nudos la vista es la ventana fija de arriba a la izquierda (0, 100) a (100, 0).
    EXPECT_EQ(v->vista().vistaActual.sup, 100);
    EXPECT_EQ(v->vista().vistaActual.izq, 0);
    EXPECT_EQ(v->vista().vistaActual.ancho, 100);
    EXPECT_EQ(v->vista().vistaActual.alto, 100);
    // Informe y los controles de incrementos, ocultos.
    EXPECT_FALSE(v->informe().isVisibleTo(v.get()));
    for (const char *n : {"NstepsTxt", "StepTxt"})
        EXPECT_FALSE(v->findChild<QLineEdit *>(QString::fromUtf8(n))->isVisibleTo(v.get()));
    EXPECT_FALSE(v->findChild<QPushButton *>("StepCommand")->isVisibleTo(v.get()));
}

TEST_F(VentanaPrincipal, ConProyectoTituloLargoYMenusDelModelo)
{
    // The force and length units chosen here are the ones the title is expected to show.
    Modelo m = vigaCalculable();
    m.unidadFuerza = "kN";
    m.unidadLongitud = "m";
    abrir(m);
    EXPECT_EQ(v->windowTitle().toStdString(),
              "KESTO2D-Corvel      Estructura: viga         Unidades: kN m");
    EXPECT_EQ(menusVisibles(),
              (QStringList{"Archivo", "Edición", "Geometría", "Secciones", "Cargas", "Calculo"}));
    for (const char *n : {"guardarFichero", "guardarComoFichero", "impresion", "mnCaratula"})
        EXPECT_TRUE(v->accion(QString::fromUtf8(n))->isEnabled()) << n;
    // La apertura dibuja la estructura: hay píxeles blancos de la barra sobre el fondo.
    const QImage img = v->fondo().imagen();
    bool hayBarra = false;
    for (int y = 0; y < img.height() && !hayBarra; ++y)
        for (int x = 0; x < img.width() && !hayBarra; ++x)
            hayBarra = img.pixelColor(x, y) == QColor(255, 255, 255);
    EXPECT_TRUE(hayBarra);
}

TEST_F(VentanaPrincipal, ConResultadosSeVenGraficasYResultados)
{
    abrir(vigaCalculable());
    // The bending mark is set before calculating so the test can see that the calculation clears
    // it.
    v->accion(QStringLiteral("mostrarFlector"))->setChecked(true);  // la borra el cálculo
    calcularConRutinaDePrueba();
    // On failure the recorded notice texts are printed, since a rejected calculation leaves its
    // reason there.
    ASSERT_EQ(v->modelo().hayResultados, 1) << ::testing::PrintToString(avisos.textos());
    EXPECT_EQ(menusVisibles(), (QStringList{"Archivo", "Edición", "Geometría", "Secciones",
                                            "Cargas", "Calculo", "Gráficas", "Resultados"}));
    for (const char *n : {"mostrarAxial", "mostrarCortante", "mostrarFlector", "mostrarDeformadaReal"})
        EXPECT_FALSE(marcada(n)) << n;
    EXPECT_TRUE(marcada("geometriaPorticoBase"));
    // Escalas automáticas: el cortante de 500 kp ocupa un noveno del alto visible.
    EXPECT_NEAR(v->vista().escalaCortante, v->vista().t.altoVisible / 500 / 9, 1e-12);
}

TEST_F(VentanaPrincipal, UnCambioDelModeloOcultaGraficasYResultadosYConservaLasMarcas)
{
    abrir(vigaCalculable());
    calcularConRutinaDePrueba();
    ASSERT_EQ(v->modelo().hayResultados, 1);
    v->accion(QStringLiteral("mostrarCortante"))->trigger();
    ASSERT_TRUE(marcada("mostrarCortante"));
    // anulaResultados clears the results and hides Gráficas and Resultados but leaves the diagram
    // marks as they were.
    v->anulaResultados();
    EXPECT_EQ(v->modelo().hayResultados, 0);
    EXPECT_EQ(menusVisibles(),
              (QStringList{"Archivo", "Edición", "Geometría", "Secciones", "Cargas", "Calculo"}));
    EXPECT_TRUE(marcada("mostrarCortante"));
    // La activación siguiente no vuelve a mostrarlos.
    v->activar();
    EXPECT_FALSE(v->menu(QStringLiteral("grafos"))->menuAction()->isVisible());
    EXPECT_FALSE(v->menu(QStringLiteral("matrices"))->menuAction()->isVisible());
}

TEST_F(VentanaPrincipal, CalculoRechazadoAvisaYDejaLosMenusDeResultadosOcultos)
{
    Modelo m = vigaCalculable();
    // Row 3 of bar 1 is set to 0; the calculation refuses a bar with no section before calling the
    // routine.
    m.defBarra(3, 1) = 0;  // barra sin sección
    abrir(m);
    v->fijarEnlace(std::make_unique<EnlaceKesto>(&kestoDePrueba));
    v->accion(QStringLiteral("calculoPorticoDesplazado(1)"))->trigger();
    ASSERT_FALSE(avisos.registros.empty());
    EXPECT_EQ(avisos.registros.front().texto, "Existen barras sin definición de sección");
    EXPECT_EQ(v->modelo().hayResultados, 0);
    EXPECT_FALSE(v->menu(QStringLiteral("grafos"))->menuAction()->isVisible());
    EXPECT_FALSE(v->menu(QStringLiteral("solicitaComprob"))->menuAction()->isVisible());
}

TEST_F(VentanaPrincipal, BibliotecaAusenteAvisaSinResultados)
{
    abrir(vigaCalculable());
    const DirectorioTemporal vacia;
    // The only search folder is an empty temporary directory, so the library is not found.
    v->fijarEnlace(std::make_unique<EnlaceKesto>(std::vector<std::string>{vacia.texto()}, false));
    v->accion(QStringLiteral("calculoPorticoDesplazado(2)"))->trigger();
    // Entry 2 sets the calculation type even though no result comes out; the expected notice ends
    // with a space.
    EXPECT_EQ(v->modelo().tipoCalculo, TipoCalculo::segundoOrden);
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"No se encuentra la libreria Kesto.dll "});
    EXPECT_EQ(v->modelo().hayResultados, 0);
}

// ---- Interruptores de dibujo ----------------------------------------------------------------

TEST_F(VentanaPrincipal, EsfuerzosAxialesQuitaLaNumeracionDeBarrasYNoLaDevuelve)
{
    abrir(vigaCalculable());
    calcularConRutinaDePrueba();
    ASSERT_TRUE(marcada("mostrarBarras"));
    // Turning axial forces on clears the bar-number mark, and turning them off again leaves it
    // cleared.
    v->accion(QStringLiteral("mostrarAxial"))->trigger();
    EXPECT_TRUE(marcada("mostrarAxial"));
    EXPECT_FALSE(marcada("mostrarBarras"));
    EXPECT_FALSE(v->vista().interruptores.mostrarBarras);
    v->accion(QStringLiteral("mostrarAxial"))->trigger();
    EXPECT_FALSE(marcada("mostrarAxial"));
    EXPECT_FALSE(marcada("mostrarBarras"));
}

// El redibujado que hace la ventana, grabado: cada interruptor cambia lo que se dibuja.
TEST_F(VentanaPrincipal, LosInterruptoresCambianElDibujoGrabado)
{
    abrir(vigaCalculable());
    calcularConRutinaDePrueba();
    // Each call redraws the whole window into a LienzoGrabado, so the checks read the drawn
    // primitives and their colours instead of pixels.
    auto grabar = [&] {
        LienzoGrabado l;
        v->dibujoCompleto(l);
        return l;
    };
    auto textos = [](const LienzoGrabado &l) {
        std::vector<std::string> t;
        for (const auto &p : l.deTipo(LienzoGrabado::Tipo::Texto)) t.push_back(p.texto);
        return t;
    };
    using ::testing::Contains;
    using ::testing::Not;

    LienzoGrabado antes = grabar();
    EXPECT_THAT(textos(antes), Contains(" 1"));  // números de nudos y barra
    // Orange lines appear only once the loads are drawn.
    EXPECT_TRUE(antes.lineasDeColor(rgb(255, 128, 0)).empty());

    v->accion(QStringLiteral("dibujaCargas"))->trigger();
    EXPECT_FALSE(grabar().lineasDeColor(rgb(255, 128, 0)).empty());

    v->accion(QStringLiteral("mostrarCortante"))->trigger();
    // Light yellow lines are those of the shear diagram.
    EXPECT_FALSE(grabar().lineasDeColor(rgb(255, 255, 128)).empty());

    v->accion(QStringLiteral("mostrarAxial"))->trigger();
    // Axil constante de tracción de 50 kp (proyecto en kp): "50.00" en verde.
    LienzoGrabado conAxil = grabar();
    // The project is in kp, so the axial of 50 is written with two decimals as "50.00".
    EXPECT_THAT(textos(conAxil), Contains("50.00"));
    EXPECT_FALSE(conAxil.lineasDeColor(rgb(0, 255, 0)).empty());

    // The geometry mark starts checked, so this trigger turns it off, and the white bar lines must
    // vanish.
    v->accion(QStringLiteral("geometriaPorticoBase"))->trigger();
    EXPECT_TRUE(grabar().lineasDeColor(rgb(255, 255, 255)).empty());

    // Sin resultados los diagramas no se dibujan aunque sigan marcados.
    v->anulaResultados();
    EXPECT_TRUE(grabar().lineasDeColor(rgb(255, 255, 128)).empty());
    EXPECT_THAT(textos(grabar()), Not(Contains("50.00")));
}

TEST_F(VentanaPrincipal, UnInterruptorRedibujaLaImagenDelFondo)
{
    abrir(vigaCalculable());
    // Counts orange pixels in the stored image; going back to zero after the second toggle shows
    // the image is redrawn from scratch, not painted over.
    auto cuenta = [&](const QColor &c) {
        const QImage img = v->fondo().imagen();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixelColor(x, y) == c;
        return n;
    };
    const QColor naranja(255, 128, 0);
    EXPECT_EQ(cuenta(naranja), 0);
    v->accion(QStringLiteral("dibujaCargas"))->trigger();
    EXPECT_GT(cuenta(naranja), 0);
    v->accion(QStringLiteral("dibujaCargas"))->trigger();
    EXPECT_EQ(cuenta(naranja), 0);
}

// Píxeles de un color en la imagen guardada del área de dibujo, y su extensión horizontal.
struct Mancha {
    int cuenta = 0;
    // xMin starts at 2^30 so the first pixel lowers it; with no pixels xMin stays above xMax.
    int xMin = 1 << 30;
    int xMax = -1;
};
// Scans every pixel; cuenta is the number of exact matches and xMin, xMax their horizontal extent.
Mancha mancha(const QImage &img, const QColor &c)
{
    Mancha m;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == c) {
                ++m.cuenta;
                m.xMin = std::min(m.xMin, x);
                m.xMax = std::max(m.xMax, x);
            }
    return m;
}

TEST_F(VentanaPrincipal, AlCambiarDeTamanoSeRedibujaEnteraSinEstirar)
{
    abrir(vigaCalculable());
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    const QColor blanco(255, 255, 255);
    for (const QSize tam : {QSize(900, 700), QSize(500, 400), QSize(1200, 700)}) {
        SCOPED_TRACE(tam.width());
        v->resize(tam);
        // Processing pending events lets the resize reach the drawing area before its image is
        // read.
        QApplication::processEvents();
        const QImage img = v->fondo().imagen();
        EXPECT_EQ(img.size(), v->fondo().size());
        // La viga ocupa siempre la misma fracción del ancho (el lienzo lógico se estira) y la
        // línea sigue teniendo un píxel de grueso: no es una imagen vieja estirada.
        const Mancha m = mancha(img, blanco);
        ASSERT_GT(m.cuenta, 0);
        const double fraccion = double(m.xMax - m.xMin) / img.width();
        // Expected fraction 1000 / (1000 + 2 × 40) = 1000 / 1080 ≈ 0.926 of the image width, at
        // every size.
        EXPECT_NEAR(fraccion, 1000.0 / (1000.0 + 2 * 40), 0.01);
        // At most two white pixels per covered column means the line stays thin; a scaled-up old
        // image would give a thicker line.
        EXPECT_LE(m.cuenta, 2 * (m.xMax - m.xMin + 1));
    }
}

TEST_F(VentanaPrincipal, LosAtajosDeUnMenuOcultoNoHacenNada)
{
    abrir(vigaCalculable());  // sin resultados: "Gráficas" oculto
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    v->activateWindow();
    (void)QTest::qWaitForWindowActive(v.get());
    // Ctrl+F5 and Ctrl+F8 belong to menus on view and do act; mostrarAxial sits in the hidden
    // Gráficas menu, so even a direct trigger leaves it unmarked and mostrarBarras checked.
    QTest::keyClick(v.get(), Qt::Key_F5, Qt::ControlModifier);  // "Geometría de la estructura"
    EXPECT_TRUE(marcada("geometriaPorticoBase"));
    QTest::keyClick(v.get(), Qt::Key_F8, Qt::ControlModifier);  // "Dibuja cargas", a la vista
    EXPECT_TRUE(marcada("dibujaCargas"));
    v->accion(QStringLiteral("mostrarAxial"))->trigger();
    EXPECT_FALSE(marcada("mostrarAxial"));
    EXPECT_TRUE(marcada("mostrarBarras"));
}

TEST_F(VentanaPrincipal, MenusDesdeElTecladoConF10YLetrasDeAcceso)
{
    abrir(vigaCalculable());
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    v->activateWindow();
    (void)QTest::qWaitForWindowActive(v.get());
    // The open menu is the active popup, if it is a QMenu; cerrarMenus closes them one at a time
    // until none is left, submenus included.
    const auto menuAbierto = [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); };
    const auto cerrarMenus = [&] {
        while (QMenu *m = menuAbierto()) m->close();
    };

    // F10 abre el primer menú de la barra.
    QTest::keyClick(v.get(), Qt::Key_F10);
    ASSERT_NE(menuAbierto(), nullptr);
    EXPECT_EQ(menuAbierto()->objectName(), QStringLiteral("archivo"));
    cerrarMenus();

    // Alt+G abre "Geometría"; dentro, "z" abre "Zoom" y "e" encuadra.
    QTest::keyClick(v.get(), Qt::Key_G, Qt::AltModifier);
    ASSERT_NE(menuAbierto(), nullptr);
    EXPECT_EQ(menuAbierto()->objectName(), QStringLiteral("Geometría"));
    QTest::keyClick(menuAbierto(), Qt::Key_Z);
    ASSERT_NE(menuAbierto(), nullptr);
    EXPECT_EQ(menuAbierto()->objectName(), QStringLiteral("zoom"));
    bool encuadrado = false;
    // The connection records that vistaInicial ran, because the "e" key acts inside the open Zoom
    // menu.
    QObject::connect(v->accion(Orden::vistaInicial), &QAction::triggered,
                     [&encuadrado] { encuadrado = true; });
    QTest::keyClick(menuAbierto(), Qt::Key_E);
    EXPECT_TRUE(encuadrado);
    cerrarMenus();
}

// ---- Informe, órdenes pendientes y salida ---------------------------------------------------

TEST_F(VentanaPrincipal, InformeSeOcultaConUnClic)
{
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    v->informe().setPlainText(QStringLiteral("XY"));
    v->informe().show();
    // A click on the text area's viewport, not on the widget itself, is what hides the report.
    QTest::mouseClick(v->informe().viewport(), Qt::LeftButton);
    EXPECT_FALSE(v->informe().isVisible());
}

TEST_F(VentanaPrincipal, DeshacerYRehacerDesdeElMenuConElNombreDelCambio)
{
    abrir(vigaCalculable());
    calcularConRutinaDePrueba();
    QAction *deshacer = v->accion(Orden::deshacer);
    QAction *rehacer = v->accion(Orden::rehacer);
    // After a calculation neither undo nor redo is available.
    EXPECT_FALSE(deshacer->isEnabled());
    EXPECT_FALSE(rehacer->isEnabled());
    const double x = v->modelo().coordNudo(1, 2);
    // The change is recorded with its label; the lambda returns true, and refrescar then updates
    // the window, which clears the results and hides the graphs menu.
    v->sesion().cambiar("mover nudo", [](Modelo &m, Seleccion &) {
        m.coordNudo(1, 2) += 100;
        return true;
    });
    v->refrescar();
    EXPECT_EQ(v->modelo().hayResultados, 0);
    EXPECT_FALSE(v->menu(QStringLiteral("grafos"))->menuAction()->isVisible());
    ASSERT_TRUE(deshacer->isEnabled());
    EXPECT_EQ(deshacer->text(), QStringLiteral("&Deshacer: mover nudo"));

    deshacer->trigger();
    EXPECT_EQ(v->modelo().coordNudo(1, 2), x);
    EXPECT_FALSE(deshacer->isEnabled());
    // After undoing, redo takes the change's label; after redoing, redo falls back to the bare
    // "&Rehacer".
    EXPECT_EQ(rehacer->text(), QStringLiteral("&Rehacer: mover nudo"));
    rehacer->trigger();
    EXPECT_EQ(v->modelo().coordNudo(1, 2), x + 100);
    EXPECT_EQ(deshacer->text(), QStringLiteral("&Deshacer: mover nudo"));
    EXPECT_EQ(rehacer->text(), QStringLiteral("&Rehacer"));
}

TEST_F(VentanaPrincipal, UnaOrdenSinVentanaLoDiceYNoCambiaNada)
{
    abrir(vigaCalculable());
    calcularConRutinaDePrueba();
    avisos.registros.clear();
    // Una orden registrada como aún no disponible.
    registrarNoDisponibles(*v, v->registro(), {Orden::mnCoordenadas});
    v->accion(Orden::mnCoordenadas)->trigger();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, kMsgNoDisponible);
    // Results and node count are unchanged by the unavailable order.
    EXPECT_EQ(v->modelo().hayResultados, 1);
    EXPECT_EQ(v->modelo().nNudos, 2);
}

TEST_F(VentanaPrincipal, SalirConProyectoPreguntaYGuardaSiSeContestaSi)
{
    abrir(vigaCalculable());
    const std::string fichero = rutaFicheroProyecto(v->modelo());
    // The project file is removed first, so its existence afterwards proves that answering Yes
    // saved it.
    std::filesystem::remove(fichero);
    v->show();
    // The scripted answer is Yes, while the question's default button is No.
    avisos.respuestas = {Respuesta::Si};
    v->accion(QStringLiteral("salir"))->trigger();
    ASSERT_EQ(avisos.registros.size(), 1u);
    const auto &r = avisos.registros[0];
    EXPECT_EQ(r.texto, "¿Desea guardar los cambios antes de salir?");
    EXPECT_EQ(r.titulo, "K E S T O");
    EXPECT_EQ(r.botones, Botones::SiNoCancelar);
    EXPECT_EQ(r.icono, Icono::Aviso);
    EXPECT_EQ(r.porDefecto, Respuesta::No);
    EXPECT_TRUE(std::filesystem::exists(fichero));
    EXPECT_FALSE(v->isVisible());
}

TEST_F(VentanaPrincipal, SalirSinProyectoNoPregunta)
{
    // With no project open, leaving asks nothing and closes the window.
    v->show();
    v->activar();
    v->accion(QStringLiteral("salir"))->trigger();
    EXPECT_TRUE(avisos.registros.empty());
    EXPECT_FALSE(v->isVisible());
}

TEST_F(VentanaPrincipal, PesoYFicheroDeResultadosDesdeElMenu)
{
    abrir(vigaCalculable());
    calcularConRutinaDePrueba();
    avisos.registros.clear();
    v->accion(QStringLiteral("PesoEstructu"))->trigger();
    ASSERT_EQ(avisos.registros.size(), 1u);
    // 1000 cm de una sección de 0,4 kp/cm.
    EXPECT_EQ(avisos.registros[0].texto, "           Peso = 400.00  Kg");
    EXPECT_EQ(avisos.registros[0].titulo, "PESO DE LA ESTRUCTURA");

    // The results file goes in the project folder, named after the project with the .xls
    // extension.
    const std::filesystem::path xls = dir.ruta() / "viga.xls";
    ASSERT_FALSE(std::filesystem::exists(xls));
    avisos.registros.clear();
    v->accion(QStringLiteral("ficheroResultados"))->trigger();
    EXPECT_TRUE(std::filesystem::exists(xls));
    EXPECT_GT(std::filesystem::file_size(xls), 100u);
    // Sin cuadro de mensaje: la ruta escrita, en la línea de estado.
    EXPECT_TRUE(avisos.registros.empty());
    // Success is reported in the status bar, not as a notice.
    EXPECT_EQ(v->statusBar()->currentMessage(),
              QStringLiteral("Resultados guardados en ") + QString::fromStdString(xls.string()));
}

TEST_F(VentanaPrincipal, ZoomDesdeElMenuYSuLimite)
{
    abrir(vigaCalculable());
    // zoomIn halves the width and vistaInicial restores it; five zoomOut steps pass without
    // notice, the sixth is refused with "Zoom excesivo", and the width is then expected to be the
    // framed width again.
    const double ancho = v->vista().vistaActual.ancho;
    v->accion(QStringLiteral("zoomIn"))->trigger();
    EXPECT_DOUBLE_EQ(v->vista().vistaActual.ancho, ancho / 2);
    v->accion(QStringLiteral("vistaInicial"))->trigger();
    EXPECT_DOUBLE_EQ(v->vista().vistaActual.ancho, ancho);
    for (int i = 0; i < 5; ++i) v->accion(QStringLiteral("zoomOut"))->trigger();
    EXPECT_TRUE(avisos.registros.empty());
    v->accion(QStringLiteral("zoomOut"))->trigger();
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"Zoom excesivo"});
    EXPECT_DOUBLE_EQ(v->vista().vistaActual.ancho, ancho);
}

// El programa entero, sin pantalla: abre el ejemplo, calcula, marca un diagrama y guarda la imagen.
TEST(ProgramaKesto2d, CapturaDeUnEjemploCalculado)
{
    // The program path comes from the build, and the test is skipped when the executable has not
    // been built.
    const QString programa = QStringLiteral(KESTO_DIR_BIN "/kesto2d");
    if (!QFileInfo::exists(programa)) GTEST_SKIP() << "kesto2d no está construido";
    DirectorioTemporal dir;
    const QString png = QString::fromStdString((dir.ruta() / "captura.png").string());
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(dir.texto()));
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // The child process uses the offscreen platform, so it runs with no display.
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(entorno);
    // Opens the portico example, captures an 800 × 600 image after calculation 1 with the shear
    // mark on, and writes it to png.
    p.start(programa, {QStringLiteral("--sin-presentacion"), QStringLiteral("--captura"), png,
                       QStringLiteral("--captura-tamano"), QStringLiteral("800x600"),
                       QStringLiteral("--captura-calculo"), QStringLiteral("1"),
                       QStringLiteral("--captura-marcas"), QStringLiteral("mostrarCortante"),
                       QStringLiteral(KESTO_DIR_EJEMPLOS "/portico.kesto")});
    // Waits up to 60 s for the program to finish.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QImage img(png);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(800, 600));
    EXPECT_GT(mancha(img, QColor(255, 255, 128)).cuenta, 100);  // cortantes
    // More than 800 × 300 pixels is over half of the 800 × 600 image in the background colour.
    EXPECT_GT(mancha(img, QColor(0, 0, 80)).cuenta, 800 * 300);  // fondo del área de dibujo
    // La biblioteca no deja su fichero auxiliar en la carpeta de trabajo.
    EXPECT_FALSE(std::filesystem::exists(dir.ruta() / "ATMP"));

    // Un proyecto que no existe: error y ninguna imagen.
    const QString otra = QString::fromStdString((dir.ruta() / "otra.png").string());
    // The same QProcess is reused for a project path that does not exist: a nonzero exit code and
    // no image.
    p.start(programa, {QStringLiteral("--sin-presentacion"), QStringLiteral("--captura"), otra,
                       QString::fromStdString((dir.ruta() / "no_existe.kesto").string())});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(otra));
}

} // namespace
} // namespace kesto
