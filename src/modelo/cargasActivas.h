// cargasActivas.h — últimas cargas aceptadas en las ventanas de cargas de nudo y de barra, que
// las órdenes "Asignar cargas" aplican a la selección. Unidades internas: kp, cm, kp·cm.
#pragma once

namespace kesto {

// Última carga de nudo aceptada en la ventana de cargas de nudo.
struct CargaNudoActiva {
    double fx = 0;        // kp
    double fy = 0;        // kp
    double momento = 0;   // kp·cm
    int hipotesis = 0;    // 1..10; 0 hasta el primer valor aceptado
};

// Última carga de barra aceptada en la ventana de cargas de barra.
struct CargaBarraActiva {
    double qx = 0;              // kp/cm
    double qy = 0;              // kp/cm
    double qxProyectada = 0;    // kp/cm
    double qyProyectada = 0;    // kp/cm
    double temperatura = 0;     // grados
    double pretensado = 0;      // kp
    int pesoPropio = 0;         // 0 o 1
    int hipotesis = 0;          // 1..10; 0 hasta el primer valor aceptado
};

} // namespace kesto
