// cargasBarra.cpp — ventana de cargas de barra.
#include "modelo/ventanas/cargasBarra.h"

#include <QCheckBox>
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

namespace {
const char *const kTitulo = "Cargas en barra dadas según EJES GLOBALES  X e Y ";
}

CargasBarra::CargasBarra(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
                         QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sesion_(sesion), avisos_(avisos), asignar_(std::move(asignar))
{
    setObjectName(QStringLiteral("cargasBarra"));
    setWindowTitle(QString::fromUtf8(kTitulo));
    setModal(true);
    const bool coma = sesion_.modelo().comaDecimal;

    auto *rejilla = new QGridLayout;
    int fila = 0;
    const auto nuevaCaja = [&](const char *nombre, const char *titulo, bool seVacia) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QString::fromUtf8(nombre));
        c->setAlignment(Qt::AlignRight);
        instalarTeclaDecimal(*c, coma);
        rejilla->addWidget(etiquetaDe(*this, QString::fromUtf8(titulo), *c), fila, 0);
        rejilla->addWidget(c, fila++, 1);
        if (seVacia)
            connect(c, &QLineEdit::textChanged, this, [c, coma](const QString &t) {
                if (cajaSeVacia(t.toStdString(), coma)) c->clear();
            });
        return c;
    };
    qx_ = nuevaCaja("valorQx", "Carga Q&x por unid. de longitud de barra", true);
    qy_ = nuevaCaja("valorQy", "Carga Q&y por unid. de longitud de barra", true);
    t_ = nuevaCaja("valorT", "Incremento de &temperatura", true);
    qxP_ = nuevaCaja("valorQxP", "Carga Qx por u&nid. de proyección en Y", false);
    qyP_ = nuevaCaja("valorQyP", "Carga Qy por unid. de p&royección en X", false);
    pret_ = nuevaCaja("valorPret", "Fuerza de &Pretensado", false);
    pesoPropio_ = new QCheckBox(QStringLiteral("Añadir el peso propio de la &barra"), this);
    pesoPropio_->setObjectName(QStringLiteral("pesoPropio"));
    pesoPropio_->setAccessibleName(sinMarca(pesoPropio_->text()));
    rejilla->addWidget(pesoPropio_, fila++, 0, 1, 2);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    for (int h = 1; h <= kHipotesis; ++h) combo_->addItem(QString::number(h));
    QLabel *etiquetaCombo = etiquetaDe(*this, QStringLiteral(" &Hipótesis de carga"), *combo_);
    rejilla->addWidget(etiquetaCombo, fila, 0);
    rejilla->addWidget(combo_, fila++, 1);

    const auto nuevoBoton = [this](const char *nombre, const char *titulo) {
        auto *b = new QPushButton(QString::fromUtf8(titulo), this);
        b->setObjectName(QString::fromUtf8(nombre));
        b->setAccessibleName(sinMarca(b->text()));
        return b;
    };
    QPushButton *ok = nuevoBoton("OK", "&OK");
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
    reservarAnchoTitulo(*capa, *this,
                        QString::fromStdString(tituloConUnidades(kTitulo, sesion_.modelo())));
    capa->setSizeConstraint(QLayout::SetFixedSize);

    connect(ok, &QPushButton::clicked, this, [this] { guardar(false); });
    connect(asignarBoton, &QPushButton::clicked, this, [this] { guardar(true); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit *CargasBarra::caja(const QString &nombre) const
{
    return findChild<QLineEdit *>(nombre);
}

QPushButton *CargasBarra::boton(const QString &nombre) const
{
    return findChild<QPushButton *>(nombre);
}

void CargasBarra::showEvent(QShowEvent *evento)
{
    setWindowTitle(QString::fromStdString(tituloConUnidades(kTitulo, sesion_.modelo())));
    for (QLineEdit *c : {qx_, qy_, t_, qxP_, qyP_, pret_}) c->clear();
    pesoPropio_->setChecked(false);
    combo_->setCurrentIndex(0);
    qy_->setFocus();
    QDialog::showEvent(evento);
}

void CargasBarra::guardar(bool asignando)
{
    if (asignando && !comprobarSeleccionBarras(sesion_.seleccion.nBarrasSel, avisos_)) return;
    CajasCargaBarra cajas;
    cajas.qx = qx_->text().toStdString();
    cajas.qy = qy_->text().toStdString();
    cajas.temperatura = t_->text().toStdString();
    cajas.pretensado = pret_->text().toStdString();
    cajas.qxProyectada = qxP_->text().toStdString();
    cajas.qyProyectada = qyP_->text().toStdString();
    cajas.pesoPropio = pesoPropio_->isChecked();
    cajas.hipotesis = combo_->currentIndex() + 1;
    const auto carga = cargaBarraDeCajas(cajas, sesion_.modelo(), avisos_);
    if (!carga) return;
    sesion_.cargaBarraActiva = *carga;
    if (asignando && asignar_) asignar_();
    accept();
}

} // namespace kesto
