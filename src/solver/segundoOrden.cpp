// segundoOrden.cpp — equilibrio sobre la geometría deformada por Newton–Raphson (descripción
// corrotacional de las barras) y comprobación de estabilidad del equilibrio alcanzado.
#include <cmath>

#include "ecuaciones.h"
#include "interno.h"

namespace kesto {
namespace {

constexpr int maxCorrecciones = 25;
constexpr double toleranciaResiduo = 0.00001;
constexpr double crecimientoResiduo = 100000.0;
constexpr double crecimientoCorreccion = 100.0;

#ifndef KESTO_SIN_COMPROBAR_ESTABILIDAD
// Rigidez tangente en el estado convergido, factorizada en una copia del estado: la eliminación
// sin pivoteo conserva los signos de los valores propios, así que un pivote negativo indica un
// equilibrio inestable (la carga supera la de pandeo). No sube el recuento de cifras ni cuenta
// como corrección; solo escribe en rigidezGlobal, que ya no hace falta.
bool equilibrioEstable(Llamada &ll, Trabajo &tr)
{
    rigidezBarras(ll, tr);
    int32_t estadoCopia = ll.estado;
    const int filas = factorizar(tr.rigidezGlobal, tr.nGdl, estadoCopia);
    const std::size_t n = static_cast<std::size_t>(tr.nGdl);
    for (int i = 1; i <= filas; ++i)
        if (tr.rigidezGlobal[static_cast<std::size_t>(i - 1) * (n + 1)] < 0.0) return false;
    return true;
}
#endif

} // namespace

// Una llamada = un incremento de carga λ = pasoActual/nPasos desde desplazGlobal.
void calculoSegundoOrden(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux)
{
    tr.factorCarga = static_cast<double>(ll.pasoActual) / static_cast<double>(ll.nPasos);
    const int nGdl = tr.nGdl;

    for (int k = 1;; ++k) {
        cargasBarras(ll, tr, aux);
        if (llamadaInterrumpida(ll)) return;
        esfuerzosExtremo(ll, tr, aux);
        if (llamadaInterrumpida(ll)) return;
        vectorResiduo(ll, tr);

        const double r = normaVector(tr.vectorCargas, nGdl);
        if (k == 1) tr.r0 = r;
        // Un residuo no finito es divergencia (sin esto seguiría hacia la factorización).
        if (!std::isfinite(r)) {
            ll.estado = KESTO_ESTADO_DIVERGENTE;
            return;
        }
        if (r / tr.r0 < toleranciaResiduo || (k == 1 && r == 0.0)) {
#ifndef KESTO_SIN_COMPROBAR_ESTABILIDAD
            if (!equilibrioEstable(ll, tr)) {
                ll.estado = KESTO_ESTADO_DIVERGENTE;
                return;
            }
#endif
            if (!resultadosFinitos(ll, tr)) {
                ll.estado = KESTO_ESTADO_NO_FINITO;
                return;
            }
            guardarResultados(ll, tr);
            return;
        }
        if (r / tr.r0 > crecimientoResiduo) {
            ll.estado = KESTO_ESTADO_DIVERGENTE;
            return;
        }

        rigidezBarras(ll, tr);
        resolverSistema(tr.rigidezGlobal, tr.vectorCargas, nGdl, ll.estado);
        if (ll.estado > KESTO_ESTADO_MAX_CIFRAS) return;

        const double d = normaVector(tr.vectorCargas, nGdl);
        if (k == 1) tr.d0 = d;
        if (d / tr.d0 > crecimientoCorreccion) {
            ll.estado = KESTO_ESTADO_DIVERGENTE;
            return;
        }

        *ll.iterCalculo += 1;
        for (int g = 0; g < nGdl; ++g) tr.desplazGlobal[g] += tr.vectorCargas[g];

        if (k >= maxCorrecciones) {
            ll.estado = KESTO_ESTADO_SIN_CONVERGENCIA;
            return;
        }
    }
}

} // namespace kesto
