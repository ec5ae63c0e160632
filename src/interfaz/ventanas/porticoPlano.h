// porticoPlano.h — ventana principal: área de dibujo Fondo, cuadro Informe, controles de
// incrementos y la barra de menús. Es dueña de la sesión; cada sala registra sus órdenes y
// ventanas, y tras cada orden la ventana aplica el estado de los menús y redibuja.
#pragma once

#include <QMainWindow>

#include <memory>
#include <string>

#include "calculo/enlaceKesto.h"
#include "interfaz/sesion.h"
#include "interfaz/ventanas/registroOrdenes.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kesto {

class Avisos;
class Fondo;
class Lienzo;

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

    // Estado de los menús según la sesión (tras cada orden).
    void actualizarMenus();
    // Redibujado completo del área.
    void salidasGraficas();
    // Tras una orden: menús y redibujado completo.
    void refrescar();
    // El mismo redibujado completo sobre otro lienzo (impresión, pruebas).
    void dibujoCompleto(Lienzo &lienzo);
    // Prepara el dibujo de un modelo recién abierto o creado: letra, escalas, encuadre.
    void mostrarModeloNuevo();
    void anulaResultados();

    // Abre un fichero de proyecto y muestra el modelo como tras una apertura correcta.
    bool abrirProyecto(const std::string &rutaFichero);
    // Entrada del menú "Calculo" (1 lineal, 2 segundo orden).
    void calculoPorticoDesplazado(int indice);
    void noDisponible();

    Sesion &sesion() { return sesion_; }
    const Modelo &modelo() const { return sesion_.modelo(); }
    EstadoVista &vista() { return sesion_.vista; }
    Avisos &avisos() { return *avisos_; }
    Fondo &fondo() { return *fondo_; }
    QPlainTextEdit &informe() { return *informe_; }
    RegistroOrdenes &registro() { return *registro_; }
    EnlaceKesto &enlace() { return *enlace_; }
    QLineEdit &nstepsTxt() { return *nstepsTxt_; }
    QLineEdit &stepTxt() { return *stepTxt_; }
    QPushButton &stepCommand() { return *stepCommand_; }

    QAction *accion(Orden o) const { return registro_->accion(o); }
    QAction *accion(const QString &nombre) const { return registro_->accion(nombre); }
    QMenu *menu(const QString &nombre) const { return registro_->menu(nombre); }
    // Cambia la biblioteca de cálculo (las pruebas dan una rutina propia).
    void fijarEnlace(std::unique_ptr<EnlaceKesto> enlace) { enlace_ = std::move(enlace); }
    // Cierto si la entrada está a la vista y habilitada, con todos sus menús.
    bool entradaAccesible(const QAction *a) const { return RegistroOrdenes::accesible(a); }

protected:
    bool event(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void crearControles();

    Sesion sesion_;
    std::unique_ptr<Avisos> avisosPropios_;
    Avisos *avisos_ = nullptr;
    std::unique_ptr<EnlaceKesto> enlace_;
    std::unique_ptr<RegistroOrdenes> registro_;
    Fondo *fondo_ = nullptr;
    QPlainTextEdit *informe_ = nullptr;
    QLineEdit *nstepsTxt_ = nullptr;
    QLineEdit *stepTxt_ = nullptr;
    QPushButton *stepCommand_ = nullptr;
};

} // namespace kesto
