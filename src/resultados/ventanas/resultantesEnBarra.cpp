// resultantesEnBarra.cpp — ventana de solicitaciones en una barra.
#include "resultados/ventanas/resultantesEnBarra.h"

#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <array>

#include "comun/avisos.h"
#include "interfaz/impresion.h"
#include "interfaz/sesion.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/impresora.h"
#include "modelo/ventanas/filtroDecimal.h"
#include "resultados/eleccion.h"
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

ResultantesEnBarra::ResultantesEnBarra(Sesion &sesion, Avisos &avisos, ImpresoraSistema &impresora,
                                       QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sesion_(sesion), avisos_(avisos), impresora_(impresora)
{
    setObjectName(QStringLiteral("ResultantesEnBarra"));
    setModal(false);
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);
    filtro_ = new FiltroDecimal(sesion_.modelo().comaDecimal, this);

    barraS_ = cajaBloqueada("barraS", this);
    longitud_ = cajaBloqueada("Text1", this);
    nudoA_ = new QLabel(this);
    nudoA_->setObjectName(QStringLiteral("NudoA"));
    nudoA_->setAlignment(Qt::AlignCenter);
    nudoB_ = new QLabel(this);
    nudoB_->setObjectName(QStringLiteral("NudoB"));
    nudoB_->setAlignment(Qt::AlignCenter);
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
    imprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir_->setObjectName(QStringLiteral("Command2"));
    imprimir_->setAutoDefault(false);
    salir_ = new QPushButton(QStringLiteral("&SALIR"), this);
    salir_->setObjectName(QStringLiteral("Command1"));
    salir_->setAutoDefault(false);
    auto *pista = new QLabel(QString::fromUtf8(kPistaResultantes), this);
    pista->setObjectName(QStringLiteral("Label1"));
    fondoR_ = new Fondo(this);
    fondoR_->setObjectName(QStringLiteral("fondoR"));
    fondoR_->lienzo().colorFondo(rgb(255, 255, 255));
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
    const std::array<const char *, 3> filas{"Axial", "Cortante", "Mom. flector"};
    const std::array<std::array<QLineEdit *, 3>, 3> cajas{{{fxib_, fxfb_, fxx_},
                                                           {fyib_, fyfb_, fyx_},
                                                           {mib_, mfb_, mx_}}};
    for (int i = 0; i < 3; ++i) {
        auto *r = new QLabel(QString::fromUtf8(filas[i]), this);
        r->setBuddy(cajas[i][0]);
        g->addWidget(r, 2 + i, 0);
        for (int j = 0; j < 3; ++j) g->addWidget(cajas[i][j], 2 + i, 1 + j);
    }
    g->addWidget(estado_, 5, 0, 1, 2);
    g->addWidget(imprimir_, 5, 2);
    g->addWidget(salir_, 5, 3);
    g->addWidget(pista, 6, 0, 1, 4);
    g->addWidget(fondoR_, 7, 0, 1, 4);
    g->setRowStretch(7, 1);
    // La columna de x lleva además el rótulo de la caja del punto.
    g->setColumnStretch(1, 2);
    g->setColumnStretch(2, 2);
    g->setColumnStretch(3, 3);
    puntoX_->setMinimumWidth(56);

    setTabOrder(puntoX_, imprimir_);
    setTabOrder(imprimir_, salir_);
    puntoX_->setFocus();

    connect(puntoX_, &QLineEdit::textEdited, this, &ResultantesEnBarra::cambioPuntoX);
    connect(imprimir_, &QPushButton::clicked, this, &ResultantesEnBarra::imprimir);
    connect(salir_, &QPushButton::clicked, this, &ResultantesEnBarra::salir);
    // Se cierre como se cierre, la ventana y su estado desaparecen y vuelve la principal.
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget()) {
            parentWidget()->show();
            parentWidget()->activateWindow();
        }
        deleteLater();
    });
    setFixedSize(px(kAnchoResultantes), px(kAltoSinDiagrama));
}

bool ResultantesEnBarra::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate) activar();
    return QDialog::event(evento);
}

void ResultantesEnBarra::activar()
{
    const Modelo &m = sesion_.modelo();
    filtro_->fijarComa(m.comaDecimal);
    setWindowTitle(q(tituloResultantes(m)));
    const int b = barraMenorElegida(sesion_.seleccion);
    if (b == 0 || b > m.nBarras || m.hayResultados != 1) return;

    r_ = resultantesDeBarra(sesion_.modeloCalculo(), b);
    hayBarra_ = true;
    const TextosResultantes t = textosResultantes(r_, m);
    barraS_->setText(q(t.barra));
    nudoA_->setText(q(t.nudoA));
    nudoB_->setText(q(t.nudoB));
    // Cada caja se nombra por su fila y su columna.
    const std::array<std::pair<QLineEdit *, const char *>, 9> nombres{{
        {fxib_, "Axial "}, {fyib_, "Cortante "}, {mib_, "Mom. flector "},
        {fxfb_, "Axial "}, {fyfb_, "Cortante "}, {mfb_, "Mom. flector "},
        {fxx_, "Axial "}, {fyx_, "Cortante "}, {mx_, "Mom. flector "}}};
    for (int k = 0; k < 9; ++k) {
        const QString columna = k < 3 ? nudoA_->text() : k < 6 ? nudoB_->text() : QStringLiteral("en x");
        nombres[k].first->setAccessibleName(QString::fromUtf8(nombres[k].second) + columna);
    }
    x_ = r_.L / 2;
    puntoX_->setText(q(t.puntoX));
    fillpuntoX();
    longitud_->setText(q(t.longitud));
    fxib_->setText(q(t.fxi));
    fyib_->setText(q(t.fyi));
    mib_->setText(q(t.mi));
    fxfb_->setText(q(t.fxf));
    fyfb_->setText(q(t.fyf));
    mfb_->setText(q(t.mf));
    estado_->setText(q(t.estado));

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
    if (!hayBarra_) return;
    const Modelo &m = sesion_.modelo();
    const std::optional<EsfuerzosEnX> e = esfuerzosEnX(r_, x_);
    if (!e) {
        avisos_.mensaje(mensajeRangoX(r_, m));
        return;
    }
    const auto t = textosEnX(*e, m);
    fxx_->setText(q(t[0]));
    fyx_->setText(q(t[1]));
    mx_->setText(q(t[2]));
}

void ResultantesEnBarra::cambioPuntoX(const QString &texto)
{
    const std::optional<double> x = leerPuntoX(texto.toStdString(), sesion_.modelo());
    if (!x) {
        puntoX_->setText(q(textoPuntoX(x_, sesion_.modelo())));
        return;
    }
    x_ = *x;
    if (!texto.isEmpty()) fillpuntoX();
}

void ResultantesEnBarra::imprimir()
{
    const Respuesta r = avisos_.pregunta(kPreguntaImprimirVentana, kTituloImpresion, Botones::SiNo,
                                         Icono::Aviso, Respuesta::No);
    if (r != Respuesta::Si) return;
    const int b = barraMenorElegida(sesion_.seleccion);
    if (b == 0 || !hayBarra_) return;
    const Modelo &m = sesion_.modelo();
    const ResultantesBarra pagina = r_;
    const double x = x_;
    imprimirPagina(impresora_, avisos_, carpetaPdf(m), basePdf(m, pagina.barra), Orientacion::Vertical,
                   [&](Lienzo &l) { paginaResultantes(pagina, x, m, l); });
}

void ResultantesEnBarra::salir() { close(); }

} // namespace kesto
