// ventanasProyecto_test.cpp — ventanas Nueva Estructura, Nueva malla, Abrir y Guardar como sin
// pantalla: textos, valores iniciales, filtros de teclas, nombres accesibles y sus órdenes.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include "apoyo/ficheros.h"
#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "modelo/archivoProyecto.h"
#include "modelo/generadores.h"
#include "modelo/modelo.h"
#include "modelo/ventanas/abrir.h"
#include "modelo/ventanas/guardarComo.h"
#include "modelo/ventanas/navegadorProyectos.h"
#include "modelo/ventanas/nuevaEstruct.h"
#include "modelo/ventanas/nuevaMalla.h"

namespace kesto {
namespace {

using pruebas::DirectorioTemporal;

// Looks up a descendant of type T by its object name, anywhere below the window. A missing control
// is logged with its name as a non-fatal expectation, so the test keeps running, and the pointer
// is returned exactly as found.
template <class T>
T *control(QWidget &ventana, const char *nombre)
{
    T *c = ventana.findChild<T *>(QString::fromUtf8(nombre));
    EXPECT_NE(c, nullptr) << nombre;
    return c;
}

// Todo control que toma el foco tiene un nombre accesible igual a su texto o a su etiqueta.
void comprobarNombresAccesibles(QWidget &ventana)
{
    // Walks every descendant widget of the dialog, including the ones nested inside group boxes.
    for (QWidget *w : ventana.findChildren<QWidget *>()) {
        // Controls that never take focus are skipped, and so are controls hidden relative to the
        // window. This is why options hidden for one structure type, such as the right
        // imperfection button on a truss, are not checked.
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(&ventana)) continue;
        // Widgets whose parent is a list widget, and scroll bars, have no label of their own, so
        // they are left out.
        if (qobject_cast<QListWidget *>(w->parentWidget()) || w->inherits("QScrollBar")) continue;
        QString visible;
        // A button's visible text starts as its own caption.
        if (auto *b = qobject_cast<QAbstractButton *>(w)) visible = b->text();
        // A label whose buddy is this widget replaces that text. If several labels point at the
        // same widget, the last one found wins.
        for (QLabel *l : ventana.findChildren<QLabel *>())
            if (l->buddy() == w) visible = l->text();
        // Mnemonic ampersands are removed before comparing, so "&Nueva" is compared as "Nueva".
        visible.remove(QLatin1Char('&'));
        // A button with no explicit accessible name is judged by its caption. Any other control
        // must carry an accessibleName equal to its label's text.
        const QString nombre = w->accessibleName().isEmpty() && qobject_cast<QAbstractButton *>(w)
                                   ? qobject_cast<QAbstractButton *>(w)->text().remove('&')
                                   : w->accessibleName();
        // Every focusable, visible control must show some text, either its own caption or the text
        // of a buddy label.
        EXPECT_FALSE(visible.isEmpty()) << w->objectName().toStdString();
        EXPECT_EQ(nombre, visible) << w->objectName().toStdString();
    }
}

// Writes a one-character file. Only the file's name and its existence matter to the dialogs, not
// its contents.
void crearFichero(const std::string &ruta) { std::ofstream(ruta) << "x"; }

TEST(VentanaNuevaEstruct, ValoresInicialesFiltroYExistencia)
{
    // Makes sure the shared application object exists before any widget is built.
    pruebas::aplicacionPruebas();
    DirectorioTemporal dir;
    // This existing project appears in the file list and is later matched by the name "NAVE".
    crearFichero(dir / "Nave.kesto");
    AvisosGrabados avisos;
    // The dialog starts in the temporary folder and reports its messages to avisos instead of
    // showing message boxes.
    NuevaEstruct v(dir.texto(), avisos);
    v.show();

    EXPECT_EQ(v.windowTitle(), QStringLiteral("Nueva Estructura"));
    EXPECT_EQ(control<QComboBox>(v, "Combo1")->currentText(), QStringLiteral("cm"));
    EXPECT_EQ(control<QComboBox>(v, "Combo2")->currentText(), QStringLiteral("kN"));
    EXPECT_TRUE(control<QRadioButton>(v, "Vacío")->isChecked());
    EXPECT_EQ(control<QRadioButton>(v, "Portico")->text().remove('&'),
              QStringLiteral("Pórtico ortogonal"));
    // Before any name is typed, the destination label shows the current directory rather than a
    // file path.
    EXPECT_EQ(control<QLabel>(v, "Destino")->text(), QDir::currentPath());
    QListWidget *ficheros = control<QListWidget>(v, "File1");
    // Only the one .kesto file created above is listed.
    ASSERT_EQ(ficheros->count(), 1);
    EXPECT_EQ(ficheros->item(0)->text(), QStringLiteral("Nave.kesto"));
    comprobarNombresAccesibles(v);

    // "Nueva" sin nombre: pitido y nada más.
    control<QPushButton>(v, "Nueva")->click();
    // An empty name leaves exactly one record, a beep with no text, and the dialog stays open.
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].tipo, AvisosGrabados::Registro::Tipo::Pitido);
    EXPECT_TRUE(v.isVisible());

    // El blanco y el punto desaparecen; las letras, cifras y el guion quedan.
    QLineEdit *nombre = control<QLineEdit>(v, "nuevoProyecto");
    // keyClicks sends each character as a key event, so the field's filter sees it. From "ab c.1-"
    // the space and the period are dropped, which leaves "abc1-".
    QTest::keyClicks(nombre, QStringLiteral("ab c.1-"));
    EXPECT_EQ(nombre->text(), QStringLiteral("abc1-"));
    // The destination label follows the typed name as folder/name.kesto.
    EXPECT_EQ(control<QLabel>(v, "Destino")->text(),
              QString::fromStdString(dir / "abc1-.kesto"));

    // El nombre de un proyecto que existe, en mayúsculas: la pregunta; No deja la ventana abierta.
    nombre->clear();
    // Only "Nave.kesto" exists, yet the overwrite question is expected for "NAVE". The name
    // comparison therefore ignores case.
    QTest::keyClicks(nombre, QStringLiteral("NAVE"));
    // Clears the earlier beep so that textos() holds only the question.
    avisos.registros.clear();
    // The answers are consumed in order. No goes to this Return press, and Si goes to the later
    // click on Nueva.
    avisos.respuestas = {Respuesta::No, Respuesta::Si};
    // Return in the name field acts like the Nueva button.
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_EQ(avisos.textos(),
              std::vector<std::string>{"El proyecto especificado ya existe, desea reemplazarlo"});
    EXPECT_TRUE(v.isVisible());

    // Sí: la ventana se cierra con la elección.
    control<QComboBox>(v, "Combo1")->setCurrentText(QStringLiteral("m"));
    // The structure type is chosen together with a length unit of m. The force unit is left at its
    // kN default.
    control<QRadioButton>(v, "Cercha")->setChecked(true);
    // Uses the queued Si answer to the repeated overwrite question, which accepts and closes the
    // dialog.
    control<QPushButton>(v, "Nueva")->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(v.eleccion().nombre, "NAVE");
    // The chosen folder is the dialog's folder, not the current directory shown in Destino.
    EXPECT_EQ(v.eleccion().carpeta, dir.texto());
    EXPECT_EQ(v.eleccion().unidadLongitud, "m");
    EXPECT_EQ(v.eleccion().unidadFuerza, "kN");
    EXPECT_EQ(v.eleccion().tipologia, NuevaEstruct::Tipologia::Cercha);

    // Al volver a abrirse, los valores iniciales otra vez.
    v.show();
    // Showing the dialog again resets the unit, the structure type and the name to their initial
    // values.
    EXPECT_EQ(control<QComboBox>(v, "Combo1")->currentText(), QStringLiteral("cm"));
    EXPECT_TRUE(control<QRadioButton>(v, "Vacío")->isChecked());
    EXPECT_TRUE(nombre->text().isEmpty());
    // Escape rejects the dialog.
    QTest::keyClick(&v, Qt::Key_Escape);
    EXPECT_EQ(v.result(), QDialog::Rejected);
}

TEST(VentanaNuevaMalla, TextosSegunTipoYUnidad)
{
    pruebas::aplicacionPruebas();
    AvisosGrabados avisos;
    NuevaMalla::Datos datos;
    // A truss in metres, which uses different captions and default spans than a frame.
    datos.tipoEstructura = kTipoCercha;
    datos.unidadLongitud = "m";
    datos.factorLongitud = 100;
    // The generation callback does nothing here, because this test only checks the texts.
    NuevaMalla v(datos, avisos, [](const Malla &) {});
    v.show();
    // The unit is appended to the title after a run of spaces.
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Nueva malla de la estructura         UNIDADES: m"));
    EXPECT_EQ(control<QLabel>(v, "Cara1")->text().remove('&'), QStringLiteral("Distancias de vanos"));
    EXPECT_EQ(control<QLabel>(v, "Cara2")->text().remove('&'), QStringLiteral("Cantos de cercha"));
    EXPECT_EQ(control<QLineEdit>(v, "LucesVanos")->text(), QStringLiteral("2 2 2 2 2"));
    EXPECT_EQ(control<QLineEdit>(v, "AlturasForjados")->text(), QStringLiteral("1"));
    // The imperfection options are hidden for a truss.
    EXPECT_FALSE(control<QRadioButton>(v, "ImperfeccionDerecha")->isVisibleTo(&v));
    comprobarNombresAccesibles(v);

    // A default-constructed Datos gives a frame in cm.
    NuevaMalla::Datos portico;
    NuevaMalla p(portico, avisos, [](const Malla &) {});
    p.show();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Nueva malla de la estructura         UNIDADES: cm"));
    EXPECT_EQ(control<QLabel>(p, "Cara1")->text().remove('&'), QStringLiteral("Luces de vanos"));
    EXPECT_EQ(control<QLabel>(p, "Cara2")->text().remove('&'), QStringLiteral("Alturas de forjados"));
    EXPECT_EQ(control<QLineEdit>(p, "LucesVanos")->text(), QStringLiteral("600 600 600 600 600"));
    EXPECT_EQ(control<QLineEdit>(p, "AlturasForjados")->text(), QStringLiteral("300 300 300"));
    // With default data, no imperfection is selected.
    EXPECT_TRUE(control<QRadioButton>(p, "SinImperfeccion")->isChecked());
    EXPECT_TRUE(control<QRadioButton>(p, "ImperfeccionIzquierda")->isVisibleTo(&p));
    comprobarNombresAccesibles(p);
}

TEST(VentanaNuevaMalla, FiltroDeTeclasYValidacion)
{
    pruebas::aplicacionPruebas();
    AvisosGrabados avisos;
    NuevaMalla::Datos datos;
    // With comaDecimal set, the period key is turned into a comma.
    datos.comaDecimal = true;
    std::vector<Malla> generadas;
    // Collects every mesh the dialog generates, so the test can count the Visualizar and OK
    // actions.
    NuevaMalla v(datos, avisos, [&](const Malla &m) { generadas.push_back(m); });
    v.show();
    QLineEdit *luces = control<QLineEdit>(v, "LucesVanos");
    QLineEdit *alturas = control<QLineEdit>(v, "AlturasForjados");

    // El punto pasa a coma; una letra borra todo el texto; Tab no.
    luces->setText(QStringLiteral("600 2"));
    // end(false) moves the cursor to the end without selecting, so the keys that follow are
    // appended.
    luces->end(false);
    // The period becomes a comma, and "5" then completes "600 2,5".
    QTest::keyClick(luces, Qt::Key_Period, Qt::NoModifier);
    QTest::keyClicks(luces, QStringLiteral("5"));
    EXPECT_EQ(luces->text(), QStringLiteral("600 2,5"));
    // Tab is not treated as an invalid key, so the text is kept.
    QTest::keyClick(alturas, Qt::Key_Tab);
    EXPECT_EQ(alturas->text(), QStringLiteral("300 300 300"));
    // The release of a shortcut pressed elsewhere must not count as typing.
    QTest::keyRelease(alturas, Qt::Key_V, Qt::AltModifier);   // se suelta un atajo pulsado fuera
    EXPECT_EQ(alturas->text(), QStringLiteral("300 300 300"));
    // Any letter clears the whole field, not just the letter.
    QTest::keyClicks(alturas, QStringLiteral("x"));
    EXPECT_TRUE(alturas->text().isEmpty());

    // Alturas vacías: "Geometría incorrecta" y nada generado; la ventana sigue abierta.
    control<QPushButton>(v, "OK")->click();
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"Geometría incorrecta"});
    EXPECT_TRUE(generadas.empty());
    EXPECT_TRUE(v.isVisible());

    // Más de 350 nudos.
    avisos.registros.clear();
    // This sets 175 storey heights of 1. The two spans of "600 2,5" give 3 columns, so the mesh
    // has 3 × (175 + 1) = 528 nodes, above the limit of 350.
    alturas->setText(QString(QStringLiteral("1 ")).repeated(175));
    control<QPushButton>(v, "Visualizar")->click();
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "La malla pedida tiene 528 nudos; el máximo es 350");
    EXPECT_EQ(avisos.registros[0].titulo, "Geometría incorrecta");
    EXPECT_TRUE(generadas.empty());

    // Visualizar genera y deja la ventana abierta; OK genera y la cierra.
    alturas->setText(QStringLiteral("300"));
    // The right-hand imperfection is reported as imperfeccion 1.
    control<QRadioButton>(v, "ImperfeccionDerecha")->click();
    control<QPushButton>(v, "Visualizar")->click();
    ASSERT_EQ(generadas.size(), 1u);
    // "2,5" is read as 2.5 because comma decimals are on.
    EXPECT_EQ(generadas[0].lucesVanos, (std::vector<double>{600, 2.5}));
    EXPECT_EQ(generadas[0].imperfeccion, 1);
    EXPECT_TRUE(v.isVisible());
    // Return in a field acts as OK: the dialog generates a mesh and closes.
    QTest::keyClick(alturas, Qt::Key_Return);
    EXPECT_EQ(generadas.size(), 2u);
    EXPECT_FALSE(v.isVisible());
}

TEST(VentanaAbrir, ClicDobleClicYCarpetas)
{
    pruebas::aplicacionPruebas();
    DirectorioTemporal dir;
    crearFichero(dir / "viga.kesto");
    // A subfolder holding one project, used to test entering folders.
    std::filesystem::create_directory(dir / "sub");
    crearFichero((dir.ruta() / "sub" / "portico.kesto").string());
    AvisosGrabados avisos;
    Abrir v(dir.texto(), avisos);
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Abrir estructura ..."));
    EXPECT_EQ(control<QLabel>(v, "Destino")->text(), QDir::currentPath());
    comprobarNombresAccesibles(v);

    // "Abrir" sin nombre: pitido.
    control<QPushButton>(v, "Abrir")->click();
    // An empty name produces one record, a beep.
    EXPECT_EQ(avisos.registros.size(), 1u);
    EXPECT_TRUE(v.isVisible());

    // Un clic en el fichero pone su nombre; entrar en una subcarpeta lo vacía.
    QListWidget *ficheros = control<QListWidget>(v, "File1");
    // Selecting a row, as a single click does, fills in the name without the extension and shows
    // the full path in Destino.
    ficheros->setCurrentRow(0);
    EXPECT_EQ(control<QLineEdit>(v, "nuevoProyecto")->text(), QStringLiteral("viga"));
    EXPECT_EQ(control<QLabel>(v, "Destino")->text(), QString::fromStdString(dir / "viga.kesto"));
    QListWidget *carpetas = control<QListWidget>(v, "Dir1");
    // The subfolder is expected as the last entry of the folder list.
    QListWidgetItem *sub = carpetas->item(carpetas->count() - 1);
    ASSERT_TRUE(sub->text().endsWith(QStringLiteral("sub")));
    carpetas->setCurrentItem(sub);
    // Return on a folder enters it. The dialog stays open, the name is cleared and the file list
    // is refreshed.
    QTest::keyClick(carpetas, Qt::Key_Return);
    EXPECT_TRUE(v.isVisible());
    EXPECT_TRUE(control<QLineEdit>(v, "nuevoProyecto")->text().isEmpty());
    EXPECT_EQ(control<QLabel>(v, "Destino")->text(), QString::fromStdString(dir / "sub"));
    ASSERT_EQ(ficheros->count(), 1);

    // Intro en la lista de ficheros (como el doble clic) abre.
    ficheros->setFocus();
    ficheros->setCurrentRow(0);
    // Return on the file list opens the current file, like a double click.
    QTest::keyClick(ficheros, Qt::Key_Return);
    EXPECT_FALSE(v.isVisible());
    EXPECT_EQ(v.result(), QDialog::Accepted);
    EXPECT_EQ(v.eleccion().nombre, "portico");
    // The chosen folder is the subfolder that was entered, not the starting folder.
    EXPECT_EQ(v.eleccion().carpeta, dir / "sub");
    EXPECT_EQ(v.eleccion().destino, (dir.ruta() / "sub" / "portico.kesto").string());
}

TEST(VentanaGuardarComo, NombreInicialYGuardar)
{
    pruebas::aplicacionPruebas();
    DirectorioTemporal dir;
    Modelo m;
    // Builds a one-span, one-storey frame, so the dialog has a real model to save.
    generarEstructura(m, leerMalla("600", "300", kTipoPortico, 0, false));
    m.nombreProyecto = "portico";
    // The project folder is the temporary folder, and the copy is written there.
    m.rutaProyecto = dir.texto();
    AvisosGrabados avisos;
    GuardarComo v(m, avisos);
    v.show();
    EXPECT_EQ(v.windowTitle(), QStringLiteral("Guardar como ..."));
    // The name field starts with the project's current name.
    EXPECT_EQ(control<QLineEdit>(v, "nuevoProyecto")->text(), QStringLiteral("portico"));
    EXPECT_EQ(control<QLabel>(v, "Destino")->text(), QDir::currentPath());
    comprobarNombresAccesibles(v);

    QLineEdit *nombre = control<QLineEdit>(v, "nuevoProyecto");
    // Selecting all first makes the typed text replace the old name.
    nombre->selectAll();
    QTest::keyClicks(nombre, QStringLiteral("copia"));
    // Return saves the model and closes the dialog.
    QTest::keyClick(nombre, Qt::Key_Return);
    EXPECT_FALSE(v.isVisible());
    EXPECT_TRUE(v.resultado().guardado);
    EXPECT_EQ(v.resultado().nombre, "copia");
    EXPECT_TRUE(std::filesystem::exists(dir / "copia.kesto"));
    // A successful save shows no message at all.
    EXPECT_TRUE(avisos.registros.empty());
}

TEST(Unidades, RaizCarpetaPersonalYUnidadDeUnaCarpeta)
{
    pruebas::aplicacionPruebas();
#ifndef Q_OS_WIN
    const std::vector<QString> lista = unidadesDisponibles();
    ASSERT_GE(lista.size(), 2u);
    // The root always comes first and the home folder second.
    EXPECT_EQ(lista[0], QStringLiteral("/"));
    EXPECT_EQ(lista[1], QDir::homePath());
    const std::vector<QString> u = {"/", "/home/ana", "/media/ana/USB"};
    // A folder belongs to the longest matching entry. The match must end at a path separator, so
    // "/home/anabel" falls back to "/" and is not placed under "/home/ana".
    EXPECT_EQ(unidadDeCarpeta("/home/ana/obras", u), QStringLiteral("/home/ana"));
    EXPECT_EQ(unidadDeCarpeta("/home/anabel", u), QStringLiteral("/"));
    // A path equal to an entry belongs to that entry.
    EXPECT_EQ(unidadDeCarpeta("/media/ana/USB", u), QStringLiteral("/media/ana/USB"));
    EXPECT_EQ(unidadDeCarpeta("/tmp", u), QStringLiteral("/"));
    EXPECT_TRUE(unidadEscribeModelo(QStringLiteral("/media/ana/USB")));
#endif
}

} // namespace
} // namespace kesto
