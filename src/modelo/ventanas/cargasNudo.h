// cargasNudo.h — ventana "Cargas en nudo": fuerzas y momento de una hipótesis, que quedan como
// carga activa de nudo y pueden asignarse en el acto a los nudos seleccionados.
#pragma once

#include "modelo/ventanas/cajasCarga.h"

namespace kesto {

class CargasNudo : public VentanaCarga {
    Q_OBJECT
public:
    // asignar aplica la carga activa de la sesión a la selección ("Asignar").
    CargasNudo(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
               QWidget *padre = nullptr);

private:
    bool haySeleccion() const override;
    bool tomarCarga() override;

    QLineEdit *fx_ = nullptr;
    QLineEdit *fy_ = nullptr;
    QLineEdit *momento_ = nullptr;
};

} // namespace kesto
