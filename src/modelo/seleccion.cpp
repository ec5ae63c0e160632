// seleccion.cpp — tamaño y recuentos de la selección.
#include "modelo/seleccion.h"

#include <algorithm>

#include "modelo/modelo.h"

namespace kesto {

namespace {

// Counts only entries equal to 1.
int contar(const Vector<std::int32_t> &v)
{
    return static_cast<int>(std::count(v.valores().begin(), v.valores().end(), 1));
}

} // namespace

void Seleccion::vaciar(const Modelo &m)
{
    nudoSel.recrear(m.nNudos);
    barraSel.recrear(m.nBarras);
    nNudosSel = 0;
    nBarrasSel = 0;
}

void Seleccion::vaciarBarras(const Modelo &m)
{
    barraSel.recrear(m.nBarras);
    nBarrasSel = 0;
}

void Seleccion::ajustar(const Modelo &m)
{
    // redimensionar keeps the flags of surviving indices and sets new ones to 0, so the counts are
    // rebuilt from the flags.
    nudoSel.redimensionar(m.nNudos);
    barraSel.redimensionar(m.nBarras);
    nNudosSel = contar(nudoSel);
    nBarrasSel = contar(barraSel);
}

} // namespace kesto
