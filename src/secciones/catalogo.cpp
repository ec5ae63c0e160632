// catalogo.cpp — lectura acotada del catálogo de perfiles.
#include "secciones/catalogo.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cmath>
#include <fstream>
#include <system_error>

#include "comun/texto.h"

namespace kesto {

namespace fs = std::filesystem;

namespace {

// Lector de líneas por bloques: cada línea sin su fin (LF o CR LF), con como mucho
// kLongitudMaximaLinea caracteres; el resto de una línea más larga se salta sin guardarlo.
class LectorLineas {
public:
    explicit LectorLineas(std::istream &entrada) : entrada_(entrada) {}

    // Falso al final del fichero.
    bool siguiente(std::string &linea)
    {
        // Each pass takes the current block up to the next '\n' and appends only what still fits
        // under kLongitudMaximaLinea. pos_ always moves past the whole piece, so the overflow is
        // skipped.
        linea.clear();
        bool leido = false;
        bool cortada = false;
        for (;;) {
            if (pos_ == fin_ && !rellenar()) break;
            leido = true;
            const char *inicio = bloque_.data() + pos_;
            const auto *salto =
                static_cast<const char *>(std::memchr(inicio, '\n', fin_ - pos_));
            const std::size_t n = salto ? static_cast<std::size_t>(salto - inicio) : fin_ - pos_;
            // linea.size() never exceeds the limit, so this subtraction cannot wrap.
            const std::size_t cabe = std::min(n, kLongitudMaximaLinea - linea.size());
            linea.append(inicio, cabe);
            if (cabe < n) cortada = true;
            pos_ += n;
            if (salto) {
                ++pos_;
                break;
            }
        }
        // A trailing CR is removed only from lines that were not cut; in a cut line, the kept part
        // does not reach the real line end.
        if (!cortada && !linea.empty() && linea.back() == '\r') linea.pop_back();
        // True if any byte was consumed. An empty line "\n" yields true with an empty string, and
        // a final line without '\n' is still returned.
        return leido;
    }

private:
    bool rellenar()
    {
        // Reads up to one 64 KiB block. gcount gives the size of a shorter last block, and zero
        // bytes means end of file.
        entrada_.read(bloque_.data(), static_cast<std::streamsize>(bloque_.size()));
        fin_ = static_cast<std::size_t>(entrada_.gcount());
        pos_ = 0;
        return fin_ > 0;
    }

    std::istream &entrada_;
    std::array<char, 1 << 16> bloque_{};
    std::size_t pos_ = 0;
    std::size_t fin_ = 0;
};

// partirLinea always returns at least one field, so front() is valid. That field is converted from
// CP1252 to UTF-8.
std::string campo0(std::string_view linea)
{
    const auto campos = partirLinea(linea, ' ');
    return cp1252AUtf8(campos.front());
}

// Número de elementos de un recuento leído del catálogo, acotado.
std::size_t recuento(std::string_view campo)
{
    // NaN, negative values and anything below 1 give 0. The count is capped at kMaximoNombres and
    // fractions are truncated, so "12.7" gives 12.
    const double n = leerNumeroCatalogo(campo);
    if (!(n >= 1)) return 0;
    if (n >= static_cast<double>(kMaximoNombres)) return kMaximoNombres;
    return static_cast<std::size_t>(n);
}

// Sitúa la lectura tras la cabecera de la familia y devuelve su número de perfiles.
std::optional<std::size_t> buscarFamilia(LectorLineas &lector, const std::string &familia)
{
    std::string linea;
    while (lector.siguiente(linea)) {
        const auto campos = partirLinea(linea, ' ');
        // Returns as soon as a line's first field matches, leaving the reader on the family's
        // first profile. A header with no count field gives 0 profiles.
        if (cp1252AUtf8(campos[0]) == familia)
            return campos.size() > 1 ? recuento(campos[1]) : 0;
    }
    return std::nullopt;
}

bool abrir(std::ifstream &entrada, const fs::path &catalogo)
{
    std::error_code ec;
    // The error_code form of is_regular_file does not throw. The file is opened in binary, so CRs
    // reach the reader, which strips them.
    if (!fs::is_regular_file(catalogo, ec)) return false;
    entrada.open(catalogo, std::ios::binary);
    return entrada.is_open();
}

} // namespace

// Counting separators gives n + 1 fields. For "A  B", this yields "A", "" and "B". An empty line
// gives one empty field. For "A ", this yields "A" and an empty second field.
std::vector<std::string> partirLinea(std::string_view linea, char separador)
{
    std::size_t n = 0;
    for (char c : linea)
        if (c == separador) ++n;
    std::vector<std::string> campos(n + 1);
    std::size_t k = 0;
    std::size_t inicio = 0;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        if (linea[i] != separador && i + 1 != linea.size()) continue;
        std::string_view trozo = linea.substr(inicio, i + 1 - inicio);
        // Each piece ends at a separator or at the last character; a trailing separator or space
        // is dropped from it.
        if (trozo.back() == separador || trozo.back() == ' ') trozo.remove_suffix(1);
        campos[k++] = std::string(trozo);
        inicio = i + 1;
    }
    return campos;
}

// Blanks are skipped, then an optional sign is read; '+' is dropped. Next come digits and at most
// one point. With no digits the result is 0. For example, "-12.5E+3x" becomes "-12.5e+3", which is
// -12500.
double leerNumeroCatalogo(std::string_view campo)
{
    std::size_t i = 0;
    while (i < campo.size() && (campo[i] == ' ' || campo[i] == '\t')) ++i;
    std::string s;
    if (i < campo.size() && (campo[i] == '+' || campo[i] == '-')) {
        if (campo[i] == '-') s += '-';
        ++i;
    }
    int cifras = 0;
    bool punto = false;
    for (; i < campo.size(); ++i) {
        const char c = campo[i];
        if (c >= '0' && c <= '9') {
            ++cifras;
        } else if (c == '.' && !punto) {
            punto = true;
        } else {
            break;
        }
        s += c;
    }
    if (cifras == 0) return 0.0;
    // Exponente solo si le siguen cifras.
    if (i < campo.size() && (campo[i] == 'E' || campo[i] == 'e')) {
        std::size_t j = i + 1;
        std::string e = "e";
        if (j < campo.size() && (campo[j] == '+' || campo[j] == '-')) e += campo[j++];
        const std::size_t primera = j;
        // The exponent takes at most six digits. "1E" keeps only "1", because an exponent is added
        // only when it has digits.
        while (j < campo.size() && campo[j] >= '0' && campo[j] <= '9' && j - primera < 6)
            e += campo[j++];
        if (j > primera) s += e;
    }
    double v = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // Out-of-range or infinite results give 0, just as text with no digits does.
    if (r.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

std::optional<fs::path> localizarCatalogo(const std::vector<fs::path> &carpetas)
{
    for (const auto &carpeta : carpetas) {
        // Empty folders are skipped, so the bare file name is never looked up relative to the
        // working directory. The first folder, in order, that holds the file wins.
        if (carpeta.empty()) continue;
        std::error_code ec;
        const fs::path ruta = carpeta / kNombreCatalogo;
        if (fs::is_regular_file(ruta, ec)) return ruta;
    }
    return std::nullopt;
}

std::vector<std::string> leerFamilias(const fs::path &catalogo)
{
    std::vector<std::string> familias;
    std::ifstream entrada;
    std::string linea;
    if (!abrir(entrada, catalogo)) return familias;
    LectorLineas lector(entrada);
    // The first line holds the family count followed by the names. The loop stops at whichever
    // runs out first, the count or the fields.
    if (!lector.siguiente(linea)) return familias;
    const auto campos = partirLinea(linea, ' ');
    const std::size_t f = recuento(campos[0]);
    for (std::size_t k = 1; k <= f && k < campos.size(); ++k)
        familias.push_back(cp1252AUtf8(campos[k]));
    return familias;
}

std::vector<std::string> leerPerfiles(const fs::path &catalogo, const std::string &familia)
{
    std::vector<std::string> perfiles;
    std::ifstream entrada;
    if (!abrir(entrada, catalogo)) return perfiles;
    LectorLineas lector(entrada);
    const auto p = buscarFamilia(lector, familia);
    if (!p) return perfiles;
    std::string linea;
    // Reads the p lines after the family header, stopping early at end of file. Each line
    // contributes its converted first field.
    for (std::size_t k = 0; k < *p && lector.siguiente(linea); ++k)
        perfiles.push_back(campo0(linea));
    return perfiles;
}

std::optional<std::vector<std::string>> buscarPerfil(const fs::path &catalogo,
                                                     const std::string &familia,
                                                     const std::string &perfil)
{
    std::ifstream entrada;
    if (!abrir(entrada, catalogo)) return std::nullopt;
    LectorLineas lector(entrada);
    const auto p = buscarFamilia(lector, familia);
    if (!p) return std::nullopt;
    std::string linea;
    // The search stays within the family's p lines. The first match is returned with its fields
    // unconverted, padded with empty strings up to kCamposPerfil.
    for (std::size_t k = 0; k < *p && lector.siguiente(linea); ++k) {
        auto campos = partirLinea(linea, ' ');
        if (cp1252AUtf8(campos[0]) != perfil) continue;
        if (campos.size() < static_cast<std::size_t>(kCamposPerfil)) campos.resize(kCamposPerfil);
        return campos;
    }
    return std::nullopt;
}

} // namespace kesto
