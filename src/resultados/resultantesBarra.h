// resultantesBarra.h — contenido de la ventana "Solicitaciones en barra": esfuerzos en los
// extremos y en un punto x de una barra, en ejes locales, su diagrama de cortantes y flectores
// con sus rótulos, y la página impresa de la ventana. Unidades internas: kp, cm, kp·cm.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "interfaz/lienzo.h"

namespace kesto {

struct Modelo;

inline constexpr const char *kPistaResultantes = "Pulsar dos veces sobre la barra que se desea ver";
inline constexpr const char *kPreguntaImprimirVentana = "¿Desea imprimir esta ventana?";

// Alto de la ventana (twips) sin y con diagrama, y su ancho.
inline constexpr int kAltoSinDiagrama = 2565;
inline constexpr int kAltoConDiagrama = 7400;
inline constexpr int kAnchoResultantes = 6852;

// Colores del diagrama en la ventana.
namespace coloresResultantes {
inline constexpr Color ejes = rgb(255, 0, 0);
inline constexpr Color barra = rgb(50, 0, 0);
inline constexpr Color cortante = rgb(255, 128, 0);
inline constexpr Color flector = rgb(192, 0, 0);
} // namespace coloresResultantes

// Lo que la activación calcula para la barra b.
struct ResultantesBarra {
    int barra = 0;
    int nudoA = 0, nudoB = 0;
    double L = 0;
    double N1 = 0, V1 = 0, M1 = 0, N2 = 0, V2 = 0, M2 = 0;
    double a = 0;             // −(V1 + V2)/(2L)
    bool segundoOrden = false;
    std::array<double, 21> estaciones{};  // flechas de las estaciones 1..20 (índice 0 sin uso)
    double Mspan = 0, xm = 0; // momento en el vano y su posición
    double Mmax = 0;          // mayor de |M1|, |M2| y |Mspan|

    bool conDiagrama() const { return Mmax >= 0.000001; }
    int altoTwips() const { return conDiagrama() ? kAltoConDiagrama : kAltoSinDiagrama; }
};

// Activación, pasos 3 a 5: datos de la barra b (en segundo orden llena la tabla de estaciones).
ResultantesBarra resultantesDeBarra(const Modelo &m, int b);

// Esfuerzos en x (cm); nada si x está fuera de la barra.
struct EsfuerzosEnX {
    double N = 0, V = 0, M = 0;
};
std::optional<EsfuerzosEnX> esfuerzosEnX(const ResultantesBarra &r, double x);

// Textos de la ventana.
std::string tituloResultantes(const Modelo &m);
std::string estadoBarra(const ResultantesBarra &r);  // "Barra a tracción", ...
struct TextosResultantes {
    std::string barra, longitud, nudoA, nudoB;   // "Reac. Nudo " y el número con blanco delante
    std::string fxi, fyi, mi, fxf, fyf, mf;      // esfuerzos en los extremos, "0.000"
    std::string puntoX;                          // L/2, "0.00"
    std::string estado;
};
TextosResultantes textosResultantes(const ResultantesBarra &r, const Modelo &m);
// Valores en x con "0.000": axil, cortante, momento.
std::array<std::string, 3> textosEnX(const EsfuerzosEnX &e, const Modelo &m);
// Mensaje de x fuera de la barra, con su longitud en la unidad del proyecto.
std::string mensajeRangoX(const ResultantesBarra &r, const Modelo &m);

// Texto de la caja puntoX → x en cm. Vacío: 0; no numérico: nada (la caja vuelve a la x actual).
std::optional<double> leerPuntoX(std::string_view texto, const Modelo &m);
std::string textoPuntoX(double x, const Modelo &m);

// Diagrama de la ventana sobre todo el lienzo (lo borra antes). Letra de 8.
void dibujaResultantes(const ResultantesBarra &r, const Modelo &m, Lienzo &lienzo);

// Página A4 vertical de "Imprimir" de la ventana para el punto x (cm), en milímetros sobre el
// lienzo de la página.
void paginaResultantes(const ResultantesBarra &r, double x, const Modelo &m, Lienzo &pagina);

} // namespace kesto
