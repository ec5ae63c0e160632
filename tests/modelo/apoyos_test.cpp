// Pruebas de sustentación y uniones: nudos y barras seleccionados, avisos y preselección.
#include <gtest/gtest.h>

#include "comun/avisos.h"
#include "modelo/apoyos.h"

#include "apoyo/seleccion.h"

using namespace kesto;
using kesto::pruebas::seleccion;

namespace {
// Cuatro nudos en fila, tres barras; el nudo 1 empotrado y la barra 2 con una rótula.
Modelo enFila()
{
    // Bar b runs from node b to node b+1. Row 3 of defBarra gets the value 1 for every bar. Rows 4
    // and 5 hold the start and end union codes, as the checks in the unions tests show. The (5, 2)
    // entry set below is the hinge that an unselected bar must keep.
    Modelo m;
    m.nNudos = 4;
    m.nBarras = 3;
    // Two coordinate rows by four nodes, with only X filled: the nodes sit at X = 0, 100, 200 and
    // 300 on one line.
    m.coordNudo.recrear(2, 4);
    m.apoyoNudo.recrear(3, 4);
    for (int n = 1; n <= 4; ++n) m.coordNudo(1, n) = 100.0 * (n - 1);
    for (int k = 1; k <= 3; ++k) m.apoyoNudo(k, 1) = 1;
    // Node 3 is also restrained in X. In the rejected case this gives the comparison with `antes`
    // a prior value (1, 0, 0) that differs from both zero and the requested (0, 0, 1).
    m.apoyoNudo(1, 3) = 1;
    m.defBarra.recrear(6, 3);
    for (int b = 1; b <= 3; ++b) {
        m.defBarra(1, b) = b;
        m.defBarra(2, b) = b + 1;
        m.defBarra(3, b) = 1;
    }
    m.defBarra(5, 2) = 1;
    // The load tables are sized but left at zero; the tests below plant single values in them.
    m.cargaBarraHip.recrear(10, 3, 3);
    m.cargaNudoHip.recrear(10, 3, 4);
    return m;
}
} // namespace

// Each case asks for the same three flags on nodes 1–3 of the four. When asignarSustentacion
// returns false it leaves every flag as it was and records exactly one warning. The only refused
// case is a restrained rotation with both translations free. A single free translation is still
// accepted.
TEST(Sustentacion, CadaNudoSeleccionadoRecibeLasTresCasillas)
{
    struct Caso {
        bool gX, gY, gZ;
        bool aplicada;
    } casos[] = {
        {false, true, false, true},   // rodillos que solo impiden Y
        {false, false, false, true},  // todo libre
        {true, true, true, true},
        {true, false, true, true},    // giro con un desplazamiento: válida
        {false, true, true, true},
        {false, false, true, false},  // giro sin desplazamiento: no válida
    };
    for (const Caso &c : casos) {
        Modelo m = enFila();
        // Copy taken before the call, so a refused case can be checked against the original flags.
        const Modelo antes = m;
        AvisosGrabados avisos;
        EXPECT_EQ(asignarSustentacion(m, seleccion(4, {1, 2, 3}), c.gX, c.gY, c.gZ, avisos),
                  c.aplicada);
        for (int n = 1; n <= 3; ++n) {
            // The bools become 0 or 1, which is what apoyoNudo stores.
            const int esperado[3] = {c.gX, c.gY, c.gZ};
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(m.apoyoNudo(k, n), c.aplicada ? esperado[k - 1] : antes.apoyoNudo(k, n))
                    << c.gX << c.gY << c.gZ << " nudo " << n;
        }
        // Node 4 starts at all zeros and is never selected, so it must stay zero whatever the
        // case.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(m.apoyoNudo(k, 4), 0);  // el no seleccionado
        if (c.aplicada) {
            EXPECT_TRUE(avisos.registros.empty());
        } else {
            ASSERT_EQ(avisos.registros.size(), 1u);
            EXPECT_EQ(avisos.registros[0].texto, "Sustentación no válida");
            EXPECT_EQ(avisos.registros[0].titulo, "Sustentaciones");
            EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
        }
    }
}

// Restraining node 2 must not clear its loads; the -50 of hypothesis 3, component 2 survives.
TEST(Sustentacion, ElApoyoConservaLasCargasDelNudo)
{
    Modelo m = enFila();
    m.cargaNudoHip(3, 2, 2) = -50.0;
    AvisosGrabados avisos;
    ASSERT_TRUE(asignarSustentacion(m, seleccion(4, {2}), true, true, true, avisos));
    EXPECT_EQ(m.cargaNudoHip(3, 2, 2), -50.0);
}

// These gates take the selection count. A count of zero returns false and records one
// informational message per call, in call order. Any nonzero count records nothing.
TEST(Sustentacion, SinSeleccionSeAvisaAntesDeAbrir)
{
    AvisosGrabados avisos;
    EXPECT_TRUE(puedeDefinirSustentacion(2, avisos));
    EXPECT_TRUE(puedeDefinirUniones(1, avisos));
    EXPECT_TRUE(avisos.registros.empty());
    EXPECT_FALSE(puedeDefinirSustentacion(0, avisos));
    EXPECT_FALSE(puedeDefinirUniones(0, avisos));
    ASSERT_EQ(avisos.registros.size(), 2u);
    EXPECT_EQ(avisos.registros[0].texto, "Seleccione previamente los nudos");
    EXPECT_EQ(avisos.registros[1].texto, "Seleccione previamente las barras");
    for (const auto &r : avisos.registros) {
        EXPECT_EQ(r.titulo, "Geometría");
        EXPECT_EQ(r.icono, Icono::Informacion);
    }
}

// Each option becomes a (start, end) pair in rows 4 and 5 of bars 1 and 3. The return value is the
// number of bars written, here 2. opcionDeCodigos maps the pair back, e.g. (2, 2) to Cable and (0,
// 1) to RA.
TEST(Uniones, CodigosDeCadaOpcionEnLasBarrasSeleccionadas)
{
    struct Caso {
        OpcionUnion opcion;
        int inicio, fin;
    } casos[] = {{OpcionUnion::RR, 0, 0}, {OpcionUnion::RA, 0, 1}, {OpcionUnion::AR, 1, 0},
                 {OpcionUnion::AA, 1, 1}, {OpcionUnion::Cable, 2, 2}};
    for (const Caso &c : casos) {
        Modelo m = enFila();
        EXPECT_EQ(asignarUniones(m, seleccion(3, {1, 3}), c.opcion), 2);
        for (int b : {1, 3}) {
            EXPECT_EQ(m.defBarra(4, b), c.inicio);
            EXPECT_EQ(m.defBarra(5, b), c.fin);
        }
        EXPECT_EQ(m.defBarra(4, 2), 0);  // la no seleccionada sigue con su rótula
        EXPECT_EQ(m.defBarra(5, 2), 1);
        EXPECT_EQ(opcionDeCodigos(c.inicio, c.fin), c.opcion);
    }
}

// With no option, nothing is written and the count returned is 0.
TEST(Uniones, SinOpcionLasBarrasConservanSusCodigos)
{
    Modelo m = enFila();
    const Modelo antes = m;
    EXPECT_EQ(asignarUniones(m, seleccion(3, {1, 2, 3}), std::nullopt), 0);
    EXPECT_EQ(m.defBarra, antes.defBarra);
}

// Turning bar 2 into a cable writes code 2 into row 4 and leaves every load untouched, including
// those on bar 2 itself.
TEST(Uniones, ElCableConservaSusCargas)
{
    Modelo m = enFila();
    m.cargaBarraHip(1, 1, 2) = 7.5;   // Qx, que el cálculo leerá como pretensado
    m.cargaBarraHip(1, 2, 2) = -3.0;
    m.cargaBarraHip(4, 3, 2) = 20.0;
    const Modelo antes = m;
    ASSERT_EQ(asignarUniones(m, seleccion(3, {2}), OpcionUnion::Cable), 1);
    EXPECT_EQ(m.defBarra(4, 2), 2);
    EXPECT_EQ(m.cargaBarraHip, antes.cargaBarraHip);
}

// Only the lowest-numbered selected bar is read. For {2, 3} bar 2 has (0, 1), giving RA. For {3}
// it is (2, 2), giving Cable. For {1, 3} bar 1's (-3, 0) maps to no option, so the result is
// nullopt even though bar 3 is a cable. An empty selection also gives nullopt.
TEST(Uniones, PreseleccionLaDeLaBarraSeleccionadaDeMenorNumero)
{
    Modelo m = enFila();
    m.defBarra(4, 3) = 2;
    m.defBarra(5, 3) = 2;
    m.defBarra(4, 1) = -3;  // rótula plástica: ninguna opción
    EXPECT_EQ(opcionPreseleccionada(m, seleccion(3, {2, 3})), OpcionUnion::RA);
    EXPECT_EQ(opcionPreseleccionada(m, seleccion(3, {3})), OpcionUnion::Cable);
    EXPECT_EQ(opcionPreseleccionada(m, seleccion(3, {1, 3})), std::nullopt);
    EXPECT_EQ(opcionPreseleccionada(m, seleccion(3, {})), std::nullopt);
}
