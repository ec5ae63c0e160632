// Pruebas de la conversión entre UTF-8 y Windows-1252.
#include <gtest/gtest.h>

#include <string>

#include "comun/texto.h"

using namespace kesto;

TEST(Texto, TablaDeCaracteres)
{
    struct Par {
        const char *utf8;
        const char *cp1252;
    };
    const Par pares[] = {
        {"Geometría", "Geometr\xED" "a"},
        {"ñÑ áéíóú ü ¿¡ ºª ·", "\xF1\xD1 \xE1\xE9\xED\xF3\xFA \xFC \xBF\xA1 \xBA\xAA \xB7"},
        {"€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž", "\x80 \x82 \x83 \x84 \x85 \x86 \x87 \x88 \x89 \x8A \x8B \x8C \x8E"},
        {"‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ", "\x91 \x92 \x93 \x94 \x95 \x96 \x97 \x98 \x99 \x9A \x9B \x9C \x9E \x9F"},
        {"ÿ\u00A0", "\xFF\xA0"},
    };
    for (const Par &p : pares) {
        EXPECT_EQ(utf8ACp1252(p.utf8), p.cp1252) << p.utf8;
        EXPECT_EQ(cp1252AUtf8(p.cp1252), p.utf8) << p.utf8;
    }
}

TEST(Texto, CadaByteAsignadoIdaYVuelta)
{
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const bool sinAsignar = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (sinAsignar)
            EXPECT_EQ(cp1252AUtf8(byte), "?") << b;
        else
            EXPECT_EQ(utf8ACp1252(cp1252AUtf8(byte)), byte) << b;
    }
}

TEST(Texto, FueraDeLaPaginaYUtf8NoValido)
{
    struct Caso {
        std::string utf8;
        std::string esperado;
    };
    const Caso casos[] = {
        {"α=β", "?=?"},
        {"日本", "??"},
        {"x\U0001F600y", "x?y"},
        {"\xC2\x81", "?"},                // U+0081: no está en la página
        {"\xFF" "a", "?a"},               // byte que nunca empieza nada
        {"\x80\xBF", "??"},               // continuaciones sueltas
        {"a\xE2\x82" "b", "a?b"},         // secuencia cortada
        {"a\xE2\x82", "a?"},              // cortada al final
        {"\xC0\xAF", "??"},               // forma larga
        {"\xED\xA0\x80", "???"},          // sustituto
        {"\xF4\x90\x80\x80", "????"},     // más allá de U+10FFFF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Caso &c : casos) EXPECT_EQ(utf8ACp1252(c.utf8), c.esperado);
}
