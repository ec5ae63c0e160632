// barras.cpp — pasada de cargas (cargasBarras: esfuerzos de empotramiento corregidos por las
// rótulas, temperatura y pretensado, con su registroBarra) y pasada de rigidez (rigidezBarras:
// matriz 6 × 6 de cada barra con rótulas condensadas y términos geométricos, y montaje).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#include "interno.h"

namespace kesto {
namespace {

// Valores de la sección y constantes de la barra, siempre sobre la longitud sin deformar.
struct ConstantesBarra {
    double e, alfa, fy, area, inercia;
    double dx0, dy0, l0;
    double k1, kc, k2, ka; // kp·cm (flexión) y kp/cm (axil)
    double mp, np;         // momento plástico y axil de agotamiento
};

ConstantesBarra constantesBarra(const Llamada &ll, int b)
{
    ConstantesBarra k{};
    const int s = ll.defBarra(3, b);
    const int i = ll.defBarra(1, b);
    const int j = ll.defBarra(2, b);
    k.e = ll.propSeccion(1, s);
    k.alfa = ll.propSeccion(2, s);
    k.fy = ll.propSeccion(3, s);
    k.area = ll.propSeccion(4, s);
    k.inercia = ll.propSeccion(5, s);
    const double w = ll.propSeccion(18, s) == 1.0 ? ll.propSeccion(9, s) : ll.propSeccion(6, s);
    const double f = ll.propSeccion(20, s) == 0.0 ? 1.0 : ll.propSeccion(20, s);

    k.dx0 = ll.coordNudo(1, j) - ll.coordNudo(1, i);
    k.dy0 = ll.coordNudo(2, j) - ll.coordNudo(2, i);
    k.l0 = std::sqrt(k.dx0 * k.dx0 + k.dy0 * k.dy0);

    k.ka = k.e * k.area / k.l0;
    k.k1 = 4 * k.e * k.inercia / k.l0;
    k.kc = 2 * k.e * k.inercia / k.l0;
    k.k2 = 4 * k.e * k.inercia / k.l0;
    k.mp = k.fy * w * f;
    k.np = k.area * k.fy;
    return k;
}

// Cuerda actual: la deformada en segundo orden, la inicial en el cálculo lineal.
struct Cuerda {
    double l, c, s;
};

Cuerda cuerdaActual(const Llamada &ll, const Trabajo &tr, const ConstantesBarra &k,
                    const int32_t g[6])
{
    double dx = k.dx0;
    double dy = k.dy0;
    if (ll.tipoCalculo >= 2) {
        double d[6];
        desplazamientosBarra(tr, g, d);
        dx = k.dx0 - d[0] + d[3];
        dy = k.dy0 - d[1] + d[4];
    }
    const double l = std::sqrt(dx * dx + dy * dy);
    return {l, dx / l, dy / l};
}

double conSigno(double valor, int32_t codigo) { return codigo < 0 ? -valor : valor; }

// Esfuerzos de empotramiento F(1..6) de la barra b en ejes locales, corregidos por las rótulas.
void empotramiento(const Llamada &ll, double lambda, int b, const ConstantesBarra &k,
                   const Cuerda &cu, double F[6])
{
    const int32_t r1 = ll.defBarra(4, b);
    const int32_t r2 = ll.defBarra(5, b);
    const bool cable = r1 == 2;
    const double l0 = k.l0;

    double qx = (ll.cargaBarraComb(1, b) * cu.c + ll.cargaBarraComb(2, b) * cu.s) * lambda;
    double qy = (ll.cargaBarraComb(2, b) * cu.c - ll.cargaBarraComb(1, b) * cu.s) * lambda;
    if (cable) qx = qy = 0.0;

    const double l02 = l0 * l0;
    F[0] = -qx * l0 / 2;
    F[1] = -qy * l0 / 2;
    F[2] = -qy * l02 / 12;
    F[3] = F[0];
    F[4] = F[1];
    F[5] = qy * l02 / 12;

    // Momentos en los extremos liberados: 0, o el plástico en el cálculo plástico.
    const bool plastico = ll.tipoCalculo == 3;
    const bool p1 = plastico && (r1 == 3 || r1 == -3);
    const bool p2 = plastico && (r2 == 3 || r2 == -3);
    if (r1 != 0 && r2 == 0) {
        const double m1 = p1 ? conSigno(k.mp, r1) : 0.0;
        const double delta = m1 - F[2];
        F[5] += delta * k.kc / k.k1;
        F[1] += (k.kc / k.k1 + 1) * delta / l0;
        F[4] -= (k.kc / k.k1 + 1) * delta / l0;
        F[2] = m1;
    } else if (r1 == 0 && r2 != 0) {
        const double m2 = p2 ? conSigno(k.mp, r2) : 0.0;
        const double delta = m2 - F[5];
        F[2] += delta * k.kc / k.k1;
        F[1] += (k.kc / k.k1 + 1) * delta / l0;
        F[4] -= (k.kc / k.k1 + 1) * delta / l0;
        F[5] = m2;
    } else if (r1 != 0 && r2 != 0) {
        const bool ambas = p1 && p2;
        const double m1 = ambas ? conSigno(k.mp, r1) : 0.0;
        const double m2 = ambas ? conSigno(k.mp, r2) : 0.0;
        F[2] = m1;
        F[5] = m2;
        F[1] += (m1 + m2) / l0;
        F[4] -= (m1 + m2) / l0;
    }

    const double t = ll.cargaBarraComb(3, b) * lambda;
    if (t != 0.0) {
        const double nt = t * k.alfa * k.ka * l0; // E·A·α·T
        F[0] += nt;
        F[3] -= nt;
    }

    if (cable) {
        const double p = ll.cargaBarraComb(1, b) * lambda;
        if (p != 0.0) {
            F[0] -= p;
            F[3] += p;
        }
    }
}

// Suma la matriz K de una barra a rigidezGlobal en las posiciones con ecuación.
void ensamblar(Trabajo &tr, const int32_t g[6], const double K[6][6])
{
    const std::size_t n = static_cast<std::size_t>(tr.nGdl);
    for (int q = 0; q < 6; ++q) {
        if (g[q] <= 0) continue;
        double *columna = tr.rigidezGlobal + n * static_cast<std::size_t>(g[q] - 1);
        for (int p = 0; p < 6; ++p)
            if (g[p] > 0) columna[g[p] - 1] += K[p][q];
    }
}

} // namespace

void cargasBarras(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux)
{
    if (!aux.rebobinar()) {
        ll.estado = KESTO_ESTADO_FALLO_AUXILIAR;
        return;
    }
    for (int b = 1; b <= ll.nBarras; ++b) {
        if (ll.defBarra(6, b) != 0) {
            ll.estado = KESTO_ESTADO_RECHAZADO;
            return;
        }
        RegistroBarra r{};
        gdlDeBarra(ll, b, r.gdlBarra);
        const ConstantesBarra k = constantesBarra(ll, b);
        const Cuerda cu = cuerdaActual(ll, tr, k, r.gdlBarra);
        empotramiento(ll, tr.factorCarga, b, k, cu, r.f);

        r.nudoI = ll.defBarra(1, b);
        r.nudoJ = ll.defBarra(2, b);
        r.r1 = ll.defBarra(4, b);
        r.r2 = ll.defBarra(5, b);
        r.k1 = k.k1;
        r.kc = k.kc;
        r.k2 = k.k2;
        r.ka = k.ka;
        r.mp1 = k.mp;
        r.mp2 = k.mp;
        r.np = k.np;
        if (!aux.escribir(r)) {
            ll.estado = KESTO_ESTADO_FALLO_AUXILIAR;
            return;
        }
        for (int p = 0; p < 6; ++p) ll.esfExtremo(p + 1, b) = r.f[p];
    }
}

namespace {

// Las páginas de la matriz que el proceso aún no ha tocado se piden al sistema de una vez:
// ponerlas a cero una a una cuesta una interrupción por página. Si el sistema no sabe hacerlo,
// se piden al tocarlas, como siempre.
void prepararPaginas(void *inicio, std::size_t bytes)
{
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    const long pagina = ::sysconf(_SC_PAGESIZE);
    if (pagina <= 0 || bytes == 0) return;
    const auto p = reinterpret_cast<std::uintptr_t>(inicio);
    const auto primera = p - p % static_cast<std::uintptr_t>(pagina);
    ::madvise(reinterpret_cast<void *>(primera), p + bytes - primera, MADV_POPULATE_WRITE);
#else
    static_cast<void>(inicio);
    static_cast<void>(bytes);
#endif
}

} // namespace

void rigidezBarras(Llamada &ll, Trabajo &tr)
{
    const std::size_t n = static_cast<std::size_t>(tr.nGdl);
    // La matriz empieza a cero: se borra lo escrito antes y lo nunca tocado ya está a cero.
    prepararPaginas(tr.rigidezGlobal, n * n * sizeof(double));
    std::memset(tr.rigidezGlobal, 0, std::min(n * n, tr.rigidezEscrita) * sizeof(double));
    tr.rigidezEscrita = std::max(tr.rigidezEscrita, n * n);

    const bool segundoOrden = ll.tipoCalculo >= 2;
    for (int b = 1; b <= ll.nBarras; ++b) {
        if (ll.defBarra(6, b) != 0) {
            ll.estado = KESTO_ESTADO_RECHAZADO;
            return;
        }
        const int32_t r1 = ll.defBarra(4, b);
        const int32_t r2 = ll.defBarra(5, b);
        int32_t g[6];
        gdlDeBarra(ll, b, g);
        const ConstantesBarra k = constantesBarra(ll, b);
        const Cuerda cu = cuerdaActual(ll, tr, k, g);
        const double l = cu.l, c = cu.c, s = cu.s;
        double k1 = k.k1, kc = k.kc, k2 = k.k2;
        const double ka = k.ka;

        // Términos geométricos del axil actual (positivo a tracción).
        double axil = 0.0;
        if (segundoOrden) {
            axil = ll.esfExtremo(4, b);
            if (r1 == 2 && *ll.iterCalculo == 0) {
                axil = ll.cargaBarraComb(1, b);
                if (axil == 0.0) axil = 0.25 * ka * tr.factorCarga;
            }
            k1 += (2.0 / 15.0) * axil * l;
            k2 += (2.0 / 15.0) * axil * l;
            kc -= axil * l / 30;
        }

        // Condensación de las rótulas; un cable conserva solo su rigidez axil.
        if (r1 != 0 && r2 == 0) {
            k2 = k2 - kc * kc / k1;
            k1 = 0.0;
            kc = 0.0;
        } else if (r1 == 0 && r2 != 0) {
            k1 = k1 - kc * kc / k2;
            k2 = 0.0;
            kc = 0.0;
        } else if (r1 != 0 && r2 != 0) {
            k1 = k2 = kc = 0.0;
        }

        // Matriz cinemática: giros de los extremos respecto de la cuerda y alargamiento.
        const double B[6][3] = {{-s / l, -s / l, -c}, {c / l, c / l, -s}, {1, 0, 0},
                                {s / l, s / l, c},    {-c / l, -c / l, s}, {0, 1, 0}};
        double K[6][6];
        for (int p = 0; p < 6; ++p) {
            for (int q = p; q < 6; ++q) {
                K[p][q] = B[p][0] * (k1 * B[q][0] + kc * B[q][1]) +
                          B[p][1] * (kc * B[q][0] + k2 * B[q][1]) + B[p][2] * ka * B[q][2];
                K[q][p] = K[p][q];
            }
        }

        if (segundoOrden) {
            const double g1 = axil * (s * s) / l;
            const double g2 = -axil * c * s / l;
            const double g3 = axil * (c * c) / l;
            K[0][0] += g1;
            K[3][3] += g1;
            K[0][1] += g2;
            K[1][0] += g2;
            K[3][4] += g2;
            K[4][3] += g2;
            K[1][1] += g3;
            K[4][4] += g3;
            K[0][3] -= g1;
            K[3][0] -= g1;
            K[0][4] -= g2;
            K[4][0] -= g2;
            K[1][3] -= g2;
            K[3][1] -= g2;
            K[1][4] -= g3;
            K[4][1] -= g3;
        }

        ensamblar(tr, g, K);
    }
}

} // namespace kesto
