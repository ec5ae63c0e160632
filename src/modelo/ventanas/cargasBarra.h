// cargasBarra.h — ventana "Cargas en barra dadas según EJES GLOBALES  X e Y ": cargas
// repartidas, proyectadas, temperatura, pretensado y peso propio de una hipótesis, que quedan
// como carga activa de barra y pueden asignarse en el acto a las barras seleccionadas.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace kesto {

class Avisos;
class Sesion;

class CargasBarra : public QDialog {
    Q_OBJECT
public:
    // asignar aplica la carga activa de la sesión a la selección ("Asignar").
    CargasBarra(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
                QWidget *padre = nullptr);

    QLineEdit *caja(const QString &nombre) const;
    QCheckBox *pesoPropio() const { return pesoPropio_; }
    QComboBox *combo() const { return combo_; }
    QPushButton *boton(const QString &nombre) const;

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void guardar(bool asignando);

    Sesion &sesion_;
    Avisos &avisos_;
    std::function<void()> asignar_;
    QLineEdit *qx_ = nullptr;
    QLineEdit *qy_ = nullptr;
    QLineEdit *t_ = nullptr;
    QLineEdit *qxP_ = nullptr;
    QLineEdit *qyP_ = nullptr;
    QLineEdit *pret_ = nullptr;
    QCheckBox *pesoPropio_ = nullptr;
    QComboBox *combo_ = nullptr;
};

} // namespace kesto
