// formatoAntiguo.h — la versión de los patrones de números sobre snprintf("%.14e") que precedió
// a la actual: solo la usa la prueba de propiedad que compara las dos, byte a byte.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kesto::antiguo {

namespace detalle {

// Valor absoluto como 15 cifras decimales d0.d1...d14 × 10^exponente (0 para el cero).
struct Cifras15 {
    std::string cifras;   // exactamente 15 dígitos
    int exponente = 0;
};

inline Cifras15 cifras15(double valor)
{
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    // buf: "d.dddddddddddddde±xx"
    Cifras15 r;
    r.cifras.reserve(15);
    const char *p = buf;
    for (; *p != '\0' && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') r.cifras.push_back(*p);
    if (*p == 'e') r.exponente = std::atoi(p + 1);
    if (r.cifras.find_first_not_of('0') == std::string::npos) r.exponente = 0;
    return r;
}

// Suma una unidad a la última cifra de una cadena de dígitos; devuelve true si desborda
// (la cadena queda toda a ceros y el acarreo sale por la izquierda).
inline bool sumarUno(std::string &digitos)
{
    for (auto i = digitos.size(); i-- > 0;) {
        if (digitos[i] == '9') {
            digitos[i] = '0';
        } else {
            ++digitos[i];
            return false;
        }
    }
    return true;
}

// Parte entera y decimales (exactamente nDec) del número redondeado a nDec decimales.
struct Fijo {
    std::string entera;     // sin ceros a la izquierda; vacía si vale 0
    std::string decimales;  // nDec dígitos
};

inline Fijo redondearFijo(const Cifras15 &c, int nDec)
{
    std::string entera;
    std::string fraccion;
    const int e = c.exponente;
    if (e >= 0) {
        const auto nEnt = static_cast<std::size_t>(e) + 1;
        if (nEnt >= c.cifras.size()) {
            entera = c.cifras + std::string(nEnt - c.cifras.size(), '0');
        } else {
            entera = c.cifras.substr(0, nEnt);
            fraccion = c.cifras.substr(nEnt);
        }
    } else {
        fraccion = std::string(static_cast<std::size_t>(-e - 1), '0') + c.cifras;
    }
    const auto n = static_cast<std::size_t>(nDec);
    bool subir = false;
    if (fraccion.size() > n) {
        subir = fraccion[n] >= '5';
        fraccion.resize(n);
    } else {
        fraccion.append(n - fraccion.size(), '0');
    }
    if (subir && sumarUno(fraccion) && sumarUno(entera)) entera.insert(entera.begin(), '1');
    const auto primera = entera.find_first_not_of('0');
    entera = primera == std::string::npos ? std::string() : entera.substr(primera);
    return {entera, fraccion};
}

// Mantisa redondeada a nSig cifras significativas y el exponente de su primera cifra;
// una mantisa que redondea a 10 se renormaliza.
inline Cifras15 redondearSignificativas(const Cifras15 &c, int nSig)
{
    Cifras15 r = c;
    const auto n = static_cast<std::size_t>(nSig);
    bool subir = false;
    if (r.cifras.size() > n) {
        subir = r.cifras[n] >= '5';
        r.cifras.resize(n);
    } else {
        r.cifras.append(n - r.cifras.size(), '0');
    }
    if (subir && sumarUno(r.cifras)) {
        r.cifras.insert(r.cifras.begin(), '1');
        r.cifras.pop_back();
        ++r.exponente;
    }
    return r;
}

inline std::string textoNoFinito(double valor)
{
    if (std::isnan(valor)) return "NaN";
    return valor < 0 ? "-Inf" : "Inf";
}

inline bool esMarcador(char c) { return c == '0' || c == '#'; }

// Patrón desmontado: literal, marcadores enteros, punto, marcadores decimales, literal
// intermedio, exponente (E+ o E-, con sus marcadores) y literal final.
struct Patron {
    std::string prefijo;
    std::string entera;       // marcadores de la parte entera
    bool punto = false;
    std::string decimales;    // marcadores de la parte decimal
    std::string intermedio;   // literal entre la mantisa y la "E"
    bool exponencial = false;
    char letraE = 'E';
    bool signoSiempre = false;  // "E+": signo siempre; "E-": solo el menos
    int cifrasExponente = 0;    // cifras mínimas del exponente
    std::string sufijo;
};

inline Patron desmontar(std::string_view p)
{
    Patron r;
    std::size_t i = 0;
    while (i < p.size() && !esMarcador(p[i]) && p[i] != '.') r.prefijo.push_back(p[i++]);
    while (i < p.size() && esMarcador(p[i])) r.entera.push_back(p[i++]);
    if (i < p.size() && p[i] == '.') {
        r.punto = true;
        ++i;
        while (i < p.size() && esMarcador(p[i])) r.decimales.push_back(p[i++]);
    }
    std::string resto(p.substr(i));
    for (std::size_t k = 0; k + 1 < resto.size(); ++k) {
        if ((resto[k] == 'E' || resto[k] == 'e') && (resto[k + 1] == '+' || resto[k + 1] == '-')) {
            r.exponencial = true;
            r.intermedio = resto.substr(0, k);
            r.letraE = resto[k];
            r.signoSiempre = resto[k + 1] == '+';
            std::size_t j = k + 2;
            while (j < resto.size() && esMarcador(resto[j])) {
                ++r.cifrasExponente;
                ++j;
            }
            r.sufijo = resto.substr(j);
            return r;
        }
    }
    r.sufijo = resto;
    return r;
}

// Decimales mínimos: hasta el último "0" de la parte decimal.
inline int decimalesMinimos(const std::string &decimales)
{
    const auto ultimo = decimales.find_last_of('0');
    return ultimo == std::string::npos ? 0 : static_cast<int>(ultimo) + 1;
}

// Cifras enteras mínimas: desde el primer "0" de la parte entera.
inline int enterasMinimas(const std::string &entera)
{
    const auto primero = entera.find('0');
    return primero == std::string::npos ? 0 : static_cast<int>(entera.size() - primero);
}

inline void quitarCerosFinales(std::string &decimales, int minimos)
{
    while (static_cast<int>(decimales.size()) > minimos && decimales.back() == '0')
        decimales.pop_back();
}

inline std::string formatoFijo(double valor, const Patron &p, char sep)
{
    const int nDec = static_cast<int>(p.decimales.size());
    Fijo f = redondearFijo(cifras15(valor), nDec);
    quitarCerosFinales(f.decimales, decimalesMinimos(p.decimales));
    const int minEnt = enterasMinimas(p.entera);
    if (static_cast<int>(f.entera.size()) < minEnt)
        f.entera.insert(0, static_cast<std::size_t>(minEnt) - f.entera.size(), '0');
    std::string s = p.prefijo;
    if (std::signbit(valor) && valor != 0.0) s.push_back('-');
    s += f.entera;
    if (p.punto) s.push_back(sep);
    s += f.decimales;
    s += p.sufijo;
    return s;
}

inline std::string formatoExponencial(double valor, const Patron &p, char sep)
{
    const int nEnt = std::max(1, static_cast<int>(p.entera.size()));
    const int nDec = static_cast<int>(p.decimales.size());
    const Cifras15 c = redondearSignificativas(cifras15(valor), nEnt + nDec);
    const bool cero = valor == 0.0;
    const int exponente = cero ? 0 : c.exponente - (nEnt - 1);
    std::string entera = c.cifras.substr(0, static_cast<std::size_t>(nEnt));
    std::string decimales = c.cifras.substr(static_cast<std::size_t>(nEnt));
    quitarCerosFinales(decimales, decimalesMinimos(p.decimales));

    std::string s = p.prefijo;
    if (std::signbit(valor) && !cero) s.push_back('-');
    s += entera;
    if (p.punto) s.push_back(sep);
    s += decimales;
    s += p.intermedio;
    s.push_back(p.letraE);
    if (exponente < 0)
        s.push_back('-');
    else if (p.signoSiempre)
        s.push_back('+');
    std::string cifrasExp = std::to_string(std::abs(exponente));
    if (static_cast<int>(cifrasExp.size()) < p.cifrasExponente)
        cifrasExp.insert(0, static_cast<std::size_t>(p.cifrasExponente) - cifrasExp.size(), '0');
    s += cifrasExp;
    s += p.sufijo;
    return s;
}

} // namespace detalle

using namespace detalle;

inline std::string textoCorto(double valor, char separadorDecimal = '.');

inline std::string formatear(double valor, std::string_view patron, char separadorDecimal = '.')
{
    if (!std::isfinite(valor)) return textoNoFinito(valor);
    const Patron p = desmontar(patron);
    if (p.entera.empty() && p.decimales.empty() && !p.punto && !p.exponencial)
        return p.prefijo + textoCorto(valor, separadorDecimal) + p.sufijo;
    if (p.exponencial) return formatoExponencial(valor, p, separadorDecimal);
    return formatoFijo(valor, p, separadorDecimal);
}

inline std::string textoCorto(double valor, char separadorDecimal)
{
    if (!std::isfinite(valor)) return textoNoFinito(valor);
    if (valor == 0.0) return "0";
    Cifras15 c = cifras15(valor);
    const auto ultima = c.cifras.find_last_not_of('0');
    c.cifras.resize(ultima + 1);

    std::string s;
    if (valor < 0) s.push_back('-');
    if (c.exponente < -4 || c.exponente >= 15) {
        s.push_back(c.cifras[0]);
        if (c.cifras.size() > 1) {
            s.push_back(separadorDecimal);
            s.append(c.cifras, 1);
        }
        s.push_back('E');
        s.push_back(c.exponente < 0 ? '-' : '+');
        const int a = std::abs(c.exponente);
        if (a < 10) s.push_back('0');
        s += std::to_string(a);
        return s;
    }
    const Fijo f = redondearFijo(c, std::max(0, 14 - c.exponente));
    std::string decimales = f.decimales;
    quitarCerosFinales(decimales, 0);
    s += f.entera.empty() ? std::string("0") : f.entera;
    if (!decimales.empty()) {
        s.push_back(separadorDecimal);
        s += decimales;
    }
    return s;
}

inline std::string textoConBlanco(double valor, char separadorDecimal = '.')
{
    const std::string t = textoCorto(valor, separadorDecimal);
    return (std::signbit(valor) && valor != 0.0) ? t : " " + t;
}

} // namespace kesto::antiguo
