// nuevaEstruct.h — ventana "Nueva Estructura": nombre y carpeta del proyecto, unidades y
// tipología base. Al aceptar deja la elección; el proyecto lo crea la sala de Archivo.
#pragma once

#include <QDialog>

#include <string>

class QComboBox;
class QRadioButton;

namespace kesto {

class Avisos;
class NavegadorProyectos;

class NuevaEstruct : public QDialog {
    Q_OBJECT
public:
    enum class Tipologia { Portico, Cercha, Vacio };
    struct Eleccion {
        std::string nombre;
        std::string carpeta;
        std::string unidadLongitud = "cm";
        std::string unidadFuerza = "kN";
        Tipologia tipologia = Tipologia::Vacio;
    };

    // rutaProyecto: carpeta que muestran las listas (la actual si viene vacía).
    NuevaEstruct(const std::string &rutaProyecto, Avisos &avisos, QWidget *padre = nullptr);

    const Eleccion &eleccion() const { return eleccion_; }
    NavegadorProyectos &navegador() { return *navegador_; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    // "Nueva" o Intro en el nombre: sin nombre, pitido; si existe y no se reemplaza, nada.
    void crearProyecto();

    Avisos &avisos_;
    std::string rutaProyecto_;
    Eleccion eleccion_;
    NavegadorProyectos *navegador_ = nullptr;
    QComboBox *longitud_ = nullptr;
    QComboBox *fuerza_ = nullptr;
    QRadioButton *portico_ = nullptr;
    QRadioButton *cercha_ = nullptr;
    QRadioButton *vacio_ = nullptr;
};

} // namespace kesto
