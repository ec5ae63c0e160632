// formato.cpp — patrones de formato de números, texto más corto y forma con blanco delante.
// Todo redondeo da lo mismo que hacerlo sobre el texto decimal de 15 cifras significativas del
// número, a la mitad lejos de cero. Ese texto es el redondeo exacto del valor binario a 15
// cifras (el de printf("%.14e")): se saca con aritmética entera de 128 bits en la escala de los
// números de un cálculo y, fuera de ella, con std::to_chars. La forma fija redondea el valor
// binario directamente salvo donde el resultado podría ser otro (fijoDirecto).
#include "comun/formato.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace kesto {

namespace {

constexpr int kCifras = 15;

constexpr std::uint64_t kDecada = 1000000000000000ULL;  // 10^15

// Valor absoluto como 15 cifras decimales d0.d1...d14 × 10^exponente: n = d0d1...d14 entre
// 10^14 y 10^15 (0 para el cero).
struct Cifras15 {
    std::uint64_t n = 0;
    int exponente = 0;
};

// Las 15 cifras como texto.
std::array<char, kCifras> texto15(const Cifras15 &c)
{
    std::array<char, kCifras> t;
    t.fill('0');
    if (c.n != 0) std::to_chars(t.data(), t.data() + t.size(), c.n);
    return t;
}

// Redondeo exacto con std::to_chars: "d.dddddddddddddde±xx".
Cifras15 cifrasExactas(double a)
{
    std::array<char, 64> buf;
    const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::scientific,
                                 kCifras - 1);
    Cifras15 c;
    c.n = static_cast<std::uint64_t>(buf[0] - '0');
    for (int i = 2; i < 2 + kCifras - 1; ++i) c.n = c.n * 10 + static_cast<std::uint64_t>(buf[i] - '0');
    const char *e = buf.data() + 2 + kCifras;  // tras la 'e'
    if (*e == '+') ++e;
    std::from_chars(e, r.ptr, c.exponente);
    return c;
}

using U128 = unsigned __int128;

constexpr std::array<std::uint64_t, 20> kPotencias = [] {
    std::array<std::uint64_t, 20> p{};
    std::uint64_t v = 1;
    for (auto &x : p) {
        x = v;
        v *= 10;
    }
    return p;
}();

// Parte entera de a·10^k redondeada al entero más próximo (empates al par, como printf) en
// aritmética entera exacta: a = m·2^E. Solo en los intervalos en que caben los productos en
// 128 bits (0 ≤ k ≤ 22 con E < 0; −19 ≤ k < 0 con E ≤ 74); si no, devuelve false.
bool escalarExacto(std::uint64_t m, int E, int k, std::uint64_t &n)
{
    U128 cociente;
    bool mitad, masDeMitad;
    if (k >= 0) {
        if (k > 22 || E >= 0 || E < -126) return false;
        // 10^k con k ≤ 22 no cabe en 64 bits desde k = 20: se multiplica en dos pasos.
        U128 t = static_cast<U128>(m) * kPotencias[static_cast<std::size_t>(std::min(k, 19))];
        if (k > 19) t *= kPotencias[static_cast<std::size_t>(k - 19)];
        const int d = -E;
        cociente = t >> d;
        const U128 resto = t - (cociente << d);
        const U128 medio = static_cast<U128>(1) << (d - 1);
        mitad = resto == medio;
        masDeMitad = resto > medio;
    } else {
        if (k < -19 || E > 74) return false;
        const U128 t = E >= 0 ? static_cast<U128>(m) << E : static_cast<U128>(m >> -E);
        if (E < 0 && (m & ((std::uint64_t{1} << -E) - 1)) != 0) return false;  // no entero
        const std::uint64_t divisor = kPotencias[static_cast<std::size_t>(-k)];
        cociente = t / divisor;
        const U128 resto2 = 2 * (t - cociente * divisor);
        mitad = resto2 == divisor;
        masDeMitad = resto2 > divisor;
    }
    if (cociente >= static_cast<U128>(10) * kDecada) return false;
    n = static_cast<std::uint64_t>(cociente);
    if (masDeMitad || (mitad && (n & 1) != 0)) ++n;
    return true;
}

// Potencias de diez en double, de 10^-8 a 10^34, para estimar el exponente decimal.
constexpr int kMenorPotencia = -8;
constexpr std::array<double, 43> kPotenciasDouble = [] {
    std::array<double, 43> p{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        double v = 1;
        const int k = static_cast<int>(i) + kMenorPotencia;
        for (int j = 0; j < (k < 0 ? -k : k); ++j) v *= 10;
        p[i] = k < 0 ? 1 / v : v;
    }
    return p;
}();

// Camino rápido y exacto para los números normales entre 1e-8 y 1e34: las 15 cifras salen de
// un entero de 128 bits. Fuera de ahí (o si no cabe) devuelve false.
bool cifrasRapidas(double a, Cifras15 &c)
{
    if (!(a >= 1e-8 && a < 1e34)) return false;
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int campo = static_cast<int>(bits >> 52);
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int E = campo - 1075;
    // Exponente decimal estimado con la tabla; el cálculo exacto lo corrige si hace falta.
    int e = ((campo - 1023) * 78913) >> 18;  // floor(e2·log10 2): el exponente o uno menos
    const int i = e + 1 - kMenorPotencia;
    if (i >= 0 && i < static_cast<int>(kPotenciasDouble.size()) &&
        a >= kPotenciasDouble[static_cast<std::size_t>(i)])
        ++e;
    std::uint64_t n = 0;
    for (int intento = 0; intento < 3; ++intento) {
        if (!escalarExacto(m, E, kCifras - 1 - e, n)) return false;
        if (n >= kDecada && n != kDecada) {
            ++e;
        } else if (n < kDecada / 10) {
            --e;
        } else {
            if (n == kDecada) {  // redondea a la década siguiente
                n /= 10;
                ++e;
            }
            c.n = n;
            c.exponente = e;
            return true;
        }
    }
    return false;
}

Cifras15 cifras15(double valor)
{
    const double a = std::fabs(valor);
    Cifras15 c;
    if (a == 0.0) return c;
    if (cifrasRapidas(a, c)) return c;
    return cifrasExactas(a);
}

// Suma una unidad a la última cifra de [p, p + n); devuelve true si desborda (quedan todas a
// cero y el acarreo sale por la izquierda).
bool sumarUno(char *p, std::size_t n)
{
    while (n-- > 0) {
        if (p[n] == '9') {
            p[n] = '0';
        } else {
            ++p[n];
            return false;
        }
    }
    return true;
}

// Cifras de trabajo: en la pila salvo para números enormes con muchos decimales.
class Cifras {
public:
    explicit Cifras(std::size_t n)
    {
        if (n > local_.size()) grande_.resize(n);
        p_ = grande_.empty() ? local_.data() : grande_.data();
    }
    char *data() { return p_; }

private:
    std::array<char, 512> local_;
    std::vector<char> grande_;
    char *p_;
};

std::string_view textoNoFinito(double valor)
{
    if (std::isnan(valor)) return "NaN";
    return valor < 0 ? "-Inf" : "Inf";
}

// Longitud sin los ceros finales que sobran por encima de minimos.
std::size_t sinCerosFinales(const char *p, std::size_t n, std::size_t minimos)
{
    while (n > minimos && p[n - 1] == '0') --n;
    return n;
}

// Forma fija general, cifra a cifra (números enormes o con muchos decimales).
std::string formatoFijoGeneral(double valor, const Cifras15 &c15, const PatronNumero &p, char sep)
{
    const std::array<char, kCifras> c = texto15(c15);
    const int e = c15.exponente;
    const std::size_t nDec = p.decimales.size();
    // Cifras de la parte entera (al menos las del número) y decimales, con una de reserva delante
    // para el acarreo: la cifra de la posición q pesa 10^(nEnt − 1 − q).
    const std::size_t nEnt = e >= 0 ? static_cast<std::size_t>(e) + 1 : 0;
    const std::size_t total = nEnt + nDec;
    Cifras trabajo(total + 1);
    char *t = trabajo.data() + 1;
    for (std::size_t q = 0; q < total; ++q) {
        const long long i = static_cast<long long>(e) - static_cast<long long>(nEnt) + 1 +
                            static_cast<long long>(q);  // índice en las 15 cifras
        t[q] = (i >= 0 && i < kCifras) ? c[static_cast<std::size_t>(i)] : '0';
    }
    // Primera cifra que se pierde: la de índice e + nDec + 1.
    const long long perdida = static_cast<long long>(e) + static_cast<long long>(nDec) + 1;
    const bool subir = perdida >= 0 && perdida < kCifras && c[static_cast<std::size_t>(perdida)] >= '5';
    char *entera = t;
    std::size_t largoEntera = nEnt;
    if (subir && sumarUno(t, total)) {
        *--entera = '1';
        ++largoEntera;
    }
    while (largoEntera > 0 && *entera == '0') {
        ++entera;
        --largoEntera;
    }
    const char *decimales = t + nEnt;
    const std::size_t largoDec = sinCerosFinales(decimales, nDec, p.minDecimales);
    const std::size_t minEnt = p.minEnteras;
    const std::size_t relleno = largoEntera < minEnt ? minEnt - largoEntera : 0;

    std::string s;
    s.reserve(p.prefijo.size() + 2 + relleno + largoEntera + largoDec + p.sufijo.size());
    s += p.prefijo;
    if (std::signbit(valor) && valor != 0.0) s.push_back('-');
    s.append(relleno, '0');
    s.append(entera, largoEntera);
    if (p.punto) s.push_back(sep);
    s.append(decimales, largoDec);
    s += p.sufijo;
    return s;
}

// n / 10^k con divisor constante en cada rama (el compilador la cambia por un producto).
template <std::size_t... K>
std::uint64_t dividirPorPotencia(std::uint64_t n, std::size_t k, std::index_sequence<K...>)
{
    std::uint64_t q = 0;
    static_cast<void>(((k == K ? (q = n / kPotencias[K], true) : false) || ...));
    return q;
}
std::uint64_t dividirPorPotencia(std::uint64_t n, std::size_t k)
{
    return dividirPorPotencia(n, k, std::make_index_sequence<20>{});
}

// n redondeado a la mitad lejos de cero tras quitarle sus quita últimas cifras (quita ≥ 1).
std::uint64_t quitarCifras(std::uint64_t n, int quita)
{
    if (quita > kCifras) return 0;
    const auto k = static_cast<std::size_t>(quita);
    const std::uint64_t q = dividirPorPotencia(n, k);
    return (n - q * kPotencias[k]) * 2 >= kPotencias[k] ? q + 1 : q;
}

// "00" a "99" seguidos: las cifras de n < 100 están en kPares[2n] y kPares[2n + 1].
constexpr std::array<char, 200> kPares = [] {
    std::array<char, 200> t{};
    for (std::size_t n = 0; n < 100; ++n) {
        t[2 * n] = static_cast<char>('0' + n / 10);
        t[2 * n + 1] = static_cast<char>('0' + n % 10);
    }
    return t;
}();

// Escribe n con exactamente cifras cifras (ceros delante) al final de [.., fin), de dos en dos.
void escribirCifras(std::uint64_t n, char *fin, std::size_t cifras)
{
    for (; cifras >= 2; cifras -= 2) {
        fin -= 2;
        std::memcpy(fin, &kPares[2 * (n % 100)], 2);
        n /= 100;
    }
    if (cifras == 1) *--fin = static_cast<char>('0' + n % 10);
}

// Cifras decimales de n (1 para el 0).
int cifrasDe(std::uint64_t n)
{
    const int aprox = (std::bit_width(n) * 1233) >> 12;  // floor(log10 2^bits)
    return aprox + (n >= kPotencias[static_cast<std::size_t>(aprox)] ? 1 : 0) + (n == 0 ? 1 : 0);
}

// Camino directo de la forma fija: q = a·10^nDec redondeado a la mitad lejos de cero, con un
// producto entero exacto (a = m·2^−d), sin pasar por las 15 cifras. Es el mismo resultado
// mientras q tenga menos de 15 cifras: el doble redondeo (a 15 cifras y luego a los decimales)
// solo cambia algo cuando la fracción queda justo por debajo de la mitad, a menos de media
// unidad de la cifra 15, y ahí (con margen) devuelve false para que decida el camino general.
bool fijoDirecto(double a, int nDec, std::uint64_t &q)
{
    const auto bits = std::bit_cast<std::uint64_t>(a);
    const int campo = static_cast<int>(bits >> 52);
    const int d = 1075 - campo;
    if (d >= 120) {  // a < 2^−67: por 10^9 aún no llega a media unidad
        q = 0;
        return true;
    }
    if (d <= 0) return false;  // a ≥ 2^52
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const U128 t = static_cast<U128>(m) * kPotencias[static_cast<std::size_t>(nDec)];
    const U128 entero = t >> d;
    if (entero >= kDecada / 10) return false;  // 15 cifras o más: las da el camino general
    const U128 resto = t - (entero << d);
    const U128 mitad = static_cast<U128>(1) << (d - 1);
    q = static_cast<std::uint64_t>(entero);
    if (resto >= mitad) {
        ++q;
        return true;
    }
    // La cifra 15 pesa 10^−quita unidades del último decimal; 10^quita ≥ 2^(3·quita).
    const int quita = q == 0 ? kCifras : kCifras - cifrasDe(q);
    const int corrimiento = 3 * quita;
    const U128 ventana = corrimiento <= d - 1 ? mitad >> corrimiento : 0;
    return mitad - resto > ventana + 1;
}

} // namespace

char *escribirFijoCorto(char *destino, double valor, const PatronNumero &p, char sep)
{
    const auto nDec = static_cast<int>(p.decimales.size());
    if (!std::isfinite(valor) || p.exponencial || (p.entera.empty() && !p.punto) || nDec > 9 ||
        p.minEnteras > 20 || !p.prefijo.empty() || !p.sufijo.empty())
        return nullptr;
    // q = |valor|·10^nDec redondeado, en double: vale si la fracción queda lejos de la mitad,
    // más que el error del producto (2^−53 relativo) y que la ventana del redondeo a 15 cifras
    // (menos de 10^−14 relativo).
    const double diezALa = kPotenciasDouble[static_cast<std::size_t>(nDec - kMenorPotencia)];
    const double a = std::fabs(valor) * diezALa;
    if (!(a < 1e14)) return nullptr;
    const auto truncado = static_cast<std::uint64_t>(a);
    const double fraccionRedondeo = a - static_cast<double>(truncado);
    if (std::fabs(fraccionRedondeo - 0.5) <= a * 0x1p-45) return nullptr;
    const std::uint64_t q = truncado + (fraccionRedondeo > 0.5 ? 1 : 0);

    // Decimales sin los ceros finales que sobran y parte entera con sus ceros delante: con las
    // longitudes sabidas, las cifras van directamente a su sitio, de derecha a izquierda.
    const std::uint64_t potencia = kPotencias[static_cast<std::size_t>(nDec)];
    const std::uint64_t entera = dividirPorPotencia(q, static_cast<std::size_t>(nDec));
    std::uint64_t decimales = q - entera * potencia;
    int nDecimales = nDec;
    const auto minDecimales = static_cast<int>(p.minDecimales);
    for (; nDecimales > minDecimales && decimales % 10 == 0; --nDecimales) decimales /= 10;
    const int significativas = entera == 0 ? 0 : cifrasDe(entera);
    const int nEnteras = std::max(significativas, static_cast<int>(p.minEnteras));
    const bool negativo = std::signbit(valor) && valor != 0.0;
    char *const fin = destino + (negativo ? 1 : 0) + nEnteras + (p.punto ? 1 : 0) + nDecimales;
    escribirCifras(decimales, fin, static_cast<std::size_t>(nDecimales));
    char *w = fin - nDecimales;
    if (p.punto) *--w = sep;
    escribirCifras(entera, w, static_cast<std::size_t>(nEnteras));
    if (negativo) *destino = '-';
    return fin;
}

namespace {

void formatoFijo(std::string &destino, double valor, const PatronNumero &p, char sep)
{
    std::array<char, kMaxFijoCorto> corto;
    if (const char *fin = escribirFijoCorto(corto.data(), valor, p, sep)) {
        destino.append(corto.data(), static_cast<std::size_t>(fin - corto.data()));
        return;
    }
    const int nDec = static_cast<int>(p.decimales.size());
    const std::size_t minEnt = p.minEnteras;
    if (minEnt > 40 || p.prefijo.size() + p.sufijo.size() > 64) {
        destino += formatoFijoGeneral(valor, cifras15(valor), p, sep);
        return;
    }
    std::uint64_t q = 0;
    if (nDec > 9 || !fijoDirecto(std::fabs(valor), nDec, q)) {
        const Cifras15 c = cifras15(valor);
        // q = el número por 10^nDec, ya redondeado: se quitan las cifras de las 15 que quedan
        // por debajo del último decimal (o se añaden ceros si faltan).
        const int quita = kCifras - 1 - c.exponente - nDec;
        if (nDec > 18 || quita < -4) {
            destino += formatoFijoGeneral(valor, c, p, sep);
            return;
        }
        q = quita > 0 ? quitarCifras(c.n, quita) : c.n * kPotencias[static_cast<std::size_t>(-quita)];
    }
    // Cifras de derecha a izquierda: los decimales (sin los ceros finales que sobran), el
    // separador, la parte entera con sus ceros delante y el signo.
    std::array<char, 64> buf;
    char *const fin = buf.data() + buf.size();
    char *w = fin;
    for (int i = 0; i < nDec; ++i) {
        *--w = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    const char *finNumero = w + sinCerosFinales(w, static_cast<std::size_t>(nDec), p.minDecimales);
    if (p.punto) *--w = sep;
    const char *inicioEntera = w;
    while (q != 0) {
        *--w = static_cast<char>('0' + q % 10);
        q /= 10;
    }
    while (static_cast<std::size_t>(inicioEntera - w) < minEnt) *--w = '0';
    if (std::signbit(valor) && valor != 0.0) *--w = '-';
    destino += p.prefijo;
    destino.append(w, static_cast<std::size_t>(finNumero - w));
    destino += p.sufijo;
}

void formatoExponencial(std::string &s, double valor, const PatronNumero &p, char sep)
{
    const std::size_t nEnt = std::max<std::size_t>(1, p.entera.size());
    const std::size_t nDec = p.decimales.size();
    const std::size_t nSig = nEnt + nDec;
    Cifras15 c = cifras15(valor);
    Cifras trabajo(nSig);
    char *t = trabajo.data();
    if (nSig < kCifras) {
        // Mantisa redondeada a nSig cifras; la que redondea a 10 se renormaliza.
        std::uint64_t q = quitarCifras(c.n, kCifras - static_cast<int>(nSig));
        if (q == kPotencias[nSig]) {
            q /= 10;
            ++c.exponente;
        }
        escribirCifras(q, t + nSig, nSig);
    } else {
        const std::array<char, kCifras> c15 = texto15(c);
        for (std::size_t i = 0; i < nSig; ++i) t[i] = i < kCifras ? c15[i] : '0';
    }
    const bool cero = valor == 0.0;
    const int exponente = cero ? 0 : c.exponente - (static_cast<int>(nEnt) - 1);
    const std::size_t largoDec = sinCerosFinales(t + nEnt, nDec, p.minDecimales);

    std::array<char, 16> cifrasExp;
    const auto fin = std::to_chars(cifrasExp.data(), cifrasExp.data() + cifrasExp.size(),
                                   std::abs(exponente)).ptr;
    const auto largoExp = static_cast<std::size_t>(fin - cifrasExp.data());
    const std::size_t minExp = static_cast<std::size_t>(p.cifrasExponente);

    s.reserve(s.size() + p.prefijo.size() + nEnt + largoDec + p.intermedio.size() + 4 + minExp +
              largoExp + p.sufijo.size());
    s += p.prefijo;
    if (std::signbit(valor) && !cero) s.push_back('-');
    s.append(t, nEnt);
    if (p.punto) s.push_back(sep);
    s.append(t + nEnt, largoDec);
    s += p.intermedio;
    s.push_back(p.letraE);
    if (exponente < 0)
        s.push_back('-');
    else if (p.signoSiempre)
        s.push_back('+');
    if (largoExp < minExp) s.append(minExp - largoExp, '0');
    s.append(cifrasExp.data(), largoExp);
    s += p.sufijo;
}

} // namespace

void anadirFormato(std::string &destino, double valor, const PatronNumero &p, char separadorDecimal)
{
    if (!std::isfinite(valor)) {
        destino += textoNoFinito(valor);
        return;
    }
    if (p.entera.empty() && p.decimales.empty() && !p.punto && !p.exponencial) {
        destino += p.prefijo;
        destino += textoCorto(valor, separadorDecimal);
        destino += p.sufijo;
    } else if (p.exponencial) {
        formatoExponencial(destino, valor, p, separadorDecimal);
    } else {
        formatoFijo(destino, valor, p, separadorDecimal);
    }
}

std::string formatear(double valor, std::string_view patron, char separadorDecimal)
{
    std::string s;
    anadirFormato(s, valor, PatronNumero(patron), separadorDecimal);
    return s;
}

std::string textoCorto(double valor, char separadorDecimal)
{
    if (!std::isfinite(valor)) return std::string(textoNoFinito(valor));
    if (valor == 0.0) return "0";
    const Cifras15 c = cifras15(valor);
    const std::array<char, kCifras> cifras = texto15(c);
    const char *d = cifras.data();
    const std::size_t n = sinCerosFinales(d, kCifras, 1);
    const int e = c.exponente;

    std::string s;
    s.reserve(24);
    if (valor < 0) s.push_back('-');
    if (e < -4 || e >= kCifras) {
        s.push_back(d[0]);
        if (n > 1) {
            s.push_back(separadorDecimal);
            s.append(d + 1, n - 1);
        }
        s.push_back('E');
        s.push_back(e < 0 ? '-' : '+');
        const int a = std::abs(e);
        if (a < 10) s.push_back('0');
        std::array<char, 8> exp;
        s.append(exp.data(), std::to_chars(exp.data(), exp.data() + exp.size(), a).ptr);
        return s;
    }
    // Forma fija: con e ≤ 14 caben las 15 cifras sin redondear.
    if (e >= 0) {
        const auto nEnt = static_cast<std::size_t>(e) + 1;
        s.append(d, nEnt);
        if (n > nEnt) {
            s.push_back(separadorDecimal);
            s.append(d + nEnt, n - nEnt);
        }
    } else {
        s.push_back('0');
        s.push_back(separadorDecimal);
        s.append(static_cast<std::size_t>(-e - 1), '0');
        s.append(d, n);
    }
    return s;
}

std::string textoConBlanco(double valor, char separadorDecimal)
{
    std::string t = textoCorto(valor, separadorDecimal);
    if (std::signbit(valor) && valor != 0.0) return t;
    t.insert(t.begin(), ' ');
    return t;
}

bool leerDecimalCorto(std::string_view texto, double &valor)
{
    static constexpr double kPotenciasExactas[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    std::size_t i = 0;
    const bool negativo = !texto.empty() && texto[0] == '-';
    if (negativo) ++i;
    std::uint64_t n = 0;
    int cifras = 0, decimales = 0, cifrasAntesDelPunto = -1;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            if (++cifras > kCifras) return false;
            n = n * 10 + static_cast<std::uint64_t>(c - '0');
            if (cifrasAntesDelPunto >= 0) ++decimales;
        } else if (c == '.' && cifrasAntesDelPunto < 0 && cifras > 0) {
            cifrasAntesDelPunto = cifras;
        } else {
            return false;
        }
    }
    if (cifras == 0 || (cifrasAntesDelPunto >= 0 && decimales == 0)) return false;
    const double v = static_cast<double>(n) / kPotenciasExactas[decimales];
    valor = negativo ? -v : v;
    return true;
}

std::optional<double> leerNumero(std::string_view texto, bool comaDecimal)
{
    const auto blanco = [](char c) { return c == ' ' || c == '\t'; };
    while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
    if (texto.empty()) return std::nullopt;

    // Se normaliza a la forma de from_chars: signo, cifras, punto, exponente.
    const char sep = separador(comaDecimal);
    std::string s;
    std::size_t i = 0;
    if (texto[i] == '+' || texto[i] == '-') {
        if (texto[i] == '-') s += '-';
        ++i;
    }
    int cifras = 0;
    bool haySeparador = false;
    for (; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c >= '0' && c <= '9') {
            s += c;
            ++cifras;
        } else if (c == sep && !haySeparador) {
            s += '.';
            haySeparador = true;
        } else {
            break;
        }
    }
    if (cifras == 0) return std::nullopt;
    if (i < texto.size() && (texto[i] == 'E' || texto[i] == 'e')) {
        s += 'e';
        ++i;
        if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) s += texto[i++];
        int cifrasExp = 0;
        for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9'; ++i) {
            s += texto[i];
            ++cifrasExp;
        }
        if (cifrasExp == 0) return std::nullopt;
    }
    if (i != texto.size()) return std::nullopt;

    double valor = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), valor);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(valor))
        return std::nullopt;
    return valor;
}

} // namespace kesto
