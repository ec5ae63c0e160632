// Las reacciones equilibran las cargas aplicadas (suma de fuerzas y de momentos respecto al
// origen) en los ejemplos y en pórticos y celosías generados, con la biblioteca real.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <random>

#include "calculo/fabricaModelos.h"
#include "calculo/leyesBarra.h"
#include "modelo/archivoProyecto.h"
#include "calculo/calculoReal.h"
#include "resultados/reacciones.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

struct Balance {
    double fx = 0, fy = 0, mz = 0;  // reacciones + cargas: debe ser nulo
    double escalaFuerza = 0;        // suma de valores absolutos de las fuerzas
    double escalaMomento = 0;
};

void sumar(Balance &b, double x, double y, double fx, double fy, double mz)
{
    b.fx += fx;
    b.fy += fy;
    const double momento = mz + x * fy - y * fx;
    b.mz += momento;
    b.escalaFuerza += std::abs(fx) + std::abs(fy);
    b.escalaMomento += std::abs(mz) + std::abs(x * fy) + std::abs(y * fx);
}

Balance balance(const Modelo &m)
{
    Balance b;
    for (int n = 1; n <= m.nNudos; ++n) {
        const double x = m.coordNudo(1, n), y = m.coordNudo(2, n);
        sumar(b, x, y, m.cargaNudoComb(1, n), m.cargaNudoComb(2, n), m.cargaNudoComb(3, n));
        if (esApoyo(m, n)) {
            const Reaccion r = ReacSupport(m, n);
            sumar(b, x, y, r.rx, r.ry, r.mz);
        }
    }
    // Cargas repartidas uniformes: su resultante en el centro de la barra. En un cable la
    // primera componente es el pretensado, que no es una carga exterior.
    for (int i = 1; i <= m.nBarras; ++i) {
        const int a = m.defBarra(1, i), c = m.defBarra(2, i);
        const double L = longitudBarra(m, i);
        const double xm = (m.coordNudo(1, a) + m.coordNudo(1, c)) / 2;
        const double ym = (m.coordNudo(2, a) + m.coordNudo(2, c)) / 2;
        const double qx = m.defBarra(4, i) == 2 ? 0.0 : m.cargaBarraComb(1, i);
        sumar(b, xm, ym, qx * L, m.cargaBarraComb(2, i) * L, 0);
    }
    return b;
}

void comprobarEquilibrio(const Modelo &m)
{
    const Balance b = balance(m);
    ASSERT_GT(b.escalaFuerza, 0);
    const double tolF = 1e-9 * b.escalaFuerza, tolM = 1e-9 * b.escalaMomento;
    EXPECT_NEAR(b.fx, 0, tolF);
    EXPECT_NEAR(b.fy, 0, tolF);
    EXPECT_NEAR(b.mz, 0, tolM);
}

// Pórtico de vanos × plantas con pilares empotrados o articulados, vigas cargadas, viento en
// los nudos de la izquierda y, si se pide, diagonales articuladas en el primer vano.
Modelo porticoGenerado(int vanos, int plantas, bool empotrado, bool diagonales, std::mt19937 &azar)
{
    std::uniform_real_distribution<double> luz(300, 800), alto(250, 450), carga(0.5, 5);
    FabricaModelo f;
    const int pilar = f.seccion(2.1e6, 53.8, 8356, 0.42);
    const int viga = f.seccion(2.1e6, 72.7, 11770, 0.57);
    std::vector<double> xs{0};
    for (int v = 0; v < vanos; ++v) xs.push_back(xs.back() + luz(azar));
    std::vector<double> ys{0};
    for (int p = 0; p < plantas; ++p) ys.push_back(ys.back() + alto(azar));
    auto numero = [&](int columna, int fila) { return fila * (vanos + 1) + columna + 1; };
    for (int fila = 0; fila <= plantas; ++fila)
        for (int columna = 0; columna <= vanos; ++columna) {
            const int apoyo = fila == 0 ? 1 : 0;
            f.nudo(xs[columna], ys[fila], apoyo, apoyo, fila == 0 && empotrado ? 1 : 0);
        }
    for (int fila = 1; fila <= plantas; ++fila) {
        for (int columna = 0; columna <= vanos; ++columna)
            f.barra(numero(columna, fila - 1), numero(columna, fila), pilar);
        for (int columna = 0; columna < vanos; ++columna) {
            const int b = f.barra(numero(columna, fila), numero(columna + 1, fila), viga);
            f.cargaBarra(1, b, 0, -carga(azar));
            f.cargaBarra(2, b, 0, -carga(azar));
        }
        f.cargaNudo(1, numero(0, fila), 1000 * carga(azar), 0, 0);
        if (diagonales)
            f.barra(numero(0, fila - 1), numero(1, fila), pilar, 1, 1);
    }
    Modelo m = f.construir();
    m.coefHipotesis(2) = 1.5;
    combinarCargas(m);
    return m;
}

// Celosía de cordones paralelos con barras articuladas y cargas en los nudos del cordón inferior.
Modelo celosiaGenerada(int paneles, std::mt19937 &azar)
{
    std::uniform_real_distribution<double> carga(500, 3000);
    FabricaModelo f;
    const int s = f.seccion(2.1e6, 20, 300, 0.16);
    for (int i = 0; i <= paneles; ++i) {
        const bool extremo = i == 0 || i == paneles;
        f.nudo(200.0 * i, 0, i == 0 ? 1 : 0, extremo ? 1 : 0, 0);
        f.nudo(200.0 * i, 180);
    }
    for (int i = 0; i < paneles; ++i) {
        f.barra(2 * i + 1, 2 * i + 3, s, 1, 1);
        f.barra(2 * i + 2, 2 * i + 4, s, 1, 1);
        f.barra(2 * i + 1, 2 * i + 4, s, 1, 1);
    }
    for (int i = 0; i <= paneles; ++i) f.barra(2 * i + 1, 2 * i + 2, s, 1, 1);
    for (int i = 1; i < paneles; ++i) f.cargaNudo(1, 2 * i + 1, 0, -carga(azar), 0);
    f.cargaNudo(1, 2 * paneles + 2, carga(azar), 0, 0);
    return f.construir();
}

} // namespace

TEST(Equilibrio, EjemplosEnCalculoLineal)
{
    int ejemplos = 0;
    for (const auto &e : std::filesystem::directory_iterator(KESTO_DIR_EJEMPLOS)) {
        if (e.path().extension() != ".kesto") continue;
        SCOPED_TRACE(e.path().string());
        ++ejemplos;
        Modelo m;
        AvisosGrabados a;
        ASSERT_TRUE(abrirProyecto(m, e.path().string(), a));
        ASSERT_TRUE(pruebas::calcular(m, 1, a)) << (a.textos().empty() ? "" : a.textos()[0]);
        comprobarEquilibrio(m);
    }
    EXPECT_GE(ejemplos, 3);
}

TEST(Equilibrio, PorticosYCelosiasGenerados)
{
    std::mt19937 azar(2024);
    const struct {
        int vanos, plantas;
        bool empotrado, diagonales;
    } porticos[] = {{1, 1, true, false}, {3, 2, false, false}, {2, 4, true, true}, {5, 1, false, true}};
    for (const auto &p : porticos) {
        SCOPED_TRACE(std::to_string(p.vanos) + " vanos, " + std::to_string(p.plantas) + " plantas");
        Modelo m = porticoGenerado(p.vanos, p.plantas, p.empotrado, p.diagonales, azar);
        AvisosGrabados a;
        ASSERT_TRUE(pruebas::calcular(m, 1, a)) << (a.textos().empty() ? "" : a.textos()[0]);
        comprobarEquilibrio(m);
    }
    for (int paneles : {2, 6}) {
        SCOPED_TRACE(std::to_string(paneles) + " paneles");
        Modelo m = celosiaGenerada(paneles, azar);
        AvisosGrabados a;
        ASSERT_TRUE(pruebas::calcular(m, 1, a)) << (a.textos().empty() ? "" : a.textos()[0]);
        comprobarEquilibrio(m);
    }
}

// En segundo orden los esfuerzos de extremo van en ejes de la cuerda desplazada: girados con ella,
// las reacciones equilibran las cargas; con la dirección inicial de las barras quedaba un
// desequilibrio horizontal del orden de las propias cargas de viento.
TEST(Equilibrio, PorticoAltoEnSegundoOrden)
{
    std::mt19937 azar(7);
    Modelo m = porticoGenerado(4, 16, true, false, azar);
    AvisosGrabados a;
    ASSERT_TRUE(pruebas::calcular(m, 2, a)) << (a.textos().empty() ? "" : a.textos()[0]);
    ASSERT_EQ(m.tipoCalculo, TipoCalculo::segundoOrden);
    double fx = 0, fy = 0, escala = 0, viento = 0;
    for (int n = 1; n <= m.nNudos; ++n) {
        fx += m.cargaNudoComb(1, n);
        fy += m.cargaNudoComb(2, n);
        viento += m.cargaNudoComb(1, n);
        escala += std::abs(m.cargaNudoComb(1, n)) + std::abs(m.cargaNudoComb(2, n));
        if (esApoyo(m, n)) {
            const Reaccion r = ReacSupport(m, n);
            fx += r.rx;
            fy += r.ry;
        }
    }
    for (int b = 1; b <= m.nBarras; ++b) {
        const double L = longitudBarra(m, b);
        fx += m.cargaBarraComb(1, b) * L;
        fy += m.cargaBarraComb(2, b) * L;
        escala += std::abs(m.cargaBarraComb(1, b) * L) + std::abs(m.cargaBarraComb(2, b) * L);
    }
    ASSERT_GT(viento, 0);
    // El pórtico se desplaza de verdad: el giro de las cuerdas pesa en el resultado.
    double desplMax = 0;
    for (int n = 1; n <= m.nNudos; ++n) desplMax = std::max(desplMax, std::abs(m.despNudo(1, n)));
    EXPECT_GT(desplMax, 1.0);
    EXPECT_NEAR(fx, 0, 1e-4 * viento);
    EXPECT_NEAR(fy, 0, 1e-4 * escala);
}
