// impresion.cpp — página impresa del dibujo y PDF en lugar de la impresora.
#include "interfaz/impresion.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "interfaz/diagramas.h"
#include "interfaz/dibujo.h"
#include "modelo/modelo.h"
#include "modelo/seleccion.h"

namespace kesto {

namespace {

// Row 1 of coordNudo is read as the x coordinate of node n and row 2 as its y coordinate.
double xNudo(const Modelo &m, int n) { return m.coordNudo(1, n); }
double yNudo(const Modelo &m, int n) { return m.coordNudo(2, n); }

} // namespace

void escalaImpresora(EstadoVista &v, Lienzo &pagina)
{
    if (!v.hayVistaActual) return;
    const double W = v.vistaActual.ancho;
    // The margin is the integer part of W/25 for widths above 25: W = 100 gives 4 and W = 60 gives
    // 2; narrower views fall back to margenVista.
    const double m = W > 25 ? std::floor(W / 25) : margenVista(W, v.vistaActual.alto);
    // The floor lambda is the rounding that escalaConMargen applies to the values it rounds.
    escalaConMargen(v, pagina, m, [](double x) { return std::floor(x); });
}

void dibujaPorticoPapel(const EstadoVista &v, const Modelo &m, const Seleccion &sel,
                        Lienzo &pagina)
{
    // Without a transformation nothing is drawn, because every world coordinate below goes through
    // Trazado.
    if (!v.hayTransformacion) return;
    Trazado t(v, pagina);
    pagina.estiloPluma(EstiloLinea::Continua);
    pagina.anchoPluma(1);
    const Interruptores &sw = v.interruptores;

    if (sw.mostrarNudos) {
        pagina.colorPluma(coloresPapel::numeroNudo);
        for (int n = 1; n <= m.nNudos; ++n) {
            // Setting the current point with trazaCurrentX/Y is what places the text that escribe
            // writes next.
            t.trazaCurrentX(xNudo(m, n));
            t.trazaCurrentY(yNudo(m, n));
            t.escribe(numeroDibujo(n));
        }
    }
    if (sw.mostrarBarras) {
        pagina.colorPluma(coloresPapel::numeroBarra);
        for (int b = 1; b <= m.nBarras; ++b) {
            const int i = m.defBarra(fila::nudoInicial, b);
            const int j = m.defBarra(fila::nudoFinal, b);
            // Bar numbers sit at the bar midpoint: nodes at (0,0) and (4,2) give (2,1).
            t.trazaCurrentX((xNudo(m, i) + xNudo(m, j)) / 2);
            t.trazaCurrentY((yNudo(m, i) + yNudo(m, j)) / 2);
            t.escribe(numeroDibujo(b));
        }
    }
    if (sw.mostrarSeccion) {
        // The font size is set before altoTexto is measured, so the offset below matches the size
        // actually used.
        pagina.tamanoLetra(v.tamanoLetra);
        pagina.colorPluma(coloresPapel::nombreSeccion);
        for (int b = 1; b <= m.nBarras; ++b) {
            const int s = m.defBarra(fila::seccion, b);
            // Section 0 means the bar has none and writes nothing; an index outside nombreSeccion
            // writes an empty text.
            if (s == 0) continue;
            const int i = m.defBarra(fila::nudoInicial, b);
            const int j = m.defBarra(fila::nudoFinal, b);
            t.trazaCurrentX((xNudo(m, i) + xNudo(m, j)) / 2);
            t.trazaCurrentY((yNudo(m, i) + yNudo(m, j)) / 2);
            const double alto = pagina.altoTexto(numeroDibujo(b));
            const std::string nombre =
                s >= 1 && s <= m.nombreSeccion.tamano() ? m.nombreSeccion(s) : std::string();
            // The name is written one text height, measured on the bar-number string, off the
            // midpoint, so it does not sit on the same spot as the number.
            pagina.texto(t.currentX(), t.currentY() - alto, nombre);
        }
    }

    // Puntos de los nudos y círculos de los seleccionados.
    for (int n = 1; n <= m.nNudos; ++n) {
        // The pen colour is reset on every node because drawing a selected node's circle leaves it
        // red.
        pagina.colorPluma(coloresPapel::barra);
        t.trazaPSet(xNudo(m, n), yNudo(m, n));
        if (sel.nudo(n)) {
            pagina.colorPluma(coloresPapel::nudoSeleccionado);
            t.trazaCirculo(xNudo(m, n), yNudo(m, n), 4, 1);
        }
    }

    // Barras: negras; las seleccionadas, de puntos en rojo; los cables no se distinguen.
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        // Style and colour are set for every bar, since a selected bar leaves the pen dotted and
        // red.
        if (sel.barra(b)) {
            pagina.estiloPluma(EstiloLinea::Punteada);
            pagina.colorPluma(coloresPapel::barraSeleccionada);
        } else {
            pagina.estiloPluma(EstiloLinea::Continua);
            pagina.colorPluma(coloresPapel::barra);
        }
        t.trazaLinea(xNudo(m, i), yNudo(m, i), xNudo(m, j), yNudo(m, j));
    }
    // Restores the solid style, so the union circles and later drawing do not inherit the dotted
    // pen of a selected last bar.
    pagina.estiloPluma(EstiloLinea::Continua);

    // Uniones: a L/20 del extremo liberado, para códigos mayores que 0.
    pagina.colorPluma(coloresPapel::union_);
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        // The union offset is a twentieth of the bar vector: a bar from (0,0) to (10,0) puts a
        // start circle at (0.5,0) and an end circle at (9.5,0).
        const double dx = (xNudo(m, j) - xNudo(m, i)) / 20;
        const double dy = (yNudo(m, j) - yNudo(m, i)) / 20;
        if (m.defBarra(fila::unionInicial, b) > 0) t.trazaCirculo(xNudo(m, i) + dx, yNudo(m, i) + dy, 2, 1);
        if (m.defBarra(fila::unionFinal, b) > 0) t.trazaCirculo(xNudo(m, j) - dx, yNudo(m, j) - dy, 2, 1);
    }
}

void cajetin(const Modelo &m, Lienzo &pagina)
{
    pagina.tamanoLetra(kLetraPapel);
    pagina.colorPluma(rgb(0, 0, 0));
    const auto centrado = [&](std::string_view s, double bajada) {
        const double ancho = pagina.anchoTexto(s);
        // Each text is centred on the page width kAncho from the page origin and lowered by the
        // given amount from origenY.
        pagina.texto(pagina.origenX() + (Lienzo::kAncho - ancho) / 2, pagina.origenY() - bajada, s);
    };
    pagina.negrita(true);
    centrado("KESTO-2D  ", 6);
    pagina.negrita(false);
    centrado(m.textoCaratula, 48);
}

void imprimirPantalla(const EstadoVista &vista, Modelo &m, const Seleccion &sel, Lienzo &pagina)
{
    // The view is copied so that the paper font size and the printer transformation never alter
    // the screen view.
    EstadoVista v = vista;
    v.tamanoLetra = kLetraPapel;
    pagina.colorFondo(coloresPapel::fondo);
    pagina.tamanoLetra(kLetraPapel);
    pagina.negrita(false);
    pagina.estiloPluma(EstiloLinea::Continua);
    pagina.anchoPluma(1);
    pagina.colorPluma(rgb(0, 0, 0));
    // The transformation is set first because everything after it depends on it; the title block
    // is drawn last and even without a transformation, so the page always carries it.
    escalaImpresora(v, pagina);
    if (v.hayTransformacion) {
        const Interruptores &i = v.interruptores;
        // Diagrams need valid results, hayResultados exactly 1, on top of their own checks; the
        // structure, loads and supports only need their checks.
        if (m.hayResultados == 1) {
            if (i.mostrarAxial) dibujaAxiales(v, m, pagina, Salida::Impresora);
            if (i.mostrarCortante) dibujaCortante(v, m, pagina, Salida::Impresora);
            if (i.mostrarFlector) dibujaFlector(v, m, pagina, Salida::Impresora);
            if (i.mostrarDeformadaReal) dibujaDeformadaReal(v, m, pagina, Salida::Impresora);
        }
        if (i.geometriaPorticoBase) dibujaPorticoPapel(v, m, sel, pagina);
        if (i.dibujaCargas) dibujaCargasBN(v, m, pagina, Salida::Impresora);
        if (i.mostrarSustentaciones) dibujaSustentaciones(v, m, pagina, Salida::Impresora);
    }
    cajetin(m, pagina);
}

EstadoVista vistaPaginaCalculo(Modelo &m)
{
    EstadoVista v;
    vbescalasBase(v, m);
    escalasIniciales(v);
    // The recording canvas only supplies a screen-like transformation for ajustaEscalas; its
    // primitives are discarded with it when the function returns.
    LienzoGrabado pantalla;  // solo para la transformación que leen las escalas automáticas
    escalaFondo(v, pantalla);
    ajustaEscalas(v, m);
    Interruptores &i = v.interruptores;
    // Only these four checks are forced on; the others keep the defaults of a fresh EstadoVista.
    i.mostrarAxial = i.mostrarCortante = i.mostrarFlector = i.mostrarDeformadaReal = true;
    return v;
}

// ---- Carátula ------------------------------------------------------------------------------

ReglaCaratula reglaCaratula(std::string_view texto)
{
    // A comma anywhere rejects the text, and that test comes before the empty one; empty text is
    // reported apart so the caller can do nothing.
    if (texto.find(',') != std::string_view::npos) return ReglaCaratula::Coma;
    if (texto.empty()) return ReglaCaratula::Vacio;
    return ReglaCaratula::Aceptar;
}

// ---- PDF -----------------------------------------------------------------------------------

std::filesystem::path reservarPdf(const std::filesystem::path &carpeta, const std::string &base)
{
    // Candidate names follow n: n = 1 gives base.pdf, n = 2 gives base-2.pdf, up to base-9999.pdf,
    // after which an empty path is returned.
    for (int n = 1; n <= 9999; ++n) {
        const std::string nombre = n == 1 ? base + ".pdf" : base + "-" + std::to_string(n) + ".pdf";
        const std::filesystem::path ruta = carpeta / nombre;
        // "x": creación exclusiva; falla si ya existe, también si otra copia acaba de crearlo.
        if (std::FILE *f = std::fopen(ruta.c_str(), "wbx")) {
            // The file is closed empty at once; holding the name is enough, and the caller writes
            // the page into it afterwards.
            std::fclose(f);
            return ruta;
        }
        std::error_code ec;
        // If creation failed and the file does not exist, the failure was not a taken name, so
        // trying more names is pointless; an error from exists also ends here, since it then
        // returns false.
        if (!std::filesystem::exists(ruta, ec)) return {};  // la carpeta no admite ficheros
    }
    return {};
}

std::filesystem::path carpetaPdf(const Modelo &m)
{
    // An empty project path yields the current directory.
    if (m.rutaProyecto.empty()) return std::filesystem::path(".");
    return std::filesystem::path(m.rutaProyecto);
}

std::string basePdf(const Modelo &m, int barra)
{
    // With project "PORTICO" and barra 3 the base is "PORTICO-barra-3"; barra 0 or below leaves
    // just the project name.
    std::string base = m.nombreProyecto.empty() ? std::string("kesto2d") : m.nombreProyecto;
    if (barra > 0) base += "-barra-" + std::to_string(barra);
    return base;
}

// Unlike reservarPdf, this builds the plain NOMBRE.pdf path without checking or creating anything.
std::filesystem::path rutaPdfCalculo(const Modelo &m) { return carpetaPdf(m) / (basePdf(m) + ".pdf"); }

std::string mensajePdfEscrito(const std::filesystem::path &ruta)
{
    return "No hay ninguna impresora instalada. La página se ha guardado como PDF en:\n" +
           ruta.string();
}

std::string mensajeErrorImpresora(const std::string &impresora, const std::string &error,
                                  const std::filesystem::path &pdf)
{
    std::string s = "La impresora \"" + impresora + "\" no ha podido imprimir la página: " + error;
    // The PDF sentence is appended only when a path is given; an empty path means the PDF could
    // not be written either.
    if (!pdf.empty()) s += ".\nLa página se ha guardado como PDF en:\n" + pdf.string();
    return s;
}

std::string mensajePdfFallido(const std::filesystem::path &carpeta, const std::string &error)
{
    return "No se ha podido guardar la página como PDF en la carpeta " + carpeta.string() + ": " +
           error;
}

// ---- Exportar dibujo -----------------------------------------------------------------------

FormatoExportacion formatoExportacion(const std::filesystem::path &ruta)
{
    // Only ASCII capitals are lowered, so "DIBUJO.PNG" yields ".png"; a path without an extension
    // or with any other one gives Ninguno.
    std::string ext = ruta.extension().string();
    for (char &c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (ext == ".png") return FormatoExportacion::Png;
    if (ext == ".svg") return FormatoExportacion::Svg;
    if (ext == ".pdf") return FormatoExportacion::Pdf;
    return FormatoExportacion::Ninguno;
}

std::string mensajeFormatoExportacion()
{
    return "El nombre del fichero ha de terminar en .png, .svg o .pdf";
}

} // namespace kesto
