// nuevoNudo.cpp — ventana "Nuevo nudo".
#include "modelo/ventanas/nuevoNudo.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "comun/avisos.h"
#include "interfaz/sesion.h"
#include "modelo/edicion.h"
#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

// Builds a two-row grid with the x and y boxes, then "Si" and "Cancelar" in row 2. Only "Si" is
// connected here: botonesSiCancelar already connects "Cancelar" to reject.
NuevoNudo::NuevoNudo(Sesion &sesion, Avisos &avisos, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija), sesion_(sesion), avisos_(avisos)
{
    setObjectName(QStringLiteral("nuevoNudo"));
    setModal(true);
    const Modelo &m = sesion_.modelo();
    setWindowTitle(QStringLiteral("Nuevo nudo         UNIDADES: ") +
                   QString::fromStdString(m.unidadLongitud));

    auto *rejilla = new QGridLayout(this);
    // Each box takes its decimal key from the model's comaDecimal, so typing follows the same
    // convention that si() later uses to parse.
    const auto caja = [&](const char *nombre, const char *titulo, int fila) {
        QLineEdit *c = cajaConEtiqueta(*this, *rejilla, nombre, QString::fromUtf8(titulo), fila);
        instalarTeclaDecimal(*c, m.comaDecimal);
        return c;
    };
    cX_ = caja("cX", "Coordenada &x :", 0);
    cY_ = caja("cY", "Coordenada &y :", 1);

    const auto [botonSi, cancelar] = botonesSiCancelar(*this, QStringLiteral("&Si"));
    rejilla->addWidget(botonSi, 2, 0);
    rejilla->addWidget(cancelar, 2, 1);
    connect(botonSi, &QPushButton::clicked, this, &NuevoNudo::si);
    // Tab order is x, y, "Si", "Cancelar"; focus starts in x.
    setTabOrder(cX_, cY_);
    setTabOrder(cY_, botonSi);
    setTabOrder(botonSi, cancelar);
    cX_->setFocus();
    // Called last so the size hint covers every control. The width is also stretched if the title
    // with the units does not fit.
    fijarTamano(*this);
}

// If either box does not parse, a message is shown and the dialog stays open. Otherwise both
// values are scaled by factorLongitud: typing 2.5 with a factor of 100 gives 250. The dialog is
// then accepted whether or not the node was added.
void NuevoNudo::si()
{
    const Modelo &m = sesion_.modelo();
    const auto x = numeroDeCaja(cX_->text().toStdString(), m.comaDecimal);
    const auto y = numeroDeCaja(cY_->text().toStdString(), m.comaDecimal);
    if (!x || !y) {
        avisos_.mensaje(kMsgDatosIncorrectos, kTituloGeometria, Icono::Informacion);
        return;
    }
    const double X = *x * m.factorLongitud;
    const double Y = *y * m.factorLongitud;
    // The change's result is the bool returned by anadirNudo, so the view is reframed only when a
    // node was really added.
    const bool anadido = sesion_.cambiar("añadir nudo", [&](Modelo &mod, Seleccion &s) {
        return anadirNudo(mod, s, X, Y, avisos_);
    });
    if (anadido) {
        // El primer nudo se encuadra en un cuadrado de 200 cm; después, el encuadre de todos.
        if (sesion_.modelo().nNudos == 1) {
            vistaEstructuraPequena(sesion_.vista, sesion_.modelo());
            escalasIniciales(sesion_.vista);
        } else {
            vbescalasBase(sesion_.vista, sesion_.modelo());
        }
    }
    sesion_.vista.interruptores.dibujaCargas = false;
    accept();
}

} // namespace kesto
