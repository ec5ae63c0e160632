// seleccion.h — apoyo de las pruebas de edición: una selección de n nudos y n barras con los
// números dados marcados en las dos listas.
#pragma once

#include <initializer_list>

#include "modelo/seleccion.h"

namespace kesto::pruebas {

// recuento (si se da) sustituye al número de marcados en nNudosSel y nBarrasSel.
inline Seleccion seleccion(int n, std::initializer_list<int> marcados, int recuento = -1)
{
    Seleccion s;
    s.nudoSel.recrear(n);
    s.barraSel.recrear(n);
    for (int i : marcados) s.nudoSel(i) = s.barraSel(i) = 1;
    s.nNudosSel = s.nBarrasSel = recuento >= 0 ? recuento : static_cast<int>(marcados.size());
    return s;
}

} // namespace kesto::pruebas
