// aplicacion.h — arranque de la interfaz gráfica.
#pragma once

namespace kesto {

struct Opciones;

// Crea la aplicación Qt, muestra la ventana principal (con el proyecto y las opciones ya leídas
// de la línea de órdenes) y entra en el bucle de eventos.
int ejecutarInterfaz(int argc, char **argv, const Opciones &opciones);

} // namespace kesto
