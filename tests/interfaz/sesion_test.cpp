// sesion_test.cpp — cambios del modelo por la sesión, deshacer y rehacer, y estado de los menús.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

#include "calculo/fabricaModelos.h"
#include "interfaz/estadoMenus.h"
#include "interfaz/sesion.h"
#include "modelo/archivoProyecto.h"

namespace kesto {
namespace {

// Builds a three-bar frame: two columns 300 high and a 500-long beam joining their tops. Node 1
// gets the flags 1, 1, 1 and node 4 gets 1, 1, 0. Hypothesis 1 puts 1000 in the first component at
// node 2 and 0, -20 on bar 2. The name and path are filled in so the project text can be written.
Modelo porticoSencillo()
{
    pruebas::FabricaModelo f;
    const int s = f.seccion(2.1e6, 50, 2000, 0.4, "HEB");
    const int n1 = f.nudo(0, 0, 1, 1, 1);
    const int n2 = f.nudo(0, 300);
    const int n3 = f.nudo(500, 300);
    const int n4 = f.nudo(500, 0, 1, 1, 0);
    f.barra(n1, n2, s);
    f.barra(n2, n3, s);
    f.barra(n3, n4, s);
    f.cargaNudo(1, n2, 1000, 0, 0);
    f.cargaBarra(1, 2, 0, -20);
    Modelo m = f.construir();
    m.nombreProyecto = "portico";
    m.rutaProyecto = "/tmp";
    return m;
}

// Serializes the model as project-file text so two states can be compared byte for byte. If
// serialization fails, the test records a failure and the empty fallback is returned, so two
// failed states would compare equal.
std::string bytes(const Modelo &m)
{
    auto t = textoFicheroProyecto(m);
    EXPECT_TRUE(t.has_value());
    return t.value_or("");
}

// Quita la barra b renumerando las siguientes (como lo haría la orden de eliminar).
void quitarBarra(Modelo &m, int b)
{
    // The whole model is copied first, so nodes, sections and every table that is not per bar keep
    // their values; only the per-bar tables are then recreated one column shorter.
    Modelo n = m;
    n.nBarras = m.nBarras - 1;
    n.defBarra.recrear(6, n.nBarras);
    n.cargaBarraHip.recrear(kHipotesis, 3, n.nBarras);
    n.geomBarra.recrear(5, n.nBarras);
    // End forces and hinge results are recreated at the new size, but the loop never copies them,
    // so they keep no values from the old bars.
    n.esfExtremo.recrear(6, n.nBarras);
    n.resRotula.recrear(2, n.nBarras);
    // j walks the old bars and k the new columns; skipping j == b shifts every later bar down one
    // place. Example: with 3 bars and b = 2, old bar 1 stays in column 1 and old bar 3 lands in
    // column 2.
    for (int j = 1, k = 1; j <= m.nBarras; ++j) {
        if (j == b) continue;
        for (int r = 1; r <= 6; ++r) n.defBarra(r, k) = m.defBarra(r, j);
        for (int h = 1; h <= kHipotesis; ++h)
            for (int c = 1; c <= 3; ++c) n.cargaBarraHip(h, c, k) = m.cargaBarraHip(h, c, j);
        for (int r = 1; r <= 5; ++r) n.geomBarra(r, k) = m.geomBarra(r, j);
        ++k;
    }
    m = std::move(n);
}

// One parametrized case: the label, used as the undo description, and the edit applied to the
// model.
struct CasoCambio {
    const char *descripcion;
    std::function<void(Modelo &)> hacer;
};

class DeshacerRehacer : public ::testing::TestWithParam<CasoCambio> {};

TEST_P(DeshacerRehacer, DeshacerDaLosBytesDeAntesYRehacerLosDeDespues)
{
    const CasoCambio &c = GetParam();
    Sesion s;
    s.abrir(porticoSencillo());
    const std::string antes = bytes(s.modelo());
    // A node is selected before the change so the test can check that undo brings the selection
    // back, even though the change empties it.
    s.seleccion.nudoSel(2) = 1;
    s.seleccion.ajustar(s.modelo());

    // The edit returns true to tell the session that something changed, so a history step is
    // stored.
    ASSERT_TRUE(s.cambiar(c.descripcion, [&](Modelo &m, Seleccion &sel) {
        c.hacer(m);
        sel.vaciar(m);
        return true;
    }));
    const std::string despues = bytes(s.modelo());
    // Each case must really alter the serialized text; otherwise the undo and redo comparisons
    // below would prove nothing.
    ASSERT_NE(antes, despues);
    EXPECT_EQ(s.descripcionDeshacer(), c.descripcion);
    // The visible menu title is "Deshacer: " followed by the description, once tituloVisible has
    // removed the "&" marker.
    EXPECT_EQ(tituloVisible(estadoMenus(s).tituloDeshacer), std::string("Deshacer: ") + c.descripcion);

    ASSERT_TRUE(s.deshacer());
    EXPECT_EQ(bytes(s.modelo()), antes);
    EXPECT_EQ(s.seleccion.nNudosSel, 1);  // vuelve también la selección
    EXPECT_TRUE(s.seleccion.nudo(2));
    // Only one step was stored, so after undoing it there is nothing left to undo and only redo is
    // offered.
    EXPECT_FALSE(s.puedeDeshacer());
    EXPECT_EQ(s.descripcionRehacer(), c.descripcion);

    ASSERT_TRUE(s.rehacer());
    EXPECT_EQ(bytes(s.modelo()), despues);
    EXPECT_FALSE(s.puedeRehacer());
}

// Each case edits a different part of the model: coordinates, supports, joints, loads, combination
// coefficients, sections, the whole model, and bar removal.
INSTANTIATE_TEST_SUITE_P(
    CadaClaseDeCambio, DeshacerRehacer,
    ::testing::Values(
        CasoCambio{"mover nudo", [](Modelo &m) { m.coordNudo(1, 3) = 600; }},
        CasoCambio{"añadir nudo",
                   [](Modelo &m) {
                       // The node count grows first and each node table is resized to it; only
                       // then can the new node's x coordinate be written.
                       m.nNudos += 1;
                       m.coordNudo.redimensionar(2, m.nNudos);
                       m.apoyoNudo.redimensionar(3, m.nNudos);
                       m.cargaNudoHip.redimensionar(kHipotesis, 3, m.nNudos);
                       m.coordNudo(1, m.nNudos) = 900;
                   }},
        CasoCambio{"definir sustentación", [](Modelo &m) { m.apoyoNudo(3, 4) = 1; }},
        CasoCambio{"definir uniones", [](Modelo &m) { m.defBarra(fila::unionFinal, 2) = 1; }},
        CasoCambio{"asignar cargas de barra", [](Modelo &m) { m.cargaBarraHip(2, 1, 1) = 5; }},
        CasoCambio{"combinación de cargas", [](Modelo &m) { m.coefHipotesis(2) = 1.5; }},
        CasoCambio{"definir sección",
                   [](Modelo &m) {
                       m.nSecciones += 1;
                       m.propSeccion.redimensionar(kPropiedadesSeccion, m.nSecciones);
                       m.nombreSeccion.redimensionar(m.nSecciones);
                       m.propSeccion(prop::area, m.nSecciones) = 12;
                       m.nombreSeccion(m.nSecciones) = "IPE";
                   }},
        CasoCambio{"generar estructura", [](Modelo &m) { m = porticoSencillo(); m.coordNudo(2, 2) = 350; }},
        CasoCambio{"eliminar 1 barras", [](Modelo &m) { quitarBarra(m, 2); }}),
    [](const auto &info) { return "caso" + std::to_string(info.index); });

TEST(Sesion, UnCambioAnulaResultadosYModosYRehaceLasTablasDerivadas)
{
    Sesion s;
    s.abrir(porticoSencillo());
    // The node-to-bar table is kept so the test can check it is rebuilt after undo.
    const Matriz<std::int32_t> adyacencia = s.modelo().barrasNudo;
    ASSERT_FALSE(adyacencia.vacia());
    s.modeloCalculo().hayResultados = 1;
    s.vista.modoBarraRaton = 1;
    s.vista.modoZoomVentana = 1;
    ASSERT_TRUE(s.cambiar("asignar cargas de barra", [](Modelo &m, Seleccion &) {
        m.cargaBarraHip(1, 2, 1) = -7;
        return true;
    }));
    EXPECT_EQ(s.modelo().hayResultados, 0);
    EXPECT_EQ(s.vista.modoBarraRaton + s.vista.modoZoomVentana, 0);
    EXPECT_DOUBLE_EQ(s.modelo().cargaBarraComb(2, 1), -7);  // combinarCargas
    // The selection is resized to the model's three bars.
    EXPECT_EQ(s.seleccion.barraSel.tamano(), 3);

    // Deshacer también anula los resultados.
    s.modeloCalculo().hayResultados = 1;
    ASSERT_TRUE(s.deshacer());
    EXPECT_EQ(s.modelo().hayResultados, 0);
    EXPECT_DOUBLE_EQ(s.modelo().cargaBarraComb(2, 1), 0);
    EXPECT_EQ(s.modelo().barrasNudo, adyacencia);  // reconstruirIncidencia tras restaurar
}

TEST(Sesion, UnCambioQueNoCambiaNadaOQueFallaDejaElModeloComoEstaba)
{
    Sesion s;
    s.abrir(porticoSencillo());
    s.modeloCalculo().hayResultados = 1;
    const std::string antes = bytes(s.modelo());

    // The edit changes a coordinate and then reports no change; the session must restore the
    // model, keep the results and store no step.
    EXPECT_FALSE(s.cambiar("nada", [](Modelo &m, Seleccion &) {
        m.coordNudo(1, 1) = 99;  // a medias y se arrepiente
        return false;
    }));
    EXPECT_EQ(bytes(s.modelo()), antes);
    EXPECT_EQ(s.modelo().hayResultados, 1);  // nada cambió: los resultados siguen
    EXPECT_FALSE(s.puedeDeshacer());

    // An exception thrown inside the edit leaves cambiar unhandled, yet the model is back as it
    // was and no step is stored.
    EXPECT_THROW(s.cambiar("falla", [](Modelo &m, Seleccion &) -> bool {
        m.coordNudo(1, 1) = 99;
        throw std::bad_alloc();
    }), std::bad_alloc);
    EXPECT_EQ(bytes(s.modelo()), antes);
    EXPECT_FALSE(s.puedeDeshacer());
}

TEST(Sesion, GuardaCienPasosYUnCambioNuevoBorraLoQueHabiaParaRehacer)
{
    Sesion s;
    s.abrir(porticoSencillo());
    // 130 changes against a history of kPasosHistorial steps; the oldest ones are dropped.
    for (int i = 1; i <= 130; ++i)
        s.cambiar("mover nudo " + std::to_string(i), [i](Modelo &m, Seleccion &) {
            m.coordNudo(1, 3) = 500 + i;
            return true;
        });
    int pasos = 0;
    while (s.deshacer()) ++pasos;
    EXPECT_EQ(pasos, int(Sesion::kPasosHistorial));
    // 130 changes minus 100 kept steps leaves 30 dropped, so undoing every kept step lands on the
    // state after change 30, where x = 500 + 30.
    EXPECT_EQ(s.modelo().coordNudo(1, 3), 530);  // el paso 31 es el más antiguo que queda

    ASSERT_TRUE(s.rehacer());
    // Redo one step, then make a new change: the steps that could still be redone are discarded.
    s.cambiar("otro", [](Modelo &m, Seleccion &) {
        m.coordNudo(1, 2) = 1;
        return true;
    });
    EXPECT_FALSE(s.puedeRehacer());

    // Abrir otro proyecto vacía el historial, la selección y la sección activa.
    s.seccionActiva = 1;
    s.seleccion.nudoSel(1) = 1;
    s.abrir(porticoSencillo());
    EXPECT_EQ(s.seccionActiva, 0);
    EXPECT_FALSE(s.seleccion.nudo(1));
    EXPECT_FALSE(s.puedeDeshacer());
    EXPECT_FALSE(s.puedeRehacer());
}

// ---- Estado de los menús ---------------------------------------------------------------

TEST(EstadoMenus, LosTresEstadosDeLaVentanaPrincipal)
{
    Sesion s;
    // Builds one character per top-level menu, in the listed order: '1' if visible, '0' if hidden.
    const auto visibles = [](const EstadoMenus &e) {
        std::string r;
        for (Menu m : {Menu::archivo, Menu::edicion, Menu::geometria, Menu::secciones,
                       Menu::cargas, Menu::matrices, Menu::calculo, Menu::grafos,
                       Menu::solicitaComprob})
            r += e.ve(m) ? '1' : '0';
        return r;
    };
    // Sin proyecto: solo "Archivo", y en él guardar, imprimir y la carátula en gris.
    EstadoMenus e = estadoMenus(s);
    EXPECT_EQ(visibles(e), "100000000");
    for (Orden o : {Orden::guardarFichero, Orden::guardarComoFichero, Orden::impresion,
                    Orden::mnCaratula, Orden::exportarDibujo})
        EXPECT_FALSE(e.habilita(o));
    EXPECT_TRUE(e.habilita(Orden::nuevoFichero));
    EXPECT_EQ(e.tituloVentana, "KESTO2D-Corvel");

    // Con proyecto: los menús del modelo y "Edición" sin nada que deshacer.
    Modelo m = porticoSencillo();
    m.unidadFuerza = "kN";
    m.unidadLongitud = "m";
    s.abrir(m);
    e = estadoMenus(s);
    // With a project: archivo, edicion, geometria, secciones, cargas and calculo are visible;
    // matrices, grafos and solicitaComprob are hidden.
    EXPECT_EQ(visibles(e), "111110100");
    EXPECT_TRUE(e.habilita(Orden::guardarFichero));
    EXPECT_FALSE(e.habilita(Orden::deshacer));
    EXPECT_FALSE(e.habilita(Orden::rehacer));
    EXPECT_EQ(e.tituloDeshacer, "&Deshacer");
    EXPECT_FALSE(e.ve(Orden::calculoPlastico));
    // The title joins the project name with the force and length units set just above.
    EXPECT_EQ(e.tituloVentana, "KESTO2D-Corvel      Estructura: portico         Unidades: kN m");

    // Con resultados: además "Gráficas" y "Resultados"; un cambio los vuelve a ocultar.
    s.modeloCalculo().hayResultados = 1;
    // Results add the last two menus, grafos and solicitaComprob.
    EXPECT_EQ(visibles(estadoMenus(s)), "111110111");
    s.cambiar("mover nudo", [](Modelo &mm, Seleccion &) {
        mm.coordNudo(1, 2) = 10;
        return true;
    });
    e = estadoMenus(s);
    EXPECT_EQ(visibles(e), "111110100");
    EXPECT_TRUE(e.habilita(Orden::deshacer));
    EXPECT_EQ(e.tituloDeshacer, "&Deshacer: mover nudo");

    // Las marcas son las de los interruptores de la vista.
    s.vista.interruptores.mostrarFlector = true;
    EXPECT_TRUE(estadoMenus(s).marca(Orden::mostrarFlector));
    EXPECT_FALSE(estadoMenus(s).marca(Orden::mostrarAxial));
}

// ---- Tabla de menús --------------------------------------------------------------------

// Unas cuantas entradas con su título, atajo y menú, tal como las ve el usuario.
TEST(TablaMenus, EntradasDeMuestraConSuTituloAtajoYMenu)
{
    struct Caso {
        Orden orden;
        const char *titulo;
        const char *atajos;
        Menu menu;
    };
    const Caso casos[] = {
        {Orden::nuevoFichero, "Nuevo ...", "Ctrl+N", Menu::archivo},
        {Orden::deshacer, "Deshacer", "Ctrl+Z", Menu::edicion},
        {Orden::rehacer, "Rehacer", "Ctrl+Y; Ctrl+Shift+Z", Menu::edicion},
        {Orden::mnCoordenadas, "Coordenadas nudo...", "Shift+F1", Menu::menuNudos},
        {Orden::anadirBarra, "Por ratón", "F2", Menu::mnAnadirB},
        {Orden::definirCargasBarra, "En barra", "Ctrl+B", Menu::definirCArgas},
        {Orden::calculoSegundoOrden, "2º Orden Elástico", "", Menu::calculo},
        {Orden::mostrarEscalasGraficas, "Escalas gráficas", "Ctrl+F12", Menu::grafos},
        {Orden::ficheroResultados, "Guardar resultados", "", Menu::solicitaComprob},
    };
    for (const Caso &c : casos) {
        // Each order is looked up in the menu table; the title is compared without its "&" marker.
        const FilaMenu &f = filaDe(c.orden);
        EXPECT_EQ(tituloVisible(f.titulo), c.titulo);
        EXPECT_EQ(f.atajos, c.atajos);
        EXPECT_EQ(f.padre, c.menu);
    }
    EXPECT_TRUE(filaDe(Orden::mostrarSustentaciones).marcada);
    EXPECT_EQ(filaDe(Menu::mnAnadirB).padre, Menu::menuBarras);
    // tituloVisible drops the "&": "Ca&lculo" becomes "Calculo".
    EXPECT_EQ(tituloVisible("Ca&lculo"), "Calculo");
}

// Letra de acceso de cada título: la letra tras el único "&", en minúscula.
std::string letraDeAcceso(std::string_view titulo)
{
    const std::size_t i = titulo.find('&');
    // No "&", or an "&" as the last character, gives an empty result, which fails the size check
    // in the test.
    if (i == std::string_view::npos || i + 1 >= titulo.size()) return {};
    // A second "&" gives the multi-character "varias", which also fails the one-letter check.
    if (titulo.find('&', i + 1) != std::string_view::npos) return "varias";
    // La letra puede ser de varios bytes en UTF-8; las de la tabla son ASCII.
    const char c = titulo[i + 1];
    // Only ASCII capitals are lowered; any other byte is returned unchanged. Example: "Ca&lculo"
    // gives "l".
    return std::string(1, static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
}

TEST(TablaMenus, CadaMenuYEntradaTieneSuLetraDeAccesoSinRepetirEntreHermanos)
{
    // Padre de cada fila ("" para la barra de menús) y letras ya usadas en él.
    std::map<std::string, std::set<std::string>> usadas;
    // The map key is the parent menu's name; insert().second is false when a sibling already used
    // the same letter.
    for (const FilaMenu &f : arbolMenus()) {
        if (f.tipo == FilaMenu::Tipo::Separador) continue;
        SCOPED_TRACE(std::string(f.titulo));
        const std::string letra = letraDeAcceso(f.titulo);
        ASSERT_EQ(letra.size(), 1u);
        // A space right after the "&" does not count as an access letter.
        EXPECT_NE(letra, " ");
        const std::string padre = f.padre ? std::string(filaDe(*f.padre).nombre) : std::string();
        EXPECT_TRUE(usadas[padre].insert(letra).second) << "letra repetida: " << letra;
    }
    // Los menús de la barra, con las letras de siempre.
    std::string barra;
    for (const FilaMenu &f : arbolMenus())
        if (f.tipo == FilaMenu::Tipo::Menu && !f.padre) barra += letraDeAcceso(f.titulo);
    EXPECT_EQ(barra, "aegscmlfr");
    // Deshacer y rehacer muestran el paso tras el título de la tabla, con su letra.
    EXPECT_EQ(letraDeAcceso(filaDe(Orden::deshacer).titulo), "d");
    EXPECT_EQ(letraDeAcceso(filaDe(Orden::rehacer).titulo), "r");
}

} // namespace
} // namespace kesto
