// ventanaFija.h — marco y tamaño fijo de las ventanas de geometría, con el título entero a la
// vista, y sus botones "Si" y "Cancelar".
#pragma once

#include <QDialog>
#include <QFontMetrics>
#include <QPushButton>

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

struct BotonesSiCancelar {
    QPushButton *si;
    QPushButton *cancelar;
};

// "Si" (con el título dado) es el botón por defecto; "Cancelar" cierra la ventana.
inline BotonesSiCancelar botonesSiCancelar(QDialog &ventana, const QString &tituloSi)
{
    auto *si = new QPushButton(tituloSi, &ventana);
    si->setObjectName(QStringLiteral("Si"));
    si->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), &ventana);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    QObject::connect(cancelar, &QPushButton::clicked, &ventana, &QDialog::reject);
    return {si, cancelar};
}

} // namespace kesto
