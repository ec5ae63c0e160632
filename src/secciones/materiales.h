// materiales.h — materiales del diseñador de secciones: módulo de elasticidad (texto de la caja,
// kN/cm2), coeficiente de dilatación, límite elástico (kN/cm2) y densidad (kp/cm3).
#pragma once

#include <span>
#include <string>

namespace kesto {

struct Material {
    const char *nombre;
    double coefDilatacion;   // 1/ºC
    double limiteElastico;   // kN/cm2
    double densidad;         // kp/cm3
};

// Los catorce materiales de la lista, en su orden.
std::span<const Material> materiales();

// Texto de la caja del módulo de elasticidad al elegir el material (kN/cm2). El hormigón toma
// 850·(fck + 8)^(1/3); HA25 a HA40 con "####.00", HA45 y HA50 con su texto más corto.
std::string textoModuloElasticidad(const Material &material, char separadorDecimal);

// Peso propio por unidad de longitud de una viga armada (kp/cm) según el nombre del material.
double pesoVigaArmada(const std::string &nombreMaterial, double area);

} // namespace kesto
