// fondo.cpp — área de dibujo con imagen guardada.
#include "interfaz/ventanas/fondo.h"

#include <QPainter>
#include <QResizeEvent>

namespace kesto {

Fondo::Fondo(QWidget *padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("Fondo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 48);
    ajustarImagen();
}

void Fondo::ajustarImagen()
{
    const QSize tam = size().expandedTo(QSize(1, 1));
    if (imagen_.size() == tam) return;
    imagen_ = QImage(tam, QImage::Format_ARGB32_Premultiplied);
    imagen_.fill(colorFondo());
}

void Fondo::redibujar()
{
    ajustarImagen();
    if (dibujoCompleto_) dibujoCompleto_(imagen_);
    update();
}

void Fondo::pintar(const Dibujo &dibujo)
{
    ajustarImagen();
    dibujo(imagen_);
    update();
}

void Fondo::borrar()
{
    ajustarImagen();
    imagen_.fill(colorFondo());
    update();
}

void Fondo::paintEvent(QPaintEvent *evento)
{
    QPainter p(this);
    p.drawImage(evento->rect(), imagen_, evento->rect());
}

void Fondo::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    ajustarImagen();
    redibujar();
}

} // namespace kesto
