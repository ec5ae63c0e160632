// eleccion.h — qué barra o nudo muestran las ventanas de resultados según la selección del
// puntero, la elección desde sus listas y las reglas para abrirlas.
#pragma once

namespace kesto {

struct Modelo;
struct Seleccion;
class Avisos;

// Barra elegida de número menor / mayor; 0 si no hay ninguna.
int barraMenorElegida(const Seleccion &sel);
int barraMayorElegida(const Seleccion &sel);
// Nudo elegido de número menor; 0 si no hay ninguno.
int nudoMenorElegido(const Seleccion &sel);

// Elección desde la lista de una ventana: esa barra (ese nudo) queda como la única elegida; la
// otra mitad de la selección no cambia. Un número fuera del modelo no cambia nada.
void elegirSoloBarra(Seleccion &sel, const Modelo &m, int barra);
void elegirSoloNudo(Seleccion &sel, const Modelo &m, int nudo);

// Reglas para abrir cada ventana. Devuelven si se abre; la negativa con barra o nudo sin elegir
// lleva su mensaje, la de no tener resultados no dice nada.
bool puedeAbrirSolicitaciones(const Modelo &m, const Seleccion &sel, Avisos &avisos);
bool puedeAbrirDatosBarra(const Seleccion &sel, Avisos &avisos);
bool puedeAbrirDesplazamientos(const Modelo &m, const Seleccion &sel, Avisos &avisos);
bool puedeAbrirReacciones(const Modelo &m, const Seleccion &sel, Avisos &avisos);

} // namespace kesto
