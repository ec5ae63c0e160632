// Propiedad: los patrones de números dan exactamente los mismos bytes que la versión anterior
// sobre snprintf("%.14e") (formatoAntiguo.h) para más de un millón de números al azar de todas
// las clases que importan: bits al azar, magnitudes repartidas en escala logarítmica, decimales
// cortos, empates exactos en la cifra 16 y vecinos inmediatos de los puntos de redondeo.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "comun/formato.h"
#include "comun/formatoAntiguo.h"

using namespace kesto;

namespace {

constexpr const char *kPatrones[] = {
    "#0",        "0.00",      "0.000 E-",  "#",          "#####0.000", "0",        "0.0000E+00",
    "###0.####", "#0.000",    "#.0",       "#####0.00",  "0.00000",    "0.000",    "0.0",
    "#0.00",     "0.0000",    "##0.000000", "0.",        "#0.00000",   "##0.00",   "######0.00",
    "NUDO #0",   "0.0e-0 kN", "",          "##.##E+000", "00#.0#"};

// Número al azar de una de varias clases.
double numeroAlAzar(std::mt19937_64 &g)
{
    std::uniform_int_distribution<int> clase(0, 6);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const double signo = (g() & 1) ? -1.0 : 1.0;
    switch (clase(g)) {
    case 0:  // bits al azar (incluye subnormales, infinitos y NaN)
        return std::bit_cast<double>(g());
    case 1:  // magnitud logarítmica entre 1e-20 y 1e20
        return signo * std::pow(10.0, -20.0 + 40.0 * u(g));
    case 2:  // magnitudes de un cálculo (1e-6 a 1e7)
        return signo * std::pow(10.0, -6.0 + 13.0 * u(g));
    case 3: {  // decimales cortos: k / 10^d
        const double k = static_cast<double>(g() % 2000001);
        return signo * k / std::pow(10.0, static_cast<double>(g() % 9));
    }
    case 4: {  // empate exacto en la cifra 16: entero de 16 cifras acabado en 5, por 2^-j
        const std::uint64_t n = 1000000000000000ULL + (g() % 800000000000000ULL) * 10 + 5;
        return signo * std::ldexp(static_cast<double>(n), -static_cast<int>(g() % 40));
    }
    case 5: {  // vecinos de un punto de redondeo a pocas decimales (x.xx5)
        const double k = static_cast<double>(g() % 200000) + 0.5;
        double v = k / std::pow(10.0, static_cast<double>(g() % 6));
        const int paso = static_cast<int>(g() % 5) - 2;
        for (int i = 0; i < std::abs(paso); ++i)
            v = std::nextafter(v, paso > 0 ? std::numeric_limits<double>::infinity() : 0.0);
        return signo * v;
    }
    default:  // enteros y potencias de diez, con sus vecinos
    {
        const double base = (g() & 1) ? std::pow(10.0, static_cast<double>(g() % 40) - 10)
                                      : static_cast<double>(g() % 100000);
        const int paso = static_cast<int>(g() % 3) - 1;
        return signo * (paso == 0 ? base : std::nextafter(base, paso * 1e300));
    }
    }
}

} // namespace

TEST(FormatoPropiedad, MismosBytesQueLaVersionAnteriorEnUnMillonDeNumeros)
{
    std::mt19937_64 g(20261213);
    constexpr int kNumeros = 1000000;
    constexpr std::size_t kNumPatrones = std::size(kPatrones);
    int fallos = 0;
    for (int i = 0; i < kNumeros && fallos < 20; ++i) {
        const double v = numeroAlAzar(g);
        const char sep = (i & 1) ? ',' : '.';
        const char *patron = kPatrones[static_cast<std::size_t>(i) % kNumPatrones];
        const std::string nuevo = formatear(v, patron, sep);
        const std::string antiguo = antiguo::formatear(v, patron, sep);
        if (nuevo != antiguo) {
            ++fallos;
            ADD_FAILURE() << std::hexfloat << v << " con \"" << patron << "\": " << nuevo << " frente a "
                          << antiguo;
        }
        const std::string corto = textoConBlanco(v, sep);
        if (corto != antiguo::textoConBlanco(v, sep)) {
            ++fallos;
            ADD_FAILURE() << std::hexfloat << v << " texto con blanco: " << corto << " frente a "
                          << antiguo::textoConBlanco(v, sep);
        }
    }
}

// La lectura rápida de los decimales cortos da los mismos bits que std::from_chars, y deja para
// from_chars toda forma que no es suya.
TEST(FormatoPropiedad, LecturaDeDecimalesCortosIgualQueFromChars)
{
    std::mt19937_64 g(20261213);
    int fallos = 0;
    for (int i = 0; i < 1000000 && fallos < 20; ++i) {
        const int cifras = 1 + static_cast<int>(g() % 15);
        std::string t = (g() & 1) ? "-" : "";
        const int punto = static_cast<int>(g() % static_cast<std::uint64_t>(cifras + 1));  // cifras: sin punto
        for (int k = 0; k < cifras; ++k) {
            if (k == punto && k > 0) t += '.';
            t += static_cast<char>('0' + g() % 10);
        }
        double rapido = 0, exacto = 0;
        std::from_chars(t.data(), t.data() + t.size(), exacto);
        if (!leerDecimalCorto(t, rapido) ||
            std::bit_cast<std::uint64_t>(rapido) != std::bit_cast<std::uint64_t>(exacto)) {
            ++fallos;
            ADD_FAILURE() << t << ": " << std::hexfloat << rapido << " frente a " << exacto;
        }
    }
    for (const char *ajena : {"", "-", "+1", "1e5", "1.", ".5", "-.5", "1.2.3", " 1", "1 ", "0x10",
                              "1234567890123456", "0.000000000000001", "inf", "nan", "1,5"}) {
        double v = 0;
        EXPECT_FALSE(leerDecimalCorto(ajena, v)) << ajena;
    }
}
