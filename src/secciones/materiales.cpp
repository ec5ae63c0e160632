// materiales.cpp — tabla de materiales y reglas de sus textos.
#include "secciones/materiales.h"

#include <array>
#include <cmath>
#include <string_view>

#include "comun/formato.h"

namespace kesto {

namespace {

// Each row follows the field order of Material: name, expansion coefficient, yield limit, density.
// The name prefix also picks the branch in textoModuloElasticidad and pesoVigaArmada, so a new row
// whose name starts with neither "Acero" nor "Hormi" is treated as timber there.
constexpr std::array<Material, 14> kMateriales{{
    {"Acero S235 (A37)", 0.000012, 23.5, 0.00785},
    {"Acero S255 (A42)", 0.000012, 25.5, 0.00785},
    {"Acero S275 (A44)", 0.000012, 27.5, 0.00785},
    {"Acero S355 (A52)", 0.000012, 35.5, 0.00785},
    {"Hormigon HA25", 0.00001, 2.5, 0.0025},
    {"Hormigon HA30", 0.00001, 3, 0.0025},
    {"Hormigon HA35", 0.00001, 3.5, 0.0025},
    {"Hormigon HA40", 0.00001, 4, 0.0025},
    {"Hormigon HA45", 0.00001, 4.5, 0.0025},
    {"Hormigon HA50", 0.00001, 5, 0.0025},
    {"Madera C18", 0.000034, 1.1, 0.00032},
    {"Madera C24", 0.000034, 1.4, 0.00035},
    {"Madera C30", 0.000034, 1.8, 0.00038},
    {"Madera GL24h", 0.000034, 1.65, 0.00038},
}};

// substr clamps to the text's length, so a prefix longer than the text compares against the whole
// text and gives false.
bool empiezaPor(std::string_view texto, std::string_view prefijo)
{
    return texto.substr(0, prefijo.size()) == prefijo;
}

} // namespace

std::span<const Material> materiales() { return kMateriales; }

std::string textoModuloElasticidad(const Material &material, char separadorDecimal)
{
    const std::string_view nombre = material.nombre;
    if (empiezaPor(nombre, "Acero")) return "21000";
    if (empiezaPor(nombre, "Hormi")) {
        // Resistencia característica en MPa: las dos cifras tras "HA".
        const double fck = std::stod(std::string(nombre.substr(nombre.find("HA") + 2)));
        const double e = 850.0 * std::pow(fck + 8.0, 1.0 / 3.0);
        if (fck <= 40.0) return formatear(e, "####.00", separadorDecimal);
        return textoCorto(e, separadorDecimal);
    }
    if (nombre == "Madera C18") return "900";
    if (nombre == "Madera C24") return "1100";
    if (nombre == "Madera C30") return "1200";
    // Any name not matched above lands here; in the table that is only "Madera GL24h".
    return "1160";
}

double pesoVigaArmada(const std::string &nombreMaterial, double area)
{
    // These factors match the densities in the steel and concrete rows of kMateriales; timber
    // gives weight 0.
    if (empiezaPor(nombreMaterial, "Acero")) return 0.00785 * area;
    if (empiezaPor(nombreMaterial, "Hormi")) return 0.0025 * area;
    return 0.0;
}

} // namespace kesto
