// fondo.h — área de dibujo de la ventana principal: guarda su imagen, que sobrevive a ser tapada,
// y la vuelve a dibujar entera (nunca escalada) cuando cambia de tamaño. Convierte los eventos
// del ratón en llamadas al núcleo del puntero y pinta la banda elástica encima de la imagen.
#pragma once

#include <QWidget>

#include <functional>

#include "interfaz/puntero.h"
#include "interfaz/ventanas/lienzoQt.h"

namespace kesto {

struct EstadoVista;

class Fondo : public QWidget {
    Q_OBJECT
public:
    // Un dibujo sobre el lienzo del área (la ventana principal le pasa salidasGraficas).
    using Dibujo = std::function<void(Lienzo &)>;

    // Lo que el área pregunta y avisa sobre el puntero (lo pone la sala de geometría).
    struct ManejoPuntero {
        std::function<const EstadoVista &()> vista;          // para pasar del lienzo al mundo
        std::function<FormaPuntero(double u, double v)> forma;  // forma en (u, v) del lienzo
        // Suelta de un botón con los puntos ordenados; modificador: Mayúsculas, Control o Alt.
        std::function<void(const Rectangulo &r, bool modificador)> soltado;
    };

    explicit Fondo(QWidget *padre = nullptr);

    // Dibujo completo que se repite cada vez que cambia el tamaño del área.
    void setDibujoCompleto(Dibujo dibujo) { dibujoCompleto_ = std::move(dibujo); }
    // Dibujo completo sobre la imagen guardada y repintado.
    void redibujar();
    // Dibuja encima de la imagen guardada (el dibujo decide si borra antes) y repinta.
    void pintar(const Dibujo &dibujo);
    // Borra la imagen guardada con el color de fondo del lienzo.
    void borrar();

    void fijarManejoPuntero(ManejoPuntero manejo) { manejo_ = std::move(manejo); }
    const EstadoPuntero &puntero() const { return puntero_; }
    // Píxel del área → unidades de lienzo, con las coordenadas del último dibujo.
    QPointF aLienzo(QPointF pixel) const;
    // Unidades de lienzo → píxel del área.
    QPointF aPixel(double u, double v) const { return lienzo_.aPixel(u, v); }

    Lienzo &lienzo() { return lienzo_; }
    // La imagen guardada, terminada.
    const QImage &imagen() { return lienzo_.imagen(); }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    void mousePressEvent(QMouseEvent *evento) override;
    void mouseMoveEvent(QMouseEvent *evento) override;
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void changeEvent(QEvent *evento) override;

private:
    // Rectángulo de la banda en píxeles y la zona que ocupa su contorno.
    QRect rectanguloBanda() const;
    QRegion zonaBanda() const;

    LienzoImagen lienzo_;
    Dibujo dibujoCompleto_;
    ManejoPuntero manejo_;
    EstadoPuntero puntero_;
};

} // namespace kesto
