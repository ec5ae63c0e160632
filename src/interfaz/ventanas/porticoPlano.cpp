// porticoPlano.cpp — ventana principal: arranque, activación, estado de los menús y dibujo.
#include "interfaz/ventanas/porticoPlano.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "comun/ventanas/avisosQt.h"
#include "interfaz/dibujo.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/frmAbout.h"
#include "interfaz/ventanas/salas.h"
#include "modelo/archivoProyecto.h"

namespace kesto {

namespace {

// Converts twips to pixels at 15 twips per pixel, truncating: px(285) = 19, px(2160) = 144.
constexpr int px(int twips) { return twips / 15; }

} // namespace

// registro_ needs the menu bar and must exist before each sala registers its orders into it; the
// closing actualizarMenus applies the state of an empty session.
PorticoPlano::PorticoPlano(Avisos *avisos, QWidget *padre)
    : QMainWindow(padre), enlace_(std::make_unique<EnlaceKesto>())
{
    setObjectName(QStringLiteral("PorticoPlano"));
    setWindowTitle(QStringLiteral("KESTOPRO-2003"));
    // When no avisos are given the window owns an AvisosQt, so avisos_ is non-null from here on.
    if (avisos) {
        avisos_ = avisos;
    } else {
        avisosPropios_ = std::make_unique<AvisosQt>(this);
        avisos_ = avisosPropios_.get();
    }

    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);

    registro_ = std::make_unique<RegistroOrdenes>(*menuBar());
    crearControles();

    registrarSalaArchivo(*this, *registro_);
    registrarSalaEdicion(*this, *registro_);
    registrarSalaVista(*this, *registro_);
    registrarSalaGeometria(*this, *registro_);
    registrarSalaApoyos(*this, *registro_);
    registrarSalaCargas(*this, *registro_);
    registrarSalaSecciones(*this, *registro_);
    registrarSalaCalculo(*this, *registro_);
    registrarSalaResultados(*this, *registro_);
    registrarSalaImpresion(*this, *registro_);

    // Sin proyecto solo "Archivo" hasta la primera activación.
    actualizarMenus();
}

PorticoPlano::~PorticoPlano() = default;

void PorticoPlano::crearControles()
{
    fondo_ = new Fondo(this);
    setCentralWidget(fondo_);
    // Fondo calls back into the window for every full redraw; fondo_ is a child widget, so it is
    // destroyed with the window.
    fondo_->setDibujoCompleto([this](Lienzo &l) { dibujoCompleto(l); });

    informe_ = new QPlainTextEdit(fondo_);
    informe_->setObjectName(QStringLiteral("Informe"));
    informe_->setReadOnly(true);
    informe_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Report geometry in twips: x 144, y 8, width 321, height 585 pixels.
    informe_->setGeometry(px(2160), px(120), px(4815), px(8775));
    // Lets eventFilter hide the report when its text area is clicked.
    informe_->viewport()->installEventFilter(this);
    informe_->hide();

    const QColor colorMenu = palette().color(QPalette::Button);
    // Builds a hidden, centred line edit whose base colour matches the button colour read just
    // above.
    auto cajaIncrementos = [&](const QString &nombre, int x, int y, int ancho, int alto) {
        auto *c = new QLineEdit(fondo_);
        c->setObjectName(nombre);
        c->setGeometry(px(x), px(y), px(ancho), px(alto));
        c->setAlignment(Qt::AlignCenter);
        QPalette p = c->palette();
        p.setColor(QPalette::Base, colorMenu);
        c->setPalette(p);
        c->hide();
        return c;
    };
    nstepsTxt_ = cajaIncrementos(QStringLiteral("NstepsTxt"), 10200, 120, 1815, 285);
    nstepsTxt_->setText(QStringLiteral("Incrementos de Carga"));
    nstepsTxt_->setAccessibleName(QStringLiteral("Incrementos de Carga"));
    stepTxt_ = cajaIncrementos(QStringLiteral("StepTxt"), 10440, 480, 495, 285);
    stepTxt_->setAccessibleName(QStringLiteral("Incremento"));
    stepCommand_ = new QPushButton(QStringLiteral(">"), fondo_);
    stepCommand_->setObjectName(QStringLiteral("StepCommand"));
    stepCommand_->setAccessibleName(QStringLiteral("Siguiente incremento"));
    stepCommand_->setGeometry(px(11055), px(495), px(360), px(255));
    stepCommand_->hide();
}

void PorticoPlano::noDisponible()
{
    avisos_->mensaje(kMsgNoDisponible, kTituloPrograma, Icono::Informacion);
}

// Every listed order shows the same "not available" message; the lambda holds a reference to the
// window.
void registrarNoDisponibles(PorticoPlano &p, RegistroOrdenes &r, std::initializer_list<Orden> ordenes)
{
    for (Orden o : ordenes) r.alElegir(o, [&p] { p.noDisponible(); });
}

void PorticoPlano::arrancar(bool presentacion)
{
    // Sets the starting view switches and model fields before actualizarMenus, so the menus
    // reflect them.
    EstadoVista &v = sesion_.vista;
    Modelo &m = sesion_.modeloCalculo();
    // 1. Numeración de nudos y de barras a la vista.
    v.interruptores.mostrarNudos = true;
    v.interruptores.mostrarBarras = true;
    // 2 a 4. Hipótesis, incrementos y coeficientes iniciales.
    m.nHipotesis = kHipotesis;
    m.pasoActual = 1;
    m.nPasos = 1;
    m.coefHipotesis = Modelo::coeficientesIniciales();
    // Separador decimal del sistema, leído una vez.
    m.comaDecimalSistema = QLocale::system().decimalPoint() == QLatin1String(",");
    esComaDecimal(m);
    actualizarMenus();
    // 5. Presentación modal.
    if (presentacion) {
        FrmAbout presentacionVentana;
        // exec blocks until the presentation window is closed.
        presentacionVentana.exec();
    }
    // 6 y 7. Fondo ocupa toda la ventana con su color; su imagen se rehace al cambiar de tamaño.
    // La ventana toma el tamaño de la pantalla también donde nadie la maximiza.
    fondo_->borrar();
    // With no primary screen the window keeps its current geometry.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
}

// Runs on every window activation. The title and menus are always refreshed; the view is reset and
// painted only when the model has fewer than two nodes.
void PorticoPlano::activar()
{
    setWindowTitle(QString::fromStdString(estadoMenus(sesion_).tituloVentana));
    actualizarMenus();
    // Estructura vacía o de un solo nudo.
    if (sesion_.modelo().nNudos < 2) {
        fondo_->borrar();
        actualizaMenusGraficas(sesion_.vista);
        sesion_.seleccion.vaciarBarras(sesion_.modelo());
        inicializarDibujo(sesion_.vista, sesion_.modeloCalculo());
        vistaEstructuraPequena(sesion_.vista, sesion_.modelo());
        escalasIniciales(sesion_.vista);
        // Called again because the selection and view were changed since the first call.
        actualizarMenus();
        fondo_->pintar([this](Lienzo &l) {
            dibujaPortico(sesion_.vista, sesion_.modelo(), sesion_.seleccion, l);
        });
    }
}

bool PorticoPlano::event(QEvent *evento)
{
    // activar runs before the base class handles the activation event.
    if (evento->type() == QEvent::WindowActivate) activar();
    return QMainWindow::event(evento);
}

void PorticoPlano::closeEvent(QCloseEvent *evento)
{
    // alCerrarPortico decides; when it returns false the event is ignored and the window stays
    // open.
    if (alCerrarPortico(*this))
        evento->accept();
    else
        evento->ignore();
}

bool PorticoPlano::eventFilter(QObject *objeto, QEvent *evento)
{
    // Consumes the click so the report does not handle it; every other event goes to the base
    // class.
    if (objeto == informe_->viewport() && evento->type() == QEvent::MouseButtonPress) {
        informe_->hide();
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void PorticoPlano::actualizarMenus()
{
    const EstadoMenus e = estadoMenus(sesion_);
    registro_->aplicar(e);
}

void PorticoPlano::salidasGraficas()
{
    fondo_->redibujar();
}

void PorticoPlano::refrescar()
{
    actualizarMenus();
    salidasGraficas();
}

void PorticoPlano::dibujoCompleto(Lienzo &lienzo)
{
    kesto::salidasGraficas(sesion_.vista, sesion_.modeloCalculo(), sesion_.seleccion, lienzo);
}

void PorticoPlano::anulaResultados()
{
    sesion_.anularResultados();
    actualizarMenus();
}

// Order: clear the area, reset graph menus, set up drawing and scales, then refrescar applies
// menus and redraws.
void PorticoPlano::mostrarModeloNuevo()
{
    fondo_->borrar();
    actualizaMenusGraficas(sesion_.vista);
    inicializarDibujo(sesion_.vista, sesion_.modeloCalculo());
    vbescalasBase(sesion_.vista, sesion_.modelo());
    escalasIniciales(sesion_.vista);
    refrescar();
}

bool PorticoPlano::abrirProyecto(const std::string &rutaFichero)
{
    // The file is loaded into a separate Modelo seeded from the current one, so the session's
    // model changes only when loading succeeds.
    Modelo m = sesion_.modelo();
    if (!kesto::abrirProyecto(m, rutaFichero, *avisos_)) return false;
    sesion_.abrir(std::move(m));
    mostrarModeloNuevo();
    return true;
}

} // namespace kesto
