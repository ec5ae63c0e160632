// abrir.h — ventana "Abrir estructura ...": elige el fichero de proyecto. Al aceptar deja
// Destino, la carpeta y el nombre; el fichero lo lee la sala de Archivo tras cerrarla.
#pragma once

#include <QDialog>

#include <string>

namespace kesto {

class Avisos;
class NavegadorProyectos;

class Abrir : public QDialog {
    Q_OBJECT
public:
    struct Eleccion {
        std::string destino;
        std::string carpeta;
        std::string nombre;
    };

    Abrir(const std::string &rutaProyecto, Avisos &avisos, QWidget *padre = nullptr);

    const Eleccion &eleccion() const { return eleccion_; }
    NavegadorProyectos &navegador() { return *navegador_; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void abrir();

    Avisos &avisos_;
    std::string rutaProyecto_;
    Eleccion eleccion_;
    NavegadorProyectos *navegador_ = nullptr;
};

} // namespace kesto
