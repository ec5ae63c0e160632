// proyectoPruebas.h — abrir un modelo en la ventana principal como desde la línea de órdenes.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "interfaz/ventanas/porticoPlano.h"
#include "modelo/archivoProyecto.h"

namespace kesto::pruebas {

// Guarda el modelo como proyecto en la carpeta y lo abre.
inline void abrirModelo(PorticoPlano &v, const Modelo &m, const std::filesystem::path &carpeta)
{
    const std::string ruta = (carpeta / (m.nombreProyecto + ".kesto")).string();
    ASSERT_EQ(escribirFicheroProyecto(m, ruta), ErrorGuardado::Ninguno);
    ASSERT_TRUE(v.abrirProyecto(ruta));
    v.activar();
}

} // namespace kesto::pruebas
