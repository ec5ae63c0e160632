// diagramas.h — diagramas de resultados (axiles, cortantes, flectores, deformada), ajuste
// automático de sus escalas tras un cálculo y reglas de las cajas de la ventana de escalas.
// Unidades del modelo: kp, cm, kp·cm; escalas en cm dibujados por unidad.
#pragma once

#include "comun/formato.h"

#include <optional>
#include <string>
#include <string_view>

#include "interfaz/lienzo.h"
#include "interfaz/vista.h"

namespace kesto {

struct Modelo;

namespace colores {
inline constexpr Color axilTraccion = rgb(0, 255, 0);
inline constexpr Color axilCompresion = rgb(255, 60, 60);
inline constexpr Color cortante = rgb(255, 255, 128);
inline constexpr Color flector = rgb(0, 255, 255);
inline constexpr Color deformada = rgb(0, 255, 0);
} // namespace colores

// Cada barra en el color de su axil y, en su punto medio, "Axil variable" o el axil constante
// en la unidad de fuerza del proyecto con "0.00".
void dibujaAxiales(const EstadoVista &v, const Modelo &m, Lienzo &lienzo,
                   Salida salida = Salida::Pantalla);
// Cortante: recta entre los valores de los extremos, con 19 ordenadas.
void dibujaCortante(const EstadoVista &v, const Modelo &m, Lienzo &lienzo,
                    Salida salida = Salida::Pantalla);
// Flector: parábola de la carga uniforme (más P-delta en segundo orden), 20 ordenadas; los
// positivos a la derecha de la barra.
void dibujaFlector(const EstadoVista &v, const Modelo &m, Lienzo &lienzo,
                   Salida salida = Salida::Pantalla);
// Deformada a escala escalaDeformada, 20 tramos por barra.
void dibujaDeformadaReal(const EstadoVista &v, const Modelo &m, Lienzo &lienzo,
                         Salida salida = Salida::Pantalla);

// Escalas automáticas tras un cálculo correcto, con altoVisible de la vista recién encuadrada.
// Los momentos máximos en el vano se toman sin término de segundo orden.
// La deformada mira los desplazamientos de los nudos (el mayor, 1/50 del alto) y la flecha de las
// barras en sus estaciones (la mayor, como mucho 1/10 del alto).
void ajustaEscalas(EstadoVista &v, const Modelo &m);

// ---- Ventana "Escalas gráficas" ------------------------------------------------------------

enum class TipoEscala { Cargas, Cortante, Flector, Deformada };

// Valor de la escala en la vista / fijarlo.
double valorEscala(const EstadoVista &v, TipoEscala tipo);
void fijarEscala(EstadoVista &v, TipoEscala tipo, double valor);

// Texto con que la caja muestra una escala: seis cifras significativas, en forma exponencial
// cuando es pequeña ("2.59374E-07"). Mostrarla no cambia la escala.
std::string textoEscala(double valor, bool comaDecimal);
// Texto por defecto de una caja: "1", 0,01 y 0,00002 escritos como números del sistema
// ("0.01", "2E-05"), "2".
std::string textoEscalaPorDefecto(TipoEscala tipo, bool comaDecimal);

// Regla de cambio de una caja: el valor que toma la escala y, cuando el texto no valía, el
// texto por defecto que hay que poner en la caja (cuyo cambio se acepta de la misma forma).
struct CambioEscala {
    double valor = 0;
    std::optional<std::string> textoCorregido;
};
CambioEscala cambioEscala(std::string_view texto, TipoEscala tipo, bool comaDecimal);

// Botones "<" (× 0,9) y ">" (× 1,1) sobre el valor real de la escala. Una escala nula vuelve a
// su valor por defecto; una positiva nunca llega a 0.
double pasoEscala(double valor, TipoEscala tipo, bool subir);

} // namespace kesto
