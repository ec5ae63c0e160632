// ventanaResultados.h — piezas comunes de las ventanas de resultados: tamaños en twips, tecla
// decimal de las cajas y rótulos con su nombre accesible.
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>

#include "comun/teclaDecimal.h"

namespace kesto {

constexpr int px(int twips) { return twips / 15; }

// Cada carácter tecleado en las cajas de la ventana pasa por la regla de la tecla decimal.
class FiltroTeclaDecimal : public QObject {
public:
    FiltroTeclaDecimal(bool comaDecimal, QObject *padre) : QObject(padre), coma_(comaDecimal) {}
    void fijarComa(bool comaDecimal) { coma_ = comaDecimal; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::KeyPress) return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const QString t = tecla->text();
        if (t.size() != 1 || (t[0] != QLatin1Char('.') && t[0] != QLatin1Char(','))) return false;
        const char original = t[0].toLatin1();
        const char cambiada = teclaDecimal(original, coma_);
        if (cambiada == original) return false;
        QKeyEvent nueva(QEvent::KeyPress, cambiada == ',' ? Qt::Key_Comma : Qt::Key_Period,
                        tecla->modifiers(), QString(QLatin1Char(cambiada)));
        QCoreApplication::sendEvent(objeto, &nueva);
        return true;
    }

private:
    bool coma_;
};

// Rótulo de un control: el control lo tiene por compañero y lleva su texto como nombre accesible.
inline QLabel *rotular(const QString &texto, QWidget *control, QWidget *padre)
{
    auto *r = new QLabel(texto, padre);
    r->setBuddy(control);
    QString nombre = texto;
    nombre.remove(QLatin1Char('&'));
    control->setAccessibleName(nombre.trimmed());
    return r;
}

} // namespace kesto
