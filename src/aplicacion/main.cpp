// main.cpp — el programa kesto2d: lee la línea de órdenes y calcula sin pantalla (--calcular) o
// abre la ventana principal.
#include <iostream>

#include "aplicacion/lineaComandos.h"
#include "aplicacion/opciones.h"
#include "interfaz/ventanas/aplicacion.h"
#include "interfaz/ventanas/pdfSinPantalla.h"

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
    case Opciones::Accion::Calcular:
        return kesto::calcularProyectos(o.proyectos, o.segundoOrden, argc > 0 ? argv[0] : "",
                                        o.pdf ? kesto::escritorPdfSinPantalla() : kesto::TrasCalculo{});
    case Opciones::Accion::Ventana:
        break;
    }
    return kesto::ejecutarInterfaz(argc, argv, o);
}
