// uniones.h — ventana "Uniones: Rígida-Articulada": la unión de los extremos de las barras
// seleccionadas o su paso a cable. No bloquea la ventana principal.
#pragma once

#include <QDialog>

#include <functional>
#include <optional>

#include "modelo/apoyos.h"

class QButtonGroup;
class QPushButton;
class QRadioButton;

namespace kesto {

class Uniones : public QDialog {
    Q_OBJECT
public:
    // aplicar recibe la opción elegida (o ninguna) al pulsar "OK".
    using Aplicar = std::function<void(std::optional<OpcionUnion>)>;
    explicit Uniones(Aplicar aplicar, QWidget *padre = nullptr);

    // Marca la opción dada; sin opción no queda ninguna marcada.
    void preseleccionar(std::optional<OpcionUnion> opcion);
    std::optional<OpcionUnion> opcion() const;

    QRadioButton *boton(OpcionUnion o) const;
    QPushButton *botonOK() const { return ok_; }
    QPushButton *botonCancelar() const { return cancelar_; }

private:
    void devolverFoco();

    Aplicar aplicar_;
    QButtonGroup *grupo_ = nullptr;
    QPushButton *ok_ = nullptr;
    QPushButton *cancelar_ = nullptr;
};

} // namespace kesto
