// reaccionApoyo.cpp — ventana de reacciones en los apoyos.
#include "resultados/ventanas/reaccionApoyo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "interfaz/sesion.h"
#include "resultados/eleccion.h"
#include "resultados/reacciones.h"
#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

namespace {

// Texto fijo en una caja bloqueada, como rótulo de la caja de su derecha.
QLineEdit *textoFijo(const QString &texto, QWidget *padre)
{
    // Builds a read-only, unfocusable, frameless box that shows fixed text. Its minimum width is
    // the text's advance plus 12 pixels, so the whole caption fits beside the value box on its
    // right.
    auto *c = new QLineEdit(texto, padre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setFrame(false);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(texto) + 12);
    return c;
}

// The value box uses the same caption as its accessible name, trimmed, so "REACCION  X " becomes
// "REACCION  X". Its width fits "-0000000.0000" plus 12 pixels.
QLineEdit *caja(const char *nombre, const QString &rotulo, QWidget *padre)
{
    QLineEdit *c = cajaBloqueada(nombre, padre);
    c->setAccessibleName(rotulo.trimmed());
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("-0000000.0000")) + 12);
    return c;
}

} // namespace

ReaccionApoyo::ReaccionApoyo(Sesion &sesion, std::function<void()> redibujar, QWidget *padre)
    : VentanaModal(sesion, std::move(redibujar), QStringLiteral("ReaccionApoyo"), Qt::WindowFlags(),
                   padre)
{
    // Each caption string serves twice: as the accessible name of its box and as the fixed text
    // placed to the left of that box.
    const QString tNudo = QStringLiteral("REACCIONES EN EL NUDO:");
    const QString tX = QStringLiteral("REACCION  X ");
    const QString tY = QStringLiteral("REACCION  Y");
    const QString tM = QStringLiteral("MOMENTO");
    nudo_ = caja("Text5", tNudo, this);
    rx_ = caja("Text6", tX, this);
    ry_ = caja("Text7", tY, this);
    mz_ = caja("Text8", tM, this);
    lista_ = new QListWidget(this);
    lista_->setObjectName(QStringLiteral("LstNoNudos"));
    auto *apoyos = new QLabel(QStringLiteral("&APOYOS"), this);
    apoyos->setBuddy(lista_);
    lista_->setAccessibleName(QStringLiteral("APOYOS"));
    QPushButton *salir = nuevoSalir();

    // Captions go in column 0 and values in column 1. The support list sits in column 2, spanning
    // rows 1 to 4. Column 1 takes the spare width and row 4 takes the spare height.
    auto *g = new QGridLayout(this);
    g->addWidget(textoFijo(tNudo, this), 0, 0);
    g->addWidget(nudo_, 0, 1);
    g->addWidget(textoFijo(tX, this), 1, 0);
    g->addWidget(rx_, 1, 1);
    g->addWidget(textoFijo(tY, this), 2, 0);
    g->addWidget(ry_, 2, 1);
    g->addWidget(textoFijo(tM, this), 3, 0);
    g->addWidget(mz_, 3, 1);
    g->addWidget(apoyos, 0, 2);
    g->addWidget(lista_, 1, 2, 4, 1);
    g->addWidget(salir, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);

    setTabOrder(lista_, salir);
    // Only a non-empty selection change reaches elegirDeLaLista. It receives the row of the first
    // selected item.
    alElegir(lista_, [this](int fila) { elegirDeLaLista(fila); });
    // The list is kept narrow: room for five digits plus 40 pixels.
    lista_->setMaximumWidth(lista_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    resize(sizeHint());
}

// Runs once, on the dialog's first Show event, through VentanaModal::event.
void ReaccionApoyo::activar()
{
    const Modelo &m = sesion_.modelo();
    setWindowTitle(qTexto(tituloReacciones(m)));
    {
        // Signals are blocked while the list is refilled. Otherwise clearing it could fire the
        // selection handler, which changes the session's choice and redraws the main window.
        const QSignalBlocker bloqueo(lista_);
        lista_->clear();
        for (int n : listaApoyos(m)) lista_->addItem(QString::number(n));
    }
    // If this node is 0 or out of range, mostrarNudo does nothing and the boxes stay empty.
    const int nudo = nudoMenorElegido(sesion_.seleccion);
    mostrarNudo(nudo);
    {
        // La lista parte del nudo mostrado, si es un apoyo.
        const QSignalBlocker bloqueo(lista_);
        // Marks the shown node in the list only if it is a support. The blocker keeps this from
        // counting as a user choice.
        const auto items = lista_->findItems(QString::number(nudo), Qt::MatchExactly);
        if (!items.isEmpty()) lista_->setCurrentItem(items.front());
    }
    lista_->setFocus();
}

void ReaccionApoyo::mostrarNudo(int nudo)
{
    const Modelo &m = sesion_.modelo();
    // Leaves the boxes untouched when the node is outside 1..nNudos or when hayResultados is not
    // 1.
    if (nudo < 1 || nudo > m.nNudos || m.hayResultados != 1) return;
    const TextosReaccion t = textosReaccion(m, nudo);
    nudo_->setText(qTexto(t.nudo));
    rx_->setText(qTexto(t.rx));
    ry_->setText(qTexto(t.ry));
    mz_->setText(qTexto(t.mz));
}

void ReaccionApoyo::elegirDeLaLista(int fila)
{
    // A row with no item, for example an out-of-range one, is ignored. The item's text is the node
    // number, as added in activar.
    const QListWidgetItem *item = lista_->item(fila);
    if (!item) return;
    const int nudo = item->text().toInt();
    // The order matters: first the session selection becomes this node alone, then the values are
    // shown, then the main drawing is refreshed.
    elegirSoloNudo(sesion_.seleccion, sesion_.modelo(), nudo);
    mostrarNudo(nudo);
    redibujarPrincipal();
}

} // namespace kesto
