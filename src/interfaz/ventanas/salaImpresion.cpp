// salaImpresion.cpp — carátula, impresión y exportación del dibujo.
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

#include <filesystem>

#include "comun/avisos.h"
#include "interfaz/impresion.h"
#include "interfaz/ventanas/caratula.h"
#include "interfaz/ventanas/impresora.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"

namespace kesto {

namespace {

// Opens the dialog with the current carátula text. The callback writes the accepted text straight
// into the calculation model.
void abrirCaratula(PorticoPlano &p)
{
    // El título es del proyecto, no de la estructura: cambiarlo no anula los resultados.
    Caratula c(p.modelo().textoCaratula, p.avisos(),
               [&p](const std::string &t) { p.sesion().modeloCalculo().textoCaratula = t; }, &p);
    // Modal; the caller refreshes after it closes.
    c.exec();
}

void imprimir(PorticoPlano &p)
{
    // The default button is No, and anything other than an explicit Sí cancels printing.
    const Respuesta r = p.avisos().pregunta(kPreguntaImprimir, kTituloImpresion, Botones::SiNo,
                                            Icono::Aviso, Respuesta::No);
    if (r != Respuesta::Si) return;
    Sesion &s = p.sesion();
    const Modelo &m = s.modelo();
    // Prints one landscape page, using the PDF folder and base name derived from the model. The
    // callback repaints the session's view, model and selection onto the printer's lienzo.
    imprimirPagina(contenedorImpresora(p).impresora(), p.avisos(), carpetaPdf(m), basePdf(m),
                   Orientacion::Horizontal,
                   [&s](Lienzo &l) { imprimirPantalla(s.vista, s.modeloCalculo(), s.seleccion, l); });
}

void exportar(PorticoPlano &p)
{
    const Modelo &m = p.modelo();
    // The proposed file is the PDF folder with the PDF base name plus ".png".
    const std::filesystem::path propuesta = carpetaPdf(m) / (basePdf(m) + ".png");
    QFileDialog dialogo(&p, QString::fromUtf8(kTituloExportar),
                        QString::fromStdString(propuesta.string()));
    dialogo.setObjectName(QStringLiteral("exportarDibujo"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList filtros{QStringLiteral("Imagen PNG (*.png)"), QStringLiteral("Dibujo SVG (*.svg)"),
                              QStringLiteral("Documento PDF (*.pdf)")};
    dialogo.setNameFilters(filtros);
    dialogo.setDefaultSuffix(QStringLiteral("png"));
    // Keeps the default suffix in step with the chosen filter, by position. For example,
    // "Documento PDF (*.pdf)" is index 2, giving "pdf"; an unknown filter gives index -1 and falls
    // back to "png".
    QObject::connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&dialogo, filtros](const QString &f) {
        const QStringList sufijos{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("pdf")};
        dialogo.setDefaultSuffix(sufijos.value(filtros.indexOf(f), QStringLiteral("png")));
    });
    // A cancelled dialog, or one with no file, exports nothing.
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return;
    const std::filesystem::path ruta = dialogo.selectedFiles().front().toStdString();
    // The whole drawing is passed as a callback. A non-empty return string is an error message,
    // shown as a warning.
    const std::string error = exportarDibujo(ruta, [&p](Lienzo &l) { p.dibujoCompleto(l); });
    if (!error.empty()) p.avisos().mensaje(error, kTituloExportar, Icono::Aviso);
}

} // namespace

void registrarSalaImpresion(PorticoPlano &p, RegistroOrdenes &r)
{
    // Its result is discarded; the call is made once at registration, before any of these orders
    // can run.
    contenedorImpresora(p);
    r.alElegir(Orden::mnCaratula, [&p] {
        abrirCaratula(p);
        // Redraws after the dialog closes, so an edited carátula shows at once.
        p.refrescar();
    });
    r.alElegir(Orden::impresion, [&p] { imprimir(p); });
    r.alElegir(Orden::exportarDibujo, [&p] { exportar(p); });
}

} // namespace kesto
