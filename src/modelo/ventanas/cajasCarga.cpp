// cajasCarga.cpp — tecla decimal, etiquetas y base de las ventanas del modelo.
#include "modelo/ventanas/cajasCarga.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/sesion.h"
#include "modelo/cargas.h"
#include "comun/ventanas/filtroDecimal.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

void instalarTeclaDecimal(QLineEdit &caja, bool comaDecimal)
{
    // The filter is a child of the box, so Qt deletes it together with the box.
    caja.installEventFilter(new FiltroDecimal(comaDecimal, &caja));
}

QString sinMarca(const QString &titulo)
{
    QString t;
    for (qsizetype i = 0; i < titulo.size(); ++i) {
        // An "&" followed by another character is dropped and that character kept, so "Carga Q&x"
        // gives "Carga Qx" and "&&" gives one "&"; a lone "&" at the end is kept.
        if (titulo[i] == u'&' && i + 1 < titulo.size()) ++i;
        t += titulo[i];
    }
    return t;
}

void reservarAnchoTitulo(QBoxLayout &capa, const QWidget &ventana, const QString &titulo)
{
    QFont letra = ventana.font();
    letra.setBold(true);
    // Icono y tres botones del marco, más los márgenes.
    const int ancho = QFontMetrics(letra).horizontalAdvance(titulo) + 120;
    // The spacer has zero height and fixed policies, so it only sets a minimum width for the
    // layout.
    capa.addSpacerItem(new QSpacerItem(ancho, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

QLabel *etiquetaDe(QWidget &padre, const QString &titulo, QWidget &control)
{
    auto *etiqueta = new QLabel(titulo, &padre);
    // The buddy lets the label's access letter move focus to the control.
    etiqueta->setBuddy(&control);
    control.setAccessibleName(sinMarca(titulo));
    return etiqueta;
}

QLineEdit *cajaConEtiqueta(QWidget &padre, QGridLayout &rejilla, const char *nombre,
                           const QString &titulo, int fila, int columna)
{
    auto *c = new QLineEdit(&padre);
    c->setObjectName(QString::fromUtf8(nombre));
    rejilla.addWidget(etiquetaDe(padre, titulo, *c), fila, columna);
    // The label takes the given column and the box the one to its right.
    rejilla.addWidget(c, fila, columna + 1);
    return c;
}

VentanaCarga::VentanaCarga(const char *nombre, const char *titulo, Sesion &sesion,
                           Avisos &avisos, std::function<void()> asignar, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija), sesion_(sesion), avisos_(avisos),
      asignar_(std::move(asignar)), titulo_(titulo), capa_(new QVBoxLayout(this)),
      rejilla_(new QGridLayout)
{
    setObjectName(QString::fromUtf8(nombre));
    setWindowTitle(QString::fromUtf8(titulo));
    setModal(true);
    // The grid goes first in the vertical layout; terminar later adds the spacing and the button
    // row below it.
    capa_->addLayout(rejilla_);
}

QLineEdit *VentanaCarga::nuevaCaja(const char *nombre, const char *titulo, bool seVacia)
{
    // The comma setting is read once, when the box is made, and the lambda below captures that
    // value.
    const bool coma = sesion_.modelo().comaDecimal;
    // fila_ grows with each row, so rows appear in the order the derived window creates them.
    QLineEdit *c = cajaConEtiqueta(*this, *rejilla_, nombre, QString::fromUtf8(titulo), fila_++);
    c->setAlignment(Qt::AlignRight);
    instalarTeclaDecimal(*c, coma);
    if (seVacia)
        connect(c, &QLineEdit::textChanged, this, [c, coma](const QString &t) {
            if (cajaSeVacia(t.toStdString(), coma)) c->clear();
        });
    cajas_.push_back(c);
    // The first box made gets focus on show unless enfocarAlMostrar names another.
    if (!foco_) foco_ = c;
    return c;
}

void VentanaCarga::nuevaFila(QWidget &control)
{
    // The control spans both grid columns, label and box.
    rejilla_->addWidget(&control, fila_++, 0, 1, 2);
}

void VentanaCarga::terminar(const QString &tituloHipotesis, const QString &tituloOK)
{
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    // Items are "1" to kHipotesis, so list index i stands for hypothesis i+1; hipotesis() adds the
    // 1 back.
    for (int h = 1; h <= kHipotesis; ++h) combo_->addItem(QString::number(h));
    rejilla_->addWidget(etiquetaDe(*this, tituloHipotesis, *combo_), fila_, 0);
    rejilla_->addWidget(combo_, fila_++, 1);

    const auto nuevoBoton = [this](const char *nombre, const QString &titulo) {
        auto *b = new QPushButton(titulo, this);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setAccessibleName(sinMarca(b->text()));
        return b;
    };
    QPushButton *ok = nuevoBoton("OK", tituloOK);
    QPushButton *asignar = nuevoBoton("Asignar", QStringLiteral("&Asignar"));
    QPushButton *cancelar = nuevoBoton("Cancelar", QStringLiteral("&Cancelar"));
    ok->setDefault(true);
    auto *botones = new QHBoxLayout;
    botones->addWidget(ok);
    botones->addWidget(asignar);
    botones->addWidget(cancelar);

    capa_->addSpacing(8);
    capa_->addLayout(botones);
    // The width reserved is for the title with units, which is the one showEvent sets.
    reservarAnchoTitulo(*capa_, *this,
                        QString::fromStdString(tituloConUnidades(titulo_, sesion_.modelo())));
    // With SetFixedSize the dialog takes the layout's size hint and cannot be resized.
    capa_->setSizeConstraint(QLayout::SetFixedSize);

    // OK only stores the active load; Asignar stores it and then applies it to the selection.
    connect(ok, &QPushButton::clicked, this, [this] { guardar(false); });
    connect(asignar, &QPushButton::clicked, this, [this] { guardar(true); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit *VentanaCarga::caja(const QString &nombre) const
{
    return findChild<QLineEdit *>(nombre);
}

QPushButton *VentanaCarga::boton(const QString &nombre) const
{
    return findChild<QPushButton *>(nombre);
}

// combo_ exists only after terminar, so this must not be called before it.
int VentanaCarga::hipotesis() const { return combo_->currentIndex() + 1; }

void VentanaCarga::showEvent(QShowEvent *evento)
{
    // Units come from the current model on every show, so a change of units shows up in the title.
    setWindowTitle(QString::fromStdString(tituloConUnidades(titulo_, sesion_.modelo())));
    for (QLineEdit *c : cajas_) c->clear();
    combo_->setCurrentIndex(0);
    foco_->setFocus();
    QDialog::showEvent(evento);
}

void VentanaCarga::guardar(bool asignando)
{
    // Selection is checked first, so no box is read when there is nothing to assign to; any
    // failing step leaves the dialog open, and asignar_ runs only after the new active load is
    // stored.
    if (asignando && !haySeleccion()) return;
    if (!tomarCarga()) return;
    if (asignando && asignar_) asignar_();
    accept();
}

} // namespace kesto
