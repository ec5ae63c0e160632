// cargas.cpp — cargas por hipótesis en nudos y barras.
#include "modelo/cargas.h"

#include <charconv>
#include <cmath>

#include "comun/avisos.h"
#include "comun/formato.h"

namespace kesto {

namespace {

// A hypothesis number is accepted only in the range 1..kHipotesis. This covers the 0 that an
// active load holds before its first accepted value.
bool hipotesisValida(int h) { return h >= 1 && h <= kHipotesis; }

// Las matrices de cargas pueden venir sin crear en un modelo recién hecho.
void asegurarCargasNudo(Modelo &m)
{
    // The load matrix is resized to (kHipotesis, 3, nNudos) when any one of its three extents is
    // too small. Callers run this before they write, so indexing by hypothesis, component 1..3 and
    // node 1..nNudos stays inside the matrix.
    if (m.cargaNudoHip.hipotesis() < kHipotesis || m.cargaNudoHip.componentes() < 3 ||
        m.cargaNudoHip.elementos() < m.nNudos)
        m.cargaNudoHip.redimensionar(kHipotesis, 3, m.nNudos);
}

void asegurarCargasBarra(Modelo &m)
{
    if (m.cargaBarraHip.hipotesis() < kHipotesis || m.cargaBarraHip.componentes() < 3 ||
        m.cargaBarraHip.elementos() < m.nBarras)
        m.cargaBarraHip.redimensionar(kHipotesis, 3, m.nBarras);
}

// Only a truly empty box counts as empty. A box holding just "-" counts as data and is later read
// as 0.
bool vacia(const std::string &s) { return s.empty(); }

// Formats a value with the decimal separator the model uses (comma or point).
std::string num(double v, const Modelo &m) { return textoCorto(v, separador(m.comaDecimal)); }

} // namespace

// --- Cajas numéricas ---

bool cajaSeVacia(std::string_view texto, bool comaDecimal)
{
    // The box is emptied only for text that is non-empty, not a lone "-" and does not parse. For
    // example "12a" is emptied, while "-" is kept so the user can go on typing a negative number.
    return !texto.empty() && texto != "-" && !leerNumero(texto, comaDecimal);
}

std::string tituloConUnidades(const std::string &titulo, const Modelo &m)
{
    return titulo + "         UNIDADES: " + m.unidadFuerza + " " + m.unidadLongitud;
}

// --- Cargas de nudo ---

std::optional<CargaNudoActiva> cargaNudoDeCajas(const CajasCargaNudo &cajas, const Modelo &m,
                                                Avisos &avisos)
{
    // Only the three text boxes are checked, and the hypothesis plays no part. One box with "-" is
    // enough to go on, and it yields a load of 0.
    if (vacia(cajas.fx) && vacia(cajas.fy) && vacia(cajas.momento)) {
        avisos.mensaje("No hay datos introducidos");
        return std::nullopt;
    }
    // La regla de cambio solo deja números o "-": lo que no es número vale 0.
    const auto valor = [&](const std::string &t) {
        // Unparsable text, including "-", becomes 0 rather than an error.
        return leerNumero(t, m.comaDecimal).value_or(0.0);
    };
    CargaNudoActiva c;
    // Converts from user units to internal ones by multiplying by the model factors. The moment
    // uses both factors, so with factorFuerza 1000 and factorLongitud 100 a typed moment of 3 is
    // stored as 300000.
    c.fx = valor(cajas.fx) * m.factorFuerza;
    c.fy = valor(cajas.fy) * m.factorFuerza;
    c.momento = valor(cajas.momento) * m.factorFuerza * m.factorLongitud;
    // An out-of-range hypothesis falls back to 1 instead of being rejected.
    c.hipotesis = hipotesisValida(cajas.hipotesis) ? cajas.hipotesis : 1;
    return c;
}

std::string tituloPreguntaCargaNudo(const Modelo &m)
{
    return "Cargas en nudo.   UNIDADES: " + m.unidadFuerza + " " + m.unidadLongitud;
}

std::string preguntaCargaNudo(const CargaNudoActiva &c, const Modelo &m)
{
    const std::string sl = Modelo::saltoLinea;
    // Divides by the same factors used in cargaNudoDeCajas, so the question shows the values back
    // in the user's units.
    return "¿Desea asignar a los nudos seleccionados?" + sl +
           "Qx = " + num(c.fx / m.factorFuerza, m) + sl +
           "Qy = " + num(c.fy / m.factorFuerza, m) + sl +
           "Momento = " + num(c.momento / (m.factorFuerza * m.factorLongitud), m) + sl +
           sl +
           "Hipótesis = " + std::to_string(c.hipotesis);
}

bool asignarCargasAlNudo(Modelo &m, const Seleccion &sel, const CargaNudoActiva &c,
                         Avisos &avisos)
{
    // A hypothesis of 0 means no load has been accepted yet in the nodal-load window.
    if (c.hipotesis == 0) {
        avisos.mensaje("No hay cargas activas", "Cargas en nudo", Icono::Aviso);
        return false;
    }
    if (sel.nNudosSel == 0) {
        avisos.mensaje("No hay nudos seleccionadas", "Cargas en nudo", Icono::Aviso);
        return false;
    }
    // Any other out-of-range hypothesis returns false silently, with no message.
    if (!hipotesisValida(c.hipotesis)) return false;
    if (avisos.pregunta(preguntaCargaNudo(c, m), tituloPreguntaCargaNudo(m), Botones::SiNo,
                        Icono::Aviso, Respuesta::Si) != Respuesta::Si)
        return false;
    asegurarCargasNudo(m);
    bool cambio = false;
    // Nodes are numbered from 1. The result is true as soon as one selected node is written, even
    // if its values did not change.
    for (int n = 1; n <= m.nNudos; ++n) {
        if (!sel.nudo(n)) continue;
        m.cargaNudoHip(c.hipotesis, 1, n) = c.fx;
        m.cargaNudoHip(c.hipotesis, 2, n) = c.fy;
        m.cargaNudoHip(c.hipotesis, 3, n) = c.momento;
        cambio = true;
    }
    return cambio;
}

bool comprobarSeleccionNudos(int nNudosSel, Avisos &avisos)
{
    if (nNudosSel > 0) return true;
    avisos.mensaje("No hay nudos seleccionados");
    return false;
}

bool comprobarSeleccionBarras(int nBarrasSel, Avisos &avisos)
{
    if (nBarrasSel > 0) return true;
    avisos.mensaje("No hay barras seleccionadas");
    return false;
}

// --- Cargas de barra ---

std::optional<CargaBarraActiva> cargaBarraDeCajas(const CajasCargaBarra &cajas, const Modelo &m,
                                                  Avisos &avisos)
{
    // The self-weight checkbox on its own counts as data, so a load made only of self weight is
    // accepted.
    if (vacia(cajas.qx) && vacia(cajas.qy) && vacia(cajas.temperatura) &&
        vacia(cajas.pretensado) && vacia(cajas.qxProyectada) && vacia(cajas.qyProyectada) &&
        !cajas.pesoPropio) {
        avisos.mensaje("No hay datos introducidos");
        return std::nullopt;
    }
    // Una caja vacía vale 0; una llena que no es número detiene la lectura con su aviso.
    bool correcto = true;
    // After the first bad box every later box yields 0 without parsing. Only the first incorrect
    // value is reported, and empty boxes yield 0.
    const auto valor = [&](const std::string &t, const char *error) {
        if (!correcto || t.empty()) return 0.0;
        if (const auto v = leerNumero(t, m.comaDecimal)) return *v;
        avisos.mensaje(error);
        correcto = false;
        return 0.0;
    };
    const double fF = m.factorFuerza;
    const double fL = m.factorLongitud;
    CargaBarraActiva c;
    // Distributed loads are force per length, so they take the force factor divided by the length
    // factor. Temperature is stored unscaled, and pretensado takes only the force factor.
    c.qx = valor(cajas.qx, "Valor de Qx incorrecto") * fF / fL;
    c.qy = valor(cajas.qy, "Valor de Qy incorrecto") * fF / fL;
    c.temperatura = valor(cajas.temperatura, "Valor de la temperatura incorrecto");
    c.pretensado = valor(cajas.pretensado, "Valor de la fuerza de pretensado incorrecto") * fF;
    c.qxProyectada = valor(cajas.qxProyectada, "Valor de Qx incorrecto") * fF / fL;
    c.qyProyectada = valor(cajas.qyProyectada, "Valor de Qy incorrecto") * fF / fL;
    // Any failed box discards the half-built load, so the caller's active load stays unchanged.
    if (!correcto) return std::nullopt;
    c.pesoPropio = cajas.pesoPropio ? 1 : 0;
    c.hipotesis = hipotesisValida(cajas.hipotesis) ? cajas.hipotesis : 1;
    return c;
}

std::string tituloPreguntaCargaBarra(const Modelo &m)
{
    return "Cargas en Barra.     UNIDADES: " + m.unidadFuerza + " " + m.unidadLongitud;
}

std::string preguntaCargaBarra(const CargaBarraActiva &c, const Modelo &m)
{
    const std::string sl = Modelo::saltoLinea;
    const double fF = m.factorFuerza;
    const double fL = m.factorLongitud;
    // Undoes the unit conversions of cargaBarraDeCajas so the confirmation shows the values as
    // typed.
    std::string t = "¿Desea asignar a las barras seleccionadas?" + sl +
                    "Qx = " + num(c.qx * fL / fF, m) + sl +
                    "Qy = " + num(c.qy * fL / fF, m) + sl +
                    sl +
                    "Temperatura = " + num(c.temperatura, m) + sl +
                    "Qx Proyec. en Y = " + num(c.qxProyectada * fL / fF, m) + sl +
                    "Qy Proyec. en X = " + num(c.qyProyectada * fL / fF, m) + sl +
                    sl +
                    "Pretensado = " + num(c.pretensado / fF, m) + sl +
                    sl +
                    "Hipótesis = " + std::to_string(c.hipotesis) + sl;
    // The text already ends in a line break, so this adds a blank line before the self-weight
    // note.
    if (c.pesoPropio == 1) t += sl + "Incluyendo el peso propio de la barra";
    return t;
}

double cargaProyectada(double q, double proyeccion, double longitud)
{
    // The negated comparison also treats a NaN length as invalid. For example, q=2, proyeccion=-30
    // and longitud=50 gives 2·30/50 = 1.2.
    if (q == 0.0 || !(longitud > 0.0)) return 0.0;
    return q * std::fabs(proyeccion) / longitud;
}

std::optional<double> pesoPorLongitud(const Modelo &m, int b)
{
    const auto peso = [&](int s) -> std::optional<double> {
        // The section must lie within 1..nSecciones and within the property matrix, and that
        // matrix needs at least 16 components before the weight entry is read.
        if (s < 1 || s > m.nSecciones || s > m.propSeccion.elementos() ||
            m.propSeccion.componentes() < 16)
            return std::nullopt;
        return m.propSeccion(prop::pesoPorLongitud, s);
    };
    const auto p3 = peso(m.defBarra(fila::seccion, b));
    if (!p3) return std::nullopt;
    // A second section below 1 means the bar has a single section. With two sections the weights
    // are averaged: 4 and 6 give 5.
    if (m.defBarra(fila::seccion2, b) < 1) return p3;
    const auto p6 = peso(m.defBarra(fila::seccion2, b));
    if (!p6) return std::nullopt;
    return (*p3 + *p6) / 2.0;
}

ResultadoAsignacion asignarCargasaLaBarra(Modelo &m, const Seleccion &sel,
                                          const CargaBarraActiva &c, Avisos &avisos)
{
    ResultadoAsignacion r;
    // An invalid hypothesis, including 0, returns NoAsignada without asking anything.
    if (!hipotesisValida(c.hipotesis)) return r;
    if (avisos.pregunta(preguntaCargaBarra(c, m), tituloPreguntaCargaBarra(m), Botones::SiNo,
                        Icono::Aviso, Respuesta::Si) != Respuesta::Si)
        return r;
    asegurarCargasBarra(m);
    const int h = c.hipotesis;
    // Temperature and pretensado are left out of this test, so temperature may be assigned to
    // cables.
    const bool cargasNoCable = c.pesoPropio == 1 || c.qx != 0.0 || c.qy != 0.0 ||
                               c.qxProyectada != 0.0 || c.qyProyectada != 0.0;
    // The result is marked complete only after a Yes, so a No leaves it as NoAsignada with zero
    // bars changed.
    r.fin = FinAsignacion::Completa;
    for (int b = 1; b <= m.nBarras; ++b) {
        if (!sel.barra(b)) continue;
        // A bar counts as a cable when its initial-end union is the cable kind.
        const bool cable = m.defBarra(fila::unionInicial, b) == unionBarra::cable;
        // The loop breaks here. Bars already processed keep their new load, while this bar and any
        // later ones keep their old values.
        if (cable && cargasNoCable) {
            avisos.mensaje("No se pueden introducir cargas Qx, Qy o peso propio en CABLES");
            r.fin = FinAsignacion::Detenida;
            break;
        }
        if (!cable && c.pretensado != 0.0) {
            avisos.mensaje("Solo se pueden introducir fuerzas de pretensado en CABLES");
            r.fin = FinAsignacion::Detenida;
            break;
        }
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        // The projections run from the initial node to the final node. Only their absolute values
        // matter for the projected loads.
        const double dx = m.coordNudo(1, j) - m.coordNudo(1, i);
        const double dy = m.coordNudo(2, j) - m.coordNudo(2, i);
        const double L = std::sqrt(dx * dx + dy * dy);

        // The Qy projection uses |dx|. With qyProyectada=2, dx=30 and L=50, 1.2 is added to qy.
        double q2 = c.qy + cargaProyectada(c.qyProyectada, dx, L);
        if (c.pesoPropio == 1) {
            const auto p = pesoPorLongitud(m, b);
            if (!p) {
                // La barra en que se para queda como estaba.
                avisos.mensaje("El peso por unidad de longitud no esta definido para la barra " +
                               std::to_string(b));
                r.fin = FinAsignacion::Detenida;
                break;
            }
            // Self weight is subtracted from the second component, the same one that holds Qy.
            q2 -= *p;
        }
        // On a cable the first component carries the pretensado force. On any other bar it carries
        // Qx plus Qx projected on |dy|.
        const double q1 = cable ? c.pretensado : c.qx + cargaProyectada(c.qxProyectada, dy, L);
        // The three components of this hypothesis are overwritten, not added to what the bar
        // already had.
        m.cargaBarraHip(h, 1, b) = q1;
        m.cargaBarraHip(h, 2, b) = q2;
        m.cargaBarraHip(h, 3, b) = c.temperatura;
        ++r.barrasCambiadas;
    }
    return r;
}

// --- Órdenes del menú "Cargas" ---

bool puedeDefinirCargasNudo(const Modelo &m, Avisos &avisos)
{
    if (m.nNudos > 0) return true;
    avisos.mensaje("No hay nudos en la estructura", "Cargas en nudo", Icono::Aviso);
    return false;
}

bool puedeDefinirCargasBarra(const Modelo &m, Avisos &avisos)
{
    if (m.nBarras > 0) return true;
    avisos.mensaje("No hay barras en la estructura", "Cargas en barra", Icono::Aviso);
    return false;
}

bool ordenAsignarCargasNudo(Modelo &m, const Seleccion &sel, const CargaNudoActiva &c,
                            Avisos &avisos)
{
    // The empty-structure and empty-selection checks come first. The hypothesis-0 check happens
    // inside asignarCargasAlNudo.
    if (m.nNudos == 0) {
        avisos.mensaje("No hay nudos en la estructura", "Cargas en nudo", Icono::Aviso);
        return false;
    }
    if (sel.nNudosSel == 0) {
        avisos.mensaje("No hay nudos seleccionados", "Cargas en nudo", Icono::Aviso);
        return false;
    }
    return asignarCargasAlNudo(m, sel, c, avisos);
}

ResultadoAsignacion ordenAsignarCargasBarra(Modelo &m, const Seleccion &sel,
                                            const CargaBarraActiva &c, Avisos &avisos)
{
    const char *titulo = "Cargas en barra";
    if (m.nBarras == 0) {
        avisos.mensaje("No hay barras en la estructura", titulo, Icono::Aviso);
        return {};
    }
    if (sel.nBarrasSel == 0) {
        avisos.mensaje("No hay barras seleccionadas", titulo, Icono::Aviso);
        return {};
    }
    // This check for an active load is made here because asignarCargasaLaBarra only tests the
    // range and gives no message.
    if (c.hipotesis == 0) {
        avisos.mensaje("No hay cargas activas", titulo, Icono::Aviso);
        return {};
    }
    return asignarCargasaLaBarra(m, sel, c, avisos);
}

bool eliminarCargasNudos(Modelo &m, const Seleccion &sel, Avisos &avisos)
{
    if (m.nNudos == 0) {
        avisos.mensaje("No hay nudos en la estructura", "Eliminar cargas en nudo", Icono::Aviso);
        return false;
    }
    if (sel.nNudosSel == 0) {
        avisos.mensaje("No hay nudos seleccionados", "Eliminar cargas en nudo", Icono::Aviso);
        return false;
    }
    if (avisos.pregunta("¿Desea eliminar todas las cargas de los nudos seleccionados?",
                        "Cargas en nudo", Botones::SiNo, Icono::Aviso,
                        Respuesta::Si) != Respuesta::Si)
        return false;
    // Every hypothesis and every component of each selected node is cleared, not only the active
    // hypothesis.
    asegurarCargasNudo(m);
    bool cambio = false;
    for (int n = 1; n <= m.nNudos; ++n) {
        if (!sel.nudo(n)) continue;
        for (int h = 1; h <= kHipotesis; ++h)
            for (int k = 1; k <= 3; ++k) m.cargaNudoHip(h, k, n) = 0.0;
        cambio = true;
    }
    return cambio;
}

bool eliminarCargasBarras(Modelo &m, const Seleccion &sel, Avisos &avisos)
{
    if (m.nBarras == 0) {
        avisos.mensaje("No hay barras en la estructura", "Eliminar cargas en barra",
                       Icono::Aviso);
        return false;
    }
    if (sel.nBarrasSel == 0) {
        avisos.mensaje("No hay barras seleccionadas", "Selección", Icono::Aviso);
        return false;
    }
    if (avisos.pregunta("¿Desea eliminar todas las cargas de las barras seleccionadas?",
                        "Cargas en barra", Botones::SiNo, Icono::Aviso,
                        Respuesta::Si) != Respuesta::Si)
        return false;
    // Clears all hypotheses of each selected bar, cable or not.
    asegurarCargasBarra(m);
    bool cambio = false;
    for (int b = 1; b <= m.nBarras; ++b) {
        if (!sel.barra(b)) continue;
        for (int h = 1; h <= kHipotesis; ++h)
            for (int k = 1; k <= 3; ++k) m.cargaBarraHip(h, k, b) = 0.0;
        cambio = true;
    }
    return cambio;
}

// --- Combinación ---

bool hayCargasDefinidas(const Modelo &m)
{
    // Each loop is bounded by the smaller of the matrix extent and the expected count. A missing
    // or undersized matrix is therefore never indexed out of range, and an empty one yields false.
    const auto alguna = [](const auto &matriz, int elementos) {
        const int hMax = std::min(matriz.hipotesis(), kHipotesis);
        const int cMax = std::min(matriz.componentes(), 3);
        const int iMax = std::min(matriz.elementos(), elementos);
        for (int i = 1; i <= iMax; ++i)
            for (int k = 1; k <= cMax; ++k)
                for (int h = 1; h <= hMax; ++h)
                    if (matriz(h, k, i) != 0.0) return true;
        return false;
    };
    // Bar loads are scanned first, and the node matrix is scanned only when no bar has a load.
    return alguna(m.cargaBarraHip, m.nBarras) || alguna(m.cargaNudoHip, m.nNudos);
}

void avisoCombinacionSinCargas(const Modelo &m, Avisos &avisos)
{
    if (!hayCargasDefinidas(m))
        avisos.mensaje("No hay ninguna carga definida", "Definición de cargas", Icono::Aviso);
}

std::string textoCoeficiente(double coef, bool comaDecimal)
{
    return textoCorto(coef, separador(comaDecimal));
}

std::optional<std::string> correccionCoeficiente(std::string_view texto, bool comaDecimal)
{
    // No value means the box keeps its text. Text that is not a number is replaced by "0", so
    // "abc" becomes "0".
    if (texto.empty() || texto == "-" || leerNumero(texto, comaDecimal)) return std::nullopt;
    return std::string("0");
}

std::array<double, kHipotesis> leerCoeficientes(const std::array<std::string, kHipotesis> &textos,
                                                bool comaDecimal)
{
    // The array starts at zero, and every entry that fails to parse (empty, "-" or bad text) stays
    // 0.
    std::array<double, kHipotesis> coef{};
    for (std::size_t i = 0; i < textos.size(); ++i)
        coef[i] = leerNumero(textos[i], comaDecimal).value_or(0.0);
    return coef;
}

void fijarCoeficientes(Modelo &m, const std::array<double, kHipotesis> &coef)
{
    // The vector is grown only when it is too small. Hypotheses are numbered from 1 while the
    // array index starts at 0.
    if (m.coefHipotesis.tamano() < kHipotesis) m.coefHipotesis.redimensionar(kHipotesis);
    for (int h = 1; h <= kHipotesis; ++h)
        m.coefHipotesis(h) = coef[static_cast<std::size_t>(h - 1)];
}

} // namespace kesto
