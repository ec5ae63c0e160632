// lienzoQt.cpp — Lienzo sobre QPainter: transformación del lienzo lógico a píxeles, pluma en
// caché, líneas agrupadas y recortadas, textos sin estirar.
#include "interfaz/ventanas/lienzoQt.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace kesto {

namespace {

// Líneas pendientes antes de volcarlas al QPainter.
constexpr std::size_t kLineasPorLote = 4096;
// Holgura alrededor del dispositivo dentro de la que no se recorta (píxeles).
constexpr double kHolgura = 64.0;

bool finito(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Recorta el segmento p1–p2 al rectángulo [x0, x1] × [y0, y1] (Liang–Barsky). Falso si queda
// fuera del todo.
bool recortar(QPointF &p1, QPointF &p2, double x0, double y0, double x1, double y1)
{
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    double t0 = 0.0, t1 = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {p1.x() - x0, x1 - p1.x(), p1.y() - y0, y1 - p1.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    const QPointF a = p1;
    if (t1 < 1.0) p2 = QPointF(a.x() + t1 * dx, a.y() + t1 * dy);
    if (t0 > 0.0) p1 = QPointF(a.x() + t0 * dx, a.y() + t0 * dy);
    return true;
}

QColor aQColor(Color c) { return QColor(c.r, c.g, c.b); }

} // namespace

LienzoQt::LienzoQt(QPaintDevice *dispositivo) : dispositivo_(dispositivo) {}

LienzoQt::~LienzoQt() { terminar(); }

void LienzoQt::fijarDispositivo(QPaintDevice *dispositivo)
{
    terminar();
    dispositivo_ = dispositivo;
}

void LienzoQt::terminar()
{
    if (!pintor_) return;
    volcarLineas();
    pintor_->end();
    pintor_.reset();
    plumaAplicada_ = false;
}

QPainter *LienzoQt::pintor()
{
    if (pintor_) return &*pintor_;
    if (!dispositivo_ || dispositivo_->width() <= 0 || dispositivo_->height() <= 0) return nullptr;
    pintor_.emplace();
    if (!pintor_->begin(dispositivo_)) {
        pintor_.reset();
        return nullptr;
    }
    pintor_->setRenderHint(QPainter::Antialiasing, suavizado_);
    pintor_->setRenderHint(QPainter::TextAntialiasing, true);
    pintor_->setBrush(Qt::NoBrush);
    plumaAplicada_ = false;
    return &*pintor_;
}

double LienzoQt::escalaX() const
{
    return dispositivo_ ? dispositivo_->width() / kAncho : 1.0;
}

double LienzoQt::escalaY() const
{
    return dispositivo_ ? dispositivo_->height() / kAlto : 1.0;
}

QPointF LienzoQt::aPixel(double u, double v) const
{
    return QPointF((u - origenX()) * escalaX(), (origenY() - v) * escalaY());
}

void LienzoQt::aplicarPluma()
{
    if (plumaAplicada_ && colorAplicado_ == colorPluma() && estiloAplicado_ == estiloPluma() &&
        anchoAplicado_ == anchoPluma())
        return;
    volcarLineas();
    QPainter *p = pintor();
    if (!p) return;
    // El ancho se da en píxeles de pantalla; en un dispositivo de más resolución (impresora)
    // se agranda en proporción.
    const double dpi = dispositivo_->logicalDpiX();
    const double pixel = dpi > 96.0 ? dpi / 96.0 : 1.0;
    QPen pluma(aQColor(colorPluma()));
    pluma.setWidthF(anchoPluma() * pixel);
    pluma.setCosmetic(true);
    pluma.setStyle(estiloPluma() == EstiloLinea::Punteada ? Qt::DotLine : Qt::SolidLine);
    pluma.setCapStyle(Qt::FlatCap);
    p->setPen(pluma);
    plumaAplicada_ = true;
    colorAplicado_ = colorPluma();
    estiloAplicado_ = estiloPluma();
    anchoAplicado_ = anchoPluma();
}

void LienzoQt::volcarLineas()
{
    if (lineas_.empty()) return;
    if (pintor_) pintor_->drawLines(lineas_.data(), static_cast<int>(lineas_.size()));
    lineas_.clear();
}

QFont LienzoQt::letra() const
{
    QFont f;
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(tamanoLetra() > 0 ? tamanoLetra() : 1.0);
    f.setBold(negrita());
    return f;
}

void LienzoQt::borrar()
{
    lineas_.clear();
    QPainter *p = pintor();
    if (!p) return;
    p->fillRect(QRect(0, 0, dispositivo_->width(), dispositivo_->height()),
                aQColor(colorFondo()));
}

void LienzoQt::linea(double u1, double v1, double u2, double v2)
{
    if (!finito(u1, v1) || !finito(u2, v2)) return;
    aplicarPluma();
    if (!pintor_) return;
    QPointF a = aPixel(u1, v1);
    QPointF b = aPixel(u2, v2);
    // Fuera del dispositivo (o con coordenadas enormes al ampliar) se recorta antes de pintar.
    const double ancho = dispositivo_->width();
    const double alto = dispositivo_->height();
    if (!recortar(a, b, -kHolgura, -kHolgura, ancho + kHolgura, alto + kHolgura)) return;
    lineas_.emplace_back(a, b);
    if (lineas_.size() >= kLineasPorLote) volcarLineas();
}

void LienzoQt::punto(double u, double v)
{
    if (!finito(u, v)) return;
    aplicarPluma();
    QPainter *p = pintor();
    if (!p) return;
    volcarLineas();
    p->drawPoint(aPixel(u, v));
}

void LienzoQt::circulo(double u, double v, double r, bool relleno)
{
    if (!finito(u, v) || !std::isfinite(r) || r < 0) return;
    aplicarPluma();
    QPainter *p = pintor();
    if (!p) return;
    volcarLineas();
    const QPointF c = aPixel(u, v);
    const double rp = r * escalaX();
    if (relleno) p->setBrush(aQColor(colorPluma()));
    p->drawEllipse(c, rp, rp);
    if (relleno) p->setBrush(Qt::NoBrush);
}

void LienzoQt::arco(double u, double v, double r, double inicio, double fin)
{
    if (!finito(u, v) || !std::isfinite(r) || r < 0 || !finito(inicio, fin)) return;
    aplicarPluma();
    QPainter *p = pintor();
    if (!p) return;
    volcarLineas();
    const QPointF c = aPixel(u, v);
    const double rp = r * escalaX();
    const double grados = 180.0 / std::numbers::pi;
    double recorrido = (fin - inicio) * grados;
    if (recorrido < 0) recorrido += 360.0;
    // Ángulos de Qt en dieciseisavos de grado, positivos en sentido antihorario en pantalla.
    p->drawArc(QRectF(c.x() - rp, c.y() - rp, 2 * rp, 2 * rp),
               static_cast<int>(std::lround(inicio * grados * 16)),
               static_cast<int>(std::lround(recorrido * 16)));
}

void LienzoQt::texto(double u, double v, std::string_view s)
{
    if (!finito(u, v) || s.empty()) return;
    aplicarPluma();
    QPainter *p = pintor();
    if (!p) return;
    volcarLineas();
    const QFont f = letra();
    if (p->font() != f) p->setFont(f);
    const QPointF esquina = aPixel(u, v);
    const QFontMetricsF medidas(f, dispositivo_);
    p->drawText(QPointF(esquina.x(), esquina.y() + medidas.ascent()),
                QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

double LienzoQt::anchoTexto(std::string_view s)
{
    const QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const QFontMetricsF medidas = dispositivo_ ? QFontMetricsF(letra(), dispositivo_)
                                               : QFontMetricsF(letra());
    return medidas.horizontalAdvance(t) / escalaX();
}

double LienzoQt::altoTexto(std::string_view)
{
    const QFontMetricsF medidas = dispositivo_ ? QFontMetricsF(letra(), dispositivo_)
                                               : QFontMetricsF(letra());
    return medidas.height() / escalaY();
}

// ---- LienzoImagen --------------------------------------------------------------------------

LienzoImagen::LienzoImagen(QSize tamano)
{
    redimensionar(tamano);
}

LienzoImagen::~LienzoImagen() { terminar(); }

void LienzoImagen::redimensionar(QSize tamano)
{
    fijarDispositivo(nullptr);
    imagen_ = QImage(tamano.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    imagen_.fill(aQColor(colorFondo()));
    fijarDispositivo(&imagen_);
}

const QImage &LienzoImagen::imagen()
{
    terminar();
    return imagen_;
}

} // namespace kesto
