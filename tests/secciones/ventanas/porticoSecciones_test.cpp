// Pórtico del ejemplo con sus secciones borradas y vueltas a definir desde el catálogo con la
// ventana de secciones (pilares HEB 200 y vigas IPE 300): el fichero de resultados sale igual que
// el de referencia del ejemplo salvo lo que depende del redondeo del peso del catálogo.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>

#include "apoyo/ficheros.h"
#include "calculo/enlaceKesto.h"
#include "comun/avisos.h"
#include "comun/texto.h"
#include "gui/aplicacionPruebas.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "resultados/archivoResultados.h"
#include "secciones/ventanas/designarSeccion.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;

// Corre f sobre la ventana de secciones en cuanto se abre (modal) y la cierra si sigue abierta.
void enLaVentana(const std::function<void(DesignarSeccion &)> &f)
{
    QTimer::singleShot(0, [f] {
        auto *v = qobject_cast<DesignarSeccion *>(QApplication::activeModalWidget());
        ASSERT_NE(v, nullptr);
        f(*v);
        if (v->isVisible()) v->reject();
    });
}

void pulsar(DesignarSeccion &v, const char *boton)
{
    auto *b = v.findChild<QPushButton *>(QString::fromUtf8(boton));
    ASSERT_NE(b, nullptr) << boton;
    QTest::mouseClick(b, Qt::LeftButton);
}

void elegir(DesignarSeccion &v, const char *lista, const char *elemento)
{
    auto *c = v.findChild<QComboBox *>(QString::fromUtf8(lista));
    ASSERT_NE(c, nullptr) << lista;
    const int i = c->findText(QString::fromUtf8(elemento));
    ASSERT_GE(i, 0) << elemento;
    c->setCurrentIndex(i);
    emit c->activated(i);
}

// Perfil de acero S275 con el módulo del ejemplo (2 100 000 kp/cm2 = 20 601 kN/cm2).
void definirPerfil(DesignarSeccion &v, const char *familia, const char *perfil)
{
    pulsar(v, "CBNuevaSeccion");
    elegir(v, "TbMaterial", "Acero S275 (A44)");
    QLineEdit *e = v.caja(Caja::ModElas);
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("20601"));
    QTest::mouseClick(v.findChild<QAbstractButton *>(QStringLiteral("ChPerfil")), Qt::LeftButton);
    elegir(v, "Combo1", familia);
    elegir(v, "Combo2", perfil);
}

std::vector<std::string> lineas(const std::string &texto)
{
    std::vector<std::string> l;
    std::istringstream s(texto);
    for (std::string x; std::getline(s, x);) {
        if (!x.empty() && x.back() == '\r') x.pop_back();
        l.push_back(x);
    }
    return l;
}

std::vector<std::string> campos(const std::string &linea)
{
    std::vector<std::string> c;
    std::string campo;
    std::istringstream s(linea);
    while (std::getline(s, campo, '\t')) c.push_back(campo);
    return c;
}

// Número de un campo, también en la forma "6.014 E-3" del fichero.
std::optional<double> numero(std::string t)
{
    if (const auto e = t.find(" E"); e != std::string::npos) t.erase(e, 1);
    if (t.empty()) return std::nullopt;
    double v = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

TEST(SeccionesDelPortico, HEB200YIPE300DelCatalogoDanLosResultadosDelEjemplo)
{
    pruebas::aplicacionPruebas();
    pruebas::DirectorioTemporal dir;
    const fs::path proyecto = dir.ruta() / "portico.kesto";
    fs::copy_file(fs::path(KESTO_DIR_EJEMPLOS) / "portico.kesto", proyecto);
    AvisosGrabados avisos;
    PorticoPlano p(&avisos);
    p.arrancar(false);
    ASSERT_TRUE(p.abrirProyecto(proyecto.string()));
    p.activar();
    p.fijarEnlace(std::make_unique<EnlaceKesto>(std::string(KESTO_DIR_BIN)));

    // Pilares con la sección 1 y vigas con la 2 en el ejemplo.
    const Modelo &m = p.modelo();
    std::vector<int> pilares, vigas;
    for (int b = 1; b <= m.nBarras; ++b) (m.defBarra(3, b) == 1 ? pilares : vigas).push_back(b);
    ASSERT_EQ(pilares.size(), 6u);
    ASSERT_EQ(vigas.size(), 4u);
    const auto seleccionar = [&](const std::vector<int> &barras) {
        Seleccion &s = p.sesion().seleccion;
        s.vaciar(m);
        for (int b : barras) s.barraSel(b) = 1;
        s.nBarrasSel = static_cast<int>(barras.size());
    };

    // Se borran las dos secciones del ejemplo; se define el HEB 200 y se asigna a los pilares.
    seleccionar(pilares);
    enLaVentana([&](DesignarSeccion &v) {
        pulsar(v, "CBEliminarSeccion");
        pulsar(v, "CBEliminarSeccion");
        EXPECT_EQ(p.modelo().nSecciones, 0);
        definirPerfil(v, "HEB", "200");
        pulsar(v, "Guardar");
        pulsar(v, "CBAsignar");
        EXPECT_FALSE(v.isVisible());
    });
    p.accion(Orden::definirSecciones)->trigger();
    ASSERT_EQ(m.nSecciones, 1);
    for (int b : pilares) EXPECT_EQ(m.defBarra(3, b), 1) << b;
    for (int b : vigas) EXPECT_EQ(m.defBarra(3, b), 0) << b;
    EXPECT_EQ(p.sesion().descripcionDeshacer(), "asignar sección");
    // Las vigas se han quedado sin sección: el menú las selecciona.
    p.accion(Orden::selecBarrasSinSeccion)->trigger();
    EXPECT_EQ(p.sesion().seleccion.nBarrasSel, 4);
    for (int b : vigas) EXPECT_EQ(p.sesion().seleccion.barraSel(b), 1) << b;

    // El IPE 300 se guarda con O.K. y se asigna desde el menú.
    enLaVentana([&](DesignarSeccion &v) {
        definirPerfil(v, "IPE", "300");
        QTest::keyClick(&v, Qt::Key_Return);
    });
    p.accion(Orden::definirSecciones)->trigger();
    ASSERT_EQ(m.nSecciones, 2);
    EXPECT_EQ(p.sesion().seccionActiva, 2);
    p.accion(Orden::asignarSecciones)->trigger();
    EXPECT_EQ(avisos.textos().back(), "¿Desea asinar la sección IPE 300 a las barras seleccionadas?");
    for (int b : vigas) EXPECT_EQ(m.defBarra(3, b), 2) << b;
    // Asignar se deshace y se rehace.
    EXPECT_EQ(p.sesion().descripcionDeshacer(), "asignar secciones");
    ASSERT_TRUE(p.sesion().deshacer());
    for (int b : vigas) EXPECT_EQ(p.modelo().defBarra(3, b), 0) << b;
    ASSERT_TRUE(p.sesion().rehacer());
    for (int b : vigas) EXPECT_EQ(p.modelo().defBarra(3, b), 2) << b;
    p.accion(Orden::selecBarrasSinSeccion)->trigger();
    EXPECT_EQ(p.sesion().seleccion.nBarrasSel, 0);

    p.accion(QStringLiteral("calculoPorticoDesplazado(1)"))->trigger();
    ASSERT_EQ(p.modelo().hayResultados, 1);
    const auto obtenido = lineas(textoResultados(p.sesion().modeloCalculo()));
    const auto referencia = lineas(cp1252AUtf8(
        pruebas::leerFichero(fs::path(KESTO_DIR_DATOS) / "resultados" / "portico.xls")));
    ASSERT_EQ(obtenido.size(), referencia.size());
    // Lo único que puede cambiar es el peso por unidad de longitud: la ventana lo muestra en
    // kN/cm con cinco decimales y lo vuelve a leer de ahí (0.613 kp/cm del HEB 200 se ve 0.00601
    // y vuelve como 0.612640 kp/cm; 0.422 del IPE 300 vuelve como 0.422018). E, A, I y el
    // factor de forma son los del ejemplo, así que esfuerzos y movimientos no cambian; en la
    // tabla de secciones el peso del HEB 200 pasa de 6.014 E-3 a 6.010 E-3 kN/cm y el del IPE 300
    // se escribe igual.
    std::vector<std::string> distintos;
    for (std::size_t i = 0; i < referencia.size(); ++i) {
        if (obtenido[i] == referencia[i]) continue;
        const auto a = campos(referencia[i]), b = campos(obtenido[i]);
        ASSERT_EQ(a.size(), b.size()) << "línea " << i + 1;
        ASSERT_GT(i, 0u);
        const auto cabecera = campos(referencia[i - 1]);
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (a[k] == b[k]) continue;
            ASSERT_LT(k, cabecera.size());
            distintos.push_back(cabecera[k] + ": " + a[k] + " / " + b[k]);
            const auto x = numero(a[k]), y = numero(b[k]);
            ASSERT_TRUE(x && y) << distintos.back();
            EXPECT_NEAR(*y, *x, 1e-3 * std::fabs(*x)) << distintos.back();
        }
    }
    EXPECT_EQ(distintos, std::vector<std::string>{"Peso(kN/cm): 6.014 E-3 / 6.010 E-3"});
}

} // namespace
} // namespace kesto
