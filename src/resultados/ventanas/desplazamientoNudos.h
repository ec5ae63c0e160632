// desplazamientoNudos.h — ventana no modal "Movimientos de los nudos.": desplazamientos de los
// nudos de la barra elegida de número mayor y los mayores a lo largo de ella; se rehace en cada
// activación.
#pragma once

#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

class DesplazamientoNudos : public VentanaNoModal {
    Q_OBJECT
public:
    explicit DesplazamientoNudos(Sesion &sesion, QWidget *padre = nullptr);
    void activar() override;

private:
    QLineEdit *barraS_ = nullptr;
    QLabel *nudoA_ = nullptr;
    QLabel *nudoB_ = nullptr;
    QLineEdit *fxib_ = nullptr, *fyib_ = nullptr, *mib_ = nullptr;
    QLineEdit *fxfb_ = nullptr, *fyfb_ = nullptr, *mfb_ = nullptr;
    QLineEdit *maxX_ = nullptr, *maxY_ = nullptr;
};

} // namespace kesto
