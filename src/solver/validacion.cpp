// validacion.cpp — comprobación de los datos de la llamada antes de numerar: la biblioteca es un
// entregable aparte y no lee fuera de las matrices ni calcula con valores imposibles.
#include <cmath>

#include "interno.h"

namespace kesto {
namespace {

bool finitos(const Tabla<const double> &t, int componentes, int elementos)
{
    for (int k = 1; k <= componentes; ++k)
        for (int i = 1; i <= elementos; ++i)
            if (!std::isfinite(t(k, i))) return false;
    return true;
}

// Entradas de la sección que lee la biblioteca.
constexpr int entradasSeccion[] = {1, 2, 3, 4, 5, 6, 9, 18, 20};

} // namespace

// 0 si los datos pueden calcularse; 200 para datos imposibles.
int32_t validarDatos(const Llamada &ll)
{
    constexpr int32_t rechazado = KESTO_ESTADO_RECHAZADO;
    if (ll.nNudos < 0 || ll.nBarras < 0 || ll.nSecciones < 0 || ll.iterCalculo == nullptr)
        return rechazado;
    if (ll.nNudos > 0 && (!ll.coordNudo.datos || !ll.cargaNudoComb.datos || !ll.despNudo.datos ||
                          !ll.gdlNudo.datos || !ll.apoyoNudo.datos))
        return rechazado;
    if (ll.nBarras > 0 && (!ll.cargaBarraComb.datos || !ll.esfExtremo.datos ||
                           !ll.resRotula.datos || !ll.defBarra.datos || !ll.propSeccion.datos))
        return rechazado;
    if (ll.tipoCalculo == 2 && ll.nPasos < 1) return rechazado;

    // Códigos de apoyo: cualquier otro valor se tomaría por un número de ecuación.
    for (int i = 1; i <= ll.nNudos; ++i)
        for (int k = 1; k <= 3; ++k)
            if (ll.apoyoNudo(k, i) != 0 && ll.apoyoNudo(k, i) != 1) return rechazado;

    // Nudos y secciones de cada barra dentro de su rango.
    for (int b = 1; b <= ll.nBarras; ++b) {
        const int32_t i = ll.defBarra(1, b), j = ll.defBarra(2, b), s = ll.defBarra(3, b);
        if (i < 1 || i > ll.nNudos || j < 1 || j > ll.nNudos || s < 1 || s > ll.nSecciones)
            return rechazado;
    }

    if (!finitos(ll.coordNudo, 2, ll.nNudos) || !finitos(ll.cargaNudoComb, 3, ll.nNudos) ||
        !finitos(ll.cargaBarraComb, 3, ll.nBarras))
        return rechazado;

    for (int b = 1; b <= ll.nBarras; ++b) {
        const int s = ll.defBarra(3, b);
        for (int entrada : entradasSeccion)
            if (!std::isfinite(ll.propSeccion(entrada, s))) return rechazado;

        // Longitud nula o no representable: sin dirección de la cuerda.
        const int i = ll.defBarra(1, b), j = ll.defBarra(2, b);
        const double dx = ll.coordNudo(1, j) - ll.coordNudo(1, i);
        const double dy = ll.coordNudo(2, j) - ll.coordNudo(2, i);
        const double l0 = std::sqrt(dx * dx + dy * dy);
        if (!(l0 > 0.0) || !std::isfinite(l0)) return rechazado;

        // Rigideces finitas (las nulas se miran después de numerar).
        const double e = ll.propSeccion(1, s), area = ll.propSeccion(4, s);
        const double inercia = ll.propSeccion(5, s);
        const double ka = e * area / l0;
        const double k1 = 4 * e * inercia / l0;
        if (!std::isfinite(ka) || !std::isfinite(k1)) return rechazado;
    }
    return 0;
}

// 21 si alguna barra no tiene rigidez axil, o de flexión con algún extremo rígido (un cable o
// una barra articulada en los dos extremos no la usan); si no, 0. Con datos ya validados.
int32_t barrasSinRigidez(const Llamada &ll)
{
    for (int b = 1; b <= ll.nBarras; ++b) {
        const int s = ll.defBarra(3, b);
        const int i = ll.defBarra(1, b), j = ll.defBarra(2, b);
        const double dx = ll.coordNudo(1, j) - ll.coordNudo(1, i);
        const double dy = ll.coordNudo(2, j) - ll.coordNudo(2, i);
        const double l0 = std::sqrt(dx * dx + dy * dy);
        const double e = ll.propSeccion(1, s);
        const double ka = e * ll.propSeccion(4, s) / l0;
        const double k1 = 4 * e * ll.propSeccion(5, s) / l0;
        const bool usaFlexion = ll.defBarra(4, b) == 0 || ll.defBarra(5, b) == 0;
        if (ka == 0.0 || (usaFlexion && k1 == 0.0)) return KESTO_ESTADO_MECANISMO;
    }
    return 0;
}

} // namespace kesto
