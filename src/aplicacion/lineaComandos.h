// lineaComandos.h — cálculo de proyectos desde la línea de órdenes, sin pantalla.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace kesto {

struct Modelo;

// Paso tras el cálculo y el fichero de resultados de cada proyecto (el PDF de --pdf): escribe
// su línea en la salida y devuelve falso si falla.
using TrasCalculo = std::function<bool(Modelo &, std::ostream &salida)>;

// Carga el proyecto, lo calcula y escribe el fichero de resultados junto a él.
// Devuelve 0 si hay resultados, 1 si el cálculo se rechaza o falla, 2 si el proyecto no se lee.
// rutaPrograma es argv[0]: la biblioteca Kesto se busca también en su carpeta.
int calcularDesdeLineaComandos(const std::string &rutaProyecto, bool segundoOrden,
                               const std::string &rutaPrograma);

// Calcula cada proyecto por turno, con su resumen en la salida estándar (separados por una
// línea en blanco), y devuelve el peor de los códigos anteriores.
int calcularProyectos(const std::vector<std::string> &rutasProyecto, bool segundoOrden,
                      const std::string &rutaPrograma, const TrasCalculo &trasCalculo = {});

} // namespace kesto
