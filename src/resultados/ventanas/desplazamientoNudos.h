// desplazamientoNudos.h — ventana no modal "Movimientos de los nudos.": desplazamientos de los
// nudos de la barra elegida de número mayor y los mayores a lo largo de ella; se rehace en cada
// activación.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class Sesion;

class DesplazamientoNudos : public QDialog {
    Q_OBJECT
public:
    explicit DesplazamientoNudos(Sesion &sesion, QWidget *padre = nullptr);
    void activar();

protected:
    bool event(QEvent *evento) override;

private:
    Sesion &sesion_;
    QLineEdit *barraS_ = nullptr;
    QLabel *nudoA_ = nullptr;
    QLabel *nudoB_ = nullptr;
    QLineEdit *fxib_ = nullptr, *fyib_ = nullptr, *mib_ = nullptr;
    QLineEdit *fxfb_ = nullptr, *fyfb_ = nullptr, *mfb_ = nullptr;
    QLineEdit *maxX_ = nullptr, *maxY_ = nullptr;
    QPushButton *salir_ = nullptr;
};

} // namespace kesto
