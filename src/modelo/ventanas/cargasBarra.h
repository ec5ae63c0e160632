// cargasBarra.h — ventana "Cargas en barra dadas según EJES GLOBALES  X e Y ": cargas
// repartidas, proyectadas, temperatura, pretensado y peso propio de una hipótesis, que quedan
// como carga activa de barra y pueden asignarse en el acto a las barras seleccionadas.
#pragma once

#include "modelo/ventanas/cajasCarga.h"

class QCheckBox;

namespace kesto {

class CargasBarra : public VentanaCarga {
    Q_OBJECT
public:
    // asignar aplica la carga activa de la sesión a la selección ("Asignar").
    CargasBarra(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
                QWidget *padre = nullptr);

    QCheckBox *pesoPropio() const { return pesoPropio_; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    bool haySeleccion() const override;
    bool tomarCarga() override;

    QLineEdit *qx_ = nullptr;
    QLineEdit *qy_ = nullptr;
    QLineEdit *t_ = nullptr;
    QLineEdit *qxP_ = nullptr;
    QLineEdit *qyP_ = nullptr;
    QLineEdit *pret_ = nullptr;
    QCheckBox *pesoPropio_ = nullptr;
};

} // namespace kesto
