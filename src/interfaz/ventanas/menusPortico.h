// menusPortico.h — árbol de menús de la ventana principal: títulos, nombres de control, atajos y
// marcas iniciales, hechos en un solo sitio.
#pragma once

#include <QHash>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;

namespace kesto {

struct MenusPortico {
    // Menús (de primer nivel y submenús) y entradas por su nombre de control. Las tres entradas
    // de "Calculo" comparten nombre y se guardan como "calculoPorticoDesplazado(1)" ... "(3)".
    QHash<QString, QMenu *> menus;
    QHash<QString, QAction *> acciones;

    QMenu *menu(const QString &nombre) const { return menus.value(nombre); }
    QAction *accion(const QString &nombre) const { return acciones.value(nombre); }
};

// Crea el árbol completo en la barra de menús. Todos los menús quedan visibles; la ventana
// decide después cuáles muestra.
MenusPortico crearMenusPortico(QMenuBar &barra);

// Nombres de los diez interruptores de dibujo (entradas con marca).
inline constexpr const char *kInterruptoresDibujo[] = {
    "mostrarNudos",   "mostrarBarras",   "mostrarSustentaciones", "mostrarSeccion",
    "dibujaCargas",   "mostrarAxial",    "mostrarCortante",       "mostrarFlector",
    "mostrarDeformadaReal", "geometriaPorticoBase"};

} // namespace kesto
