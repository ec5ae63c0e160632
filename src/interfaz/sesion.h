// sesion.h — la sesión de trabajo de la ventana principal: el modelo, el estado de la vista, la
// selección, las cargas y la sección activas, y el historial para deshacer y rehacer. Todo
// cambio del modelo pasa por Sesion::cambiar, que aplica en un solo sitio la regla común de las
// órdenes de edición: el cambio anula los resultados.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "interfaz/vista.h"
#include "modelo/cargasActivas.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

class Sesion {
public:
    // Pasos que se guardan como mínimo para deshacer.
    static constexpr std::size_t kPasosHistorial = 100;

    using Cambio = std::function<bool(Modelo &, Seleccion &)>;

    const Modelo &modelo() const { return modelo_; }
    // Solo para el cálculo y sus resultados, que no son cambios del proyecto.
    Modelo &modeloCalculo() { return modelo_; }
    bool hayProyecto() const { return !modelo_.nombreProyecto.empty(); }

    EstadoVista vista;
    Seleccion seleccion;
    CargaNudoActiva cargaNudoActiva;
    CargaBarraActiva cargaBarraActiva;
    int seccionActiva = 0;

    // Un cambio del modelo con su nombre para deshacer ("eliminar 3 barras"). cambio devuelve
    // si cambió algo; si devuelve falso (o lanza), el modelo y la selección quedan como estaban
    // y no se anota nada. Tras un cambio: combinarCargas, reconstruirIncidencia, selección del
    // tamaño del modelo y resultados anulados. Devuelve lo que devolvió cambio.
    bool cambiar(const std::string &descripcion, const Cambio &cambio);

    // Proyecto abierto o nuevo: sustituye el modelo, vacía la selección y el historial.
    void abrir(Modelo m);

    // Nombre y carpeta del proyecto tras "Guardar como": no es un cambio del modelo (no anula los
    // resultados ni se deshace), así que los pasos del historial los toman también.
    void renombrarProyecto(const std::string &nombre, const std::string &carpeta);

    bool puedeDeshacer() const { return !deshacer_.empty(); }
    bool puedeRehacer() const { return !rehacer_.empty(); }
    // Nombre del paso que se desharía o reharía; vacío si no hay.
    std::string descripcionDeshacer() const;
    std::string descripcionRehacer() const;
    // Devuelven falso si no había nada que deshacer o rehacer.
    bool deshacer();
    bool rehacer();
    // Bytes que ocupa el historial (aproximado: las matrices del modelo guardadas).
    std::size_t memoriaHistorial() const;

    // Regla común de toda orden que cambia el modelo: modos del puntero a 0, hayResultados = 0
    // y sin rótulas plásticas.
    void anularResultados();

private:
    struct Paso {
        std::string descripcion;
        Modelo modelo;
        Seleccion seleccion;
    };
    Paso instantanea(std::string descripcion) const;
    void restaurar(Paso paso);
    void despuesDeCambiar();

    Modelo modelo_;
    std::deque<Paso> deshacer_;
    std::deque<Paso> rehacer_;
};

} // namespace kesto
