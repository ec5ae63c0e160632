// salaArchivo_test.cpp — menú "Archivo" de punta a punta sin pantalla: proyecto nuevo con la
// malla generada, cálculo, "Guardar como" y "Abrir" del fichero guardado; pregunta de guardar
// con "Cancelar" en Nuevo y al cerrar la ventana por su marco.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QPointer>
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
#include "modelo/archivoProyecto.h"
#include "modelo/ventanas/abrir.h"
#include "modelo/ventanas/guardarComo.h"
#include "modelo/ventanas/nuevaEstruct.h"
#include "modelo/ventanas/nuevaMalla.h"

namespace kesto {
namespace {

using pruebas::DirectorioTemporal;

// Cuando la ventana modal de tipo T esté a la vista, la maneja con f (una sola vez).
template <class T>
QPointer<QTimer> cuandoAparezca(std::function<void(T &)> f, bool *vista)
{
    auto *reloj = new QTimer(qApp);
    reloj->setInterval(5);
    QObject::connect(reloj, &QTimer::timeout, [reloj, f, vista] {
        auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!w) return;
        reloj->stop();
        reloj->deleteLater();
        *vista = true;
        f(*w);
    });
    reloj->start();
    return reloj;
}

template <class T>
T &control(QWidget &ventana, const char *nombre)
{
    T *c = ventana.findChild<T *>(QString::fromUtf8(nombre));
    if (!c) throw std::runtime_error(nombre);
    return *c;
}

void escribir(QLineEdit &caja, const QString &texto)
{
    caja.selectAll();
    QTest::keyClick(&caja, Qt::Key_Backspace);
    QTest::keyClicks(&caja, texto);
}

// Sección de acero en todas las barras y una fuerza horizontal en el último nudo.
bool seccionYCarga(Modelo &m, Seleccion &)
{
    m.nSecciones = 1;
    m.propSeccion.recrear(kPropiedadesSeccion, 1);
    m.propSeccion(1, 1) = 2.1e6;
    m.propSeccion(2, 1) = 0.000012;
    m.propSeccion(3, 1) = 2400;
    m.propSeccion(4, 1) = 50;
    m.propSeccion(5, 1) = 2000;
    m.propSeccion(20, 1) = 1.5;
    m.nombreSeccion.recrear(1);
    m.nombreSeccion(1) = "S";
    for (int b = 1; b <= m.nBarras; ++b) m.defBarra(3, b) = 1;
    m.cargaNudoHip(1, 1, m.nNudos) = 1000;
    return true;
}

class SalaArchivo : public ::testing::Test {
protected:
    void SetUp() override
    {
        v = pruebas::ventanaPrueba(avisos);
        v->show();
        v->activar();
    }

    DirectorioTemporal dir{true};   // carpeta actual: la que muestran las listas sin proyecto
    AvisosGrabados avisos;
    std::unique_ptr<PorticoPlano> v;
};

TEST_F(SalaArchivo, NuevoPorticoCalculoGuardarComoYAbrir)
{
    bool vistaNueva = false, vistaMalla = false, vistaGuardar = false, vistaAbrir = false;
    int nudosPrevia = 0;
    cuandoAparezca<NuevaEstruct>(
        [](NuevaEstruct &w) {
            control<QComboBox>(w, "Combo2").setCurrentText(QStringLiteral("kN"));
            control<QComboBox>(w, "Combo1").setCurrentText(QStringLiteral("m"));
            control<QRadioButton>(w, "Portico").setChecked(true);
            QTest::keyClicks(&control<QLineEdit>(w, "nuevoProyecto"), QStringLiteral("portico"));
            control<QPushButton>(w, "Nueva").click();
        },
        &vistaNueva);
    cuandoAparezca<NuevaMalla>(
        [this, &nudosPrevia](NuevaMalla &w) {
            EXPECT_EQ(control<QLineEdit>(w, "LucesVanos").text(), QStringLiteral("6 6 6 6 6"));
            EXPECT_EQ(control<QLineEdit>(w, "AlturasForjados").text(), QStringLiteral("3 3 3"));
            escribir(control<QLineEdit>(w, "LucesVanos"), QStringLiteral("6 4"));
            escribir(control<QLineEdit>(w, "AlturasForjados"), QStringLiteral("3"));
            control<QPushButton>(w, "Visualizar").click();
            nudosPrevia = v->modelo().nNudos;
            escribir(control<QLineEdit>(w, "AlturasForjados"), QStringLiteral("3 3"));
            control<QPushButton>(w, "OK").click();
        },
        &vistaMalla);
    v->accion(Orden::nuevoFichero)->trigger();
    ASSERT_TRUE(vistaNueva);
    ASSERT_TRUE(vistaMalla);
    EXPECT_TRUE(avisos.registros.empty());   // sin proyecto abierto no se pregunta

    const Modelo &m = v->modelo();
    EXPECT_EQ(nudosPrevia, 6);
    EXPECT_EQ(m.nombreProyecto, "portico");
    EXPECT_EQ(m.rutaProyecto, dir.texto());
    EXPECT_EQ(m.unidadLongitud, "m");
    EXPECT_EQ(m.unidadFuerza, "kN");
    ASSERT_EQ(m.nNudos, 9);
    EXPECT_EQ(m.nBarras, 10);
    EXPECT_EQ(m.coordNudo(1, 9), 1000);
    EXPECT_EQ(m.coordNudo(2, 9), 600);
    EXPECT_EQ(m.geomBarra(1, 1), 300);
    EXPECT_TRUE(v->menu(QStringLiteral("Geometría"))->menuAction()->isVisible());

    // La malla es un solo paso que se deshace (la vista previa no deja otro).
    EXPECT_EQ(v->sesion().descripcionDeshacer(), "generar pórtico");
    ASSERT_TRUE(v->sesion().deshacer());
    EXPECT_EQ(v->modelo().nNudos, 0);
    EXPECT_EQ(v->modelo().nombreProyecto, "portico");
    EXPECT_FALSE(v->sesion().puedeDeshacer());
    ASSERT_TRUE(v->sesion().rehacer());
    ASSERT_EQ(v->modelo().nNudos, 9);

    // Con sección y carga, "Elástico Lineal" con la biblioteca de verdad.
    ASSERT_TRUE(v->sesion().cambiar("asignar sección", seccionYCarga));
    v->fijarEnlace(std::make_unique<EnlaceKesto>(
        std::vector<std::string>{std::filesystem::path(KESTO_RUTA_BIBLIOTECA).parent_path().string()},
        false));
    v->accion(QStringLiteral("calculoPorticoDesplazado(1)"))->trigger();
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{});
    ASSERT_EQ(v->modelo().hayResultados, 1);
    EXPECT_GT(v->modelo().despNudo(1, 9), 0.0);   // la fuerza empuja hacia +X

    // "Guardar como" con otro nombre: el proyecto pasa a llamarse así y conserva resultados.
    cuandoAparezca<GuardarComo>(
        [](GuardarComo &w) {
            escribir(control<QLineEdit>(w, "nuevoProyecto"), QStringLiteral("copia"));
            control<QPushButton>(w, "Guardar").click();
        },
        &vistaGuardar);
    v->accion(Orden::guardarComoFichero)->trigger();
    ASSERT_TRUE(vistaGuardar);
    EXPECT_EQ(v->modelo().nombreProyecto, "copia");
    EXPECT_EQ(v->modelo().hayResultados, 1);
    EXPECT_TRUE(std::filesystem::exists(dir / "copia.kesto"));
    EXPECT_FALSE(std::filesystem::exists(dir / "portico.kesto"));
    EXPECT_NE(v->windowTitle().indexOf(QStringLiteral("copia")), -1);
    const std::string guardado = *textoFicheroProyecto(v->modelo());
    const Modelo antes = v->modelo();

    // "Abrir" del fichero guardado: primero la pregunta de guardar (No), y el mismo modelo.
    avisos.respuestas = {Respuesta::No};
    cuandoAparezca<Abrir>(
        [](Abrir &w) {
            QListWidget &ficheros = control<QListWidget>(w, "File1");
            const auto items = ficheros.findItems(QStringLiteral("copia.kesto"), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            ficheros.setCurrentItem(items[0]);
            control<QPushButton>(w, "Abrir").click();
        },
        &vistaAbrir);
    v->accion(Orden::abrirFichero)->trigger();
    ASSERT_TRUE(vistaAbrir);
    ASSERT_EQ(avisos.textos(), std::vector<std::string>{kPreguntaGuardar});
    const Modelo &abierto = v->modelo();
    EXPECT_EQ(abierto.nombreProyecto, "copia");
    EXPECT_EQ(abierto.hayResultados, 0);
    EXPECT_EQ(*textoFicheroProyecto(abierto), guardado);
    EXPECT_EQ(abierto.coordNudo, antes.coordNudo);
    EXPECT_EQ(abierto.defBarra, antes.defBarra);
    EXPECT_EQ(abierto.apoyoNudo, antes.apoyoNudo);
    EXPECT_EQ(abierto.propSeccion, antes.propSeccion);
    EXPECT_EQ(abierto.cargaNudoHip, antes.cargaNudoHip);
    EXPECT_FALSE(v->sesion().puedeDeshacer());
}

TEST_F(SalaArchivo, CancelarAbandonaNuevoYElCierreDeLaVentana)
{
    ASSERT_TRUE(v->abrirProyecto((std::filesystem::path(KESTO_DIR_EJEMPLOS) / "viga.kesto").string()));
    v->activar();
    const Modelo antes = v->modelo();

    // Nuevo: "Cancelar" en la pregunta, y no se abre ninguna ventana.
    bool vistaNueva = false;
    QPointer<QTimer> reloj =
        cuandoAparezca<NuevaEstruct>([](NuevaEstruct &w) { w.reject(); }, &vistaNueva);
    avisos.respuestas = {Respuesta::Cancelar};
    v->accion(Orden::nuevoFichero)->trigger();
    delete reloj.data();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].botones, Botones::SiNoCancelar);
    EXPECT_FALSE(vistaNueva);
    EXPECT_EQ(v->modelo().nombreProyecto, antes.nombreProyecto);
    EXPECT_EQ(v->modelo().coordNudo, antes.coordNudo);

    // Cerrar por el marco pregunta; Cancelar deja la ventana abierta, No la cierra.
    avisos.registros.clear();
    avisos.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(v->close());
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{kPreguntaGuardar});
    avisos.respuestas = {Respuesta::Cancelar};
    v->accion(Orden::salir)->trigger();
    EXPECT_TRUE(v->isVisible());
    avisos.respuestas = {Respuesta::No};
    EXPECT_TRUE(v->close());
    EXPECT_FALSE(v->isVisible());
    EXPECT_EQ(avisos.registros.size(), 3u);
}

} // namespace
} // namespace kesto
