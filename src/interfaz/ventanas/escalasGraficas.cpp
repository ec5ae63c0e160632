// escalasGraficas.cpp — ventana de escalas y marcas de dibujo.
#include "interfaz/ventanas/escalasGraficas.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <string>

#include "interfaz/diagramas.h"
#include "interfaz/vista.h"
#include "comun/ventanas/filtroDecimal.h"

namespace kesto {

namespace {

// Converts twips to pixels at 15 twips per pixel, truncating.
constexpr int px(int twips) { return twips / 15; }

// Describes one checkbox: its object name, its label, the Interruptores flag it mirrors (as a
// pointer to member), and its position in twips.
struct Casilla {
    const char *nombre;
    const char *titulo;
    bool Interruptores::*marca;
    int x, y;
};

// Forms two columns: x 120 on the left and x 5280 on the right, with rows every 360 twips starting
// at 120.
const Casilla kCasillas[] = {
    {"verAxial", "Esfuerzos axiales", &Interruptores::mostrarAxial, 120, 120},
    {"verQ", "Escala de cargas", &Interruptores::dibujaCargas, 120, 480},
    {"verV", "Escala del esfuerzo cortante", &Interruptores::mostrarCortante, 120, 840},
    {"verF", "Escala del momento flector", &Interruptores::mostrarFlector, 120, 1200},
    {"verDR", "Escala de la deformada", &Interruptores::mostrarDeformadaReal, 120, 1560},
    {"verPortico", "Mostrar pórtico", &Interruptores::geometriaPorticoBase, 5280, 120},
    {"verNudos", "Nudos", &Interruptores::mostrarNudos, 5280, 480},
    {"verBarras", "Barras", &Interruptores::mostrarBarras, 5280, 840},
    {"verSeccion", "Sección", &Interruptores::mostrarSeccion, 5280, 1200},
    {"verSustentaciones", "Sustentaciones", &Interruptores::mostrarSustentaciones, 5280, 1560},
};

// Orden en que la apertura copia las marcas del menú a las casillas.
const char *const kOrdenApertura[] = {"verDR",      "verQ",     "verSeccion", "verF",
                                      "verAxial",   "verV",     "verPortico", "verNudos",
                                      "verBarras",  "verSustentaciones"};

// Filas de escala: botón "<", caja, botón ">" y escala de la vista.
struct FilaEscala {
    const char *baja;
    const char *caja;
    const char *sube;
    TipoEscala tipo;
    int y;
    const char *titulo;  // el de la casilla de la misma fila, que rotula la caja
};

// Each row's y and title match the left-column checkbox of the same row, so the < box > controls
// sit beside it. The lambdas use the index 0 to 3 to look up a row here.
const FilaEscala kFilas[] = {
    {"qDown", "vEscalaQ", "qUp", TipoEscala::Cargas, 480, "Escala de cargas"},
    {"Vdown", "vEscalaV", "vUp", TipoEscala::Cortante, 840, "Escala del esfuerzo cortante"},
    {"fDown", "vEscalaF", "fUp", TipoEscala::Flector, 1200, "Escala del momento flector"},
    {"dDown", "vEscalaD", "dUp", TipoEscala::Deformada, 1560, "Escala de la deformada"},
};

} // namespace

// Builds every control from the two tables. The checkboxes and boxes write straight into vista,
// and alCambiar is called after each change so the drawing can follow.
EscalasGraficas::EscalasGraficas(EstadoVista &vista, bool comaDecimal,
                                 std::function<void()> alCambiar, QWidget *padre)
    // Ventana de herramientas de tamaño fijo: título y cierre, sin minimizar ni maximizar.
    : QDialog(padre, Qt::Tool | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                         Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      vista_(vista), comaDecimal_(comaDecimal), alCambiar_(std::move(alCambiar))
{
    setObjectName(QStringLiteral("escalasGraficas"));
    setWindowTitle(QStringLiteral("Escalas gráficas"));
    setModal(true);
    QFont letra = font();
    letra.setPointSizeF(8);
    setFont(letra);
    // Dos líneas para la nota de abajo, que con las letras de hoy no cabe en una.
    setFixedSize(px(7512), px(2580) + 16);
    move(px(3480), px(588));

    for (const Casilla &c : kCasillas) {
        auto *caja = new QCheckBox(QString::fromUtf8(c.titulo), this);
        caja->setObjectName(QString::fromUtf8(c.nombre));
        // Left-column boxes are 2640 twips wide, so a box starting at 120 ends at 2760, exactly
        // where the < button begins. Right-column boxes are 2160 wide.
        caja->setGeometry(px(c.x), px(c.y), c.x < 5000 ? px(2640) : px(2160), px(300));
        connect(caja, &QCheckBox::toggled, this,
                [this, caja](bool marcada) { clicCasilla(caja, marcada); });
    }

    // One filter, set for comma or point decimals, is shared by all four scale boxes.
    auto *filtro = new FiltroDecimal(comaDecimal_, this);
    for (int i = 0; i < 4; ++i) {
        const FilaEscala &f = kFilas[i];
        auto *baja = new QPushButton(QStringLiteral("<"), this);
        baja->setObjectName(QString::fromUtf8(f.baja));
        baja->setGeometry(px(2760), px(f.y), px(360), px(300));
        baja->setAutoDefault(false);
        auto *caja = new QLineEdit(this);
        caja->setObjectName(QString::fromUtf8(f.caja));
        caja->setGeometry(px(3120), px(f.y), px(1320), px(300));
        caja->setAlignment(Qt::AlignRight);
        caja->installEventFilter(filtro);
        const QString titulo = QString::fromUtf8(f.titulo);
        caja->setAccessibleName(titulo);
        baja->setAccessibleName(QStringLiteral("Reducir ") + titulo);
        auto *sube = new QPushButton(QStringLiteral(">"), this);
        sube->setObjectName(QString::fromUtf8(f.sube));
        sube->setGeometry(px(4440), px(f.y), px(360), px(300));
        sube->setAutoDefault(false);
        sube->setAccessibleName(QStringLiteral("Ampliar ") + titulo);
        connect(baja, &QPushButton::clicked, this, [this, i] { pulsarBoton(i, false); });
        connect(sube, &QPushButton::clicked, this, [this, i] { pulsarBoton(i, true); });
        // Any edit, typed or set from code, reaches cambioCaja. The mostrando_ flag is what tells
        // the two apart.
        connect(caja, &QLineEdit::textChanged, this, [this, i] { cambioCaja(i); });
    }

    auto *salir = new QPushButton(QStringLiteral("SALIR"), this);
    salir->setObjectName(QStringLiteral("Command1"));
    salir->setGeometry(px(2760), px(1920), px(1935), px(315));
    salir->setAutoDefault(false);
    // SALIR only accepts the dialog. Every change has already been applied to the view.
    connect(salir, &QPushButton::clicked, this, &QDialog::accept);

    auto *nota = new QLabel(QStringLiteral("Con las gráficas mostradas, los botones  < > permiten "
                                           "modificar sus escalas a tiempo real"),
                            this);
    nota->setObjectName(QStringLiteral("Label1"));
    // The note runs from its top to the dialog's bottom: 172 + 16 − 152 = 36 pixels, enough for
    // two wrapped lines.
    nota->setGeometry(px(120), px(2280), px(7300), px(2580) + 16 - px(2280));
    nota->setWordWrap(true);
}

// Looks a child up by object name, giving null if none matches. caja and boton do the same for
// their types.
QCheckBox *EscalasGraficas::casilla(const QString &nombre) const
{
    return findChild<QCheckBox *>(nombre);
}

QLineEdit *EscalasGraficas::caja(const QString &nombre) const
{
    return findChild<QLineEdit *>(nombre);
}

QPushButton *EscalasGraficas::boton(const QString &nombre) const
{
    return findChild<QPushButton *>(nombre);
}

// Copies the view's flags into the checkboxes in kOrdenApertura order. Each setChecked that
// changes a box fires clicCasilla, which writes the flag back and may tick or untick other boxes,
// so the order decides the final state. For example, ticking verSeccion first forces verPortico
// on, and a later false verPortico then clears verNudos, verBarras and verSeccion.
void EscalasGraficas::cargarMarcas()
{
    for (const char *nombre : kOrdenApertura) {
        for (const Casilla &c : kCasillas) {
            if (std::string_view(c.nombre) != nombre) continue;
            casilla(QString::fromUtf8(c.nombre))->setChecked(vista_.interruptores.*c.marca);
        }
    }
}

// Writes the flag that matches the box's name and notifies, then applies the dependencies. Setting
// another box fires this same method again for that box only when its state actually changes.
void EscalasGraficas::clicCasilla(QCheckBox *c, bool marcada)
{
    const QString nombre = c->objectName();
    for (const Casilla &k : kCasillas)
        if (nombre == QString::fromUtf8(k.nombre)) vista_.interruptores.*k.marca = marcada;
    if (alCambiar_) alCambiar_();

    // Los textos del pórtico necesitan el pórtico; sin pórtico no hay textos.
    const bool textoDelPortico = nombre == QLatin1String("verNudos") ||
                                 nombre == QLatin1String("verBarras") ||
                                 nombre == QLatin1String("verSeccion");
    if (textoDelPortico && marcada) casilla(QStringLiteral("verPortico"))->setChecked(true);
    if (nombre == QLatin1String("verPortico") && !marcada) {
        casilla(QStringLiteral("verNudos"))->setChecked(false);
        casilla(QStringLiteral("verBarras"))->setChecked(false);
        casilla(QStringLiteral("verSeccion"))->setChecked(false);
    }
}

// mostrando_ is raised so the textChanged from setText is ignored by cambioCaja. The previous
// value is restored rather than cleared, which keeps nested calls correct.
void EscalasGraficas::mostrarEscala(int i)
{
    const FilaEscala &f = kFilas[i];
    // El texto solo muestra la escala: escribirlo no la vuelve a leer.
    const bool antes = mostrando_;
    mostrando_ = true;
    caja(QString::fromUtf8(f.caja))
        ->setText(QString::fromStdString(textoEscala(valorEscala(vista_, f.tipo), comaDecimal_)));
    mostrando_ = antes;
}

// Fills the four boxes from the view's current scales.
void EscalasGraficas::activar()
{
    for (int i = 0; i < 4; ++i) mostrarEscala(i);
}

// Nothing happens while the text is only being displayed. Otherwise the text is parsed. A
// corrected text is written back and handled on the re-entry. A valid value is stored in the view
// and the drawing is notified.
void EscalasGraficas::cambioCaja(int i)
{
    if (mostrando_) return;
    const FilaEscala &f = kFilas[i];
    QLineEdit *c = caja(QString::fromUtf8(f.caja));
    const CambioEscala cambio = cambioEscala(c->text().toStdString(), f.tipo, comaDecimal_);
    if (cambio.textoCorregido) {
        // El texto por defecto dispara de nuevo esta regla, que lo acepta.
        c->setText(QString::fromStdString(*cambio.textoCorregido));
        return;
    }
    fijarEscala(vista_, f.tipo, cambio.valor);
    if (alCambiar_) alCambiar_();
}

// Steps the current scale up or down from its present value, then rewrites the box under the
// display guard so it is not parsed again, and notifies.
void EscalasGraficas::pulsarBoton(int i, bool sube)
{
    const FilaEscala &f = kFilas[i];
    fijarEscala(vista_, f.tipo, pasoEscala(valorEscala(vista_, f.tipo), f.tipo, sube));
    mostrarEscala(i);
    if (alCambiar_) alCambiar_();
}

bool EscalasGraficas::event(QEvent *evento)
{
    // Every Show, not only the first, refreshes the four boxes from the view.
    if (evento->type() == QEvent::Show) activar();
    return QDialog::event(evento);
}

} // namespace kesto
