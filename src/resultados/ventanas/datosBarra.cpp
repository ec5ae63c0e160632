// datosBarra.cpp — ventana de datos de una barra.
#include "resultados/ventanas/datosBarra.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <span>

#include "interfaz/sesion.h"
#include "resultados/eleccion.h"
#include "resultados/informacionBarra.h"

namespace kesto {

namespace {

// Caja de un dato: su nombre, su rótulo, el sitio del rótulo en la rejilla del grupo (la caja va
// a su derecha) y el dato que muestra.
struct CajaDato {
    // The box's object name; mostrar finds the box again through caja() using this name.
    const char *nombre;
    const char *rotulo;
    int fila, columna;
    // Member pointer to the InformacionBarra string the box shows, read in mostrar as d.*dato.
    std::string InformacionBarra::*dato;
};

using I = InformacionBarra;

// Each table describes the boxes of one group. The same tables build the boxes in the constructor
// and fill them in mostrar, so a new box only needs a row here.
constexpr CajaDato kCajasBarra[] = {
    {"nBarra", "Barra nº", 0, 0, &I::barra},          {"LB", "Longitud", 0, 2, &I::longitud},
    {"ibN", "Nudo origen:", 1, 0, &I::nudoOrigen},    {"ibX", "Coordenada x", 1, 2, &I::xOrigen},
    {"ibY", "Coordenada y", 1, 4, &I::yOrigen},       {"fbN", "Nudo final:", 2, 0, &I::nudoFinal},
    {"fbX", "Coordenada x", 2, 2, &I::xFinal},        {"fbY", "Coordenada y", 2, 4, &I::yFinal}};
constexpr CajaDato kCajasCargasNudo[] = {
    {"ibFx", "Fuerza X", 0, 0, &I::fxOrigen}, {"ibFy", "Fuerza Y", 1, 0, &I::fyOrigen},
    {"ibM", "Momento", 2, 0, &I::mOrigen},    {"fbFx", "Fuerza X", 0, 2, &I::fxFinal},
    {"fbFy", "Fuerza Y", 1, 2, &I::fyFinal},  {"fbM", "Momento", 2, 2, &I::mFinal}};
constexpr CajaDato kCajasSeccion[] = {{"sB", "Número", 0, 0, &I::numeroSeccion},
                                      {"nsB", "Nombre", 0, 2, &I::nombreSeccion}};
// Segunda sección: solo se ve cuando la hay.
constexpr CajaDato kCajasSegunda[] = {{"txtnSj", "Número", 1, 0, &I::numeroSegunda},
                                      {"txtSj", "Nombre", 1, 2, &I::nombreSegunda}};
constexpr CajaDato kCajasCargasBarra[] = {
    {"bFx", "Fuerza Qx ", 0, 0, &I::qx},
    {"bFy", "Fuerza Qy ", 1, 0, &I::qy},
    {"BDt", "Gradiente Térmico", 2, 0, &I::gradiente},
    {"bPret", "Fuerza Pretensado", 3, 0, &I::pretensado}};

// Cada caja con su rótulo, compañero suyo (setBuddy) que le da su nombre accesible.
void ponerCajas(QGridLayout *g, std::span<const CajaDato> cajas, QWidget *grupo)
{
    // The label goes in the given cell and the box one column to its right, so the tables put
    // labels in even columns.
    for (const CajaDato &c : cajas) {
        QLineEdit *caja = cajaBloqueada(c.nombre, grupo);
        g->addWidget(rotular(QString::fromUtf8(c.rotulo), caja, grupo), c.fila, c.columna);
        g->addWidget(caja, c.fila, c.columna + 1);
    }
}

} // namespace

// Four group boxes go on the left. The hypothesis combo, the bar list and the exit button are
// stacked in a column spanning the three rows on the right.
DatosBarra::DatosBarra(Sesion &sesion, std::function<void()> redibujar, QWidget *padre)
    : VentanaModal(sesion, std::move(redibujar), QStringLiteral("datosBarra"),
                   Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint,
                   padre)
{
    auto *g = new QGridLayout(this);

    auto *barra = new QGroupBox(this);
    ponerCajas(new QGridLayout(barra), kCajasBarra, barra);
    g->addWidget(barra, 0, 0, 1, 2);

    auto *nudos = new QGroupBox(QStringLiteral("Cargas en nudo"), this);
    ponerCajas(new QGridLayout(nudos), kCajasCargasNudo, nudos);
    g->addWidget(nudos, 1, 0, 1, 2);

    auto *seccion = new QGroupBox(QStringLiteral("Sección"), this);
    auto *gs = new QGridLayout(seccion);
    ponerCajas(gs, kCajasSeccion, seccion);
    // The second-section boxes are placed by hand rather than by ponerCajas so their labels can be
    // kept in members. mostrar then hides or shows the labels together with the boxes.
    auto *numero2 = cajaBloqueada(kCajasSegunda[0].nombre, seccion);
    auto *nombre2 = cajaBloqueada(kCajasSegunda[1].nombre, seccion);
    rotuloNumero2_ = rotular(QString::fromUtf8(kCajasSegunda[0].rotulo), numero2, seccion);
    rotuloNombre2_ = rotular(QString::fromUtf8(kCajasSegunda[1].rotulo), nombre2, seccion);
    gs->addWidget(rotuloNumero2_, 1, 0);
    gs->addWidget(numero2, 1, 1);
    gs->addWidget(rotuloNombre2_, 1, 2);
    gs->addWidget(nombre2, 1, 3);
    g->addWidget(seccion, 2, 0);

    auto *cargas = new QGroupBox(QStringLiteral("Cargas resultantes en la barra"), this);
    ponerCajas(new QGridLayout(cargas), kCajasCargasBarra, cargas);
    g->addWidget(cargas, 2, 1);

    hipotesis_ = new QComboBox(this);
    hipotesis_->setObjectName(QStringLiteral("Combo1"));
    barras_ = new QListWidget(this);
    barras_->setObjectName(QStringLiteral("LstNoBarras"));
    QPushButton *salir = nuevoSalir();
    auto *lado = new QGridLayout;
    // La lista y las hipótesis, compañeras de sus rótulos (setBuddy), llevan su texto como nombre.
    lado->addWidget(rotular(QStringLiteral("&Hipótesis de carga"), hipotesis_, this), 0, 0);
    lado->addWidget(hipotesis_, 1, 0);
    lado->addWidget(rotular(QStringLiteral("&BARRAS"), barras_, this), 2, 0);
    lado->addWidget(barras_, 3, 0);
    lado->addWidget(salir, 4, 0);
    g->addLayout(lado, 0, 2, 3, 1);

    // Sets the tab order to hypotheses, then bar list, then exit.
    setTabOrder(hipotesis_, barras_);
    setTabOrder(barras_, salir);
    // Changing the hypothesis refreshes only the loads, while choosing a bar refreshes everything.
    connect(hipotesis_, &QComboBox::currentIndexChanged, this, &DatosBarra::elegirHipotesis);
    alElegir(barras_, [this](int fila) { elegirBarra(fila); });
    setWindowTitle(qTexto(tituloDatosBarra(sesion_.modelo())));
}

// Searches all descendants by object name and gives null when no box has that name. mostrar checks
// for null; the visibility loop does not.
QLineEdit *DatosBarra::caja(const char *nombre) { return findChild<QLineEdit *>(QString::fromUtf8(nombre)); }

// Refills the bar list with signals blocked so that neither the refill nor the row selection runs
// elegirBarra and changes the selection.
void DatosBarra::activar()
{
    const Modelo &m = sesion_.modelo();
    setWindowTitle(qTexto(tituloDatosBarra(m)));
    {
        const QSignalBlocker bloqueo(barras_);
        barras_->clear();
        for (int b = 1; b <= m.nBarras; ++b) barras_->addItem(QString::number(b));
    }
    // When this is below 1, no row is selected and mostrar leaves the boxes as they are.
    barra_ = barraMenorElegida(sesion_.seleccion);
    {
        const QSignalBlocker bloqueo(barras_);
        if (barra_ >= 1) barras_->setCurrentRow(barra_ - 1);
    }
    // The hypothesis goes back to 1, matching index 0 of the refilled combo.
    reiniciarHipotesis();
    mostrar(barra_, 1, false);
    // The size is fixed only after filling, because hiding or showing the second-section row
    // changes sizeHint.
    setFixedSize(sizeHint());
    hipotesis_->setFocus();
}

void DatosBarra::reiniciarHipotesis()
{
    // Blocks signals so that clearing and refilling the combo does not call elegirHipotesis.
    const QSignalBlocker bloqueo(hipotesis_);
    hipotesis_->clear();
    for (int h = 1; h <= sesion_.modelo().nHipotesis; ++h) hipotesis_->addItem(QString::number(h));
    hipotesis_->setCurrentIndex(0);
}

void DatosBarra::mostrar(int barra, int hipotesis, bool soloCargas)
{
    const Modelo &m = sesion_.modelo();
    // An out-of-range bar leaves every box unchanged.
    if (barra < 1 || barra > m.nBarras) return;
    const InformacionBarra d = informacionDeBarra(m, barra, hipotesis);
    const auto poner = [this, &d](std::span<const CajaDato> cajas) {
        for (const CajaDato &c : cajas)
            if (QLineEdit *e = caja(c.nombre)) e->setText(qTexto(d.*c.dato));
    };
    poner(kCajasCargasNudo);
    poner(kCajasCargasBarra);
    // Only the two load groups depend on the hypothesis; the bar, node and section boxes are the
    // same for all hypotheses.
    if (soloCargas) return;
    poner(kCajasBarra);
    poner(kCajasSeccion);
    poner(kCajasSegunda);
    // The second-section labels and boxes show only when the bar has a second section.
    for (QWidget *w : {static_cast<QWidget *>(rotuloNumero2_), static_cast<QWidget *>(rotuloNombre2_),
                       static_cast<QWidget *>(caja("txtnSj")), static_cast<QWidget *>(caja("txtSj"))})
        w->setVisible(d.haySegundaSeccion);
}

void DatosBarra::elegirHipotesis(int indice)
{
    // An index of −1 means the combo has no current item.
    if (indice < 0) return;
    mostrar(barra_, indice + 1, true);
}

void DatosBarra::elegirBarra(int fila)
{
    // List rows start at 0 and bars at 1.
    const int barra = fila + 1;
    if (barra < 1 || barra > sesion_.modelo().nBarras) return;
    // Picking the bar already shown does nothing if it is the only one selected. Otherwise the
    // selection is reduced to just this bar.
    if (barra == barra_ && sesion_.seleccion.nBarrasSel == 1) return;
    elegirSoloBarra(sesion_.seleccion, sesion_.modelo(), barra);
    barra_ = barra;
    reiniciarHipotesis();
    mostrar(barra_, 1, false);
    // Redraws the main window so it reflects the new selection.
    redibujarPrincipal();
}

} // namespace kesto
