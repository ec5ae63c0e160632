// nuevaMalla.cpp — ventana "Nueva malla de la estructura".
#include "modelo/ventanas/nuevaMalla.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comun/avisos.h"
#include "comun/teclaDecimal.h"
#include "modelo/generadores.h"

namespace kesto {

namespace {

// Texto visible de una etiqueta con su atajo ("&Luces de vanos" -> "Luces de vanos").
QString sinAtajo(QString t) { return t.remove(QLatin1Char('&')); }

} // namespace

// Builds the controls only. Captions, initial texts, title and visibility are set in showEvent
// because they depend on datos_ (truss or not, length unit).
NuevaMalla::NuevaMalla(const Datos &datos, Avisos &avisos,
                       std::function<void(const Malla &)> generar, QWidget *padre)
    : QDialog(padre), datos_(datos), avisos_(avisos), generar_(std::move(generar))
{
    setObjectName(QStringLiteral("NuevaMalla"));

    cara1_ = new QLabel(this);
    cara1_->setObjectName(QStringLiteral("Cara1"));
    cara2_ = new QLabel(this);
    cara2_->setObjectName(QStringLiteral("Cara2"));
    luces_ = new QLineEdit(this);
    luces_->setObjectName(QStringLiteral("LucesVanos"));
    alturas_ = new QLineEdit(this);
    alturas_->setObjectName(QStringLiteral("AlturasForjados"));
    // Buddies make each caption's access key move focus to its box.
    cara1_->setBuddy(luces_);
    cara2_->setBuddy(alturas_);
    // Both boxes share this dialog's event filter, which handles separator keys and the correction
    // after each key.
    for (QLineEdit *c : {luces_, alturas_}) {
        c->installEventFilter(this);
        c->setMinimumWidth(420);
    }

    auto *opciones = new QGroupBox(this);
    opciones->setObjectName(QStringLiteral("Imperfeccion"));
    izquierda_ = new QRadioButton(QStringLiteral("Imperfección a la &izquierda"), opciones);
    izquierda_->setObjectName(QStringLiteral("ImperfeccionIzquierda"));
    derecha_ = new QRadioButton(QStringLiteral("Imperfección a la de&recha"), opciones);
    derecha_->setObjectName(QStringLiteral("ImperfeccionDerecha"));
    sinImperfeccion_ = new QRadioButton(QStringLiteral("&Sin imperfección"), opciones);
    sinImperfeccion_->setObjectName(QStringLiteral("SinImperfeccion"));
    auto *columna = new QVBoxLayout(opciones);
    columna->addWidget(izquierda_);
    columna->addWidget(derecha_);
    columna->addWidget(sinImperfeccion_);
    // imperfeccion_ follows the checked button: -1 left, 1 right, 0 none. Only the toggled-on
    // signal updates it.
    connect(izquierda_, &QRadioButton::toggled, this, [this](bool m) { if (m) imperfeccion_ = -1; });
    connect(derecha_, &QRadioButton::toggled, this, [this](bool m) { if (m) imperfeccion_ = 1; });
    connect(sinImperfeccion_, &QRadioButton::toggled, this,
            [this](bool m) { if (m) imperfeccion_ = 0; });

    auto *ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto *visualizar = new QPushButton(QStringLiteral("&Visualizar"), this);
    visualizar->setObjectName(QStringLiteral("Visualizar"));
    // OK closes only if generarMalla succeeds. Visualizar runs the same generation but never
    // closes, so a rejected mesh keeps the dialog open either way.
    connect(ok, &QPushButton::clicked, this, [this] {
        if (generarMalla()) accept();
    });
    connect(visualizar, &QPushButton::clicked, this, [this] { generarMalla(); });

    auto *rejilla = new QGridLayout;
    rejilla->addWidget(cara1_, 0, 0);
    rejilla->addWidget(luces_, 1, 0);
    rejilla->addWidget(cara2_, 2, 0);
    rejilla->addWidget(alturas_, 3, 0);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(ok);
    botones->addWidget(visualizar);
    auto *principal = new QVBoxLayout(this);
    principal->addLayout(rejilla);
    principal->addWidget(opciones);
    principal->addLayout(botones);

    setTabOrder(luces_, alturas_);
    setTabOrder(alturas_, izquierda_);
    setTabOrder(izquierda_, derecha_);
    setTabOrder(derecha_, sinImperfeccion_);
    setTabOrder(sinImperfeccion_, ok);
    setTabOrder(ok, visualizar);
}

void NuevaMalla::showEvent(QShowEvent *evento)
{
    // The title is rebuilt on each showing, with the current length unit after nine spaces.
    setWindowTitle(QStringLiteral("Nueva malla de la estructura") + QString(9, QLatin1Char(' ')) +
                   QStringLiteral("UNIDADES: ") + QString::fromStdString(datos_.unidadLongitud));
    // Reset to no imperfection on every opening. imperfeccion_ is also set directly, because
    // setChecked on an already-checked button emits no toggled.
    sinImperfeccion_->setChecked(true);
    imperfeccion_ = 0;
    // For trusses the captions change to vane distances and truss depths, and the imperfection
    // options are hidden. Both boxes start from texts chosen for the structure type and length
    // unit.
    const bool cercha = datos_.tipoEstructura == kTipoCercha;
    cara1_->setText(cercha ? QStringLiteral("&Distancias de vanos") : QStringLiteral("&Luces de vanos"));
    cara2_->setText(cercha ? QStringLiteral("&Cantos de cercha")
                           : QStringLiteral("&Alturas de forjados"));
    // Accessible names are the visible captions without '&', so they follow the truss or frame
    // switch.
    luces_->setAccessibleName(sinAtajo(cara1_->text()));
    alturas_->setAccessibleName(sinAtajo(cara2_->text()));
    luces_->setText(QString::fromStdString(lucesIniciales(datos_.tipoEstructura, datos_.unidadLongitud)));
    alturas_->setText(
        QString::fromStdString(alturasIniciales(datos_.tipoEstructura, datos_.unidadLongitud)));
    for (QRadioButton *r : {izquierda_, derecha_, sinImperfeccion_}) r->setVisible(!cercha);
    sinImperfeccion_->parentWidget()->setVisible(!cercha);
    luces_->setFocus();
    QDialog::showEvent(evento);
}

bool NuevaMalla::eventFilter(QObject *objeto, QEvent *evento)
{
    auto *caja = qobject_cast<QLineEdit *>(objeto);
    if (caja && (caja == luces_ || caja == alturas_)) {
        auto *e = static_cast<QKeyEvent *>(evento);
        // A typed '.' or ',' is swallowed and replaced by the separator teclaDecimal returns for
        // the model's setting. The key is still recorded as the one pressed here.
        if (evento->type() == QEvent::KeyPress &&
            (e->text() == QLatin1String(".") || e->text() == QLatin1String(","))) {
            teclaPulsada_ = e->key();
            // El separador tecleado pasa a ser el del sistema.
            const char c = teclaDecimal(e->text().at(0).toLatin1(), datos_.comaDecimal);
            caja->insert(QString(QLatin1Char(c)));
            return true;
        }
        // Solo cuenta la tecla que se pulsó en la caja: al soltar un atajo (Alt+letra) o el Tab
        // o el Intro que trajeron el foco, la pulsación fue a otro sitio.
        if (evento->type() == QEvent::KeyPress) teclaPulsada_ = e->key();
        // Gaining focus forgets the last key, so releasing the key that moved focus here does
        // nothing.
        if (evento->type() == QEvent::FocusIn) teclaPulsada_ = 0;
        // textoTrasTeclaLista runs only when the released key matches the one pressed in this box.
        // The box is rewritten only if the result differs.
        if (evento->type() == QEvent::KeyRelease && e->key() == teclaPulsada_) {
            const std::string antes = caja->text().toStdString();
            const std::string queda = textoTrasTeclaLista(antes, e->text().toStdString());
            if (queda != antes) caja->setText(QString::fromStdString(queda));
        }
    }
    // Every event except the swallowed separator press continues to the base filter.
    return QDialog::eventFilter(objeto, evento);
}

bool NuevaMalla::generarMalla()
{
    const std::string luces = luces_->text().toStdString();
    const std::string alturas = alturas_->text().toStdString();
    // validarMalla checks both texts against the structure type, separator and length factor. A
    // rejection shows its own text, title and icon and returns false without calling generar_.
    const RechazoMalla r = validarMalla(luces, alturas, datos_.tipoEstructura, datos_.comaDecimal,
                                        datos_.factorLongitud);
    if (r.rechazada()) {
        avisos_.mensaje(r.texto, r.titulo, r.icono);
        return false;
    }
    // On success, the parsed mesh goes to generar_ with the current imperfection direction, and
    // true is returned.
    generar_(leerMalla(luces, alturas, datos_.tipoEstructura, imperfeccion_, datos_.comaDecimal));
    return true;
}

} // namespace kesto
