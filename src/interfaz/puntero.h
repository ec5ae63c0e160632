// puntero.h — el ratón sobre el área de dibujo: nudo y barra más cercanos, banda elástica,
// clic o ventana, reglas de selección, ventana de zoom y barra por ratón. Posiciones del
// puntero en unidades de lienzo; distancias y tolerancias en cm del mundo.
#pragma once

#include <cstdint>

namespace kesto {

struct Modelo;
struct Seleccion;
struct EstadoVista;
class Avisos;
class Lienzo;

inline constexpr double kRadioCaptura = 30.0;  // cm: nudos y barras más lejos no se cogen
inline constexpr double kLadoClic = 5.0;       // cm: arrastres menores en ambos sentidos son clics

// Rectángulo de la banda elástica, en unidades de lienzo redondeadas.
struct Banda {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool arrastrando = false;   // entre una pulsación izquierda y su suelta
    bool plumaGuardada = false; // la pulsación izquierda guardó la pluma del área
};

// Rectángulo del mundo (cm) ya ordenado.
struct Rectangulo {
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
};

struct EstadoPuntero {
    double pulsadoX = 0, pulsadoY = 0;  // punto del mundo de la última pulsación
    double soltadoX = 0, soltadoY = 0;  // y de la última suelta
    Banda banda;
};

enum class FormaPuntero { Flecha, Cruz };

// Nudo más cercano a (x, y) a menos de 30 cm (o del lado mayor de la vista, si es menor), con
// las coordenadas del nudo redondeadas al cm; empates al número menor; 0 si no hay.
int nudoCercano(const Modelo &m, const EstadoVista &v, double x, double y);
// Barra más cercana a (x, y) con la misma tolerancia; solo cuentan las barras a cuyo lado
// (estrictamente entre sus extremos) cae el punto; empates al número menor; 0 si no hay.
int barraCercana(const Modelo &m, const EstadoVista &v, double x, double y);

// Pulsación de un botón en (u, v) del lienzo; con el izquierdo empieza la banda.
void pulsarPuntero(EstadoPuntero &p, const EstadoVista &v, double u, double vLienzo,
                   bool izquierdo);
// Movimiento con el botón izquierdo pulsado o no: mueve la esquina de la banda. Cierto si la
// banda ha cambiado y hay que repintarla.
bool moverPuntero(EstadoPuntero &p, double u, double vLienzo, bool izquierdoPulsado);
// Forma del puntero en (u, v): cruz sobre un nudo en modo barra por ratón, si no flecha.
FormaPuntero formaPuntero(const Modelo &m, const EstadoVista &v, double u, double vLienzo);
// Suelta de un botón: cierra la banda (si la suelta es del izquierdo) y devuelve los puntos de
// pulsación y suelta ordenados.
Rectangulo soltarPuntero(EstadoPuntero &p, const EstadoVista &v, double u, double vLienzo,
                         bool izquierdo);
// La activación de la ventana principal termina la banda sin borrarla.
inline void terminarBanda(EstadoPuntero &p)
{
    p.banda.arrastrando = false;
    p.banda.plumaGuardada = false;
}

// Qué hace la suelta, por orden de preferencia.
enum class ModoSuelta { ZoomVentana, BarraRaton, Seleccion };
ModoSuelta modoSuelta(const EstadoVista &v);

// Clic: arrastre de menos de 5 cm en ambos sentidos.
bool esClic(const Rectangulo &r);

// Selección por clic o ventana con la regla de las teclas Mayúsculas, Control o Alt
// (modificador), y recuento.
void seleccionarConPuntero(const Modelo &m, const EstadoVista &v, Seleccion &s,
                           const Rectangulo &r, bool modificador);
// Recuento de nNudosSel y nBarrasSel.
void recontarSeleccion(const Modelo &m, Seleccion &s);

// Ventana de zoom: termina el modo y fija la vista al rectángulo. Falso si no hay que
// redibujar (rectángulo sin ancho o sin alto). En el límite avisa "Zoom excesivo" y encuadra.
bool zoomVentana(EstadoVista &v, const Modelo &m, const Rectangulo &r, Avisos &avisos);

// Un paso de la barra por ratón en el punto (x, y).
struct PasoBarraRaton {
    enum class Tipo { SinNudo, PrimerNudo, Anadir, Existe, MismoNudo } tipo = Tipo::SinNudo;
    int nudo = 0;      // nudo elegido
    int inicial = 0;   // primer nudo (en Anadir)
};
// Actualiza los modos (termina en todos los casos salvo PrimerNudo) y avisa "Esta barra ya
// existe" cuando toca. La barra la añade quien llama, con anadirBarra(inicial, nudo).
PasoBarraRaton pasoBarraRaton(EstadoVista &v, const Modelo &m, double x, double y,
                              Avisos &avisos);
// Número grande (18 puntos) del nudo elegido con el color de la pluma; la letra queda en 8.
void dibujaMarcaNudo(EstadoVista &v, const Modelo &m, Lienzo &lienzo, int n);

} // namespace kesto
