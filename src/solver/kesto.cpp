// kesto.cpp — punto de entrada KESTO (provisional: solo comprueba la versión).
#include "kesto.h"

extern "C" KESTO_EXPORTA void KESTO_LLAMADA KESTO(const double *, const double *, const double *,
                                                  const double *, double *, double *, double *,
                                                  int32_t *, const int32_t *, const int32_t *,
                                                  int32_t, int32_t, int32_t, int32_t,
                                                  int32_t *codigoCalculo, int32_t *, int32_t,
                                                  const int32_t *)
{
    *codigoCalculo = KESTO_ESTADO_RECHAZADO;
}
