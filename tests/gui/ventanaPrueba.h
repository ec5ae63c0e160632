// ventanaPrueba.h — la ventana principal de las pruebas de interfaz: arrancada sin presentación,
// de 900 × 700 y con los avisos grabados en lugar de cuadros de mensaje.
#pragma once

#include <memory>

#include "gui/aplicacionPruebas.h"
#include "comun/avisos.h"
#include "interfaz/ventanas/porticoPlano.h"

namespace kesto::pruebas {

inline std::unique_ptr<PorticoPlano> ventanaPrueba(AvisosGrabados &avisos)
{
    aplicacionPruebas();
    auto v = std::make_unique<PorticoPlano>(&avisos);
    v->arrancar(false);
    v->resize(900, 700);
    return v;
}

} // namespace kesto::pruebas
