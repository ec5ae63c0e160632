// registroOrdenes.h — el árbol de menús de la ventana principal hecho con QAction a partir de la
// tabla del núcleo, y el registro de lo que hace cada orden. Cada sala registra las suyas.
#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <functional>

#include "interfaz/estadoMenus.h"
#include "interfaz/ordenes.h"

class QAction;
class QMenu;
class QMenuBar;

namespace kesto {

class RegistroOrdenes {
public:
    // Crea el árbol completo en la barra de menús.
    explicit RegistroOrdenes(QMenuBar &barra);

    // Conecta una orden con lo que hace; una orden ya conectada se sustituye. La orden no corre
    // si su entrada no está a la vista y habilitada (un atajo de un menú oculto no hace nada).
    void alElegir(Orden o, std::function<void()> accion);

    QAction *accion(Orden o) const { return acciones_[indice(o)]; }
    QMenu *menu(Menu m) const { return menus_[indice(m)]; }
    // Por nombre de control; las entradas de "Calculo" como "calculoPorticoDesplazado(1)".
    QAction *accion(const QString &nombre) const;
    QMenu *menu(const QString &nombre) const;

    // Visibilidad, habilitación, marcas y títulos que cambian.
    void aplicar(const EstadoMenus &e);
    // Cierto si la entrada y todos los menús que la contienen están a la vista y habilitados.
    static bool accesible(const QAction *a);

private:
    std::array<QAction *, kNumOrdenes> acciones_{};
    std::array<QMenu *, kNumMenus> menus_{};
    std::array<QMetaObject::Connection, kNumOrdenes> conexiones_{};
};

} // namespace kesto
