// cargasNudo.cpp — ventana de cargas de nudo.
#include "modelo/ventanas/cargasNudo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/avisos.h"
#include "interfaz/sesion.h"
#include "modelo/cargas.h"
#include "modelo/ventanas/cajasCarga.h"

namespace kesto {

CargasNudo::CargasNudo(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
                       QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sesion_(sesion), avisos_(avisos), asignar_(std::move(asignar))
{
    setObjectName(QStringLiteral("cargasNudo"));
    setWindowTitle(QStringLiteral("Cargas en nudo"));
    setModal(true);
    const bool coma = sesion_.modelo().comaDecimal;

    auto *rejilla = new QGridLayout;
    int fila = 0;
    const auto nuevaCaja = [&](const char *nombre, const char *titulo) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QString::fromUtf8(nombre));
        c->setAlignment(Qt::AlignRight);
        instalarTeclaDecimal(*c, coma);
        rejilla->addWidget(etiquetaDe(*this, QString::fromUtf8(titulo), *c), fila, 0);
        rejilla->addWidget(c, fila++, 1);
        // Lo que no es número ni "-" se borra al escribirlo.
        connect(c, &QLineEdit::textChanged, this, [c, coma](const QString &t) {
            if (cajaSeVacia(t.toStdString(), coma)) c->clear();
        });
        return c;
    };
    fx_ = nuevaCaja("FuerzaX", "Fuerza en eje &X");
    fy_ = nuevaCaja("FuerzaY", "Fuerza en eje &Y");
    momento_ = nuevaCaja("Momento", "&Momento");
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    for (int h = 1; h <= kHipotesis; ++h) combo_->addItem(QString::number(h));
    rejilla->addWidget(etiquetaDe(*this, QStringLiteral("&Hipótesis de carga"), *combo_), fila, 0);
    rejilla->addWidget(combo_, fila++, 1);

    const auto nuevoBoton = [this](const char *nombre, const char *titulo) {
        auto *b = new QPushButton(QString::fromUtf8(titulo), this);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setAccessibleName(sinMarca(b->text()));
        return b;
    };
    QPushButton *ok = nuevoBoton("OK", "&O.K.");
    QPushButton *asignarBoton = nuevoBoton("Asignar", "&Asignar");
    QPushButton *cancelar = nuevoBoton("Cancelar", "&Cancelar");
    ok->setDefault(true);
    auto *botones = new QHBoxLayout;
    botones->addWidget(ok);
    botones->addWidget(asignarBoton);
    botones->addWidget(cancelar);

    auto *capa = new QVBoxLayout(this);
    capa->addLayout(rejilla);
    capa->addSpacing(8);
    capa->addLayout(botones);
    reservarAnchoTitulo(
        *capa, *this,
        QString::fromStdString(tituloConUnidades("Cargas en nudo", sesion_.modelo())));
    capa->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, [this] { guardar(false); });
    connect(asignarBoton, &QPushButton::clicked, this, [this] { guardar(true); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit *CargasNudo::caja(const QString &nombre) const
{
    return findChild<QLineEdit *>(nombre);
}

QPushButton *CargasNudo::boton(const QString &nombre) const
{
    return findChild<QPushButton *>(nombre);
}

void CargasNudo::showEvent(QShowEvent *evento)
{
    setWindowTitle(QString::fromStdString(tituloConUnidades("Cargas en nudo", sesion_.modelo())));
    fx_->clear();
    fy_->clear();
    momento_->clear();
    combo_->setCurrentIndex(0);
    fx_->setFocus();
    QDialog::showEvent(evento);
}

void CargasNudo::guardar(bool asignando)
{
    if (asignando && !comprobarSeleccionNudos(sesion_.seleccion.nNudosSel, avisos_)) return;
    const CajasCargaNudo cajas{fx_->text().toStdString(), fy_->text().toStdString(),
                               momento_->text().toStdString(), combo_->currentIndex() + 1};
    const auto carga = cargaNudoDeCajas(cajas, sesion_.modelo(), avisos_);
    if (!carga) return;
    sesion_.cargaNudoActiva = *carga;
    if (asignando && asignar_) asignar_();
    accept();
}

} // namespace kesto
