// formato.h — números como texto: los patrones de formato personalizado (al estilo de una hoja
// de cálculo), el texto más corto de un número y su forma con blanco delante.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kesto {

// Aplica un patrón ("0.00", "#0", "#.0", "#", "###0.####", "#####0.000", "0.000 E-",
// "0.0000E+00", "##0.000000", ...). El "." del patrón se escribe como separadorDecimal.
// Redondeo a la mitad lejos de cero sobre el texto decimal de 15 cifras significativas.
std::string formatear(double valor, std::string_view patron, char separadorDecimal = '.');
// Lo mismo, añadido al final de destino (para textos largos sin cadenas intermedias).
void anadirFormato(std::string &destino, double valor, std::string_view patron,
                   char separadorDecimal = '.');

// Texto más corto: como mucho 15 cifras significativas, sin ceros finales, sin separador en
// los enteros, forma exponencial ("1E-05") por debajo de 1E-4 y desde 1E+15; -0 es "0".
std::string textoCorto(double valor, char separadorDecimal = '.');

// Como textoCorto, con un blanco delante cuando el número no es negativo.
std::string textoConBlanco(double valor, char separadorDecimal = '.');

// Separador decimal que corresponde al indicador comaDecimal.
inline char separador(bool comaDecimal) { return comaDecimal ? ',' : '.'; }

// Lee el texto de una caja como número del sistema (signo, cifras, separador, exponente,
// blancos a los lados), sin depender de la configuración regional; nada si está vacío o no es un
// número finito.
std::optional<double> leerNumero(std::string_view texto, bool comaDecimal);

} // namespace kesto
