// nuevaBarra.h — ventana "Nueva barra": añade una barra entre dos números de nudo.
#pragma once

#include <QDialog>

class QLineEdit;

namespace kesto {

class Sesion;
class Avisos;

class NuevaBarra : public QDialog {
    Q_OBJECT
public:
    NuevaBarra(Sesion &sesion, Avisos &avisos, QWidget *padre = nullptr);

private:
    void si();
    void filtrar(QLineEdit *caja);

    Sesion &sesion_;
    Avisos &avisos_;
    QLineEdit *nudoA_ = nullptr;
    QLineEdit *nudoB_ = nullptr;
};

} // namespace kesto
