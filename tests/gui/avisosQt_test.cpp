// Pruebas de los cuadros de mensaje de Qt: título, icono, texto, botones en español y respuesta.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "aplicacionPruebas.h"
#include "comun/ventanas/avisosQt.h"

using namespace kesto;

namespace {

// Cuando el cuadro modal aparece, lo examina y pulsa el botón con ese texto.
void alAparecer(const std::function<void(QMessageBox &)> &examinar, const QString &pulsar)
{
    QTimer::singleShot(0, [examinar, pulsar] {
        auto *cuadro = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(cuadro, nullptr);
        examinar(*cuadro);
        for (QAbstractButton *b : cuadro->buttons())
            if (b->text() == pulsar) b->click();
    });
}

QStringList textosBotones(const QMessageBox &cuadro)
{
    QStringList t;
    for (QAbstractButton *b : cuadro.buttons()) t << b->text();
    t.sort();
    return t;
}

} // namespace

TEST(AvisosQt, MensajeConTituloIconoYAceptar)
{
    pruebas::aplicacionPruebas();
    AvisosQt avisos;
    bool visto = false;
    alAparecer(
        [&](QMessageBox &c) {
            visto = true;
            EXPECT_EQ(c.windowTitle(), QStringLiteral("ABRIR"));
            EXPECT_EQ(c.icon(), QMessageBox::Warning);
            EXPECT_EQ(c.text(), QStringLiteral("línea 1\nlínea 2"));
            EXPECT_EQ(textosBotones(c), QStringList{QStringLiteral("Aceptar")});
        },
        QStringLiteral("Aceptar"));
    avisos.mensaje("línea 1\r\nlínea 2", "ABRIR", Icono::Aviso);
    EXPECT_TRUE(visto);
}

TEST(AvisosQt, ElCuadroEsTanAnchoComoSuTitulo)
{
    pruebas::aplicacionPruebas();
    AvisosQt avisos;
    // El del peso: un título largo sobre un texto corto.
    int ancho = 0, anchoTitulo = 0;
    alAparecer(
        [&](QMessageBox &c) {
            ancho = c.width();
            QFont letra = c.font();
            letra.setBold(true);
            anchoTitulo = QFontMetrics(letra).horizontalAdvance(c.windowTitle());
        },
        QStringLiteral("Aceptar"));
    avisos.mensaje("           Peso = 12.50  Kg", "PESO DE LA ESTRUCTURA", Icono::Informacion);
    ASSERT_GT(anchoTitulo, 0);
    EXPECT_GE(ancho, anchoTitulo + 100);
}

TEST(AvisosQt, PreguntaSiNoConBotonPorDefecto)
{
    pruebas::aplicacionPruebas();
    AvisosQt avisos;
    alAparecer(
        [](QMessageBox &c) {
            EXPECT_EQ(textosBotones(c), (QStringList{QStringLiteral("No"), QStringLiteral("Sí")}));
            ASSERT_NE(c.defaultButton(), nullptr);
            EXPECT_EQ(c.defaultButton()->text(), QStringLiteral("No"));
        },
        QStringLiteral("Sí"));
    EXPECT_EQ(avisos.pregunta("¿Guardar?", "KESTO", Botones::SiNo, Icono::Ninguno, Respuesta::No),
              Respuesta::Si);

    alAparecer(
        [](QMessageBox &c) {
            EXPECT_EQ(textosBotones(c),
                      (QStringList{QStringLiteral("Aceptar"), QStringLiteral("Cancelar")}));
        },
        QStringLiteral("Cancelar"));
    EXPECT_EQ(avisos.pregunta("¿Seguir?", "KESTO", Botones::AceptarCancelar, Icono::Informacion,
                              Respuesta::Aceptar),
              Respuesta::Cancelar);
}

TEST(AvisosQt, PreguntaSiNoCancelarEscapeCancela)
{
    pruebas::aplicacionPruebas();
    AvisosQt avisos;
    QTimer::singleShot(0, [] {
        auto *c = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(textosBotones(*c), (QStringList{QStringLiteral("Cancelar"), QStringLiteral("No"),
                                                  QStringLiteral("Sí")}));
        EXPECT_EQ(c->defaultButton()->text(), QStringLiteral("No"));
        QTest::keyClick(c, Qt::Key_Escape);
    });
    EXPECT_EQ(avisos.pregunta("¿Guardar?", "K E S T O", Botones::SiNoCancelar, Icono::Aviso,
                              Respuesta::No),
              Respuesta::Cancelar);
}
