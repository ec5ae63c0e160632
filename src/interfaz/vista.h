// vista.h — estado de la vista de la ventana principal (ventanas de vista, transformación,
// escalas de los diagramas, interruptores de dibujo, modos del puntero), la transformación
// mundo ↔ lienzo, las primitivas traza*, el encuadre, el zoom y el redibujado completo.
// Coordenadas del mundo: las del modelo, en cm, Y hacia arriba.
#pragma once

#include <cstdint>
#include <string_view>

#include "interfaz/lienzo.h"

namespace kesto {

struct Modelo;
struct Seleccion;
class Avisos;

// Ventana de encuadre (vistaBase): todos sus campos en cm.
struct VentanaVista {
    double sup = 0;    // Y del borde superior
    double izq = 0;    // X del borde izquierdo
    double ancho = 0;
    double alto = 0;
};

// Ventana mostrada (vistaActual): alto entero, redondeado al fijarlo (mitades al par).
struct VentanaActual {
    double sup = 0;
    double izq = 0;
    double ancho = 0;
    std::int32_t alto = 0;
};

// Transformación calculada por escalaFondo a partir de vistaActual.
struct Transformacion {
    double margen = 0;        // cm que se añaden a cada lado de la ventana
    double anchoVisible = 0;  // cm a lo ancho de la superficie
    double altoVisible = 0;   // cm a lo alto; siempre 0,75 × anchoVisible
    double origenX = 0;       // X del mundo en el borde izquierdo
    double origenY = 0;       // Y del mundo en el borde superior
    double factorX = 0;       // unidades de lienzo por cm a lo largo de X
    double factorY = 0;       // unidades de lienzo por cm a lo largo de Y (negativo)
};

// Marcas de los diez interruptores de dibujo de los menús (valores de diseño).
struct Interruptores {
    bool mostrarNudos = false;           // "Mostrar numeración" de nudos
    bool mostrarBarras = false;          // "Mostrar numeración" de barras
    bool mostrarSustentaciones = true;   // "Mostrar sustentaciones"
    bool mostrarSeccion = false;         // "Mostrar texto sección"
    bool dibujaCargas = false;           // "Dibuja cargas"
    bool mostrarAxial = false;           // "Esfuerzos axiales"
    bool mostrarCortante = false;        // "Esfuerzos cortantes"
    bool mostrarFlector = false;         // "Momentos flectores"
    bool mostrarDeformadaReal = false;   // "Deformada de la estructura"
    bool geometriaPorticoBase = true;    // "Geometría de la estructura"
};

// Escalas de los diagramas y de las cargas (valores tras crear o cargar una estructura).
inline constexpr double kEscalaDeformadaInicial = 2.0;      // cm dibujados por cm
inline constexpr double kEscalaCortanteInicial = 0.01;      // cm por kp
inline constexpr double kEscalaFlectorInicial = 0.00002;    // cm por kp·cm
inline constexpr double kEscalaCargasInicial = 1.0;         // cm por kp/cm

struct EstadoVista {
    VentanaVista vistaBase;
    VentanaActual vistaActual;
    bool hayVistaActual = false;      // falso hasta el primer encuadre
    Transformacion t;
    bool hayTransformacion = false;   // falso hasta el primer escalaFondo útil

    Interruptores interruptores;

    double escalaDeformada = kEscalaDeformadaInicial;
    double escalaCortante = kEscalaCortanteInicial;
    double escalaFlector = kEscalaFlectorInicial;
    double escalaCargas = kEscalaCargasInicial;

    // Tamaño de la letra de la superficie (9 tras inicializarDibujo; 8 tras la etiqueta de la
    // barra por ratón).
    double tamanoLetra = 9.0;

    // Modos del puntero.
    int modoZoomVentana = 0;
    int modoBarraRaton = 0;
    int primerNudoElegido = 0;
    std::int32_t nudoInicial = 0;
};

// ---- Transformación --------------------------------------------------------------------

// Margen de una ventana de ancho W y alto H (cm). Ancho exactamente 25: margen 1.
double margenVista(double ancho, double alto);

// Redondeo de vistaActual.alto: al entero más cercano, mitades al par; fuera del rango de 32
// bits se satura, y un valor no numérico da 0.
std::int32_t redondeaAlto(double alto);

// Fija vistaActual (alto redondeado). Lo usan el encuadre, el zoom y la ventana de zoom.
void fijarVistaActual(EstadoVista &v, double sup, double izq, double ancho, double alto);

// Calcula la transformación a partir de vistaActual y fija las coordenadas del lienzo. No hace
// nada sin vistaActual, ni cuando el ancho visible saldría 0 o no finito (queda la anterior).
void escalaFondo(EstadoVista &v, Lienzo &lienzo);
// La de escalaFondo con el margen dado; cuando decide el alto, redondeo se aplica a 0,75 y 1,5
// márgenes y a origenX (la página impresa los quiere enteros).
void escalaConMargen(EstadoVista &v, Lienzo &lienzo, double margen, double (*redondeo)(double));

// Mundo → lienzo.
double lienzoX(const EstadoVista &v, double x);
double lienzoY(const EstadoVista &v, double y);
// Lienzo → mundo.
double cambioX(const EstadoVista &v, double u);
double cambioY(const EstadoVista &v, double vLienzo);

// ---- Primitivas en coordenadas del mundo ---------------------------------------------------

// Dibuja con la transformación del último escalaFondo y la pluma del lienzo. Guarda la
// posición del texto (trazaCurrentX / trazaCurrentY).
class Trazado {
public:
    Trazado(const EstadoVista &v, Lienzo &lienzo) : v_(v), l_(lienzo) {}

    void trazaLinea(double x1, double y1, double x2, double y2);
    void trazaPSet(double x, double y);
    // r en unidades de lienzo. tipo 2: círculo de radio r + 1 relleno en (255, 0, 0) sin
    // cambiar la pluma; otro tipo: circunferencia de radio r con la pluma.
    void trazaCirculo(double x, double y, double r, int tipo);
    // Símbolo de momento: arco de radio r de las 12 a las 3 en sentido antihorario y punta de
    // tamaño f (ambos en unidades de lienzo) según el signo del momento (kp·cm) del nudo.
    void trazaArco(double x, double y, double r, double momento, double f);
    void trazaCurrentX(double x);
    void trazaCurrentY(double y);
    // Escribe en la posición de texto actual con la letra tamanoLetra de la vista.
    void escribe(std::string_view s);

    double currentX() const { return currentX_; }  // unidades de lienzo
    double currentY() const { return currentY_; }
    const EstadoVista &vista() const { return v_; }
    Lienzo &lienzo() { return l_; }

private:
    const EstadoVista &v_;
    Lienzo &l_;
    double currentX_ = 0;
    double currentY_ = 0;
};

// ---- Encuadre, zoom y redibujado -----------------------------------------------------------

// vistaBase a partir de los nudos (con el origen siempre dentro); 200 × 200 con menos de dos.
void vbescalasBase(EstadoVista &v, const Modelo &m);
// vistaActual = vistaBase.
void escalasIniciales(EstadoVista &v);
// vistaBase de la estructura vacía (sup 100, izq 0, 100 × 100) o de un solo nudo (200 × 200
// centrada en él), que la activación de la ventana prepara con menos de dos nudos.
void vistaEstructuraPequena(EstadoVista &v, const Modelo &m);

// Margen mínimo del dibujo encuadrado con cargas o diagramas, en fracción de cada lado.
inline constexpr double kMargenEncuadre = 0.03;

// "Encuadrar": vbescalasBase, escalasIniciales y salidasGraficas. Con cargas o diagramas a la
// vista, la ventana crece hasta que todo el dibujo (flechas, diagramas, textos y símbolos)
// queda dentro con kMargenEncuadre de cada lado; la estructura sola se encuadra como siempre.
void encuadrar(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo);
// "Zoom In" / "Zoom Out". Devuelven falso cuando el paso se rechaza ("Zoom excesivo", con
// pitido, y encuadre de nuevo) o no hay vista; siempre redibujan si hay vista.
bool zoomAmpliar(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo, Avisos &avisos);
bool zoomReducir(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo, Avisos &avisos);

// Redibujado completo: borrar, escalaFondo, pórtico, cargas, diagramas (con resultados) y
// sustentaciones, según los interruptores.
void salidasGraficas(EstadoVista &v, Modelo &m, const Seleccion &sel, Lienzo &lienzo);

// ---- Reinicios -----------------------------------------------------------------------------

// Modos del puntero a 0 (zoom ventana, barra por ratón, primer nudo elegido).
void anularModosPuntero(EstadoVista &v);
// Parte de inicializarDibujo que toca a la vista: letra 9, escalas iniciales, modos a 0.
void inicializarDibujoVista(EstadoVista &v);
// Parte común de anulaResultados: modos del puntero a 0, hayResultados = 0 y
// quitarRotulasPlasticas. La ventana oculta además "Gráficas" y "Resultados".
void anulaResultados(EstadoVista &v, Modelo &m);
// inicializarDibujo: estaciones y resultados (inicializarDibujoModelo) e inicializarDibujoVista.
// La sesión vacía la selección de barras; la ventana oculta "Gráficas" y "Resultados".
void inicializarDibujo(EstadoVista &v, Modelo &m);
// Parte de actualizaMenusGraficas que toca a las marcas: quita las de los cuatro diagramas y
// pone la de "Geometría de la estructura". No redibuja; la ventana copia las marcas al menú.
void actualizaMenusGraficas(EstadoVista &v);

} // namespace kesto
