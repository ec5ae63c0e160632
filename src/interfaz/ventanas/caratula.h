// caratula.h — ventana modal "Carátula de Impresión": el título del cajetín de la impresión.
#pragma once

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;

namespace kesto {

class Avisos;

class Caratula : public QDialog {
    Q_OBJECT
public:
    // aceptar recibe el título nuevo cuando se acepta.
    Caratula(std::string actual, Avisos &avisos, std::function<void(const std::string &)> aceptar,
             QWidget *padre = nullptr);

protected:
    bool event(QEvent *evento) override;

private:
    void pulsarAceptar();

    std::string actual_;
    Avisos &avisos_;
    std::function<void(const std::string &)> aceptar_;
    QLineEdit *texto_ = nullptr;
    bool activada_ = false;
};

} // namespace kesto
