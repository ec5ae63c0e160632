// desplazamientoNudos.cpp — ventana de movimientos de los nudos de una barra.
#include "resultados/ventanas/desplazamientoNudos.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "interfaz/sesion.h"
#include "resultados/eleccion.h"
#include "resultados/movimientos.h"
#include "resultados/resultantesBarra.h"
#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

// Builds a fixed-size non-modal window with the bar number, the two node headings and a grid of
// movements. The grid has rows Delta x, Delta y and rotation, with the start node's boxes in the
// first column and the end node's in the second. The maximum-displacement group sits below the
// grid.
DesplazamientoNudos::DesplazamientoNudos(Sesion &sesion, QWidget *padre)
    : VentanaNoModal(sesion, QStringLiteral("desplazamientoNudos"), padre)
{
    barraS_ = cajaBloqueada("BarraS", this);
    nudoA_ = rotuloNudo("NudoA");
    nudoB_ = rotuloNudo("NudoB");
    fxib_ = cajaBloqueada("Fxib", this);
    fyib_ = cajaBloqueada("Fyib", this);
    mib_ = cajaBloqueada("Mib", this);
    fxfb_ = cajaBloqueada("Fxfb", this);
    fyfb_ = cajaBloqueada("Fyfb", this);
    mfb_ = cajaBloqueada("Mfb", this);
    maxX_ = cajaBloqueada("Text1", this);
    maxY_ = cajaBloqueada("Text2", this);
    QPushButton *salir = nuevoSalir();
    QLabel *pista = nuevaPista();

    auto *g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    g->setVerticalSpacing(3);
    g->addWidget(rotular(QStringLiteral("Movimientos en ejes generales de los nudos de la barra:"),
                         barraS_, this),
                 0, 0, 1, 2);
    g->addWidget(barraS_, 0, 2);
    g->addWidget(nudoA_, 1, 1);
    g->addWidget(nudoB_, 1, 2);
    // The grid starts at row 2, and each pair lists the start node's box before the end node's
    // box.
    ponerRejilla(g, 2, {"Delta x", "Delta y", "Giro (rd)"}, {{fxib_, fxfb_}, {fyib_, fyfb_}, {mib_, mfb_}});
    auto *maximos = new QGroupBox(QStringLiteral("Desplazamientos Máximos"), this);
    auto *gm = new QGridLayout(maximos);
    gm->addWidget(rotular(QStringLiteral("X"), maxX_, maximos), 0, 0);
    gm->addWidget(maxX_, 0, 1);
    gm->addWidget(rotular(QStringLiteral("Y"), maxY_, maximos), 0, 2);
    gm->addWidget(maxY_, 0, 3);
    maxX_->setAccessibleName(QStringLiteral("Desplazamiento máximo X"));
    maxY_->setAccessibleName(QStringLiteral("Desplazamiento máximo Y"));
    g->addWidget(maximos, 5, 0, 1, 3);
    g->addWidget(pista, 6, 0, 1, 3);
    g->addWidget(salir, 7, 2);

    salir->setFocus();
    setWindowTitle(qTexto(tituloMovimientos(sesion_.modelo())));
    // The height comes from the layout, and the width is at least px(6300).
    setFixedSize(sizeHint().expandedTo(QSize(px(6300), 0)));
}

void DesplazamientoNudos::activar()
{
    const Modelo &m = sesion_.modelo();
    setWindowTitle(qTexto(tituloMovimientos(m)));
    // Shows the highest-numbered selected bar. With no bar, a bar out of range, or hayResultados
    // not 1, it returns and keeps the previous texts.
    const int b = barraMayorElegida(sesion_.seleccion);
    if (b == 0 || b > m.nBarras || m.hayResultados != 1) return;
    // The movements are read from the calculation model, not from the model used for the title.
    const MovimientosBarra mv = movimientosDeBarra(sesion_.modeloCalculo(), b);
    barraS_->setText(qTexto(mv.barra));
    nudoA_->setText(qTexto(mv.nudoA));
    nudoB_->setText(qTexto(mv.nudoB));
    fxib_->setText(qTexto(mv.dxA));
    fyib_->setText(qTexto(mv.dyA));
    mib_->setText(qTexto(mv.giroA));
    fxfb_->setText(qTexto(mv.dxB));
    fyfb_->setText(qTexto(mv.dyB));
    mfb_->setText(qTexto(mv.giroB));
    maxX_->setText(qTexto(mv.maximoX));
    maxY_->setText(qTexto(mv.maximoY));
    // Names the grid boxes after the node headings, so it must run after nudoA_ and nudoB_ get
    // their new texts.
    nombrarRejilla({nudoA_->text(), nudoB_->text()});
}

} // namespace kesto
