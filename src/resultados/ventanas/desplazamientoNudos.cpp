// desplazamientoNudos.cpp — ventana de movimientos de los nudos de una barra.
#include "resultados/ventanas/desplazamientoNudos.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "interfaz/sesion.h"
#include "resultados/eleccion.h"
#include "resultados/movimientos.h"
#include "resultados/resultantesBarra.h"
#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

namespace {

QLineEdit *cajaBloqueada(const char *nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    return c;
}

QString q(const std::string &s) { return QString::fromStdString(s); }

} // namespace

DesplazamientoNudos::DesplazamientoNudos(Sesion &sesion, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sesion_(sesion)
{
    setObjectName(QStringLiteral("desplazamientoNudos"));
    setModal(false);
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);

    barraS_ = cajaBloqueada("BarraS", this);
    nudoA_ = new QLabel(this);
    nudoA_->setObjectName(QStringLiteral("NudoA"));
    nudoA_->setAlignment(Qt::AlignCenter);
    nudoB_ = new QLabel(this);
    nudoB_->setObjectName(QStringLiteral("NudoB"));
    nudoB_->setAlignment(Qt::AlignCenter);
    fxib_ = cajaBloqueada("Fxib", this);
    fyib_ = cajaBloqueada("Fyib", this);
    mib_ = cajaBloqueada("Mib", this);
    fxfb_ = cajaBloqueada("Fxfb", this);
    fyfb_ = cajaBloqueada("Fyfb", this);
    mfb_ = cajaBloqueada("Mfb", this);
    maxX_ = cajaBloqueada("Text1", this);
    maxY_ = cajaBloqueada("Text2", this);
    salir_ = new QPushButton(QStringLiteral("&SALIR"), this);
    salir_->setObjectName(QStringLiteral("Command1"));
    salir_->setAutoDefault(false);
    auto *pista = new QLabel(QString::fromUtf8(kPistaResultantes), this);
    pista->setObjectName(QStringLiteral("Label1"));

    auto *g = new QGridLayout(this);
    g->setContentsMargins(6, 6, 6, 6);
    g->setVerticalSpacing(3);
    g->addWidget(rotular(QStringLiteral("Movimientos en ejes generales de los nudos de la barra:"),
                         barraS_, this),
                 0, 0, 1, 2);
    g->addWidget(barraS_, 0, 2);
    g->addWidget(nudoA_, 1, 1);
    g->addWidget(nudoB_, 1, 2);
    const std::array<const char *, 3> filas{"Delta x", "Delta y", "Giro (rd)"};
    const std::array<std::array<QLineEdit *, 2>, 3> cajas{{{fxib_, fxfb_}, {fyib_, fyfb_}, {mib_, mfb_}}};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QLabel(QString::fromUtf8(filas[i]), this);
        r->setBuddy(cajas[i][0]);
        g->addWidget(r, 2 + i, 0);
        g->addWidget(cajas[i][0], 2 + i, 1);
        g->addWidget(cajas[i][1], 2 + i, 2);
    }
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
    g->addWidget(salir_, 7, 2);

    salir_->setFocus();
    connect(salir_, &QPushButton::clicked, this, [this] { close(); });
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget()) {
            parentWidget()->show();
            parentWidget()->activateWindow();
        }
        deleteLater();
    });
    setWindowTitle(q(tituloMovimientos(sesion_.modelo())));
    setFixedSize(sizeHint().expandedTo(QSize(px(6300), 0)));
}

bool DesplazamientoNudos::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate) activar();
    return QDialog::event(evento);
}

void DesplazamientoNudos::activar()
{
    const Modelo &m = sesion_.modelo();
    setWindowTitle(q(tituloMovimientos(m)));
    const int b = barraMayorElegida(sesion_.seleccion);
    if (b == 0 || b > m.nBarras || m.hayResultados != 1) return;
    const MovimientosBarra mv = movimientosDeBarra(sesion_.modeloCalculo(), b);
    barraS_->setText(q(mv.barra));
    nudoA_->setText(q(mv.nudoA));
    nudoB_->setText(q(mv.nudoB));
    fxib_->setText(q(mv.dxA));
    fyib_->setText(q(mv.dyA));
    mib_->setText(q(mv.giroA));
    fxfb_->setText(q(mv.dxB));
    fyfb_->setText(q(mv.dyB));
    mfb_->setText(q(mv.giroB));
    maxX_->setText(q(mv.maximoX));
    maxY_->setText(q(mv.maximoY));
    const std::array<std::pair<QLineEdit *, const char *>, 6> nombres{{
        {fxib_, "Delta x "}, {fyib_, "Delta y "}, {mib_, "Giro (rd) "},
        {fxfb_, "Delta x "}, {fyfb_, "Delta y "}, {mfb_, "Giro (rd) "}}};
    for (int k = 0; k < 6; ++k)
        nombres[k].first->setAccessibleName(QString::fromUtf8(nombres[k].second) +
                                            (k < 3 ? nudoA_->text() : nudoB_->text()));
}

} // namespace kesto
