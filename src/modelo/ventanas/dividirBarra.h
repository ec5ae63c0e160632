// dividirBarra.h — ventana "Dividir barra.": parte en dos la barra seleccionada.
#pragma once

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace kesto {

class Sesion;
class Avisos;

class DividirBarra : public QDialog {
    Q_OBJECT
public:
    DividirBarra(Sesion &sesion, Avisos &avisos, QWidget *padre = nullptr);

private:
    void distanciaCambiada();
    void si();

    Sesion &sesion_;
    Avisos &avisos_;
    int barra_ = 0;
    double longitud_ = 0;  // unidades del usuario
    QRadioButton *mitad_ = nullptr;
    QRadioButton *distancia_ = nullptr;
    QLineEdit *distCorte_ = nullptr;
};

} // namespace kesto
