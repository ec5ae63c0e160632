// apoyosCargas_test.cpp — ventanas de sustentación, uniones, cargas y combinación, manejadas
// como un usuario: el pórtico de ejemplo sin cargas recupera las suyas por las ventanas y da el
// mismo fichero de resultados; teclado, nombres accesibles y avisos de cada ventana.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "apoyo/ficheros.h"
#include "calculo/enlaceKesto.h"
#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "gui/ventanaPrueba.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "modelo/cargas.h"
#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/cargasBarra.h"
#include "modelo/ventanas/cargasNudo.h"
#include "modelo/ventanas/gradosApoyo.h"
#include "modelo/ventanas/hipotesisCarga.h"
#include "modelo/ventanas/uniones.h"
#include "resultados/archivoResultados.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;
using pruebas::DirectorioTemporal;

class ApoyosYCargas : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = pruebas::ventanaPrueba(avisos);
        fs::copy_file(fs::path(KESTO_DIR_EJEMPLOS) / "portico.kesto", dir.ruta() / "portico.kesto");
        ASSERT_TRUE(v->abrirProyecto((dir.ruta() / "portico.kesto").string()));
        v->sesion().modeloCalculo().comaDecimal = false;
        v->activar();
    }

    const Modelo &m() const { return v->modelo(); }

    void seleccionar(std::initializer_list<int> nudos, std::initializer_list<int> barras)
    {
        Seleccion &s = v->sesion().seleccion;
        s.vaciar(m());
        for (int n : nudos) s.nudoSel(n) = 1;
        for (int b : barras) s.barraSel(b) = 1;
        s.nNudosSel = static_cast<int>(nudos.size());
        s.nBarrasSel = static_cast<int>(barras.size());
    }

    // Elige la orden y, cuando se abre su ventana modal, la maneja con usar.
    template <class Ventana>
    void conVentana(Orden orden, const std::function<void(Ventana &)> &usar)
    {
        bool usada = false;
        QTimer::singleShot(0, [&] {
            auto *w = qobject_cast<Ventana *>(QApplication::activeModalWidget());
            if (!w) return;
            usada = true;
            usar(*w);
            if (w->isVisible()) w->reject();
        });
        v->accion(orden)->trigger();
        EXPECT_TRUE(usada) << "no se abrió la ventana";
    }

    std::vector<std::string> textosDesde(std::size_t i) const
    {
        const auto t = avisos.textos();
        return {t.begin() + static_cast<std::ptrdiff_t>(std::min(i, t.size())), t.end()};
    }

    DirectorioTemporal dir;
    AvisosGrabados avisos;
    std::unique_ptr<PorticoPlano> v;
};

// El pórtico de ejemplo sin cargas: la gravedad (hipótesis 1) y el viento (hipótesis 2) vuelven
// por las ventanas, con coeficientes 1,35 y 1,5, y el fichero de resultados es el del ejemplo.
TEST_F(ApoyosYCargas, ElPorticoRecuperaSusCargasPorLasVentanas)
{
    seleccionar({1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    v->accion(Orden::eliminarCargasNudo)->trigger();
    v->accion(Orden::eliminarCargasBarra)->trigger();
    ASSERT_FALSE(hayCargasDefinidas(m()));
    EXPECT_EQ(v->sesion().descripcionDeshacer(), "eliminar cargas de barra");

    // Combinación sin cargas: aviso y la ventana se abre igualmente.
    std::size_t n = avisos.registros.size();
    conVentana<HipotesisCarga>(Orden::mnHipotesis, [](HipotesisCarga &w) {
        EXPECT_EQ(w.coeficiente(1)->text(), "1.35");
        w.coeficiente(1)->setText("1");
        w.coeficiente(2)->setText("0");
        w.boton("Si")->click();
    });
    EXPECT_EQ(textosDesde(n), std::vector<std::string>{"No hay ninguna carga definida"});
    EXPECT_EQ(m().coefHipotesis(1), 1.0);
    EXPECT_EQ(m().coefHipotesis(2), 0.0);

    // Gravedad: -20 kN/m en las vigas, hipótesis 1, con "Asignar".
    seleccionar({}, {7, 8, 9, 10});
    n = avisos.registros.size();
    conVentana<CargasBarra>(Orden::definirCargasBarra, [](CargasBarra &w) {
        EXPECT_EQ(w.focusWidget(), w.caja("valorQy"));
        QTest::keyClicks(w.caja("valorQy"), "-20");
        w.boton("Asignar")->click();
        EXPECT_FALSE(w.isVisible());
    });
    ASSERT_EQ(avisos.registros.size(), n + 1);
    EXPECT_EQ(avisos.registros[n].titulo, "Cargas en Barra.     UNIDADES: kN m");
    EXPECT_NE(avisos.registros[n].texto.find("\r\nQy = -20\r\n"), std::string::npos);
    EXPECT_EQ(v->sesion().descripcionDeshacer(), "asignar cargas de barra");

    // Viento: 8 kN en el nudo 4 con "Asignar", 4 kN en el nudo 7 con "O.K." y el menú.
    seleccionar({4}, {});
    conVentana<CargasNudo>(Orden::definirCargasNudo, [](CargasNudo &w) {
        QTest::keyClicks(w.caja("FuerzaX"), "8");
        w.combo()->setCurrentIndex(1);
        w.boton("Asignar")->click();
    });
    conVentana<CargasNudo>(Orden::definirCargasNudo, [](CargasNudo &w) {
        EXPECT_EQ(w.caja("FuerzaX")->text(), "");   // vacías al abrirse
        EXPECT_EQ(w.combo()->currentText(), "1");
        QTest::keyClicks(w.caja("FuerzaX"), "4");
        w.combo()->setCurrentIndex(1);
        w.boton("OK")->click();
    });
    seleccionar({7}, {});
    v->accion(Orden::asignarCargasNudo)->trigger();

    // Coeficientes 1,35 y 1,5; un "-" vale 0.
    conVentana<HipotesisCarga>(Orden::mnHipotesis, [](HipotesisCarga &w) {
        w.coeficiente(1)->setText("1.35");
        w.coeficiente(2)->setText("1.5");
        w.coeficiente(3)->setText("-");
        w.boton("Si")->click();
    });
    EXPECT_EQ(m().coefHipotesis(3), 0.0);

    // Cálculo con la biblioteca construida y fichero de resultados.
    DirectorioTemporal trabajo(true);  // el fichero auxiliar de la biblioteca queda aquí
    v->fijarEnlace(std::make_unique<EnlaceKesto>(
        std::vector<std::string>{fs::path(KESTO_RUTA_BIBLIOTECA).parent_path().string()}, false));
    v->accion(QStringLiteral("calculoPorticoDesplazado(1)"))->trigger();
    ASSERT_EQ(m().hayResultados, 1) << ::testing::PrintToString(avisos.textos());
    ASSERT_TRUE(ficheroResultados(v->sesion().modeloCalculo(), avisos));
    EXPECT_EQ(pruebas::leerFichero(dir.ruta() / "portico.xls"),
              pruebas::leerFichero(fs::path(KESTO_DIR_DATOS) / "resultados" / "portico.xls"));
}

TEST_F(ApoyosYCargas, SustentacionDeTresNudosYSusAvisos)
{
    seleccionar({}, {});
    v->accion(Orden::apoyoTipo)->trigger();
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"Seleccione previamente los nudos"});

    // Tres nudos que eran empotramientos pasan a rodillos que solo impiden Y.
    seleccionar({1, 2, 3}, {});
    conVentana<GradosApoyo>(Orden::apoyoTipo, [](GradosApoyo &w) {
        QCheckBox *gY = w.casilla("gY");
        gY->setFocus();
        QTest::keyClick(gY, Qt::Key_Space);
        QTest::keyClick(&w, Qt::Key_Return);
        EXPECT_FALSE(w.isVisible());
    });
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ((std::array{m().apoyoNudo(1, n), m().apoyoNudo(2, n), m().apoyoNudo(3, n)}),
                  (std::array{0, 1, 0}));
    EXPECT_EQ(v->sesion().descripcionDeshacer(), "definir sustentación");

    // Marcar el giro marca los desplazamientos; el giro solo se rechaza y la ventana sigue.
    const std::size_t n = avisos.registros.size();
    conVentana<GradosApoyo>(Orden::apoyoTipo, [](GradosApoyo &w) {
        EXPECT_FALSE(w.casilla("gY")->isChecked());   // vacías al abrirse
        w.casilla("gZ")->click();
        EXPECT_TRUE(w.casilla("gX")->isChecked());
        EXPECT_TRUE(w.casilla("gY")->isChecked());
        w.casilla("gX")->click();
        w.casilla("gY")->click();
        w.botonOK()->click();
        EXPECT_TRUE(w.isVisible());
        QTest::keyClick(&w, Qt::Key_Escape);
    });
    EXPECT_EQ(textosDesde(n), std::vector<std::string>{"Sustentación no válida"});
    EXPECT_EQ(m().apoyoNudo(2, 1), 1);
}

TEST_F(ApoyosYCargas, UnionesNoBloqueanYAplicanALaSeleccionDelMomento)
{
    seleccionar({}, {});
    v->accion(Orden::unionesTipo)->trigger();
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"Seleccione previamente las barras"});

    v->sesion().cambiar("prueba", [](Modelo &m, Seleccion &) {
        m.defBarra(5, 8) = 1;   // la barra 8 articulada al final
        m.cargaBarraHip(1, 1, 9) = 3.0;
        return true;
    });
    seleccionar({}, {8, 7});
    v->accion(Orden::unionesTipo)->trigger();
    auto *w = v->findChild<Uniones *>();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->boton(OpcionUnion::RR)->isChecked());   // la de la barra 7

    seleccionar({}, {8});
    v->accion(Orden::unionesTipo)->trigger();
    EXPECT_TRUE(w->boton(OpcionUnion::RA)->isChecked());

    // Con la ventana abierta la selección cambia: "OK" aplica a la del momento.
    seleccionar({}, {9});
    w->boton(OpcionUnion::Cable)->setChecked(true);
    w->botonOK()->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(m().defBarra(4, 9), 2);
    EXPECT_EQ(m().defBarra(5, 9), 2);
    EXPECT_EQ(m().defBarra(5, 8), 1);
    EXPECT_EQ(m().cargaBarraHip(1, 1, 9), 3.0);   // el cable conserva sus cargas
    EXPECT_EQ(v->sesion().descripcionDeshacer(), "definir uniones");

    // "Cancelar" no cambia nada.
    v->accion(Orden::unionesTipo)->trigger();
    w->boton(OpcionUnion::AA)->setChecked(true);
    w->botonCancelar()->click();
    EXPECT_EQ(m().defBarra(4, 9), 2);
}

TEST_F(ApoyosYCargas, CajasDeCargaDeBarraTecladoYAvisos)
{
    seleccionar({}, {7});
    conVentana<CargasBarra>(Orden::definirCargasBarra, [&](CargasBarra &w) {
        EXPECT_EQ(w.windowTitle(),
                  "Cargas en barra dadas según EJES GLOBALES  X e Y          UNIDADES: kN m");
        QLineEdit *qx = w.caja("valorQx");
        QTest::keyClicks(qx, "a");
        EXPECT_EQ(qx->text(), "");          // no es número: se vacía
        QTest::keyClicks(qx, "1,5");
        EXPECT_EQ(qx->text(), "1.5");       // la coma pasa al separador del sistema
        QTest::keyClicks(w.caja("valorQxP"), "x");
        EXPECT_EQ(w.caja("valorQxP")->text(), "x");
        QTest::keyClick(&w, Qt::Key_Return);   // "OK", el botón por defecto
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(avisos.textos().back(), "Valor de Qx incorrecto");
        QTest::keyClick(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(v->sesion().cargaBarraActiva.hipotesis, 0);
    v->accion(Orden::asignarCargasBarra)->trigger();
    EXPECT_EQ(avisos.textos().back(), "No hay cargas activas");

    // Un pretensado en una barra que no es cable se rechaza y la ventana se cierra.
    conVentana<CargasBarra>(Orden::definirCargasBarra, [](CargasBarra &w) {
        QTest::keyClicks(w.caja("valorPret"), "10");
        w.boton("Asignar")->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(avisos.textos().back(), "Solo se pueden introducir fuerzas de pretensado en CABLES");
}

// Cada control de las ventanas tiene por nombre accesible su título visible, y las casillas y
// botones tienen letra de acceso.
TEST_F(ApoyosYCargas, NombresAccesiblesIgualesALosTitulos)
{
    std::vector<std::unique_ptr<QWidget>> ventanas;
    ventanas.push_back(std::make_unique<GradosApoyo>(nullptr));
    ventanas.push_back(std::make_unique<Uniones>(nullptr));
    ventanas.push_back(std::make_unique<CargasNudo>(v->sesion(), avisos, nullptr));
    ventanas.push_back(std::make_unique<CargasBarra>(v->sesion(), avisos, nullptr));
    ventanas.push_back(std::make_unique<HipotesisCarga>(m(), nullptr));
    for (const auto &w : ventanas) {
        int controles = 0;
        for (QLabel *e : w->findChildren<QLabel *>()) {
            if (!e->buddy()) continue;
            EXPECT_EQ(e->buddy()->accessibleName(), sinMarca(e->text())) << e->text().toStdString();
            EXPECT_TRUE(e->text().contains(u'&')) << e->text().toStdString();
            ++controles;
        }
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
            EXPECT_EQ(b->accessibleName(), sinMarca(b->text())) << b->text().toStdString();
            EXPECT_TRUE(b->text().contains(u'&')) << b->text().toStdString();
            ++controles;
        }
        for (QWidget *c : w->findChildren<QWidget *>()) {
            if (qobject_cast<QLineEdit *>(c) || qobject_cast<QComboBox *>(c)) {
                EXPECT_FALSE(c->accessibleName().isEmpty()) << c->objectName().toStdString();
            }
        }
        EXPECT_GT(controles, 2) << w->objectName().toStdString();
    }
}

} // namespace
} // namespace kesto
