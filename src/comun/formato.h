// formato.h — números como texto: los patrones de formato personalizado (al estilo de una hoja
// de cálculo), el texto más corto de un número y su forma con blanco delante.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kesto {

// Patrón de formato desmontado: literal, marcadores enteros, punto, marcadores decimales, literal
// intermedio, exponente (E+ o E-, con sus marcadores) y literal final. Las vistas apuntan al
// texto del patrón, que tiene que seguir vivo. Desde un literal se desmonta al compilar.
struct PatronNumero {
    std::string_view prefijo;
    std::string_view entera;      // marcadores de la parte entera
    bool punto = false;
    std::string_view decimales;   // marcadores de la parte decimal
    std::string_view intermedio;  // literal entre la mantisa y la "E"
    bool exponencial = false;
    char letraE = 'E';
    bool signoSiempre = false;    // "E+": signo siempre; "E-": solo el menos
    int cifrasExponente = 0;      // cifras mínimas del exponente
    std::string_view sufijo;
    std::size_t minEnteras = 0;   // desde el primer "0" de la parte entera
    std::size_t minDecimales = 0; // hasta el último "0" de la parte decimal

    consteval PatronNumero(const char *literal) : PatronNumero(std::string_view(literal)) {}
    constexpr explicit PatronNumero(std::string_view p)
    {
        const auto marcador = [](char c) { return c == '0' || c == '#'; };
        std::size_t i = 0;
        while (i < p.size() && !marcador(p[i]) && p[i] != '.') ++i;
        prefijo = p.substr(0, i);
        std::size_t inicio = i;
        while (i < p.size() && marcador(p[i])) ++i;
        entera = p.substr(inicio, i - inicio);
        if (i < p.size() && p[i] == '.') {
            punto = true;
            inicio = ++i;
            while (i < p.size() && marcador(p[i])) ++i;
            decimales = p.substr(inicio, i - inicio);
        }
        const auto cero = entera.find('0');
        minEnteras = cero == std::string_view::npos ? 0 : entera.size() - cero;
        const auto ultimo = decimales.find_last_of('0');
        minDecimales = ultimo == std::string_view::npos ? 0 : ultimo + 1;
        const std::string_view resto = p.substr(i);
        for (std::size_t k = 0; k + 1 < resto.size(); ++k) {
            if ((resto[k] == 'E' || resto[k] == 'e') && (resto[k + 1] == '+' || resto[k + 1] == '-')) {
                exponencial = true;
                intermedio = resto.substr(0, k);
                letraE = resto[k];
                signoSiempre = resto[k + 1] == '+';
                std::size_t j = k + 2;
                while (j < resto.size() && marcador(resto[j])) {
                    ++cifrasExponente;
                    ++j;
                }
                sufijo = resto.substr(j);
                return;
            }
        }
        sufijo = resto;
    }
};

// Aplica un patrón ("0.00", "#0", "#.0", "#", "###0.####", "#####0.000", "0.000 E-",
// "0.0000E+00", "##0.000000", ...). El "." del patrón se escribe como separadorDecimal.
// Redondeo a la mitad lejos de cero sobre el texto decimal de 15 cifras significativas.
std::string formatear(double valor, std::string_view patron, char separadorDecimal = '.');
// Lo mismo, añadido al final de destino (para textos largos sin cadenas intermedias).
void anadirFormato(std::string &destino, double valor, const PatronNumero &patron,
                   char separadorDecimal = '.');

// Camino corto de los patrones de forma fija (sin exponente, prefijo ni sufijo, hasta 9 decimales
// y 20 enteras), escrito en destino, que ha de tener sitio para kMaxFijoCorto bytes: devuelve el
// final del texto, el mismo que daría anadirFormato. Devuelve nullptr, sin escribir nada, si el
// número o el patrón no son de este camino (no finito, desde 10^14 unidades del último decimal,
// o tan cerca de la mitad que decide el camino exacto de anadirFormato).
inline constexpr std::size_t kMaxFijoCorto = 32;
char *escribirFijoCorto(char *destino, double valor, const PatronNumero &patron,
                        char separadorDecimal = '.');

// Texto más corto: como mucho 15 cifras significativas, sin ceros finales, sin separador en
// los enteros, forma exponencial ("1E-05") por debajo de 1E-4 y desde 1E+15; -0 es "0".
std::string textoCorto(double valor, char separadorDecimal = '.');

// Como textoCorto, con un blanco delante cuando el número no es negativo.
std::string textoConBlanco(double valor, char separadorDecimal = '.');

// Separador decimal que corresponde al indicador comaDecimal.
inline char separador(bool comaDecimal) { return comaDecimal ? ',' : '.'; }

// Lectura rápida de "[-]cifras[.cifras]" con 15 cifras como mucho: el entero exacto entre una
// potencia de diez exacta, con un solo redondeo, da el mismo valor que std::from_chars. Con
// otra forma (exponente, signo +, más cifras, punto sin cifras a un lado) devuelve false.
bool leerDecimalCorto(std::string_view texto, double &valor);

// Lee el texto de una caja como número del sistema (signo, cifras, separador, exponente,
// blancos a los lados), sin depender de la configuración regional; nada si está vacío o no es un
// número finito.
std::optional<double> leerNumero(std::string_view texto, bool comaDecimal);

} // namespace kesto
