// cargaVentanas.h — la parte con ventanas del programa vive en una biblioteca aparte que kesto2d
// carga solo cuando hace falta Qt: una ventana o el PDF de --pdf. --calcular sin --pdf, --version
// y --ayuda no cargan Qt.
#pragma once

#include <string>

#include "aplicacion/lineaComandos.h"
#include "aplicacion/opciones.h"

namespace kesto {

// Nombre del fichero de la parte con ventanas, junto al programa.
#if defined(_WIN32)
inline constexpr const char *kNombreVentanas = "kesto2d_ventanas.dll";
#elif defined(__APPLE__)
inline constexpr const char *kNombreVentanas = "libkesto2d_ventanas.dylib";
#else
inline constexpr const char *kNombreVentanas = "libkesto2d_ventanas.so";
#endif

// Rutinas que exporta esa biblioteca: la versión del programa con que se construyó, la ventana
// principal y el paso que escribe el PDF de cada proyecto calculado.
inline constexpr const char *kRutinaVersionVentanas = "kesto2dVersionVentanas";
inline constexpr const char *kRutinaVentanas = "kesto2dVentanas";
inline constexpr const char *kRutinaEscritorPdf = "kesto2dEscritorPdf";
using RutinaVersionVentanas = const char *(*)();
using RutinaVentanas = int (*)(int argc, char **argv, const Opciones *opciones);
using RutinaEscritorPdf = void (*)(TrasCalculo *escritor);

// Carga la parte con ventanas de la carpeta del programa (la del ejecutable en curso o, si no se
// sabe, la de rutaPrograma) y le pasa el control. Si no se puede cargar, o es de otra versión,
// lo dice en la salida de errores y devuelve 1.
int ejecutarVentanas(int argc, char **argv, const Opciones &opciones, const std::string &rutaPrograma);

// El paso tras el cálculo que escribe el PDF (--pdf), de la misma biblioteca; false (con el motivo
// en la salida de errores) si no se puede cargar.
bool escritorPdfDeVentanas(const std::string &rutaPrograma, TrasCalculo &escritor);

} // namespace kesto
