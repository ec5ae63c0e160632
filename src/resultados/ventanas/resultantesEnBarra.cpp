// resultantesEnBarra.cpp — ventana de solicitaciones en una barra.
#include "resultados/ventanas/resultantesEnBarra.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "comun/avisos.h"
#include "interfaz/impresion.h"
#include "interfaz/sesion.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/impresora.h"
#include "comun/ventanas/filtroDecimal.h"
#include "resultados/eleccion.h"
#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

ResultantesEnBarra::ResultantesEnBarra(Sesion &sesion, Avisos &avisos, ImpresoraSistema &impresora,
                                       QWidget *padre)
    : VentanaNoModal(sesion, QStringLiteral("ResultantesEnBarra"), padre), avisos_(avisos),
      impresora_(impresora)
{
    // The decimal filter only acts on the editable x box. Its comma setting is refreshed in every
    // activar, because the model's setting may change between activations.
    filtro_ = new FiltroDecimal(sesion_.modelo().comaDecimal, this);

    barraS_ = cajaBloqueada("barraS", this);
    longitud_ = cajaBloqueada("Text1", this);
    nudoA_ = rotuloNudo("NudoA");
    nudoB_ = rotuloNudo("NudoB");
    // puntoX_ is the only editable box in this window; bold blue text marks it out.
    puntoX_ = new QLineEdit(this);
    puntoX_->setObjectName(QStringLiteral("puntoX"));
    puntoX_->setAlignment(Qt::AlignRight);
    QFont azul = puntoX_->font();
    azul.setBold(true);
    puntoX_->setFont(azul);
    puntoX_->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    puntoX_->installEventFilter(filtro_);
    fxib_ = cajaBloqueada("Fxib", this);
    fyib_ = cajaBloqueada("Fyib", this);
    mib_ = cajaBloqueada("Mib", this);
    fxfb_ = cajaBloqueada("Fxfb", this);
    fyfb_ = cajaBloqueada("Fyfb", this);
    mfb_ = cajaBloqueada("Mfb", this);
    fxx_ = cajaBloqueada("Fxx", this);
    fyx_ = cajaBloqueada("Fyx", this);
    mx_ = cajaBloqueada("Mx", this);
    estado_ = cajaBloqueada("Text2", this);
    estado_->setAlignment(Qt::AlignLeft);
    estado_->setAccessibleName(QStringLiteral("Estado de la barra"));
    auto *botonImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    botonImprimir->setObjectName(QStringLiteral("Command2"));
    botonImprimir->setAutoDefault(false);
    QPushButton *salir = nuevoSalir();
    QLabel *pista = nuevaPista();
    fondoR_ = new Fondo(this);
    fondoR_->setObjectName(QStringLiteral("fondoR"));
    fondoR_->lienzo().colorFondo(rgb(255, 255, 255));
    // The diagram is painted from r_ at paint time, on a white background. It therefore always
    // shows the bar loaded by the last successful activar.
    fondoR_->setDibujoCompleto([this](Lienzo &l) {
        l.colorFondo(rgb(255, 255, 255));
        dibujaResultantes(r_, sesion_.modelo(), l);
    });

    auto *g = new QGridLayout(this);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    g->addWidget(rotular(QStringLiteral("Barra:"), barraS_, this), 0, 0);
    g->addWidget(barraS_, 0, 1);
    g->addWidget(rotular(QStringLiteral("Longitud:"), longitud_, this), 0, 2, Qt::AlignRight);
    g->addWidget(longitud_, 0, 3);
    g->addWidget(nudoA_, 1, 1);
    g->addWidget(nudoB_, 1, 2);
    auto *fx = new QHBoxLayout;
    fx->setSpacing(2);
    fx->addWidget(rotular(QStringLiteral("Solicitacion en &x= "), puntoX_, this));
    fx->addWidget(puntoX_, 1);
    g->addLayout(fx, 1, 3);
    // The grid starts at row 2, with rows for axial, shear and bending moment. Column 1 is the
    // start node, column 2 the end node and column 3 the point x.
    ponerRejilla(g, 2, {"Axial", "Cortante", "Mom. flector"},
                 {{fxib_, fxfb_, fxx_}, {fyib_, fyfb_, fyx_}, {mib_, mfb_, mx_}});
    g->addWidget(estado_, 5, 0, 1, 2);
    g->addWidget(botonImprimir, 5, 2);
    g->addWidget(salir, 5, 3);
    g->addWidget(pista, 6, 0, 1, 4);
    g->addWidget(fondoR_, 7, 0, 1, 4);
    g->setRowStretch(7, 1);
    // La columna de x lleva además el rótulo de la caja del punto.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 3);
    puntoX_->setMinimumWidth(56);

    setTabOrder(puntoX_, botonImprimir);
    setTabOrder(botonImprimir, salir);
    puntoX_->setFocus();

    connect(puntoX_, &QLineEdit::textEdited, this, &ResultantesEnBarra::cambioPuntoX);
    connect(botonImprimir, &QPushButton::clicked, this, &ResultantesEnBarra::imprimir);
    // The window is fixed in size. px turns twips into pixels by dividing by 15. It starts at the
    // height without a diagram.
    setFixedSize(px(kAnchoResultantes), px(kAltoSinDiagrama));
}

// Called on every window activation and also by the opener when it brings the window forward.
void ResultantesEnBarra::activar()
{
    const Modelo &m = sesion_.modelo();
    filtro_->fijarComa(m.comaDecimal);
    setWindowTitle(qTexto(tituloResultantes(m)));
    const int b = barraMenorElegida(sesion_.seleccion);
    // With no bar chosen, a bar number above nBarras, or no results, the window keeps whatever it
    // showed before, and hayBarra_ does not change.
    if (b == 0 || b > m.nBarras || m.hayResultados != 1) return;

    // The forces come from the calculation model; the texts are formatted with the current model's
    // settings.
    r_ = resultantesDeBarra(sesion_.modeloCalculo(), b);
    hayBarra_ = true;
    const TextosResultantes t = textosResultantes(r_, m);
    barraS_->setText(qTexto(t.barra));
    nudoA_->setText(qTexto(t.nudoA));
    nudoB_->setText(qTexto(t.nudoB));
    // Accessible names pair each row with the node captions, for example "Axial " followed by the
    // start node's text.
    nombrarRejilla({nudoA_->text(), nudoB_->text(), QStringLiteral("en x")});
    // Each activation puts x back at mid-length, so a 6-unit bar gives x = 3. The values at x are
    // computed from x_, not from the box text.
    x_ = r_.L / 2;
    puntoX_->setText(qTexto(t.puntoX));
    fillpuntoX();
    longitud_->setText(qTexto(t.longitud));
    fxib_->setText(qTexto(t.fxi));
    fyib_->setText(qTexto(t.fyi));
    mib_->setText(qTexto(t.mi));
    fxfb_->setText(qTexto(t.fxf));
    fyfb_->setText(qTexto(t.fyf));
    mfb_->setText(qTexto(t.mf));
    estado_->setText(qTexto(t.estado));

    // The diagram area and the larger height are used only when the bar has a diagram. Otherwise
    // the area is hidden and the window shrinks back.
    if (r_.conDiagrama()) {
        setFixedSize(px(kAnchoResultantes), px(kAltoConDiagrama));
        fondoR_->show();
        fondoR_->redibujar();
    } else {
        fondoR_->hide();
        setFixedSize(px(kAnchoResultantes), px(kAltoSinDiagrama));
    }
}

void ResultantesEnBarra::fillpuntoX()
{
    // Does nothing until a bar has been loaded. If x is out of the bar's range, a message is shown
    // and the previous values at x stay.
    if (!hayBarra_) return;
    const Modelo &m = sesion_.modelo();
    const std::optional<EsfuerzosEnX> e = esfuerzosEnX(r_, x_);
    if (!e) {
        avisos_.mensaje(mensajeRangoX(r_, m));
        return;
    }
    const auto t = textosEnX(*e, m);
    fxx_->setText(qTexto(t[0]));
    fyx_->setText(qTexto(t[1]));
    mx_->setText(qTexto(t[2]));
}

// textEdited fires only on user edits, so the setText calls in this class do not come back here.
void ResultantesEnBarra::cambioPuntoX(const QString &texto)
{
    const std::optional<double> x = leerPuntoX(texto.toStdString(), sesion_.modelo());
    if (!x) {
        // Unreadable text is replaced by the last accepted x, so the box never keeps an invalid
        // value.
        puntoX_->setText(qTexto(textoPuntoX(x_, sesion_.modelo())));
        return;
    }
    x_ = *x;
    // If empty text still reads as a value, x_ is updated but the values at x are not
    // recalculated.
    if (!texto.isEmpty()) fillpuntoX();
}

void ResultantesEnBarra::imprimir()
{
    // The default button is No, so only an explicit Yes prints.
    const Respuesta r = avisos_.pregunta(kPreguntaImprimirVentana, kTituloImpresion, Botones::SiNo,
                                         Icono::Aviso, Respuesta::No);
    if (r != Respuesta::Si) return;
    const int b = barraMenorElegida(sesion_.seleccion);
    if (b == 0 || !hayBarra_) return;
    const Modelo &m = sesion_.modelo();
    // The loaded forces and x are copied into locals. The drawing callback captures these locals
    // by reference.
    const ResultantesBarra pagina = r_;
    const double x = x_;
    imprimirPagina(impresora_, avisos_, carpetaPdf(m), basePdf(m, pagina.barra), Orientacion::Vertical,
                   [&](Lienzo &l) { paginaResultantes(pagina, x, m, l); });
}

} // namespace kesto
