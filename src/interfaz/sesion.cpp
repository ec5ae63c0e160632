// sesion.cpp — cambios del modelo, historial de deshacer y rehacer.
#include "interfaz/sesion.h"

#include <utility>

namespace kesto {

namespace {

// Counts only the elements held in valores(), as element count times element size, with no
// capacity or container overhead; for example 10 values of an 8-byte type give 80.
template <class M>
std::size_t bytes(const M &m)
{
    return m.valores().size() * sizeof(typename std::decay_t<decltype(m.valores())>::value_type);
}

// Gives an estimate for one stored model: the fixed size of Modelo plus the elements of each
// array. Section names add the string object plus its capacity, because their characters live
// outside the array. barrasNudo is emptied in history steps, so there it adds nothing.
std::size_t bytesModelo(const Modelo &m)
{
    std::size_t t = sizeof(Modelo);
    t += bytes(m.coordNudo) + bytes(m.apoyoNudo) + bytes(m.cargaNudoHip) + bytes(m.cargaNudoComb);
    t += bytes(m.barrasNudo) + bytes(m.nBarrasEnNudo) + bytes(m.orientacionApoyo);
    t += bytes(m.gdlNudo) + bytes(m.despNudo) + bytes(m.defBarra) + bytes(m.geomBarra);
    t += bytes(m.cargaBarraHip) + bytes(m.cargaBarraComb) + bytes(m.esfExtremo) + bytes(m.resRotula);
    t += bytes(m.propSeccion) + bytes(m.coefHipotesis) + bytes(m.puntosBarra);
    for (const std::string &s : m.nombreSeccion.valores()) t += sizeof(std::string) + s.capacity();
    return t;
}

} // namespace

// Captures the current model and selection under the given description. deshacer and rehacer use
// it to push the state being left onto the opposite stack.
Sesion::Paso Sesion::instantanea(std::string descripcion) const
{
    Paso p{std::move(descripcion), modelo_, seleccion};
    // La tabla de adyacencia (n × n) se rehace al restaurar: no se guarda.
    p.modelo.barrasNudo = {};
    return p;
}

// Swaps in a stored model and selection. despuesDeCambiar then rebuilds the derived data,
// including the adjacency table that was not stored, and voids the results.
void Sesion::restaurar(Paso paso)
{
    modelo_ = std::move(paso.modelo);
    seleccion = std::move(paso.seleccion);
    despuesDeCambiar();
}

// Runs after every change or restore. The selection is fitted to the new model size. seccionActiva
// is clamped to nSecciones, so with 3 sections a value of 5 becomes 3.
void Sesion::despuesDeCambiar()
{
    combinarCargas(modelo_);
    reconstruirIncidencia(modelo_);
    seleccion.ajustar(modelo_);
    if (seccionActiva > modelo_.nSecciones) seccionActiva = modelo_.nSecciones;
    anularResultados();
}

// The model and selection are copied before the callback runs. The copy either rolls the change
// back or becomes the recorded undo step.
bool Sesion::cambiar(const std::string &descripcion, const Cambio &cambio)
{
    // Una sola copia: sirve para deshacer el cambio si falla y, si no, es el paso del historial.
    Modelo copiaModelo = modelo_;
    Seleccion copiaSeleccion = seleccion;
    bool cambiado = false;
    try {
        cambiado = cambio(modelo_, seleccion);
    } catch (...) {
        modelo_ = std::move(copiaModelo);
        seleccion = std::move(copiaSeleccion);
        throw;
    }
    // Even a callback that reports no change may have edited the model or selection, so the prior
    // state is restored all the same.
    if (!cambiado) {
        modelo_ = std::move(copiaModelo);
        seleccion = std::move(copiaSeleccion);
        return false;
    }
    // Derived data is refreshed on the live model. The copy keeps the state from before the
    // change.
    despuesDeCambiar();
    copiaModelo.barrasNudo = {};  // como en instantanea(): se rehace al restaurar
    deshacer_.push_back(Paso{descripcion, std::move(copiaModelo), std::move(copiaSeleccion)});
    while (deshacer_.size() > kPasosHistorial) deshacer_.pop_front();
    // Once a new change is made, the redo steps no longer follow from the current state, so they
    // are discarded.
    rehacer_.clear();
    return true;
}

// Replaces the model outright. The selection is emptied rather than fitted, the active section is
// reset to 0, and both history stacks are cleared.
void Sesion::abrir(Modelo m)
{
    modelo_ = std::move(m);
    seleccion.vaciar(modelo_);
    seccionActiva = 0;
    deshacer_.clear();
    rehacer_.clear();
    combinarCargas(modelo_);
    reconstruirIncidencia(modelo_);
    anularResultados();
}

// Every step in both stacks takes the new name and folder, so undoing never brings back the old
// project name.
void Sesion::renombrarProyecto(const std::string &nombre, const std::string &carpeta)
{
    modelo_.nombreProyecto = nombre;
    modelo_.rutaProyecto = carpeta;
    for (auto *pila : {&deshacer_, &rehacer_})
        for (Paso &p : *pila) {
            p.modelo.nombreProyecto = nombre;
            p.modelo.rutaProyecto = carpeta;
        }
}

// The back of each deque is the most recent step.
std::string Sesion::descripcionDeshacer() const
{
    return deshacer_.empty() ? std::string() : deshacer_.back().descripcion;
}

std::string Sesion::descripcionRehacer() const
{
    return rehacer_.empty() ? std::string() : rehacer_.back().descripcion;
}

// Pops the newest undo step. The current state is pushed onto the redo stack under the same
// description, then the popped step is restored. rehacer mirrors this with the stacks swapped.
bool Sesion::deshacer()
{
    if (deshacer_.empty()) return false;
    Paso paso = std::move(deshacer_.back());
    deshacer_.pop_back();
    rehacer_.push_back(instantanea(paso.descripcion));
    restaurar(std::move(paso));
    return true;
}

bool Sesion::rehacer()
{
    if (rehacer_.empty()) return false;
    Paso paso = std::move(rehacer_.back());
    rehacer_.pop_back();
    deshacer_.push_back(instantanea(paso.descripcion));
    restaurar(std::move(paso));
    return true;
}

// Sums the estimate over the steps of both stacks.
std::size_t Sesion::memoriaHistorial() const
{
    std::size_t t = 0;
    for (const Paso &p : deshacer_) t += bytesModelo(p.modelo) + p.descripcion.capacity();
    for (const Paso &p : rehacer_) t += bytesModelo(p.modelo) + p.descripcion.capacity();
    return t;
}

// Voids the results through anulaResultados, using the view and the model.
void Sesion::anularResultados()
{
    anulaResultados(vista, modelo_);
}

} // namespace kesto
