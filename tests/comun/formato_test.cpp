// Pruebas de los patrones de formato de números, del texto más corto y de la forma con blanco.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "comun/formato.h"

using namespace kesto;

namespace {

enum class Funcion { Patron, Corto, ConBlanco };

struct Caso {
    Funcion funcion;
    double valor;
    const char *patron;  // solo para Funcion::Patron
    char separador;
    const char *esperado;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const Caso kCasos[] = {
    // Redondeo a la mitad lejos de cero sobre el texto de 15 cifras, no sobre el valor binario
    {Funcion::Patron, 2.5, "#0", '.', "3"},
    {Funcion::Patron, -2.5, "#0", '.', "-3"},
    {Funcion::Patron, 2.675, "0.00", '.', "2.68"},
    {Funcion::Patron, 1.005, "0.00", '.', "1.01"},
    {Funcion::Patron, 99.995, "0.00", '.', "100.00"},
    {Funcion::Patron, 0.125, "0.00", '.', "0.13"},
    {Funcion::Patron, 0.5, "#", '.', "1"},
    {Funcion::Patron, 0.49, "#", '.', ""},
    {Funcion::Patron, 2.4999999, "#0", '.', "2"},
    // "#" a la izquierda ni rellena ni limita; un entero solo de "#" suprime el 0
    {Funcion::Patron, 1234567.891, "#####0.00", '.', "1234567.89"},
    {Funcion::Patron, 0.0, "#", '.', ""},
    {Funcion::Patron, 0.5, "#.0", '.', ".5"},
    {Funcion::Patron, 12.34, "#.0", '.', "12.3"},
    {Funcion::Patron, 7.0, "#0", '.', "7"},
    {Funcion::Patron, 0.3, "#0", '.', "0"},
    {Funcion::Patron, 12.3456, "#####0.000", '.', "12.346"},
    {Funcion::Patron, 0.1234565, "##0.000000", '.', "0.123457"},
    // Decimales "#": sin ceros finales; si todos son "#" el separador se queda
    {Funcion::Patron, 3.0, "###0.####", '.', "3."},
    {Funcion::Patron, 3.14159265, "###0.####", '.', "3.1416"},
    {Funcion::Patron, 2.5, "###0.####", '.', "2.5"},
    {Funcion::Patron, 0.00004, "###0.####", '.', "0."},
    // Signo: un negativo que redondea a cero lo conserva; el -0 de IEEE no es negativo
    {Funcion::Patron, -0.0001, "0.000", '.', "-0.000"},
    {Funcion::Patron, -0.0, "0.000", '.', "0.000"},
    {Funcion::Patron, -1e-20, "0.00", '.', "-0.00"},
    {Funcion::Patron, -0.4, "#", '.', "-"},
    // Valores grandes y pequeños en forma fija
    {Funcion::Patron, 1e20, "0.00", '.', "100000000000000000000.00"},
    {Funcion::Patron, 123456789012345678.0, "0", '.', "123456789012346000"},
    {Funcion::Patron, 1e-20, "0.00", '.', "0.00"},
    {Funcion::Patron, 0.004, "0.00", '.', "0.00"},
    {Funcion::Patron, 0.005, "0.00", '.', "0.01"},
    {Funcion::Patron, 9.999, "0.00", '.', "10.00"},
    // Separador del sistema y literales
    {Funcion::Patron, 2.5, "0.00", ',', "2,50"},
    {Funcion::Patron, 3.0, "###0.####", ',', "3,"},
    {Funcion::Patron, 2.5, " 0.00", '.', " 2.50"},
    {Funcion::Patron, 2.5, "0.00 ", '.', "2.50 "},
    {Funcion::Patron, -2.5, "  #0.0", '.', "  -2.5"},
    // "0.000 E-": exponente con menos solo si es negativo y sin relleno
    {Funcion::Patron, 4.709e-4, "0.000 E-", '.', "4.709 E-4"},
    {Funcion::Patron, 123456.0, "0.000 E-", '.', "1.235 E5"},
    {Funcion::Patron, 1.5, "0.000 E-", '.', "1.500 E0"},
    {Funcion::Patron, 0.0, "0.000 E-", '.', "0.000 E0"},
    {Funcion::Patron, -0.0, "0.000 E-", '.', "0.000 E0"},
    {Funcion::Patron, 9.9996, "0.000 E-", '.', "1.000 E1"},
    {Funcion::Patron, 9.9996e-7, "0.000 E-", '.', "1.000 E-6"},
    {Funcion::Patron, -4.709e-4, "0.000 E-", '.', "-4.709 E-4"},
    {Funcion::Patron, 1.2345e300, "0.000 E-", '.', "1.235 E300"},
    {Funcion::Patron, 4.709e-4, "0.000 E-", ',', "4,709 E-4"},
    // "0.0000E+00": signo siempre, dos cifras como mínimo
    {Funcion::Patron, 12345.0, "0.0000E+00", '.', "1.2345E+04"},
    {Funcion::Patron, 0.00012345, "0.0000E+00", '.', "1.2345E-04"},
    {Funcion::Patron, 0.0, "0.0000E+00", '.', "0.0000E+00"},
    {Funcion::Patron, -1.5e123, "0.0000E+00", '.', "-1.5000E+123"},
    {Funcion::Patron, 1.23455, "0.0000E+00", '.', "1.2346E+00"},
    // No finitos: un texto, nunca una caída
    {Funcion::Patron, kNaN, "0.00", '.', "NaN"},
    {Funcion::Patron, kInf, "0.000 E-", '.', "Inf"},
    {Funcion::Patron, -kInf, "#", '.', "-Inf"},
    // Texto más corto
    {Funcion::Corto, 3.0, "", '.', "3"},
    {Funcion::Corto, -3.0, "", '.', "-3"},
    {Funcion::Corto, 0.0, "", '.', "0"},
    {Funcion::Corto, -0.0, "", '.', "0"},
    {Funcion::Corto, 0.5, "", '.', "0.5"},
    {Funcion::Corto, -0.5, "", '.', "-0.5"},
    {Funcion::Corto, 0.5, "", ',', "0,5"},
    {Funcion::Corto, 0.1 + 0.2, "", '.', "0.3"},
    {Funcion::Corto, 1.0 / 3.0, "", '.', "0.333333333333333"},
    {Funcion::Corto, 2.0 / 3.0, "", '.', "0.666666666666667"},
    {Funcion::Corto, 101.9367991845056, "", '.', "101.936799184506"},
    {Funcion::Corto, 123456789012345.6, "", '.', "123456789012346"},
    {Funcion::Corto, 0.0001, "", '.', "0.0001"},
    {Funcion::Corto, 0.000123456789012345, "", '.', "0.000123456789012345"},
    {Funcion::Corto, 0.00001, "", '.', "1E-05"},
    {Funcion::Corto, 0.000012, "", '.', "1.2E-05"},
    {Funcion::Corto, 0.000012, "", ',', "1,2E-05"},
    {Funcion::Corto, -1.5e-7, "", '.', "-1.5E-07"},
    {Funcion::Corto, 999999999999999.0, "", '.', "999999999999999"},
    {Funcion::Corto, 1e15, "", '.', "1E+15"},
    {Funcion::Corto, 9999999999999999.0, "", '.', "1E+16"},
    {Funcion::Corto, 1.2e100, "", '.', "1.2E+100"},
    {Funcion::Corto, 5e-324, "", '.', "4.94065645841247E-324"},
    {Funcion::Corto, kNaN, "", '.', "NaN"},
    {Funcion::Corto, -kInf, "", '.', "-Inf"},
    // Forma con blanco delante
    {Funcion::ConBlanco, 3.0, "", '.', " 3"},
    {Funcion::ConBlanco, -3.0, "", '.', "-3"},
    {Funcion::ConBlanco, -0.0, "", '.', " 0"},
    {Funcion::ConBlanco, 0.25, "", ',', " 0,25"},
    {Funcion::ConBlanco, 0.00001, "", '.', " 1E-05"},
};

std::string aplicar(const Caso &c)
{
    switch (c.funcion) {
    case Funcion::Patron: return formatear(c.valor, c.patron, c.separador);
    case Funcion::Corto: return textoCorto(c.valor, c.separador);
    case Funcion::ConBlanco: return textoConBlanco(c.valor, c.separador);
    }
    return {};
}

} // namespace

TEST(Formato, TablaDeCasos)
{
    for (const Caso &c : kCasos) {
        EXPECT_EQ(aplicar(c), c.esperado)
            << "valor " << c.valor << " patrón \"" << c.patron << "\" separador '" << c.separador
            << "'";
    }
}

// Un número de 15 cifras significativas o menos se relee exactamente desde su texto más corto.
TEST(Formato, TextoCortoSeReleeIgual)
{
    const double valores[] = {1.35,    1.5,       2100000.0, 1.2e-5,   -3.5e-9, 7.85e-3,
                              8.081e-5, 123.456, 0.1019367991845, 1e-4, 99999999999999.9,
                              -2.75e22};
    for (double v : valores) EXPECT_EQ(std::strtod(textoCorto(v).c_str(), nullptr), v) << v;
}
