// fondo.cpp — área de dibujo con imagen guardada.
#include "interfaz/ventanas/fondo.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace kesto {

Fondo::Fondo(QWidget *padre) : QWidget(padre), lienzo_(QSize(1024, 768))
{
    setObjectName(QStringLiteral("Fondo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 48);
    lienzo_.borrar();
}

void Fondo::redibujar()
{
    if (dibujoCompleto_) dibujoCompleto_(lienzo_);
    update();
}

void Fondo::pintar(const Dibujo &dibujo)
{
    dibujo(lienzo_);
    update();
}

void Fondo::borrar()
{
    lienzo_.borrar();
    update();
}

void Fondo::paintEvent(QPaintEvent *evento)
{
    QPainter p(this);
    p.drawImage(evento->rect(), lienzo_.imagen(), evento->rect());
}

void Fondo::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    // La imagen nueva tiene el tamaño del área: se dibuja otra vez, nunca se estira la vieja.
    lienzo_.redimensionar(evento->size().expandedTo(QSize(1, 1)));
    lienzo_.borrar();
    redibujar();
}

} // namespace kesto
