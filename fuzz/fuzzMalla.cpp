// fuzzMalla.cpp — las dos listas de la malla de una estructura nueva con textos cualquiera: una
// malla aceptada genera exactamente los nudos y barras que anuncia, con coordenadas finitas y sin
// pasar del límite de nudos.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "modelo/generadores.h"
#include "modelo/modelo.h"

using namespace kesto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    FuzzedDataProvider f(datos, n);
    const int tipo = f.ConsumeBool() ? kTipoPortico : kTipoCercha;
    const bool coma = f.ConsumeBool();
    const int imperfeccion = f.ConsumeIntegralInRange(-1, 1);
    const double factor = f.ConsumeBool() ? 100.0 : 1.0;
    const std::string luces = f.ConsumeRandomLengthString(400);
    const std::string alturas = f.ConsumeRandomLengthString(400);

    if (validarMalla(luces, alturas, tipo, coma, factor).rechazada()) return 0;
    const Malla malla = leerMalla(luces, alturas, tipo, imperfeccion, coma);
    const int nudos = nudosMalla(malla);
    if (nudos > kMaxNudosMalla) std::abort();
    Modelo m;
    generarEstructura(m, malla);
    if (m.nNudos != nudos || m.nBarras != barrasMalla(malla)) std::abort();
    for (int i = 1; i <= m.nNudos; ++i)
        if (!std::isfinite(m.coordNudo(1, i)) || !std::isfinite(m.coordNudo(2, i))) std::abort();
    return 0;
}
