// porticoPlano.cpp — ventana principal: arranque, activación, estados de los menús y órdenes.
#include "interfaz/ventanas/porticoPlano.h"

#include <QAction>
#include <QGuiApplication>
#include <QEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "calculo/conductor.h"
#include "calculo/depuracion.h"
#include "comun/ventanas/avisosQt.h"
#include "interfaz/diagramas.h"
#include "interfaz/dibujo.h"
#include "interfaz/ventanas/escalasGraficas.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/frmAbout.h"
#include "modelo/archivoProyecto.h"
#include "resultados/archivoResultados.h"
#include "resultados/peso.h"

namespace kesto {

namespace {

constexpr int px(int twips) { return twips / 15; }

// Interruptor de la vista que corresponde a cada entrada con marca.
bool *interruptor(Interruptores &i, const QString &nombre)
{
    if (nombre == QLatin1String("mostrarNudos")) return &i.mostrarNudos;
    if (nombre == QLatin1String("mostrarBarras")) return &i.mostrarBarras;
    if (nombre == QLatin1String("mostrarSustentaciones")) return &i.mostrarSustentaciones;
    if (nombre == QLatin1String("mostrarSeccion")) return &i.mostrarSeccion;
    if (nombre == QLatin1String("dibujaCargas")) return &i.dibujaCargas;
    if (nombre == QLatin1String("mostrarAxial")) return &i.mostrarAxial;
    if (nombre == QLatin1String("mostrarCortante")) return &i.mostrarCortante;
    if (nombre == QLatin1String("mostrarFlector")) return &i.mostrarFlector;
    if (nombre == QLatin1String("mostrarDeformadaReal")) return &i.mostrarDeformadaReal;
    if (nombre == QLatin1String("geometriaPorticoBase")) return &i.geometriaPorticoBase;
    return nullptr;
}

// Entradas cuyas ventanas u órdenes llegarán en versiones posteriores.
const char *const kNoDisponibles[] = {
    "nuevoFichero",       "abrirFichero",        "guardarComoFichero",  "mnCaratula",
    "impresion",          "añadirNudo",          "eliminarNudo",        "mnEliminaNudosSinBarra",
    "añadirBarra",        "mnAñadirBarraTeclado", "partirbarra",        "informacionbarra",
    "eliminarBarra",      "apoyoTipo",           "unionesTipo",         "zoomVentana",
    "definirSecciones",   "asignarSecciones",    "selecBarrasSinSeccion", "definirCargasNudo",
    "definirCargasBarra", "asignarCargasNudo",   "asignarCargasBarra",  "eliminarCargasNudo",
    "eliminarCargasBarra", "mnHipotesis",        "mostrarReaccionesBarra",
    "mostrarDesplazamientosBarra", "ReacApoyo"};

} // namespace

// Pasos de la ventana principal durante un cálculo.
class GanchosPortico : public GanchosCalculo {
public:
    explicit GanchosPortico(PorticoPlano &p) : p_(p) {}

    void anularResultados() override { p_.anulaResultados(); }
    void limpiarDibujo() override
    {
        p_.fondo_->borrar();
        p_.actualizaMenusGraficas();
    }
    void inicializarDibujo() override { p_.inicializarDibujo(); }
    void encuadrarYDibujar() override
    {
        vbescalasBase(p_.vista_, p_.modelo_);
        escalasIniciales(p_.vista_);
        p_.salidasGraficas();
    }
    void vaciarInforme() override { p_.informe_->clear(); }
    void ocultarIncrementos() override
    {
        p_.stepTxt_->hide();
        p_.nstepsTxt_->hide();
        p_.stepCommand_->hide();
    }
    void dibujarIncremento() override
    {
        p_.fondo_->pintar([this](Lienzo &l) {
            dibujaPortico(p_.vista_, p_.modelo_, l);
            dibujaSustentaciones(p_.vista_, p_.modelo_, l);
            p_.vista_.escalaDeformada = 1;
            dibujaDeformadaReal(p_.vista_, p_.modelo_, l);
        });
    }
    void ajustarEscalas() override { ajustaEscalas(p_.vista_, p_.modelo_); }
    void mostrarMenusResultados() override
    {
        p_.actualizaMenusGraficas();
        p_.mostrarMenusResultados(true);
    }
    void mostrarIncremento(int paso) override { p_.stepTxt_->setText(QString::number(paso)); }

private:
    PorticoPlano &p_;
};

PorticoPlano::PorticoPlano(Avisos *avisos, QWidget *padre)
    : QMainWindow(padre), enlace_(std::make_unique<EnlaceKesto>())
{
    setObjectName(QStringLiteral("PorticoPlano"));
    setWindowTitle(QStringLiteral("KESTOPRO-2003"));
    if (avisos) {
        avisos_ = avisos;
    } else {
        avisosPropios_ = std::make_unique<AvisosQt>(this);
        avisos_ = avisosPropios_.get();
    }
    ganchos_ = std::make_unique<GanchosPortico>(*this);

    QPalette blanco = palette();
    blanco.setColor(QPalette::Window, Qt::white);
    setPalette(blanco);

    menus_ = crearMenusPortico(*menuBar());
    crearControles();
    conectarMenus();

    // Estado de diseño: "2º Orden Plástico" y "Matrices" nunca se ven; sin proyecto solo
    // "Archivo" hasta la primera activación.
    if (QAction *plastico = accion(QStringLiteral("calculoPorticoDesplazado(3)")))
        plastico->setVisible(false);
    marcasAlMenu();
    ocultarMenus();
    for (const char *n : {"guardarFichero", "guardarComoFichero", "impresion", "mnCaratula"})
        accion(QString::fromUtf8(n))->setEnabled(false);
}

PorticoPlano::~PorticoPlano() = default;

void PorticoPlano::crearControles()
{
    fondo_ = new Fondo(this);
    setCentralWidget(fondo_);
    fondo_->setDibujoCompleto([this](Lienzo &l) { dibujoCompleto(l); });

    informe_ = new QPlainTextEdit(fondo_);
    informe_->setObjectName(QStringLiteral("Informe"));
    informe_->setReadOnly(true);
    informe_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    informe_->setGeometry(px(2160), px(120), px(4815), px(8775));
    informe_->viewport()->installEventFilter(this);
    informe_->hide();

    const QColor colorMenu = palette().color(QPalette::Button);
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
    stepTxt_ = cajaIncrementos(QStringLiteral("StepTxt"), 10440, 480, 495, 285);
    stepCommand_ = new QPushButton(QStringLiteral(">"), fondo_);
    stepCommand_->setObjectName(QStringLiteral("StepCommand"));
    stepCommand_->setGeometry(px(11055), px(495), px(360), px(255));
    stepCommand_->hide();
    connect(stepCommand_, &QPushButton::clicked, this, &PorticoPlano::siguienteIncremento);
}

bool PorticoPlano::entradaAccesible(const QAction *a) const
{
    if (!a || !a->isVisible() || !a->isEnabled()) return false;
    auto *m = qobject_cast<QMenu *>(a->parent());
    while (m) {
        if (!m->menuAction()->isVisible()) return false;
        m = qobject_cast<QMenu *>(m->parent());
    }
    return true;
}

void PorticoPlano::alElegir(const QString &nombre, std::function<void()> orden)
{
    QAction *a = accion(nombre);
    connect(a, &QAction::triggered, this, [this, a, orden = std::move(orden)] {
        // Un atajo de un menú oculto no hace nada (ni cambia la marca).
        if (!entradaAccesible(a)) {
            if (a->isCheckable()) a->setChecked(!a->isChecked());
            return;
        }
        orden();
    });
}

void PorticoPlano::conectarMenus()
{
    for (const char *n : kNoDisponibles) alElegir(QString::fromUtf8(n), [this] { noDisponible(); });
    alElegir(QStringLiteral("mnCoordenadas"), [this] {
        if (modelo_.nNudos != 0) noDisponible();
    });

    for (const char *n : kInterruptoresDibujo) {
        const QString nombre = QString::fromUtf8(n);
        QAction *a = accion(nombre);
        alElegir(nombre, [this, nombre, a] { cambiarInterruptor(nombre, a->isChecked()); });
    }

    alElegir(QStringLiteral("guardarFichero"), [this] { guardar(); });
    alElegir(QStringLiteral("salir"), [this] { salir(); });

    alElegir(QStringLiteral("vistaInicial"), [this] {
        fondo_->pintar([this](Lienzo &l) { encuadrar(vista_, modelo_, l); });
    });
    alElegir(QStringLiteral("zoomIn"), [this] {
        fondo_->pintar([this](Lienzo &l) { zoomAmpliar(vista_, modelo_, l, *avisos_); });
    });
    alElegir(QStringLiteral("zoomOut"), [this] {
        fondo_->pintar([this](Lienzo &l) { zoomReducir(vista_, modelo_, l, *avisos_); });
    });

    alElegir(QStringLiteral("pruebasDebug"), [this] { pruebasDebug(); });
    for (int i = 1; i <= 3; ++i)
        alElegir(QStringLiteral("calculoPorticoDesplazado(%1)").arg(i),
                 [this, i] { calculoPorticoDesplazado(i); });

    alElegir(QStringLiteral("mostrarEscalasGraficas"), [this] { mostrarEscalasGraficas(); });
    alElegir(QStringLiteral("PesoEstructu"), [this] { pesoEstructura(); });
    alElegir(QStringLiteral("ficheroResultados"), [this] { guardarResultados(); });
}

void PorticoPlano::noDisponible()
{
    avisos_->mensaje(kMsgNoDisponible, kTituloPrograma, Icono::Informacion);
}

void PorticoPlano::arrancar(bool presentacion)
{
    // 1. Numeración de nudos y de barras a la vista.
    vista_.interruptores.mostrarNudos = true;
    vista_.interruptores.mostrarBarras = true;
    marcasAlMenu();
    // 2 a 4. Hipótesis, incrementos y coeficientes iniciales.
    modelo_.nHipotesis = kHipotesis;
    modelo_.pasoActual = 1;
    modelo_.nPasos = 1;
    modelo_.coefHipotesis = Modelo::coeficientesIniciales();
    // Separador decimal del sistema, leído una vez.
    modelo_.comaDecimalSistema = QLocale::system().decimalPoint() == QLatin1String(",");
    esComaDecimal(modelo_);
    // 5. Presentación modal.
    if (presentacion) {
        FrmAbout presentacionVentana;
        presentacionVentana.exec();
    }
    // 6 y 7. Fondo ocupa toda la ventana con su color; su imagen se rehace al cambiar de tamaño.
    // La ventana toma el tamaño de la pantalla también donde nadie la maximiza.
    fondo_->borrar();
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        setGeometry(pantalla->availableGeometry());
}

void PorticoPlano::activar()
{
    // 1. No hay arrastre de banda que terminar mientras no exista el puntero sobre Fondo.
    const bool hayProyecto = !modelo_.nombreProyecto.empty();
    if (hayProyecto) {
        setWindowTitle(QString::fromStdString("KESTO2D-Corvel   " + std::string("   Estructura: ") +
                                              modelo_.nombreProyecto + "         " + "Unidades: " +
                                              modelo_.unidadFuerza + " " + modelo_.unidadLongitud));
        mostrarMenus();
    } else {
        setWindowTitle(QStringLiteral("KESTO2D-Corvel"));
        ocultarMenus();
    }
    for (const char *n : {"guardarFichero", "guardarComoFichero", "impresion", "mnCaratula"})
        accion(QString::fromUtf8(n))->setEnabled(hayProyecto);

    // 5. Estructura vacía o de un solo nudo.
    if (modelo_.nNudos < 2) {
        fondo_->borrar();
        actualizaMenusGraficas();
        inicializarDibujo();
        vistaEstructuraPequena(vista_, modelo_);
        escalasIniciales(vista_);
        fondo_->pintar([this](Lienzo &l) { dibujaPortico(vista_, modelo_, l); });
    }
}

bool PorticoPlano::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate) activar();
    return QMainWindow::event(evento);
}

bool PorticoPlano::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == informe_->viewport() && evento->type() == QEvent::MouseButtonPress) {
        informe_->hide();
        return true;
    }
    return QMainWindow::eventFilter(objeto, evento);
}

void PorticoPlano::ocultarMenus()
{
    for (const char *n : {"Geometría", "secciones", "cargas", "calculo", "matrices", "grafos",
                          "solicitaComprob"})
        menu(QString::fromUtf8(n))->menuAction()->setVisible(false);
}

void PorticoPlano::mostrarMenus()
{
    for (const char *n : {"Geometría", "secciones", "cargas", "calculo"})
        menu(QString::fromUtf8(n))->menuAction()->setVisible(true);
    menu(QStringLiteral("matrices"))->menuAction()->setVisible(false);
    if (modelo_.hayResultados == 1) mostrarMenusResultados(true);
}

void PorticoPlano::mostrarMenusResultados(bool visibles)
{
    menu(QStringLiteral("grafos"))->menuAction()->setVisible(visibles);
    menu(QStringLiteral("solicitaComprob"))->menuAction()->setVisible(visibles);
}

void PorticoPlano::actualizaMenusGraficas()
{
    kesto::actualizaMenusGraficas(vista_);
    marcasAlMenu();
}

void PorticoPlano::anulaResultados()
{
    kesto::anulaResultados(vista_, modelo_);
    mostrarMenusResultados(false);
}

void PorticoPlano::inicializarDibujo()
{
    kesto::inicializarDibujo(vista_, modelo_);
    mostrarMenusResultados(false);
}

void PorticoPlano::dibujoCompleto(Lienzo &lienzo)
{
    kesto::salidasGraficas(vista_, modelo_, lienzo);
}

void PorticoPlano::salidasGraficas()
{
    fondo_->redibujar();
}

void PorticoPlano::marcasAlMenu()
{
    for (const char *n : kInterruptoresDibujo) {
        const QString nombre = QString::fromUtf8(n);
        accion(nombre)->setChecked(*interruptor(vista_.interruptores, nombre));
    }
}

void PorticoPlano::cambiarInterruptor(const QString &nombre, bool marcado)
{
    *interruptor(vista_.interruptores, nombre) = marcado;
    // Los axiles se rotulan en el centro de la barra, donde va su número.
    if (nombre == QLatin1String("mostrarAxial")) vista_.interruptores.mostrarBarras = false;
    marcasAlMenu();
    salidasGraficas();
}

bool PorticoPlano::abrirProyecto(const std::string &rutaFichero)
{
    if (!kesto::abrirProyecto(modelo_, rutaFichero, *avisos_)) return false;
    fondo_->borrar();
    actualizaMenusGraficas();
    inicializarDibujo();
    vbescalasBase(vista_, modelo_);
    escalasIniciales(vista_);
    salidasGraficas();
    return true;
}

void PorticoPlano::calculoPorticoDesplazado(int indice)
{
    kesto::calculoPorticoDesplazado(modelo_, indice, *avisos_, *enlace_, *ganchos_);
}

void PorticoPlano::siguienteIncremento()
{
    kesto::siguienteIncremento(modelo_, *avisos_, *enlace_, *ganchos_);
}

void PorticoPlano::mostrarEscalasGraficas()
{
    EscalasGraficas ventana(vista_, modelo_.comaDecimal, [this] {
        marcasAlMenu();
        salidasGraficas();
    }, this);
    ventana.cargarMarcas();
    ventana.exec();
}

void PorticoPlano::guardar()
{
    saveFile(modelo_, *avisos_);
}

void PorticoPlano::salir()
{
    if (!modelo_.nombreProyecto.empty()) {
        const Respuesta r = avisos_->pregunta("¿Desea guardar los cambios antes de salir?",
                                              "K E S T O", Botones::SiNo, Icono::Aviso,
                                              Respuesta::No);
        if (r == Respuesta::Si) saveFile(modelo_, *avisos_);
    }
    close();
}

void PorticoPlano::pruebasDebug()
{
    bool aceptada = false;
    const QString palabra = QInputDialog::getText(this, QStringLiteral("KESTO"),
                                                  QStringLiteral("Tipo"), QLineEdit::Normal,
                                                  QString(), &aceptada);
    if (!aceptada) return;
    QString texto = QString::fromStdString(kesto::pruebasDebug(modelo_, palabra.toStdString()));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    informe_->setPlainText(texto);
    informe_->show();
}

void PorticoPlano::pesoEstructura()
{
    PesoEstructu(modelo_, *avisos_);
}

void PorticoPlano::guardarResultados()
{
    ficheroResultados(modelo_, *avisos_);
}

} // namespace kesto
