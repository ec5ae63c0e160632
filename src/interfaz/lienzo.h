// lienzo.h — superficie de dibujo abstracta en unidades de lienzo (1024 × 768, Y hacia arriba)
// con su pluma compartida, y LienzoGrabado, que guarda cada primitiva para las pruebas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kesto {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const Color &, const Color &) = default;
};

constexpr Color rgb(int r, int g, int b)
{
    return Color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                 static_cast<std::uint8_t>(b)};
}

enum class EstiloLinea { Continua, Punteada };

// Destino del dibujo: la pantalla o el papel (impresora y PDF), cada uno con sus colores.
enum class Salida { Pantalla = 1, Impresora = 2 };

// Lienzo lógico de 1024 × 768 unidades estirado sobre toda la superficie. Sus coordenadas:
// borde izquierdo origenX, derecho origenX + 1024, borde superior origenY, inferior
// origenY − 768 (la Y crece hacia arriba). La pluma (color, estilo, ancho) y la letra son estado
// compartido: cada rutina de dibujo las fija antes de dibujar y las siguientes las heredan.
class Lienzo {
public:
    static constexpr double kAncho = 1024.0;
    static constexpr double kAlto = 768.0;

    virtual ~Lienzo() = default;

    // Coordenadas de la superficie (las fija escalaFondo).
    void fijarOrigen(double origenX, double origenY)
    {
        origenX_ = origenX;
        origenY_ = origenY;
    }
    double origenX() const { return origenX_; }
    double origenY() const { return origenY_; }

    // Pluma.
    void colorPluma(Color c) { color_ = c; }
    Color colorPluma() const { return color_; }
    void estiloPluma(EstiloLinea e) { estilo_ = e; }
    EstiloLinea estiloPluma() const { return estilo_; }
    void anchoPluma(int pixeles) { ancho_ = pixeles < 1 ? 1 : pixeles; }
    int anchoPluma() const { return ancho_; }

    // Fondo con el que borra la superficie.
    void colorFondo(Color c) { fondo_ = c; }
    Color colorFondo() const { return fondo_; }

    // Letra (tamaño en puntos tipográficos, no se estira con el lienzo).
    void tamanoLetra(double puntos) { tamanoLetra_ = puntos; }
    double tamanoLetra() const { return tamanoLetra_; }
    void negrita(bool si) { negrita_ = si; }
    bool negrita() const { return negrita_; }

    // Borra toda la superficie con el color de fondo.
    virtual void borrar() = 0;
    // Segmento entre dos puntos del lienzo, con la pluma actual.
    virtual void linea(double u1, double v1, double u2, double v2) = 0;
    // Un punto del ancho de la pluma.
    virtual void punto(double u, double v) = 0;
    // Circunferencia de radio r (unidades X del lienzo; se dibuja redonda) en el color de la
    // pluma; relleno: también el interior en ese color.
    virtual void circulo(double u, double v, double r, bool relleno) = 0;
    // Arco de radio r (unidades X) entre dos ángulos en radianes, contados desde las 3 en punto
    // en sentido antihorario, recorrido de inicio a fin en sentido antihorario.
    virtual void arco(double u, double v, double r, double inicio, double fin) = 0;
    // Texto (UTF-8) con su esquina superior izquierda en (u, v), en el color de la pluma.
    virtual void texto(double u, double v, std::string_view s) = 0;
    // Medidas del texto con la letra actual, en unidades del lienzo (X para el ancho, Y para el
    // alto; ambas positivas).
    virtual double anchoTexto(std::string_view s) = 0;
    virtual double altoTexto(std::string_view s) = 0;

private:
    double origenX_ = 0.0;
    double origenY_ = kAlto;
    Color color_{};  // negro
    EstiloLinea estilo_ = EstiloLinea::Continua;
    int ancho_ = 1;
    Color fondo_ = rgb(0, 0, 80);
    double tamanoLetra_ = 9.0;
    bool negrita_ = false;
};

// Lienzo que guarda cada primitiva, con el estado de la pluma y la letra en ese momento.
class LienzoGrabado : public Lienzo {
public:
    enum class Tipo { Borrar, Linea, Punto, Circulo, Arco, Texto };

    struct Primitiva {
        Tipo tipo = Tipo::Linea;
        double u1 = 0, v1 = 0, u2 = 0, v2 = 0;  // puntos (u2, v2 solo en las líneas)
        double radio = 0;                       // círculos y arcos
        double inicio = 0, fin = 0;             // arcos (rad)
        bool relleno = false;                   // círculos
        std::string texto;                      // textos
        Color color{};
        EstiloLinea estilo = EstiloLinea::Continua;
        int ancho = 1;
        double tamanoLetra = 0;
        bool negrita = false;
        double origenX = 0, origenY = 0;        // coordenadas vigentes
    };

    void borrar() override;
    void linea(double u1, double v1, double u2, double v2) override;
    void punto(double u, double v) override;
    void circulo(double u, double v, double r, bool relleno) override;
    void arco(double u, double v, double r, double inicio, double fin) override;
    void texto(double u, double v, std::string_view s) override;
    // Medidas fijas: alto = 4/3 del tamaño en puntos; ancho = la mitad del alto por carácter.
    double anchoTexto(std::string_view s) override;
    double altoTexto(std::string_view s) override;

    // Primitivas de un tipo, en orden.
    std::vector<Primitiva> deTipo(Tipo t) const;
    // Líneas de un color, en orden.
    std::vector<Primitiva> lineasDeColor(Color c) const;
    // Una línea de texto por primitiva, con tres decimales: "linea u1 v1 u2 v2 rgb(r,g,b) 1px
    // continua", "texto u v "..." rgb(...) 9pt", ... (para comparar dibujos enteros).
    std::string comoTexto() const;
    void vaciar() { primitivas.clear(); }

    std::vector<Primitiva> primitivas;

private:
    Primitiva nueva(Tipo t) const;
};

} // namespace kesto
