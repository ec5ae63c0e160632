// ventanaResultados.h — piezas comunes de las ventanas de resultados: tamaños en twips y rótulos
// con su nombre accesible.
#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>

namespace kesto {

constexpr int px(int twips) { return twips / 15; }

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
