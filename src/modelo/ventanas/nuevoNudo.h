// nuevoNudo.h — ventana "Nuevo nudo": añade un nudo por sus coordenadas.
#pragma once

#include <QDialog>

class QLineEdit;

namespace kesto {

class Sesion;
class Avisos;

class NuevoNudo : public QDialog {
    Q_OBJECT
public:
    NuevoNudo(Sesion &sesion, Avisos &avisos, QWidget *padre = nullptr);

private:
    void si();

    Sesion &sesion_;
    Avisos &avisos_;
    QLineEdit *cX_ = nullptr;
    QLineEdit *cY_ = nullptr;
};

} // namespace kesto
