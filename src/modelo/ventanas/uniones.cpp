// uniones.cpp — ventana de uniones de los extremos de barra.
#include "modelo/ventanas/uniones.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

namespace {
// Pairs each union option with its object name and its title; the & marks the keyboard shortcut
// letter.
struct Opcion {
    OpcionUnion opcion;
    const char *nombre;
    const char *titulo;
};
// The table order is the order of the buttons, top to bottom.
const Opcion kOpciones[] = {
    {OpcionUnion::RR, "RR", "&Rígida - Rígida"},
    {OpcionUnion::RA, "RA", "Rígida - Ar&ticulada"},
    {OpcionUnion::AR, "AR", "&Articulada - Rígida"},
    {OpcionUnion::AA, "AA", "Articulada - Articula&da"},
    {OpcionUnion::Cable, "Cable", "Ca&ble"},
};
} // namespace

// Non-modal. Each radio button is added to an exclusive group with its OpcionUnion value as its
// id, which lets opcion() turn the checked id back into the option with a cast.
Uniones::Uniones(Aplicar aplicar, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija),
      aplicar_(std::move(aplicar))
{
    setObjectName(QStringLiteral("Uniones"));
    setWindowTitle(QStringLiteral("Uniones: Rígida-Articulada"));
    setModal(false);

    grupo_ = new QButtonGroup(this);
    grupo_->setExclusive(true);
    auto *capa = new QVBoxLayout(this);
    for (const Opcion &o : kOpciones) {
        auto *b = new QRadioButton(QString::fromUtf8(o.titulo), this);
        b->setObjectName(QString::fromUtf8(o.nombre));
        b->setAccessibleName(sinMarca(b->text()));
        grupo_->addButton(b, static_cast<int>(o.opcion));
        capa->addWidget(b);
    }
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setAccessibleName(QStringLiteral("OK"));
    ok_->setDefault(true);
    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar_->setObjectName(QStringLiteral("Cancelar"));
    cancelar_->setAccessibleName(QStringLiteral("Cancelar"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(ok_);
    botones->addWidget(cancelar_);
    capa->addSpacing(8);
    capa->addLayout(botones);
    reservarAnchoTitulo(*capa, *this, windowTitle());
    // The fixed-size constraint keeps the dialog at its layout's size hint, so it cannot be
    // resized.
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // "OK" passes the current option, or nullopt if none is checked, to aplicar_ when one is set,
    // then accepts. "Cancelar" applies nothing.
    connect(ok_, &QPushButton::clicked, this, [this] {
        if (aplicar_) aplicar_(opcion());
        accept();
    });
    connect(cancelar_, &QPushButton::clicked, this, &QDialog::reject);
    // finished fires on both accept and reject, so either way the parent window is shown and
    // activated again.
    connect(this, &QDialog::finished, this, &Uniones::devolverFoco);
}

// Looks the button up by the id given in the constructor. Every button in the group is a
// QRadioButton, so the cast finds it.
QRadioButton *Uniones::boton(OpcionUnion o) const
{
    return qobject_cast<QRadioButton *>(grupo_->button(static_cast<int>(o)));
}

// Clears every button with exclusivity off, then restores it. With an option, that button is
// checked and focused. Without one, RR gets focus but nothing is checked.
void Uniones::preseleccionar(std::optional<OpcionUnion> o)
{
    // Un grupo exclusivo no deja desmarcar el botón marcado: se suelta un momento.
    grupo_->setExclusive(false);
    for (QAbstractButton *b : grupo_->buttons()) b->setChecked(false);
    grupo_->setExclusive(true);
    if (o) boton(*o)->setChecked(true);
    (o ? static_cast<QWidget *>(boton(*o)) : static_cast<QWidget *>(boton(OpcionUnion::RR)))
        ->setFocus();
}

// checkedId is -1 when no button is checked, which becomes nullopt.
std::optional<OpcionUnion> Uniones::opcion() const
{
    const int id = grupo_->checkedId();
    if (id < 0) return std::nullopt;
    return static_cast<OpcionUnion>(id);
}

// With no parent widget nothing happens.
void Uniones::devolverFoco()
{
    if (QWidget *principal = parentWidget()) {
        principal->show();
        principal->activateWindow();
    }
}

} // namespace kesto
