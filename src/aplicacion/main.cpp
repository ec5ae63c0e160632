// main.cpp — el programa kesto2d: lee la línea de órdenes y calcula sin pantalla (--calcular) o
// carga la parte con ventanas y abre la ventana principal. Solo la ventana y --pdf cargan Qt.
#include <iostream>
#include <string>

#include "aplicacion/cargaVentanas.h"
#include "aplicacion/lineaComandos.h"
#include "aplicacion/opciones.h"

int main(int argc, char **argv)
{
    using kesto::Opciones;
    const Opciones o = kesto::leerLineaComandos(argc, argv);
    switch (o.accion) {
    case Opciones::Accion::Error:
        std::cerr << o.error << '\n' << kesto::textoUso();
        return 2;
    case Opciones::Accion::Ayuda:
        std::cout << kesto::textoAyuda();
        return 0;
    case Opciones::Accion::Version:
        std::cout << "kesto2d " << KESTO_VERSION_PROGRAMA << '\n';
        return 0;
    case Opciones::Accion::Calcular: {
        const std::string programa = argc > 0 ? argv[0] : "";
        kesto::TrasCalculo pdf;
        if (o.pdf && !kesto::escritorPdfDeVentanas(programa, pdf)) return 1;
        return kesto::calcularProyectos(o.proyectos, o.segundoOrden, programa, pdf);
    }
    case Opciones::Accion::Ventana:
        break;
    }
    return kesto::ejecutarVentanas(argc, argv, o, argc > 0 ? argv[0] : "");
}
