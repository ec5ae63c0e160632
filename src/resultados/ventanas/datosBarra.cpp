// datosBarra.cpp — ventana de datos de una barra.
#include "resultados/ventanas/datosBarra.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "interfaz/sesion.h"
#include "resultados/eleccion.h"
#include "resultados/informacionBarra.h"
#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

namespace {

QString q(const std::string &s) { return QString::fromStdString(s); }

QLineEdit *nuevaCaja(const char *nombre, QWidget *padre)
{
    auto *c = new QLineEdit(padre);
    c->setObjectName(QString::fromUtf8(nombre));
    c->setReadOnly(true);
    c->setAlignment(Qt::AlignRight);
    return c;
}

// Fila "rótulo caja" en una rejilla.
void ponerFila(QGridLayout *g, int f, int c, const char *rotulo, QLineEdit *caja, QWidget *padre)
{
    g->addWidget(rotular(QString::fromUtf8(rotulo), caja, padre), f, c);
    g->addWidget(caja, f, c + 1);
}

} // namespace

DatosBarra::DatosBarra(Sesion &sesion, std::function<void()> redibujar, QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      sesion_(sesion), redibujar_(std::move(redibujar))
{
    setObjectName(QStringLiteral("datosBarra"));
    setModal(true);
    auto *g = new QGridLayout(this);

    auto *barra = new QGroupBox(this);
    auto *gb = new QGridLayout(barra);
    ponerFila(gb, 0, 0, "Barra nº", nuevaCaja("nBarra", barra), barra);
    ponerFila(gb, 0, 2, "Longitud", nuevaCaja("LB", barra), barra);
    ponerFila(gb, 1, 0, "Nudo origen:", nuevaCaja("ibN", barra), barra);
    ponerFila(gb, 1, 2, "Coordenada x", nuevaCaja("ibX", barra), barra);
    ponerFila(gb, 1, 4, "Coordenada y", nuevaCaja("ibY", barra), barra);
    ponerFila(gb, 2, 0, "Nudo final:", nuevaCaja("fbN", barra), barra);
    ponerFila(gb, 2, 2, "Coordenada x", nuevaCaja("fbX", barra), barra);
    ponerFila(gb, 2, 4, "Coordenada y", nuevaCaja("fbY", barra), barra);
    g->addWidget(barra, 0, 0, 1, 2);

    auto *nudos = new QGroupBox(QStringLiteral("Cargas en nudo"), this);
    auto *gn = new QGridLayout(nudos);
    ponerFila(gn, 0, 0, "Fuerza X", nuevaCaja("ibFx", nudos), nudos);
    ponerFila(gn, 1, 0, "Fuerza Y", nuevaCaja("ibFy", nudos), nudos);
    ponerFila(gn, 2, 0, "Momento", nuevaCaja("ibM", nudos), nudos);
    ponerFila(gn, 0, 2, "Fuerza X", nuevaCaja("fbFx", nudos), nudos);
    ponerFila(gn, 1, 2, "Fuerza Y", nuevaCaja("fbFy", nudos), nudos);
    ponerFila(gn, 2, 2, "Momento", nuevaCaja("fbM", nudos), nudos);
    g->addWidget(nudos, 1, 0, 1, 2);

    auto *seccion = new QGroupBox(QStringLiteral("Sección"), this);
    auto *gs = new QGridLayout(seccion);
    ponerFila(gs, 0, 0, "Número", nuevaCaja("sB", seccion), seccion);
    ponerFila(gs, 0, 2, "Nombre", nuevaCaja("nsB", seccion), seccion);
    auto *numero2 = nuevaCaja("txtnSj", seccion);
    auto *nombre2 = nuevaCaja("txtSj", seccion);
    rotuloNumero2_ = rotular(QStringLiteral("Número"), numero2, seccion);
    rotuloNombre2_ = rotular(QStringLiteral("Nombre"), nombre2, seccion);
    gs->addWidget(rotuloNumero2_, 1, 0);
    gs->addWidget(numero2, 1, 1);
    gs->addWidget(rotuloNombre2_, 1, 2);
    gs->addWidget(nombre2, 1, 3);
    g->addWidget(seccion, 2, 0);

    auto *cargas = new QGroupBox(QStringLiteral("Cargas resultantes en la barra"), this);
    auto *gc = new QGridLayout(cargas);
    ponerFila(gc, 0, 0, "Fuerza Qx ", nuevaCaja("bFx", cargas), cargas);
    ponerFila(gc, 1, 0, "Fuerza Qy ", nuevaCaja("bFy", cargas), cargas);
    ponerFila(gc, 2, 0, "Gradiente Térmico", nuevaCaja("BDt", cargas), cargas);
    ponerFila(gc, 3, 0, "Fuerza Pretensado", nuevaCaja("bPret", cargas), cargas);
    g->addWidget(cargas, 2, 1);

    hipotesis_ = new QComboBox(this);
    hipotesis_->setObjectName(QStringLiteral("Combo1"));
    barras_ = new QListWidget(this);
    barras_->setObjectName(QStringLiteral("LstNoBarras"));
    salir_ = new QPushButton(QStringLiteral("&SALIR"), this);
    salir_->setObjectName(QStringLiteral("Command1"));
    salir_->setAutoDefault(false);
    auto *lado = new QGridLayout;
    lado->addWidget(rotular(QStringLiteral("&Hipótesis de carga"), hipotesis_, this), 0, 0);
    lado->addWidget(hipotesis_, 1, 0);
    lado->addWidget(rotular(QStringLiteral("&BARRAS"), barras_, this), 2, 0);
    lado->addWidget(barras_, 3, 0);
    lado->addWidget(salir_, 4, 0);
    g->addLayout(lado, 0, 2, 3, 1);

    setTabOrder(hipotesis_, barras_);
    setTabOrder(barras_, salir_);
    connect(hipotesis_, &QComboBox::currentIndexChanged, this, &DatosBarra::elegirHipotesis);
    // Solo una elección del usuario (ratón o teclado) cambia la barra; el foco no.
    connect(barras_, &QListWidget::itemSelectionChanged, this, [this] {
        const auto elegidas = barras_->selectedItems();
        if (!elegidas.isEmpty()) elegirBarra(barras_->row(elegidas.front()));
    });
    connect(salir_, &QPushButton::clicked, this, &QDialog::accept);
    connect(this, &QDialog::finished, this, [this] {
        if (parentWidget()) parentWidget()->activateWindow();
    });
    setWindowTitle(q(tituloDatosBarra(sesion_.modelo())));
}

QLineEdit *DatosBarra::caja(const char *nombre) { return findChild<QLineEdit *>(QString::fromUtf8(nombre)); }

bool DatosBarra::event(QEvent *evento)
{
    if (evento->type() == QEvent::Show && !activada_) {
        activada_ = true;
        activar();
    }
    return QDialog::event(evento);
}

void DatosBarra::activar()
{
    const Modelo &m = sesion_.modelo();
    setWindowTitle(q(tituloDatosBarra(m)));
    {
        const QSignalBlocker bloqueo(barras_);
        barras_->clear();
        for (int b = 1; b <= m.nBarras; ++b) barras_->addItem(QString::number(b));
    }
    barra_ = barraMenorElegida(sesion_.seleccion);
    {
        const QSignalBlocker bloqueo(barras_);
        if (barra_ >= 1) barras_->setCurrentRow(barra_ - 1);
    }
    reiniciarHipotesis();
    mostrar(barra_, 1, false);
    setFixedSize(sizeHint());
    hipotesis_->setFocus();
}

void DatosBarra::reiniciarHipotesis()
{
    const QSignalBlocker bloqueo(hipotesis_);
    hipotesis_->clear();
    for (int h = 1; h <= sesion_.modelo().nHipotesis; ++h) hipotesis_->addItem(QString::number(h));
    hipotesis_->setCurrentIndex(0);
}

void DatosBarra::mostrar(int barra, int hipotesis, bool soloCargas)
{
    const Modelo &m = sesion_.modelo();
    if (barra < 1 || barra > m.nBarras) return;
    const InformacionBarra d = informacionDeBarra(m, barra, hipotesis);
    const auto poner = [this](const char *nombre, const std::string &texto) {
        if (QLineEdit *c = caja(nombre)) c->setText(q(texto));
    };
    poner("ibFx", d.fxOrigen);
    poner("ibFy", d.fyOrigen);
    poner("ibM", d.mOrigen);
    poner("fbFx", d.fxFinal);
    poner("fbFy", d.fyFinal);
    poner("fbM", d.mFinal);
    poner("bFx", d.qx);
    poner("bFy", d.qy);
    poner("BDt", d.gradiente);
    poner("bPret", d.pretensado);
    if (soloCargas) return;
    poner("nBarra", d.barra);
    poner("LB", d.longitud);
    poner("ibN", d.nudoOrigen);
    poner("ibX", d.xOrigen);
    poner("ibY", d.yOrigen);
    poner("fbN", d.nudoFinal);
    poner("fbX", d.xFinal);
    poner("fbY", d.yFinal);
    poner("sB", d.numeroSeccion);
    poner("nsB", d.nombreSeccion);
    poner("txtnSj", d.numeroSegunda);
    poner("txtSj", d.nombreSegunda);
    for (QWidget *w : {static_cast<QWidget *>(rotuloNumero2_), static_cast<QWidget *>(rotuloNombre2_),
                       static_cast<QWidget *>(caja("txtnSj")), static_cast<QWidget *>(caja("txtSj"))})
        w->setVisible(d.haySegundaSeccion);
}

void DatosBarra::elegirHipotesis(int indice)
{
    if (indice < 0) return;
    mostrar(barra_, indice + 1, true);
}

void DatosBarra::elegirBarra(int fila)
{
    const int barra = fila + 1;
    if (barra < 1 || barra > sesion_.modelo().nBarras) return;
    if (barra == barra_ && sesion_.seleccion.nBarrasSel == 1) return;
    elegirSoloBarra(sesion_.seleccion, sesion_.modelo(), barra);
    barra_ = barra;
    reiniciarHipotesis();
    mostrar(barra_, 1, false);
    if (redibujar_) redibujar_();
}

} // namespace kesto
