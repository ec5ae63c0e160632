// fondo.h — área de dibujo de la ventana principal: guarda su imagen, que sobrevive a ser tapada,
// y la vuelve a dibujar entera (nunca escalada) cuando cambia de tamaño.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

#include <functional>

namespace kesto {

class Fondo : public QWidget {
    Q_OBJECT
public:
    // Dibuja la imagen entera desde cero (la ventana principal le pasa salidasGraficas).
    using Dibujo = std::function<void(QImage &)>;

    explicit Fondo(QWidget *padre = nullptr);

    static QColor colorFondo() { return QColor(0, 0, 80); }

    void setDibujoCompleto(Dibujo dibujo) { dibujoCompleto_ = std::move(dibujo); }
    // Dibujo completo sobre la imagen guardada y repintado.
    void redibujar();
    // Dibuja encima de la imagen guardada (el dibujo decide si borra antes) y repinta.
    void pintar(const Dibujo &dibujo);
    // Borra la imagen guardada con el color de fondo.
    void borrar();

    const QImage &imagen() const { return imagen_; }

protected:
    void paintEvent(QPaintEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void ajustarImagen();

    QImage imagen_;
    Dibujo dibujoCompleto_;
};

} // namespace kesto
