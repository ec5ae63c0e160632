// rotulos.cpp — sitio de los textos del dibujo lejos de las barras y de los símbolos.
#include "interfaz/rotulos.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "interfaz/lienzo.h"

namespace kesto {

namespace {

constexpr double kCelda = 32.0;
constexpr int kColumnas = static_cast<int>(Lienzo::kAncho / kCelda);
constexpr int kFilas = static_cast<int>(Lienzo::kAlto / kCelda);

CajaLienzo ampliada(const CajaLienzo &c, double h) { return {c.u1 - h, c.v1 - h, c.u2 + h, c.v2 + h}; }

CajaLienzo desplazada(const CajaLienzo &c, double du, double dv)
{
    return {c.u1 + du, c.v1 + dv, c.u2 + du, c.v2 + dv};
}

} // namespace

bool tocaCaja(const CajaLienzo &a, const CajaLienzo &b, double holgura)
{
    const CajaLienzo g = ampliada(a, holgura);
    return g.u1 <= b.u2 && b.u1 <= g.u2 && g.v1 <= b.v2 && b.v1 <= g.v2;
}

bool tocaSegmento(const CajaLienzo &c, const SegmentoLienzo &s, double holgura)
{
    // Recorte del segmento por la caja ampliada (Liang-Barsky).
    const CajaLienzo g = ampliada(c, holgura);
    const double du = s.u2 - s.u1;
    const double dv = s.v2 - s.v1;
    double t0 = 0.0, t1 = 1.0;
    const auto recorta = [&](double p, double q) {
        if (p == 0) return q >= 0;
        const double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            t0 = std::max(t0, r);
        } else {
            if (r < t0) return false;
            t1 = std::min(t1, r);
        }
        return true;
    };
    return recorta(-du, s.u1 - g.u1) && recorta(du, g.u2 - s.u1) && recorta(-dv, s.v1 - g.v1) &&
           recorta(dv, g.v2 - s.v1) && t0 <= t1;
}

// ---- Obstáculos ----------------------------------------------------------------------------

Obstaculos::Obstaculos(double origenX, double origenY)
    : ox_(origenX), oy_(origenY), rejilla_(static_cast<std::size_t>(kColumnas * kFilas))
{
}

Obstaculos::Celdas Obstaculos::celdas(double u1, double v1, double u2, double v2) const
{
    const auto columna = [&](double u) {
        const double c = std::floor((u - ox_) / kCelda);
        return static_cast<int>(std::clamp(std::isfinite(c) ? c : 0.0, 0.0, kColumnas - 1.0));
    };
    const auto fila = [&](double v) {
        const double f = std::floor((oy_ - v) / kCelda);
        return static_cast<int>(std::clamp(std::isfinite(f) ? f : 0.0, 0.0, kFilas - 1.0));
    };
    return {columna(std::min(u1, u2)), columna(std::max(u1, u2)), fila(std::max(v1, v2)),
            fila(std::min(v1, v2))};
}

void Obstaculos::anadir(const SegmentoLienzo &s)
{
    if (!std::isfinite(s.u1) || !std::isfinite(s.v1) || !std::isfinite(s.u2) ||
        !std::isfinite(s.v2))
        return;
    const int k = static_cast<int>(segmentos_.size());
    segmentos_.push_back(s);
    const Celdas c = celdas(s.u1, s.v1, s.u2, s.v2);
    for (int j = c.j1; j <= c.j2; ++j)
        for (int i = c.i1; i <= c.i2; ++i)
            rejilla_[static_cast<std::size_t>(j * kColumnas + i)].push_back(k);
}

void Obstaculos::anadir(const CajaLienzo &b)
{
    if (!std::isfinite(b.u1) || !std::isfinite(b.v1) || !std::isfinite(b.u2) ||
        !std::isfinite(b.v2))
        return;
    const int k = static_cast<int>(cajas_.size());
    cajas_.push_back(b);
    const Celdas c = celdas(b.u1, b.v1, b.u2, b.v2);
    for (int j = c.j1; j <= c.j2; ++j)
        for (int i = c.i1; i <= c.i2; ++i)
            rejilla_[static_cast<std::size_t>(j * kColumnas + i)].push_back(-1 - k);
}

bool Obstaculos::toca(const CajaLienzo &b, double holgura) const
{
    const CajaLienzo g = ampliada(b, holgura);
    const Celdas c = celdas(g.u1, g.v1, g.u2, g.v2);
    for (int j = c.j1; j <= c.j2; ++j) {
        for (int i = c.i1; i <= c.i2; ++i) {
            for (int k : rejilla_[static_cast<std::size_t>(j * kColumnas + i)]) {
                if (k >= 0 ? tocaSegmento(b, segmentos_[static_cast<std::size_t>(k)], holgura)
                           : tocaCaja(b, cajas_[static_cast<std::size_t>(-1 - k)], holgura))
                    return true;
            }
        }
    }
    return false;
}

// ---- Sitio de los textos -------------------------------------------------------------------

namespace {

// Holgura con que se comprueba un sitio: algo menos que la separación buscada.
constexpr double kHolgura = kSeparacionRotulo - 1.0;

} // namespace

PuntoLienzo rotuloDeNudo(double u, double v, double w, double h, const Obstaculos &o)
{
    const double d = kSeparacionRotulo;
    for (double r : {d, 2.5 * d, 5 * d}) {
        // Esquina superior izquierda de cada sitio alrededor del nudo.
        const PuntoLienzo sitios[] = {
            {u + r, v + r + h},         // arriba a la derecha
            {u - r - w, v + r + h},     // arriba a la izquierda
            {u + r, v - r},             // abajo a la derecha
            {u - r - w, v - r},         // abajo a la izquierda
            {u - w / 2, v + r + h},     // encima
            {u - w / 2, v - r},         // debajo
            {u + r, v + h / 2},         // a la derecha
            {u - r - w, v + h / 2},     // a la izquierda
        };
        for (const PuntoLienzo &p : sitios)
            if (!o.toca(cajaTexto(p.u, p.v, w, h), kHolgura)) return p;
    }
    return {u + d, v + d + h};
}

PuntoLienzo rotuloDeBarra(PuntoLienzo desde, double pu, double pv, double du, double dv, double w, double h,
                    const Obstaculos &o)
{
    const double largo = std::hypot(du, dv);
    if (!(largo > 0) || !std::isfinite(largo)) return desde;
    // Normal de la barra, hacia el lado en que cae el texto de partida.
    double nu = -dv / largo;
    double nv = du / largo;
    const CajaLienzo c0 = cajaTexto(desde.u, desde.v, w, h);
    const double centro = ((c0.u1 + c0.u2) / 2 - pu) * nu + ((c0.v1 + c0.v2) / 2 - pv) * nv;
    if (centro < 0) {
        nu = -nu;
        nv = -nv;
    }
    // Distancias con signo de las esquinas a la recta de la barra.
    double dMin = 0, dMax = 0;
    bool primera = true;
    for (double cu : {c0.u1, c0.u2}) {
        for (double cv : {c0.v1, c0.v2}) {
            const double s = (cu - pu) * nu + (cv - pv) * nv;
            dMin = primera ? s : std::min(dMin, s);
            dMax = primera ? s : std::max(dMax, s);
            primera = false;
        }
    }
    const double d = kSeparacionRotulo;
    // Desplazamientos a lo largo de la normal: a su lado (lo justo, o nada si ya está lejos), al
    // otro lado, y después cada vez más lejos.
    const double aSuLado = std::max(0.0, d - dMin);
    const double alOtro = -d - dMax;
    const double paso = std::max(h, 1.0);
    const double pasos[] = {aSuLado,        alOtro,        aSuLado + paso,    alOtro - paso,
                            aSuLado + 2 * paso, alOtro - 2 * paso, aSuLado + 4 * paso,
                            alOtro - 4 * paso};
    for (double t : pasos) {
        const CajaLienzo c = desplazada(c0, t * nu, t * nv);
        if (!o.toca(c, kHolgura)) return {desde.u + t * nu, desde.v + t * nv};
    }
    return {desde.u + aSuLado * nu, desde.v + aSuLado * nv};
}

} // namespace kesto
