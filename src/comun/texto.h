// texto.h — conversión entre UTF-8 (dentro del programa) y Windows-1252 (ficheros).
#pragma once

#include <string>
#include <string_view>

namespace kesto {

// UTF-8 a Windows-1252; un carácter que no está en la página de códigos se escribe "?".
std::string utf8ACp1252(std::string_view utf8);
// Lo mismo, añadido al final de destino (para convertir por trozos sin copias).
void utf8ACp1252En(std::string_view utf8, std::string &destino);
// Windows-1252 a UTF-8; los cinco bytes sin asignar se leen como "?".
std::string cp1252AUtf8(std::string_view cp1252);

} // namespace kesto
