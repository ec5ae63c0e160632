// coordenadaNudo.h — ventana "Coordenadas nudo.": mueve un nudo, con vista previa.
#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLineEdit;

namespace kesto {

class Sesion;
class Avisos;
class Lienzo;

class CoordenadaNudo : public QDialog {
    Q_OBJECT
public:
    // pintar: dibuja encima del área de la ventana principal (para la vista previa).
    using Pintar = std::function<void(const std::function<void(Lienzo &)> &)>;
    CoordenadaNudo(Sesion &sesion, Avisos &avisos, Pintar pintar, QWidget *padre = nullptr);

private:
    void mostrarNudo(int n);
    void corregir(QLineEdit *caja, double valor);
    void visualiza();
    void aceptar();
    int nudo() const;

    Sesion &sesion_;
    Avisos &avisos_;
    Pintar pintar_;
    QComboBox *combo_ = nullptr;
    QLineEdit *x_ = nullptr;
    QLineEdit *y_ = nullptr;
    double xRecordada_ = 0;  // unidades del usuario
    double yRecordada_ = 0;
};

} // namespace kesto
