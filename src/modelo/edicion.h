// edicion.h — edición de la geometría: añadir nudos y barras, mover un nudo, dividir una barra
// y eliminar nudos y barras, con las reglas de las ventanas que las piden. Unidades internas (cm)
// salvo donde se dice "unidades del usuario".
#pragma once

#include <optional>
#include <string>

namespace kesto {

struct Modelo;
struct Seleccion;
class Avisos;

inline constexpr const char *kTituloGeometria = "Geometría";
inline constexpr const char *kMsgDatosIncorrectos = "Datos incorrectos";
inline constexpr const char *kMsgFaltanDatos = "Faltan datos";
inline constexpr const char *kMsgBarraExiste = "Esta barra ya existe";
inline constexpr const char *kMsgNudosCoinciden = "Los dos nudos no pueden coincidir";
inline constexpr const char *kMsgNoHayNudosSel = "No hay nudos seleccionados";
inline constexpr const char *kMsgDosNudos = "Al menos debe haber dos nudos";
inline constexpr const char *kMsgSeleccioneBarra = "Seleccione previamente la barra";
inline constexpr const char *kMsgUnicaBarra = "Seleccione una única barra";
inline constexpr const char *kMsgDistanciaCorte = "La distancia es incorrecta o no está introducida";
inline constexpr const char *kPreguntaNudosSinBarra =
    "¿Desea eliminar los nudos sin asignación de barras?";

// Número escrito en una caja: blancos alrededor, signo, el separador decimal del sistema y
// exponente; un texto vacío vale 0. Sin valor si el texto no es un número.
std::optional<double> numeroDeCaja(const std::string &texto, bool comaDecimal);

// ---- Operaciones sobre el modelo ----------------------------------------------------------

// Añade el nudo (x, y). Si ya hay un nudo exactamente ahí avisa ("La coordenada introducida
// ... ya existe") y devuelve falso sin cambiar nada. Se pierde la selección de nudos.
bool anadirNudo(Modelo &m, Seleccion &s, double x, double y, Avisos &avisos);

// Añade la barra de a a b orientada de izquierda a derecha (y de abajo arriba si es vertical);
// a y b quedan intercambiados si hizo falta. No comprueba barras repetidas ni nudos iguales.
void anadirBarra(Modelo &m, Seleccion &s, int &a, int &b);

// Elimina el nudo k (nada si es 0); los nudos siguientes bajan un número y las barras se
// renumeran con ellos. Las barras del nudo k deben haberse eliminado antes.
void eliminaUnNudo(Modelo &m, Seleccion &s, int k);
// Elimina las barras seleccionadas; las demás conservan su orden. Selección de barras vacía.
void eliminaBarrasSeleccionadas(Modelo &m, Seleccion &s);
// Elimina la barra b (nada si es 0).
void eliminaUnaBarra(Modelo &m, Seleccion &s, int b);
// Elimina los nudos seleccionados y, antes, todas las barras que llegan a ellos.
void eliminaNudosSeleccionados(Modelo &m, Seleccion &s);
// Elimina los nudos a los que no llega ninguna barra; devuelve cuántos.
int eliminaNudosSinBarra(Modelo &m, Seleccion &s);

// Añade las dos mitades de la barra (de a a n y de n a b) al final. Cada mitad conserva la
// sección y las cargas; la unión de cada extremo exterior sigue en su extremo y el nudo n es
// rígido. Un cable da dos cables con su pretensado.
void dividirEnDos(Modelo &m, Seleccion &s, int barra, int a, int n, int b);
// Divide la barra a la fracción t (0 < t < 1) de su longitud desde su nudo inicial: nudo
// nuevo, dos mitades al final y la barra original eliminada. Falso, sin cambios, si ya hay un
// nudo en el punto de corte (con el aviso de anadirNudo).
bool dividirBarra(Modelo &m, Seleccion &s, int barra, double t, Avisos &avisos);

// Lleva el nudo k a (x, y) y reorienta sus barras (con sus códigos de unión). Si algún nudo,
// él incluido, está ya exactamente ahí, avisa y devuelve falso sin cambiar nada.
bool moverNudo(Modelo &m, int k, double x, double y, Avisos &avisos);

// Nudo que muestra "Coordenadas nudo.": el seleccionado de número más bajo, o el 1.
int nudoAEditar(const Modelo &m, const Seleccion &s);
// Barra que divide "Dividir barra.": la seleccionada de número más bajo, o 0.
int barraADividir(const Modelo &m, const Seleccion &s);

// ---- Reglas de las cajas de las ventanas ----------------------------------------------------

// "Nueva barra": el texto de una caja de nudo tal como queda al cambiar (vacío si no es un
// número, es 0 o menos, o pasa de nNudos).
std::string filtraNudoBarra(const std::string &texto, int nNudos, bool comaDecimal);

enum class ResultadoNuevaBarra { FaltanDatos, Anadida, Existe, Coinciden, Incorrectos };
// "Sí" de "Nueva barra" con los textos de sus dos cajas: avisa con el mensaje que toca y añade
// la barra cuando procede. Con FaltanDatos la ventana sigue abierta; con el resto se cierra.
ResultadoNuevaBarra nuevaBarra(Modelo &m, Seleccion &s, const std::string &textoA,
                               const std::string &textoB, Avisos &avisos);

// "Dividir barra.": texto de la distancia al cambiar, con la longitud en unidades del usuario.
struct DistanciaCorte {
    std::string texto;        // texto que debe quedar en la caja
    bool elegirDistancia;     // se ha tecleado un número: pasa a la opción de la distancia
};
DistanciaCorte filtraDistanciaCorte(const std::string &texto, double longitud, bool comaDecimal);
// Fracción de corte para la distancia tecleada (unidades del usuario), o nada si no es un
// número mayor que 0 y menor que la longitud.
std::optional<double> razonCorte(const std::string &texto, double longitud, bool comaDecimal);

} // namespace kesto
