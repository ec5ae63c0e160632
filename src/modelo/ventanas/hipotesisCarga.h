// hipotesisCarga.h — ventana "Hipótesis de carga": los diez coeficientes de combinación.
#pragma once

#include <QDialog>

#include <array>
#include <functional>

#include "modelo/modelo.h"

class QLineEdit;
class QPushButton;

namespace kesto {

class HipotesisCarga : public QDialog {
    Q_OBJECT
public:
    using Coeficientes = std::array<double, kHipotesis>;
    // aplicar recibe los diez coeficientes al pulsar "Sí".
    HipotesisCarga(const Modelo &modelo, std::function<void(const Coeficientes &)> aplicar,
                   QWidget *padre = nullptr);

    // Caja de la hipótesis h (1..10), "Coeficiente(h)".
    QLineEdit *coeficiente(int h) const;
    QPushButton *boton(const QString &nombre) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    const Modelo &modelo_;
    std::function<void(const Coeficientes &)> aplicar_;
    std::array<QLineEdit *, kHipotesis> cajas_{};
};

} // namespace kesto
