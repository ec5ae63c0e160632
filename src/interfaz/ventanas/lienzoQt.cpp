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
// Textos compuestos que se guardan como mucho.
constexpr std::size_t kTextosGuardados = 20000;

// Both coordinates must be finite. Every drawing call checks this first, so NaN or infinity never
// reaches QPainter.
bool finito(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Recorta el segmento p1–p2 al rectángulo [x0, x1] × [y0, y1] (Liang–Barsky). Falso si queda
// fuera del todo.
bool recortar(QPointF &p1, QPointF &p2, double x0, double y0, double x1, double y1)
{
    const auto dentro = [&](const QPointF &p) {
        return p.x() >= x0 && p.x() <= x1 && p.y() >= y0 && p.y() <= y1;
    };
    // If both ends are already inside, the segment is left as it is and the parametric work is
    // skipped.
    if (dentro(p1) && dentro(p2)) return true;
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    double t0 = 0.0, t1 = 1.0;
    // Index i stands for the left, right, top and bottom edges in turn. t runs from 0 at p1 to 1
    // at p2, and [t0, t1] is the part of the segment still inside.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {p1.x() - x0, x1 - p1.x(), p1.y() - y0, y1 - p1.y()};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge is either fully outside it (q < 0) or never crosses it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        // A negative p marks an entering edge, which raises t0; a positive p marks a leaving edge,
        // which lowers t1. For example, with p1 = (-10, 5), p2 = (10, 5) and x0 = 0, the left edge
        // gives r = -10 / -20 = 0.5, so p1 becomes (0, 5).
        if (p[i] < 0.0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
    }
    // a keeps the original start, so both new ends are measured from the same point whichever one
    // is set first.
    const QPointF a = p1;
    if (t1 < 1.0) p2 = QPointF(a.x() + t1 * dx, a.y() + t1 * dy);
    if (t0 > 0.0) p1 = QPointF(a.x() + t0 * dx, a.y() + t0 * dy);
    return true;
}

QColor aQColor(Color c) { return QColor(c.r, c.g, c.b); }

} // namespace

LienzoQt::LienzoQt(QPaintDevice *dispositivo) : dispositivo_(dispositivo) { medirDispositivo(); }

// The destructor flushes queued lines and ends the painter, so anything still pending reaches the
// device.
LienzoQt::~LienzoQt() { terminar(); }

void LienzoQt::fijarDispositivo(QPaintDevice *dispositivo)
{
    terminar();
    // Prepared texts are dropped only when the device really changes, because they were composed
    // for the old device's resolution.
    if (dispositivo != dispositivo_) textos_.clear();  // compuestos para otra resolución
    dispositivo_ = dispositivo;
    medirDispositivo();
}

void LienzoQt::medirDispositivo()
{
    // Without a usable device, the logical kAncho × kAlto size is used, so the pixel size is never
    // zero.
    if (dispositivo_ && dispositivo_->width() > 0 && dispositivo_->height() > 0) {
        anchoPx_ = dispositivo_->width();
        altoPx_ = dispositivo_->height();
    } else {
        anchoPx_ = kAncho;
        altoPx_ = kAlto;
    }
}

void LienzoQt::terminar()
{
    // Clearing the applied flags forces the next painter to set its pen and font again. pixeles_
    // is cleared because it points into image memory that is only tied to this session.
    if (!pintor_) return;
    volcarLineas();
    pintor_->end();
    pintor_.reset();
    plumaAplicada_ = false;
    letraAplicada_ = false;
    pixeles_ = nullptr;
    lineaDirectaActiva_ = false;
}

QPainter *LienzoQt::pintor()
{
    if (pintor_) return &*pintor_;
    // The painter is opened on the first use. It returns null when there is no device or the
    // device has zero size.
    if (!dispositivo_ || dispositivo_->width() <= 0 || dispositivo_->height() <= 0) return nullptr;
    medirDispositivo();
    pintor_.emplace();
    // begin separa la imagen de sus copias: desde aquí su memoria es solo de esta sesión.
    if (!pintor_->begin(dispositivo_)) {
        pintor_.reset();
        return nullptr;
    }
    pintor_->setRenderHint(QPainter::Antialiasing, suavizado_);
    pintor_->setRenderHint(QPainter::TextAntialiasing, true);
    pintor_->setBrush(Qt::NoBrush);
    plumaAplicada_ = false;
    letraAplicada_ = false;
    pixeles_ = nullptr;
    // Writing pixels directly is only allowed without antialiasing, on a QImage whose format has
    // 32 bits per pixel. That is why bytesPerLine / 4 gives the row stride in pixels.
    if (!suavizado_ && dispositivo_->devType() == QInternal::Image) {
        auto *img = static_cast<QImage *>(dispositivo_);
        const auto formato = img->format();
        if (formato == QImage::Format_RGB32 || formato == QImage::Format_ARGB32_Premultiplied ||
            formato == QImage::Format_ARGB32) {
            pixeles_ = reinterpret_cast<std::uint32_t *>(img->bits());
            pixelesPorFila_ = img->bytesPerLine() / 4;
        }
    }
    return &*pintor_;
}

void LienzoQt::aplicarPluma()
{
    // Nothing changes if colour, style and width all match the pen that is already set.
    if (plumaAplicada_ && colorAplicado_ == colorPluma() && estiloAplicado_ == estiloPluma() &&
        anchoAplicado_ == anchoPluma())
        return;
    // Queued lines are drawn with the current pen when they are flushed, so they must go out
    // before the pen changes.
    volcarLineas();
    QPainter *p = pintor();
    if (!p) return;
    // El ancho se da en píxeles de pantalla; en un dispositivo de más resolución (impresora)
    // se agranda en proporción.
    const double dpi = dispositivo_->logicalDpiX();
    // On a 600 dpi printer, pixel is 6.25, so a width of 2 becomes 12.5 device pixels. A cosmetic
    // pen keeps that width regardless of the painter's transform.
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
    // The direct path applies only to solid pens one pixel wide on a device of 96 dpi or less.
    lineaDirectaActiva_ = pixeles_ && anchoPluma() == 1 && pixel == 1.0 &&
                          estiloPluma() == EstiloLinea::Continua;
    colorDirecto_ = qRgb(colorPluma().r, colorPluma().g, colorPluma().b);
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
    // A size of zero or less falls back to 1 point, so QFont never gets an invalid size.
    f.setPointSizeF(tamanoLetra() > 0 ? tamanoLetra() : 1.0);
    f.setBold(negrita());
    return f;
}

void LienzoQt::aplicarLetra(QPainter &p)
{
    // The ascent is measured with the device's own metrics. Cached static texts are keyed by
    // string only, so the whole cache is cleared when the size or bold setting changes.
    if (letraAplicada_ && tamanoAplicado_ == tamanoLetra() && negritaAplicada_ == negrita()) return;
    const QFont f = letra();
    p.setFont(f);
    ascenso_ = QFontMetricsF(f, dispositivo_).ascent();
    if (tamanoTextos_ != tamanoLetra() || negritaTextos_ != negrita()) {
        textos_.clear();
        tamanoTextos_ = tamanoLetra();
        negritaTextos_ = negrita();
    }
    letraAplicada_ = true;
    tamanoAplicado_ = tamanoLetra();
    negritaAplicada_ = negrita();
}

void LienzoQt::borrar()
{
    // Queued lines are discarded, because the fill would cover them anyway. The fill then paints
    // the whole device in the background colour.
    lineas_.clear();
    QPainter *p = pintor();
    if (!p) return;
    p->fillRect(QRect(0, 0, dispositivo_->width(), dispositivo_->height()),
                aQColor(colorFondo()));
}

void LienzoQt::lineaDirecta(QPointF a, QPointF b)
{
    // Recorte exacto a la imagen y Bresenham entre los píxeles de los extremos.
    if (!recortar(a, b, 0.0, 0.0, anchoPx_ - 1e-6, altoPx_ - 1e-6)) return;
    // El recorte con coordenadas enormes deja errores de redondeo: se acota cada extremo.
    const int xMax = static_cast<int>(anchoPx_) - 1;
    const int yMax = static_cast<int>(altoPx_) - 1;
    const auto columna = [&](double x) { return std::clamp(static_cast<int>(std::floor(x)), 0, xMax); };
    const auto fila = [&](double y) { return std::clamp(static_cast<int>(std::floor(y)), 0, yMax); };
    int x0 = columna(a.x());
    int y0 = fila(a.y());
    const int x1 = columna(b.x());
    const int y1 = fila(b.y());
    const int dx = std::abs(x1 - x0);
    const int dy = -std::abs(y1 - y0);
    const int pasoX = x0 < x1 ? 1 : -1;
    const int pasoY = y0 < y1 ? 1 : -1;
    // This is Bresenham with dy kept negative. e2 decides whether to step in x, in y, or in both.
    // From (0,0) to (3,1) it sets (0,0), (1,0), (2,1) and (3,1).
    int error = dx + dy;
    for (;;) {
        pixeles_[y0 * pixelesPorFila_ + x0] = colorDirecto_;
        if (x0 == x1 && y0 == y1) break;
        const int e2 = 2 * error;
        if (e2 >= dy) {
            error += dy;
            x0 += pasoX;
        }
        if (e2 <= dx) {
            error += dx;
            y0 += pasoY;
        }
    }
}

void LienzoQt::linea(double u1, double v1, double u2, double v2)
{
    if (!finito(u1, v1) || !finito(u2, v2)) return;
    aplicarPluma();
    // aplicarPluma has already tried to open the painter. If it is still null, the device cannot
    // be drawn on.
    if (!pintor_) return;
    QPointF a = aPixel(u1, v1);
    QPointF b = aPixel(u2, v2);
    // Direct lines go straight into the image memory. They skip QPainter and the batch.
    if (lineaDirectaActiva_) {
        lineaDirecta(a, b);
        return;
    }
    // Fuera del dispositivo (o con coordenadas enormes al ampliar) se recorta antes de pintar.
    if (!recortar(a, b, -kHolgura, -kHolgura, anchoPx_ + kHolgura, altoPx_ + kHolgura)) return;
    lineas_.emplace_back(a, b);
    // Lines are sent in batches of up to 4096 per drawLines call.
    if (lineas_.size() >= kLineasPorLote) volcarLineas();
}

void LienzoQt::punto(double u, double v)
{
    if (!finito(u, v)) return;
    aplicarPluma();
    QPainter *p = pintor();
    if (!p) return;
    // Points, circles, arcs and text all flush the queued lines first, so shapes keep the order in
    // which they were asked for.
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
    // The radius is scaled by escalaX alone, so a circle stays round even if the two axis scales
    // differ.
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
    // A negative sweep has a full turn added, so the arc always runs counterclockwise from inicio
    // to fin. For example, inicio 3π/2 and fin 0 give -270°, which becomes 90°.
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
    aplicarLetra(*p);
    const QPointF esquina = aPixel(u, v);
    // Fuera de la imagen no se compone el texto.
    if (esquina.x() > anchoPx_ || esquina.y() > altoPx_ || esquina.y() < -4 * ascenso_ ||
        esquina.x() < -anchoPx_)
        return;
    // The cache is bounded by clearing it completely once it holds more than 20000 texts.
    if (textos_.size() > kTextosGuardados) textos_.clear();
    auto [it, nuevo] = textos_.try_emplace(std::string(s));
    if (nuevo) {
        it->second.setText(QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
        it->second.setTextFormat(Qt::PlainText);
        it->second.setPerformanceHint(QStaticText::AggressiveCaching);
        // A new entry is prepared with the identity transform and the painter's current font.
        // aplicarLetra has just made that font match the cache.
        it->second.prepare(QTransform(), p->font());
    }
    p->drawStaticText(esquina, it->second);
}

double LienzoQt::anchoTexto(std::string_view s)
{
    const QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const QFontMetricsF medidas = dispositivo_ ? QFontMetricsF(letra(), dispositivo_)
                                               : QFontMetricsF(letra());
    // The width is measured in device pixels, using the device's metrics when there is a device,
    // and divided by escalaX to give lienzo units.
    return medidas.horizontalAdvance(t) / escalaX();
}

double LienzoQt::altoTexto(std::string_view)
{
    const QFontMetricsF medidas = dispositivo_ ? QFontMetricsF(letra(), dispositivo_)
                                               : QFontMetricsF(letra());
    // The string is ignored. The height is the font's line height divided by escalaY.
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
    // Detaching first ends any painter on the old image before imagen_ is replaced. Switching the
    // device also empties the text cache. The new image is at least 1 × 1 and filled with the
    // background colour.
    fijarDispositivo(nullptr);
    imagen_ = QImage(tamano.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    imagen_.fill(aQColor(colorFondo()));
    fijarDispositivo(&imagen_);
}

const QImage &LienzoImagen::imagen()
{
    // The painter is ended first, so queued lines are in the image and no painting session is
    // still open when the caller reads it.
    terminar();
    return imagen_;
}

} // namespace kesto
