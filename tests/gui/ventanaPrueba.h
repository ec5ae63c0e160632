// ventanaPrueba.h — la ventana principal de las pruebas de interfaz: arrancada sin presentación,
// de 900 × 700 y con los avisos grabados en lugar de cuadros de mensaje; y un modelo abierto en
// ella como desde la línea de órdenes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "modelo/archivoProyecto.h"

namespace kesto::pruebas {

inline std::unique_ptr<PorticoPlano> ventanaPrueba(AvisosGrabados &avisos)
{
    aplicacionPruebas();
    auto v = std::make_unique<PorticoPlano>(&avisos);
    v->arrancar(false);
    v->resize(900, 700);
    return v;
}

// Guarda el modelo como proyecto en la carpeta y lo abre.
inline void abrirModelo(PorticoPlano &v, const Modelo &m, const std::filesystem::path &carpeta)
{
    const std::string ruta = (carpeta / (m.nombreProyecto + ".kesto")).string();
    ASSERT_EQ(escribirFicheroProyecto(m, ruta), ErrorGuardado::Ninguno);
    ASSERT_TRUE(v.abrirProyecto(ruta));
    v.activar();
}

} // namespace kesto::pruebas
