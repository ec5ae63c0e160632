// fuzzKesto.cpp — la rutina KESTO por su entrada C con estructuras pequeñas al azar (recuentos,
// códigos, números cualquiera, versión equivocada de vez en cuando): nunca rompe, un estado de
// éxito trae solo números finitos y "ATMP" no sobrevive a la llamada.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include <unistd.h>

#include "carpetaPropia.h"
#include "kesto.h"

namespace {

// Picks one of five kinds of double: zero, a small whole multiple of escala, a uniform value
// within plus or minus escala, any double at all, or escala itself. For example, with escala 300
// and choice 1 drawing -2, the result is -600.
double real(FuzzedDataProvider &f, double escala)
{
    switch (f.ConsumeIntegralInRange(0, 4)) {
    case 0: return 0.0;
    case 1: return escala * f.ConsumeIntegralInRange(-4, 4);
    case 2: return f.ConsumeFloatingPointInRange(-escala, escala);
    case 3: return f.ConsumeFloatingPoint<double>(); // también enormes, infinitos o NaN
    default: return escala;
    }
}

// An empty range has no valid value to draw, so it always yields any int32. With nN = 0, for
// example, the bar-end range 1..0 has no members.
int32_t entero(FuzzedDataProvider &f, int32_t desde, int32_t hasta)
{
    // Casi siempre en su rango (si lo hay); a veces cualquiera.
    if (hasta < desde || f.ConsumeIntegralInRange(0, 15) == 0) return f.ConsumeIntegral<int32_t>();
    return f.ConsumeIntegralInRange(desde, hasta);
}

// An empty vector counts as all finite.
bool finitos(const std::vector<double> &v)
{
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kesto::fuzz::entrarEnCarpetaPropia();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    FuzzedDataProvider f(datos, n);
    // Zero nodes, bars or sections are allowed, so the routine also sees empty arrays.
    const int nN = f.ConsumeIntegralInRange(0, 12);
    const int nB = f.ConsumeIntegralInRange(0, 16);
    const int nS = f.ConsumeIntegralInRange(0, 3);
    // These three ranges start at -1, so a negative value is sometimes passed.
    const int32_t tipo = f.ConsumeIntegralInRange(-1, 4);
    const int32_t nPasos = f.ConsumeIntegralInRange(-1, 6);
    const int32_t paso = f.ConsumeIntegralInRange(-1, 7);
    // About one call in sixteen carries a wrong interface version.
    const bool versionMala = f.ConsumeIntegralInRange(0, 15) == 0;

    // Each array has one column per node, bar or section, with a fixed number of rows per kind.
    std::vector<double> coord(2 * nN), cargaN(3 * nN), despN(3 * nN), cargaB(3 * nB),
        esf(6 * nB), rot(2 * nB), prop(20 * nS);
    std::vector<int32_t> gdl(3 * nN), apoyo(3 * nN), def(6 * nB);
    for (double &x : coord) x = real(f, 300.0);
    for (double &x : cargaN) x = real(f, 1000.0);
    for (double &x : despN) x = real(f, 0.01);
    for (double &x : cargaB) x = real(f, 2.0);
    for (int s = 0; s < nS; ++s) {
        const double tipicos[20] = {2.1e6, 1.2e-5, 2600, 50, 5000, 500, 0, 0, 600, 0,
                                    0, 0, 0, 0, 0, 0.4, 0, 0, 0, 1.15};
        // Entry s + nS*k is property k of section s. Each value is either kept at its typical
        // value or drawn by real at that scale. Zero entries use scale 1 so they can still vary.
        for (int k = 0; k < 20; ++k)
            prop[s + nS * k] = f.ConsumeBool() ? tipicos[k] : real(f, tipicos[k] == 0 ? 1.0 : tipicos[k]);
    }
    for (int32_t &a : apoyo) a = entero(f, 0, 1);
    for (int b = 0; b < nB; ++b) {
        def[b + nB * 0] = entero(f, 1, nN);
        def[b + nB * 1] = entero(f, 1, nN);
        def[b + nB * 2] = entero(f, 0, nS);
        // Zero appears three times in the table, so 3 of its 7 entries give 0.
        static constexpr int32_t uniones[] = {0, 0, 0, 1, 2, 3, -3};
        def[b + nB * 3] = f.ConsumeBool() ? uniones[f.ConsumeIntegralInRange(0, 6)] : entero(f, -3, 3);
        def[b + nB * 4] = f.ConsumeBool() ? uniones[f.ConsumeIntegralInRange(0, 6)] : entero(f, -3, 3);
        // The last row is 1 for about one bar in 32.
        def[b + nB * 5] = f.ConsumeIntegralInRange(0, 31) == 0 ? 1 : 0;
    }

    // codigo is both input and output: it carries the interface version in and the status out.
    int32_t codigo = versionMala ? KESTO_VERSION_INTERFAZ + 1 : KESTO_VERSION_INTERFAZ;
    int32_t iter = -5;
    KESTO(coord.data(), prop.data(), cargaN.data(), cargaB.data(), esf.data(), despN.data(),
          rot.data(), gdl.data(), apoyo.data(), def.data(), nN, nB, nS, tipo, &codigo, &iter,
          nPasos, &paso);

    // A wrong version must always end as KESTO_ESTADO_RECHAZADO.
    if (versionMala && codigo != KESTO_ESTADO_RECHAZADO) std::abort();
    // Only the statuses from CORRECTO to MAX_CIFRAS are treated as success, and only then must the
    // outputs be finite.
    if (codigo >= KESTO_ESTADO_CORRECTO && codigo <= KESTO_ESTADO_MAX_CIFRAS &&
        (!finitos(despN) || !finitos(rot) || !finitos(esf)))
        std::abort(); // éxito con números no finitos
    // This is checked in the working folder that LLVMFuzzerInitialize entered.
    if (access("ATMP", F_OK) == 0) std::abort(); // el fichero auxiliar sobrevive
    return 0;
}
