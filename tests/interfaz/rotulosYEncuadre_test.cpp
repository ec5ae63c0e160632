// Dibujo de los ejemplos tal como lo ve el usuario: textos que no tocan las barras, encuadre que
// deja dentro diagramas y cargas, y deformada de la viga continua que se ve.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calculo/calculoReal.h"
#include "interfaz/diagramas.h"
#include "interfaz/dibujo.h"
#include "interfaz/lienzo.h"
#include "interfaz/rotulos.h"
#include "interfaz/vista.h"
#include "modelo/archivoProyecto.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

using namespace kesto;
using Tipo = LienzoGrabado::Tipo;
using Primitiva = LienzoGrabado::Primitiva;

namespace {

// Un ejemplo calculado en lineal, encuadrado y con las escalas automáticas, como tras el menú.
struct Ejemplo {
    Modelo m;
    Seleccion sel;
    EstadoVista v;
    LienzoGrabado l;

    explicit Ejemplo(const char *nombre)
    {
        AvisosGrabados a;
        EXPECT_TRUE(abrirProyecto(m, std::string(KESTO_DIR_EJEMPLOS) + "/" + nombre + ".kesto", a));
        EXPECT_TRUE(pruebas::calcular(m, 1, a));
        sel.vaciar(m);
        vbescalasBase(v, m);
        escalasIniciales(v);
        escalaFondo(v, l);
        ajustaEscalas(v, m);
    }

    void dibujar()
    {
        l.vaciar();
        salidasGraficas(v, m, sel, l);
    }

    // Las barras en el lienzo, con la transformación del último dibujo.
    std::vector<SegmentoLienzo> barras() const
    {
        std::vector<SegmentoLienzo> r;
        for (int b = 1; b <= m.nBarras; ++b) {
            const int i = m.defBarra(1, b), j = m.defBarra(2, b);
            r.push_back({lienzoX(v, m.coordNudo(1, i)), lienzoY(v, m.coordNudo(2, i)),
                         lienzoX(v, m.coordNudo(1, j)), lienzoY(v, m.coordNudo(2, j))});
        }
        return r;
    }
};

// Distancia de un punto a un segmento.
double distancia(double u, double w, const SegmentoLienzo &s)
{
    const double du = s.u2 - s.u1, dv = s.v2 - s.v1;
    const double l2 = du * du + dv * dv;
    const double t = l2 > 0 ? std::clamp(((u - s.u1) * du + (w - s.v1) * dv) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(u - (s.u1 + t * du), w - (s.v1 + t * dv));
}

// Distancia de un segmento a una caja: 0 si la cruza; si no, la menor de las esquinas al
// segmento y de los extremos del segmento a la caja.
double distancia(const CajaLienzo &c, const SegmentoLienzo &s)
{
    if (tocaSegmento(c, s, 0)) return 0;
    double d = 1e300;
    for (double u : {c.u1, c.u2})
        for (double w : {c.v1, c.v2}) d = std::min(d, distancia(u, w, s));
    for (const auto &[u, w] : {std::pair{s.u1, s.v1}, std::pair{s.u2, s.v2}}) {
        const double du = std::max({c.u1 - u, u - c.u2, 0.0});
        const double dv = std::max({c.v1 - w, w - c.v2, 0.0});
        d = std::min(d, std::hypot(du, dv));
    }
    return d;
}

CajaLienzo cajaDe(const Primitiva &p)
{
    LienzoGrabado medida;
    medida.tamanoLetra(p.tamanoLetra);
    return cajaTexto(p.u1, p.v1, medida.anchoTexto(p.texto), medida.altoTexto(p.texto));
}

} // namespace

TEST(Rotulos, NingunTextoDelPorticoTocaUnaBarra)
{
    Ejemplo e("portico");
    Interruptores &i = e.v.interruptores;
    // Con los axiles la numeración de barras se apaga (regla del menú); sin ellos, barras y
    // secciones.
    struct Caso {
        const char *nombre;
        bool axiles, barras, seccion;
        std::size_t textos;
    } casos[] = {{"axiles y nudos", true, false, false, 9 + 10},
                 {"nudos, barras y secciones", false, true, true, 9 + 10 + 10}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        i.mostrarNudos = true;
        i.mostrarAxial = c.axiles;
        i.mostrarBarras = c.barras;
        i.mostrarSeccion = c.seccion;
        i.mostrarSustentaciones = true;
        e.dibujar();
        const auto textos = e.l.deTipo(Tipo::Texto);
        ASSERT_EQ(textos.size(), c.textos);
        const auto barras = e.barras();
        for (const Primitiva &t : textos) {
            const CajaLienzo caja = cajaDe(t);
            for (std::size_t b = 0; b < barras.size(); ++b)
                EXPECT_GE(distancia(caja, barras[b]), 1.0)
                    << "\"" << t.texto << "\" en (" << t.u1 << ", " << t.v1 << ") y la barra "
                    << b + 1;
        }
        // Los números de los nudos de la base quedan fuera del rayado del empotramiento, que
        // llega 8 unidades por debajo del nudo.
        for (int n = 1; n <= 3; ++n) {
            const CajaLienzo caja = cajaDe(textos[static_cast<std::size_t>(n - 1)]);
            const double u = lienzoX(e.v, e.m.coordNudo(1, n));
            const double w = lienzoY(e.v, e.m.coordNudo(2, n));
            EXPECT_FALSE(tocaCaja(caja, CajaLienzo{u - 24, w - 8, u + 24, w}, 1.0)) << n;
        }
    }
}

TEST(Encuadre, ConTodosLosDiagramasYLasCargasTodoQuedaDentro)
{
    Ejemplo e("portico");
    const VentanaActual estructura = e.v.vistaActual;
    Interruptores &i = e.v.interruptores;
    i.mostrarNudos = i.dibujaCargas = i.mostrarSustentaciones = true;
    i.mostrarAxial = i.mostrarCortante = i.mostrarFlector = i.mostrarDeformadaReal = true;

    // Sin encuadrar, los flectores de los pilares y las flechas del viento se salen.
    e.dibujar();
    const auto fuera = [&e](double margen) {
        const double ox = e.v.t.origenX, oy = e.v.t.origenY;
        const double mu = margen * Lienzo::kAncho, mv = margen * Lienzo::kAlto;
        int n = 0;
        for (const Primitiva &p : e.l.primitivas) {
            if (p.tipo == Tipo::Borrar) continue;
            CajaLienzo c{p.u1 - p.radio, p.v1 - p.radio, p.u1 + p.radio, p.v1 + p.radio};
            if (p.tipo == Tipo::Linea)
                c = {std::min(p.u1, p.u2), std::min(p.v1, p.v2), std::max(p.u1, p.u2),
                     std::max(p.v1, p.v2)};
            if (p.tipo == Tipo::Texto) c = cajaDe(p);
            if (c.u1 < ox + mu || c.u2 > ox + Lienzo::kAncho - mu || c.v2 > oy - mv ||
                c.v1 < oy - Lienzo::kAlto + mv)
                ++n;
        }
        return n;
    };
    EXPECT_GT(fuera(0), 0);

    e.l.vaciar();
    encuadrar(e.v, e.m, e.sel, e.l);
    EXPECT_EQ(fuera(kMargenEncuadre), 0);
    // Encuadrar otra vez no cambia nada.
    const VentanaActual primera = e.v.vistaActual;
    e.l.vaciar();
    encuadrar(e.v, e.m, e.sel, e.l);
    EXPECT_EQ(e.v.vistaActual.ancho, primera.ancho);
    EXPECT_EQ(e.v.vistaActual.alto, primera.alto);

    // La estructura sola se encuadra como siempre.
    i = Interruptores{};
    i.mostrarNudos = true;
    e.l.vaciar();
    encuadrar(e.v, e.m, e.sel, e.l);
    EXPECT_EQ(e.v.vistaActual.sup, estructura.sup);
    EXPECT_EQ(e.v.vistaActual.izq, estructura.izq);
    EXPECT_EQ(e.v.vistaActual.ancho, estructura.ancho);
    EXPECT_EQ(e.v.vistaActual.alto, estructura.alto);
}

TEST(Deformada, LaVigaContinuaMuestraSuFlecha)
{
    // Todos sus nudos están sobre apoyos: solo la flecha de los vanos dice la escala.
    Ejemplo e("viga");
    Interruptores &i = e.v.interruptores;
    i = Interruptores{};
    i.mostrarDeformadaReal = true;
    e.dibujar();
    const auto lineas = e.l.deTipo(Tipo::Linea);
    ASSERT_FALSE(lineas.empty());
    // La viga está en y = 0: la mayor separación de la deformada dibujada, en el lienzo.
    const double eje = lienzoY(e.v, 0);
    double mayor = 0;
    for (const Primitiva &p : lineas)
        mayor = std::max({mayor, std::abs(p.v1 - eje), std::abs(p.v2 - eje)});
    EXPECT_GE(mayor, 0.05 * Lienzo::kAlto);
    EXPECT_LE(mayor, 0.10 * Lienzo::kAlto + 1e-6);
}

TEST(Deformada, PorticoYCerchaConservanLaEscalaDeSusNudos)
{
    for (const char *nombre : {"portico", "cercha"}) {
        SCOPED_TRACE(nombre);
        Ejemplo e(nombre);
        double mD = 0.001;
        for (int b = 1; b <= e.m.nBarras; ++b)
            for (int k = 1; k <= 2; ++k)
                for (int c = 1; c <= 2; ++c)
                    mD = std::max(mD, std::abs(e.m.despNudo(c, e.m.defBarra(k, b))));
        EXPECT_EQ(e.v.escalaDeformada, e.v.t.altoVisible / mD / 50);
    }
}
