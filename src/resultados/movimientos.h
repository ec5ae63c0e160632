// movimientos.h — contenido de la ventana "Movimientos de los nudos.": desplazamientos en ejes
// globales de los dos nudos de una barra y los mayores a lo largo de ella.
#pragma once

#include <string>

namespace kesto {

struct Modelo;

struct MovimientosBarra {
    std::string barra;
    std::string nudoA, nudoB;           // "Nudo " y el número con un blanco delante
    std::string dxA, dyA, giroA;        // origen
    std::string dxB, dyB, giroB;        // final
    std::string maximoX, maximoY;       // "Desplazamientos Máximos"
    double dx = 0, dy = 0;              // los mayores, en cm, con su signo
};

// Título: "Movimientos de los nudos EJES GLOBALES." + ocho blancos + "UNIDADES: " + longitud.
std::string tituloMovimientos(const Modelo &m);

// Movimientos de la barra b. Llena la tabla de estaciones del modelo para b.
MovimientosBarra movimientosDeBarra(const Modelo &m, int b);

} // namespace kesto
