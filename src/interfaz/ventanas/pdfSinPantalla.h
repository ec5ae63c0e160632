// pdfSinPantalla.h — la página impresa de cada proyecto calculado desde la línea de órdenes
// (--pdf), escrita sin pantalla.
#pragma once

#include "aplicacion/lineaComandos.h"

namespace kesto {

// Paso tras el cálculo que escribe PROYECTO.pdf junto al proyecto: la página de "Imprimir" con
// los cuatro diagramas. La primera vez crea la aplicación Qt sin pantalla.
TrasCalculo escritorPdfSinPantalla();

} // namespace kesto
