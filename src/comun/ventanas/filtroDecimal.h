// filtroDecimal.h — filtro de teclado de las cajas numéricas: la tecla decimal se cambia al
// separador del sistema.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

#include "comun/teclaDecimal.h"

namespace kesto {

// Filter for the keyboard events of numeric boxes. A typed "." or "," that teclaDecimal turns into
// the other character is resent to the same object as a new key press, and the original is
// swallowed.
class FiltroDecimal : public QObject {
public:
    FiltroDecimal(bool comaDecimal, QObject *padre) : QObject(padre), coma_(comaDecimal) {}
    void fijarComa(bool comaDecimal) { coma_ = comaDecimal; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        // Only key presses pass, and only when their text is exactly one "." or ",". Keys that
        // teclaDecimal leaves unchanged return false, so Qt delivers them as usual.
        if (evento->type() != QEvent::KeyPress) return false;
        auto *tecla = static_cast<QKeyEvent *>(evento);
        const QString t = tecla->text();
        if (t.size() != 1 || (t[0] != QLatin1Char('.') && t[0] != QLatin1Char(','))) return false;
        const char original = t[0].toLatin1();
        const char cambiada = teclaDecimal(original, coma_);
        if (cambiada == original) return false;
        // The key code follows the new character and the modifiers are copied. Returning true
        // afterwards keeps the original key from arriving as well.
        QKeyEvent nueva(QEvent::KeyPress, cambiada == ',' ? Qt::Key_Comma : Qt::Key_Period,
                        tecla->modifiers(), QString(QLatin1Char(cambiada)));
        QCoreApplication::sendEvent(objeto, &nueva);
        return true;
    }

private:
    bool coma_;
};

} // namespace kesto
