// kesto.cpp — punto de entrada KESTO: versión, comprobación de datos, numeración, valores de
// partida, fichero auxiliar y rama de cálculo (lineal, segundo orden o estructura sin gdl).
#include <cmath>

#include "ecuaciones.h"
#include "interno.h"

namespace kesto {
namespace {

// Memoria de trabajo de la biblioteca (no reentrante, como exige la interfaz).
Trabajo trabajo;
// Shared by every call, like trabajo. KESTO opens it just before calcular and closes it right
// after, so the records that esfuerzosExtremo rewinds and reads always come from the current call.
FicheroAuxiliar auxiliar;

// Paso 5: desplazamientos de partida y esfuerzos iniciales. false si algún desplazamiento de
// partida no es finito.
bool valoresDePartida(Llamada &ll, Trabajo &tr)
{
    // The first increment ignores despNudo as given and starts from an unloaded structure: every
    // free displacement and every bar end force is set to zero.
    if (ll.pasoActual == 1) {
        for (int g = 0; g < tr.nGdl; ++g) tr.desplazGlobal[g] = 0.0;
        for (int b = 1; b <= ll.nBarras; ++b)
            for (int p = 1; p <= 6; ++p) ll.esfExtremo(p, b) = 0.0;
        return true;
    }
    // Later increments continue from the caller's despNudo. Entries whose gdlNudo is not an
    // equation number are skipped without checking finiteness; an example is 0 for a support, or
    // −1 for a rotation that no bar reaches rigidly.
    for (int i = 1; i <= ll.nNudos; ++i) {
        for (int k = 1; k <= 3; ++k) {
            const int32_t g = ll.gdlNudo(k, i);
            if (g < 1 || g > tr.nGdl) continue;
            if (!std::isfinite(ll.despNudo(k, i))) return false;
            tr.desplazGlobal[g - 1] = ll.despNudo(k, i);
        }
    }
    return true;
}

// When any value is not finite, despNudo and resRotula keep the caller's values and the state
// becomes 999.
void terminarConResultados(Llamada &ll, const Trabajo &tr)
{
    if (resultadosFinitos(ll, tr))
        guardarResultados(ll, tr);
    else
        ll.estado = KESTO_ESTADO_NO_FINITO;
}

void calculoLineal(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux)
{
    // The linear case applies the full load in one solve.
    tr.factorCarga = 1.0;
    cargasBarras(ll, tr, aux);
    if (llamadaInterrumpida(ll)) return;
    vectorResiduo(ll, tr);
    rigidezBarras(ll, tr);
    // The solution overwrites vectorCargas, which is why it is copied into desplazGlobal below.
    resolverSistema(tr.rigidezGlobal, tr.vectorCargas, tr.nGdl, ll.estado);
    // States 1..12 only mean lost significant digits and still lead to results; larger codes stop
    // here.
    if (ll.estado > KESTO_ESTADO_MAX_CIFRAS) return;
    for (int g = 0; g < tr.nGdl; ++g) tr.desplazGlobal[g] = tr.vectorCargas[g];
    esfuerzosExtremo(ll, tr, aux);
    if (llamadaInterrumpida(ll)) return;
    terminarConResultados(ll, tr);
}

void calcular(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux)
{
    // With no free degrees of freedom there is no system to solve, so this branch runs for every
    // tipoCalculo. Type 3 is accepted here and rejected only when free degrees of freedom exist.
    if (tr.nGdl == 0) {
        tr.factorCarga = 1.0;
        cargasBarras(ll, tr, aux);
        if (!llamadaInterrumpida(ll)) terminarConResultados(ll, tr);
    } else if (ll.tipoCalculo == 1) {
        calculoLineal(ll, tr, aux);
    } else if (ll.tipoCalculo == 2) {
        calculoSegundoOrden(ll, tr, aux);
    } else if (ll.tipoCalculo == 3) {
        ll.estado = KESTO_ESTADO_RECHAZADO;
    } else {
        terminarConResultados(ll, tr); // tipo desconocido: devuelve los valores de partida
    }
}

} // namespace
} // namespace kesto

extern "C" KESTO_EXPORTA void KESTO_LLAMADA KESTO(
    const double *coordNudo, const double *propSeccion, const double *cargaNudoComb,
    const double *cargaBarraComb, double *esfExtremo, double *despNudo, double *resRotula,
    int32_t *gdlNudo, const int32_t *apoyoNudo, const int32_t *defBarra, int32_t nNudos,
    int32_t nBarras, int32_t nSecciones, int32_t tipoCalculo, int32_t *codigoCalculo,
    int32_t *iterCalculo, int32_t nPasos, const int32_t *pasoActual)
{
    using namespace kesto;
    // Without codigoCalculo there is nowhere to report a state, so nothing is done.
    if (codigoCalculo == nullptr) return;
    // The version is checked before any other argument is read or written.
    if (*codigoCalculo != KESTO_VERSION_INTERFAZ) {
        *codigoCalculo = KESTO_ESTADO_RECHAZADO;
        return;
    }
    if (iterCalculo != nullptr) *iterCalculo = 0;
    *codigoCalculo = KESTO_ESTADO_CORRECTO;

    // Each table takes its element count as the fast dimension, matching the layout (i − 1) + n·(k
    // − 1) given in kesto.h.
    Llamada ll;
    ll.coordNudo = {coordNudo, nNudos};
    ll.propSeccion = {propSeccion, nSecciones};
    ll.cargaNudoComb = {cargaNudoComb, nNudos};
    ll.cargaBarraComb = {cargaBarraComb, nBarras};
    ll.esfExtremo = {esfExtremo, nBarras};
    ll.despNudo = {despNudo, nNudos};
    ll.resRotula = {resRotula, nBarras};
    ll.gdlNudo = {gdlNudo, nNudos};
    ll.apoyoNudo = {apoyoNudo, nNudos};
    ll.defBarra = {defBarra, nBarras};
    ll.nNudos = nNudos;
    ll.nBarras = nBarras;
    ll.nSecciones = nSecciones;
    ll.tipoCalculo = tipoCalculo;
    ll.nPasos = nPasos;
    ll.iterCalculo = iterCalculo;

    // A null pasoActual is rejected here, before it is dereferenced below.
    ll.estado = pasoActual == nullptr ? KESTO_ESTADO_RECHAZADO : validarDatos(ll);
    if (ll.estado != KESTO_ESTADO_CORRECTO) {
        *codigoCalculo = ll.estado;
        return;
    }
    ll.pasoActual = *pasoActual;

    // numerarGdl writes gdlNudo into the caller's array, so later rejections leave it written.
    trabajo.nGdl = numerarGdl(ll);
    if (trabajo.nGdl > maxGdl) {
        *codigoCalculo = KESTO_ESTADO_EXCESO_GDL;
        return;
    }
    // Una barra sin rigidez se rechaza con gdlNudo ya escrito.
    if (const int32_t sinRigidez = barrasSinRigidez(ll); sinRigidez != 0) {
        *codigoCalculo = sinRigidez;
        return;
    }
    // This step must follow numbering, because it reads gdlNudo to place each starting
    // displacement.
    if (!valoresDePartida(ll, trabajo)) {
        *codigoCalculo = KESTO_ESTADO_RECHAZADO;
        return;
    }

    // The auxiliary file is opened only after all checks have passed, and it is closed before the
    // final state is handed back.
    auxiliar.abrir();
    calcular(ll, trabajo, auxiliar);
    auxiliar.cerrar();
    *codigoCalculo = ll.estado;
}
