// edicion.cpp — edición de la geometría del modelo.
#include "modelo/edicion.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

#include "comun/avisos.h"
#include "comun/formato.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

namespace {

// Recounts the selected nodes and bars, reading only indexes that both the model count and the
// selection vector cover; an entry counts only when it equals 1.
void recontar(const Modelo &m, Seleccion &s)
{
    s.nNudosSel = 0;
    for (int n = 1; n <= std::min(m.nNudos, s.nudoSel.tamano()); ++n) s.nNudosSel += s.nudoSel(n) == 1;
    s.nBarrasSel = 0;
    for (int b = 1; b <= std::min(m.nBarras, s.barraSel.tamano()); ++b)
        s.nBarrasSel += s.barraSel(b) == 1;
}

// Row 1 of coordNudo is X and row 2 is Y; the result is the straight-line distance between nodes i
// and j.
double distancia(const Modelo &m, int i, int j)
{
    return std::hypot(m.coordNudo(1, j) - m.coordNudo(1, i), m.coordNudo(2, j) - m.coordNudo(2, i));
}

// Resets the bar's geometry. Rows 1, 4 and 5 take the distance between its end nodes, and rows 2
// and 3 take 1; a bar from (0,0) to (3,4) gets 5, 1, 1, 5, 5.
void geometriaInicial(Modelo &m, int b)
{
    const double L = distancia(m, m.defBarra(fila::nudoInicial, b), m.defBarra(fila::nudoFinal, b));
    m.geomBarra(1, b) = L;
    m.geomBarra(2, b) = 1;
    m.geomBarra(3, b) = 1;
    m.geomBarra(4, b) = L;
    m.geomBarra(5, b) = L;
}

// Las matrices de barras con nBarras + extra barras, conservando las que hay. Primero se
// recortan a la cuenta, para que las entradas nuevas no hereden restos de barras eliminadas.
void crecerBarras(Modelo &m, Seleccion &s, int extra)
{
    const int antes = m.nBarras;
    m.nBarras += extra;
    m.defBarra.redimensionar(6, antes);
    m.defBarra.redimensionar(6, m.nBarras);
    m.geomBarra.redimensionar(5, antes);
    m.geomBarra.redimensionar(5, m.nBarras);
    m.cargaBarraHip.redimensionar(kHipotesis, 3, antes);
    m.cargaBarraHip.redimensionar(kHipotesis, 3, m.nBarras);
    // The bar selection is resized with the same shrink then grow, so the new bars start
    // unselected while the earlier selection is kept.
    s.barraSel.redimensionar(antes);
    s.barraSel.redimensionar(m.nBarras);
}

// Cierto si el nudo p debe ir delante (inicio) del q: menor X, o misma X y menor Y.
bool vaAntes(const Modelo &m, int p, int q)
{
    const double xp = m.coordNudo(1, p), xq = m.coordNudo(1, q);
    return xp < xq || (xp == xq && m.coordNudo(2, p) < m.coordNudo(2, q));
}

} // namespace

// With comaDecimal, " 1,5 " gives 1.5 and "1.5" is rejected; without it, the roles of the two
// separators swap. One leading '+' is allowed, while "++1", "+inf" and "nan" are rejected. "1.2.3"
// fails because parsing stops before the end, and "-inf" fails the finiteness test.
std::optional<double> numeroDeCaja(const std::string &texto, bool comaDecimal)
{
    std::string t = texto;
    const auto noBlanco = [](char c) { return c != ' ' && c != '\t'; };
    t.erase(t.begin(), std::find_if(t.begin(), t.end(), noBlanco));
    t.erase(std::find_if(t.rbegin(), t.rend(), noBlanco).base(), t.end());
    // A blank box is read as zero, not as a parse failure; callers that must tell the two apart
    // test for blanks themselves.
    if (t.empty()) return 0.0;
    const char sep = separador(comaDecimal);
    if (t.find(comaDecimal ? '.' : ',') != std::string::npos) return std::nullopt;
    for (char &c : t)
        if (c == sep) c = '.';
    std::size_t inicio = 0;
    if (t[0] == '+') inicio = 1;
    // from_chars no admite signo más ni "inf"/"nan" escritos por el usuario como números.
    if (inicio < t.size() && (t[inicio] == '+' || std::isalpha(static_cast<unsigned char>(t[inicio]))))
        return std::nullopt;
    double v = 0;
    const char *fin = t.data() + t.size();
    const auto [p, ec] = std::from_chars(t.data() + inicio, fin, v);
    if (ec != std::errc() || p != fin || !std::isfinite(v)) return std::nullopt;
    return v;
}

bool anadirNudo(Modelo &m, Seleccion &s, double x, double y, Avisos &avisos)
{
    // The duplicate check only runs when there are nodes; existeCoordenada gets the notice object
    // as well.
    if (m.nNudos > 0 && existeCoordenada(m, x, y, avisos)) {
        avisos.mensaje("La coordenada introducida " + textoConBlanco(x) + "," + textoConBlanco(y) +
                       " ya existe");
        return false;
    }
    // Recorte a la cuenta antes de crecer: un nudo nuevo no hereda restos de uno eliminado.
    const int antes = m.nNudos;
    ++m.nNudos;
    m.coordNudo.redimensionar(2, antes);
    m.coordNudo.redimensionar(2, m.nNudos);
    m.apoyoNudo.redimensionar(3, antes);
    m.apoyoNudo.redimensionar(3, m.nNudos);
    m.cargaNudoHip.redimensionar(kHipotesis, 3, antes);
    m.cargaNudoHip.redimensionar(kHipotesis, 3, m.nNudos);
    m.coordNudo(1, m.nNudos) = x;
    m.coordNudo(2, m.nNudos) = y;
    // Recreating the node selection clears it, which is why callers lose their node selection
    // after this call.
    s.nudoSel.recrear(m.nNudos);
    s.nNudosSel = 0;
    if (m.nBarras > 0) {
        reconstruirIncidencia(m);
    } else {
        // With no bars there is no incidence to rebuild, so the new node's support orientation is
        // set to 1 and the node-bar tables are recreated at the new size.
        m.orientacionApoyo.redimensionar(antes);
        m.orientacionApoyo.redimensionar(m.nNudos);
        m.orientacionApoyo(m.nNudos) = 1;
        m.barrasNudo.recrear(m.nNudos, m.nNudos);
        m.nBarrasEnNudo.recrear(m.nNudos);
    }
    combinarCargas(m);
    return true;
}

void anadirBarra(Modelo &m, Seleccion &s, int &a, int &b)
{
    // The two swaps make the left node the start, or the lower one if X is equal; for example, a=3
    // at x=5 and b=1 at x=2 end with a=1 and b=3, seen by the caller through the references.
    if (m.coordNudo(1, b) < m.coordNudo(1, a)) std::swap(a, b);
    if (m.coordNudo(1, a) == m.coordNudo(1, b) && m.coordNudo(2, b) < m.coordNudo(2, a))
        std::swap(a, b);
    crecerBarras(m, s, 1);
    const int nb = m.nBarras;
    m.defBarra(fila::nudoInicial, nb) = a;
    m.defBarra(fila::nudoFinal, nb) = b;
    geometriaInicial(m, nb);
    combinarCargas(m);
    reconstruirIncidencia(m);
}

// The node removal copies every column except k into new arrays, and the selection travels with
// the nodes.
void eliminaUnNudo(Modelo &m, Seleccion &s, int k)
{
    if (k < 1 || k > m.nNudos) return;
    // The last node is removed only by setting the count to 0; its arrays keep their old size.
    if (m.nNudos == 1) {
        m.nNudos = 0;
        return;
    }
    const int n = m.nNudos - 1;
    // mover maps a new index to the old one; with k=3, new node 3 reads old node 4.
    const auto mover = [k](int i) { return i < k ? i : i + 1; };
    Matriz<double> coord(2, n);
    Matriz<std::int32_t> apoyo(3, n);
    Matriz3<double> cargas(kHipotesis, 3, n);
    Vector<std::int32_t> sel(n);
    for (int i = 1; i <= n; ++i) {
        const int v = mover(i);
        for (int c = 1; c <= 2; ++c) coord(c, i) = m.coordNudo(c, v);
        for (int c = 1; c <= 3; ++c) apoyo(c, i) = m.apoyoNudo(c, v);
        for (int h = 1; h <= kHipotesis; ++h)
            for (int c = 1; c <= 3; ++c) cargas(h, c, i) = m.cargaNudoHip(h, c, v);
        sel(i) = v <= s.nudoSel.tamano() ? s.nudoSel(v) : 0;
    }
    m.coordNudo = std::move(coord);
    m.apoyoNudo = std::move(apoyo);
    m.cargaNudoHip = std::move(cargas);
    s.nudoSel = std::move(sel);
    m.nNudos = n;
    for (int b = 1; b <= m.nBarras; ++b)
        for (int r = 1; r <= 2; ++r) {
            const int i = m.defBarra(r, b);
            // Bar ends at node k become 0, and higher node numbers drop by one, so bars must
            // already be free of node k for the model to stay consistent.
            m.defBarra(r, b) = i == k ? 0 : (i > k ? i - 1 : i);
        }
    recontar(m, s);
    if (m.nBarras > 0) reconstruirIncidencia(m);
}

void eliminaBarrasSeleccionadas(Modelo &m, Seleccion &s)
{
    // Bars past the end of the selection vector count as unselected and are kept, in their
    // original order.
    std::vector<int> quedan;
    for (int b = 1; b <= m.nBarras; ++b)
        if (b > s.barraSel.tamano() || s.barraSel(b) != 1) quedan.push_back(b);
    const int n = static_cast<int>(quedan.size());
    // When no bar remains, the old matrices are left as they are and only the count becomes 0;
    // loads are combined only when bars remain.
    if (n > 0) {
        Matriz<std::int32_t> def(6, n);
        Matriz<double> geom(5, n);
        Matriz3<double> cargas(kHipotesis, 3, n);
        for (int i = 1; i <= n; ++i) {
            const int v = quedan[static_cast<std::size_t>(i - 1)];
            for (int r = 1; r <= 6; ++r) def(r, i) = m.defBarra(r, v);
            for (int r = 1; r <= 5; ++r) geom(r, i) = m.geomBarra(r, v);
            for (int h = 1; h <= kHipotesis; ++h)
                for (int c = 1; c <= 3; ++c) cargas(h, c, i) = m.cargaBarraHip(h, c, v);
        }
        m.defBarra = std::move(def);
        m.geomBarra = std::move(geom);
        m.cargaBarraHip = std::move(cargas);
    }
    m.nBarras = n;
    s.barraSel.recrear(n);
    s.nBarrasSel = 0;
    reconstruirIncidencia(m);
    if (n > 0) combinarCargas(m);
}

// The bar selection is replaced by one holding only b, so any earlier bar selection is lost.
void eliminaUnaBarra(Modelo &m, Seleccion &s, int b)
{
    if (b < 1 || b > m.nBarras) return;
    s.barraSel.recrear(m.nBarras);
    s.barraSel(b) = 1;
    s.nBarrasSel = 1;
    eliminaBarrasSeleccionadas(m, s);
}

void eliminaNudosSeleccionados(Modelo &m, Seleccion &s)
{
    const auto seleccionado = [&s](int n) { return n <= s.nudoSel.tamano() && s.nudoSel(n) == 1; };
    // Every bar with either end at a selected node is marked first, so no bar is left pointing at
    // a removed node.
    if (m.nBarras > 0) {
        s.barraSel.recrear(m.nBarras);
        int marcadas = 0;
        for (int b = 1; b <= m.nBarras; ++b)
            if (seleccionado(m.defBarra(fila::nudoInicial, b)) || seleccionado(m.defBarra(fila::nudoFinal, b))) {
                s.barraSel(b) = 1;
                ++marcadas;
            }
        s.nBarrasSel = marcadas;
        if (marcadas > 0) eliminaBarrasSeleccionadas(m, s);
    }
    int veces = 0;
    for (int n = 1; n <= m.nNudos; ++n) veces += seleccionado(n);
    // Each round removes the lowest selected node. eliminaUnNudo moves the selection along with
    // the renumbered nodes, so the remaining marks stay on the right nodes, and the loop runs once
    // per node counted before it starts.
    for (; veces > 0; --veces) {
        int k = 0;
        for (int n = 1; n <= m.nNudos && k == 0; ++n)
            if (seleccionado(n)) k = n;
        eliminaUnNudo(m, s, k);
    }
    s.nudoSel.recrear(m.nNudos);
    s.nNudosSel = 0;
    combinarCargas(m);
}

int eliminaNudosSinBarra(Modelo &m, Seleccion &s)
{
    int eliminados = 0;
    // Passes repeat after any removal, and the loop ends when a pass removes nothing or no node is
    // left.
    for (bool otra = true; otra && m.nNudos > 0;) {
        reconstruirIncidencia(m);
        otra = false;
        // De arriba abajo, para que los números pendientes no se muevan en la misma pasada.
        for (int n = m.nNudos; n >= 1; --n)
            if (m.nBarrasEnNudo(n) == 0) {
                eliminaUnNudo(m, s, n);
                ++eliminados;
                otra = m.nNudos > 0;
                if (m.nNudos == 0) break;
            }
    }
    if (m.nNudos > 0) reconstruirIncidencia(m);
    combinarCargas(m);
    return eliminados;
}

void dividirEnDos(Modelo &m, Seleccion &s, int barra, int a, int n, int b)
{
    // The halves are appended after the existing bars, so the original bar keeps its number while
    // this runs; b1 and b2 are the two new last bars.
    crecerBarras(m, s, 2);
    const int b1 = m.nBarras - 1;
    const int b2 = m.nBarras;
    // The bar counts as a cable only when both end union codes are the cable code.
    const bool cable = m.defBarra(fila::unionInicial, barra) == unionBarra::cable && m.defBarra(fila::unionFinal, barra) == unionBarra::cable;
    const int unionInicio = m.defBarra(fila::unionInicial, barra);
    const int unionFin = m.defBarra(fila::unionFinal, barra);
    m.defBarra(fila::nudoInicial, b1) = a;
    m.defBarra(fila::nudoFinal, b1) = n;
    m.defBarra(fila::nudoInicial, b2) = n;
    m.defBarra(fila::nudoFinal, b2) = b;
    for (const int h : {b1, b2}) {
        m.defBarra(fila::seccion, h) = m.defBarra(fila::seccion, barra);
        // Each half gets the original section and a zero second section, plus a copy of every
        // hypothesis load, and then a geometry reset from its own length.
        m.defBarra(fila::seccion2, h) = 0;
        for (int k = 1; k <= kHipotesis; ++k)
            for (int c = 1; c <= 3; ++c) m.cargaBarraHip(k, c, h) = m.cargaBarraHip(k, c, barra);
        geometriaInicial(m, h);
    }
    // Cada extremo exterior conserva su unión; el nudo nuevo es rígido salvo en un cable.
    m.defBarra(fila::unionInicial, b1) = unionInicio;
    m.defBarra(fila::unionFinal, b1) = cable ? 2 : 0;
    m.defBarra(fila::unionInicial, b2) = cable ? 2 : 0;
    m.defBarra(fila::unionFinal, b2) = unionFin;
    combinarCargas(m);
    reconstruirIncidencia(m);
}

bool dividirBarra(Modelo &m, Seleccion &s, int barra, double t, Avisos &avisos)
{
    // The negated test also rejects a NaN fraction, and t of 0 or 1 would place the cut on an end
    // node.
    if (barra < 1 || barra > m.nBarras || !(t > 0 && t < 1)) return false;
    const int a = m.defBarra(fila::nudoInicial, barra);
    const int b = m.defBarra(fila::nudoFinal, barra);
    const double xa = m.coordNudo(1, a), ya = m.coordNudo(2, a);
    // The cut point is measured from the start node; with t=0.25, nodes (0,0) and (4,0) give
    // (1,0).
    const double x = xa + t * (m.coordNudo(1, b) - xa);
    const double y = ya + t * (m.coordNudo(2, b) - ya);
    if (!anadirNudo(m, s, x, y, avisos)) return false;
    dividirEnDos(m, s, barra, a, m.nNudos, b);
    // Removing the original bar moves every later bar down one place, so the two halves end as the
    // last two bars.
    eliminaUnaBarra(m, s, barra);
    return true;
}

bool moverNudo(Modelo &m, int k, double x, double y, Avisos &avisos)
{
    if (k < 1 || k > m.nNudos) return false;
    // Node k itself is included in the check, so moving a node to its own position is refused too.
    for (int n = 1; n <= m.nNudos; ++n)
        if (m.coordNudo(1, n) == x && m.coordNudo(2, n) == y) {
            avisos.mensaje("El nudo " + std::to_string(n) +
                               " tiene las mismas coordenadas. No son válidas",
                           kTituloGeometria, Icono::Informacion);
            return false;
        }
    m.coordNudo(1, k) = x;
    m.coordNudo(2, k) = y;
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        if (i != k && j != k) continue;
        // El inicio queda a la izquierda (o abajo); la unión de cada extremo va con su nudo.
        if (vaAntes(m, j, i)) {
            std::swap(m.defBarra(fila::nudoInicial, b), m.defBarra(fila::nudoFinal, b));
            std::swap(m.defBarra(fila::unionInicial, b), m.defBarra(fila::unionFinal, b));
        }
        geometriaInicial(m, b);
    }
    reconstruirIncidencia(m);
    return true;
}

int nudoAEditar(const Modelo &m, const Seleccion &s)
{
    for (int n = 1; n <= std::min(m.nNudos, s.nudoSel.tamano()); ++n)
        if (s.nudoSel(n) == 1) return n;
    // With nothing selected the first node is offered, and 0 means the model has no nodes.
    return m.nNudos > 0 ? 1 : 0;
}

int barraADividir(const Modelo &m, const Seleccion &s)
{
    for (int b = 1; b <= std::min(m.nBarras, s.barraSel.tamano()); ++b)
        if (s.barraSel(b) == 1) return b;
    return 0;
}

std::string filtraNudoBarra(const std::string &texto, int nNudos, bool comaDecimal)
{
    const auto v = numeroDeCaja(texto, comaDecimal);
    // A blank box parses as 0 and so also comes back empty; fractional values such as 2.5 pass
    // unchanged.
    if (!v || *v <= 0 || *v > nNudos) return {};
    return texto;
}

ResultadoNuevaBarra nuevaBarra(Modelo &m, Seleccion &s, const std::string &textoA,
                               const std::string &textoB, Avisos &avisos)
{
    const auto va = numeroDeCaja(textoA, m.comaDecimal);
    const auto vb = numeroDeCaja(textoB, m.comaDecimal);
    const auto vacia = [](const std::string &t) {
        return t.find_first_not_of(" \t") == std::string::npos;
    };
    if (vacia(textoA) || vacia(textoB)) {
        avisos.mensaje(kMsgFaltanDatos, kTituloGeometria, Icono::Informacion);
        return ResultadoNuevaBarra::FaltanDatos;
    }
    // Values whose magnitude exceeds nNudos + 1 become 0 before rounding, which keeps lround
    // inside the long range; 2.6 rounds to node 3.
    const auto nudo = [&m](const std::optional<double> &v) {
        if (!v || !(std::fabs(*v) <= m.nNudos + 1.0)) return 0L;
        return std::lround(*v);
    };
    int a = static_cast<int>(nudo(va));
    int b = static_cast<int>(nudo(vb));
    if (a < 1 || a > m.nNudos || b < 1 || b > m.nNudos) {
        avisos.mensaje(kMsgDatosIncorrectos, kTituloGeometria, Icono::Informacion);
        return ResultadoNuevaBarra::Incorrectos;
    }
    // Incidence is rebuilt first so that barrasNudo reflects the current bars; an existing bar is
    // reported before equal nodes.
    reconstruirIncidencia(m);
    if (m.barrasNudo(b, a) == 1) {
        avisos.mensaje(kMsgBarraExiste, kTituloGeometria, Icono::Informacion);
        return ResultadoNuevaBarra::Existe;
    }
    if (a == b) {
        avisos.mensaje(kMsgNudosCoinciden, kTituloGeometria, Icono::Informacion);
        return ResultadoNuevaBarra::Coinciden;
    }
    anadirBarra(m, s, a, b);
    combinarCargas(m);
    return ResultadoNuevaBarra::Anadida;
}

DistanciaCorte filtraDistanciaCorte(const std::string &texto, double longitud, bool comaDecimal)
{
    const auto v = numeroDeCaja(texto, comaDecimal);
    if (!v) return {std::string(), false};
    const bool vacia = texto.find_first_not_of(" \t") == std::string::npos;
    // A distance at or beyond the length is replaced by half the length, formatted with the
    // model's separator; typing 8 for a length of 6 gives the text for 3 and selects the distance
    // option.
    if (*v >= longitud) return {textoCorto(longitud / 2, separador(comaDecimal)), true};
    // A blank box parses as 0 and is kept, but it does not switch to the distance option; text
    // that is not a number was already cleared above.
    return {texto, !vacia};
}

std::optional<double> razonCorte(const std::string &texto, double longitud, bool comaDecimal)
{
    if (texto.find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    const auto v = numeroDeCaja(texto, comaDecimal);
    if (!v || !(*v > 0) || !(*v < longitud)) return std::nullopt;
    // The fraction is the typed distance over the length; 1.5 on a length of 6 gives 0.25, the t
    // that dividirBarra takes.
    return *v / longitud;
}

} // namespace kesto
