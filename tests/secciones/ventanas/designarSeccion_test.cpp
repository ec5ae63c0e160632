// Ventana DesignarSeccion: controles con sus nombres, rótulos y nombres accesibles, uso con el
// teclado (teclas de acceso, tabulador, Intro, Escape, tecla decimal) y órdenes que cambian el
// modelo a través del ejecutor que se le da.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

#include "calculo/fabricaModelos.h"
#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "modelo/modelo.h"
#include "secciones/ventanas/designarSeccion.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;
// This folder is the only entry in the directory list that the constructor hands to the window.
const fs::path kDatos = fs::path(KESTO_DIR_EJEMPLOS) / ".." / "datos";

// Ventana sobre un modelo de tres barras; cada cambio se prueba en una copia y se guarda si la
// orden dice que el modelo ha cambiado, como hace la sesión.
struct Banco {
    // With `coma` set to true the window works with a decimal comma. The third test passes true
    // and expects "5696,00" on screen and a typed "." to turn into ",".
    explicit Banco(bool coma = false)
    {
        // Builds the shared test application before any widget is created.
        pruebas::aplicacionPruebas();
        pruebas::FabricaModelo fab;
        // Nodes 1 to 4 lie at x = 0, 100, 200 and 300 on y = 0. The loop below joins each node to
        // the next, which gives the three bars.
        for (int i = 0; i < 4; ++i) fab.nudo(100.0 * i, 0);
        for (int i = 1; i <= 3; ++i) fab.barra(i, i + 1, 0);
        m = fab.construir();
        // The selection is sized to 3, the same as the number of bars. `nSel` stays 0, so no bar
        // counts as selected, and the Assign step in the second test relies on that.
        sel.recrear(3);
        // The window is built with the model, the executor lambda, the warning sink, the decimal
        // mode and the data folders. The lambda captures `this`, so the Banco must outlive the
        // window.
        ventana = std::make_unique<DesignarSeccion>(
            m, 0,
            [this](const std::string &d, const DesignarSeccion::Cambio &c) {
                // Each command runs on a copy of the model. A command that reports no change
                // leaves `m` as it was and adds nothing to `pasos`.
                Modelo copia = m;
                // Selection, count and active section are passed as members, so whatever the
                // command sets in `activa` is kept even when `r.cambiado` is false. The second
                // test reads `activa == 1` after saving.
                const auto r = c(copia, sel, nSel, activa);
                if (r.cambiado) {
                    m = copia;
                    // `pasos` holds the description of each accepted change, in order. The tests
                    // compare it, for example with {"guardar sección"}.
                    pasos.push_back(d);
                }
                return r;
            },
            avisos, coma, std::vector<fs::path>{kDatos});
        // Access keys and key presses sent to `QApplication::focusWidget()` need the window to be
        // exposed and active first, so the constructor waits for both.
        ventana->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
        ventana->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
    }
    template <class T = QWidget>
    T *control(const char *nombre) const
    {
        // `findChild` searches every descendant by objectName. `EXPECT_NE` does not stop the test,
        // so a missing control returns null, and callers that dereference it check with
        // `ASSERT_NE` first.
        auto *w = ventana->findChild<T *>(QString::fromUtf8(nombre));
        EXPECT_NE(w, nullptr) << nombre;
        return w;
    }
    QString texto(const char *nombre) const { return control<QLineEdit>(nombre)->text(); }
    void teclear(const char *nombre, const QString &t)
    {
        // Typing goes through real key events, so the window's input filtering applies. For
        // example, "1x" ends as "1" and "1,5" ends as "1.5".
        auto *e = control<QLineEdit>(nombre);
        e->setFocus();
        // Selecting everything first makes the typed text replace the box's contents instead of
        // being added after them.
        e->selectAll();
        QTest::keyClicks(e, t);
    }
    // Tecla de acceso: Alt y la letra subrayada del rótulo.
    void alt(char letra)
    {
        // The key goes to the focused widget. If nothing has focus, it goes to the window.
        QWidget *w = QApplication::focusWidget() ? QApplication::focusWidget() : ventana.get();
        // Only uppercase letters and digits map correctly. For example, 'N' gives Key_A + 13,
        // which is Key_N, and '2' gives Key_0 + 2.
        const auto tecla = letra >= 'A' && letra <= 'Z' ? Qt::Key(Qt::Key_A + (letra - 'A'))
                                                       : Qt::Key(Qt::Key_0 + (letra - '0'));
        QTest::keyClick(w, tecla, Qt::AltModifier);
        // Un botón pulsado por su tecla de acceso se anima y hace clic al cabo de 100 ms.
        QTest::qWait(150);
    }

    AvisosGrabados avisos;
    Modelo m;
    Vector<std::int32_t> sel;
    int nSel = 0;
    int activa = 0;
    std::vector<std::string> pasos;
    // Members are destroyed in reverse order, so the window goes before the model and the lists
    // that its executor lambda touches.
    std::unique_ptr<DesignarSeccion> ventana;
};

TEST(DesignarSeccionQt, ControlesConSuNombreRotuloYNombreAccesible)
{
    Banco b;
    // The title keeps its leading spaces and shows the working units, kN and cm.
    EXPECT_EQ(b.ventana->windowTitle(), QStringLiteral("         UNIDADES:  kN cm"));
    EXPECT_TRUE(b.ventana->isModal());
    // Cajas: el rótulo visible de su etiqueta es su nombre accesible.
    const std::pair<const char *, const char *> cajas[] = {
        {"TBComentario", "DESCRIPCION"},
        {"TBModElas", "Mod Elasticidad (kN/cm2)"},
        {"TBAlfa", "Coef Dilatación (1/ºC)"},
        {"TbLimEla", "Límite Elástico (kN/cm2)"},
        {"TBAltura", "Altura (cm)"},
        {"TBBase", "Base (cm)"},
        {"TbAreaCable", "Area (cm2)"},
        {"TBCanto", "Canto (cm)"},
        {"TbAncho", "Ancho (cm)"},
        {"TbCanAlm", "Canto del alma (h1) (cm)"},
        {"TBEspAlm", "Espesor del alma (cm)"},
        {"TbEspAlaSup", "Espesor del ala superior (cm)"},
        {"TbEspAlaIn", "Espesor del ala inferior (cm)"},
        {"TBArea", "Area (cm2)"},
        {"TBfForma", "Factor Forma Y"},
        {"TBPeso", "Peso por unid-long (kN/cm)"},
        {"TBMomIner", "Mto. de inercia (Iy) (cm4)"},
        {"TBModResX", "Mdlo. resistente (Wy) (cm3)"},
        {"TBRadGirX", "Radio de giro (iy) (cm)"},
        {"TBMomInerY", "Mto. de inercia (Iz) (cm4)"},
        {"TBModResY", "Mdlo. resistente (Wz) (cm3)"},
        {"TBRadGirY", "Radio de giro (iz) (cm)"},
        {"txSeccion", "Seccion nº"},
    };
    // The labels are collected once. Each box's label is then found by its buddy, and if several
    // labels match, the last one wins.
    const auto etiquetas = b.ventana->findChildren<QLabel *>();
    for (const auto &[nombre, rotulo] : cajas) {
        QLineEdit *e = b.control<QLineEdit>(nombre);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->accessibleName(), QString::fromUtf8(rotulo)) << nombre;
        const QLabel *etiqueta = nullptr;
        for (QLabel *l : etiquetas)
            if (l->buddy() == e) etiqueta = l;
        ASSERT_NE(etiqueta, nullptr) << nombre;
        // The '&' access-key markers are removed and runs of spaces collapsed before comparing, so
        // "&Base  (cm)" would match "Base (cm)".
        EXPECT_EQ(etiqueta->text().remove(QLatin1Char('&')).simplified(), QString::fromUtf8(rotulo));
    }
    // Bloqueadas las cajas de resultados.
    for (const char *n : {"TBArea", "TBPeso", "TBMomIner", "TBRadGirY", "txSeccion"})
        EXPECT_TRUE(b.control<QLineEdit>(n)->isReadOnly()) << n;
    // The form factor stays editable even though it sits among the result boxes. The third test
    // types into it.
    EXPECT_FALSE(b.control<QLineEdit>("TBfForma")->isReadOnly());

    const std::pair<const char *, const char *> botones[] = {
        {"ChSeccionRectangular", "    SECCION RECTANGULAR"},
        {"ChPerfil", "  PERFILES LAMINADOS"},
        {"ChVigaArmada", "  VIGA ARMADA"},
        {"ChCable", "CABLE"},
        {"ChPlanoFlexion", "Cambio plano flexión"},
        {"ComVigaArmada", "     Viga Armada      Calcular Propiedades"},
        {"CBSeccionAnt", "<"},
        {"CBSeccionPos", ">"},
        {"CBNuevaSeccion", "NUEVA SECCION"},
        {"copiarSeccion", "Copiar Sección"},
        {"Guardar", "Guardar"},
        {"CBAsignar", "Asignar"},
        {"CBEliminarSeccion", "Eliminar Sección"},
        {"CBCancelar", "Cancelar"},
        {"OK", "O.K."},
    };
    for (const auto &[nombre, rotulo] : botones) {
        auto *w = b.control<QAbstractButton>(nombre);
        ASSERT_NE(w, nullptr);
        // Button text is compared with its padding kept. The accessible name is the simplified
        // form, so "    SECCION RECTANGULAR" must be named "SECCION RECTANGULAR".
        EXPECT_EQ(w->text().remove(QLatin1Char('&')), QString::fromUtf8(rotulo)) << nombre;
        EXPECT_EQ(w->accessibleName(), QString::fromUtf8(rotulo).simplified()) << nombre;
    }
    EXPECT_EQ(b.control<QComboBox>("TbMaterial")->accessibleName(), QStringLiteral("MATERIAL"));
    // The material list holds exactly 14 entries.
    EXPECT_EQ(b.control<QComboBox>("TbMaterial")->count(), 14);
    for (const char *n : {"Combo1", "Combo2", "Combo3"})
        EXPECT_FALSE(b.control<QComboBox>(n)->accessibleName().isEmpty()) << n;
    for (const char *n : {"Datos geométricos (Unidades en cm)", "Plano de flexion",
                          "Plano perpendicular"}) {
        bool hay = false;
        // The title is checked against every group box, and `|=` records any match.
        for (auto *g : b.ventana->findChildren<QGroupBox *>()) hay |= g->title() == QString::fromUtf8(n);
        EXPECT_TRUE(hay) << n;
    }

    // Sin secciones: número 0, datos deshabilitados y botones a mano.
    EXPECT_EQ(b.texto("txSeccion"), QStringLiteral("0"));
    for (const char *n : {"TBModElas", "TBCanto", "TBComentario"})
        EXPECT_FALSE(b.control(n)->isEnabled()) << n;
    for (const char *n : {"TbMaterial", "ChPerfil", "ComVigaArmada", "Combo3"})
        EXPECT_FALSE(b.control(n)->isEnabled()) << n;
    for (const char *n : {"CBNuevaSeccion", "Guardar", "CBSeccionAnt", "OK", "CBCancelar"})
        EXPECT_TRUE(b.control(n)->isEnabled()) << n;
    // Cajas que solo se ven con su tipo.
    for (const char *n : {"TBAltura", "TBBase", "TbAreaCable", "Combo1", "Combo2"})
        EXPECT_FALSE(b.control(n)->isVisible()) << n;
    EXPECT_TRUE(b.control("ChPlanoFlexion")->isVisible());
}

TEST(DesignarSeccionQt, VigaArmadaConElTecladoGuardarYEscape)
{
    Banco b;
    // Starting from Cancel, Alt+N presses NUEVA SECCION. The number becomes 1 and the data boxes
    // are enabled.
    b.control("CBCancelar")->setFocus();
    b.alt('N');
    EXPECT_EQ(b.texto("txSeccion"), QStringLiteral("1"));
    EXPECT_TRUE(b.control("TBModElas")->isEnabled());
    // Material con el teclado: Alt+M lleva a la lista y las flechas eligen.
    b.alt('M');
    EXPECT_EQ(QApplication::focusWidget(), b.control("TbMaterial"));
    // Three Down presses from the list's starting entry reach S275. Choosing it fills E = 21000
    // and fy = 27.5 kN/cm2.
    for (int i = 0; i < 3; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(b.control<QComboBox>("TbMaterial")->currentText(), QStringLiteral("Acero S275 (A44)"));
    EXPECT_EQ(b.texto("TBModElas"), QStringLiteral("21000"));
    EXPECT_EQ(b.texto("TbLimEla"), QStringLiteral("27.5"));
    // La tecla de acceso de una casilla la marca.
    b.alt('V');
    EXPECT_TRUE(b.control<QCheckBox>("ChVigaArmada")->hasFocus());
    EXPECT_TRUE(b.control<QCheckBox>("ChVigaArmada")->isChecked());
    EXPECT_EQ(b.ventana->caja(Caja::Canto)->text(), QString());
    EXPECT_EQ(b.control<QLineEdit>("TBComentario")->text(), QStringLiteral("VA 1"));
    b.teclear("TBCanto", "50");
    b.teclear("TbAncho", "20");
    b.teclear("TbEspAlaSup", "1,5");   // la coma tecleada entra como punto
    EXPECT_EQ(b.texto("TbEspAlaSup"), QStringLiteral("1.5"));
    b.teclear("TbEspAlaIn", "1.5");
    b.teclear("TBEspAlm", "1x");        // lo que no es número se deshace
    EXPECT_EQ(b.texto("TBEspAlm"), QStringLiteral("1"));
    b.alt('I');
    EXPECT_EQ(b.texto("TBArea"), QStringLiteral("107.00"));
    EXPECT_EQ(b.texto("TBMomIner"), QStringLiteral("43946.92"));
    EXPECT_EQ(b.texto("TBPeso"), QStringLiteral("0.008240"));
    // La descripción se corta a 8 caracteres mientras se teclea.
    b.teclear("TBComentario", "Viga larga");
    EXPECT_EQ(b.control<QLineEdit>("TBComentario")->text(), QStringLiteral("Viga lar"));

    // Saving runs one command through the executor. The model gains section 1 named "Viga lar", it
    // becomes the active section, and the Combo3 list shows it.
    b.alt('G');
    ASSERT_EQ(b.pasos, std::vector<std::string>{"guardar sección"});
    EXPECT_EQ(b.m.nSecciones, 1);
    EXPECT_EQ(b.m.nombreSeccion(1), "Viga lar");
    EXPECT_EQ(b.activa, 1);
    EXPECT_EQ(b.control<QComboBox>("Combo3")->count(), 1);
    EXPECT_TRUE(b.avisos.registros.empty());

    // Asignar sin barras seleccionadas: el aviso, la ventana sigue abierta.
    b.alt('S');
    EXPECT_EQ(b.avisos.textos().back(), "No hay barras seleccionadas");
    EXPECT_TRUE(b.ventana->isVisible());
    // Escape rejects the dialog. `pasos` still holds a single step, so closing does not save
    // anything.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(b.ventana->isVisible());
    EXPECT_EQ(b.ventana->result(), QDialog::Rejected);
    EXPECT_EQ(b.pasos.size(), 1u);
}

TEST(DesignarSeccionQt, PerfilDelCatalogoComaDecimalEIntro)
{
    // Decimal comma mode.
    Banco b(true);
    QTest::mouseClick(b.control<QPushButton>("CBNuevaSeccion"), Qt::LeftButton);
    b.control<QComboBox>("TbMaterial")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Alt+P checks ChPerfil, which shows the family list with 8 entries.
    b.alt('P');
    auto *familias = b.control<QComboBox>("Combo1");
    ASSERT_TRUE(familias->isVisible());
    EXPECT_EQ(familias->count(), 8);
    // Con el tabulador a la familia; las flechas eligen HEB (tercera) y luego el perfil.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), familias);
    for (int i = 0; i < 3; ++i) QTest::keyClick(familias, Qt::Key_Down);
    EXPECT_EQ(familias->currentText(), QStringLiteral("HEB"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *perfiles = b.control<QComboBox>("Combo2");
    EXPECT_EQ(QApplication::focusWidget(), perfiles);
    for (int i = 0; i < 6; ++i) QTest::keyClick(perfiles, Qt::Key_Down);
    EXPECT_EQ(perfiles->currentText(), QStringLiteral("200"));
    // Choosing the profile fills Iy and the form factor, shown with a comma, and the description
    // "HEB 200".
    EXPECT_EQ(b.texto("TBMomIner"), QStringLiteral("5696,00"));
    EXPECT_EQ(b.texto("TBfForma"), QStringLiteral("1,13"));
    EXPECT_EQ(b.control<QLineEdit>("TBComentario")->text(), QStringLiteral("HEB 200"));
    // Un "." tecleado entra como ",".
    b.teclear("TBfForma", "1.2");
    EXPECT_EQ(b.texto("TBfForma"), QStringLiteral("1,2"));

    // Intro es O.K.: guarda y cierra.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(b.ventana->isVisible());
    EXPECT_EQ(b.ventana->result(), QDialog::Accepted);
    ASSERT_EQ(b.m.nSecciones, 1);
    // Entry 20 holds the typed form factor and entry 5 holds Iy. "1,2" was read back as 1.2.
    EXPECT_DOUBLE_EQ(b.m.propSeccion(20, 1), 1.2);
    EXPECT_DOUBLE_EQ(b.m.propSeccion(5, 1), 5696);
}

TEST(DesignarSeccionQt, ElTabuladorRecorreLaVentanaEnOrden)
{
    Banco b;
    QTest::mouseClick(b.control<QPushButton>("CBNuevaSeccion"), Qt::LeftButton);
    b.control("TbMaterial")->setFocus();
    QStringList recorrido;
    // Focus is recorded before each of 40 Tab presses.
    for (int i = 0; i < 40; ++i) {
        recorrido << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Sin tipo marcado, las cajas ocultas no reciben el foco.
    const QStringList esperado = {
        "TbMaterial", "TBComentario", "TBModElas", "TbLimEla", "TBAlfa",
        "ChSeccionRectangular", "ChPerfil", "ChVigaArmada", "ComVigaArmada", "ChCable",
        "TBCanto", "TbAncho", "TbCanAlm", "TBEspAlm", "TbEspAlaSup", "TbEspAlaIn", "TBArea",
        "TBfForma", "TBPeso", "ChPlanoFlexion", "TBMomIner", "TBModResX", "TBRadGirX",
        "TBMomInerY", "TBModResY", "TBRadGirY", "CBSeccionAnt", "txSeccion", "CBSeccionPos",
        "Combo3", "CBNuevaSeccion", "copiarSeccion", "Guardar", "CBAsignar",
        "CBEliminarSeccion", "CBCancelar", "OK", "TbMaterial"};
    // Only the first 38 of the 40 recorded names are compared.
    EXPECT_EQ(recorrido.mid(0, esperado.size()), esperado);
}

} // namespace
} // namespace kesto
