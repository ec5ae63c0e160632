// peso.cpp — peso de la estructura.
#include "resultados/peso.h"

#include <cmath>

#include "calculo/leyesBarra.h"
#include "comun/formato.h"

namespace kesto {

namespace {
// Peso por unidad de longitud de la sección s (kp/cm); 0 si no existe.
double pesoSeccion(const Modelo &m, int s)
{
    // An undefined section or a table with fewer than 16 components gives 0, so such a bar adds
    // nothing to the weight.
    if (s < 1 || s > m.propSeccion.elementos() || m.propSeccion.componentes() < 16) return 0.0;
    return m.propSeccion(prop::pesoPorLongitud, s);
}
} // namespace

// The total is the sum over all bars of length times weight per length. A bar with a second
// section uses the mean of the two weights; for example, 2 and 4 give 3.
double pesoEstructura(const Modelo &m)
{
    double total = 0.0;
    for (int b = 1; b <= m.nBarras; ++b) {
        const double L = longitudBarra(m, b);
        double w = pesoSeccion(m, m.defBarra(fila::seccion, b));
        if (m.defBarra(fila::seccion2, b) >= 1) w = (w + pesoSeccion(m, m.defBarra(fila::seccion2, b))) / 2;
        total += L * w;
    }
    return total;
}

std::string textoPeso(double peso, char separadorDecimal)
{
    return std::string(11, ' ') + "Peso = " + formatear(peso, "0.00", separadorDecimal) + "  Kg";
}

void PesoEstructu(const Modelo &m, Avisos &avisos)
{
    const double peso = pesoEstructura(m);
    // NaN or infinity coming from the section data replaces the figure with a warning; otherwise
    // the weight is shown with no icon, using the project's decimal separator.
    if (!std::isfinite(peso)) {
        avisos.mensaje("El peso de la estructura no es un número finito: revise el peso por unidad "
                       "de longitud de las secciones.",
                       kTituloPeso, Icono::Aviso);
        return;
    }
    avisos.mensaje(textoPeso(peso, separador(m.comaDecimal)), kTituloPeso, Icono::Ninguno);
}

} // namespace kesto
