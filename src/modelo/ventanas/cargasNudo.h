// cargasNudo.h — ventana "Cargas en nudo": fuerzas y momento de una hipótesis, que quedan como
// carga activa de nudo y pueden asignarse en el acto a los nudos seleccionados.
#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace kesto {

class Avisos;
class Sesion;

class CargasNudo : public QDialog {
    Q_OBJECT
public:
    // asignar aplica la carga activa de la sesión a la selección ("Asignar").
    CargasNudo(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
               QWidget *padre = nullptr);

    QLineEdit *caja(const QString &nombre) const;
    QComboBox *combo() const { return combo_; }
    QPushButton *boton(const QString &nombre) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void guardar(bool asignando);

    Sesion &sesion_;
    Avisos &avisos_;
    std::function<void()> asignar_;
    QLineEdit *fx_ = nullptr;
    QLineEdit *fy_ = nullptr;
    QLineEdit *momento_ = nullptr;
    QComboBox *combo_ = nullptr;
};

} // namespace kesto
