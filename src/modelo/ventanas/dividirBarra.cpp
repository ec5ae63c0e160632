// dividirBarra.cpp — ventana "Dividir barra.".
#include "modelo/ventanas/dividirBarra.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "calculo/leyesBarra.h"
#include "comun/avisos.h"
#include "comun/formato.h"
#include "interfaz/sesion.h"
#include "interfaz/vista.h"
#include "modelo/edicion.h"
#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

DividirBarra::DividirBarra(Sesion &sesion, Avisos &avisos, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija), sesion_(sesion), avisos_(avisos)
{
    setObjectName(QStringLiteral("dividirBarra"));
    setModal(true);
    const Modelo &m = sesion_.modelo();
    setWindowTitle(QStringLiteral("Dividir barra.         UNIDADES: ") +
                   QString::fromStdString(m.unidadLongitud));
    const char sep = separador(m.comaDecimal);
    // A barra_ below 1 means there is no bar to divide: the read-only boxes stay empty and the
    // length stays 0.
    barra_ = barraADividir(m, sesion_.seleccion);
    if (barra_ >= 1) longitud_ = longitudBarra(m, barra_) / m.factorLongitud;

    auto *rejilla = new QGridLayout(this);
    const auto fija = [&](const char *nombre, const char *titulo, const std::string &texto,
                          int fila) {
        QLineEdit *c = cajaConEtiqueta(*this, *rejilla, nombre, QString::fromUtf8(titulo), fila);
        c->setText(QString::fromStdString(texto));
        // These three boxes only show data; they are read-only.
        c->setReadOnly(true);
    };
    fija("barraS", "&Barra", barra_ >= 1 ? std::to_string(barra_) : std::string(), 0);
    fija("nudoA", "&Nudo origen", barra_ >= 1 ? std::to_string(m.defBarra(fila::nudoInicial, barra_)) : std::string(),
         1);
    fija("Longitud", "&Longitud", textoCorto(longitud_, sep), 2);

    mitad_ = new QRadioButton(QStringLiteral("Dividir por la &mitad"), this);
    mitad_->setObjectName(QStringLiteral("opcionMitad"));
    mitad_->setChecked(true);
    distancia_ = new QRadioButton(QStringLiteral("Dividir a una &distancia del nudo origen"), this);
    distancia_->setObjectName(QStringLiteral("opcionDistancia"));
    distCorte_ = new QLineEdit(this);
    distCorte_->setObjectName(QStringLiteral("distCorte"));
    instalarTeclaDecimal(*distCorte_, m.comaDecimal);
    // La caja no tiene etiqueta propia: la de su opción.
    distCorte_->setAccessibleName(QStringLiteral("Dividir a una distancia del nudo origen"));
    rejilla->addWidget(mitad_, 3, 0, 1, 2);
    rejilla->addWidget(distancia_, 4, 0, 1, 2);
    rejilla->addWidget(distCorte_, 5, 1);
    // textEdited reacts only to typing, not to the setText in distanciaCambiada.
    connect(distCorte_, &QLineEdit::textEdited, this, &DividirBarra::distanciaCambiada);

    const auto [botonSi, cancelar] = botonesSiCancelar(*this, QStringLiteral("&Si"));
    rejilla->addWidget(botonSi, 6, 0);
    rejilla->addWidget(cancelar, 6, 1);
    connect(botonSi, &QPushButton::clicked, this, &DividirBarra::si);
    setTabOrder(mitad_, distancia_);
    setTabOrder(distancia_, distCorte_);
    setTabOrder(distCorte_, botonSi);
    setTabOrder(botonSi, cancelar);
    mitad_->setFocus();
    fijarTamano(*this);
}

void DividirBarra::distanciaCambiada()
{
    const Modelo &m = sesion_.modelo();
    // filtraDistanciaCorte returns the filtered text and whether the distance option should be
    // chosen.
    const DistanciaCorte d =
        filtraDistanciaCorte(distCorte_->text().toStdString(), longitud_, m.comaDecimal);
    if (QString::fromStdString(d.texto) != distCorte_->text()) {
        // The text is rewritten only when the filter changed it, with the box's signals blocked
        // during the rewrite.
        const QSignalBlocker bloqueo(distCorte_);
        distCorte_->setText(QString::fromStdString(d.texto));
    }
    // Typing a usable distance selects the distance option without a click.
    if (d.elegirDistancia) distancia_->setChecked(true);
}

void DividirBarra::si()
{
    // With no bar, Si closes the dialog as cancelled.
    if (barra_ < 1) return reject();
    // t starts at 0.5 for the midpoint; with the distance option it is replaced by what razonCorte
    // derives from the box and the bar's length.
    double t = 0.5;
    if (distancia_->isChecked()) {
        const auto r =
            razonCorte(distCorte_->text().toStdString(), longitud_, sesion_.modelo().comaDecimal);
        if (!r) {
            // An invalid distance shows the warning and keeps the dialog open.
            avisos_.mensaje(kMsgDistanciaCorte);
            return;
        }
        t = *r;
    }
    const int barra = barra_;
    if (sesion_.cambiar("dividir barra " + std::to_string(barra), [&](Modelo &m, Seleccion &s) {
            return dividirBarra(m, s, barra, t, avisos_);
        })) {
        // Only after a successful division are the initial scales and the graphic menus reset,
        // before the dialog closes; on failure it stays open.
        escalasIniciales(sesion_.vista);
        actualizaMenusGraficas(sesion_.vista);
        accept();
    }
}

} // namespace kesto
