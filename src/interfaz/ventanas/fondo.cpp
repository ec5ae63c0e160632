// fondo.cpp — área de dibujo con imagen guardada, eventos del ratón y banda elástica.
#include "interfaz/ventanas/fondo.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>

#include <cmath>

#include "interfaz/vista.h"

namespace kesto {

Fondo::Fondo(QWidget *padre) : QWidget(padre), lienzo_(QSize(1024, 768))
{
    setObjectName(QStringLiteral("Fondo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(64, 48);
    // La forma del puntero cambia al pasar sobre un nudo aunque no haya botón pulsado.
    setMouseTracking(true);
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

QPointF Fondo::aLienzo(QPointF pixel) const
{
    const double ancho = std::max(1, width());
    const double alto = std::max(1, height());
    return QPointF(lienzo_.origenX() + pixel.x() * Lienzo::kAncho / ancho,
                   lienzo_.origenY() - pixel.y() * Lienzo::kAlto / alto);
}

QRect Fondo::rectanguloBanda() const
{
    const Banda &b = puntero_.banda;
    const QPointF a = aPixel(b.x1, b.y1);
    const QPointF c = aPixel(b.x2, b.y2);
    return QRect(QPoint(static_cast<int>(std::lround(a.x())), static_cast<int>(std::lround(a.y()))),
                 QPoint(static_cast<int>(std::lround(c.x())), static_cast<int>(std::lround(c.y()))))
        .normalized();
}

QRegion Fondo::zonaBanda() const
{
    if (!puntero_.banda.arrastrando) return {};
    // Solo el contorno, con un píxel de holgura a cada lado.
    const QRect r = rectanguloBanda();
    QRegion zona;
    zona += QRect(r.left() - 1, r.top() - 1, r.width() + 2, 3);
    zona += QRect(r.left() - 1, r.bottom() - 1, r.width() + 2, 3);
    zona += QRect(r.left() - 1, r.top() - 1, 3, r.height() + 2);
    zona += QRect(r.right() - 1, r.top() - 1, 3, r.height() + 2);
    return zona;
}

void Fondo::paintEvent(QPaintEvent *evento)
{
    QPainter p(this);
    const QImage &imagen = lienzo_.imagen();
    for (const QRect &r : evento->region()) p.drawImage(r, imagen, r);
    if (puntero_.banda.arrastrando) {
        // Contorno punteado de un píxel que invierte lo que hay debajo; la imagen guardada no se
        // toca, así que al moverse o terminar no deja rastro.
        p.setClipRegion(evento->region());
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        QPen pluma(Qt::black, 1, Qt::DotLine);
        pluma.setCosmetic(true);
        p.setPen(pluma);
        p.setBrush(Qt::NoBrush);
        const QRect r = rectanguloBanda();
        p.drawRect(r.adjusted(0, 0, -1, -1).normalized());
    }
}

void Fondo::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    // La imagen nueva tiene el tamaño del área: se dibuja otra vez, nunca se estira la vieja.
    lienzo_.redimensionar(evento->size().expandedTo(QSize(1, 1)));
    lienzo_.borrar();
    redibujar();
}

void Fondo::mousePressEvent(QMouseEvent *evento)
{
    if (!manejo_.vista) return QWidget::mousePressEvent(evento);
    const QPointF l = aLienzo(evento->position());
    const bool izquierdo = evento->button() == Qt::LeftButton;
    pulsarPuntero(puntero_, manejo_.vista(), l.x(), l.y(), izquierdo);
    if (izquierdo) update(zonaBanda());
}

void Fondo::mouseMoveEvent(QMouseEvent *evento)
{
    if (!manejo_.vista) return QWidget::mouseMoveEvent(evento);
    const QPointF l = aLienzo(evento->position());
    const QRegion antes = zonaBanda();
    if (moverPuntero(puntero_, l.x(), l.y(), evento->buttons().testFlag(Qt::LeftButton)))
        update(antes + zonaBanda());
    if (manejo_.forma) {
        const FormaPuntero f = manejo_.forma(l.x(), l.y());
        const Qt::CursorShape forma = f == FormaPuntero::Cruz ? Qt::CrossCursor : Qt::ArrowCursor;
        if (cursor().shape() != forma) setCursor(forma);
    }
}

void Fondo::mouseReleaseEvent(QMouseEvent *evento)
{
    if (!manejo_.vista) return QWidget::mouseReleaseEvent(evento);
    const QPointF l = aLienzo(evento->position());
    const QRegion antes = zonaBanda();
    const Rectangulo r = soltarPuntero(puntero_, manejo_.vista(), l.x(), l.y(),
                                       evento->button() == Qt::LeftButton);
    if (!antes.isEmpty()) update(antes);
    const bool modificador =
        evento->modifiers().testAnyFlags(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (manejo_.soltado) manejo_.soltado(r, modificador);
}

void Fondo::changeEvent(QEvent *evento)
{
    // La activación de la ventana principal termina la banda.
    if (evento->type() == QEvent::ActivationChange && puntero_.banda.arrastrando) {
        const QRegion antes = zonaBanda();
        terminarBanda(puntero_);
        update(antes);
    }
    QWidget::changeEvent(evento);
}

} // namespace kesto
