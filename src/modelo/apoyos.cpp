// apoyos.cpp — sustentación de los nudos y uniones de los extremos de barra.
#include "modelo/apoyos.h"

#include "comun/avisos.h"

namespace kesto {

CodigosUnion codigosDeUnion(OpcionUnion opcion)
{
    // RR gives (0,0), RA (0,1), AR (1,0), AA (1,1) and Cable (2,2). The final return is reached
    // only for a value outside the enumerators.
    switch (opcion) {
    case OpcionUnion::RR: return {0, 0};
    case OpcionUnion::RA: return {0, 1};
    case OpcionUnion::AR: return {1, 0};
    case OpcionUnion::AA: return {1, 1};
    case OpcionUnion::Cable: return {2, 2};
    }
    return {0, 0};
}

std::optional<OpcionUnion> opcionDeCodigos(int inicio, int fin)
{
    // Reverse lookup that tries each option in turn through codigosDeUnion, so both directions
    // share one table. For example, (1,0) yields AR, while (0,2) matches nothing and gives
    // nullopt.
    for (const OpcionUnion o : {OpcionUnion::RR, OpcionUnion::RA, OpcionUnion::AR,
                                OpcionUnion::AA, OpcionUnion::Cable}) {
        const CodigosUnion c = codigosDeUnion(o);
        if (c.inicio == inicio && c.fin == fin) return o;
    }
    return std::nullopt;
}

std::optional<OpcionUnion> opcionPreseleccionada(const Modelo &m, const Seleccion &sel)
{
    // Stops at the first selected bar in ascending order. With bars 3 and 5 selected, only bar 3's
    // codes decide, even if bar 5 differs.
    for (int b = 1; b <= m.nBarras; ++b)
        if (sel.barra(b)) return opcionDeCodigos(m.defBarra(fila::unionInicial, b), m.defBarra(fila::unionFinal, b));
    return std::nullopt;
}

bool puedeDefinirSustentacion(int nNudosSel, Avisos &avisos)
{
    if (nNudosSel > 0) return true;
    avisos.mensaje("Seleccione previamente los nudos", "Geometría", Icono::Informacion);
    return false;
}

bool puedeDefinirUniones(int nBarrasSel, Avisos &avisos)
{
    if (nBarrasSel > 0) return true;
    avisos.mensaje("Seleccione previamente las barras", "Geometría", Icono::Informacion);
    return false;
}

bool sustentacionValida(bool gX, bool gY, bool gZ)
{
    // Rejects only gZ set with both gX and gY clear. For example, (false,false,true) is invalid,
    // while (true,false,true) and (false,false,false) are valid.
    return !gZ || gX || gY;
}

bool asignarSustentacion(Modelo &m, const Seleccion &sel, bool gX, bool gY, bool gZ,
                         Avisos &avisos)
{
    if (!sustentacionValida(gX, gY, gZ)) {
        avisos.mensaje("Sustentación no válida", "Sustentaciones", Icono::Aviso);
        return false;
    }
    // Selected nodes get 1 or 0 in rows 1–3 of apoyoNudo, so clearing all three flags frees the
    // node. Unselected nodes are left as they were.
    for (int n = 1; n <= m.nNudos; ++n) {
        if (!sel.nudo(n)) continue;
        m.apoyoNudo(1, n) = gX ? 1 : 0;
        m.apoyoNudo(2, n) = gY ? 1 : 0;
        m.apoyoNudo(3, n) = gZ ? 1 : 0;
    }
    return true;
}

int asignarUniones(Modelo &m, const Seleccion &sel, std::optional<OpcionUnion> opcion)
{
    // Without an option it returns 0 before touching any bar.
    if (!opcion) return 0;
    const CodigosUnion c = codigosDeUnion(*opcion);
    int cambiadas = 0;
    for (int b = 1; b <= m.nBarras; ++b) {
        if (!sel.barra(b)) continue;
        m.defBarra(fila::unionInicial, b) = c.inicio;
        m.defBarra(fila::unionFinal, b) = c.fin;
        ++cambiadas;
    }
    return cambiadas;
}

} // namespace kesto
