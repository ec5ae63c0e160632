// reaccionApoyo.cpp — ventana de reacciones en los apoyos.
#include "resultados/ventanas/reaccionApoyo.h"

#include <QEvent>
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

QString q(const std::string &s) { return QString::fromStdString(s); }

// Texto fijo en una caja bloqueada, como rótulo de la caja de su derecha.
QLineEdit *textoFijo(const QString &texto, QWidget *padre)
{
    auto *c = new QLineEdit(texto, padre);
    c->setReadOnly(true);
    c->setFocusPolicy(Qt::NoFocus);
    c->setFrame(false);
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(texto) + 12);
    return c;
}

QLineEdit *caja(const char *nombre, const QString &rotulo, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    c->setAccessibleName(rotulo.trimmed());
    c->setMinimumWidth(c->fontMetrics().horizontalAdvance(QStringLiteral("-0000000.0000")) + 12);
    return c;
}

} // namespace

ReaccionApoyo::ReaccionApoyo(Sesion &sesion, std::function<void()> redibujar, QWidget *padre)
    : QDialog(padre), sesion_(sesion), redibujar_(std::move(redibujar))
{
    setObjectName(QStringLiteral("ReaccionApoyo"));
    setModal(true);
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
    salir_ = new QPushButton(QStringLiteral("&SALIR"), this);
    salir_->setObjectName(QStringLiteral("Command1"));
    salir_->setAutoDefault(false);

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
    g->addWidget(salir_, 4, 0, 1, 2);
    g->setColumnStretch(1, 1);
    g->setRowStretch(4, 1);

    setTabOrder(lista_, salir_);
    // Solo una elección del usuario (ratón o teclado) cambia el nudo; el foco no.
    connect(lista_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto elegidos = lista_->selectedItems();
        if (!elegidos.isEmpty()) elegirDeLaLista(lista_->row(elegidos.front()));
    });
    connect(salir_, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget()) parentWidget()->activateWindow();
    });
    lista_->setMaximumWidth(lista_->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 40);
    resize(sizeHint());
}

bool ReaccionApoyo::event(QEvent *evento)
{
    if (evento->type() == QEvent::Show && !activada_) {
        activada_ = true;
        activar();
    }
    return QDialog::event(evento);
}

void ReaccionApoyo::activar()
{
    const Modelo &m = sesion_.modelo();
    setWindowTitle(q(tituloReacciones(m)));
    {
        const QSignalBlocker bloqueo(lista_);
        lista_->clear();
        for (int n : listaApoyos(m)) lista_->addItem(QString::number(n));
    }
    const int nudo = nudoMenorElegido(sesion_.seleccion);
    mostrarNudo(nudo);
    {
        // La lista parte del nudo mostrado, si es un apoyo.
        const QSignalBlocker bloqueo(lista_);
        const auto items = lista_->findItems(QString::number(nudo), Qt::MatchExactly);
        if (!items.isEmpty()) lista_->setCurrentItem(items.front());
    }
    lista_->setFocus();
}

void ReaccionApoyo::mostrarNudo(int nudo)
{
    const Modelo &m = sesion_.modelo();
    if (nudo < 1 || nudo > m.nNudos || m.hayResultados != 1) return;
    const TextosReaccion t = textosReaccion(m, nudo);
    nudo_->setText(q(t.nudo));
    rx_->setText(q(t.rx));
    ry_->setText(q(t.ry));
    mz_->setText(q(t.mz));
}

void ReaccionApoyo::elegirDeLaLista(int fila)
{
    const QListWidgetItem *item = lista_->item(fila);
    if (!item) return;
    const int nudo = item->text().toInt();
    elegirSoloNudo(sesion_.seleccion, sesion_.modelo(), nudo);
    mostrarNudo(nudo);
    if (redibujar_) redibujar_();
}

} // namespace kesto
