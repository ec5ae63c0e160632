// catalogo.h — catálogo de perfiles laminados "Perfiles.txt": línea 1 con el número de familias
// y sus nombres; por familia, una cabecera "nombre P" y P líneas de perfil de al menos 22 campos
// separados por un solo blanco (cm, cm2, cm3, cm4, kp/cm).
//
// La lectura aguanta un fichero cualquiera: líneas cortas, recuentos enormes, familias que no
// están, líneas larguísimas o bytes que no son texto. Lee lo que puede y nunca reserva memoria
// sin límite: cada línea se corta a kLongitudMaximaLinea y las listas a kMaximoNombres.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kesto {

inline constexpr const char *kNombreCatalogo = "Perfiles.txt";
inline constexpr std::size_t kLongitudMaximaLinea = 4096;
inline constexpr std::size_t kMaximoNombres = 10000;
inline constexpr int kCamposPerfil = 22;

// Campos de una línea separados por un carácter: tantos como separadores más uno, numerados
// desde 0. Dos separadores seguidos dan un campo vacío; una línea vacía, un campo vacío.
std::vector<std::string> partirLinea(std::string_view linea, char separador);

// Número de un campo con punto decimal sea cual sea el sistema: se lee hasta el primer carácter
// que no puede ser parte de un número; sin número (o fuera de rango) vale 0.
double leerNumeroCatalogo(std::string_view campo);

// Primer "Perfiles.txt" que es un fichero normal en las carpetas dadas, en su orden.
std::optional<std::filesystem::path> localizarCatalogo(
    const std::vector<std::filesystem::path> &carpetas);

// Nombres de las familias de la línea 1 (en UTF-8). Vacío si el fichero no se puede leer.
std::vector<std::string> leerFamilias(const std::filesystem::path &catalogo);

// Nombres de los perfiles de una familia (en UTF-8); vacío si la familia no está.
std::vector<std::string> leerPerfiles(const std::filesystem::path &catalogo,
                                      const std::string &familia);

// Campos de la línea del perfil (al menos kCamposPerfil; los que faltan, vacíos).
std::optional<std::vector<std::string>> buscarPerfil(const std::filesystem::path &catalogo,
                                                     const std::string &familia,
                                                     const std::string &perfil);

} // namespace kesto
