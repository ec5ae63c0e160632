// lienzoQt.h — Lienzo sobre un QPainter: el lienzo lógico de 1024 × 768 (Y hacia arriba)
// estirado sobre todo el dispositivo (imagen de la pantalla, impresora, imagen de pruebas).
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QSize>
#include <QStaticText>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "interfaz/lienzo.h"

namespace kesto {

// Dibuja en un dispositivo que no posee. El QPainter se abre en el primer dibujo y se cierra con
// terminar() (o al destruirse, o al cambiar de dispositivo); la pluma, la letra y las
// coordenadas se conservan entre sesiones. Las líneas seguidas con la misma pluma se agrupan.
class LienzoQt : public Lienzo {
public:
    explicit LienzoQt(QPaintDevice *dispositivo = nullptr);
    ~LienzoQt() override;
    LienzoQt(const LienzoQt &) = delete;
    LienzoQt &operator=(const LienzoQt &) = delete;

    // Cambia el dispositivo (cierra antes la sesión abierta).
    void fijarDispositivo(QPaintDevice *dispositivo);
    // Cierra el QPainter y vuelca lo pendiente; después el dispositivo puede leerse.
    void terminar();
    // Suavizado de bordes (apagado por defecto: líneas nítidas de un píxel, y más rápido).
    void suavizado(bool si) { suavizado_ = si; }

    void borrar() override;
    void linea(double u1, double v1, double u2, double v2) override;
    void punto(double u, double v) override;
    void circulo(double u, double v, double r, bool relleno) override;
    void arco(double u, double v, double r, double inicio, double fin) override;
    void texto(double u, double v, std::string_view s) override;
    double anchoTexto(std::string_view s) override;
    double altoTexto(std::string_view s) override;

    // Lienzo → píxeles del dispositivo.
    QPointF aPixel(double u, double v) const
    {
        return QPointF((u - origenX()) * escalaX(), (origenY() - v) * escalaY());
    }

private:
    QPainter *pintor();
    void aplicarPluma();
    void aplicarLetra(QPainter &p);
    void volcarLineas();
    void medirDispositivo();
    // Línea de un píxel escrita directamente en la imagen (a, b en píxeles, ya finitos).
    void lineaDirecta(QPointF a, QPointF b);
    QFont letra() const;
    double escalaX() const { return anchoPx_ / kAncho; }  // píxeles por unidad de lienzo
    double escalaY() const { return altoPx_ / kAlto; }

    QPaintDevice *dispositivo_ = nullptr;
    std::optional<QPainter> pintor_;
    bool suavizado_ = false;
    double anchoPx_ = kAncho;  // tamaño del dispositivo en píxeles
    double altoPx_ = kAlto;
    // Pluma aplicada al QPainter (para no rehacerla en cada línea).
    bool plumaAplicada_ = false;
    Color colorAplicado_{};
    EstiloLinea estiloAplicado_ = EstiloLinea::Continua;
    int anchoAplicado_ = 1;
    std::vector<QLineF> lineas_;  // pendientes, con la pluma aplicada
    // Letra aplicada y su ascenso en píxeles.
    bool letraAplicada_ = false;
    double tamanoAplicado_ = 0;
    bool negritaAplicada_ = false;
    double ascenso_ = 0;
    // Textos ya compuestos con la letra aplicada (los números se repiten en cada redibujado).
    std::unordered_map<std::string, QStaticText> textos_;
    double tamanoTextos_ = -1;
    bool negritaTextos_ = false;
    // Imagen de 32 bits opaca en sesión, sin suavizado: las líneas continuas de un píxel se
    // escriben directamente (el QPainter pinta directamente en la misma memoria).
    std::uint32_t *pixeles_ = nullptr;
    qsizetype pixelesPorFila_ = 0;
    std::uint32_t colorDirecto_ = 0;
    bool lineaDirectaActiva_ = false;
};

// Imagen que conserva el dibujo de la superficie (sobrevive a taparse) con su lienzo.
class LienzoImagen : public LienzoQt {
public:
    explicit LienzoImagen(QSize tamano = QSize(1024, 768));
    // Cierra el QPainter antes de que la imagen desaparezca.
    ~LienzoImagen() override;
    // Nuevo tamaño en píxeles (la imagen queda borrada; hay que redibujar).
    void redimensionar(QSize tamano);
    // La imagen terminada, lista para pintarla en la ventana.
    const QImage &imagen();

private:
    QImage imagen_;
};

} // namespace kesto
