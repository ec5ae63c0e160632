// pdfSinPantalla.cpp — PDF de la página impresa desde la línea de órdenes.
#include "interfaz/ventanas/pdfSinPantalla.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>

#include "interfaz/impresion.h"
#include "interfaz/ventanas/impresora.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

namespace {

// Aplicación Qt con la plataforma sin pantalla, con los argumentos que ha de conservar.
struct AplicacionSinPantalla {
    int argc = 3;
    char nombre[8] = "kesto2d";
    char opcion[10] = "-platform";
    char plataforma[10] = "offscreen";
    char *argv[4] = {nombre, opcion, plataforma, nullptr};
    std::unique_ptr<QGuiApplication> app;

    void arrancar()
    {
        if (!app && !QCoreApplication::instance()) app = std::make_unique<QGuiApplication>(argc, argv);
    }
};

} // namespace

TrasCalculo escritorPdfSinPantalla()
{
    auto aplicacion = std::make_shared<AplicacionSinPantalla>();
    return [aplicacion](Modelo &m, std::ostream &salida) {
        aplicacion->arrancar();
        const std::filesystem::path ruta = rutaPdfCalculo(m);
        const EstadoVista v = vistaPaginaCalculo(m);
        const std::string error = escribirPdf(
            ruta, Orientacion::Horizontal, [&](Lienzo &l) { imprimirPantalla(v, m, Seleccion{}, l); }, m.nombreProyecto);
        if (!error.empty()) {
            std::cerr << "kesto2d: " << error << '\n';
            return false;
        }
        salida << "Página: " << ruta.string() << '\n';
        return true;
    };
}

} // namespace kesto
