// eleccion.cpp — selección que muestran las ventanas de resultados.
#include "resultados/eleccion.h"

#include "comun/avisos.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

namespace {

// Only a flag exactly equal to 1 counts as chosen, and the vectors are indexed from 1, so primero
// and ultimo both return 0 when nothing is chosen or when the vector is empty.
constexpr const char *kTituloGeometria = "Geometría";

int primero(const Vector<std::int32_t> &v)
{
    for (int i = 1; i <= v.tamano(); ++i)
        if (v(i) == 1) return i;
    return 0;
}

// Same scan as primero, run from the high end; for the flags {0,1,0,1}, primero gives 2 and this
// gives 4.
int ultimo(const Vector<std::int32_t> &v)
{
    for (int i = v.tamano(); i >= 1; --i)
        if (v(i) == 1) return i;
    return 0;
}

// Returns true and shows the message when either the counter nBarrasSel is 0 or no flag equals 1,
// so a nonzero counter with no flag set still refuses.
bool faltaBarra(const Seleccion &sel, Avisos &avisos)
{
    if (sel.nBarrasSel != 0 && barraMenorElegida(sel) != 0) return false;
    avisos.mensaje("Seleccione previamente la barra", kTituloGeometria, Icono::Informacion);
    return true;
}

} // namespace

int barraMenorElegida(const Seleccion &sel) { return primero(sel.barraSel); }
int barraMayorElegida(const Seleccion &sel) { return ultimo(sel.barraSel); }
int nudoMenorElegido(const Seleccion &sel) { return primero(sel.nudoSel); }

void elegirSoloBarra(Seleccion &sel, const Modelo &m, int barra)
{
    if (barra < 1 || barra > m.nBarras) return;
    // The flag vector is resized to the model's current bar count before marking, and only
    // nBarrasSel changes on the counting side, so the node selection is left as it was.
    sel.barraSel.recrear(m.nBarras);
    sel.barraSel(barra) = 1;
    sel.nBarrasSel = 1;
}

void elegirSoloNudo(Seleccion &sel, const Modelo &m, int nudo)
{
    if (nudo < 1 || nudo > m.nNudos) return;
    sel.nudoSel.recrear(m.nNudos);
    sel.nudoSel(nudo) = 1;
    sel.nNudosSel = 1;
}

bool puedeAbrirSolicitaciones(const Modelo &m, const Seleccion &sel, Avisos &avisos)
{
    // The missing-results check comes first and says nothing, so without results the user never
    // sees the bar message.
    if (m.hayResultados != 1) return false;
    return !faltaBarra(sel, avisos);
}

bool puedeAbrirDatosBarra(const Seleccion &sel, Avisos &avisos) { return !faltaBarra(sel, avisos); }

bool puedeAbrirDesplazamientos(const Modelo &m, const Seleccion &sel, Avisos &avisos)
{
    if (m.hayResultados != 1) return false;
    return !faltaBarra(sel, avisos);
}

bool puedeAbrirReacciones(const Modelo &m, const Seleccion &sel, Avisos &avisos)
{
    if (m.hayResultados != 1) return false;
    // A node needs both a positive counter and a flag equal to 1, the same double test as for
    // bars; the refusal message asks for the support instead of the bar.
    if (sel.nNudosSel > 0 && nudoMenorElegido(sel) != 0) return true;
    avisos.mensaje("Seleccione Previamente el Apoyo", kTituloGeometria, Icono::Informacion);
    return false;
}

} // namespace kesto
