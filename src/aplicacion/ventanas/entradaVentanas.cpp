// entradaVentanas.cpp — entrada de la biblioteca con la parte de ventanas del programa, que
// kesto2d carga por su nombre solo cuando hace falta Qt (una ventana o el PDF de --pdf).
#include "aplicacion/cargaVentanas.h"
#include "aplicacion/opciones.h"
#include "interfaz/ventanas/aplicacion.h"
#include "interfaz/ventanas/pdfSinPantalla.h"

#define KESTO_EXPORTAR __attribute__((visibility("default")))

extern "C" KESTO_EXPORTAR const char *kesto2dVersionVentanas() { return KESTO_VERSION_PROGRAMA; }

extern "C" KESTO_EXPORTAR int kesto2dVentanas(int argc, char **argv, const kesto::Opciones *opciones)
{
    return kesto::ejecutarInterfaz(argc, argv, *opciones);
}

extern "C" KESTO_EXPORTAR void kesto2dEscritorPdf(kesto::TrasCalculo *escritor)
{
    *escritor = kesto::escritorPdfSinPantalla();
}
