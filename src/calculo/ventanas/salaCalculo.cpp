// salaCalculo.cpp — menú "Calculo", incrementos de carga y vista de depuración "Pruebas".
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "calculo/conductor.h"
#include "calculo/depuracion.h"
#include "interfaz/diagramas.h"
#include "interfaz/dibujo.h"
#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

namespace {

// Pasos de la ventana principal durante un cálculo.
class GanchosPortico : public GanchosCalculo {
public:
    // Keeps references to the window and its session, so it must not outlive them; callers build
    // one on the stack for each action.
    explicit GanchosPortico(PorticoPlano &p) : p_(p), s_(p.sesion()) {}

    void anularResultados() override
    {
        anularModosPuntero(s_.vista);
        p_.actualizarMenus();
    }
    void limpiarDibujo() override
    {
        p_.fondo().borrar();
        actualizaMenusGraficas(s_.vista);
        p_.actualizarMenus();
    }
    // The bar selection is emptied before the view's drawing state is reset.
    void inicializarDibujo() override
    {
        s_.seleccion.vaciarBarras(s_.modelo());
        inicializarDibujoVista(s_.vista);
        p_.actualizarMenus();
    }
    // Base and initial scales must be set before the graphic outputs are drawn, since the drawing
    // uses them.
    void encuadrarYDibujar() override
    {
        vbescalasBase(s_.vista, s_.modelo());
        escalasIniciales(s_.vista);
        p_.salidasGraficas();
    }
    void vaciarInforme() override { p_.informe().clear(); }
    void ocultarIncrementos() override
    {
        p_.stepTxt().hide();
        p_.nstepsTxt().hide();
        p_.stepCommand().hide();
    }
    void dibujarIncremento() override
    {
        // Draws the frame and its supports, then the deformed shape of the calculation model over
        // them. The deformed scale is left at 1 in the view after this call.
        p_.fondo().pintar([this](Lienzo &l) {
            dibujaPortico(s_.vista, s_.modelo(), s_.seleccion, l);
            dibujaSustentaciones(s_.vista, s_.modelo(), l);
            s_.vista.escalaDeformada = 1;
            dibujaDeformadaReal(s_.vista, s_.modeloCalculo(), l);
        });
    }
    // Scales follow the calculation model, not the edited one.
    void ajustarEscalas() override { ajustaEscalas(s_.vista, s_.modeloCalculo()); }
    void mostrarMenusResultados() override
    {
        actualizaMenusGraficas(s_.vista);
        p_.actualizarMenus();
    }
    void mostrarIncremento(int paso) override { p_.stepTxt().setText(QString::number(paso)); }

private:
    PorticoPlano &p_;
    Sesion &s_;
};

// Asks for a test word and returns if cancelled. The returned text has CRLF turned into LF before
// being shown in the report panel.
void pruebasDebug(PorticoPlano &p)
{
    bool aceptada = false;
    const QString palabra = QInputDialog::getText(&p, QStringLiteral("KESTO"),
                                                  QStringLiteral("Tipo"), QLineEdit::Normal,
                                                  QString(), &aceptada);
    if (!aceptada) return;
    QString texto =
        QString::fromStdString(kesto::pruebasDebug(p.modelo(), palabra.toStdString()));
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    p.informe().setPlainText(texto);
    p.informe().show();
}

} // namespace

// indice picks the analysis (1 linear, 2 second order, 3 plastic, as registered below), and menus
// are refreshed afterwards.
void PorticoPlano::calculoPorticoDesplazado(int indice)
{
    GanchosPortico ganchos(*this);
    kesto::calculoPorticoDesplazado(sesion_.modeloCalculo(), indice, *avisos_, *enlace_, ganchos);
    actualizarMenus();
}

void registrarSalaCalculo(PorticoPlano &p, RegistroOrdenes &r)
{
    r.alElegir(Orden::calculoLineal, [&p] { p.calculoPorticoDesplazado(1); });
    r.alElegir(Orden::calculoSegundoOrden, [&p] { p.calculoPorticoDesplazado(2); });
    r.alElegir(Orden::calculoPlastico, [&p] { p.calculoPorticoDesplazado(3); });
    r.alElegir(Orden::pruebasDebug, [&p] { pruebasDebug(p); });
    // Each click runs the next load increment on the calculation model with fresh hooks, then
    // refreshes the menus.
    QObject::connect(&p.stepCommand(), &QPushButton::clicked, &p, [&p] {
        GanchosPortico ganchos(p);
        siguienteIncremento(p.sesion().modeloCalculo(), p.avisos(), p.enlace(), ganchos);
        p.actualizarMenus();
    });
}

} // namespace kesto
