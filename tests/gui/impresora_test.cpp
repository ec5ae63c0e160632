// Página en papel sin impresora (PDF junto al proyecto), con una impresora que da error, y
// exportación del dibujo a PNG, SVG y PDF con las proporciones reales de la estructura.
#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "apoyo/ficheros.h"
#include "calculo/calculoReal.h"
#include "comun/avisos.h"
#include "gui/aplicacionPruebas.h"
#include "interfaz/impresion.h"
#include "interfaz/ventanas/impresora.h"
#include "interfaz/vista.h"
#include "modelo/archivoProyecto.h"
#include "modelo/seleccion.h"

using namespace kesto;

namespace {

// Printer double that reports no default printer, so imprimirPagina has nowhere to send the page;
// the test built on it expects the page to be written as a PDF in the project folder, with an
// information notice that gives the path.
class SinImpresora : public ImpresoraSistema {
public:
    std::optional<std::string> porDefecto() const override { return std::nullopt; }
};

// Printer double with a default printer named "Oficina" whose every job fails with the text "no
// queda papel"; trabajos counts the calls, so the test can check that the page was sent once
// before the PDF fallback.
class ImpresoraSinPapel : public ImpresoraSistema {
public:
    std::optional<std::string> porDefecto() const override { return "Oficina"; }
    std::string imprimir(const std::string &, Orientacion, const DibujoPagina &) override
    {
        ++trabajos;
        return "no queda papel";
    }
    int trabajos = 0;
};

// Loads the example portico project and runs calculation 1 on it; the EXPECTs inside record
// failures against the calling test without stopping it, so that test can go on with a model that
// failed to load or calculate.
Modelo porticoCalculado()
{
    Modelo m;
    AvisosGrabados a;
    EXPECT_TRUE(abrirProyecto(m, std::string(KESTO_DIR_EJEMPLOS) + "/portico.kesto", a));
    EXPECT_TRUE(pruebas::calcular(m, 1, a));
    return m;
}

// Páginas de un PDF y el tamaño de la primera (puntos).
struct PaginasPdf {
    int paginas = 0;
    double ancho = 0, alto = 0;
};
// Counts pages by matching "/Type /Page" followed by any character other than "s", which leaves
// out the "/Type /Pages" tree node; only the first /MediaBox with origin 0 0 gives the size, and
// if none matches, ancho and alto stay 0.
PaginasPdf leerPdf(const std::string &bytes)
{
    PaginasPdf p;
    const std::regex pagina(R"(/Type\s*/Page[^s])");
    p.paginas = static_cast<int>(std::distance(
        std::sregex_iterator(bytes.begin(), bytes.end(), pagina), std::sregex_iterator()));
    std::smatch caja;
    const std::regex mediaBox(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])");
    if (std::regex_search(bytes, caja, mediaBox)) {
        p.ancho = std::stod(caja[1]);
        p.alto = std::stod(caja[2]);
    }
    return p;
}

} // namespace

TEST(Impresion, SinImpresoraUnaPaginaApaisadaEnUnPdfJuntoAlProyecto)
{
    pruebas::DirectorioTemporal d;
    Modelo m = porticoCalculado();
    m.rutaProyecto = d.texto();
    m.nombreProyecto = "portico";
    m.textoCaratula = "NAVE";
    const EstadoVista v = vistaPaginaCalculo(m);
    const DibujoPagina pagina = [&](Lienzo &l) { imprimirPantalla(v, m, Seleccion{}, l); };

    SinImpresora sin;
    AvisosGrabados a;
    // SinImpresora has no default, so the only output is the PDF, whose folder and base name come
    // from the project's rutaProyecto and nombreProyecto.
    const auto ruta = imprimirPagina(sin, a, carpetaPdf(m), basePdf(m), Orientacion::Horizontal, pagina);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(*ruta, d.ruta() / "portico.pdf");
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].titulo, "Impresión");
    EXPECT_EQ(a.registros[0].icono, Icono::Informacion);
    EXPECT_NE(a.registros[0].texto.find(ruta->string()), std::string::npos);

    const std::string bytes = pruebas::leerFichero(*ruta);
    ASSERT_GT(bytes.size(), 2000u);
    EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
    const PaginasPdf p = leerPdf(bytes);
    EXPECT_EQ(p.paginas, 1);
    EXPECT_GT(p.ancho, p.alto);  // apaisada
    // Landscape A4 gives 297 / 210 ≈ 1.414, and the page is accepted within 0.01 of that ratio.
    EXPECT_NEAR(p.ancho / p.alto, 297.0 / 210, 0.01);

    // La segunda vez no pisa la primera.
    AvisosGrabados b;
    // Printing again with the same base name gets a "-2" suffix, and the first file must still
    // hold exactly the bytes read before.
    EXPECT_EQ(imprimirPagina(sin, b, carpetaPdf(m), basePdf(m), Orientacion::Horizontal, pagina),
              d.ruta() / "portico-2.pdf");
    EXPECT_EQ(pruebas::leerFichero(*ruta), bytes);
}

TEST(Impresion, UnaImpresoraConErrorLoDiceYLaPaginaQuedaEnUnPdf)
{
    pruebas::DirectorioTemporal d;
    ImpresoraSinPapel impresora;
    AvisosGrabados a;
    // The failing printer is still tried first (trabajos becomes 1); the PDF then takes the base
    // name given here, not one taken from a project.
    const auto ruta = imprimirPagina(impresora, a, d.ruta(), "viga-barra-3", Orientacion::Vertical,
                                     [](Lienzo &l) { l.linea(0, 0, 100, 100); });
    EXPECT_EQ(impresora.trabajos, 1);
    ASSERT_TRUE(ruta);
    EXPECT_EQ(*ruta, d.ruta() / "viga-barra-3.pdf");
    ASSERT_EQ(a.registros.size(), 1u);
    EXPECT_EQ(a.registros[0].icono, Icono::Aviso);
    EXPECT_EQ(a.registros[0].titulo, "Impresión");
    EXPECT_NE(a.registros[0].texto.find("Oficina"), std::string::npos);
    EXPECT_NE(a.registros[0].texto.find("no queda papel"), std::string::npos);
    EXPECT_NE(a.registros[0].texto.find(ruta->string()), std::string::npos);
    const PaginasPdf p = leerPdf(pruebas::leerFichero(*ruta));
    EXPECT_EQ(p.paginas, 1);
    EXPECT_LT(p.ancho, p.alto);  // vertical

    // Una carpeta donde no se puede escribir: el error de la impresora y el del PDF.
    AvisosGrabados b;
    // With a target folder that does not exist, the call returns an empty result and leaves two
    // notices: the printer's error first, then the PDF error, which names the folder.
    EXPECT_FALSE(imprimirPagina(impresora, b, d.ruta() / "no-existe", "viga", Orientacion::Vertical,
                                [](Lienzo &) {}));
    ASSERT_EQ(b.registros.size(), 2u);
    EXPECT_NE(b.registros[1].texto.find("no-existe"), std::string::npos);
}

TEST(ExportarDibujo, TresFormatosYProporcionesReales)
{
    pruebas::DirectorioTemporal d;
    Modelo m = porticoCalculado();
    EstadoVista v;
    vbescalasBase(v, m);
    escalasIniciales(v);
    v.interruptores.mostrarSustentaciones = false;
    const DibujoPagina dibujo = [&](Lienzo &l) {
        // Each export draws from its own copy of v, so nothing a drawing leaves in the view
        // carries into the next format.
        EstadoVista copia = v;
        salidasGraficas(copia, m, Seleccion{}, l);
    };

    // An empty string means the export succeeded; any other text is the error message.
    EXPECT_EQ(exportarDibujo(d / "portico.png", dibujo), "");
    EXPECT_EQ(exportarDibujo(d / "portico.SVG", dibujo), "");
    EXPECT_EQ(exportarDibujo(d / "portico.pdf", dibujo), "");
    EXPECT_EQ(pruebas::leerFichero(d / "portico.pdf").substr(0, 5), "%PDF-");
    const std::string svg = pruebas::leerFichero(d / "portico.SVG");
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    // Como el PNG, el SVG lleva el fondo de la pantalla: sobre blanco no se verían las barras.
    EXPECT_NE(svg.find("fill=\"#000050\""), std::string::npos);
    const PaginasPdf p = leerPdf(pruebas::leerFichero(d / "portico.pdf"));
    EXPECT_EQ(p.paginas, 1);
    // The PDF page is sized to the drawing, 4:3, rather than to a paper format.
    EXPECT_NEAR(p.ancho / p.alto, 4.0 / 3, 0.01);

    // En el PNG, la caja de las barras (blancas) guarda la proporción del pórtico (10 × 6 m).
    QImage png;
    ASSERT_TRUE(png.load(QString::fromStdString(d / "portico.png")));
    EXPECT_EQ(png.width() * 3, png.height() * 4);
    // Bounding box of the pure white pixels; the starting values are inverted, so a single hit
    // narrows them, and the two ASSERTs below catch an image with no white at all.
    int x0 = png.width(), x1 = -1, y0 = png.height(), y1 = -1;
    for (int y = 0; y < png.height(); ++y)
        for (int x = 0; x < png.width(); ++x)
            if (png.pixel(x, y) == qRgb(255, 255, 255)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GT(x1, x0);
    ASSERT_GT(y1, y0);
    // A 10 × 6 m frame gives 1000 / 600 ≈ 1.667, allowed to differ by 1 % of that value.
    EXPECT_NEAR(double(x1 - x0) / (y1 - y0), 1000.0 / 600, 0.01 * 1000 / 600);

    // Otra extensión: nada escrito, y el mensaje lo dice.
    EXPECT_EQ(exportarDibujo(d / "portico.jpg", dibujo), mensajeFormatoExportacion());
    // An unsupported extension returns the format message and creates no file.
    EXPECT_FALSE(std::filesystem::exists(d / "portico.jpg"));
    // Una carpeta que no existe: el error, sin fichero.
    EXPECT_NE(exportarDibujo(d.ruta() / "no-existe" / "portico.png", dibujo), "");
}
