// coordenadaNudo.cpp — ventana "Coordenadas nudo.".
#include "modelo/ventanas/coordenadaNudo.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/avisos.h"
#include "comun/formato.h"
#include "interfaz/sesion.h"
#include "interfaz/vista.h"
#include "modelo/edicion.h"
#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

CoordenadaNudo::CoordenadaNudo(Sesion &sesion, Avisos &avisos, Pintar pintar, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija), sesion_(sesion), avisos_(avisos), pintar_(std::move(pintar))
{
    setObjectName(QStringLiteral("coordenadaNudo"));
    setModal(true);
    const Modelo &m = sesion_.modelo();
    // The length unit is read once here; the title does not follow later changes.
    setWindowTitle(QStringLiteral("Coordenadas nudo.         UNIDADES:  ") +
                   QString::fromStdString(m.unidadLongitud));
    auto *rejilla = new QGridLayout(this);

    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("Combo1"));
    // One entry per node, so index i stands for node i+1.
    for (int n = 1; n <= m.nNudos; ++n) combo_->addItem(QString::number(n));
    rejilla->addWidget(etiquetaDe(*this, QStringLiteral("Coordenada &nudo"), *combo_), 0, 0);
    rejilla->addWidget(combo_, 0, 1);

    const auto caja = [&](const char *nombre, const char *titulo, int fila) {
        QLineEdit *c = cajaConEtiqueta(*this, *rejilla, nombre, QString::fromUtf8(titulo), fila);
        instalarTeclaDecimal(*c, m.comaDecimal);
        return c;
    };
    x_ = caja("x", "Abscisa  &X", 1);
    y_ = caja("y", "Ordenada &Y", 2);
    // textEdited fires only on user typing, not on setText, so the restore in corregir does not
    // call itself again.
    connect(x_, &QLineEdit::textEdited, this, [this] { corregir(x_, xRecordada_); });
    connect(y_, &QLineEdit::textEdited, this, [this] { corregir(y_, yRecordada_); });

    auto *visualizar = new QPushButton(QStringLiteral("&Visualiza"), this);
    visualizar->setObjectName(QStringLiteral("Visualiza"));
    auto *aceptarBoton = new QPushButton(QStringLiteral("&Aceptar"), this);
    aceptarBoton->setObjectName(QStringLiteral("Aceptar"));
    aceptarBoton->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    rejilla->addWidget(visualizar, 3, 0);
    rejilla->addWidget(aceptarBoton, 3, 1);
    rejilla->addWidget(cancelar, 3, 2);
    connect(visualizar, &QPushButton::clicked, this, &CoordenadaNudo::visualiza);
    connect(aceptarBoton, &QPushButton::clicked, this, &CoordenadaNudo::aceptar);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Picking another node reloads both boxes with that node's coordinates.
    connect(combo_, &QComboBox::currentIndexChanged, this, [this](int i) { mostrarNudo(i + 1); });

    // If nudoAEditar gives no node, the boxes stay empty.
    const int n = nudoAEditar(m, sesion_.seleccion);
    if (n >= 1) {
        // setCurrentIndex emits nothing when the index is already 0, so mostrarNudo is called
        // directly to fill the boxes in every case.
        combo_->setCurrentIndex(n - 1);
        mostrarNudo(n);
    }
    setTabOrder(combo_, x_);
    setTabOrder(x_, y_);
    setTabOrder(y_, visualizar);
    setTabOrder(visualizar, aceptarBoton);
    setTabOrder(aceptarBoton, cancelar);
    x_->setFocus();
    fijarTamano(*this);
}

int CoordenadaNudo::nudo() const { return combo_->currentIndex() + 1; }

void CoordenadaNudo::mostrarNudo(int n)
{
    const Modelo &m = sesion_.modelo();
    if (n < 1 || n > m.nNudos) return;
    const char sep = separador(m.comaDecimal);
    // Stored coordinates are divided by factorLongitud to get user units; with factor 100, a
    // stored 250 shows as 2.5.
    xRecordada_ = m.coordNudo(1, n) / m.factorLongitud;
    yRecordada_ = m.coordNudo(2, n) / m.factorLongitud;
    x_->setText(QString::fromStdString(textoCorto(xRecordada_, sep)));
    y_->setText(QString::fromStdString(textoCorto(yRecordada_, sep)));
}

void CoordenadaNudo::corregir(QLineEdit *caja, double valor)
{
    const Modelo &m = sesion_.modelo();
    // Any text that is not a number is replaced by the remembered value, which is the node's
    // stored coordinate from mostrarNudo, not the last valid text typed.
    if (!numeroDeCaja(caja->text().toStdString(), m.comaDecimal))
        caja->setText(QString::fromStdString(textoCorto(valor, separador(m.comaDecimal))));
}

void CoordenadaNudo::visualiza()
{
    const Modelo &m = sesion_.modelo();
    const auto x = numeroDeCaja(x_->text().toStdString(), m.comaDecimal);
    const auto y = numeroDeCaja(y_->text().toStdString(), m.comaDecimal);
    const int n = nudo();
    if (!x || !y || n < 1 || n > m.nNudos) return;
    // Vista previa sobre una copia: el modelo de la sesión no cambia.
    Modelo previa = m;
    previa.coordNudo(1, n) = *x * m.factorLongitud;
    previa.coordNudo(2, n) = *y * m.factorLongitud;
    // previa is captured by reference, so the drawing must happen before visualiza returns.
    pintar_([this, &previa](Lienzo &l) {
        salidasGraficas(sesion_.vista, previa, sesion_.seleccion, l);
    });
}

void CoordenadaNudo::aceptar()
{
    const Modelo &m = sesion_.modelo();
    const auto x = numeroDeCaja(x_->text().toStdString(), m.comaDecimal);
    const auto y = numeroDeCaja(y_->text().toStdString(), m.comaDecimal);
    const int n = nudo();
    // Unreadable boxes or a node out of range make the click do nothing, with no warning.
    if (!x || !y || n < 1 || n > m.nNudos) return;
    // Values go back to internal units by multiplying by factorLongitud, the reverse of
    // mostrarNudo.
    const double X = *x * m.factorLongitud;
    const double Y = *y * m.factorLongitud;
    // The move runs through sesion_.cambiar under a description naming the node; the dialog closes
    // only when that call returns true.
    if (sesion_.cambiar("mover nudo " + std::to_string(n), [&](Modelo &mod, Seleccion &) {
            return moverNudo(mod, n, X, Y, avisos_);
        }))
        accept();
}

} // namespace kesto
