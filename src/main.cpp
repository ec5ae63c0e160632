// main.cpp — línea de órdenes: ventana principal, o --calcular sin pantalla alguna.
#include <cstring>
#include <iostream>
#include <string>

#include "calculo/lineaComandos.h"
#include "interfaz/ventanas/aplicacion.h"

namespace {

// Prints the usage text to standard output; main calls it for "--help" or "-h" and then returns 0.
void mostrarAyuda()
{
    std::cout << "Uso: kesto2d [opciones] [PROYECTO.kesto]\n"
                 "\n"
                 "Análisis elástico lineal y de segundo orden de pórticos y celosías planas.\n"
                 "\n"
                 "  PROYECTO.kesto              abre el proyecto en la ventana principal\n"
                 "  --calcular PROYECTO.kesto   calcula sin ventanas y escribe PROYECTO.xls\n"
                 "  --segundo-orden             con --calcular: cálculo de segundo orden elástico\n"
                 "  --sin-presentacion          no muestra la ventana de presentación\n"
                 "  --version                   muestra la versión y termina\n"
                 "  --help                      muestra esta ayuda y termina\n";
}

} // namespace

int main(int argc, char **argv)
{
    std::string proyecto;
    bool calcular = false;
    bool segundoOrden = false;
    // Arguments are scanned left to right. "--version" and "--help" end the program as soon as
    // they are met, so any arguments after them are ignored. Other arguments starting with "--",
    // such as "--sin-presentacion", are skipped by this loop.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--version") {
            std::cout << "kesto2d " << KESTO_VERSION_PROGRAMA << '\n';
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            mostrarAyuda();
            return 0;
        }
        if (arg == "--calcular") {
            calcular = true;
        } else if (arg == "--segundo-orden") {
            segundoOrden = true;
        } else if (proyecto.empty() && !arg.starts_with("--")) {
            // El proyecto es el primer argumento que no es una opción, en cualquier posición.
            proyecto = arg;
        }
    }
    // segundoOrden is used only on this branch. Without a project the exit code is 2; otherwise it
    // is whatever calcularDesdeLineaComandos returns.
    if (calcular) {
        if (proyecto.empty()) {
            std::cerr << "Falta el proyecto: kesto2d --calcular PROYECTO.kesto\n";
            return 2;
        }
        return kesto::calcularDesdeLineaComandos(proyecto, segundoOrden, argv[0]);
    }
    // The interface receives the untouched argc/argv, including the options this loop skipped.
    return kesto::ejecutarInterfaz(argc, argv);
}
