// asignacion.cpp — asignación y borrado de secciones.
#include "secciones/asignacion.h"

#include <algorithm>

#include "comun/avisos.h"
#include "modelo/modelo.h"

namespace kesto {

// A bar whose start union is not 2 becomes a cable, with both unions set to 2, when the section's
// Iy is 0. The second section is always cleared.
void asignarSeccionABarra(Modelo &m, int barra, int s)
{
    if (m.defBarra(fila::unionInicial, barra) != 2 && m.propSeccion(prop::Iy, s) == 0) {
        m.defBarra(fila::unionInicial, barra) = 2;
        m.defBarra(fila::unionFinal, barra) = 2;
    }
    m.defBarra(fila::seccion, barra) = s;
    m.defBarra(fila::seccion2, barra) = 0;
}

void asignarSeccionASeleccion(Modelo &m, const Vector<std::int32_t> &barraSel, int s)
{
    // An invalid section number is ignored silently. The loop bound is the smaller of nBarras and
    // the selection's length, so neither is read past its end.
    if (s < 1 || s > m.nSecciones) return;
    const int n = std::min(m.nBarras, barraSel.tamano());
    for (int i = 1; i <= n; ++i)
        if (barraSel(i) == 1) asignarSeccionABarra(m, i, s);
    // Results are dropped even when no bar was selected.
    m.hayResultados = 0;
}

bool asignarSecciones(Modelo &m, const Vector<std::int32_t> &barraSel, int nBarrasSel,
                      int seccionActiva, Avisos &avisos)
{
    // Checks come in this order: an empty selection first, then a missing active section, then the
    // question, whose default answer is Yes.
    if (nBarrasSel == 0) {
        avisos.mensaje(kMsgNoHayBarrasSeleccionadas, kTituloAsignar, Icono::Informacion);
        return false;
    }
    if (seccionActiva < 1 || seccionActiva > m.nSecciones) {
        avisos.mensaje(kMsgNoHaySeccionActiva, kTituloAsignar, Icono::Informacion);
        return false;
    }
    const std::string pregunta = "¿Desea asinar la sección " + m.nombreSeccion(seccionActiva) +
                                 " a las barras seleccionadas?";
    if (avisos.pregunta(pregunta, kTituloAsignar, Botones::SiNo, Icono::Aviso, Respuesta::Si) !=
        Respuesta::Si)
        return false;
    asignarSeccionASeleccion(m, barraSel, seccionActiva);
    return true;
}

// Example: deleting section 2 of 4. Bars using 2 in either row lose both sections. A bar using 3
// moves to 2 and one using 4 moves to 3. Reset values of 0 are never decremented.
void eliminarSeccion(Modelo &m, int n)
{
    if (n < 1 || n > m.nSecciones) return;
    for (int i = 1; i <= m.nBarras; ++i) {
        if (m.defBarra(fila::seccion, i) == n || m.defBarra(fila::seccion2, i) == n) {
            m.defBarra(fila::seccion, i) = 0;
            m.defBarra(fila::seccion2, i) = 0;
        }
        if (m.defBarra(fila::seccion, i) > n) --m.defBarra(fila::seccion, i);
        if (m.defBarra(fila::seccion2, i) > n) --m.defBarra(fila::seccion2, i);
    }
    const int quedan = m.nSecciones - 1;
    // The property table and the names are rebuilt one column shorter, copying every section
    // except n in the same order.
    Matriz<double> prop(kPropiedadesSeccion, quedan);
    Vector<std::string> nombres(quedan);
    for (int s = 1, t = 1; s <= m.nSecciones; ++s) {
        if (s == n) continue;
        for (int k = 1; k <= kPropiedadesSeccion; ++k) prop(k, t) = m.propSeccion(k, s);
        nombres(t) = m.nombreSeccion(s);
        ++t;
    }
    m.propSeccion = std::move(prop);
    m.nombreSeccion = std::move(nombres);
    m.nSecciones = quedan;
    m.hayResultados = 0;
}

int seleccionarBarrasSinSeccion(const Modelo &m, Vector<std::int32_t> &barraSel)
{
    // The selection grows to nBarras if it is shorter. Entries beyond nBarras are set to 0 and are
    // not counted.
    if (barraSel.tamano() < m.nBarras) barraSel.redimensionar(m.nBarras);
    int n = 0;
    for (int i = 1; i <= barraSel.tamano(); ++i) {
        const bool sinSeccion = i <= m.nBarras && m.defBarra(fila::seccion, i) == 0;
        barraSel(i) = sinSeccion ? 1 : 0;
        if (sinSeccion) ++n;
    }
    return n;
}

} // namespace kesto
