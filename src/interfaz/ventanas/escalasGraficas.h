// escalasGraficas.h — ventana "Escalas gráficas": casillas que reflejan los interruptores de
// dibujo del menú y cajas con las cuatro escalas, con sus botones "<" y ">".
#pragma once

#include <QDialog>

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace kesto {

struct EstadoVista;

class EscalasGraficas : public QDialog {
    Q_OBJECT
public:
    // alCambiar se llama tras cada cambio de una marca o una escala: la ventana principal copia
    // las marcas a su menú y redibuja todo.
    EscalasGraficas(EstadoVista &vista, bool comaDecimal, std::function<void()> alCambiar,
                    QWidget *padre = nullptr);

    // Pone cada casilla según la marca de su entrada de menú, en el orden de apertura; cada
    // cambio sigue la regla del clic.
    void cargarMarcas();
    // Activación: cada caja muestra su escala con seis cifras; la escala no cambia.
    void activar();

    QCheckBox *casilla(const QString &nombre) const;
    QLineEdit *caja(const QString &nombre) const;
    QPushButton *boton(const QString &nombre) const;

protected:
    bool event(QEvent *evento) override;

private:
    void clicCasilla(QCheckBox *c, bool marcada);
    void cambioCaja(int i);
    void pulsarBoton(int i, bool sube);
    void mostrarEscala(int i);

    EstadoVista &vista_;
    bool comaDecimal_;
    std::function<void()> alCambiar_;
    bool mostrando_ = false;
};

} // namespace kesto
