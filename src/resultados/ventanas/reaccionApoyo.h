// reaccionApoyo.h — ventana modal "Reacciones según ejes globales.": reacción del nudo elegido
// de número menor y lista de los apoyos, que elige otro.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace kesto {

class Sesion;

class ReaccionApoyo : public QDialog {
    Q_OBJECT
public:
    // redibujar: redibujado de la ventana principal tras elegir un apoyo de la lista.
    ReaccionApoyo(Sesion &sesion, std::function<void()> redibujar, QWidget *padre = nullptr);
    void activar();

protected:
    bool event(QEvent *evento) override;

private:
    void mostrarNudo(int nudo);
    void elegirDeLaLista(int fila);

    Sesion &sesion_;
    std::function<void()> redibujar_;
    QLineEdit *nudo_ = nullptr, *rx_ = nullptr, *ry_ = nullptr, *mz_ = nullptr;
    QListWidget *lista_ = nullptr;
    QPushButton *salir_ = nullptr;
    bool activada_ = false;
};

} // namespace kesto
