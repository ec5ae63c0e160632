// informacionBarra.h — contenido de la ventana "Datos de la barra.": nudos, coordenadas, cargas de
// una hipótesis, longitud y sección de una barra, en las unidades del proyecto.
#pragma once

#include <string>

namespace kesto {

struct Modelo;

inline constexpr const char *kSinDefinir = "Sin definir";

struct InformacionBarra {
    std::string barra, longitud;
    std::string nudoOrigen, xOrigen, yOrigen, nudoFinal, xFinal, yFinal;
    std::string fxOrigen, fyOrigen, mOrigen, fxFinal, fyFinal, mFinal;  // cargas en los nudos
    std::string numeroSeccion, nombreSeccion;
    bool haySegundaSeccion = false;
    std::string numeroSegunda, nombreSegunda;
    std::string qx, qy, gradiente, pretensado;  // cargas de la barra
};

// Título: "Datos de la barra." + nueve blancos + "UNIDADES: " + fuerza + " " + longitud.
std::string tituloDatosBarra(const Modelo &m);

// Datos de la barra b con las cargas de la hipótesis h (1..nHipotesis).
InformacionBarra informacionDeBarra(const Modelo &m, int b, int h);

} // namespace kesto
