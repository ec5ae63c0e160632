// ecuaciones.cpp — resolverSistema: eliminación simétrica L·D·Lᵀ sin pivoteo sobre la matriz
// llena, con el recuento de cifras perdidas, limitada a la envolvente de cada columna.
//
// Igualdad con el triple bucle completo. Las operaciones que se omiten son exactamente las que
// no cambian ningún valor: fuera de la envolvente las entradas valen +0 y siguen valiendo +0
// (a − m·0 = a para a ≠ −0, y la matriz montada desde cero no contiene −0), y las copias al
// triángulo superior que el bucle completo hace en cada actualización solo se leen al fijar
// cada fila, donde se toman de su reflejo. Factores, pivotes, cifras perdidas y solución salen
// idénticos bit a bit, con las mismas operaciones en el mismo orden. Para que m·0 sea siempre
// ±0, un multiplicador o un pivote no finito detiene la factorización
// (KESTO_ESTADO_NO_FINITO), igual que lo haría el bucle completo con estas reglas.
#include "ecuaciones.h"

#include <cmath>
#include <cstddef>

#include "kesto.h"

namespace kesto {
namespace {

constexpr int capacidad = KESTO_MAX_GDL;

// Envolvente de la matriz en curso, base 1: primeraFila[c] es la primera fila con valor no nulo
// de la columna c del triángulo superior (la matriz es simétrica: también la primera columna no
// nula de la fila c del inferior); ultimaFila[i] es la mayor fila r con primeraFila[r] ≤ i.
// Más allá de ultimaFila[i] la fila y la columna i solo tienen ceros, también tras reducir.
int primeraFila[capacidad + 1];
int ultimaFila[capacidad + 1];

// columnaJ(r) −= m·columnaI(r) para r = desde..hasta (base 1); columnas distintas.
void restarMultiplo(double *__restrict columnaJ, const double *__restrict columnaI, double m,
                    int desde, int hasta)
{
    for (int r = desde; r <= hasta; ++r) columnaJ[r - 1] = columnaJ[r - 1] - m * columnaI[r - 1];
}

void calcularEnvolvente(const double *a, int n)
{
    const std::size_t ld = static_cast<std::size_t>(n);
    for (int c = 1; c <= n; ++c) {
        const double *columna = a + ld * static_cast<std::size_t>(c - 1);
        int r = 1;
        while (r < c && columna[r - 1] == 0.0) ++r;
        primeraFila[c] = r;
        ultimaFila[c] = c;
    }
    for (int c = 1; c <= n; ++c)
        if (ultimaFila[primeraFila[c]] < c) ultimaFila[primeraFila[c]] = c;
    for (int i = 2; i <= n; ++i)
        if (ultimaFila[i] < ultimaFila[i - 1]) ultimaFila[i] = ultimaFila[i - 1];
}

} // namespace

int32_t cifrasPerdidas(double dmax, double p)
{
    const double q = std::log10(std::fabs(dmax / p));
    if (std::isnan(q) || q >= 1000.0) return KESTO_ESTADO_NO_FINITO;
    if (q <= -1000.0) return -999; // un pivote que crece no cuesta cifras
    return static_cast<int32_t>(q); // truncado hacia cero
}

int factorizar(double *a, int n, int32_t &estado)
{
    if (n < 1) return 0;
    if (n > capacidad) {
        estado = KESTO_ESTADO_EXCESO_GDL;
        return 0;
    }
    calcularEnvolvente(a, n);
    const std::size_t ld = static_cast<std::size_t>(n);
    auto A = [a, ld](int r, int c) -> double & {
        return a[static_cast<std::size_t>(r - 1) + ld * static_cast<std::size_t>(c - 1)];
    };

    double dmax = A(1, 1);
    for (int i = 1; i <= n; ++i) {
        const double p = A(i, i);
        if (dmax < p) dmax = p;
        if (p == 0.0) {
            estado = KESTO_ESTADO_MECANISMO;
            return i;
        }
        if (!std::isfinite(p)) {
            estado = KESTO_ESTADO_NO_FINITO;
            return i;
        }
        if (i > 1) {
            const int32_t k = cifrasPerdidas(dmax, p);
            if (k > estado) estado = k;
            if (estado > KESTO_ESTADO_MAX_CIFRAS) return i;
        }
        // La parte aún no reducida es simétrica: A(i, j) se lee en su reflejo A(j, i) de la
        // columna i, y el triángulo superior solo se escribe al fijar la fila i (el
        // multiplicador, o el cero reducido que el algoritmo completo habría reflejado allí).
        const int ultima = ultimaFila[i];
        const double *columnaI = &A(1, i); // columnaI[r - 1] = A(r, i)
        for (int j = i + 1; j <= ultima; ++j) {
            const double t = columnaI[j - 1];
            if (t == 0.0) {
                A(i, j) = t;
                continue;
            }
            const double m = t / p;
            if (!std::isfinite(m)) {
                estado = KESTO_ESTADO_NO_FINITO;
                return i;
            }
            A(i, j) = m;
            restarMultiplo(&A(1, j), columnaI, m, j, ultima);
        }
    }
    return n;
}

void resolverSistema(double *a, double *b, int n, int32_t &estado)
{
    if (n < 1) return;
    factorizar(a, n, estado);
    if (estado > KESTO_ESTADO_MAX_CIFRAS) return;

    const std::size_t ld = static_cast<std::size_t>(n);
    auto A = [a, ld](int r, int c) {
        return a[static_cast<std::size_t>(r - 1) + ld * static_cast<std::size_t>(c - 1)];
    };

    // Reducción hacia delante.
    for (int i = 1; i <= n; ++i) {
        const double bi = b[i - 1];
        for (int j = i + 1; j <= ultimaFila[i]; ++j) b[j - 1] -= A(i, j) * bi;
        b[i - 1] = bi / A(i, i);
    }

    // Sustitución hacia atrás, en el orden j = i + 1..n. Los términos que faltan tras la
    // envolvente son +0·b(j): solo pueden cambiar un −0 en +0, y así se reproduce.
    for (int i = n - 1; i >= 1; --i) {
        const int ultima = ultimaFila[i];
        for (int j = i + 1; j <= ultima; ++j) b[i - 1] -= A(i, j) * b[j - 1];
        if (b[i - 1] == 0.0 && std::signbit(b[i - 1])) {
            for (int j = ultima + 1; j <= n; ++j) {
                if (std::signbit(b[j - 1])) {
                    b[i - 1] = 0.0;
                    break;
                }
            }
        }
    }

    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(b[i])) {
            estado = KESTO_ESTADO_NO_FINITO;
            return;
        }
    }
}

double normaVector(const double *v, int n)
{
    double s = 0.0;
    for (int i = 0; i < n; ++i) s += v[i] * v[i];
    return std::sqrt(s);
}

} // namespace kesto
