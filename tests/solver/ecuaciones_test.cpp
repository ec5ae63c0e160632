// ecuaciones_test.cpp — resolverSistema: casos de referencia del recuento de cifras perdidas e
// igualdad bit a bit con el triple bucle completo sobre matrices simétricas en banda al azar.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "ecuaciones.h"
#include "kesto.h"

namespace {

using kesto::resolverSistema;

struct Sistema {
    std::vector<double> a, b;
    int n = 0;
};

Sistema diagonal(std::initializer_list<double> d, std::initializer_list<double> b)
{
    Sistema s;
    s.n = static_cast<int>(d.size());
    s.a.assign(static_cast<std::size_t>(s.n) * s.n, 0.0);
    int i = 0;
    for (double v : d) {
        s.a[i + s.n * i] = v;
        ++i;
    }
    s.b = b;
    return s;
}

TEST(ResolverSistema, CasosDeReferencia)
{
    {   // 1 × 1: sin recuento de cifras
        Sistema s = diagonal({4.0}, {2.0});
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(s.b[0], 0.5);
    }
    {   // 1 × 1 nula: mecanismo
        Sistema s = diagonal({0.0}, {1.0});
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, KESTO_ESTADO_MECANISMO);
    }
    {   // log10(5·10⁵) = 5,7: se pierden 5 cifras y la solución es exacta
        Sistema s = diagonal({1.0, 2e-6}, {3.0, 4e-6});
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, 5);
        EXPECT_EQ(s.b[0], 3.0);
        EXPECT_EQ(s.b[1], 2.0);
    }
    {   // 14 cifras: se detiene, sin solución
        Sistema s = diagonal({1.0, 2e-15}, {1.0, 1.0});
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, 14);
    }
    {   // diagonal 1 y −1: sin queja
        Sistema s = diagonal({1.0, -1.0}, {1.0, 1.0});
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, 0);
        EXPECT_EQ(s.b[0], 1.0);
        EXPECT_EQ(s.b[1], -1.0);
    }
    {   // un pivote negativo se mide por su valor absoluto
        Sistema s = diagonal({1.0, -1e-6}, {1.0, 1.0});
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, 6);
    }
    {   // filas 2 y 3 iguales: pivote exactamente nulo tras eliminar
        Sistema s;
        s.n = 3;
        s.a = {4, 2, 2, 2, 3, 3, 2, 3, 3};
        s.b = {1, 1, 1};
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, KESTO_ESTADO_MECANISMO);
    }
    {   // el estado solo sube: entra 7, la matriz pierde 3 cifras, sale 7
        Sistema s = diagonal({1.0, 5e-4}, {1.0, 1.0});
        int32_t estado = 7;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, 7);
        Sistema t = diagonal({1.0, 5e-4}, {1.0, 1.0});
        estado = 0;
        resolverSistema(t.a.data(), t.b.data(), t.n, estado);
        EXPECT_EQ(estado, 3);
    }
}

TEST(ResolverSistema, ValoresNoFinitosTerminanSinConversionIndefinida)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(kesto::cifrasPerdidas(1.0, nan), KESTO_ESTADO_NO_FINITO);
    EXPECT_EQ(kesto::cifrasPerdidas(1e300, 1e-300), KESTO_ESTADO_NO_FINITO); // cociente infinito
    EXPECT_LE(kesto::cifrasPerdidas(-1e-300, -1e300), 0); // cociente 0: pivote que crece
    EXPECT_EQ(kesto::cifrasPerdidas(1.0, 2e-6), 5);

    for (double malo : {nan, inf}) {
        for (int fila : {0, 1}) { // en el primer pivote o en uno posterior
            Sistema s = diagonal({1.0, 1.0}, {1.0, 1.0});
            s.a[fila * 3] = malo;
            int32_t estado = 0;
            resolverSistema(s.a.data(), s.b.data(), s.n, estado);
            EXPECT_EQ(estado, KESTO_ESTADO_NO_FINITO) << malo << " en la fila " << fila + 1;
        }
    }
    {   // desbordamiento en la sustitución: solución no finita
        Sistema s = diagonal({1e-300, 1.0}, {1e300, 1.0});
        int32_t estado = 0;
        resolverSistema(s.a.data(), s.b.data(), s.n, estado);
        EXPECT_EQ(estado, KESTO_ESTADO_NO_FINITO);
    }
}

// Referencia: el algoritmo completo, sin envolvente, con las mismas reglas.
int32_t cifrasReferencia(double dmax, double p)
{
    const double q = std::log10(std::fabs(dmax / p));
    if (std::isnan(q) || q >= 1000.0) return KESTO_ESTADO_NO_FINITO;
    if (q <= -1000.0) return -999;
    return static_cast<int32_t>(q);
}

void resolverTripleBucle(double *a, double *b, int n, int32_t &estado)
{
    auto A = [a, n](int r, int c) -> double & { return a[(r - 1) + static_cast<std::size_t>(n) * (c - 1)]; };
    double dmax = A(1, 1);
    for (int i = 1; i <= n; ++i) {
        const double p = A(i, i);
        if (dmax < p) dmax = p;
        if (p == 0.0) { estado = KESTO_ESTADO_MECANISMO; return; }
        if (!std::isfinite(p)) { estado = KESTO_ESTADO_NO_FINITO; return; }
        if (i > 1) {
            const int32_t k = cifrasReferencia(dmax, p);
            if (k > estado) estado = k;
            if (estado > 12) return;
        }
        for (int j = i + 1; j <= n; ++j) {
            const double t = A(i, j);
            if (t == 0.0) continue;
            const double m = t / p;
            if (!std::isfinite(m)) { estado = KESTO_ESTADO_NO_FINITO; return; }
            A(i, j) = m;
            for (int r = j; r <= n; ++r) {
                const double v = A(r, j) - A(i, j) * A(r, i);
                A(r, j) = v;
                A(j, r) = v;
            }
        }
    }
    for (int i = 1; i <= n; ++i) {
        for (int j = i + 1; j <= n; ++j) b[j - 1] -= A(i, j) * b[i - 1];
        b[i - 1] = b[i - 1] / A(i, i);
    }
    for (int i = n - 1; i >= 1; --i)
        for (int j = i + 1; j <= n; ++j) b[i - 1] -= A(i, j) * b[j - 1];
    for (int i = 0; i < n; ++i)
        if (!std::isfinite(b[i])) { estado = KESTO_ESTADO_NO_FINITO; return; }
}

// Matriz simétrica con envolvente variable: columna c llena desde la fila primera[c], con
// huecos a cero dentro; diagonal dominante o no, positiva o de signo cualquiera, escalada para
// perder cifras, y a veces con dos filas iguales.
Sistema sistemaAlAzar(std::mt19937_64 &azar, int n)
{
    std::uniform_real_distribution<double> u(-1.0, 1.0);
    std::uniform_int_distribution<int> banda(0, std::max(1, n / 4));
    std::uniform_int_distribution<int> tipo(0, 5);
    std::bernoulli_distribution hueco(0.2);
    Sistema s;
    s.n = n;
    s.a.assign(static_cast<std::size_t>(n) * n, 0.0);
    auto A = [&s, n](int r, int c) -> double & { return s.a[(r - 1) + static_cast<std::size_t>(n) * (c - 1)]; };
    const int clase = tipo(azar);
    for (int c = 1; c <= n; ++c) {
        const int primera = std::max(1, c - banda(azar));
        for (int r = primera; r < c; ++r) {
            const double v = hueco(azar) ? 0.0 : u(azar);
            A(r, c) = v;
            A(c, r) = v;
        }
    }
    for (int c = 1; c <= n; ++c) {
        double suma = 0.0;
        for (int r = 1; r <= n; ++r)
            if (r != c) suma += std::fabs(A(r, c));
        const double signo = (clase == 1 || clase == 4) && u(azar) < 0 ? -1.0 : 1.0;
        A(c, c) = clase == 2 ? u(azar) : signo * (suma + 0.5 + std::fabs(u(azar)));
    }
    if (clase >= 3) { // escala D·A·D con factores de hasta 10⁻⁹: pierde cifras
        std::uniform_real_distribution<double> exponente(-9.0, 0.0);
        std::vector<double> d(n);
        for (double &x : d) x = std::pow(10.0, exponente(azar));
        for (int c = 1; c <= n; ++c)
            for (int r = 1; r <= n; ++r) A(r, c) *= d[r - 1] * d[c - 1];
    }
    if (clase == 5 && n >= 3) { // filas k y k+1 iguales
        const int k = 1 + static_cast<int>(azar() % static_cast<unsigned>(n - 1));
        for (int r = 1; r <= n; ++r) A(r, k + 1) = A(r, k);
        for (int c = 1; c <= n; ++c) A(k + 1, c) = A(k, c);
        A(k + 1, k + 1) = A(k, k);
        A(k, k + 1) = A(k, k);
        A(k + 1, k) = A(k, k);
    }
    s.b.resize(n);
    for (double &x : s.b) {
        x = u(azar);
        if (x == 0.0) x = 0.25;
    }
    return s;
}

TEST(ResolverSistema, EnvolventeIgualBitABitAlTripleBucle)
{
    std::mt19937_64 azar(20240611);
    std::uniform_int_distribution<int> tamano(1, 60);
    std::uniform_int_distribution<int> estadoInicial(0, 12);
    int correctos = 0, perdidas = 0, detenidos = 0, mecanismos = 0;
    for (int caso = 0; caso < 3000; ++caso) {
        const int n = caso < 6 ? (caso % 2 ? 500 : 300) : tamano(azar);
        Sistema s = sistemaAlAzar(azar, n);
        Sistema r = s;
        int32_t estado = caso % 4 == 0 ? estadoInicial(azar) : 0;
        int32_t estadoRef = estado;
        resolverSistema(s.a.data(), s.b.data(), n, estado);
        resolverTripleBucle(r.a.data(), r.b.data(), n, estadoRef);
        ASSERT_EQ(estado, estadoRef) << "caso " << caso << ", n = " << n;
        if (estado <= KESTO_ESTADO_MAX_CIFRAS) {
            ASSERT_EQ(std::memcmp(s.a.data(), r.a.data(), s.a.size() * sizeof(double)), 0)
                << "factores distintos, caso " << caso;
            ASSERT_EQ(std::memcmp(s.b.data(), r.b.data(), s.b.size() * sizeof(double)), 0)
                << "solución distinta, caso " << caso;
        } else {
            // Factorización detenida: pivotes y triángulo inferior iguales; del superior solo
            // cuentan las filas ya fijadas, y la solución no está definida.
            for (int c = 1; c <= n; ++c)
                ASSERT_EQ(std::memcmp(&s.a[(c - 1) * (n + 1)], &r.a[(c - 1) * (n + 1)],
                                      (n - c + 1) * sizeof(double)), 0)
                    << "columna " << c << " distinta, caso " << caso;
        }
        if (estado == 0) ++correctos;
        else if (estado <= 12) ++perdidas;
        else if (estado == KESTO_ESTADO_MECANISMO) ++mecanismos;
        else ++detenidos;
    }
    // El generador recorre todos los desenlaces.
    EXPECT_GT(correctos, 0);
    EXPECT_GT(perdidas, 0);
    EXPECT_GT(detenidos, 0);
    EXPECT_GT(mecanismos, 0);
}

} // namespace
