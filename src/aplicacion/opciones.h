// opciones.h — la única lectura de la línea de órdenes del programa, sobre una tabla de opciones.
// Una opción nueva es una fila más de la tabla de opciones.cpp.
#pragma once

#include <string>
#include <vector>

namespace kesto {

struct Opciones {
    enum class Accion { Ventana, Calcular, Version, Ayuda, Error };
    Accion accion = Accion::Ventana;
    std::vector<std::string> proyectos;   // en el orden de la línea
    std::string error;                    // con Accion::Error: el mensaje, en una línea

    // Cálculo sin ventanas
    bool segundoOrden = false;
    bool pdf = false;                     // también PROYECTO.pdf con la página impresa

    // Ventana principal
    bool presentacion = true;
    // Captura de la ventana en un PNG (opciones ocultas para scripts/capturas.sh)
    std::string captura;                  // fichero PNG; vacío sin captura
    int capturaCalculo = 0;               // entrada del menú "Calculo" que se ejecuta antes
    std::vector<std::string> capturaMarcas;  // entradas con marca que se pulsan antes
    bool capturaEscalas = false;          // con la ventana "Escalas gráficas" encima
    double capturaEscalaDeformada = 0;    // si es positiva, sustituye a la automática
    int capturaAncho = 1280;
    int capturaAlto = 800;
};

// Lee argv[1..argc-1] en orden. "--version" y "--ayuda" (o "-h", "--help") deciden en cuanto
// aparecen; una opción desconocida, un valor que falta o no vale, o una opción que no es de ese
// modo dan Accion::Error. Los argumentos que no empiezan por "-" (y todos tras "--") son
// proyectos. Los valores van en el argumento siguiente o tras "=".
Opciones leerLineaComandos(int argc, const char *const *argv);

// Ayuda completa (salida estándar) y uso breve (tras un error, en la salida de errores).
std::string textoAyuda();
std::string textoUso();

} // namespace kesto
