// informacionBarra.cpp — datos de una barra para su ventana.
#include "resultados/informacionBarra.h"

#include <string>

#include "calculo/leyesBarra.h"
#include "comun/formato.h"
#include "modelo/modelo.h"

namespace kesto {

std::string tituloDatosBarra(const Modelo &m)
{
    return "Datos de la barra." + std::string(9, ' ') + "UNIDADES: " + m.unidadFuerza + " " +
           m.unidadLongitud;
}

InformacionBarra informacionDeBarra(const Modelo &m, int b, int h)
{
    InformacionBarra d;
    // A bar or hypothesis out of range returns the default InformacionBarra, with every string
    // empty and haySegundaSeccion false.
    if (b < 1 || b > m.nBarras || h < 1 || h > m.nHipotesis) return d;
    const char sep = separador(m.comaDecimal);
    const double fF = m.factorFuerza;
    const double fL = m.factorLongitud;
    // Values are divided by the project factors: forces by fF, moments by fF·fL and coordinates by
    // fL. Distributed loads are force per length, so they are multiplied by fL and divided by fF;
    // with fF = 1000 and fL = 100, a load of 5 shows as 5·100/1000 = 0.500.
    const auto fuerza = [&](double v) { return formatear(v / fF, "###0.000", sep); };
    const auto momento = [&](double v) { return formatear(v / (fF * fL), "###0.000", sep); };
    const auto coordenada = [&](double v) { return formatear(v / fL, "###0.00", sep); };
    const auto porLongitud = [&](double v) { return formatear(v * fL / fF, "###0.000", sep); };

    const int i = m.defBarra(fila::nudoInicial, b);
    const int j = m.defBarra(fila::nudoFinal, b);
    d.barra = std::to_string(b);
    d.longitud = formatear(longitudBarra(m, b) / fL, "###0.000", sep);
    d.nudoOrigen = std::to_string(i);
    d.xOrigen = coordenada(m.coordNudo(1, i));
    d.yOrigen = coordenada(m.coordNudo(2, i));
    d.nudoFinal = std::to_string(j);
    d.xFinal = coordenada(m.coordNudo(1, j));
    d.yFinal = coordenada(m.coordNudo(2, j));

    // Components 1 and 2 of the hypothesis load at each end node are forces, and component 3 is a
    // moment, which is why it uses the moment conversion.
    d.fxOrigen = fuerza(m.cargaNudoHip(h, 1, i));
    d.fyOrigen = fuerza(m.cargaNudoHip(h, 2, i));
    d.mOrigen = momento(m.cargaNudoHip(h, 3, i));
    d.fxFinal = fuerza(m.cargaNudoHip(h, 1, j));
    d.fyFinal = fuerza(m.cargaNudoHip(h, 2, j));
    d.mFinal = momento(m.cargaNudoHip(h, 3, j));

    // En un cable la componente 1 es el pretensado, una fuerza.
    const bool cable = m.defBarra(fila::unionInicial, b) == unionBarra::cable;
    // Only the start union row decides whether the bar is a cable. For a cable, qx shows 0 and
    // component 1 goes to pretensado as a force; for any other bar, pretensado shows 0.
    d.qx = cable ? formatear(0.0, "###0.000", sep) : porLongitud(m.cargaBarraHip(h, 1, b));
    d.qy = porLongitud(m.cargaBarraHip(h, 2, b));
    // The gradient is printed as stored, with no unit factor applied.
    d.gradiente = formatear(m.cargaBarraHip(h, 3, b), "###0.000", sep);
    d.pretensado = cable ? fuerza(m.cargaBarraHip(h, 1, b)) : formatear(0.0, "###0.000", sep);

    // A section number outside nombreSeccion gives an empty name, while its number is still shown.
    const auto nombre = [&](int s) -> std::string {
        return s >= 1 && s <= m.nombreSeccion.tamano() ? m.nombreSeccion(s) : std::string();
    };
    const int s = m.defBarra(fila::seccion, b);
    // Section 0 means undefined, and in that case the second section is never looked at; a second
    // section counts only when s2 ≥ 1.
    if (s != 0) {
        d.numeroSeccion = std::to_string(s);
        d.nombreSeccion = nombre(s);
        const int s2 = m.defBarra(fila::seccion2, b);
        if (s2 >= 1) {
            d.haySegundaSeccion = true;
            d.numeroSegunda = std::to_string(s2);
            d.nombreSegunda = nombre(s2);
        }
    } else {
        d.numeroSeccion = kSinDefinir;
        d.nombreSeccion = kSinDefinir;
    }
    return d;
}

} // namespace kesto
