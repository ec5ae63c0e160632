// texto.cpp — conversión entre UTF-8 y Windows-1252 con la tabla completa de 0x80 a 0x9F.
#include "comun/texto.h"

#include <array>
#include <cstdint>

namespace kesto {

namespace {

// Carácter de cada byte 0x80..0x9F; 0 para los cinco bytes sin asignar.
constexpr std::array<char32_t, 32> kTabla80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

void anadirUtf8(std::string &s, char32_t c)
{
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

char aCp1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kTabla80.size(); ++i)
        if (kTabla80[i] != 0 && kTabla80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

std::string utf8ACp1252(std::string_view utf8)
{
    std::string s;
    utf8ACp1252En(utf8, s);
    return s;
}

void utf8ACp1252En(std::string_view utf8, std::string &s)
{
    s.reserve(s.size() + utf8.size());
    std::size_t i = 0;
    const std::size_t n = utf8.size();
    auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(utf8[k]); };
    while (i < n) {
        // Los tramos ASCII pasan tal cual, de una vez.
        std::size_t j = i;
        while (j < n && byte(j) < 0x80) ++j;
        if (j > i) {
            s.append(utf8.data() + i, j - i);
            i = j;
            if (i == n) break;
        }
        const std::uint8_t b = byte(i);
        // Longitud y primer byte de continuación admisible de cada byte inicial (sin formas
        // largas, sin sustitutos, hasta U+10FFFF).
        int longitud = 0;
        std::uint8_t min2 = 0x80, max2 = 0xBF;
        char32_t c = 0;
        if (b >= 0xC2 && b <= 0xDF) {
            longitud = 2;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            longitud = 3;
            c = b & 0x0F;
            if (b == 0xE0) min2 = 0xA0;
            if (b == 0xED) max2 = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            longitud = 4;
            c = b & 0x07;
            if (b == 0xF0) min2 = 0x90;
            if (b == 0xF4) max2 = 0x8F;
        }
        if (longitud == 0) {
            s.push_back('?');
            ++i;
            continue;
        }
        // Una secuencia rota cuenta como un solo carácter no válido hasta el byte que la rompe.
        std::size_t k = i + 1;
        bool valida = true;
        for (int j = 1; j < longitud; ++j, ++k) {
            const std::uint8_t lo = j == 1 ? min2 : 0x80;
            const std::uint8_t hi = j == 1 ? max2 : 0xBF;
            if (k >= n || byte(k) < lo || byte(k) > hi) {
                valida = false;
                break;
            }
            c = (c << 6) | (byte(k) & 0x3F);
        }
        s.push_back(valida ? aCp1252(c) : '?');
        i = k;
    }
}

std::string cp1252AUtf8(std::string_view cp1252)
{
    std::string s;
    s.reserve(cp1252.size() + cp1252.size() / 4);
    for (char ch : cp1252) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80 || b >= 0xA0) {
            anadirUtf8(s, b);
        } else {
            const char32_t c = kTabla80[b - 0x80];
            anadirUtf8(s, c != 0 ? c : U'?');
        }
    }
    return s;
}

} // namespace kesto
