// estadoMenus.h — qué menús y entradas de la ventana principal se ven, cuáles están habilitadas
// y marcadas, y los títulos que cambian, como función pura de la sesión. La ventana lo aplica
// tras cada orden.
#pragma once

#include <array>
#include <string>

#include "interfaz/ordenes.h"

namespace kesto {

class Sesion;

struct EstadoMenus {
    std::array<bool, kNumMenus> menuVisible{};
    std::array<bool, kNumOrdenes> visible{};
    std::array<bool, kNumOrdenes> habilitada{};
    std::array<bool, kNumOrdenes> marcada{};   // solo entradas con marca
    std::string tituloDeshacer;                // "Deshacer" o "Deshacer: eliminar 3 barras"
    std::string tituloRehacer;
    std::string tituloVentana;

    bool ve(Menu m) const { return menuVisible[indice(m)]; }
    bool ve(Orden o) const { return visible[indice(o)]; }
    bool habilita(Orden o) const { return habilitada[indice(o)]; }
    bool marca(Orden o) const { return marcada[indice(o)]; }
};

EstadoMenus estadoMenus(const Sesion &s);

// Interruptor de dibujo de una entrada con marca; nulo si la orden no tiene marca.
bool *interruptorDe(Orden o, struct Interruptores &i);

} // namespace kesto
