// reacciones.h — reacción de un apoyo sumada de los esfuerzos de extremo de sus barras.
#pragma once

#include <string>
#include <vector>

#include "modelo/modelo.h"

namespace kesto {

// Fuerza (kp) y momento (kp·cm) que el apoyo ejerce sobre el nudo, en ejes globales.
struct Reaccion {
    double rx = 0;
    double ry = 0;
    double mz = 0;
};

// Reacción del nudo: esfuerzos de extremo de cada barra que llega a él, girados a ejes globales
// con la dirección de la barra (la de su cuerda desplazada en segundo orden), menos la carga
// combinada aplicada en el nudo.
Reaccion ReacSupport(const Modelo &m, int nudo);

// Cierto si el nudo tiene algún grado de libertad impedido (gdlNudo 0) tras el cálculo.
bool esApoyo(const Modelo &m, int nudo);

// Lista "APOYOS" de la ventana de reacciones: los nudos con algún grado de libertad impedido.
std::vector<int> listaApoyos(const Modelo &m);

// Textos de la ventana "Reacciones según ejes globales.": el nudo con un blanco delante, RX y
// RY con "0.000" y MZ con "0.0000", en las unidades del proyecto.
struct TextosReaccion {
    std::string nudo, rx, ry, mz;
};
TextosReaccion textosReaccion(const Modelo &m, int nudo);

// Título: "Reacciones según ejes globales." + cuatro blancos + "UNIDADES: " + fuerza + " " +
// longitud.
std::string tituloReacciones(const Modelo &m);

} // namespace kesto
