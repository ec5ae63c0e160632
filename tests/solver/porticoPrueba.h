// porticoPrueba.h — estructuras de prueba para KESTO: la biblioteca cargada por su nombre como
// hace el programa, las matrices en el orden de la llamada y una carpeta de trabajo temporal.
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "apoyo/ficheros.h"
#include "kesto.h"

namespace kesto::pruebas {

// Rutina KESTO de una biblioteca compartida, enlazada por su nombre.
inline KestoFuncion cargarKesto(const char *ruta)
{
    void *manejador = dlopen(ruta, RTLD_NOW | RTLD_LOCAL);
    if (manejador == nullptr) return nullptr;
    return reinterpret_cast<KestoFuncion>(dlsym(manejador, KESTO_SIMBOLO));
}

inline KestoFuncion kestoPrincipal()
{
    static const KestoFuncion f = cargarKesto(KESTO_RUTA_BIBLIOTECA);
    return f;
}

// Variante de la biblioteca sin la comprobación de estabilidad final del segundo orden.
inline KestoFuncion kestoSinEstabilidad()
{
    static const KestoFuncion f = cargarKesto(KESTO_RUTA_SIN_ESTABILIDAD);
    return f;
}

// Carpeta temporal hecha carpeta actual mientras dura: cada prueba tiene su propio "ATMP".
class CarpetaDeTrabajo : public DirectorioTemporal {
public:
    CarpetaDeTrabajo() : DirectorioTemporal(true) {}
};

// Prueba que llama a KESTO: carpeta propia y biblioteca cargada.
class PruebaKesto : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(kestoPrincipal(), nullptr) << "no se carga " << KESTO_RUTA_BIBLIOTECA;
    }
    CarpetaDeTrabajo carpeta_;
};

// Sección con E (kp/cm²), área (cm²), inercia (cm⁴) y coeficiente de dilatación.
inline std::array<double, 20> seccion(double e, double area, double inercia, double alfa = 1.2e-5)
{
    std::array<double, 20> p{};
    p[0] = e;
    p[1] = alfa;
    p[2] = 2600.0;
    p[3] = area;
    p[4] = inercia;
    p[5] = inercia / 10.0;
    p[19] = 1.5;
    return p;
}

// Una estructura descrita nudo a nudo y barra a barra, con los resultados de la última llamada
// en las matrices del llamador (elemento variando más deprisa).
struct Portico {
    struct Nudo {
        double x, y;
        std::array<int32_t, 3> apoyo{};
        std::array<double, 3> carga{};
    };
    struct Barra {
        int32_t i, j, seccion, r1 = 0, r2 = 0, seccion2 = 0;
        std::array<double, 3> carga{}; // qX, qY globales (o pretensado en cable), temperatura
    };
    std::vector<Nudo> nudos;
    std::vector<Barra> barras;
    std::vector<std::array<double, 20>> secciones;

    std::vector<double> esfExtremo, despNudo, resRotula;
    std::vector<int32_t> gdlNudo;
    int32_t codigo = 0, iter = 0;

    int nudo(double x, double y, int32_t ax = 0, int32_t ay = 0, int32_t giro = 0)
    {
        nudos.push_back({x, y, {ax, ay, giro}, {}});
        return static_cast<int>(nudos.size());
    }
    int barra(int32_t i, int32_t j, int32_t s = 1, int32_t r1 = 0, int32_t r2 = 0)
    {
        barras.push_back({i, j, s, r1, r2, 0, {}});
        return static_cast<int>(barras.size());
    }
    int anadirSeccion(const std::array<double, 20> &p)
    {
        secciones.push_back(p);
        return static_cast<int>(secciones.size());
    }
    void cargaNudo(int n, double fx, double fy, double m = 0.0) { nudos[n - 1].carga = {fx, fy, m}; }
    void cargaBarra(int b, double qx, double qy, double t = 0.0) { barras[b - 1].carga = {qx, qy, t}; }

    int nN() const { return static_cast<int>(nudos.size()); }
    int nB() const { return static_cast<int>(barras.size()); }

    // Resultados: (k, i) de base 1.
    double desp(int k, int n) const { return despNudo[(n - 1) + nN() * (k - 1)]; }
    double esf(int k, int b) const { return esfExtremo[(b - 1) + nB() * (k - 1)]; }
    double rot(int k, int b) const { return resRotula[(b - 1) + nB() * (k - 1)]; }
    int32_t gdl(int k, int n) const { return gdlNudo[(n - 1) + nN() * (k - 1)]; }

    // Pone las matrices de resultados a su tamaño, llenas de un valor testigo.
    void prepararResultados(double testigo = 0.0)
    {
        esfExtremo.assign(6 * barras.size(), testigo);
        despNudo.assign(3 * nudos.size(), testigo);
        resRotula.assign(2 * barras.size(), testigo);
        gdlNudo.assign(3 * nudos.size(), -77);
    }

    int32_t calcular(int32_t tipo, int32_t nPasos = 1, int32_t paso = 1,
                     KestoFuncion f = kestoPrincipal(), int32_t version = KESTO_VERSION_INTERFAZ)
    {
        const int nn = nN(), nb = nB(), ns = static_cast<int>(secciones.size());
        if (despNudo.size() != 3u * nn || esfExtremo.size() != 6u * nb) prepararResultados();
        std::vector<double> coord(2 * nn), cargaN(3 * nn), cargaB(3 * nb), prop(20 * ns);
        std::vector<int32_t> apoyo(3 * nn), def(6 * nb);
        for (int i = 0; i < nn; ++i) {
            coord[i] = nudos[i].x;
            coord[i + nn] = nudos[i].y;
            for (int k = 0; k < 3; ++k) {
                apoyo[i + nn * k] = nudos[i].apoyo[k];
                cargaN[i + nn * k] = nudos[i].carga[k];
            }
        }
        for (int b = 0; b < nb; ++b) {
            const Barra &br = barras[b];
            const int32_t filas[6] = {br.i, br.j, br.seccion, br.r1, br.r2, br.seccion2};
            for (int k = 0; k < 6; ++k) def[b + nb * k] = filas[k];
            for (int k = 0; k < 3; ++k) cargaB[b + nb * k] = br.carga[k];
        }
        for (int s = 0; s < ns; ++s)
            for (int k = 0; k < 20; ++k) prop[s + ns * k] = secciones[s][k];
        codigo = version;
        f(coord.data(), prop.data(), cargaN.data(), cargaB.data(), esfExtremo.data(),
          despNudo.data(), resRotula.data(), gdlNudo.data(), apoyo.data(), def.data(), nn, nb, ns,
          tipo, &codigo, &iter, nPasos, &paso);
        return codigo;
    }
};

// Cálculo correcto: 0 a 12 cifras significativas perdidas (la rigidez axil frente a la de
// giro ya cuesta unas cuantas en unidades de kp y cm).
inline bool correcto(int32_t estado) { return estado >= 0 && estado <= KESTO_ESTADO_MAX_CIFRAS; }

// Bits iguales (distingue −0 de +0 y compara NaN).
template <class T>
bool mismosBits(const std::vector<T> &a, const std::vector<T> &b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0;
}

// Suma, en ejes globales, de las fuerzas que cada barra recibe de sus nudos, por nudo y
// componente; las barras en su cuerda deformada cuando deformada es true.
inline std::vector<double> sumaEnNudos(const Portico &p, bool deformada)
{
    std::vector<double> suma(3 * p.nN(), 0.0);
    for (int b = 1; b <= p.nB(); ++b) {
        const auto &br = p.barras[b - 1];
        double dx = p.nudos[br.j - 1].x - p.nudos[br.i - 1].x;
        double dy = p.nudos[br.j - 1].y - p.nudos[br.i - 1].y;
        if (deformada) {
            dx += p.desp(1, br.j) - p.desp(1, br.i);
            dy += p.desp(2, br.j) - p.desp(2, br.i);
        }
        const double l = std::hypot(dx, dy), c = dx / l, s = dy / l;
        const int extremos[2] = {br.i, br.j};
        for (int e = 0; e < 2; ++e) {
            const double n = p.esf(1 + 3 * e, b), v = p.esf(2 + 3 * e, b), m = p.esf(3 + 3 * e, b);
            const int nudo = extremos[e] - 1;
            suma[nudo] += n * c - v * s;
            suma[nudo + p.nN()] += n * s + v * c;
            suma[nudo + 2 * p.nN()] += m;
        }
    }
    return suma;
}

} // namespace kesto::pruebas
