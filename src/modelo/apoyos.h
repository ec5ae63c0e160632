// apoyos.h — sustentación de los nudos y uniones (rótulas, cables) de los extremos de barra.
#pragma once

#include <optional>

#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

class Avisos;

// Opciones de la ventana de uniones, en el orden en que se muestran.
enum class OpcionUnion { RR, RA, AR, AA, Cable };

// Códigos de unión de una opción: fila 4 (extremo inicial) y fila 5 (extremo final) de defBarra.
struct CodigosUnion {
    int inicio = 0;
    int fin = 0;
};
CodigosUnion codigosDeUnion(OpcionUnion opcion);
// Opción cuyos códigos son exactamente (inicio, fin); nada si no hay ninguna (p. ej. ±3).
std::optional<OpcionUnion> opcionDeCodigos(int inicio, int fin);

// Opción que la ventana de uniones marca al abrirse: la de la barra seleccionada de menor
// número; nada si no hay barra seleccionada o si sus códigos no son los de ninguna opción.
std::optional<OpcionUnion> opcionPreseleccionada(const Modelo &m, const Seleccion &sel);

// "Definir sustentación": sin nudos seleccionados avisa y devuelve false.
bool puedeDefinirSustentacion(int nNudosSel, Avisos &avisos);
// "Definir uniones": sin barras seleccionadas avisa y devuelve false.
bool puedeDefinirUniones(int nBarrasSel, Avisos &avisos);

// Un giro impedido exige al menos un desplazamiento impedido.
bool sustentacionValida(bool gX, bool gY, bool gZ);

// "O.K." de la ventana de sustentación: cada nudo seleccionado recibe (gX, gY, gZ), también
// para liberar. Una sustentación no válida se avisa y no cambia nada. Devuelve si se aplicó.
bool asignarSustentacion(Modelo &m, const Seleccion &sel, bool gX, bool gY, bool gZ,
                         Avisos &avisos);

// "OK" de la ventana de uniones: cada barra seleccionada en ese momento recibe los códigos de
// la opción; sin opción no cambia nada. Devuelve el número de barras cambiadas.
int asignarUniones(Modelo &m, const Seleccion &sel, std::optional<OpcionUnion> opcion);

} // namespace kesto
