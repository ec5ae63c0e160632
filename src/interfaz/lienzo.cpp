// lienzo.cpp — LienzoGrabado: guarda las primitivas con la pluma vigente y las escribe como texto.
#include "interfaz/lienzo.h"

#include <charconv>
#include <string>

namespace kesto {

// Snapshots the whole pen and text state and the origin at the moment of the call, so later pen
// changes never alter primitives already recorded.
LienzoGrabado::Primitiva LienzoGrabado::nueva(Tipo t) const
{
    Primitiva p;
    p.tipo = t;
    p.color = colorPluma();
    p.estilo = estiloPluma();
    p.ancho = anchoPluma();
    p.tamanoLetra = tamanoLetra();
    p.negrita = negrita();
    p.origenX = origenX();
    p.origenY = origenY();
    return p;
}

void LienzoGrabado::borrar()
{
    Primitiva p = nueva(Tipo::Borrar);
    // Borrar stores the background colour in the colour field instead of the pen colour, and
    // comoTexto prints it together with the origin.
    p.color = colorFondo();
    primitivas.push_back(std::move(p));
}

void LienzoGrabado::linea(double u1, double v1, double u2, double v2)
{
    Primitiva p = nueva(Tipo::Linea);
    p.u1 = u1;
    p.v1 = v1;
    p.u2 = u2;
    p.v2 = v2;
    primitivas.push_back(std::move(p));
}

void LienzoGrabado::punto(double u, double v)
{
    Primitiva p = nueva(Tipo::Punto);
    p.u1 = u;
    p.v1 = v;
    primitivas.push_back(std::move(p));
}

void LienzoGrabado::circulo(double u, double v, double r, bool relleno)
{
    Primitiva p = nueva(Tipo::Circulo);
    p.u1 = u;
    p.v1 = v;
    p.radio = r;
    p.relleno = relleno;
    primitivas.push_back(std::move(p));
}

void LienzoGrabado::arco(double u, double v, double r, double inicio, double fin)
{
    Primitiva p = nueva(Tipo::Arco);
    p.u1 = u;
    p.v1 = v;
    p.radio = r;
    p.inicio = inicio;
    p.fin = fin;
    primitivas.push_back(std::move(p));
}

void LienzoGrabado::texto(double u, double v, std::string_view s)
{
    Primitiva p = nueva(Tipo::Texto);
    p.u1 = u;
    p.v1 = v;
    p.texto = std::string(s);
    primitivas.push_back(std::move(p));
}

// The height is an estimate of four thirds of the font size whatever the text: size 8 gives
// 10.667.
double LienzoGrabado::altoTexto(std::string_view) { return tamanoLetra() * 4.0 / 3.0; }

double LienzoGrabado::anchoTexto(std::string_view s)
{
    // The width is two thirds of the font size per byte: "KESTO-2D  " (10 bytes) at size 8 gives
    // 53.333; multibyte UTF-8 characters count once per byte.
    return static_cast<double>(s.size()) * tamanoLetra() * 2.0 / 3.0;
}

std::vector<LienzoGrabado::Primitiva> LienzoGrabado::deTipo(Tipo t) const
{
    // Copies are returned in recording order, so the caller cannot modify the recorded list
    // through them.
    std::vector<Primitiva> r;
    for (const auto &p : primitivas)
        if (p.tipo == t) r.push_back(p);
    return r;
}

std::vector<LienzoGrabado::Primitiva> LienzoGrabado::lineasDeColor(Color c) const
{
    std::vector<Primitiva> r;
    for (const auto &p : primitivas)
        if (p.tipo == Tipo::Linea && p.color == c) r.push_back(p);
    return r;
}

namespace {

// Tres decimales con punto, sin depender de la configuración regional del proceso.
std::string numero(double x)
{
    // 400 bytes hold any double in fixed notation with three decimals; should to_chars still fail,
    // the result is the empty string.
    char b[400];
    const auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::fixed, 3);
    std::string s(b, r.ec == std::errc{} ? r.ptr : b);
    // Tiny negatives such as -0.0004 round to "-0.000"; mapping them to "0.000" makes equal
    // drawings give equal text.
    if (s == "-0.000") s = "0.000";
    return s;
}

std::string color(Color c)
{
    return " rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) +
           ")";
}

std::string pluma(const LienzoGrabado::Primitiva &p)
{
    // Pen suffix: colour, width followed by "px", then "continua" or "punteada"; text primitives
    // use colour and font size instead.
    return color(p.color) + " " + std::to_string(p.ancho) + "px " +
           (p.estilo == EstiloLinea::Continua ? "continua" : "punteada");
}

} // namespace

std::string LienzoGrabado::comoTexto() const
{
    std::string s;
    // One line per primitive in recording order, each ending in a newline, with three-decimal
    // coordinates so the output is stable for comparison.
    for (const auto &p : primitivas) {
        switch (p.tipo) {
        case Tipo::Borrar:
            s += "borrar" + color(p.color) + " origen " + numero(p.origenX) + " " +
                 numero(p.origenY);
            break;
        case Tipo::Linea:
            s += "linea " + numero(p.u1) + " " + numero(p.v1) + " " + numero(p.u2) + " " +
                 numero(p.v2) + pluma(p);
            break;
        case Tipo::Punto:
            s += "punto " + numero(p.u1) + " " + numero(p.v1) + pluma(p);
            break;
        case Tipo::Circulo:
            s += "circulo " + numero(p.u1) + " " + numero(p.v1) + " r " + numero(p.radio) +
                 (p.relleno ? " relleno" : "") + pluma(p);
            break;
        case Tipo::Arco:
            s += "arco " + numero(p.u1) + " " + numero(p.v1) + " r " + numero(p.radio) + " de " +
                 numero(p.inicio) + " a " + numero(p.fin) + pluma(p);
            break;
        case Tipo::Texto:
            s += "texto " + numero(p.u1) + " " + numero(p.v1) + " \"" + p.texto + "\"" +
                 color(p.color) + " " + numero(p.tamanoLetra) + "pt" +
                 (p.negrita ? " negrita" : "");
            break;
        }
        s += '\n';
    }
    return s;
}

} // namespace kesto
