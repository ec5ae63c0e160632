// kestoOtraVersion.cpp — biblioteca Kesto de prueba construida con otra versión de la interfaz:
// rechaza con 200 cualquier código distinto del suyo, como haría una biblioteca antigua.
// Con KESTO_SIN_RUTINA se construye sin exportar KESTO.
#include "kesto.h"

namespace {
constexpr int32_t kVersionPropia = KESTO_VERSION_INTERFAZ + 1;
}

#if defined(KESTO_SIN_RUTINA)
extern "C" KESTO_EXPORTA int otraRutina() { return kVersionPropia; }
#else
extern "C" KESTO_EXPORTA void KESTO_LLAMADA KESTO(const double *, const double *, const double *,
                                                  const double *, double *, double *, double *,
                                                  int32_t *, const int32_t *, const int32_t *,
                                                  int32_t, int32_t, int32_t, int32_t,
                                                  int32_t *codigoCalculo, int32_t *, int32_t,
                                                  const int32_t *)
{
    if (*codigoCalculo != kVersionPropia) *codigoCalculo = KESTO_ESTADO_RECHAZADO;
}
#endif
