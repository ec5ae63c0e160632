// gradosApoyo.h — ventana "Restricciones desplazamiento en nudo": tres casillas que fijan la
// sustentación de los nudos seleccionados.
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QPushButton;

namespace kesto {

class GradosApoyo : public QDialog {
    Q_OBJECT
public:
    // aplicar recibe (gX, gY, gZ) al pulsar "O.K." y devuelve si la ventana puede cerrarse.
    using Aplicar = std::function<bool(bool gX, bool gY, bool gZ)>;
    explicit GradosApoyo(Aplicar aplicar, QWidget *padre = nullptr);

    QCheckBox *casilla(const QString &nombre) const;
    QPushButton *botonOK() const { return ok_; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void aceptar();

    Aplicar aplicar_;
    QCheckBox *gX_ = nullptr;
    QCheckBox *gY_ = nullptr;
    QCheckBox *gZ_ = nullptr;
    QPushButton *ok_ = nullptr;
};

} // namespace kesto
