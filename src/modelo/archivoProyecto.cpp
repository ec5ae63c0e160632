// archivoProyecto.cpp — escritura y lectura del fichero de proyecto ".kesto".
#include "modelo/archivoProyecto.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string_view>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#endif

#include "comun/avisos.h"
#include "comun/ficheroSeguro.h"
#include "comun/formato.h"
#include "comun/texto.h"
#include "modelo/modelo.h"

namespace kesto {

namespace fs = std::filesystem;

namespace {

// Written as the first line of every saved file. comprobarEtiqueta accepts it on reading because
// it ends in "Corvel".
constexpr const char *kEtiqueta = "2D-Corvel";
// Written as the last line. On reading, that line is consumed by textoCrudo but its text is never
// compared with this constant.
constexpr const char *kFinFichero = "End of File";
// Compared with the number at the end of a label that does not end in "Corvel". Equal is accepted,
// larger is rejected, and smaller is read with a warning.
constexpr int kVersionFichero = 2006;
// Tamaño máximo de fichero que se lee entero en memoria.
constexpr std::uintmax_t kMaxBytesFichero = std::uintmax_t{256} << 20;

// ---------------------------------------------------------------------------------------------
// Escritura

class Escritor {
public:
    // Writes one text field as a single quoted line ending in CRLF, converting it from UTF-8 to
    // CP-1252 after the substitutions. Lector::texto strips the quotes and converts back.
    void texto(const std::string &utf8)
    {
        // El formato no tiene escape: las comillas pasan a apóstrofo y los saltos de línea a blanco.
        std::string limpio = utf8;
        for (char &c : limpio) {
            if (c == '"') c = '\'';
            if (c == '\r' || c == '\n') c = ' ';
        }
        salida_ += '"';
        salida_ += utf8ACp1252(limpio);
        salida_ += "\"\r\n";
    }
    void entero(std::int64_t v)
    {
        // Integers are written in decimal, one per CRLF line, like every other field.
        salida_ += std::to_string(v);
        salida_ += "\r\n";
    }
    void numero(double v)
    {
        // A non-finite value is still appended but sets noFinito_, so textoFicheroProyecto can
        // discard the whole text once it is built. textoCorto is asked for '.' as the decimal
        // separator.
        if (!std::isfinite(v)) noFinito_ = true;
        salida_ += textoCorto(v, '.');
        salida_ += "\r\n";
    }
    bool hayNoFinito() const { return noFinito_; }
    // Returns a mutable reference so textoFicheroProyecto can move the buffer out instead of
    // copying it.
    std::string &salida() { return salida_; }

private:
    std::string salida_;
    bool noFinito_ = false;
};

// Cada recuento cabe en su matriz, para no leer fuera de ellas al escribir.
bool modeloCoherente(const Modelo &m)
{
    // Checks only the dimensions the writer indexes, and negative counts fail at once. Bar
    // matrices are checked only when there are bars, and geomBarra only when hayGeomBarra is
    // positive, matching the writer's loops.
    const int n = m.nNudos, b = m.nBarras, s = m.nSecciones;
    if (n < 0 || b < 0 || s < 0) return false;
    if (m.coordNudo.componentes() < 2 || m.coordNudo.elementos() < n) return false;
    if (m.coefHipotesis.tamano() < kHipotesis) return false;
    if (m.cargaNudoHip.hipotesis() < kHipotesis || m.cargaNudoHip.componentes() < 3 ||
        m.cargaNudoHip.elementos() < n)
        return false;
    if (m.apoyoNudo.componentes() < 3 || m.apoyoNudo.elementos() < n) return false;
    if (b > 0) {
        if (m.defBarra.componentes() < 6 || m.defBarra.elementos() < b) return false;
        if (m.cargaBarraHip.hipotesis() < kHipotesis || m.cargaBarraHip.componentes() < 3 ||
            m.cargaBarraHip.elementos() < b)
            return false;
        if (m.hayGeomBarra > 0 && (m.geomBarra.componentes() < 5 || m.geomBarra.elementos() < b))
            return false;
    }
    if (s > 0) {
        if (m.propSeccion.componentes() < kPropiedadesSeccion || m.propSeccion.elementos() < s)
            return false;
        if (m.nombreSeccion.tamano() < s) return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Lectura

// El fichero termina antes de haber leído todos los datos; linea es la última que hay.
struct FinPrematuro {
    // Total line count of the content. It is 0 only for empty content, which leerProyecto reports
    // as an empty file.
    std::int64_t linea = 0;
};
// Cualquier otro error de lectura (un dato que no es un número, un recuento negativo, un nudo
// que no existe, ...): el motivo y la línea (0 si no se sabe).
struct ErrorDeLectura {
    std::string motivo;
    // When thrown by Lector::fallo this is the line of the last field read. The bar reference
    // checks compute it from lineaBarras instead.
    std::int64_t linea = 0;
};
// Fichero o recuento de nudos o barras que el programa no puede tener en memoria.
struct DemasiadoGrande {};
// El fichero no se puede leer (carpeta, sin permiso, error del disco).
struct NoSeLee {
    // Reason appended to the "No se puede leer" message.
    std::string motivo;
};

// Longitudes máximas de los textos guardados (en caracteres).
constexpr std::size_t kMaxNombreSeccion = 8;
// textoCaratula is truncated to this many characters, not bytes, on reading.
constexpr std::size_t kMaxCaratula = 255;
constexpr std::size_t kMaxUnidad = 8;

// Los primeros n caracteres (no bytes) de un texto UTF-8.
std::string recortar(std::string t, std::size_t n)
{
    // Bytes of the form 10xxxxxx are UTF-8 continuation bytes and are skipped, so only lead bytes
    // are counted. The string is cut just before the (n+1)th lead byte, never inside a character.
    // For example, "añoxy" with n=3 counts a, ñ and o, cuts at index 4 and gives "año". A text
    // with at most n characters is returned unchanged, and n=0 gives an empty string.
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;
        if (caracteres++ == n) {
            t.resize(i);
            break;
        }
    }
    return t;
}

// La primera línea de un fichero de proyecto es una etiqueta corta de texto; bytes de control
// o una línea larga son de otra clase de fichero.
bool pareceEtiqueta(std::string_view etiqueta)
{
    // The trailing CR has already been removed by campo, so CRLF files pass. A tab or any byte
    // below 0x20, or 0x7F, rejects the label.
    if (etiqueta.size() > 64) return false;
    return std::none_of(etiqueta.begin(), etiqueta.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

// Reads one field per line from a string_view of the whole content, counting lines so errors can
// name their line. The viewed content must outlive the Lector.
class Lector {
public:
    explicit Lector(std::string_view contenido) : contenido_(contenido)
    {
        // Lines are counted as newlines, plus one for a final line with no newline. For example,
        // "a\nb" gives 2, "a\n" gives 1 and empty content gives 0.
        totalLineas_ = static_cast<std::int64_t>(
            std::count(contenido.begin(), contenido.end(), '\n'));
        if (!contenido.empty() && contenido.back() != '\n') ++totalLineas_;
    }

    // Líneas que quedan por leer.
    std::int64_t quedan() const { return totalLineas_ - leidas_; }
    // Número de la última línea leída (1 la primera).
    std::int64_t linea() const { return leidas_; }
    // Qué se está leyendo, para el motivo de un error ("las coordenadas de los nudos").
    void apartado(const char *que) { apartado_ = que; }
    // Throws with the number of the last line read, which is the line of the field just rejected.
    [[noreturn]] void fallo(const std::string &motivo) const { throw ErrorDeLectura{motivo, leidas_}; }
    // Reports the total line count, the last line that exists.
    [[noreturn]] void faltan() const { throw FinPrematuro{totalLineas_}; }

    // Texto sin las comillas que lo encierran, en UTF-8.
    std::string texto() { return cp1252AUtf8(sinComillas(campo())); }

    // Texto tal como está en el fichero, sin comillas y sin convertir.
    std::string_view textoCrudo() { return sinComillas(campo()); }

    double numero()
    {
        // Surrounding blanks and tabs are trimmed. A leading '+' is removed because from_chars
        // does not accept it, and a second sign after it ("++1", "+-1") is rejected. "-1" keeps
        // its size and passes, and an empty field fails.
        std::string_view c = campo();
        while (!c.empty() && (c.front() == ' ' || c.front() == '\t')) c.remove_prefix(1);
        while (!c.empty() && (c.back() == ' ' || c.back() == '\t')) c.remove_suffix(1);
        const std::size_t antes = c.size();
        if (!c.empty() && c.front() == '+') c.remove_prefix(1);
        if (c.empty() || c.front() == '+' || (c.size() < antes && c.front() == '-'))
            fallo(std::string("dato que no es un número en ") + apartado_);
        double v = 0.0;
        if (leerDecimalCorto(c, v)) return v;  // lo normal: sin exponente y hasta 15 cifras
        // Anything the short decimal reader refuses goes through from_chars, which ignores the
        // locale. Overflow and "inf"/"nan" are reported as out of range, and trailing characters
        // such as "1.5x" as not a number.
        const auto [fin, ec] = std::from_chars(c.data(), c.data() + c.size(), v);
        if (ec == std::errc::result_out_of_range || (ec == std::errc{} && !std::isfinite(v)))
            fallo(std::string("número fuera de rango o no finito en ") + apartado_);
        if (ec != std::errc{} || fin != c.data() + c.size())
            fallo(std::string("dato que no es un número en ") + apartado_);
        return v;
    }

    std::int32_t entero()
    {
        // Parsed as a double first, so "3.0" and "3e2" become 3 and 300. "3.5", or anything
        // outside the int32 range, fails.
        const double v = numero();
        if (v != std::trunc(v) || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            fallo(std::string("se esperaba un número entero en ") + apartado_);
        return static_cast<std::int32_t>(v);
    }

    // Un recuento no negativo para el que el resto del fichero tiene al menos
    // lineasPorElemento · recuento + lineasFijas líneas.
    int recuento(std::int64_t lineasPorElemento, std::int64_t lineasFijas)
    {
        // The remaining-lines check comes before any allocation, and the product is computed in
        // int64 so it cannot overflow. For example, with 100 lines left, a count of 5 with (21,3)
        // needs 108 lines and throws FinPrematuro.
        const std::int32_t n = entero();
        if (n < 0) fallo(std::string("recuento negativo de ") + apartado_);
        if (lineasPorElemento * n + lineasFijas > quedan()) faltan();
        return n;
    }

private:
    std::string_view campo()
    {
        // Asking past the end throws FinPrematuro. After an unterminated last line, posicion_ ends
        // one past the size, which this check also catches.
        if (posicion_ >= contenido_.size()) faltan();
        std::size_t fin = contenido_.find('\n', posicion_);
        if (fin == std::string_view::npos) fin = contenido_.size();
        std::string_view linea = contenido_.substr(posicion_, fin - posicion_);
        // Only one trailing CR is removed, so both LF and CRLF files read the same.
        if (!linea.empty() && linea.back() == '\r') linea.remove_suffix(1);
        posicion_ = fin + 1;
        ++leidas_;
        return linea;
    }

    static std::string_view sinComillas(std::string_view c)
    {
        // Quotes are removed only when both ends have one; a field like "abc with only an opening
        // quote stays as it is.
        if (c.size() >= 2 && c.front() == '"' && c.back() == '"') return c.substr(1, c.size() - 2);
        return c;
    }

    std::string_view contenido_;
    std::size_t posicion_ = 0;
    std::int64_t totalLineas_ = 0;
    std::int64_t leidas_ = 0;
    // Default context, so errors in the two unit factors, read before the first apartado call,
    // mention the header.
    const char *apartado_ = "la cabecera";
};

// Número con el que empiezan los cuatro últimos caracteres de la etiqueta; 0 si no empiezan
// por una cifra, un signo o un punto.
double numeroFinalEtiqueta(std::string_view etiqueta)
{
    // Only the last four characters are parsed by hand: a sign, digits, an optional decimal part
    // and then an exponent. For example, a tail of "2006" gives 2006, "v1.5" gives 0 because 'v'
    // is not a digit, and "1e+5" gives 100000.
    const std::string_view cola = etiqueta.size() > 4 ? etiqueta.substr(etiqueta.size() - 4) : etiqueta;
    std::size_t i = 0;
    std::string numero;
    if (i < cola.size() && (cola[i] == '+' || cola[i] == '-')) numero.push_back(cola[i++]);
    bool cifras = false;
    while (i < cola.size() && cola[i] >= '0' && cola[i] <= '9') {
        numero.push_back(cola[i++]);
        cifras = true;
    }
    if (i < cola.size() && cola[i] == '.') {
        numero.push_back(cola[i++]);
        while (i < cola.size() && cola[i] >= '0' && cola[i] <= '9') {
            numero.push_back(cola[i++]);
            cifras = true;
        }
    }
    if (!cifras) return 0.0;
    // The exponent is appended only when it has digits; "1e" or "1e+" leave the mantissa alone.
    if (i + 1 < cola.size() && (cola[i] == 'E' || cola[i] == 'e')) {
        std::size_t j = i + 1;
        std::string exponente = "e";
        if (j < cola.size() && (cola[j] == '+' || cola[j] == '-')) exponente.push_back(cola[j++]);
        const std::size_t inicioCifras = j;
        while (j < cola.size() && cola[j] >= '0' && cola[j] <= '9') exponente.push_back(cola[j++]);
        if (j > inicioCifras) numero += exponente;
    }
    // Siempre con punto, sea cual sea la configuración regional del proceso.
    if (numero.front() == '+') numero.erase(0, 1);
    double valor = 0.0;
    // The result of from_chars is not checked; if it fails, valor stays 0.
    std::from_chars(numero.data(), numero.data() + numero.size(), valor);
    return valor;
}

enum class Etiqueta { Aceptada, Anterior, Posterior };

Etiqueta comprobarEtiqueta(std::string_view etiqueta)
{
    // A label ending in "Corvel" is accepted without looking at any number. Otherwise the trailing
    // number decides, and a label without one gives 0 and counts as an earlier version.
    if (etiqueta.size() >= 6 && etiqueta.substr(etiqueta.size() - 6) == "Corvel")
        return Etiqueta::Aceptada;
    const double version = numeroFinalEtiqueta(etiqueta);
    if (version == kVersionFichero) return Etiqueta::Aceptada;
    return version > kVersionFichero ? Etiqueta::Posterior : Etiqueta::Anterior;
}

// Lee los datos del fichero sobre m, que parte de una copia del modelo en memoria.
// Devuelve false si la etiqueta es de una versión posterior (lectura rechazada).
bool leerDatos(Lector &lee, Modelo &m, Avisos &avisos)
{
    // 1. Etiqueta
    const std::string_view etiqueta = lee.textoCrudo();
    // The raw text is checked, so the byte tests see the file's bytes before any code-page
    // conversion.
    if (!pareceEtiqueta(etiqueta)) lee.fallo("no es un fichero de proyecto (la primera línea no es su etiqueta)");
    switch (comprobarEtiqueta(etiqueta)) {
    case Etiqueta::Aceptada: break;
    case Etiqueta::Posterior:
        // A later version stops reading here. leerProyecto then returns false without replacing
        // the model.
        avisos.mensaje(std::string(kMsgVersionDistinta) + kMsgVersionNoCompatible, kTituloPrograma,
                       Icono::Ninguno);
        return false;
    case Etiqueta::Anterior:
        // An earlier version only warns, and reading continues.
        avisos.mensaje(std::string(kMsgVersionDistinta) + kMsgVersionPuedeQueNo, kTituloPrograma,
                       Icono::Ninguno);
        break;
    }

    // 2. Unidades; los ficheros anteriores a las unidades traen factores nulos.
    m.factorFuerza = lee.numero();
    m.factorLongitud = lee.numero();
    lee.apartado("las unidades");
    m.unidadFuerza = recortar(lee.texto(), kMaxUnidad);
    m.unidadLongitud = recortar(lee.texto(), kMaxUnidad);
    if (m.factorFuerza == 0.0 || m.factorLongitud == 0.0) {
        m.unidadFuerza = "kp";
        m.unidadLongitud = "cm";
        m.factorFuerza = kFactorKp;
        m.factorLongitud = kFactorCm;
    }

    // 3. Recuentos (comprobados contra las líneas que quedan antes de reservar nada), nudos y
    // coeficientes. Tras los recuentos quedan al menos 35·n + 36·b + 14 líneas.
    lee.apartado("el número de nudos");
    const std::int32_t nNudos = lee.entero();
    if (nNudos < 0) lee.fallo("el número de nudos es negativo");
    lee.apartado("el número de barras");
    const std::int32_t nBarras = lee.entero();
    if (nBarras < 0) lee.fallo("el número de barras es negativo");
    // The int64 check against the remaining lines runs before the size limits and before any
    // recrear. A short file with huge counts therefore reports a premature end rather than
    // allocating.
    if (35 * std::int64_t{nNudos} + 36 * std::int64_t{nBarras} + 14 > lee.quedan()) lee.faltan();
    // Only counts that the remaining lines could hold reach this limit.
    if (nNudos > kMaxNudosFichero || nBarras > kMaxBarrasFichero) throw DemasiadoGrande{};
    const int n = nNudos;
    const int b = nBarras;
    m.nNudos = n;
    m.nBarras = b;
    m.coordNudo.recrear(2, n);
    m.apoyoNudo.recrear(3, n);
    lee.apartado("las coordenadas de los nudos");
    for (int i = 1; i <= n; ++i) {
        m.coordNudo(1, i) = lee.numero();
        m.coordNudo(2, i) = lee.numero();
    }
    lee.apartado("los coeficientes de las hipótesis");
    m.coefHipotesis.recrear(kHipotesis);
    for (int h = 1; h <= kHipotesis; ++h) m.coefHipotesis(h) = lee.numero();

    // 4. Barras y sus cargas
    const std::int64_t lineaBarras = lee.linea() + 1;
    if (b > 0) {
        lee.apartado("la definición de las barras");
        m.defBarra.recrear(6, b);
        for (int j = 1; j <= b; ++j)
            for (int r = 1; r <= 6; ++r) m.defBarra(r, j) = lee.entero();
        lee.apartado("las cargas de las barras");
        m.cargaBarraHip.recrear(kHipotesis, 3, b);
        for (int j = 1; j <= b; ++j)
            for (int c = 1; c <= 3; ++c)
                for (int h = 1; h <= kHipotesis; ++h) m.cargaBarraHip(h, c, j) = lee.numero();
        // esfExtremo and resRotula are recreated for the new bar count; the file has no lines for
        // them.
        m.esfExtremo.recrear(6, b);
        m.resRotula.recrear(2, b);
    }

    // 5. Cargas y apoyos de los nudos
    lee.apartado("las cargas de los nudos");
    m.cargaNudoHip.recrear(kHipotesis, 3, n);
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= 3; ++c)
            for (int h = 1; h <= kHipotesis; ++h) m.cargaNudoHip(h, c, i) = lee.numero();
    lee.apartado("los apoyos");
    for (int i = 1; i <= n; ++i) {
        for (int r = 1; r <= 3; ++r) {
            m.apoyoNudo(r, i) = lee.entero();
            // Support codes must be 0 or 1. Any other value stops reading and names the node and
            // the code.
            if (m.apoyoNudo(r, i) != 0 && m.apoyoNudo(r, i) != 1)
                lee.fallo("el nudo " + std::to_string(i) + " tiene el código de apoyo " +
                          std::to_string(m.apoyoNudo(r, i)) + " (solo valen 0 y 1)");
        }
    }
    // gdlNudo and despNudo are recreated for the new node count without reading any data.
    m.gdlNudo.recrear(3, n);
    m.despNudo.recrear(3, n);

    // 6. Secciones: tras el recuento quedan al menos 21·s + 3 líneas.
    lee.apartado("las secciones");
    const int s = lee.recuento(21, 3);
    m.nSecciones = s;
    if (s > 0) {
        m.propSeccion.recrear(kPropiedadesSeccion, s);
        for (int t = 1; t <= s; ++t)
            for (int k = 1; k <= kPropiedadesSeccion; ++k) m.propSeccion(k, t) = lee.numero();
        m.nombreSeccion.recrear(s);
        for (int t = 1; t <= s; ++t) m.nombreSeccion(t) = recortar(lee.texto(), kMaxNombreSeccion);
    }

    // 7. Geometría de las barras
    lee.apartado("la geometría de las barras");
    // Any positive value means 5 numbers per bar follow, and their lines are checked first in
    // int64. With zero or a negative value and some bars, geomBarra is still recreated for b bars
    // without reading values.
    m.hayGeomBarra = lee.entero();
    if (m.hayGeomBarra > 0) {
        if (5 * std::int64_t{b} + 2 > lee.quedan()) lee.faltan();
        m.geomBarra.recrear(5, b);
        for (int j = 1; j <= b; ++j)
            for (int k = 1; k <= 5; ++k) m.geomBarra(k, j) = lee.numero();
    } else if (b > 0) {
        m.geomBarra.recrear(5, b);
    }

    // 8. Carátula y marca final
    m.textoCaratula = recortar(lee.texto(), kMaxCaratula);
    // Consumes the end-marker line without checking its text; if it is missing, FinPrematuro is
    // thrown. Lines after it are ignored.
    lee.textoCrudo();

    // Los números de nudo y de sección de las barras indexan otras matrices.
    for (int j = 1; j <= b; ++j) {
        const std::string barra = "la barra " + std::to_string(j);
        auto linea = [&](int r) { return lineaBarras + 6 * std::int64_t{j - 1} + (r - 1); };
        for (int r = 1; r <= 2; ++r)
            if (m.defBarra(r, j) < 1 || m.defBarra(r, j) > n)
                throw ErrorDeLectura{barra + " usa el nudo " + std::to_string(m.defBarra(r, j)) +
                                         ", que no existe",
                                     linea(r)};
        if (m.defBarra(fila::nudoInicial, j) == m.defBarra(fila::nudoFinal, j))
            throw ErrorDeLectura{barra + " empieza y acaba en el mismo nudo", linea(2)};
        for (int r : {3, 6})
            if (m.defBarra(r, j) < 0 || m.defBarra(r, j) > s)
                throw ErrorDeLectura{barra + " usa la sección " + std::to_string(m.defBarra(r, j)) +
                                         ", que no existe",
                                     linea(r)};
    }
    return true;
}

// Lee el fichero entero; NoSeLee si no es un fichero normal o no puede leerse.
std::string leerContenido(const fs::path &ruta)
{
    // Passing ec makes filesystem errors become NoSeLee instead of exceptions; a missing path ends
    // as "no es un fichero normal".
    std::error_code ec;
    if (!fs::is_regular_file(ruta, ec)) {
        if (fs::is_directory(ruta, ec)) throw NoSeLee{"es una carpeta, no un fichero"};
        throw NoSeLee{"no es un fichero normal"};
    }
    const std::uintmax_t tamano = fs::file_size(ruta, ec);
    if (ec) throw NoSeLee{"no se puede saber su tamaño"};
    // The size limit is applied before the buffer is allocated.
    if (tamano > kMaxBytesFichero) throw DemasiadoGrande{};
    std::ifstream f(ruta, std::ios::binary);
    if (!f) throw NoSeLee{"no se puede abrir (falta permiso de lectura)"};
    std::string contenido(static_cast<std::size_t>(tamano), '\0');
    f.read(contenido.data(), static_cast<std::streamsize>(tamano));
    if (f.bad()) throw NoSeLee{"error del disco al leerlo"};
    // Trims the buffer to the bytes actually read, in case the file is shorter than file_size
    // reported.
    contenido.resize(static_cast<std::size_t>(f.gcount()));
    return contenido;
}

std::string conLinea(const std::string &motivo, std::int64_t linea)
{
    std::string t = std::string(kMsgFicheroIncorrecto) + ": " + motivo;
    if (linea > 0) t += " (línea " + std::to_string(linea) + ")";
    return t;
}

std::string mensajeGuardado(ErrorGuardado e, const std::string &ruta)
{
    std::string t = "No se ha podido guardar el fichero " + ruta;
    switch (e) {
    case ErrorGuardado::SinPermiso: return t + ": no hay permiso para escribir en la carpeta o en el fichero.";
    case ErrorGuardado::SoloLectura: return t + ": el fichero es de solo lectura.";
    case ErrorGuardado::SinEspacio: return t + ": no queda espacio en el disco.";
    case ErrorGuardado::NoEsFichero: return t + ": ya hay una carpeta con ese nombre.";
    case ErrorGuardado::RutaNoValida: return t + ": la carpeta no existe.";
    case ErrorGuardado::ValorNoNumerico: return t + ": el modelo contiene valores no numéricos.";
    case ErrorGuardado::ModeloIncoherente: return t + ": los datos del modelo no son coherentes.";
    case ErrorGuardado::Escritura:
    // Escritura and Ninguno fall through to the generic message, which only adds a final period.
    case ErrorGuardado::Ninguno: break;
    }
    return t + ".";
}

ErrorGuardado errorDeEscritura(const ResultadoEscritura &r)
{
    // Failures that escribirFicheroSeguro classified itself take precedence; otherwise the errno
    // decides. EDQUOT is used only where the platform defines it, and unknown codes map to
    // Escritura.
    if (r.fallo == FalloEscritura::SoloLectura) return ErrorGuardado::SoloLectura;
    if (r.fallo == FalloEscritura::NoEsFichero) return ErrorGuardado::NoEsFichero;
    switch (r.codigoError) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return ErrorGuardado::SinEspacio;
    case EACCES:
    case EPERM:
    case EROFS: return ErrorGuardado::SinPermiso;
    case ENOENT:
    case ENOTDIR: return ErrorGuardado::RutaNoValida;
    case EISDIR: return ErrorGuardado::NoEsFichero;
    default: return ErrorGuardado::Escritura;
    }
}

} // namespace

std::optional<std::string> textoFicheroProyecto(const Modelo &m, ErrorGuardado *error)
{
    // error may be null. When it is not, it receives the failure, or Ninguno on success.
    auto fallo = [&](ErrorGuardado e) -> std::optional<std::string> {
        if (error) *error = e;
        return std::nullopt;
    };
    if (!modeloCoherente(m)) return fallo(ErrorGuardado::ModeloIncoherente);
    const int n = m.nNudos, b = m.nBarras, s = m.nSecciones;
    Escritor w;
    // Fields are written in exactly the order leerDatos reads them, with the same loop nesting.
    // Any change here must be mirrored in the reader, including its remaining-line formulas.
    w.texto(kEtiqueta);
    w.numero(m.factorFuerza);
    w.numero(m.factorLongitud);
    w.texto(m.unidadFuerza);
    w.texto(m.unidadLongitud);
    w.entero(n);
    w.entero(b);
    for (int i = 1; i <= n; ++i) {
        w.numero(m.coordNudo(1, i));
        w.numero(m.coordNudo(2, i));
    }
    for (int h = 1; h <= kHipotesis; ++h) w.numero(m.coefHipotesis(h));
    // Each bar gives 6 integers. Then come 3·kHipotesis loads per bar, with the hypothesis as the
    // innermost index, just as cargaBarraHip is filled on reading.
    for (int j = 1; j <= b; ++j)
        for (int r = 1; r <= 6; ++r) w.entero(m.defBarra(r, j));
    for (int j = 1; j <= b; ++j)
        for (int c = 1; c <= 3; ++c)
            for (int h = 1; h <= kHipotesis; ++h) w.numero(m.cargaBarraHip(h, c, j));
    for (int i = 1; i <= n; ++i)
        for (int c = 1; c <= 3; ++c)
            for (int h = 1; h <= kHipotesis; ++h) w.numero(m.cargaNudoHip(h, c, i));
    for (int i = 1; i <= n; ++i)
        for (int r = 1; r <= 3; ++r) w.entero(m.apoyoNudo(r, i));
    w.entero(s);
    for (int t = 1; t <= s; ++t)
        for (int k = 1; k <= kPropiedadesSeccion; ++k) w.numero(m.propSeccion(k, t));
    for (int t = 1; t <= s; ++t) w.texto(m.nombreSeccion(t));
    w.entero(m.hayGeomBarra);
    // Geometry is written only when hayGeomBarra is positive, as the reader expects.
    if (m.hayGeomBarra > 0)
        for (int j = 1; j <= b; ++j)
            for (int k = 1; k <= 5; ++k) w.numero(m.geomBarra(k, j));
    w.texto(m.textoCaratula);
    w.texto(kFinFichero);
    // The whole text is built before a non-finite value is reported, so the returned text never
    // contains one.
    if (w.hayNoFinito()) return fallo(ErrorGuardado::ValorNoNumerico);
    if (error) *error = ErrorGuardado::Ninguno;
    return std::move(w.salida());
}

ErrorGuardado escribirFicheroProyecto(const Modelo &m, const std::string &ruta)
{
    ErrorGuardado error = ErrorGuardado::Ninguno;
    const std::optional<std::string> contenido = textoFicheroProyecto(m, &error);
    // Incoherent or non-finite models fail before escribirFicheroSeguro is called, so the existing
    // file is not touched.
    if (!contenido) return error;

    const ResultadoEscritura r = escribirFicheroSeguro(fs::path(ruta), *contenido);
    if (!r) return errorDeEscritura(r);
    return ErrorGuardado::Ninguno;
}

std::string rutaFicheroProyecto(const Modelo &m)
{
    // The path is rutaProyecto joined with nombreProyecto plus ".kesto".
    return (fs::path(m.rutaProyecto) / (m.nombreProyecto + ".kesto")).string();
}

bool guardarProyectoEn(const Modelo &m, const std::string &ruta, Avisos &avisos)
{
    // Saving is refused with fewer than two nodes or no bars, before any text is built.
    if (m.nNudos < 2 || m.nBarras == 0) {
        avisos.mensaje(kMsgSinBarras, kTituloGeometria, Icono::Informacion);
        return false;
    }
    const ErrorGuardado e = escribirFicheroProyecto(m, ruta);
    if (e == ErrorGuardado::Ninguno) return true;
    avisos.mensaje(mensajeGuardado(e, ruta), kTituloGuardar, Icono::Aviso);
    return false;
}

bool saveFile(const Modelo &m, Avisos &avisos)
{
    // Saves to the path derived from the project's folder and name.
    return guardarProyectoEn(m, rutaFicheroProyecto(m), avisos);
}

namespace {

// Lectura completa (contenido, datos y tablas derivadas) con su aviso si falla; leer da el
// contenido del fichero. No toca el nombre ni la carpeta del proyecto.
template <class Leer>
bool leerProyecto(Modelo &m, Leer leer, Avisos &avisos)
{
    try {
        const std::string contenido = leer();
        Lector lee(contenido);
        // Everything is read into a copy. m is replaced only after the data and the derived tables
        // are complete, so a rejected later version, ErrorDeLectura, NoSeLee, DemasiadoGrande or
        // bad_alloc leave it as it was.
        Modelo nuevo = m;
        if (!leerDatos(lee, nuevo, avisos)) return false;
        // 9. Tablas derivadas
        combinarCargas(nuevo);
        reconstruirIncidencia(nuevo);
        m = std::move(nuevo);
        return true;
    } catch (const FinPrematuro &e) {
        // A line of 0 happens only with empty content, which tells an empty file from a truncated
        // one. Unlike the other failures, this one also zeroes the live model's node and bar
        // counts.
        avisos.mensaje(conLinea(e.linea == 0 ? "el fichero está vacío" : "el fichero termina antes de tiempo",
                                e.linea),
                       kTituloAbrir, Icono::Aviso);
        m.nNudos = 0;
        m.nBarras = 0;
        return false;
    } catch (const DemasiadoGrande &) {
        avisos.mensaje("El fichero indicado es demasiado grande para este programa (como mucho " +
                           std::to_string(kMaxNudosFichero) + " nudos y " +
                           std::to_string(kMaxBarrasFichero) + " barras)",
                       kTituloAbrir, Icono::Aviso);
        return false;
    } catch (const ErrorDeLectura &e) {
        avisos.mensaje(conLinea(e.motivo, e.linea), kTituloAbrir, Icono::Aviso);
        return false;
    } catch (const NoSeLee &e) {
        avisos.mensaje("No se puede leer el fichero indicado: " + e.motivo, kTituloAbrir, Icono::Aviso);
        return false;
    } catch (const std::bad_alloc &) {
        avisos.mensaje("No hay memoria suficiente para leer el fichero indicado", kTituloAbrir,
                       Icono::Aviso);
        return false;
    }
}

} // namespace

bool cargarFichero(Modelo &m, const std::string &ruta, const std::string &carpeta,
                   const std::string &nombre, Avisos &avisos)
{
    // The folder and name are set, and hayResultados cleared, before trying. On any failure the
    // folder and name are cleared again, while hayResultados stays 0.
    m.rutaProyecto = carpeta;
    m.nombreProyecto = nombre;
    m.hayResultados = 0;
    std::error_code ec;
    // With ec, an error while checking for the file counts as the file not existing.
    const bool existe = fs::exists(fs::path(ruta), ec);
    if (!existe) avisos.mensaje(kMsgNoExiste, kTituloAbrir, Icono::Aviso);
    // leerContenido runs inside leerProyecto, so its NoSeLee and DemasiadoGrande become messages
    // there.
    if (existe && leerProyecto(m, [&] { return leerContenido(fs::path(ruta)); }, avisos)) return true;
    m.rutaProyecto.clear();
    m.nombreProyecto.clear();
    return false;
}

bool cargarTextoProyecto(Modelo &m, std::string_view contenido, Avisos &avisos)
{
    // Same reading and byte limit as a file, from text in memory. The project folder and name are
    // left untouched.
    m.hayResultados = 0;
    return leerProyecto(
        m,
        [&] {
            if (contenido.size() > kMaxBytesFichero) throw DemasiadoGrande{};
            return std::string(contenido);
        },
        avisos);
}

bool abrirProyecto(Modelo &m, const std::string &rutaFichero, Avisos &avisos)
{
    const fs::path ruta(rutaFichero);
    std::error_code ec;
    // If the absolute path cannot be built, the given path is used as it is. For example,
    // "obras/nave.kesto" gives the name "nave" and, as folder, the absolute form of "obras".
    fs::path absoluta = fs::absolute(ruta, ec);
    if (ec) absoluta = ruta;
    return cargarFichero(m, rutaFichero, absoluta.parent_path().string(), ruta.stem().string(),
                         avisos);
}

} // namespace kesto
