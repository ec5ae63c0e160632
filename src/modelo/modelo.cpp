// modelo.cpp — operaciones compartidas del modelo de la estructura.
#include "modelo/modelo.h"

#include <cstdlib>

#include "comun/avisos.h"

namespace kesto {

// Names must match exactly, including case; any other name gives 0.
double factorDeFuerza(const std::string &unidad)
{
    if (unidad == "N") return kFactorN;
    if (unidad == "kN") return kFactorKN;
    if (unidad == "kp") return kFactorKp;
    if (unidad == "Ton") return kFactorTon;
    return 0.0;
}

double factorDeLongitud(const std::string &unidad)
{
    if (unidad == "m") return kFactorM;
    if (unidad == "cm") return kFactorCm;
    return 0.0;
}

// Each combined load is the sum over the ten hypotheses of the load times coefHipotesis(h). With
// the initial coefficients it equals hypothesis 1. A count of zero skips recreation, so the old
// matrix stays.
void combinarCargas(Modelo &m)
{
    if (m.nBarras > 0) {
        m.cargaBarraComb.recrear(3, m.nBarras);
        for (int b = 1; b <= m.nBarras; ++b)
            for (int c = 1; c <= 3; ++c) {
                double suma = 0.0;
                for (int h = 1; h <= kHipotesis; ++h)
                    suma += m.cargaBarraHip(h, c, b) * m.coefHipotesis(h);
                m.cargaBarraComb(c, b) = suma;
            }
    }
    if (m.nNudos > 0) {
        m.cargaNudoComb.recrear(3, m.nNudos);
        for (int n = 1; n <= m.nNudos; ++n)
            for (int c = 1; c <= 3; ++c) {
                double suma = 0.0;
                for (int h = 1; h <= kHipotesis; ++h)
                    suma += m.cargaNudoHip(h, c, n) * m.coefHipotesis(h);
                m.cargaNudoComb(c, n) = suma;
            }
    }
    if (m.tipoCalculo == TipoCalculo::plastico) quitarRotulasPlasticas(m);
}

// With no nodes the old incidence is left unchanged. Repeated bars between the same pair leave
// barrasNudo at 1 but are counted twice in nBarrasEnNudo.
void reconstruirIncidencia(Modelo &m)
{
    if (m.nNudos == 0) return;
    m.barrasNudo.recrear(m.nNudos, m.nNudos);
    m.nBarrasEnNudo.recrear(m.nNudos);
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        m.barrasNudo(i, j) = 1;
        m.barrasNudo(j, i) = 1;
        ++m.nBarrasEnNudo(i);
        ++m.nBarrasEnNudo(j);
    }
    m.orientacionApoyo.recrear(m.nNudos);
    for (int n = 1; n <= m.nNudos; ++n) {
        m.orientacionApoyo(n) = 1;
        // Only nodes with exactly one bar are checked: the first adjacent node is found, and 2 is
        // set if both share Y exactly.
        if (m.nBarrasEnNudo(n) != 1) continue;
        for (int k = 1; k <= m.nNudos; ++k) {
            if (m.barrasNudo(k, n) == 1) {
                if (m.coordNudo(2, n) == m.coordNudo(2, k)) m.orientacionApoyo(n) = 2;
                break;
            }
        }
    }
}

void quitarRotulasPlasticas(Modelo &m)
{
    for (int b = 1; b <= m.nBarras; ++b)
        for (int r = 4; r <= 5; ++r)
            if (std::abs(m.defBarra(r, b)) == 3) m.defBarra(r, b) = 0;
}

bool existeCoordenada(const Modelo &m, double x, double y, Avisos &avisos)
{
    for (int n = 1; n <= m.nNudos; ++n) {
        // The comparison is exact, with no tolerance; the return stops at the first match, so it
        // beeps once.
        if (m.coordNudo(1, n) == x && m.coordNudo(2, n) == y) {
            avisos.pitido();
            return true;
        }
    }
    return false;
}

bool esComaDecimal(Modelo &m)
{
    // El separador del sistema se lee de la configuración regional al arrancar.
    m.comaDecimal = m.comaDecimalSistema;
    return m.comaDecimal;
}

} // namespace kesto
