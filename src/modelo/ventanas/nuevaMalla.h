// nuevaMalla.h — ventana "Nueva malla de la estructura": listas de luces y alturas (o cantos),
// imperfección, "OK" y "Visualizar". La estructura la genera quien la abre (generar).
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace kesto {

class Avisos;
struct Malla;

class NuevaMalla : public QDialog {
    Q_OBJECT
public:
    struct Datos {
        int tipoEstructura = 1;           // 1 pórtico, 2 cercha
        std::string unidadLongitud = "cm";
        double factorLongitud = 1.0;
        bool comaDecimal = false;
    };
    // generar: mete la malla en el modelo y la dibuja (la ventana ya la validó).
    NuevaMalla(const Datos &datos, Avisos &avisos, std::function<void(const Malla &)> generar,
               QWidget *padre = nullptr);

    int imperfeccion() const { return imperfeccion_; }

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // Valida y genera; devuelve si generó.
    bool generarMalla();

    Datos datos_;
    Avisos &avisos_;
    std::function<void(const Malla &)> generar_;
    int imperfeccion_ = 0;
    int teclaPulsada_ = 0;   // última tecla pulsada en una de las cajas
    QLabel *cara1_ = nullptr;
    QLabel *cara2_ = nullptr;
    QLineEdit *luces_ = nullptr;
    QLineEdit *alturas_ = nullptr;
    QRadioButton *izquierda_ = nullptr;
    QRadioButton *derecha_ = nullptr;
    QRadioButton *sinImperfeccion_ = nullptr;
};

} // namespace kesto
