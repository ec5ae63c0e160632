// ventanaResultados.cpp — piezas comunes de las ventanas de resultados.
#include "resultados/ventanas/ventanaResultados.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "resultados/resultantesBarra.h"

namespace kesto {

// Builds a read-only, right-aligned box whose object name is taken from the UTF-8 name.
QLineEdit *cajaBloqueada(const char *nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    return c;
}

// The caption is the control's buddy. Its accessible name drops every '&', so "Solicitacion en &x=
// " becomes "Solicitacion en x=".
QLabel *rotular(const QString &texto, QWidget *control, QWidget *padre)
{
    auto *r = new QLabel(texto, padre);
    r->setBuddy(control);
    QString nombre = texto;
    nombre.remove(QLatin1Char('&'));
    control->setAccessibleName(nombre.trimmed());
    return r;
}

// With autoDefault off, Enter does not press the button unless it has the focus.
QPushButton *botonSalir(QWidget *padre)
{
    auto *b = new QPushButton(QStringLiteral("&SALIR"), padre);
    b->setObjectName(QStringLiteral("Command1"));
    b->setAutoDefault(false);
    return b;
}

// ---- Ventanas no modales ----

VentanaNoModal::VentanaNoModal(Sesion &sesion, const QString &nombre, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sesion_(sesion)
{
    // The constructor fixes the window's object name, sets it non-modal and gives it an 8-point
    // font.
    setObjectName(nombre);
    setModal(false);
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);
    // Whichever way the dialog ends, the parent is shown and activated again, and this window is
    // deleted later. Each close therefore destroys the window, and a later request must build a
    // new one.
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget()) {
            parentWidget()->show();
            parentWidget()->activateWindow();
        }
        deleteLater();
    });
}

bool VentanaNoModal::event(QEvent *evento)
{
    // activar runs before the base class handles the event, so the window is rebuilt on every
    // activation.
    if (evento->type() == QEvent::WindowActivate) activar();
    return QDialog::event(evento);
}

QLabel *VentanaNoModal::rotuloNudo(const char *nombre)
{
    auto *r = new QLabel(this);
    r->setObjectName(QString::fromUtf8(nombre));
    r->setAlignment(Qt::AlignCenter);
    return r;
}

QPushButton *VentanaNoModal::nuevoSalir()
{
    QPushButton *b = botonSalir(this);
    // close() on a visible dialog ends in reject, which emits finished and so reaches the deletion
    // handler in the constructor.
    connect(b, &QPushButton::clicked, this, [this] { close(); });
    return b;
}

QLabel *VentanaNoModal::nuevaPista()
{
    auto *p = new QLabel(QString::fromUtf8(kPistaResultantes), this);
    p->setObjectName(QStringLiteral("Label1"));
    return p;
}

// Keeps the captions and boxes for nombrarRejilla. Row i goes at primeraFila + i, with its boxes
// in columns 1 onward. Every row needs at least one box, because the caption's buddy is
// cajas_[i][0].
void VentanaNoModal::ponerRejilla(QGridLayout *g, int primeraFila, std::vector<const char *> rotulos,
                                  std::vector<std::vector<QLineEdit *>> cajas)
{
    rotulos_ = std::move(rotulos);
    cajas_ = std::move(cajas);
    for (size_t i = 0; i < rotulos_.size(); ++i) {
        const int fila = primeraFila + int(i);
        auto *r = new QLabel(QString::fromUtf8(rotulos_[i]), this);
        r->setBuddy(cajas_[i][0]);
        g->addWidget(r, fila, 0);
        for (size_t j = 0; j < cajas_[i].size(); ++j) g->addWidget(cajas_[i][j], fila, 1 + int(j));
    }
}

// columnas must have at least as many entries as the longest row. Each name joins the row caption
// and the column name, as in "Axial en x".
void VentanaNoModal::nombrarRejilla(const QStringList &columnas)
{
    for (size_t i = 0; i < rotulos_.size(); ++i)
        for (size_t j = 0; j < cajas_[i].size(); ++j)
            cajas_[i][j]->setAccessibleName(QString::fromUtf8(rotulos_[i]) + QLatin1Char(' ') +
                                            columnas[qsizetype(j)]);
}

// ---- Ventanas modales ----

VentanaModal::VentanaModal(Sesion &sesion, std::function<void()> redibujar, const QString &nombre,
                           Qt::WindowFlags banderas, QWidget *padre)
    : QDialog(padre, banderas), sesion_(sesion), redibujar_(std::move(redibujar))
{
    setObjectName(nombre);
    // The modal dialog is rebuilt only on its first Show; after it finishes, focus returns to the
    // parent window.
    setModal(true);
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget()) parentWidget()->activateWindow();
    });
}

bool VentanaModal::event(QEvent *evento)
{
    // activada_ makes the fill happen on the first Show only, not on later re-shows.
    if (evento->type() == QEvent::Show && !activada_) {
        activada_ = true;
        activar();
    }
    return QDialog::event(evento);
}

QPushButton *VentanaModal::nuevoSalir()
{
    QPushButton *b = botonSalir(this);
    connect(b, &QPushButton::clicked, this, &QDialog::accept);
    return b;
}

void VentanaModal::alElegir(QListWidget *lista, std::function<void(int fila)> elegir)
{
    // A cleared or empty selection is ignored; otherwise the callback receives the row of the
    // first selected item.
    connect(lista, &QListWidget::itemSelectionChanged, this, [lista, elegir = std::move(elegir)] {
        const auto elegidos = lista->selectedItems();
        if (!elegidos.isEmpty()) elegir(lista->row(elegidos.front()));
    });
}

void VentanaModal::redibujarPrincipal() const
{
    // The redraw callback may be empty, in which case nothing happens.
    if (redibujar_) redibujar_();
}

} // namespace kesto
