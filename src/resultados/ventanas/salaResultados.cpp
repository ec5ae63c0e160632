// salaResultados.cpp — menú "Resultados": ventanas de resultados, peso y fichero de resultados.
#include <QStatusBar>

#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "resultados/archivoResultados.h"
#include "resultados/peso.h"

namespace kesto {

namespace {

constexpr int kMsLineaEstado = 6000;

} // namespace

void registrarSalaResultados(PorticoPlano &p, RegistroOrdenes &r)
{
    registrarNoDisponibles(p, r, {Orden::mostrarReaccionesBarra,
                                  Orden::mostrarDesplazamientosBarra, Orden::ReacApoyo});
    r.alElegir(Orden::PesoEstructu, [&p] { PesoEstructu(p.modelo(), p.avisos()); });
    // Sin mensajes: la ruta escrita queda unos segundos en la línea de estado.
    r.alElegir(Orden::ficheroResultados, [&p] {
        if (!ficheroResultados(p.sesion().modeloCalculo(), p.avisos())) return;
        const std::string ruta = rutaFicheroResultados(p.modelo());
        p.statusBar()->showMessage(QString::fromStdString("Resultados guardados en " + ruta),
                                   kMsLineaEstado);
    });
}

} // namespace kesto
