// generadores.cpp — pórticos, vigas continuas y cerchas generados desde las listas de la malla.
#include "modelo/generadores.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "comun/avisos.h"
#include "modelo/modelo.h"

namespace kesto {

// Only the ' ' character counts as a blank, so tabs are kept. A blank is copied only after a
// non-blank, which drops leading blanks and collapses runs. The final check removes the single
// trailing blank that can remain. For example, "  6  3 " becomes "6 3".
std::string normalizarEspacios(const std::string &texto)
{
    std::string r;
    r.reserve(texto.size());
    for (char c : texto) {
        if (c == ' ') {
            if (!r.empty() && r.back() != ' ') r.push_back(' ');
        } else {
            r.push_back(c);
        }
    }
    if (!r.empty() && r.back() == ' ') r.pop_back();
    return r;
}

// Rebuilds the piece in c with '.' as the separator, so the same parse works whichever decimal
// mark is chosen. The other mark is rejected, for example ',' when comaDecimal is false. A sign is
// accepted only at index 0, and a '+' is dropped. For example, "-1,5" with comaDecimal true
// becomes "-1.5".
bool leerNumeroLista(const std::string &trozo, bool comaDecimal, double &valor)
{
    const char sep = comaDecimal ? ',' : '.';
    std::string c;   // el trozo con "." como separador
    int cifras = 0;
    int separadores = 0;
    for (std::size_t i = 0; i < trozo.size(); ++i) {
        const char ch = trozo[i];
        if (ch >= '0' && ch <= '9') {
            ++cifras;
            c.push_back(ch);
        } else if (ch == sep) {
            // A second separator rejects the piece, as in "1.2.3".
            if (++separadores > 1) return false;
            c.push_back('.');
        } else if (i == 0 && (ch == '-' || ch == '+')) {
            if (ch == '-') c.push_back(ch);
        } else {
            return false;
        }
    }
    // At least one digit is required, so ".", "-" or an empty piece fail before from_chars runs.
    if (cifras == 0) return false;
    // from_chars no depende de la configuración regional.
    double v = 0;
    const auto [fin, error] = std::from_chars(c.data(), c.data() + c.size(), v);
    // from_chars must consume the whole string. An out-of-range value gives an error code and is
    // rejected along with any non-finite result; valor is left untouched on failure.
    if (error != std::errc() || fin != c.data() + c.size() || !std::isfinite(v)) return false;
    valor = v;
    return true;
}

namespace {

// Splits the normalized text on single blanks. The <= condition means empty text still tries one
// empty piece, which fails for lack of digits. Unreadable and non-positive pieces are skipped, so
// "6 -2 x 0 4" gives {6, 4}.
std::vector<double> leerLista(const std::string &texto, bool comaDecimal)
{
    std::vector<double> lista;
    const std::string t = normalizarEspacios(texto);
    std::size_t inicio = 0;
    while (inicio <= t.size()) {
        std::size_t fin = t.find(' ', inicio);
        if (fin == std::string::npos) fin = t.size();
        double v = 0;
        if (leerNumeroLista(t.substr(inicio, fin - inicio), comaDecimal, v) && v > 0)
            lista.push_back(v);
        // After the last piece fin equals t.size(), so this steps past the end and stops the loop.
        inicio = fin + 1;
    }
    return lista;
}

// Cortes de la numeración: W nudos por nivel.
int nudosPorNivel(const Malla &malla) { return malla.nVanos() + 1; }

// Sets only the two end-node rows; the other rows of defBarra keep the zeros left by recreation.
void unirBarra(Modelo &m, int barra, int inicial, int final)
{
    m.defBarra(fila::nudoInicial, barra) = inicial;
    m.defBarra(fila::nudoFinal, barra) = final;
}

// Re-crea las matrices de nudos y barras a los nuevos recuentos y pone el nivel 0.
void recrearYNivelBase(Modelo &m, const Malla &malla)
{
    // The counts come from nudosMalla and barrasMalla, which are capped at 1e9, so the recreated
    // sizes follow those caps.
    m.nNudos = nudosMalla(malla);
    m.nBarras = barrasMalla(malla);
    m.defBarra.recrear(6, m.nBarras);
    m.coordNudo.recrear(2, m.nNudos);
    m.apoyoNudo.recrear(3, m.nNudos);
    m.cargaNudoHip.recrear(kHipotesis, 3, m.nNudos);
    double x = 0;
    // Level 0 holds nodes 1..w at cumulative X. Spans are in user units and are scaled to cm by
    // factorLongitud. For spans "600 600" in cm, X is 0, 600 and 1200.
    for (int i = 1; i <= nudosPorNivel(malla); ++i) {
        if (i > 1) x += malla.lucesVanos[static_cast<std::size_t>(i - 2)] * m.factorLongitud;
        m.coordNudo(1, i) = x;
        m.coordNudo(2, i) = 0;
    }
}

// Y del nivel k: suma de las alturas 1..k en cm.
double cotaNivel(const Modelo &m, const Malla &malla, int k)
{
    // k = 0 gives 0; k must not exceed nPlantas or the index runs past alturasPlantas.
    double h = 0;
    for (int j = 0; j < k; ++j) h += malla.alturasPlantas[static_cast<std::size_t>(j)];
    return h * m.factorLongitud;
}

// Only the exact text "0" counts; "0 0" or " 0" pass this test.
bool textoVacioOCero(const std::string &t) { return t.empty() || t == "0"; }

} // namespace

Malla leerMalla(const std::string &luces, const std::string &alturas, int tipoEstructura,
                int imperfeccion, bool comaDecimal)
{
    Malla malla;
    malla.tipoEstructura = tipoEstructura;
    malla.imperfeccion = imperfeccion;
    malla.lucesVanos = leerLista(luces, comaDecimal);
    malla.alturasPlantas = leerLista(alturas, comaDecimal);
    return malla;
}

int nudosMalla(const Malla &malla)
{
    // Works in long long so that (nPlantas+1)·(nVanos+1) cannot overflow int before the cap. For
    // example, 5 spans and 3 floors give 4·6 = 24 nodes.
    const long long w = malla.nVanos() + 1LL;
    const long long n = (malla.nPlantas() + 1LL) * w;
    return n > 1000000000LL ? 1000000000 : static_cast<int>(n);
}

int barrasMalla(const Malla &malla)
{
    const long long v = malla.nVanos();
    const long long p = malla.nPlantas();
    long long b = 0;
    // The truss count is (v+1)p verticals, v(p+1) chords and vp diagonals, plus p extra diagonals
    // when v is odd. For example, v=6 and p=1 gives 18+6+1 = 25. For a frame, p(2v+1) counts
    // (v+1)p columns and vp beams; with no floors it gives v beams.
    if (malla.tipoEstructura == kTipoCercha)
        b = 3 * v * p + v + (v % 2 == 0 ? p : 2 * p);
    else
        b = p > 0 ? p * (2 * v + 1) : v;
    return b > 1000000000LL ? 1000000000 : static_cast<int>(b);
}

std::string lucesIniciales(int tipoEstructura, const std::string &unidadLongitud)
{
    // Only the exact unit "m" selects metre values; any other unit gets the cm lists.
    const bool metros = unidadLongitud == "m";
    if (tipoEstructura == kTipoCercha) return metros ? "2 2 2 2 2" : "200 200 200 200 200 200";
    return metros ? "6 6 6 6 6" : "600 600 600 600 600";
}

std::string alturasIniciales(int tipoEstructura, const std::string &unidadLongitud)
{
    const bool metros = unidadLongitud == "m";
    if (tipoEstructura == kTipoCercha) return metros ? "1" : "100";
    return metros ? "3 3 3" : "300 300 300";
}

RechazoMalla validarMalla(const std::string &luces, const std::string &alturas,
                          int tipoEstructura, bool comaDecimal, double factorLongitud)
{
    // A frame with heights "0" is not rejected here: the 0 is skipped when read, so there are no
    // floors and it becomes a continuous beam. A truss needs at least one height.
    if (textoVacioOCero(luces) || alturas.empty() ||
        (tipoEstructura == kTipoCercha && alturas == "0"))
        return {kMsgGeometriaIncorrecta, kTituloPrograma};
    // The imperfection is passed as 0 because only the counts and sums are checked.
    const Malla malla = leerMalla(luces, alturas, tipoEstructura, 0, comaDecimal);
    const int nudos = nudosMalla(malla);
    if (nudos > kMaxNudosMalla)
        return {"La malla pedida tiene " + std::to_string(nudos) + " nudos; el máximo es " +
                    std::to_string(kMaxNudosMalla),
                kMsgGeometriaIncorrecta, Icono::Aviso};
    double ancho = 0, alto = 0;
    for (double v : malla.lucesVanos) ancho += v;
    for (double v : malla.alturasPlantas) alto += v;
    // The sums are in user units. Scaling them to cm checks that no coordinate would overflow to
    // infinity.
    if (!std::isfinite(ancho * factorLongitud) || !std::isfinite(alto * factorLongitud))
        return {kMsgGeometriaIncorrecta, kTituloPrograma};
    return {};
}

// Any byte below 0x20 or equal to 0x7f is ignored, so empty input or backspace keeps the text. Any
// other character outside digits, '.', ',' and blank clears the whole text, including bytes of
// 0x80 and above.
std::string textoTrasTeclaLista(const std::string &texto, const std::string &tecleado)
{
    for (char c : tecleado) {
        const bool control = static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
        const bool admitido = (c >= '0' && c <= '9') || c == '.' || c == ',' || c == ' ';
        if (!control && !admitido) return {};
    }
    return texto == " " ? std::string() : texto;
}

void construccionGeometriaPortico(Modelo &m, const Malla &malla)
{
    recrearYNivelBase(m, malla);
    const int w = nudosPorNivel(malla);
    const int nV = malla.nVanos();
    const int nP = malla.nPlantas();

    double razon = 0;
    // Any value other than ±1 leaves the lean at 0. The default ratio is 1/300, one span and one
    // floor use 1/200, and more than three spans with more than three floors use 1/400. At a
    // height of 300 cm with 1/300, X shifts by 1 cm.
    if (malla.imperfeccion == 1 || malla.imperfeccion == -1) {
        razon = malla.imperfeccion / 300.0;
        if (nV == 1 && nP == 1) razon = malla.imperfeccion / 200.0;
        if (nV > 3 && nP > 3) razon = malla.imperfeccion / 400.0;
    }
    for (int k = 1; k <= nP; ++k) {
        const double h = cotaNivel(m, malla, k);
        for (int i = 1; i <= w; ++i) {
            // Node i on level k is numbered i + w·k, and its X shift is proportional to that
            // level's height.
            m.coordNudo(1, i + w * k) = m.coordNudo(1, i) + razon * h;
            m.coordNudo(2, i + w * k) = h;
        }
    }

    if (nP == 0) {   // viga continua
        for (int i = 1; i <= nV; ++i) unirBarra(m, i, i, i + 1);
        return;
    }
    // Columns take the first w·nP bar numbers: bar j joins node j to the node directly above it.
    for (int j = 1; j <= w * nP; ++j) unirBarra(m, j, j, j + w);   // pilares
    // Beams follow the columns, level by level. With w=6 and nP=3, the columns are bars 1..18, and
    // bar 19 joins nodes 7 and 8.
    for (int k = 1; k <= nP; ++k)                                   // vigas
        for (int i = 1; i <= nV; ++i)
            unirBarra(m, w * nP + nV * (k - 1) + i, i + w * k, i + 1 + w * k);
}

void construccionGeometriaPortico2(Modelo &m, const Malla &malla)
{
    recrearYNivelBase(m, malla);
    const int w = nudosPorNivel(malla);
    const int nV = malla.nVanos();
    const int nP = malla.nPlantas();

    for (int k = 1; k <= nP; ++k) {
        const double h = cotaNivel(m, malla, k);
        for (int i = 1; i <= w; ++i) {
            m.coordNudo(1, i + w * k) = m.coordNudo(1, i);
            m.coordNudo(2, i + w * k) = h;
        }
    }
    // Verticals take bar numbers 1..w·nP, with bar i+w·j rising from level j.
    for (int j = 0; j < nP; ++j)   // montantes
        for (int i = 1; i <= w; ++i) unirBarra(m, i + w * j, i + w * j, i + w * (j + 1));
    // Chords on every level 0..nP, including the bottom and top ones, follow the verticals.
    for (int j = 0; j <= nP; ++j)  // cordones
        for (int i = 1; i <= nV; ++i) unirBarra(m, w * nP + nV * j + i, i + w * j, i + 1 + w * j);
    // Diagonales, cayendo hacia el centro desde los dos extremos.
    const int d = 2 * nV * nP + nP + nV;
    for (int j = 0; j < nP; ++j)
        for (int i = 1; i <= nV; ++i) {
            // Bays in the left half run from the upper-left to the lower-right node; the rest run
            // from the lower-left to the upper-right node. With nV=6, bays 1..3 use the first
            // form.
            if (2 * i <= nV)
                unirBarra(m, d + nV * j + i, i + w * (j + 1), i + 1 + w * j);
            else
                unirBarra(m, d + nV * j + i, i + w * j, i + 1 + w * (j + 1));
        }
    // Con vanos impares, el vano central lleva una segunda diagonal que cruza la primera.
    if (nV % 2 == 1) {
        // The central bay already has a diagonal of the second form. This one uses the first form
        // and takes the last nP bar numbers. For example, nV=5 gives c=3.
        const int c = (nV + 1) / 2;
        for (int t = 0; t < nP; ++t)
            unirBarra(m, m.nBarras - nP + 1 + t, c + w * (t + 1), c + 1 + w * t);
    }
    // Rows 4 and 5 set to 1 hinge every truss bar at both ends.
    for (int b = 1; b <= m.nBarras; ++b) {
        m.defBarra(fila::unionInicial, b) = 1;
        m.defBarra(fila::unionFinal, b) = 1;
    }
}

void gradosLibertadNudoInicial(Modelo &m, const Malla &malla)
{
    const int w = nudosPorNivel(malla);
    // Recreating the matrix clears all supports before these are set.
    m.apoyoNudo.recrear(3, m.nNudos);
    if (malla.tipoEstructura == kTipoCercha) {
        // A truss is pinned at its two base end nodes, fixing X and Y and leaving rotation free.
        for (int n : {1, w}) {
            m.apoyoNudo(1, n) = 1;
            m.apoyoNudo(2, n) = 1;
        }
    } else if (malla.nPlantas() == 0) {
        // A beam fixes X only at node 1 and Y at every node.
        m.apoyoNudo(1, 1) = 1;
        for (int n = 1; n <= w; ++n) m.apoyoNudo(2, n) = 1;
    } else {
        for (int n = 1; n <= w; ++n)
            for (int r = 1; r <= 3; ++r) m.apoyoNudo(r, n) = 1;
    }
}

void seccionesCargas(Modelo &m)
{
    m.cargaBarraHip.recrear(kHipotesis, 3, m.nBarras);
    m.cargaBarraComb.recrear(3, m.nBarras);
    m.cargaNudoHip.recrear(kHipotesis, 3, m.nNudos);
    m.cargaNudoComb.recrear(3, m.nNudos);
}

// The geometry must come first, because reconstruirIncidencia reads defBarra and coordNudo, and
// the supports need the new nNudos. m.factorLongitud must already be set, since coordinates are
// scaled by it.
void generarEstructura(Modelo &m, const Malla &malla)
{
    m.tipoEstructura = malla.tipoEstructura;
    if (malla.tipoEstructura == kTipoCercha)
        construccionGeometriaPortico2(m, malla);
    else
        construccionGeometriaPortico(m, malla);
    reconstruirIncidencia(m);
    gradosLibertadNudoInicial(m, malla);
    seccionesCargas(m);
}

} // namespace kesto
