// aplicacion.h — arranque de la interfaz gráfica.
#pragma once

namespace kesto {

// Crea la aplicación Qt, muestra la ventana principal y entra en el bucle de eventos.
int ejecutarInterfaz(int argc, char **argv);

} // namespace kesto
