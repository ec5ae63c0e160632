// archivoResultados.h — fichero de resultados ".xls": datos y resultados completos de la
// estructura calculada en texto separado por tabuladores, Windows-1252 y CR LF.
#pragma once

#include <string>

#include "comun/avisos.h"
#include "modelo/modelo.h"

namespace kesto {

inline constexpr const char *kTituloGuardarResultados = "Guardar resultados";

// Texto completo del fichero en UTF-8 con saltos CR LF. Un valor no finito interrumpe el texto
// con una excepción (el fichero no se escribe).
std::string textoResultados(const Modelo &m);

// rutaProyecto / nombreProyecto ".xls"; vacío si el proyecto no tiene nombre o carpeta.
std::string rutaFicheroResultados(const Modelo &m);

// Escribe el texto en Windows-1252 de una vez: a un temporal de la misma carpeta que después
// sustituye al fichero. Devuelve una explicación breve si falla, vacía si todo fue bien.
std::string escribirResultadosEn(const Modelo &m, const std::string &ruta);

// Orden "Guardar resultados": escribe el fichero junto al proyecto sin preguntar. Si no puede,
// avisa con un mensaje que nombra el fichero (título kTituloGuardarResultados) y no cambia nada
// más. Sin resultados no hace nada. Devuelve si el fichero quedó escrito.
bool ficheroResultados(const Modelo &m, Avisos &avisos);

} // namespace kesto
