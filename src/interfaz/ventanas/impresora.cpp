// impresora.cpp — página en la impresora del sistema o en un PDF.
#include "interfaz/ventanas/impresora.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRect>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QSvgGenerator>

#include <system_error>

#include "comun/avisos.h"
#include "comun/ficheroSeguro.h"
#include "interfaz/impresion.h"
#include "interfaz/ventanas/lienzoQt.h"

namespace kesto {

namespace {

// Any value other than Horizontal becomes Portrait.
QPageLayout::Orientation aQt(Orientacion o)
{
    return o == Orientacion::Horizontal ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Dibuja la página en el dispositivo ya preparado.
void dibujarEn(QPaintDevice &dispositivo, const DibujoPagina &dibujo)
{
    // Cada dibujo pone su fondo: la página impresa, el del papel; el de la pantalla, el suyo.
    LienzoQt lienzo(&dispositivo);
    // The lienzo opens its QPainter only on the first drawing call. terminar flushes any queued
    // lines and ends the painter, and ending the painter is what finishes a printer job or a PDF
    // document. It must therefore run before the printer state or the written bytes are read.
    dibujo(lienzo);
    lienzo.terminar();
}

} // namespace

// The system default printer comes first, then the first installed printer. The result is nullopt
// only when none are installed.
std::optional<std::string> ImpresoraSistema::porDefecto() const
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        // Sin impresora por defecto puede haber otras instaladas: se toma la primera.
        const QList<QPrinterInfo> todas = QPrinterInfo::availablePrinters();
        if (todas.isEmpty()) return std::nullopt;
        return todas.front().printerName().toStdString();
    }
    return info.printerName().toStdString();
}

std::string ImpresoraSistema::imprimir(const std::string &documento, Orientacion orientacion,
                                       const DibujoPagina &dibujo)
{
    // The printer is chosen through porDefecto, so a subclass that overrides it also decides which
    // printer imprimir uses. HighResolution draws at the printer's own resolution, which makes
    // LienzoQt widen pens by dpi/96.
    const std::optional<std::string> nombre = porDefecto();
    if (!nombre) return "no hay ninguna impresora";
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setPrinterName(QString::fromStdString(*nombre));
    impresora.setDocName(QString::fromStdString(documento));
    impresora.setPageOrientation(aQt(orientacion));
    // The validity check happens before any drawing, so an unusable printer name never opens a
    // painter.
    if (!impresora.isValid()) return "la impresora no es válida";
    dibujarEn(impresora, dibujo);
    // The state is read only after dibujarEn has ended the painter, so it reflects the finished
    // job.
    if (impresora.printerState() == QPrinter::Error) return "la impresora ha rechazado el trabajo";
    if (impresora.printerState() == QPrinter::Aborted) return "el trabajo se ha cancelado";
    return {};
}

namespace {

// Página PDF en memoria: A4 con márgenes de 10 mm, o del tamaño dado sin márgenes.
QByteArray paginaPdf(const QPageLayout &formato, const DibujoPagina &dibujo, const std::string &titulo)
{
    // The inner block destroys the QPdfWriter before bytes is returned, so the document has been
    // fully written into the buffer by then. The resolution is 600 dots per inch.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setResolution(600);
        pdf.setTitle(QString::fromStdString(titulo));
        pdf.setCreator(QStringLiteral("kesto2d"));
        pdf.setPageLayout(formato);
        dibujarEn(pdf, dibujo);
    }
    return bytes;
}

std::string guardar(const std::filesystem::path &ruta, const QByteArray &bytes)
{
    // Empty bytes mean the drawing could not be composed. In that case the function returns before
    // escribirFicheroSeguro is called, so nothing is written to ruta.
    if (bytes.isEmpty()) return "no se ha podido componer el dibujo";
    const ResultadoEscritura r =
        escribirFicheroSeguro(ruta, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (r) return {};
    // codigoError is turned into readable text through the generic (errno) error category.
    return "no se puede escribir " + ruta.string() + " (" + std::generic_category().message(r.codigoError) + ")";
}

} // namespace

std::string escribirPdf(const std::filesystem::path &ruta, Orientacion orientacion,
                        const DibujoPagina &dibujo, const std::string &titulo)
{
    // The page is A4 in the chosen orientation, with 10 mm margins on every side, given in
    // millimetres.
    const QPageLayout a4(QPageSize(QPageSize::A4), aQt(orientacion), QMarginsF(10, 10, 10, 10),
                         QPageLayout::Millimeter);
    return guardar(ruta, paginaPdf(a4, dibujo, titulo));
}

std::string exportarDibujo(const std::filesystem::path &ruta, const DibujoPagina &dibujo)
{
    QByteArray bytes;
    switch (formatoExportacion(ruta)) {
    case FormatoExportacion::Png: {
        // The PNG drawing is made on an in-memory 1600 × 1200 image. imagen() ends the painter
        // first, so queued lines are already flushed before saving. If saving fails, bytes is
        // cleared so that guardar reports a composition error.
        LienzoImagen imagen(QSize(kAnchoExportacion, kAltoExportacion));
        dibujo(imagen);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!imagen.imagen().save(&buffer, "PNG")) bytes.clear();
        break;
    }
    case FormatoExportacion::Svg: {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(kAnchoExportacion, kAltoExportacion));
        // The viewBox equals the size, so one SVG unit maps to one pixel of the 1600 × 1200
        // lienzo.
        svg.setViewBox(QRect(0, 0, kAnchoExportacion, kAltoExportacion));
        svg.setTitle(QString::fromStdString(ruta.stem().string()));
        dibujarEn(svg, dibujo);
        break;
    }
    case FormatoExportacion::Pdf: {
        // Página de 4 × 3: el lienzo lógico sin estirar.
        const QPageLayout pagina(QPageSize(QSizeF(280, 210), QPageSize::Millimeter),
                                 QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        bytes = paginaPdf(pagina, dibujo, ruta.stem().string());
        break;
    }
    case FormatoExportacion::Ninguno:
        // An unknown extension returns its message without writing anything.
        return mensajeFormatoExportacion();
    }
    return guardar(ruta, bytes);
}

std::optional<std::filesystem::path> imprimirPagina(ImpresoraSistema &impresora, Avisos &avisos,
                                                    const std::filesystem::path &carpeta,
                                                    const std::string &base,
                                                    Orientacion orientacion,
                                                    const DibujoPagina &dibujo)
{
    const std::optional<std::string> nombre = impresora.porDefecto();
    std::string errorImpresora;
    if (nombre) {
        errorImpresora = impresora.imprimir(base, orientacion, dibujo);
        // A successful print returns nullopt and shows no message.
        if (errorImpresora.empty()) return std::nullopt;
    }
    // Sin impresora, o con un error suyo: la página va a un PDF junto al proyecto.
    const std::filesystem::path ruta = reservarPdf(carpeta, base);
    std::string errorPdf = ruta.empty() ? std::string("no se puede crear ningún fichero")
                                        : escribirPdf(ruta, orientacion, dibujo, base);
    if (!errorPdf.empty()) {
        std::error_code ec;
        // Removes whatever was left at the reserved path. The error_code overload keeps a failed
        // removal from throwing.
        if (!ruta.empty()) std::filesystem::remove(ruta, ec);
        // With a printer present, the failure produces two messages: first the printer error with
        // an empty path, then the PDF failure.
        if (nombre)
            avisos.mensaje(mensajeErrorImpresora(*nombre, errorImpresora, {}), kTituloImpresion,
                           Icono::Aviso);
        avisos.mensaje(mensajePdfFallido(carpeta, errorPdf), kTituloImpresion, Icono::Aviso);
        return std::nullopt;
    }
    // A PDF that was written is reported once: as a warning that includes the printer error when
    // there was a printer, or as information when there was none. Only this path returns the
    // file's location.
    if (nombre)
        avisos.mensaje(mensajeErrorImpresora(*nombre, errorImpresora, ruta), kTituloImpresion,
                       Icono::Aviso);
    else
        avisos.mensaje(mensajePdfEscrito(ruta), kTituloImpresion, Icono::Informacion);
    return ruta;
}

} // namespace kesto
