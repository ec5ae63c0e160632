// conductor.h — el lado del programa en un cálculo: comprobaciones del modelo, llamada a KESTO,
// mensaje de cada código de estado y lo que sigue a un cálculo correcto. Los pasos que tocan a
// la ventana principal son llamadas a GanchosCalculo, que la ventana rellena.
#pragma once

#include <string>

#include "comun/avisos.h"
#include "modelo/modelo.h"

namespace kesto {

class EnlaceKesto;

// Pasos de la ventana principal durante un cálculo. Por omisión no hacen nada (línea de órdenes).
class GanchosCalculo {
public:
    virtual ~GanchosCalculo() = default;
    // Preparación del menú "Calculo", en este orden.
    virtual void anularResultados() {}       // modos del puntero; oculta "Gráficas" y "Resultados"
                                             // (el modelo ya está sin resultados)
    virtual void limpiarDibujo() {}          // borra Fondo y actualizaMenusGraficas
    virtual void inicializarDibujo() {}      // letra de Fondo y escalas iniciales de los diagramas
    virtual void encuadrarYDibujar() {}      // vbescalasBase, escalasIniciales, salidasGraficas
    // calculoGeneral.
    virtual void vaciarInforme() {}          // texto del cuadro Informe
    virtual void ocultarIncrementos() {}     // oculta StepTxt, NstepsTxt y StepCommand
    virtual void dibujarIncremento() {}      // estructura, apoyos y deformada real con escala 1
    virtual void ajustarEscalas() {}         // ajustaEscalas tras un cálculo correcto
    virtual void mostrarMenusResultados() {} // actualizaMenusGraficas; muestra los dos menús
    // StepCommand: StepTxt muestra el incremento nuevo.
    virtual void mostrarIncremento(int /*paso*/) {}
};

inline constexpr int kMaxNudos = 350;

inline constexpr const char *kMsgSinCarpetaTemporal =
    "No se puede crear una carpeta temporal propia para el cálculo (revise TMPDIR); se calcula "
    "sin fichero auxiliar.";

// Mensaje de un código de estado fuera de 0..12.
struct MensajeEstado {
    bool mostrar = false;
    std::string texto;
    std::string titulo = kTituloPrograma;
    Icono icono = Icono::Ninguno;
};
MensajeEstado mensajeEstado(int codigo, TipoCalculo tipoCalculo);

// 1 si el modelo puede calcularse; si no, 0 tras avisar de cada problema encontrado.
int chequeoCalculo(const Modelo &m, Avisos &avisos);

// Rellena geomBarra (5 × nBarras) con L, 1, 1, L, L de cada barra.
void inicializarGeomBarra(Modelo &m);

// Cierto si algún cable (código de unión 2 en el origen) está comprimido en su extremo final.
bool hayCablesComprimidos(const Modelo &m);

// Cálculo propiamente dicho. Devuelve true si deja resultados (hayResultados = 1).
bool calculoGeneral(Modelo &m, Avisos &avisos, EnlaceKesto &enlace, GanchosCalculo &ganchos);

// Entrada del menú "Calculo": 1 "Elástico Lineal", 2 "2º Orden Elástico", 3 "2º Orden Plástico".
bool calculoPorticoDesplazado(Modelo &m, int indice, Avisos &avisos, EnlaceKesto &enlace,
                              GanchosCalculo &ganchos);

// StepCommand: siguiente incremento de carga.
bool siguienteIncremento(Modelo &m, Avisos &avisos, EnlaceKesto &enlace, GanchosCalculo &ganchos);

} // namespace kesto
