// cajasCarga.cpp — tecla decimal y etiquetas de las ventanas de apoyos y cargas.
#include "modelo/ventanas/cajasCarga.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "comun/teclaDecimal.h"

namespace kesto {

namespace {

class FiltroTeclaDecimal : public QObject {
public:
    FiltroTeclaDecimal(QLineEdit &caja, bool comaDecimal)
        : QObject(&caja), caja_(caja), comaDecimal_(comaDecimal)
    {
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress) return QObject::eventFilter(objeto, evento);
        const QString texto = static_cast<QKeyEvent *>(evento)->text();
        if (texto.size() != 1 || (texto[0] != u'.' && texto[0] != u',')) return false;
        const char tecla = teclaDecimal(static_cast<char>(texto[0].unicode()), comaDecimal_);
        if (tecla == texto[0].unicode()) return false;
        caja_.insert(QString(QChar(tecla)));
        return true;
    }

private:
    QLineEdit &caja_;
    bool comaDecimal_;
};

} // namespace

void instalarTeclaDecimal(QLineEdit &caja, bool comaDecimal)
{
    caja.installEventFilter(new FiltroTeclaDecimal(caja, comaDecimal));
}

QString sinMarca(const QString &titulo)
{
    QString t;
    for (qsizetype i = 0; i < titulo.size(); ++i) {
        if (titulo[i] == u'&' && i + 1 < titulo.size()) ++i;
        t += titulo[i];
    }
    return t;
}

void reservarAnchoTitulo(QBoxLayout &capa, const QWidget &ventana, const QString &titulo)
{
    QFont letra = ventana.font();
    letra.setBold(true);
    // Icono y tres botones del marco, más los márgenes.
    const int ancho = QFontMetrics(letra).horizontalAdvance(titulo) + 120;
    capa.addSpacerItem(new QSpacerItem(ancho, 0, QSizePolicy::Fixed, QSizePolicy::Fixed));
}

QLabel *etiquetaDe(QWidget &padre, const QString &titulo, QWidget &control)
{
    auto *etiqueta = new QLabel(titulo, &padre);
    etiqueta->setBuddy(&control);
    control.setAccessibleName(sinMarca(titulo));
    return etiqueta;
}

} // namespace kesto
