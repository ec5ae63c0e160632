// Página impresa del dibujo: transformación de la página, orden y colores del papel, cajetín,
// regla de la carátula y nombre libre del PDF. El pórtico de ejemplo con todo a la vista se
// compara con su referencia revisada (tests/datos/dibujo/); si difiere, deja *.salida al lado.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "apoyo/ficheros.h"
#include "calculo/calculoReal.h"
#include "calculo/fabricaModelos.h"
#include "calculo/leyesBarra.h"
#include "interfaz/diagramas.h"
#include "interfaz/impresion.h"
#include "interfaz/lienzo.h"
#include "interfaz/vista.h"
#include "modelo/archivoProyecto.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;
using Tipo = LienzoGrabado::Tipo;

namespace {

// El pórtico de ejemplo con la viga 7 articulada en su final, calculado con la biblioteca.
Modelo porticoCalculado()
{
    Modelo m;
    AvisosGrabados a;
    EXPECT_TRUE(abrirProyecto(m, std::string(KESTO_DIR_EJEMPLOS) + "/portico.kesto", a));
    m.defBarra(5, 7) = 1;
    m.textoCaratula = "PORTICO DE PRUEBA";
    EXPECT_TRUE(pruebas::calcular(m, 1, a)) << (a.textos().empty() ? "" : a.textos()[0]);
    return m;
}

EstadoVista vistaConTodo(Modelo &m)
{
    EstadoVista v = vistaPaginaCalculo(m);
    Interruptores &i = v.interruptores;
    i.mostrarNudos = i.mostrarBarras = i.mostrarSeccion = i.dibujaCargas = true;
    return v;
}

} // namespace

TEST(PaginaImpresa, PorticoConTodosLosDiagramasComoSuReferencia)
{
    Modelo m = porticoCalculado();
    ASSERT_EQ(m.hayResultados, 1);
    Seleccion sel;
    sel.vaciar(m);
    sel.nudoSel(5) = 1;
    sel.barraSel(8) = 1;
    sel.ajustar(m);
    const EstadoVista v = vistaConTodo(m);
    LienzoGrabado l;
    imprimirPantalla(v, m, sel, l);

    // Cajetín: centrado a lo ancho, 6 y 48 unidades por debajo del borde superior, letra de 8.
    const auto textos = l.deTipo(Tipo::Texto);
    ASSERT_GE(textos.size(), 2u);
    const auto &titulo = textos[textos.size() - 2];
    const auto &caratula = textos.back();
    EXPECT_EQ(titulo.texto, "KESTO-2D  ");
    EXPECT_TRUE(titulo.negrita);
    EXPECT_EQ(titulo.tamanoLetra, 8);
    EXPECT_EQ(titulo.color, rgb(0, 0, 0));
    // LienzoGrabado: 8 pt → alto 32/3, ancho de un carácter 16/3; diez caracteres.
    EXPECT_NEAR(titulo.u1, l.origenX() + (1024 - 10 * 16.0 / 3) / 2, 1e-9);
    EXPECT_NEAR(titulo.v1, l.origenY() - 6, 1e-9);
    EXPECT_EQ(caratula.texto, "PORTICO DE PRUEBA");
    EXPECT_FALSE(caratula.negrita);
    EXPECT_NEAR(caratula.u1, l.origenX() + (1024 - 17 * 16.0 / 3) / 2, 1e-9);
    EXPECT_NEAR(caratula.v1, l.origenY() - 48, 1e-9);

    // Flector en (192, 0, 0), cortante en (255, 128, 0), deformada en (0, 128, 0), y todos los
    // diagramas antes que la primera barra negra.
    const auto flector = l.lineasDeColor(rgb(192, 0, 0));
    EXPECT_FALSE(flector.empty());
    EXPECT_FALSE(l.lineasDeColor(rgb(255, 128, 0)).empty());
    const auto primeraBarra =
        std::find_if(l.primitivas.begin(), l.primitivas.end(), [](const auto &p) {
            return p.tipo == Tipo::Linea && p.color == rgb(0, 0, 0);
        });
    ASSERT_NE(primeraBarra, l.primitivas.end());
    const auto ultimoFlector =
        std::find_if(l.primitivas.rbegin(), l.primitivas.rend(), [](const auto &p) {
            return p.tipo == Tipo::Linea && p.color == rgb(192, 0, 0);
        });
    EXPECT_LT(ultimoFlector.base() - l.primitivas.begin(), primeraBarra - l.primitivas.begin());

    // La viga 7 (nudos 4 y 5) está articulada en su final: un solo círculo de unión, negro, de
    // radio 2, a L/20 del nudo 5 hacia el 4.
    std::vector<LienzoGrabado::Primitiva> uniones;
    for (const auto &p : l.deTipo(Tipo::Circulo))
        if (p.radio == 2) uniones.push_back(p);
    ASSERT_EQ(uniones.size(), 1u);
    EXPECT_EQ(uniones[0].color, rgb(0, 0, 0));
    const double x = m.coordNudo(1, 5) - (m.coordNudo(1, 5) - m.coordNudo(1, 4)) / 20;
    EstadoVista vp = v;
    LienzoGrabado otra;
    escalaImpresora(vp, otra);
    EXPECT_NEAR(uniones[0].u1, lienzoX(vp, x), 1e-9);
    EXPECT_NEAR(uniones[0].v1, lienzoY(vp, m.coordNudo(2, 5)), 1e-9);

    // El nudo seleccionado, con su círculo rojo de radio 4; la barra seleccionada, de puntos.
    const auto circulos = l.deTipo(Tipo::Circulo);
    EXPECT_EQ(std::count_if(circulos.begin(), circulos.end(), [](const auto &p) {
                  return p.radio == 4 && p.color == rgb(255, 0, 0);
              }),
              1);
    const auto rojas = l.lineasDeColor(rgb(255, 0, 0));
    EXPECT_TRUE(std::any_of(rojas.begin(), rojas.end(),
                            [](const auto &p) { return p.estilo == EstiloLinea::Punteada; }));

    const std::string salida = l.comoTexto();
    const std::string ruta = std::string(KESTO_DIR_DATOS) + "/dibujo/portico_impresion.txt";
    const std::string referencia = pruebas::leerFichero(ruta);
    if (salida != referencia) {
        std::ofstream(ruta + ".salida", std::ios::binary) << salida;
        ADD_FAILURE() << "La página difiere de " << ruta << "; revise " << ruta << ".salida";
    }
}

TEST(PaginaImpresa, SinGeometriaNiResultadosSoloLoMarcadoYElCajetin)
{
    Modelo m = porticoCalculado();
    EstadoVista v = vistaConTodo(m);
    v.interruptores.geometriaPorticoBase = false;
    v.interruptores.dibujaCargas = false;
    v.interruptores.mostrarSustentaciones = false;

    // Con resultados pero sin geometría: ni barras negras ni números; sí los diagramas.
    LienzoGrabado con;
    imprimirPantalla(v, m, Seleccion{}, con);
    EXPECT_TRUE(con.lineasDeColor(rgb(0, 0, 0)).empty());
    EXPECT_FALSE(con.lineasDeColor(rgb(192, 0, 0)).empty());

    // Sin resultados, las marcas de los diagramas no imprimen nada: solo queda el cajetín.
    m.hayResultados = 0;
    LienzoGrabado sin;
    imprimirPantalla(v, m, Seleccion{}, sin);
    ASSERT_EQ(sin.primitivas.size(), 2u);
    EXPECT_EQ(sin.primitivas[0].texto, "KESTO-2D  ");
    EXPECT_EQ(sin.primitivas[1].texto, "PORTICO DE PRUEBA");
}

TEST(PaginaImpresa, CargasYApoyosEnLosColoresDelPapel)
{
    FabricaModelo f;
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(400, 0, 0, 1, 0);
    f.barra(1, 2, 0);
    f.cargaBarra(1, 1, 2, 0);  // componente 1 positiva: la banda va hacia las X negativas
    f.cargaNudo(1, 2, 0, -500, 1000);
    Modelo m = f.construir();
    combinarCargas(m);
    EstadoVista v;
    vbescalasBase(v, m);
    escalasIniciales(v);
    v.interruptores.dibujaCargas = true;
    LienzoGrabado l;
    imprimirPantalla(v, m, Seleccion{}, l);

    const auto banda = l.lineasDeColor(rgb(255, 0, 0));
    ASSERT_FALSE(banda.empty());
    EXPECT_LT(banda[0].u2, banda[0].u1);  // del nudo 1 hacia la izquierda: −2·escala cm
    EstadoVista vp = v;
    LienzoGrabado otra;
    escalaImpresora(vp, otra);
    EXPECT_NEAR(banda[0].u2, lienzoX(vp, -2 * v.escalaCargas), 1e-9);

    const auto nudo = l.lineasDeColor(rgb(192, 64, 0));
    ASSERT_FALSE(nudo.empty());
    EXPECT_EQ(nudo[0].ancho, 2);
    const auto arcos = l.deTipo(Tipo::Arco);
    ASSERT_EQ(arcos.size(), 1u);
    EXPECT_EQ(arcos[0].color, rgb(192, 64, 0));
    EXPECT_EQ(arcos[0].ancho, 1);

    // Empotramiento y rodillo: mismos trazos que en pantalla, en verde oscuro.
    const auto verdes = l.lineasDeColor(rgb(0, 128, 0));
    EXPECT_EQ(verdes.size(), 7u + 10u);
    for (const auto &p : l.deTipo(Tipo::Circulo)) EXPECT_EQ(p.color, rgb(0, 128, 0));
}

TEST(EscalaImpresora, MargenEnteroYRedondeosCuandoDecideElAlto)
{
    LienzoGrabado l;
    // Ancho que decide: W = 1010, margen = parte entera de 40,4 = 40 (pantalla: 40,4).
    EstadoVista ancho;
    fijarVistaActual(ancho, 300, 0, 1010, 300);
    escalaImpresora(ancho, l);
    EXPECT_EQ(ancho.t.margen, 40);
    EXPECT_EQ(ancho.t.anchoVisible, 1090);
    EXPECT_EQ(ancho.t.origenX, -40);
    EXPECT_DOUBLE_EQ(ancho.t.origenY, 300 + (0.75 * 1010 - 300) / 2 + 30);
    EXPECT_EQ(l.origenX(), -40);

    // Alto que decide: W = 260, H = 600, margen 10; 0,75·m = 7,5 → 7; 1,5·m = 15;
    // origenX = −(800 − 260)/2 − 10 − 3,3 = −283,3 → −284.
    EstadoVista alto;
    fijarVistaActual(alto, 600, -3.3, 260, 600);
    escalaImpresora(alto, l);
    EXPECT_EQ(alto.t.margen, 10);
    EXPECT_EQ(alto.t.altoVisible, 615);
    EXPECT_EQ(alto.t.origenY, 607);
    EXPECT_EQ(alto.t.origenX, -284);
    EXPECT_DOUBLE_EQ(alto.t.anchoVisible, 800.0 + 20);
    EXPECT_DOUBLE_EQ(alto.t.factorY, -768.0 / 615);

    // Sin vista no hay transformación.
    EstadoVista nada;
    escalaImpresora(nada, l);
    EXPECT_FALSE(nada.hayTransformacion);
}

TEST(Caratula, LaComaSeRechazaYElVacioNoHaceNada)
{
    const struct {
        const char *texto;
        ReglaCaratula regla;
    } casos[] = {
        {"Nave, pórtico 3", ReglaCaratula::Coma},
        {",", ReglaCaratula::Coma},
        {"Nave pórtico 3", ReglaCaratula::Aceptar},
        {" ", ReglaCaratula::Aceptar},
        {"", ReglaCaratula::Vacio},
    };
    for (const auto &c : casos) EXPECT_EQ(reglaCaratula(c.texto), c.regla) << c.texto;
}

TEST(PdfLibre, NombreJuntoAlProyectoSinPisarNada)
{
    pruebas::DirectorioTemporal d;
    Modelo m;
    m.rutaProyecto = d.texto();
    m.nombreProyecto = "nave";
    EXPECT_EQ(carpetaPdf(m), d.ruta());
    EXPECT_EQ(basePdf(m), "nave");
    EXPECT_EQ(basePdf(m, 12), "nave-barra-12");

    std::ofstream(d / "nave.pdf") << "de otro";
    const auto primero = reservarPdf(carpetaPdf(m), basePdf(m));
    EXPECT_EQ(primero, d.ruta() / "nave-2.pdf");
    EXPECT_EQ(pruebas::leerFichero(d / "nave.pdf"), "de otro");
    EXPECT_EQ(reservarPdf(carpetaPdf(m), basePdf(m)), d.ruta() / "nave-3.pdf");
    EXPECT_EQ(reservarPdf(carpetaPdf(m), basePdf(m, 4)), d.ruta() / "nave-barra-4.pdf");
    EXPECT_TRUE(reservarPdf(d.ruta() / "no-existe", "nave").empty());
    EXPECT_NE(mensajePdfEscrito(primero).find(primero.string()), std::string::npos);
}
