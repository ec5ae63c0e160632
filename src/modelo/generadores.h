// generadores.h — estructuras generadas a partir de dos listas de números: pórticos ortogonales
// de varios vanos y plantas (o vigas continuas) y cerchas de cordones paralelos, con su
// numeración fija, sus uniones y sus apoyos iniciales. Las listas van en unidades de usuario.
#pragma once

#include <string>
#include <vector>

#include "comun/avisos.h"

namespace kesto {

struct Modelo;

inline constexpr int kTipoPortico = 1;
inline constexpr int kTipoCercha = 2;

// Número de nudos más alto que admite el cálculo; una malla mayor no se genera.
inline constexpr int kMaxNudosMalla = 350;

inline constexpr const char *kMsgGeometriaIncorrecta = "Geometría incorrecta";

// Estado de la ventana de la malla: tipo, listas leídas e imperfección (-1, 0, +1).
struct Malla {
    int tipoEstructura = kTipoPortico;
    std::vector<double> lucesVanos;      // luces (o distancias) de vanos, unidades de usuario
    std::vector<double> alturasPlantas;  // alturas de forjados (o cantos de cercha)
    int imperfeccion = 0;

    int nVanos() const { return static_cast<int>(lucesVanos.size()); }
    int nPlantas() const { return static_cast<int>(alturasPlantas.size()); }
};

// Quita los blancos del principio, deja cada tramo de blancos en uno y quita un blanco final.
std::string normalizarEspacios(const std::string &texto);

// Lee un trozo de lista como número con el separador decimal del sistema: cifras, un signo
// delante y como mucho un separador. Falso si no es un número así (o no es finito).
bool leerNumeroLista(const std::string &trozo, bool comaDecimal, double &valor);

// Lee las dos listas: cada trozo mayor que 0 es un vano (o una planta); los demás, y los que
// no se leen como número, se saltan.
Malla leerMalla(const std::string &luces, const std::string &alturas, int tipoEstructura,
                int imperfeccion, bool comaDecimal);

// Recuentos de la estructura que genera la malla.
int nudosMalla(const Malla &malla);
int barrasMalla(const Malla &malla);

// Textos de las listas al abrir la ventana de la malla, según el tipo y la unidad de longitud.
std::string lucesIniciales(int tipoEstructura, const std::string &unidadLongitud);
std::string alturasIniciales(int tipoEstructura, const std::string &unidadLongitud);

// Mensaje y título con que se rechaza la malla antes de generarla; vacío si se acepta.
struct RechazoMalla {
    std::string texto;
    std::string titulo;
    Icono icono = Icono::Ninguno;
    bool rechazada() const { return !texto.empty(); }
};
// Listas vacías o "0" (en la cercha también alturas "0"), mallas de más de 350 nudos o que no
// caben en números finitos al pasar a cm.
RechazoMalla validarMalla(const std::string &luces, const std::string &alturas,
                          int tipoEstructura, bool comaDecimal, double factorLongitud);

// Filtro de las cajas de las listas al soltar una tecla: si la tecla escribió algo que no es
// cifra, punto, coma o blanco, el texto entero se borra; un texto que es solo un blanco también.
// Las teclas que no escriben (movimiento, Mayús, retroceso) no borran nada.
std::string textoTrasTeclaLista(const std::string &texto, const std::string &tecleado);

// Generador del pórtico ortogonal (o viga continua si no hay plantas).
void construccionGeometriaPortico(Modelo &m, const Malla &malla);
// Generador de la cercha de cordones paralelos, con todas sus uniones articuladas.
void construccionGeometriaPortico2(Modelo &m, const Malla &malla);
// Apoyos iniciales de la estructura generada.
void gradosLibertadNudoInicial(Modelo &m, const Malla &malla);
// Re-crea las cargas de hipótesis y combinadas de nudos y barras, todas a cero.
void seccionesCargas(Modelo &m);

// Parte de iniciaPortico que toca al modelo: el generador del tipo, la incidencia, los apoyos
// iniciales y las cargas a cero. La geometría de barras la rellena quien llama.
void generarEstructura(Modelo &m, const Malla &malla);

} // namespace kesto
