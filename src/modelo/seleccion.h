// seleccion.h — la selección del puntero: nudos y barras elegidos. No es parte del modelo ni del
// fichero de proyecto; las órdenes de edición actúan sobre ella.
#pragma once

#include <cstdint>

#include "modelo/matriz.h"

namespace kesto {

struct Modelo;

struct Seleccion {
    Vector<std::int32_t> nudoSel;   // (nNudos) 1 si el nudo está elegido
    Vector<std::int32_t> barraSel;  // (nBarras) 1 si la barra está elegida
    int nNudosSel = 0;
    int nBarrasSel = 0;

    // Vacía la selección y la deja del tamaño del modelo.
    void vaciar(const Modelo &m);
    // Ajusta los tamaños al modelo conservando lo que sobrevive, y rehace los recuentos.
    void ajustar(const Modelo &m);
    void vaciarBarras(const Modelo &m);

    bool nudo(int n) const { return n >= 1 && n <= nudoSel.tamano() && nudoSel(n) == 1; }
    bool barra(int b) const { return b >= 1 && b <= barraSel.tamano() && barraSel(b) == 1; }

    bool operator==(const Seleccion &) const = default;
};

} // namespace kesto
