// salas.h — registro de las órdenes de cada sala en la ventana principal. Cada sala conecta sus
// órdenes y abre sus propias ventanas; una ventana nueva va en la sala de su orden.
#pragma once

#include <initializer_list>

#include "interfaz/ordenes.h"

namespace kesto {

class PorticoPlano;
class RegistroOrdenes;

void registrarSalaArchivo(PorticoPlano &p, RegistroOrdenes &r);     // modelo/ventanas
void registrarSalaEdicion(PorticoPlano &p, RegistroOrdenes &r);     // interfaz/ventanas
void registrarSalaVista(PorticoPlano &p, RegistroOrdenes &r);       // interfaz/ventanas
void registrarSalaGeometria(PorticoPlano &p, RegistroOrdenes &r);   // modelo/ventanas
void registrarSalaApoyos(PorticoPlano &p, RegistroOrdenes &r);      // modelo/ventanas
void registrarSalaCargas(PorticoPlano &p, RegistroOrdenes &r);      // modelo/ventanas
void registrarSalaSecciones(PorticoPlano &p, RegistroOrdenes &r);   // secciones/ventanas
void registrarSalaCalculo(PorticoPlano &p, RegistroOrdenes &r);     // calculo/ventanas
void registrarSalaResultados(PorticoPlano &p, RegistroOrdenes &r);  // resultados/ventanas
void registrarSalaImpresion(PorticoPlano &p, RegistroOrdenes &r);   // interfaz/ventanas

// Pregunta de guardar al cerrar la ventana principal (por "Salir" o por su marco); falso si el
// usuario cancela y la ventana debe seguir abierta.
bool alCerrarPortico(PorticoPlano &p);                              // modelo/ventanas/salaArchivo

// Conecta las órdenes dadas con el aviso de función aún no disponible.
void registrarNoDisponibles(PorticoPlano &p, RegistroOrdenes &r, std::initializer_list<Orden> ordenes);

} // namespace kesto
