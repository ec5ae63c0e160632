// archivoResultados.h — fichero de resultados ".xls": datos y resultados completos de la
// estructura calculada en texto separado por tabuladores, Windows-1252 y CR LF.
#pragma once

#include <string>

#include "comun/avisos.h"
#include "modelo/modelo.h"

namespace kesto {

inline constexpr const char *kTituloGuardarResultados = "Guardar resultados";

// Esfuerzos en un punto de la barra b a la distancia x (cm) del origen; L es su longitud (cm).
// En segundo orden añade el axil por la flecha de la estación más cercana, que debe estar ya en
// puntosBarra para esta barra.
struct EsfuerzosPunto {
    double axil = 0;      // kp
    double cortante = 0;  // kp
    double momento = 0;   // kp·cm
};
EsfuerzosPunto esfuerzosEnPunto(const Modelo &m, int b, double x, double L);

// Texto completo del fichero en UTF-8 con saltos CR LF. Rehace puntosBarra barra a barra. Un
// valor no finito interrumpe el texto con una excepción (el fichero no se escribe).
std::string textoResultados(Modelo &m);

// rutaProyecto / nombreProyecto ".xls"; vacío si el proyecto no tiene nombre o carpeta.
std::string rutaFicheroResultados(const Modelo &m);

// Escribe el texto en Windows-1252 de una vez: a un temporal de la misma carpeta que después
// sustituye al fichero. Devuelve una explicación breve si falla, vacía si todo fue bien.
std::string escribirResultadosEn(Modelo &m, const std::string &ruta);

// Orden "Guardar resultados": escribe el fichero junto al proyecto sin preguntar. Si no puede,
// avisa con un mensaje que nombra el fichero (título kTituloGuardarResultados) y no cambia nada
// más. Sin resultados no hace nada. Devuelve si el fichero quedó escrito.
bool ficheroResultados(Modelo &m, Avisos &avisos);

} // namespace kesto
