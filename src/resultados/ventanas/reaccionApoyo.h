// reaccionApoyo.h — ventana modal "Reacciones según ejes globales.": reacción del nudo elegido
// de número menor y lista de los apoyos, que elige otro.
#pragma once

#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

class ReaccionApoyo : public VentanaModal {
    Q_OBJECT
public:
    // redibujar: redibujado de la ventana principal tras elegir un apoyo de la lista.
    ReaccionApoyo(Sesion &sesion, std::function<void()> redibujar, QWidget *padre = nullptr);
    void activar() override;

private:
    void mostrarNudo(int nudo);
    void elegirDeLaLista(int fila);

    QLineEdit *nudo_ = nullptr, *rx_ = nullptr, *ry_ = nullptr, *mz_ = nullptr;
    QListWidget *lista_ = nullptr;
};

} // namespace kesto
