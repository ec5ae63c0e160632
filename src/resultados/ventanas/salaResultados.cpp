// salaResultados.cpp — menú "Resultados": ventanas de resultados, peso y fichero de resultados.
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "resultados/archivoResultados.h"
#include "resultados/peso.h"

namespace kesto {

void registrarSalaResultados(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::mostrarReaccionesBarra,
                                  Orden::mostrarDesplazamientosBarra, Orden::ReacApoyo});
    r.alElegir(Orden::PesoEstructu, [&p] { PesoEstructu(p.modelo(), p.avisos()); });
    r.alElegir(Orden::ficheroResultados,
               [&p] { ficheroResultados(p.sesion().modeloCalculo(), p.avisos()); });
}

} // namespace kesto
