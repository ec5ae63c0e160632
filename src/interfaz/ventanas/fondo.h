// fondo.h — área de dibujo de la ventana principal: guarda su imagen, que sobrevive a ser tapada,
// y la vuelve a dibujar entera (nunca escalada) cuando cambia de tamaño.
#pragma once

#include <QWidget>

#include <functional>

#include "interfaz/ventanas/lienzoQt.h"

namespace kesto {

class Fondo : public QWidget {
    Q_OBJECT
public:
    // Un dibujo sobre el lienzo del área (la ventana principal le pasa salidasGraficas).
    using Dibujo = std::function<void(Lienzo &)>;

    explicit Fondo(QWidget *padre = nullptr);

    // Dibujo completo que se repite cada vez que cambia el tamaño del área.
    void setDibujoCompleto(Dibujo dibujo) { dibujoCompleto_ = std::move(dibujo); }
    // Dibujo completo sobre la imagen guardada y repintado.
    void redibujar();
    // Dibuja encima de la imagen guardada (el dibujo decide si borra antes) y repinta.
    void pintar(const Dibujo &dibujo);
    // Borra la imagen guardada con el color de fondo del lienzo.
    void borrar();

    Lienzo &lienzo() { return lienzo_; }
    // La imagen guardada, terminada.
    const QImage &imagen() { return lienzo_.imagen(); }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    LienzoImagen lienzo_;
    Dibujo dibujoCompleto_;
};

} // namespace kesto
