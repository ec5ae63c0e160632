// archivoResultados.cpp — fichero de resultados separado por tabuladores.
#include "resultados/archivoResultados.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>
#include <charconv>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string_view>
#include <system_error>
#include <vector>

#include "calculo/leyesBarra.h"
#include "comun/ficheroSeguro.h"
#include "comun/formato.h"
#include "comun/texto.h"
#include "resultados/reacciones.h"

namespace kesto {

namespace fs = std::filesystem;

namespace {

constexpr double kKpAkN = 0.00981;  // kN por kp, fijo en la tabla de secciones

struct ValorNoFinito {};
struct EscrituraFallida {};

// Recibe el texto por trozos que acaban en fin de línea.
using SalidaTexto = std::function<void(std::string_view)>;

// Texto de un fichero: campos separados por TAB, líneas acabadas en CR LF. Con salida, el texto
// sale por trozos de unas decenas de KiB y nunca está entero en memoria; sin ella se acumula.
// Los números se escriben directamente en el búfer, que tiene siempre sitio de sobra: texto_ es
// el búfer entero y usado_ lo que lleva escrito.
class Lineas {
public:
    Lineas(char separador, SalidaTexto salida) : sep_(separador), salida_(std::move(salida))
    {
        texto_.resize(salida_ ? kTrozo + 1024 : 1024);
    }

    Lineas &campo(std::string_view texto)
    {
        char *w = sitio(texto.size() + 1);
        if (!primero_) *w++ = '\t';
        if (!texto.empty()) std::memcpy(w, texto.data(), texto.size());
        avanzar(w + texto.size());
        primero_ = false;
        return *this;
    }
    Lineas &numero(double valor, const PatronNumero &patron)
    {
        // El fichero nunca lleva NaN ni Inf: un valor así para la escritura.
        if (!std::isfinite(valor)) throw ValorNoFinito{};
        char *w = sitio(kMaxFijoCorto + 1);
        if (!primero_) *w++ = '\t';
        primero_ = false;
        if (char *fin = escribirFijoCorto(w, valor, patron, sep_)) {
            avanzar(fin);
            return *this;
        }
        avanzar(w);
        std::string otro;
        anadirFormato(otro, valor, patron, sep_);
        anadir(otro);
        return *this;
    }
    // Tabulador final antes del salto.
    Lineas &tabulador()
    {
        *sitio(1) = '\t';
        ++usado_;
        return *this;
    }
    void fin()
    {
        char *w = sitio(2);
        w[0] = '\r';
        w[1] = '\n';
        usado_ += 2;
        primero_ = true;
        if (salida_ && usado_ >= kTrozo) volcar();
    }
    void volcar()
    {
        if (!salida_ || usado_ == 0) return;
        salida_(std::string_view(texto_.data(), usado_));
        usado_ = 0;
    }
    void linea(std::string_view texto)
    {
        campo(texto);
        fin();
    }
    void vacia() { fin(); }
    // Líneas ya completas, escritas aparte.
    void bloque(const std::string &lineas)
    {
        if (!salida_) {
            anadir(lineas);
            return;
        }
        // Sale tal cual, detrás de lo pendiente, sin copiarlo al texto.
        volcar();
        if (!lineas.empty()) salida_(lineas);
    }
    char separadorDecimal() const { return sep_; }
    std::string texto() &&
    {
        texto_.resize(usado_);
        return std::move(texto_);
    }
    void reservar(std::size_t bytes)
    {
        if (texto_.size() < bytes) texto_.resize(bytes);
    }

private:
    static constexpr std::size_t kTrozo = 64 * 1024;

    // Principio de un sitio libre de al menos n bytes.
    char *sitio(std::size_t n)
    {
        if (texto_.size() - usado_ < n) texto_.resize(std::max(2 * texto_.size(), usado_ + n));
        return texto_.data() + usado_;
    }
    void avanzar(const char *fin) { usado_ = static_cast<std::size_t>(fin - texto_.data()); }
    void anadir(std::string_view t)
    {
        if (t.empty()) return;
        std::memcpy(sitio(t.size()), t.data(), t.size());
        usado_ += t.size();
    }

    char sep_;
    SalidaTexto salida_;
    bool primero_ = true;
    std::string texto_;
    std::size_t usado_ = 0;
};

double propiedad(const Modelo &m, int k, int s) { return valorOCero(m.propSeccion, k, s); }

std::string nombreSeccion(const Modelo &m, int s)
{
    if (s < 1 || s > m.nombreSeccion.tamano()) return {};
    return m.nombreSeccion(s);
}

// Un texto pasado por el patrón "#0": si es un número (con el separador del sistema y blancos
// alrededor) se escribe redondeado a entero; si no, queda como está.
std::string textoConPatronEntero(const std::string &texto, char sep)
{
    std::size_t i = 0, n = texto.size();
    while (i < n && texto[i] == ' ') ++i;
    while (n > i && texto[n - 1] == ' ') --n;
    std::string numero;
    std::size_t p = i;
    if (p < n && (texto[p] == '+' || texto[p] == '-')) numero += texto[p++];
    bool cifras = false, separadorVisto = false;
    for (; p < n; ++p) {
        const unsigned char c = static_cast<unsigned char>(texto[p]);
        if (std::isdigit(c)) {
            numero += static_cast<char>(c);
            cifras = true;
        } else if (c == static_cast<unsigned char>(sep) && !separadorVisto) {
            numero += '.';
            separadorVisto = true;
        } else {
            return texto;
        }
    }
    if (!cifras) return texto;
    // Ya con punto: se lee sin depender de la configuración regional del proceso.
    if (numero.front() == '+') numero.erase(0, 1);
    double valor = 0.0;
    std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    return formatear(valor, "#0", sep);
}

void cabecera(Lineas &f, const Modelo &m)
{
    f.linea("PROGRAMA DE CALCULO: KESTO2D-Corvel");
    f.vacia();
    f.linea("FICHERO DE RESULTADOS DEL PROYECTO:  " + m.nombreProyecto);
    f.linea(m.textoCaratula);
    f.vacia();
    f.linea("UNIDADES: " + m.unidadFuerza + " " + m.unidadLongitud);
    f.vacia();
}

void nudos(Lineas &f, const Modelo &m)
{
    const double fL = m.factorLongitud;
    f.linea("INFORMACION DE NUDOS");
    f.campo("NUDO ").campo("Coord-X ").campo("Coord-Y ").tabulador().fin();
    for (int i = 1; i <= m.nNudos; ++i) {
        f.numero(i, "#0").numero(m.coordNudo(1, i) / fL, "#0").numero(m.coordNudo(2, i) / fL, "#0");
        f.fin();
    }
    f.vacia();
    f.vacia();
}

void barras(Lineas &f, const Modelo &m, char sep)
{
    const double fL = m.factorLongitud;
    f.linea("INFORMACION DE BARRAS");
    f.campo("BARRA ").campo("Nudo1 ").campo("Nudo2 ").campo("Long. ").campo("Seccion").fin();
    for (int i = 1; i <= m.nBarras; ++i) {
        f.numero(i, "#0").numero(m.defBarra(fila::nudoInicial, i), "#0").numero(m.defBarra(fila::nudoFinal, i), "#0");
        f.numero(valorOCero(m.geomBarra, 1, i) / fL, "#.0");
        f.campo(textoConPatronEntero(nombreSeccion(m, m.defBarra(fila::seccion, i)), sep));
        f.fin();
    }
    f.vacia();
    f.vacia();
}

void secciones(Lineas &f, const Modelo &m)
{
    f.linea("INFORMACION DE SECCIONES (Unidades kN y cm)");
    for (int s = 1; s <= m.nSecciones; ++s) {
        f.vacia();
        f.linea("SECCION " + nombreSeccion(m, s));
        f.campo("Canto").campo("Ancho").campo("EsAlma").campo("EsAlaSup").campo("EsAlaInf");
        f.campo("Peso(kN/cm)").fin();
        f.numero(propiedad(m, 11, s), "#.0").numero(propiedad(m, 12, s), "#.0");
        f.numero(propiedad(m, 14, s), "0.0").numero(propiedad(m, 15, s), "0.0");
        f.numero(propiedad(m, 19, s), "0.0").numero(propiedad(m, 16, s) * kKpAkN, "0.000 E-");
        f.fin();
        f.campo("Area(cm2)").campo("Iy(cm4)").campo("Iz(cm4)").campo("FactForma").campo("LimElas");
        f.tabulador().fin();
        f.numero(propiedad(m, 4, s), "#").numero(propiedad(m, 5, s), "#");
        f.numero(propiedad(m, 8, s), "#").numero(propiedad(m, 20, s), "0.00");
        f.numero(propiedad(m, 3, s) * kKpAkN, "0.0").tabulador().fin();
    }
    f.vacia();
    f.vacia();
}

void combinacion(Lineas &f, const Modelo &m)
{
    f.linea("COMBINACION DE HIPOTESIS DE CARGA");
    f.campo("").campo("COEFICIENTE DE PONDERACION").fin();
    for (int i = 1; i <= kHipotesis; ++i) {
        const double coef = i <= m.coefHipotesis.tamano() ? m.coefHipotesis(i) : 0.0;
        f.campo("HIPOTESIS " + formatear(i, "#0")).campo("").numero(coef, "##0.00").fin();
    }
    f.vacia();
    f.vacia();
}

void cargas(Lineas &f, const Modelo &m)
{
    const double fF = m.factorFuerza, fL = m.factorLongitud;
    f.linea("CARGAS EN BARRAS");
    f.campo("").campo("QX").campo("QY").campo("TEMP(º)").fin();
    for (int i = 1; i <= m.nBarras; ++i) {
        f.campo("BARRA " + formatear(i, "#0"));
        f.numero(valorOCero(m.cargaBarraComb, 1, i) * fL / fF, "#####0.00");
        f.numero(valorOCero(m.cargaBarraComb, 2, i) * fL / fF, "#####0.00");
        f.numero(valorOCero(m.cargaBarraComb, 3, i), "#####0.00").fin();
    }
    f.vacia();
    f.vacia();

    f.linea("CARGAS EN NUDOS");
    f.campo("").campo("QX").campo("QY").campo("MZ").fin();
    for (int i = 1; i <= m.nNudos; ++i) {
        f.campo("NUDO " + formatear(i, "#0"));
        f.numero(valorOCero(m.cargaNudoComb, 1, i) / fF, "#####0.00");
        f.numero(valorOCero(m.cargaNudoComb, 2, i) / fF, "#####0.00");
        f.numero(valorOCero(m.cargaNudoComb, 3, i) / (fF * fL), "######0.00").fin();
    }
    f.vacia();
    f.vacia();
}

void desplazamientos(Lineas &f, const Modelo &m)
{
    const double fL = m.factorLongitud;
    f.linea("DESPLAZAMIENTOS DE LOS NUDOS");
    f.campo("").campo("DELTA X").campo("DELTA Y").campo("GIRO(rad)").fin();
    for (int i = 1; i <= m.nNudos; ++i) {
        f.campo("NUDO " + formatear(i, "#0"));
        f.numero(desplazamientoNudo(m, 1, i) / fL, "#0.000");
        f.numero(desplazamientoNudo(m, 2, i) / fL, "#0.000");
        f.numero(desplazamientoNudo(m, 3, i), "0.000 E-").fin();
    }
    f.vacia();
    f.vacia();
}

void reacciones(Lineas &f, const Modelo &m)
{
    const double fF = m.factorFuerza, fL = m.factorLongitud;
    f.linea("REACCIONES EN APOYOS");
    f.campo("").campo("RX").campo("RY").campo("MZ").fin();
    for (int i = 1; i <= m.nNudos; ++i) {
        if (!esApoyo(m, i)) continue;
        const Reaccion r = ReacSupport(m, i);
        f.campo("NUDO " + formatear(i, "#0"));
        f.numero(r.rx / fF, "#0.000").numero(r.ry / fF, "#0.000").numero(r.mz / (fF * fL), "#0.000");
        f.fin();
    }
    f.vacia();
    f.vacia();
}

void esfuerzosConvertidos(Lineas &f, const Modelo &m, const Esfuerzos &e)
{
    const double fF = m.factorFuerza, fL = m.factorLongitud;
    f.numero(e.axil / fF, "#####0.000").numero(e.cortante / fF, "#####0.000");
    f.numero(e.momento / (fF * fL), "#####0.000");
}

void extremos(Lineas &f, const Modelo &m)
{
    const double fF = m.factorFuerza, fL = m.factorLongitud;
    f.linea("SOLICITACIONES EN EXTREMOS DE BARRAS Y PUNTOS DE MOMENTOS MAXIMOS ");
    f.campo("").campo(" X").campo("AXIAL").campo("CORTANTE").campo("FLECTOR").fin();
    for (int i = 1; i <= m.nBarras; ++i) {
        const LeyBarra ley(m, i);
        const double L = ley.longitud();
        const double N1 = ley.esfuerzo(esf::axilInicial), V1 = ley.esfuerzo(esf::cortanteInicial);
        const double M1 = ley.esfuerzo(esf::momentoInicial), N2 = ley.esfuerzo(esf::axilFinal);
        const double V2 = ley.esfuerzo(esf::cortanteFinal), M2 = ley.esfuerzo(esf::momentoFinal);
        f.campo("BARRA " + formatear(i, "#0")).numero(0, "#0.00");
        f.numero(-N1 / fF, "#####0.000").numero(V1 / fF, "#####0.000");
        f.numero(-M1 / (fF * fL), "#####0.000").fin();
        if (V1 != -V2) {
            const double xm = L * V1 / (V1 + V2);
            if (0.01 * L < xm && xm < 0.99 * L) {
                f.campo("").numero(xm / fL, "#0.00");
                esfuerzosConvertidos(f, m, ley.enPunto(xm));
                f.fin();
            }
        }
        f.campo("").numero(L / fL, "#0.00").numero(N2 / fF, "#####0.000");
        f.numero(-V2 / fF, "#####0.000").numero(M2 / (fF * fL), "#####0.000").fin();
        f.vacia();
    }
    f.vacia();
}

// Tabla punto a punto de la barra i.
void puntosDeBarra(Lineas &f, const Modelo &m, int i)
{
    const double fL = m.factorLongitud;
    const LeyBarra ley(m, i);
    const double L = ley.longitud();
    for (int j = 0; j <= kPuntosBarra; ++j) {
        const double x = j * L / kPuntosBarra;
        f.campo(j == 0 ? "BARRA " + formatear(i, "#0") : std::string());
        f.numero(x / fL, "#0.00");
        esfuerzosConvertidos(f, m, ley.enPunto(x));
        const auto [dx, dy] = ley.desplazamientoEnEstacion(j);
        f.numero(dx / fL, "###0.####").numero(dy / fL, "###0.####").fin();
    }
    f.vacia();
}

// Tabla punto a punto de las barras desde..hasta, en un texto aparte.
std::string puntosDeBarras(const Modelo &m, char sep, int desde, int hasta)
{
    Lineas g(sep, nullptr);
    g.reservar(static_cast<std::size_t>(hasta - desde + 1) * 1200);  // unos 1100 bytes por barra
    for (int i = desde; i <= hasta; ++i) puntosDeBarra(g, m, i);
    return std::move(g).texto();
}

// La tabla punto a punto es la mayor parte del fichero. Va por rondas de barras; en cada ronda
// este hilo toma bloques desde el principio y otro hilo, desde el final, los escribe aparte;
// cuando no quedan bloques, lo de aparte se añade en su orden. Así se reparten el trabajo
// aunque este hilo empiece más tarde (la primera ronda se lanza al crear la tabla, mientras
// este hilo escribe las secciones anteriores) y lo guardado aparte no pasa de una ronda.
class TablaPuntos {
public:
    TablaPuntos(const Modelo &m, char sep) : m_(m), sep_(sep) { lanzar(1); }

    void escribir(Lineas &f)
    {
        f.linea(std::string("ESFUERZOS Y DESPLAZAMIENTOS (EN COORDENADAS GLOBALES) ") +
                "PUNTO A PUNTO EN BARRAS ");
        f.campo("").campo(" X").campo("AXIAL").campo("CORTANTE").campo("FLECTOR").campo("DX").campo("DY");
        f.fin();
        for (int desde = 1; desde <= m_.nBarras; desde += kRonda) {
            if (desde > 1) lanzar(desde);
            int primera = 0, ultima = 0;
            while (tomar(true, primera, ultima))
                for (int i = primera; i <= ultima; ++i) puntosDeBarra(f, m_, i);
            if (aparte_.valid()) {
                aparte_.get();  // espera al otro hilo y pasa sus errores
                for (auto b = bloques_.rbegin(); b != bloques_.rend(); ++b) f.bloque(*b);
            }
        }
    }

private:
    static constexpr int kRonda = 256, kMinimoEnParalelo = 32, kBloque = 8;

    // Reserva el bloque siguiente por delante (este hilo) o por detrás (el otro); false si la
    // ronda ya está repartida.
    bool tomar(bool delante, int &primera, int &ultima)
    {
        const std::lock_guard<std::mutex> cerrojo(reparto_);
        if (siguiente_ > ultimaLibre_) return false;
        if (delante) {
            primera = siguiente_;
            ultima = std::min(ultimaLibre_, siguiente_ + kBloque - 1);
            siguiente_ = ultima + 1;
        } else {
            ultima = ultimaLibre_;
            primera = std::max(siguiente_, ultimaLibre_ - kBloque + 1);
            ultimaLibre_ = primera - 1;
        }
        return true;
    }

    // El otro hilo: bloques desde el final de la ronda, cada uno en su texto.
    void escribirAparte()
    {
        int primera = 0, ultima = 0;
        while (tomar(false, primera, ultima)) bloques_.push_back(puntosDeBarras(m_, sep_, primera, ultima));
    }

    // Prepara la ronda que empieza en desde y lanza el otro hilo si merece la pena.
    void lanzar(int desde)
    {
        bloques_.clear();
        siguiente_ = desde;
        ultimaLibre_ = std::min(m_.nBarras, desde + kRonda - 1);
        if (ultimaLibre_ - desde + 1 < kMinimoEnParalelo) return;
        try {
            aparte_ = std::async(std::launch::async, &TablaPuntos::escribirAparte, this);
        } catch (const std::system_error &) {
            // Sin otro hilo: toda la ronda en este.
        }
    }

    const Modelo &m_;
    char sep_;
    std::mutex reparto_;
    int siguiente_ = 1, ultimaLibre_ = 0;  // barras sin tomar de la ronda
    std::vector<std::string> bloques_;     // del otro hilo, del último al primero
    std::future<void> aparte_;             // el último: se espera antes de destruir lo demás
};

// El fichero entero; la tabla punto a punto ya está en marcha en otro hilo.
void componer(Lineas &f, const Modelo &m, TablaPuntos &tabla)
{
    const char sep = separador(m.comaDecimal);
    cabecera(f, m);
    nudos(f, m);
    barras(f, m, sep);
    secciones(f, m);
    combinacion(f, m);
    cargas(f, m);
    desplazamientos(f, m);
    reacciones(f, m);
    extremos(f, m);
    tabla.escribir(f);
}

} // namespace

std::string textoResultados(const Modelo &m)
{
    Lineas f(separador(m.comaDecimal), nullptr);
    // Unos 1100 bytes por barra (la tabla punto a punto) y 150 por nudo.
    f.reservar(static_cast<std::size_t>(std::max(m.nBarras, 0)) * 1200 +
               static_cast<std::size_t>(std::max(m.nNudos, 0)) * 160 + 4096);
    TablaPuntos tabla(m, separador(m.comaDecimal));
    componer(f, m, tabla);
    return std::move(f).texto();
}

std::string rutaFicheroResultados(const Modelo &m)
{
    if (m.nombreProyecto.empty() || m.rutaProyecto.empty()) return {};
    return (fs::path(m.rutaProyecto) / (m.nombreProyecto + ".xls")).string();
}

std::string escribirResultadosEn(const Modelo &m, const std::string &ruta)
{
    const fs::path destino(ruta);
    std::error_code ec;
    const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    if (!fs::is_directory(carpeta, ec)) return "la carpeta no existe";
    if (fs::is_directory(destino, ec)) return "ya hay una carpeta con ese nombre";

    // La tabla punto a punto empieza en otro hilo mientras se crea el temporal.
    TablaPuntos tabla(m, separador(m.comaDecimal));
    // El texto va al temporal por trozos, ya en Windows-1252; si algo se interrumpe, el
    // temporal se borra y el fichero anterior queda como estaba.
    EscrituraSegura escritura(destino);
    if (!escritura.bien()) return motivoFallo(escritura.terminar());
    try {
        std::string trozo;
        Lineas f(separador(m.comaDecimal), [&](std::string_view utf8) {
            // Casi todo es ASCII, igual en las dos codificaciones: se escribe sin convertir.
            unsigned char bits = 0;
            for (const char c : utf8) bits |= static_cast<unsigned char>(c);
            if (bits < 0x80) {
                escritura.escribir(utf8);
            } else {
                trozo.clear();
                utf8ACp1252En(utf8, trozo);
                escritura.escribir(trozo);
            }
            if (!escritura.bien()) throw EscrituraFallida{};
        });
        componer(f, m, tabla);
        f.volcar();
    } catch (const ValorNoFinito &) {
        return "hay resultados que no son números finitos";
    } catch (const EscrituraFallida &) {
        return motivoFallo(escritura.terminar());
    } catch (const std::bad_alloc &) {
        return "no hay memoria suficiente";
    }
    return motivoFallo(escritura.terminar());
}

bool ficheroResultados(const Modelo &m, Avisos &avisos)
{
    if (m.hayResultados != 1) return false;
    std::string ruta = rutaFicheroResultados(m);
    std::string motivo;
    if (ruta.empty()) {
        ruta = (m.nombreProyecto.empty() ? std::string("(sin nombre)") : m.nombreProyecto) + ".xls";
        motivo = "el proyecto no tiene nombre o carpeta; guarde antes el proyecto";
    } else {
        motivo = escribirResultadosEn(m, ruta);
    }
    if (motivo.empty()) return true;
    avisos.mensaje("No se ha podido guardar el fichero de resultados " + ruta + ": " + motivo + ".",
                   kTituloGuardarResultados, Icono::Aviso);
    return false;
}

} // namespace kesto
