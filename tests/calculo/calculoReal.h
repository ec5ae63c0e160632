// calculoReal.h — cálculo de un modelo con la biblioteca Kesto construida junto a las pruebas,
// enlazada por su nombre como hace el programa, desde una carpeta de trabajo propia.
#pragma once

#include <filesystem>
#include <string>

#include "calculo/conductor.h"
#include "apoyo/ficheros.h"
#include "calculo/enlaceKesto.h"

namespace kesto::pruebas {

inline std::string carpetaBiblioteca()
{
    return std::filesystem::path(KESTO_RUTA_BIBLIOTECA).parent_path().string();
}

// Calcula como el menú "Calculo" (1 lineal, 2 segundo orden). Devuelve si hay resultados.
inline bool calcular(Modelo &m, int tipo, AvisosGrabados &avisos)
{
    DirectorioTemporal trabajo(true);  // el fichero auxiliar ATMP queda aquí
    EnlaceKesto enlace({carpetaBiblioteca()}, false);
    GanchosCalculo ganchos;
    return calculoPorticoDesplazado(m, tipo, avisos, enlace, ganchos);
}

} // namespace kesto::pruebas
