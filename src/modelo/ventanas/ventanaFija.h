// ventanaFija.h — tamaño fijo de las ventanas de geometría, con el título entero a la vista.
#pragma once

#include <QDialog>
#include <QFontMetrics>

#include <algorithm>

namespace kesto {

inline constexpr Qt::WindowFlags kMarcoVentanaFija = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                                     Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Fija el tamaño al que piden los controles, ensanchado si el título no cabe.
inline void fijarTamano(QDialog &ventana)
{
    const QSize pedido = ventana.sizeHint();
    // La barra de título usa una letra algo mayor y lleva sus botones.
    const int anchoTitulo =
        QFontMetrics(ventana.font()).horizontalAdvance(ventana.windowTitle()) * 13 / 10 + 150;
    ventana.setFixedSize(std::max(pedido.width(), anchoTitulo), pedido.height());
}

} // namespace kesto
