// impresion.h — página impresa del dibujo: transformación de la impresora, dibujo de la
// estructura en papel, cajetín, regla de la carátula y nombre libre del PDF que sustituye a la
// impresora. Las cargas, las sustentaciones y los diagramas en papel son los de la pantalla con
// Salida::Impresora. Todo sobre un Lienzo: impresora, PDF y pruebas.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "interfaz/lienzo.h"
#include "interfaz/vista.h"

namespace kesto {

struct Modelo;
struct Seleccion;

inline constexpr double kLetraPapel = 8.0;

// Pregunta de "Imprimir" y su título (también el de los mensajes de la impresión).
inline constexpr const char *kPreguntaImprimir = "¿Desea imprimir la pantalla?";
inline constexpr const char *kTituloImpresion = "Impresión";

// Transformación de la página: la de escalaFondo con el margen entero (parte entera de W/25
// para anchos mayores que 25) y, cuando decide el alto, 0,75 y 1,5 márgenes y origenX
// redondeados hacia abajo. Fija las coordenadas de la página.
void escalaImpresora(EstadoVista &v, Lienzo &pagina);

// Estructura en papel: números de nudo, de barra, nombres de sección (solo la primera), puntos
// de nudo y círculos de los seleccionados, barras y círculos de unión (código mayor que 0).
void dibujaPorticoPapel(const EstadoVista &v, const Modelo &m, const Seleccion &sel,
                        Lienzo &pagina);
// Cajetín: "KESTO-2D  " en negrita a 6 unidades del borde superior y la carátula a 48,
// centrados en la página, con letra de 8.
void cajetin(const Modelo &m, Lienzo &pagina);

// La página entera, en el orden del papel: transformación, diagramas marcados (con
// resultados), estructura, cargas, sustentaciones y cajetín. Trabaja sobre una copia de la
// vista: la de la pantalla no cambia.
void imprimirPantalla(const EstadoVista &vista, Modelo &m, const Seleccion &sel, Lienzo &pagina);

// Vista de la página que da "--pdf" tras un cálculo: encuadre, escalas automáticas y los cuatro
// diagramas marcados; el resto de marcas, las de un proyecto recién abierto.
EstadoVista vistaPaginaCalculo(Modelo &m);

// ---- Carátula ------------------------------------------------------------------------------

inline constexpr const char *kMensajeComaCaratula =
    "El carácter ',' (coma) está restringido. No se puede emplear";

enum class ReglaCaratula { Aceptar, Coma, Vacio };
// "Aceptar" de la carátula: con coma se rechaza; vacío no hace nada; si no, se acepta.
ReglaCaratula reglaCaratula(std::string_view texto);

// ---- PDF en lugar de la impresora ----------------------------------------------------------

// Reserva (crea vacío, en exclusiva) el primer nombre libre de la carpeta: base + ".pdf",
// base + "-2.pdf", base + "-3.pdf"... Dos copias del programa nunca reciben el mismo. Vacío si
// no se puede crear ninguno.
std::filesystem::path reservarPdf(const std::filesystem::path &carpeta, const std::string &base);

// Carpeta y nombre base del PDF de la página ("NOMBRE") o de la barra b ("NOMBRE-barra-b"),
// junto al proyecto. Sin proyecto: "kesto2d" en la carpeta actual.
std::filesystem::path carpetaPdf(const Modelo &m);
std::string basePdf(const Modelo &m, int barra = 0);

// PDF de la página tras un cálculo desde la línea de órdenes: NOMBRE.pdf junto al proyecto.
std::filesystem::path rutaPdfCalculo(const Modelo &m);

// Mensajes de la impresión: sin impresora, el PDF y dónde quedó; la impresora dio un error (su
// texto) y la página quedó en el PDF (vacío si tampoco se pudo escribir); el PDF no se pudo
// escribir.
std::string mensajePdfEscrito(const std::filesystem::path &ruta);
std::string mensajeErrorImpresora(const std::string &impresora, const std::string &error,
                                  const std::filesystem::path &pdf);
std::string mensajePdfFallido(const std::filesystem::path &carpeta, const std::string &error);

// ---- Exportar dibujo -----------------------------------------------------------------------

enum class FormatoExportacion { Png, Svg, Pdf, Ninguno };
// Formato por la extensión, sin distinguir mayúsculas.
FormatoExportacion formatoExportacion(const std::filesystem::path &ruta);
std::string mensajeFormatoExportacion();
inline constexpr const char *kTituloExportar = "Exportar dibujo";

} // namespace kesto
