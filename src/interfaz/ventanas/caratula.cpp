// caratula.cpp — ventana de la carátula de impresión.
#include "interfaz/ventanas/caratula.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "comun/avisos.h"
#include "interfaz/impresion.h"

namespace kesto {

namespace {

// Converts twips to pixels at 15 twips per pixel, truncating: 8880 twips gives 592.
constexpr int px(int twips) { return twips / 15; }

} // namespace

// Builds a fixed-size modal dialog with one text box and two buttons. Cancelar rejects the dialog.
// Aceptar is the default button, so Enter also runs pulsarAceptar. The dialog is centred on the
// primary screen when one exists.
Caratula::Caratula(std::string actual, Avisos &avisos,
                   std::function<void(const std::string &)> aceptar, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      actual_(std::move(actual)), avisos_(avisos), aceptar_(std::move(aceptar))
{
    setObjectName(QStringLiteral("caratula"));
    setWindowTitle(QStringLiteral("Carátula de Impresión"));
    setModal(true);
    setFixedSize(px(8880), px(1152));
    texto_ = new QLineEdit(this);
    texto_->setObjectName(QStringLiteral("txtcaratula"));
    texto_->setGeometry(px(120), px(120), px(8535), px(375));
    // La caja no tiene rótulo a la vista: su nombre es el de la ventana.
    texto_->setAccessibleName(windowTitle());
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setGeometry(px(6360), px(720), px(1140), px(345));
    cancelar->setAutoDefault(false);
    auto *aceptarBoton = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptarBoton->setObjectName(QStringLiteral("Aceptar"));
    aceptarBoton->setGeometry(px(7560), px(720), px(1140), px(345));
    aceptarBoton->setDefault(true);
    // Tab goes from the text to Cancelar, then to Aceptar.
    setTabOrder(texto_, cancelar);
    setTabOrder(cancelar, aceptarBoton);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(aceptarBoton, &QPushButton::clicked, this, &Caratula::pulsarAceptar);
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

bool Caratula::event(QEvent *evento)
{
    // La primera activación pone el título actual; las siguientes (tras el mensaje de la coma)
    // dejan lo tecleado.
    if (evento->type() == QEvent::Show && !activada_) {
        // activada_ stays set for the dialog's lifetime, so reshowing it never overwrites what the
        // user typed.
        activada_ = true;
        texto_->setText(QString::fromStdString(actual_));
        // The whole current title is selected, so typing replaces it.
        texto_->selectAll();
    }
    return QDialog::event(evento);
}

// The text is judged by reglaCaratula. On Coma, a message is shown and the dialog stays open with
// the text kept. On Vacio, nothing happens and the dialog also stays open. Only Aceptar passes the
// text to the callback, if one was given, and then closes the dialog.
void Caratula::pulsarAceptar()
{
    const std::string texto = texto_->text().toStdString();
    switch (reglaCaratula(texto)) {
    case ReglaCaratula::Coma:
        avisos_.mensaje(kMensajeComaCaratula);
        return;
    case ReglaCaratula::Vacio:
        return;
    case ReglaCaratula::Aceptar:
        if (aceptar_) aceptar_(texto);
        accept();
        return;
    }
}

} // namespace kesto
