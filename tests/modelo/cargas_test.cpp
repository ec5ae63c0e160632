// Pruebas de las cargas: cajas de las ventanas, textos de confirmación, asignación por
// hipótesis, cargas proyectadas, cables, peso propio, eliminación y coeficientes.
#include <gtest/gtest.h>

#include <cmath>

#include "comun/avisos.h"
#include "modelo/cargas.h"

#include "apoyo/seleccion.h"

using namespace kesto;
using kesto::pruebas::seleccion;

namespace {
// Nudos: 1 (0,0), 2 (300,0), 3 (300,300), 4 (0,300).
// Barras: 1 horizontal 1→2, 2 vertical 2→3, 3 a 45° 1→3, 4 horizontal hacia -X 3→4.
Modelo estructura()
{
    // Four nodes and four bars; only the nonzero coordinates are written, so the layout above
    // relies on the rest of the freshly created array being zero.
    Modelo m;
    m.nNudos = 4;
    m.nBarras = 4;
    // Indexed (axis, node) from 1: row 1 is X and row 2 is Y, so node 3 gets both rows set to 300.
    m.coordNudo.recrear(2, 4);
    m.coordNudo(1, 2) = 300;
    m.coordNudo(1, 3) = 300; m.coordNudo(2, 3) = 300;
    m.coordNudo(2, 4) = 300;
    m.apoyoNudo.recrear(3, 4);
    // Six rows per bar. Rows 1 and 2 hold the end nodes. The tests below also use rows 3 and 6 for
    // the section numbers that feed self-weight, and set rows 4 and 5 to 2 to make a bar a cable.
    m.defBarra.recrear(6, 4);
    const int ext[4][2] = {{1, 2}, {2, 3}, {1, 3}, {3, 4}};
    for (int b = 1; b <= 4; ++b) {
        m.defBarra(1, b) = ext[b - 1][0];
        m.defBarra(2, b) = ext[b - 1][1];
    }
    // Indexed (hypothesis, component, element) for 10 hypotheses and 3 components. For bars,
    // component 3 holds the temperature; for nodes, it holds the moment, as the tests below check.
    m.cargaBarraHip.recrear(10, 3, 4);
    m.cargaNudoHip.recrear(10, 3, 4);
    // With kN and m, the boxes convert forces by kFactorKN and lengths by kFactorM into the
    // model's internal units.
    m.unidadFuerza = "kN";
    m.factorFuerza = kFactorKN;
    m.unidadLongitud = "m";
    m.factorLongitud = kFactorM;
    return m;
}

// Only the hypothesis is set. Every other field keeps its default, so each test turns on just the
// load it checks.
CargaBarraActiva cargaBarra(int h)
{
    CargaBarraActiva c;
    c.hipotesis = h;
    return c;
}

// Las tres componentes de la hipótesis h de la barra b.
std::array<double, 3> componentes(const Modelo &m, int h, int b)
{
    return {m.cargaBarraHip(h, 1, b), m.cargaBarraHip(h, 2, b), m.cargaBarraHip(h, 3, b)};
}
} // namespace

TEST(CajasNumericas, NumeroDelSistemaYReglaDeVaciado)
{
    // seVacia tells whether the box would be emptied. valor is nullopt when nothing can be read.
    // Incomplete text such as "" or "-" is kept but not read; text that cannot become a number in
    // the active mark ("1.5" in comma mode, "1e", letters, or 1e999 overflowing) is cleared.
    struct Caso {
        const char *texto;
        bool coma;
        std::optional<double> valor;
        bool seVacia;
    } casos[] = {
        {"10", false, 10.0, false},       {" -2.5 ", false, -2.5, false},
        {"1,5", true, 1.5, false},        {"1.5", true, std::nullopt, true},
        {"1,5", false, std::nullopt, true}, {"+3", false, 3.0, false},
        {"1.", false, 1.0, false},        {".5", false, 0.5, false},
        {"2E-3", false, 0.002, false},    {"1e", false, std::nullopt, true},
        {"-", false, std::nullopt, false}, {"", false, std::nullopt, false},
        {"abc", false, std::nullopt, true}, {"1.2.3", false, std::nullopt, true},
        {"3x", false, std::nullopt, true}, {"1e999", false, std::nullopt, true},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(leerNumero(c.texto, c.coma), c.valor) << '"' << c.texto << '"';
        EXPECT_EQ(cajaSeVacia(c.texto, c.coma), c.seVacia) << '"' << c.texto << '"';
    }
}

TEST(CargaNudo, CajasAUnidadesInternasYPreguntaExacta)
{
    Modelo m = estructura();
    // With comaDecimal on, "-3,5" is read as -3.5, while the lone "-" in the moment box counts as
    // zero rather than as an error.
    m.comaDecimal = true;
    AvisosGrabados avisos;
    const auto c = cargaNudoDeCajas({"2", "-3,5", "-", 4}, m, avisos);
    ASSERT_TRUE(c);
    // Forces scale by kFactorKN alone.
    EXPECT_EQ(c->fx, 2 * kFactorKN);
    EXPECT_EQ(c->fy, -3.5 * kFactorKN);
    EXPECT_EQ(c->momento, 0.0);
    EXPECT_EQ(c->hipotesis, 4);
    EXPECT_TRUE(avisos.registros.empty());

    const auto d = cargaNudoDeCajas({"", "", "1,25", 2}, m, avisos);
    ASSERT_TRUE(d);
    // The moment scales by both factors, so 1.25 kN m becomes 1.25 * kFactorKN * kFactorM.
    EXPECT_EQ(d->momento, 1.25 * kFactorKN * kFactorM);
    // The confirmation shows values back in kN and m with the model's comma, joined by \r\n, with
    // the hypothesis after a blank line.
    EXPECT_EQ(preguntaCargaNudo(*d, m), "¿Desea asignar a los nudos seleccionados?\r\n"
                                        "Qx = 0\r\nQy = 0\r\nMomento = 1,25\r\n\r\nHipótesis = 2");
    // The two titles differ only in punctuation and padding, so each is pinned exactly.
    EXPECT_EQ(tituloPreguntaCargaNudo(m), "Cargas en nudo.   UNIDADES: kN m");
    EXPECT_EQ(tituloConUnidades("Cargas en nudo", m), "Cargas en nudo         UNIDADES: kN m");

    // All three boxes empty is not a zero load: nothing is returned and the single warning "No hay
    // datos introducidos" is recorded. The two successful reads above left no warnings.
    EXPECT_FALSE(cargaNudoDeCajas({"", "", "", 3}, m, avisos));
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"No hay datos introducidos"});
}

TEST(CargaNudo, AsignarSustituyeLasTresComponentesDeLaHipotesis)
{
    // Prior values in hypotheses 2 and 5 show that assigning overwrites the whole hypothesis-2 row
    // of each selected node, including the moment, which becomes 0, and nothing else.
    Modelo m = estructura();
    m.cargaNudoHip(2, 3, 1) = 99.0;   // momento previo de la hipótesis 2
    m.cargaNudoHip(5, 1, 1) = 7.0;    // otra hipótesis: no se toca
    CargaNudoActiva c{10.0, -20.0, 0.0, 2};

    // With No queued, the confirmation is declined: the call returns false and the model is
    // untouched.
    AvisosGrabados no;
    no.respuestas = {Respuesta::No};
    EXPECT_FALSE(asignarCargasAlNudo(m, seleccion(4, {1, 3}), c, no));
    EXPECT_EQ(m.cargaNudoHip(2, 3, 1), 99.0);

    // With no answer queued, the assignment goes ahead after one Yes/No question with the warning
    // icon.
    AvisosGrabados si;
    EXPECT_TRUE(asignarCargasAlNudo(m, seleccion(4, {1, 3}), c, si));
    ASSERT_EQ(si.registros.size(), 1u);
    EXPECT_EQ(si.registros[0].botones, Botones::SiNo);
    EXPECT_EQ(si.registros[0].icono, Icono::Aviso);
    // Nodes 1 and 3 get the new values; node 2, not selected, stays at zero.
    for (int n : {1, 3}) {
        EXPECT_EQ(m.cargaNudoHip(2, 1, n), 10.0);
        EXPECT_EQ(m.cargaNudoHip(2, 2, n), -20.0);
        EXPECT_EQ(m.cargaNudoHip(2, 3, n), 0.0);
    }
    EXPECT_EQ(m.cargaNudoHip(5, 1, 1), 7.0);
    EXPECT_EQ(m.cargaNudoHip(2, 1, 2), 0.0);
}

TEST(CargaNudo, ComprobacionesEnOrden)
{
    struct Caso {
        int nNudos, nSel, hipotesis;
        const char *texto, *titulo;
    } casos[] = {
        {0, 0, 0, "No hay nudos en la estructura", "Cargas en nudo"},
        {4, 0, 0, "No hay nudos seleccionados", "Cargas en nudo"},
        {4, 1, 0, "No hay cargas activas", "Cargas en nudo"},
    };
    for (const Caso &c : casos) {
        Modelo m = estructura();
        m.nNudos = c.nNudos;
        AvisosGrabados avisos;
        // Each case fails at its first check only: no nodes, then an empty selection (the third
        // argument of seleccion gives the count that is read), then hypothesis 0 for no active
        // load. Each leaves one warning under the same title.
        EXPECT_FALSE(ordenAsignarCargasNudo(m, seleccion(4, {}, c.nSel),
                                            CargaNudoActiva{1, 1, 1, c.hipotesis}, avisos));
        ASSERT_EQ(avisos.registros.size(), 1u) << c.texto;
        EXPECT_EQ(avisos.registros[0].texto, c.texto);
        EXPECT_EQ(avisos.registros[0].titulo, c.titulo);
        EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
    }
    // La rutina de asignación tiene su propio texto para la falta de selección.
    Modelo m = estructura();
    AvisosGrabados avisos;
    // The text is pinned as asignarCargasAlNudo emits it, distinct from the one above.
    EXPECT_FALSE(asignarCargasAlNudo(m, seleccion(4, {}), CargaNudoActiva{1, 1, 1, 1}, avisos));
    EXPECT_EQ(avisos.textos(), std::vector<std::string>{"No hay nudos seleccionadas"});

    // "Asignar" de las ventanas, antes de leer las cajas.
    AvisosGrabados ventana;
    // These take the selected count directly and warn only when it is zero. Both warnings go to
    // the same recorder, in call order.
    EXPECT_TRUE(comprobarSeleccionNudos(1, ventana));
    EXPECT_TRUE(comprobarSeleccionBarras(2, ventana));
    EXPECT_FALSE(comprobarSeleccionNudos(0, ventana));
    EXPECT_FALSE(comprobarSeleccionBarras(0, ventana));
    EXPECT_EQ(ventana.textos(), (std::vector<std::string>{"No hay nudos seleccionados",
                                                          "No hay barras seleccionadas"}));
}

TEST(CargaBarra, KnYMetrosConTextoDeConfirmacion)
{
    Modelo m = estructura();
    AvisosGrabados avisos;
    CajasCargaBarra cajas;
    cajas.qy = "10";
    cajas.hipotesis = 3;
    // Only Qy is given; the result is in internal units, with 10 kN/m scaled by the force factor
    // over the length factor.
    const auto c = cargaBarraDeCajas(cajas, m, avisos);
    ASSERT_TRUE(c);
    // The expected value is written as a literal rather than as kFactorKN / kFactorM, as in the
    // cases below.
    EXPECT_EQ(c->qy, 10 * 101.9367991845056 / 100);
    EXPECT_EQ(c->hipotesis, 3);
    // The text lists every field, zeros included, in kN and m with a period decimal because
    // comaDecimal is off, and it ends with \r\n after the hypothesis.
    EXPECT_EQ(preguntaCargaBarra(*c, m),
              "¿Desea asignar a las barras seleccionadas?\r\n"
              "Qx = 0\r\nQy = 10\r\n\r\n"
              "Temperatura = 0\r\nQx Proyec. en Y = 0\r\nQy Proyec. en X = 0\r\n\r\n"
              "Pretensado = 0\r\n\r\nHipótesis = 3\r\n");
    EXPECT_EQ(tituloPreguntaCargaBarra(m), "Cargas en Barra.     UNIDADES: kN m");

    // Boxes in order: Qx, Qy, temperature, prestress, projected Qx, projected Qy, then the
    // self-weight flag and the hypothesis.
    CajasCargaBarra todas{"1.5", "-2", "20", "30", "4", "5", true, 10};
    const auto d = cargaBarraDeCajas(todas, m, avisos);
    ASSERT_TRUE(d);
    // Distributed loads scale by kFactorKN / kFactorM, prestress by kFactorKN alone, and
    // temperature is kept as typed.
    EXPECT_EQ(d->qx, 1.5 * kFactorKN / kFactorM);
    EXPECT_EQ(d->temperatura, 20.0);
    EXPECT_EQ(d->pretensado, 30 * kFactorKN);
    EXPECT_EQ(d->qxProyectada, 4 * kFactorKN / kFactorM);
    EXPECT_EQ(d->qyProyectada, 5 * kFactorKN / kFactorM);
    EXPECT_EQ(d->pesoPropio, 1);
    // With self-weight on, the text gains a blank line and the self-weight sentence after the
    // hypothesis.
    EXPECT_EQ(preguntaCargaBarra(*d, m),
              "¿Desea asignar a las barras seleccionadas?\r\n"
              "Qx = 1.5\r\nQy = -2\r\n\r\n"
              "Temperatura = 20\r\nQx Proyec. en Y = 4\r\nQy Proyec. en X = 5\r\n\r\n"
              "Pretensado = 30\r\n\r\nHipótesis = 10\r\n\r\n"
              "Incluyendo el peso propio de la barra");
    EXPECT_TRUE(avisos.registros.empty());
}

TEST(CargaBarra, OrdenDeLecturaDeLasCajasYSusAvisos)
{
    // Boxes are read in order, and the first bad one stops the read with its own warning under
    // kTituloPrograma. "a" in Qx wins over "b" in Qy; a bad projected Qx reports as Qx, and the
    // lone "-" in the projected Qy box reports as Qy. All boxes empty is an error unless
    // self-weight is ticked, which alone is enough data.
    struct Caso {
        CajasCargaBarra cajas;
        const char *aviso;  // nullptr: se lee
    } casos[] = {
        {{"a", "b", "", "", "", "", false, 1}, "Valor de Qx incorrecto"},
        {{"", "b", "c", "", "", "", false, 1}, "Valor de Qy incorrecto"},
        {{"", "", "c", "d", "e", "", false, 1}, "Valor de la temperatura incorrecto"},
        {{"", "", "", "d", "e", "", false, 1}, "Valor de la fuerza de pretensado incorrecto"},
        {{"", "2", "", "", "e", "f", false, 1}, "Valor de Qx incorrecto"},
        {{"", "", "", "", "", "-", false, 1}, "Valor de Qy incorrecto"},
        {{"", "", "", "", "", "", false, 1}, "No hay datos introducidos"},
        {{"", "", "", "", "", "", true, 7}, nullptr},
        {{"-1", "", "", "", "", "", false, 2}, nullptr},
    };
    for (const Caso &c : casos) {
        Modelo m = estructura();
        AvisosGrabados avisos;
        const auto r = cargaBarraDeCajas(c.cajas, m, avisos);
        if (c.aviso) {
            EXPECT_FALSE(r) << c.aviso;
            EXPECT_EQ(avisos.textos(), std::vector<std::string>{c.aviso});
            EXPECT_EQ(avisos.registros[0].titulo, kTituloPrograma);
        } else {
            ASSERT_TRUE(r);
            EXPECT_EQ(r->hipotesis, c.cajas.hipotesis);
            EXPECT_EQ(r->pesoPropio, c.cajas.pesoPropio ? 1 : 0);
            EXPECT_TRUE(avisos.registros.empty());
        }
    }
}

TEST(CargaBarra, CargasProyectadasConValoresAbsolutos)
{
    // |dx| / L for bar 3: 300 over its length of 300√2.
    const double r = 300.0 / std::sqrt(300.0 * 300.0 + 300.0 * 300.0);  // 0,7071…
    // Projected loads add to the direct ones. Projected Qx scales by |dy|/L into component 1, and
    // projected Qy by |dx|/L into component 2. For bar 3, projected Qy 5 gives -2 + 5 * 0.7071.
    // Vertical bar 2 drops projected Qy and keeps projected Qx whole. Bar 4 runs towards -X yet
    // keeps -5, because the absolute projection is used.
    struct Caso {
        int barra;
        double qxP, qyP;
        double q1, q2;
    } casos[] = {
        {3, 0, 5, 0, 5 * r},   // a 45°
        {2, 0, 5, 0, 0},       // vertical: sin proyección horizontal
        {2, 5, 0, 5, 0},
        {1, 5, 5, 0, 5},       // horizontal
        {4, 0, -5, 0, -5},     // hacia -X: el signo no cambia
    };
    for (const Caso &c : casos) {
        Modelo m = estructura();
        CargaBarraActiva a = cargaBarra(1);
        a.qx = 1.0;
        a.qy = -2.0;
        a.qxProyectada = c.qxP;
        a.qyProyectada = c.qyP;
        AvisosGrabados avisos;
        const auto res = asignarCargasaLaBarra(m, seleccion(4, {c.barra}), a, avisos);
        EXPECT_EQ(res.fin, FinAsignacion::Completa);
        // EXPECT_NEAR is used because the 45° case goes through a square root.
        EXPECT_NEAR(m.cargaBarraHip(1, 1, c.barra), 1.0 + c.q1, 1e-12) << "barra " << c.barra;
        EXPECT_NEAR(m.cargaBarraHip(1, 2, c.barra), -2.0 + c.q2, 1e-12) << "barra " << c.barra;
    }
    // For a zero length, the result is 0 rather than a division by zero.
    EXPECT_EQ(cargaProyectada(5, 10, 0), 0.0);  // barra de longitud nula
}

TEST(CargaBarra, LaAsignacionSustituyeLasTresComponentesDeUnaHipotesis)
{
    // Assignment writes all three components of the chosen hypothesis: the prior Qx of 8 and Qy of
    // -1 become 0 when only a temperature of 30 is given.
    Modelo m = estructura();
    m.cargaBarraHip(2, 1, 1) = 8.0;   // Qx de la hipótesis 2
    m.cargaBarraHip(2, 2, 1) = -1.0;
    m.cargaBarraHip(3, 1, 1) = 4.0;   // hipótesis 3: no se toca
    CargaBarraActiva t = cargaBarra(2);
    t.temperatura = 30.0;
    AvisosGrabados avisos;
    EXPECT_EQ(asignarCargasaLaBarra(m, seleccion(4, {1}), t, avisos).barrasCambiadas, 1);
    EXPECT_EQ(componentes(m, 2, 1), (std::array<double, 3>{0.0, 0.0, 30.0}));
    EXPECT_EQ(m.cargaBarraHip(3, 1, 1), 4.0);

    AvisosGrabados no;
    // Declining the question ends as NoAsignada and keeps the 30 written before.
    no.respuestas = {Respuesta::No};
    t.temperatura = 5.0;
    EXPECT_EQ(asignarCargasaLaBarra(m, seleccion(4, {1}), t, no).fin, FinAsignacion::NoAsignada);
    EXPECT_EQ(m.cargaBarraHip(2, 3, 1), 30.0);
}

TEST(CargaBarra, ReglasDeLosCables)
{
    struct Caso {
        const char *nombre;
        CargaBarraActiva carga;
        std::initializer_list<int> cambiadas;
        const char *aviso;
    };
    // Each case sets one load on hypothesis 1. Bars are processed in selection order, and the
    // first bar that breaks a cable rule stops the run with Detenida; bars already written keep
    // their new values.
    CargaBarraActiva pret = cargaBarra(1);
    pret.pretensado = 500.0;
    CargaBarraActiva qy = cargaBarra(1);
    qy.qy = -1.0;
    CargaBarraActiva peso = cargaBarra(1);
    peso.pesoPropio = 1;
    CargaBarraActiva temp = cargaBarra(1);
    temp.temperatura = 15.0;
    // Barras 1 y 3 cables, 2 y 4 normales; todas seleccionadas salvo la 4.
    const Caso casos[] = {
        {"pretensado", pret, {1}, "Solo se pueden introducir fuerzas de pretensado en CABLES"},
        {"qy", qy, {}, "No se pueden introducir cargas Qx, Qy o peso propio en CABLES"},
        {"peso propio", peso, {}, "No se pueden introducir cargas Qx, Qy o peso propio en CABLES"},
        {"temperatura", temp, {1, 2, 3}, nullptr},
    };
    for (const Caso &c : casos) {
        Modelo m = estructura();
        // Rows 4 and 5 equal to 2 make bars 1 and 3 cables.
        for (int b : {1, 3}) m.defBarra(4, b) = m.defBarra(5, b) = 2;
        // -9 in the temperature component marks which bars were rewritten.
        for (int b = 1; b <= 4; ++b) m.cargaBarraHip(1, 3, b) = -9.0;  // marca previa
        AvisosGrabados avisos;
        const auto r = asignarCargasaLaBarra(m, seleccion(4, {1, 2, 3}), c.carga, avisos);
        // Prestress: bar 1 (a cable) is written and bar 2 stops the run. Qy and self-weight stop
        // at bar 1 itself. Temperature passes bars 1 to 3 and leaves the unselected bar 4 alone.
        EXPECT_EQ(r.fin, c.aviso ? FinAsignacion::Detenida : FinAsignacion::Completa) << c.nombre;
        EXPECT_EQ(r.barrasCambiadas, static_cast<int>(c.cambiadas.size())) << c.nombre;
        ASSERT_GE(avisos.registros.size(), 1u);
        // The confirmation question always comes first; any rule warning is the second record.
        EXPECT_EQ(avisos.registros[0].tipo, AvisosGrabados::Registro::Tipo::Pregunta);
        if (c.aviso) {
            ASSERT_EQ(avisos.registros.size(), 2u) << c.nombre;
            EXPECT_EQ(avisos.registros[1].texto, c.aviso);
        }
        for (int b = 1; b <= 4; ++b) {
            const bool cambiada = std::find(c.cambiadas.begin(), c.cambiadas.end(), b) !=
                                  c.cambiadas.end();
            // A rewritten bar takes the load's temperature in component 3, which is 0 in every
            // case except the temperature one.
            EXPECT_EQ(m.cargaBarraHip(1, 3, b), cambiada ? c.carga.temperatura : -9.0)
                << c.nombre << " barra " << b;
        }
        if (c.carga.pretensado != 0.0) {
            // Prestress lands in component 1 as given, 500 in and 500 out, since the active load
            // is already in internal units.
            EXPECT_EQ(m.cargaBarraHip(1, 1, 1), 500.0);
        }
    }
}

TEST(CargaBarra, PesoPropioDeLasSeccionesDelModelo)
{
    Modelo m = estructura();
    // Row 16 of propSeccion is the weight per unit length. A bar with row 6 set takes the mean of
    // the sections in rows 3 and 6; one with row 6 left at 0 takes the row 3 section alone.
    m.nSecciones = 2;
    m.propSeccion.recrear(20, 2);
    m.propSeccion(16, 1) = 0.5;
    m.propSeccion(16, 2) = 0.3;
    m.defBarra(3, 1) = 1;
    m.defBarra(3, 2) = 1;
    m.defBarra(6, 2) = 2;   // segunda sección: la media
    m.defBarra(3, 3) = 0;   // sin sección
    m.defBarra(3, 4) = 2;
    // A prior Qx of 1 in hypothesis 6 shows which bars were rewritten.
    for (int b = 1; b <= 4; ++b) m.cargaBarraHip(6, 1, b) = 1.0;
    CargaBarraActiva c = cargaBarra(6);
    c.qy = -2.0;
    c.pesoPropio = 1;

    AvisosGrabados avisos;
    const auto r = asignarCargasaLaBarra(m, seleccion(4, {1, 2, 3, 4}), c, avisos);
    // Bar 1 gives -2 - 0.5 = -2.5 and bar 2 gives -2 - (0.5 + 0.3) / 2 = -2.4. Bar 3 has section
    // 0, so the run stops there with its message and bar 4 is never reached.
    EXPECT_EQ(r.fin, FinAsignacion::Detenida);
    EXPECT_EQ(r.barrasCambiadas, 2);
    EXPECT_EQ(componentes(m, 6, 1), (std::array<double, 3>{0.0, -2.5, 0.0}));
    EXPECT_EQ(componentes(m, 6, 2), (std::array<double, 3>{0.0, -2.0 - (0.5 + 0.3) / 2, 0.0}));
    // Donde se detiene, y después, todo sigue como estaba.
    EXPECT_EQ(componentes(m, 6, 3), (std::array<double, 3>{1.0, 0.0, 0.0}));
    EXPECT_EQ(componentes(m, 6, 4), (std::array<double, 3>{1.0, 0.0, 0.0}));
    ASSERT_EQ(avisos.registros.size(), 2u);
    EXPECT_EQ(avisos.registros[1].texto,
              "El peso por unidad de longitud no esta definido para la barra 3");

    // Evaluado al asignar: un cambio posterior de sección no lo actualiza.
    m.propSeccion(16, 1) = 5.0;
    EXPECT_EQ(m.cargaBarraHip(6, 2, 1), -2.5);
}

TEST(CargaBarra, ComprobacionesDelMenuEnOrden)
{
    struct Caso {
        int nBarras, nSel, hipotesis;
        const char *texto;
    } casos[] = {
        {0, 0, 0, "No hay barras en la estructura"},
        {4, 0, 0, "No hay barras seleccionadas"},
        {4, 2, 0, "No hay cargas activas"},
    };
    for (const Caso &c : casos) {
        Modelo m = estructura();
        m.nBarras = c.nBarras;
        AvisosGrabados avisos;
        // These are the same three checks in the same order as for nodes; each ends as NoAsignada
        // under the title "Cargas en barra".
        const auto r = ordenAsignarCargasBarra(m, seleccion(4, {1, 2}, c.nSel),
                                               cargaBarra(c.hipotesis), avisos);
        EXPECT_EQ(r.fin, FinAsignacion::NoAsignada);
        ASSERT_EQ(avisos.registros.size(), 1u) << c.texto;
        EXPECT_EQ(avisos.registros[0].texto, c.texto);
        EXPECT_EQ(avisos.registros[0].titulo, "Cargas en barra");
        EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
    }
}

TEST(EliminarCargas, DiezHipotesisDeLosSeleccionadosConSusAvisos)
{
    Modelo m = estructura();
    for (int h = 1; h <= 10; ++h)
        for (int k = 1; k <= 3; ++k)
            for (int i = 1; i <= 4; ++i) {
                // Every entry gets a distinct nonzero value (sums from 3, products from 1), so a
                // zeroed entry can only come from the deletion.
                m.cargaBarraHip(h, k, i) = h + k + i;
                m.cargaNudoHip(h, k, i) = h * k * i;
            }
    // A copy is kept to compare whole arrays after the declined and accepted deletions.
    const Modelo antes = m;

    AvisosGrabados no;
    // Two No answers, consumed one per question in call order.
    no.respuestas = {Respuesta::No, Respuesta::No};
    EXPECT_FALSE(eliminarCargasNudos(m, seleccion(4, {2}), no));
    EXPECT_FALSE(eliminarCargasBarras(m, seleccion(4, {2}), no));
    EXPECT_EQ(no.textos(), (std::vector<std::string>{
                               "¿Desea eliminar todas las cargas de los nudos seleccionados?",
                               "¿Desea eliminar todas las cargas de las barras seleccionadas?"}));
    EXPECT_EQ(no.registros[0].titulo, "Cargas en nudo");
    EXPECT_EQ(no.registros[1].titulo, "Cargas en barra");
    // Declining leaves both arrays equal to the copy.
    EXPECT_EQ(m.cargaBarraHip, antes.cargaBarraHip);
    EXPECT_EQ(m.cargaNudoHip, antes.cargaNudoHip);

    AvisosGrabados si;
    // Deletion clears all 10 hypotheses and 3 components of each selected element: nodes 2 and 4
    // and bar 3 end at zero, and every other entry keeps its value.
    EXPECT_TRUE(eliminarCargasNudos(m, seleccion(4, {2, 4}), si));
    EXPECT_TRUE(eliminarCargasBarras(m, seleccion(4, {3}), si));
    for (int h = 1; h <= 10; ++h)
        for (int k = 1; k <= 3; ++k)
            for (int i = 1; i <= 4; ++i) {
                EXPECT_EQ(m.cargaNudoHip(h, k, i), i % 2 == 0 ? 0.0 : antes.cargaNudoHip(h, k, i));
                EXPECT_EQ(m.cargaBarraHip(h, k, i), i == 3 ? 0.0 : antes.cargaBarraHip(h, k, i));
            }

    struct Caso {
        bool nudos;
        int nElementos, nSel;
        const char *texto, *titulo;
    } casos[] = {
        {true, 0, 0, "No hay nudos en la estructura", "Eliminar cargas en nudo"},
        {true, 4, 0, "No hay nudos seleccionados", "Eliminar cargas en nudo"},
        {false, 0, 0, "No hay barras en la estructura", "Eliminar cargas en barra"},
        {false, 4, 0, "No hay barras seleccionadas", "Selección"},
    };
    // The checks run in order, structure first and then selection, each leaving one warning. For
    // the empty bar selection, the title is "Selección" rather than the command's title.
    for (const Caso &c : casos) {
        Modelo e = estructura();
        (c.nudos ? e.nNudos : e.nBarras) = c.nElementos;
        AvisosGrabados avisos;
        EXPECT_FALSE(c.nudos ? eliminarCargasNudos(e, seleccion(4, {1}, c.nSel), avisos)
                             : eliminarCargasBarras(e, seleccion(4, {1}, c.nSel), avisos));
        ASSERT_EQ(avisos.registros.size(), 1u);
        EXPECT_EQ(avisos.registros[0].texto, c.texto);
        EXPECT_EQ(avisos.registros[0].titulo, c.titulo);
        EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
    }
}

TEST(Combinacion, CoeficientesDeLasCajasYCombinacion)
{
    // "-" and "" read as coefficient 0, like the explicit zeros.
    std::array<std::string, kHipotesis> textos{"1.35", "1.5", "-", "", "0",
                                               "0",    "0",   "0", "0", "0"};
    const auto coef = leerCoeficientes(textos, false);
    EXPECT_EQ(coef, (std::array<double, kHipotesis>{1.35, 1.5, 0, 0, 0, 0, 0, 0, 0, 0}));

    Modelo m = estructura();
    // Hypotheses 1 and 2 on bar 1, component 2, combine to -20 * 1.35 + 4 * 1.5 = -21.
    m.cargaBarraHip(1, 2, 1) = -20.0;
    m.cargaBarraHip(2, 2, 1) = 4.0;
    m.cargaBarraHip(3, 2, 1) = 1000.0;   // coeficiente "-": no cuenta
    m.cargaBarraHip(2, 3, 1) = 10.0;     // temperatura: mismo coeficiente
    m.cargaNudoHip(2, 1, 4) = 8.0;
    // The coefficients are stored in the model first; combinarCargas then reads them from there.
    fijarCoeficientes(m, coef);
    combinarCargas(m);
    // The combined arrays are indexed (component, element): 10 * 1.5 = 15 for the temperature and
    // 8 * 1.5 = 12 for node 4.
    EXPECT_EQ(m.cargaBarraComb(2, 1), -20.0 * 1.35 + 4.0 * 1.5);
    EXPECT_EQ(m.cargaBarraComb(3, 1), 10.0 * 1.5);
    EXPECT_EQ(m.cargaNudoComb(1, 4), 8.0 * 1.5);

    EXPECT_EQ(textoCoeficiente(1.35, true), "1,35");
    // correccionCoeficiente gives the text to put back in the box: "0" for anything unreadable in
    // the active mark. It returns nullopt when the box is left as is, which covers readable values
    // and the incomplete "-" and "".
    EXPECT_EQ(correccionCoeficiente("x", false), "0");
    EXPECT_EQ(correccionCoeficiente("1,5", false), "0");
    EXPECT_EQ(correccionCoeficiente("1,5", true), std::nullopt);
    EXPECT_EQ(correccionCoeficiente("-", false), std::nullopt);
    EXPECT_EQ(correccionCoeficiente("", false), std::nullopt);
}

TEST(Combinacion, AvisoSinNingunaCarga)
{
    Modelo m = estructura();
    AvisosGrabados avisos;
    // A model with every load at zero gets one warning titled "Definición de cargas".
    avisoCombinacionSinCargas(m, avisos);
    ASSERT_EQ(avisos.registros.size(), 1u);
    EXPECT_EQ(avisos.registros[0].texto, "No hay ninguna carga definida");
    EXPECT_EQ(avisos.registros[0].titulo, "Definición de cargas");
    // Any nonzero value counts, even 1e-9 in the last node of the last hypothesis; after that, no
    // further warning is added.
    m.cargaNudoHip(10, 3, 4) = 1e-9;
    EXPECT_TRUE(hayCargasDefinidas(m));
    avisoCombinacionSinCargas(m, avisos);
    EXPECT_EQ(avisos.registros.size(), 1u);
}
