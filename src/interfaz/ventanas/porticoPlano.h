// porticoPlano.h — ventana principal: área de dibujo Fondo, árbol de menús con sus tres estados,
// cuadro Informe y controles de incrementos. Guarda el modelo y el estado de la vista y los pasa
// por referencia al núcleo; solo traduce órdenes del usuario en llamadas y refresca.
#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>
#include <string>

#include "calculo/enlaceKesto.h"
#include "interfaz/ventanas/menusPortico.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kesto {

class Avisos;
class Fondo;
class GanchosPortico;

// Texto del aviso de las órdenes cuya ventana aún no existe.
inline constexpr const char *kMsgNoDisponible =
    "Esta función todavía no está disponible en esta versión.";

class PorticoPlano : public QMainWindow {
    Q_OBJECT
public:
    // avisos: nulo para usar cuadros de mensaje; las pruebas pasan unos avisos grabados.
    explicit PorticoPlano(Avisos *avisos = nullptr, QWidget *padre = nullptr);
    ~PorticoPlano() override;

    // Pasos del arranque; presentacion: muestra frmAbout modal y espera a que se cierre.
    void arrancar(bool presentacion);
    // Pasos de la activación (título, menús y vista de la estructura pequeña).
    void activar();

    void ocultarMenus();
    void mostrarMenus();
    void actualizaMenusGraficas();
    void anulaResultados();
    // Redibujado completo del área.
    void salidasGraficas();
    // El mismo redibujado completo sobre otro lienzo (impresión, pruebas).
    void dibujoCompleto(Lienzo &lienzo);

    // Abre un fichero de proyecto y muestra el modelo como tras una apertura correcta.
    bool abrirProyecto(const std::string &rutaFichero);
    // Entrada del menú "Calculo" (1 lineal, 2 segundo orden, 3 plástico).
    void calculoPorticoDesplazado(int indice);

    Modelo &modelo() { return modelo_; }
    EstadoVista &vista() { return vista_; }
    Avisos &avisos() { return *avisos_; }
    Fondo &fondo() { return *fondo_; }
    QPlainTextEdit &informe() { return *informe_; }
    const MenusPortico &menus() const { return menus_; }
    QAction *accion(const QString &nombre) const { return menus_.accion(nombre); }
    QMenu *menu(const QString &nombre) const { return menus_.menu(nombre); }
    // Cambia la biblioteca de cálculo (las pruebas dan una rutina propia).
    void fijarEnlace(std::unique_ptr<EnlaceKesto> enlace) { enlace_ = std::move(enlace); }
    // Cierto si el menú de primer nivel que contiene la entrada está a la vista.
    bool entradaAccesible(const QAction *a) const;

protected:
    bool event(QEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    friend class GanchosPortico;

    void crearControles();
    void conectarMenus();
    // Conecta una entrada del menú con su orden; la orden no corre si su menú está oculto.
    void alElegir(const QString &nombre, std::function<void()> orden);
    void noDisponible();
    // Copia los interruptores de la vista a las marcas del menú.
    void marcasAlMenu();
    void cambiarInterruptor(const QString &nombre, bool marcado);
    void mostrarMenusResultados(bool visibles);
    void inicializarDibujo();
    void mostrarEscalasGraficas();
    void salir();
    void guardar();
    void pruebasDebug();
    void pesoEstructura();
    void guardarResultados();
    void siguienteIncremento();

    Modelo modelo_;
    EstadoVista vista_;
    std::unique_ptr<Avisos> avisosPropios_;
    Avisos *avisos_ = nullptr;
    std::unique_ptr<EnlaceKesto> enlace_;
    std::unique_ptr<GanchosPortico> ganchos_;
    MenusPortico menus_;
    Fondo *fondo_ = nullptr;
    QPlainTextEdit *informe_ = nullptr;
    QLineEdit *nstepsTxt_ = nullptr;
    QLineEdit *stepTxt_ = nullptr;
    QPushButton *stepCommand_ = nullptr;
};

} // namespace kesto
