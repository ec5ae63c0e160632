// frmAbout.cpp — presentación: dibujo propio, nombre del programa, palabra de la edición y créditos.
#include "interfaz/ventanas/frmAbout.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace kesto {

namespace {

// Las medidas de la ventana se dan en twips (15 por píxel a 96 ppp).
constexpr int px(int twips) { return twips / 15; }

// Creates a centred label with a see-through background, owned by padre, and turns its geometry
// from twips into pixels with px. For example, a y of 240 twips becomes 16 pixels. The colour is
// set on the palette's WindowText role, which QLabel uses for its text.
QLabel *etiqueta(QWidget *padre, const QString &texto, int x, int y, int ancho, int alto,
                 const QFont &fuente, const QColor &color)
{
    auto *l = new QLabel(texto, padre);
    l->setGeometry(px(x), px(y), px(ancho), px(alto));
    l->setFont(fuente);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    return l;
}

// Reduce el tamaño de la fuente hasta que el texto quepa en el ancho dado.
QFont fuenteQueCabe(QFont fuente, const QString &texto, int ancho)
{
    // Lowers the size one point at a time while the text is wider than ancho, so any fraction is
    // kept (36.6 becomes 35.6, then 34.6, and so on). It stops at 8 points even if the text still
    // does not fit.
    while (fuente.pointSizeF() > 8 && QFontMetrics(fuente).horizontalAdvance(texto) > ancho)
        fuente.setPointSizeF(fuente.pointSizeF() - 1);
    return fuente;
}

} // namespace

// Paints a picture of exactly ancho × alto, so callers pass the label's size in pixels. The
// gradient first covers the whole rectangle, so every pixel has a set value before anything else
// is drawn.
QPixmap dibujoPresentacion(int ancho, int alto)
{
    QPixmap imagen(ancho, alto);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient degradado(0, 0, 0, alto);
    degradado.setColorAt(0, QColor(0, 0, 80));
    degradado.setColorAt(1, QColor(0, 0, 0));
    p.fillRect(imagen.rect(), degradado);

    // Pórtico de dos vanos y dos plantas, con los colores del área de dibujo.
    const double x0 = ancho * 0.12, x1 = ancho * 0.5, x2 = ancho * 0.88;
    // Pixel y grows downward, so y0 is the ground line and y2 is the top beam. With alto 480 they
    // are 412.8, 288 and 163.2.
    const double y0 = alto * 0.86, y1 = alto * 0.6, y2 = alto * 0.34;
    const QColor barra(255, 255, 255), momento(0, 255, 255), apoyo(0, 255, 0), carga(255, 128, 0);

    // Cargas repartidas sobre las vigas.
    p.setPen(QPen(carga, 1));
    // For each beam, a line h above it spans both bays, with 21 ticks down to the beam. Both ends
    // get a tick because j runs from 0 to 20.
    for (const double y : {y1, y2}) {
        const double h = alto * 0.045;
        p.drawLine(QPointF(x0, y - h), QPointF(x2, y - h));
        for (int j = 0; j <= 20; ++j) {
            const double x = x0 + (x2 - x0) * j / 20.0;
            p.drawLine(QPointF(x, y - h), QPointF(x, y));
        }
    }

    // Leyes de momentos de las vigas: parábolas bajo cada vano.
    p.setPen(QPen(momento, 1));
    for (const double y : {y1, y2}) {
        for (const auto &[a, b] : {std::pair{x0, x1}, std::pair{x1, x2}}) {
            // The curve starts 0.025·alto above the beam, which matches m = -0.5 at s = 0
            // (0.05·alto·-0.5). The first drawLine joins the beam to that starting point.
            QPainterPath ley(QPointF(a, y - alto * 0.025));
            p.drawLine(QPointF(a, y), ley.currentPosition());
            for (int j = 1; j <= 20; ++j) {
                const double s = j / 20.0;
                // Momento negativo en los apoyos y positivo en el centro del vano.
                const double m = 4 * s * (1 - s) - 0.5;
                // At mid-span, s = 0.5 gives m = 0.5, so the curve lies 0.025·alto below the beam.
                // At s = 1 it is back above the beam. Each of the 20 vertical lines hatches the
                // area between beam and curve.
                const QPointF punto(a + (b - a) * s, y + alto * 0.05 * m);
                ley.lineTo(punto);
                p.drawLine(QPointF(punto.x(), y), punto);
            }
            p.drawPath(ley);
        }
    }

    // Barras.
    p.setPen(QPen(barra, 2));
    // The bars are drawn after the loads and the moment diagrams, so the white frame stays on top
    // of them.
    for (const double x : {x0, x1, x2}) p.drawLine(QPointF(x, y0), QPointF(x, y2));
    p.drawLine(QPointF(x0, y1), QPointF(x2, y1));
    p.drawLine(QPointF(x0, y2), QPointF(x2, y2));

    // Empotramientos.
    p.setPen(QPen(apoyo, 1));
    for (const double x : {x0, x1, x2}) {
        p.drawLine(QPointF(x - 12, y0), QPointF(x + 12, y0));
        // k takes the values -8, -3, 2, 7 and 12, giving five short diagonals hanging below a base
        // line that spans x ± 12.
        for (int k = -8; k <= 12; k += 5) p.drawLine(QPointF(x + k, y0), QPointF(x + k - 5, y0 + 5));
    }
    return imagen;
}

// The window has no frame. Its size of 4848 × 8304 twips comes to 323 × 553 pixels, because px
// truncates.
FrmAbout::FrmAbout(QWidget *padre) : QDialog(padre, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Acerca de..."));
    setModal(true);
    setFixedSize(px(4848), px(8304));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::black);
    setPalette(fondo);

    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    // The picture fills the left strip, 204 × 480 pixels. The letter column starts at 3960 twips,
    // which is 264 pixels.
    Image1_->setGeometry(0, 0, px(3072), px(7200));
    Image1_->setPixmap(dibujoPresentacion(px(3072), px(7200)));

    const QColor rojo(192, 0, 0);
    QFont fuenteNombre(QStringLiteral("Arial"));
    fuenteNombre.setPointSizeF(36.6);
    fuenteNombre.setBold(true);
    const QString nombre = QStringLiteral("KESTO2D");
    // The label is px(3132) = 208 pixels wide, and fuenteQueCabe gets that same width. The font
    // therefore shrinks until the name fits the label.
    lblName_ = etiqueta(this, nombre, 0, 240, 3132, 852,
                        fuenteQueCabe(fuenteNombre, nombre, px(3132)), rojo);
    lblName_->setObjectName(QStringLiteral("lblName"));

    QFont fuenteLetra(QStringLiteral("Arial"));
    fuenteLetra.setPointSizeF(26.4);
    const QString letras = QStringLiteral("CORVEL");
    for (int i = 0; i < letras.size(); ++i) {
        const bool cuarta = i == 3;
        // Letter i sits at px(1440 + 600·i), which is 96, 136, 176, 216, 256 and 296 pixels. Each
        // letter is 32 pixels square, except the fourth, which is 40 pixels tall.
        QLabel *l = etiqueta(this, letras.mid(i, 1), 3960, 1440 + 600 * i, 492, cuarta ? 612 : 492,
                             fuenteLetra, rojo);
        // Because index 3 is skipped, the names run lblLetra1, 2, 3, 5 and 6.
        l->setObjectName(cuarta ? QStringLiteral("lblVersion") : QStringLiteral("lblLetra%1").arg(i + 1));
        if (cuarta)
            lblVersion_ = l;
        else
            l->installEventFilter(this);  // las demás letras no cierran la ventana
    }

    QFont fuenteDesc(QStringLiteral("MS Sans Serif"));
    fuenteDesc.setPointSizeF(9.6);
    fuenteDesc.setBold(true);
    // At 720 and 7200 twips, this label starts at pixel 48 and 480, right under the picture, whose
    // height ends at 480. It is 216 × 72 pixels and wraps its two lines.
    lblDesc_ = etiqueta(this,
                        QStringLiteral("Análisis elástico de pórticos y celosías planas\n"
                                       "Versión %1")
                            .arg(QStringLiteral(KESTO_VERSION_PROGRAMA)),
                        720, 7200, 3252, 1092, fuenteDesc, Qt::white);
    lblDesc_->setObjectName(QStringLiteral("lblDesc"));
    lblDesc_->setWordWrap(true);

    // La imagen y las etiquetas que cierran pasan el clic a la ventana.
    for (QLabel *l : {Image1_, lblName_, lblVersion_, lblDesc_}) l->installEventFilter(this);

    // A single five-second shot closes the window through Cerrar if nothing has been clicked
    // first. The timer is a child of the dialog, so it goes away with it.
    tmrAbout_ = new QTimer(this);
    tmrAbout_->setObjectName(QStringLiteral("tmrAbout"));
    tmrAbout_->setInterval(5000);
    tmrAbout_->setSingleShot(true);
    connect(tmrAbout_, &QTimer::timeout, this, &FrmAbout::Cerrar);
    tmrAbout_->start();

    // Centrada en la pantalla.
    if (const QScreen *pantalla = QGuiApplication::primaryScreen())
        move(pantalla->availableGeometry().center() - rect().center());
}

// Stopping the timer means that a click made before the five seconds leaves no pending timeout
// that could call accept a second time.
void FrmAbout::Cerrar()
{
    tmrAbout_->stop();
    accept();
}

void FrmAbout::mouseReleaseEvent(QMouseEvent *evento)
{
    // Only left or right releases that reach the dialog itself close it; other buttons do nothing.
    if (evento->button() == Qt::LeftButton || evento->button() == Qt::RightButton) Cerrar();
}

bool FrmAbout::eventFilter(QObject *objeto, QEvent *evento)
{
    // Every release on a watched object is consumed by returning true. The picture and the four
    // listed labels close on any button, not just left or right. The other letters swallow the
    // release, so it never reaches the dialog's mouseReleaseEvent.
    if (evento->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(objeto, evento);
    if (objeto == Image1_ || objeto == lblName_ || objeto == lblVersion_ || objeto == lblDesc_)
        Cerrar();
    return true;
}

} // namespace kesto
