// impresora.h — salida de una página en papel: la impresora por defecto del sistema o, si no
// hay ninguna o da un error, un PDF junto al proyecto; y la escritura de un PDF de una página.
#pragma once

#include <QObject>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "interfaz/lienzo.h"

namespace kesto {

class Avisos;

enum class Orientacion { Horizontal, Vertical };

// Dibuja la página entera sobre el lienzo dado (lienzo lógico estirado sobre la página).
using DibujoPagina = std::function<void(Lienzo &)>;

// La impresora del sistema, sustituible en las pruebas.
class ImpresoraSistema {
public:
    virtual ~ImpresoraSistema() = default;
    // Nombre de la impresora por defecto; nada si no hay ninguna instalada.
    virtual std::optional<std::string> porDefecto() const;
    // Imprime una página; devuelve el texto del error o vacío si salió bien.
    virtual std::string imprimir(const std::string &documento, Orientacion orientacion,
                                 const DibujoPagina &dibujo);
};

// La impresora que usan las órdenes de impresión, hija de la ventana principal (las pruebas la
// cambian por una propia).
class ContenedorImpresora : public QObject {
    Q_OBJECT
public:
    explicit ContenedorImpresora(QObject *padre)
        : QObject(padre), impresora_(std::make_unique<ImpresoraSistema>())
    {
        setObjectName(QStringLiteral("impresoraSistema"));
    }
    ImpresoraSistema &impresora() { return *impresora_; }
    void fijar(std::unique_ptr<ImpresoraSistema> impresora) { impresora_ = std::move(impresora); }

private:
    std::unique_ptr<ImpresoraSistema> impresora_;
};

// El contenedor de la ventana principal; lo crea la primera vez.
inline ContenedorImpresora &contenedorImpresora(QObject &ventanaPrincipal)
{
    auto *c = ventanaPrincipal.findChild<ContenedorImpresora *>(QStringLiteral("impresoraSistema"),
                                                               Qt::FindDirectChildrenOnly);
    return c ? *c : *new ContenedorImpresora(&ventanaPrincipal);
}

// Escribe un PDF de una página A4 con el dibujo. Devuelve el texto del error o vacío.
std::string escribirPdf(const std::filesystem::path &ruta, Orientacion orientacion,
                        const DibujoPagina &dibujo, const std::string &titulo);

// Guarda el dibujo como PNG, SVG o PDF según la extensión, en un lienzo de 4 × 3 (las
// proporciones reales de la vista). Devuelve el texto del error o vacío. El fichero anterior
// no se pierde si algo falla.
inline constexpr int kAnchoExportacion = 1600;
inline constexpr int kAltoExportacion = 1200;
std::string exportarDibujo(const std::filesystem::path &ruta, const DibujoPagina &dibujo);

// Imprime la página y cuenta el resultado con un mensaje titulado "Impresión": sin impresora,
// el PDF base.pdf (o base-2.pdf, ...) en la carpeta, y dónde quedó; con un error de la
// impresora, el error y el PDF en su lugar. Devuelve la ruta del PDF si lo escribió.
std::optional<std::filesystem::path> imprimirPagina(ImpresoraSistema &impresora, Avisos &avisos,
                                                    const std::filesystem::path &carpeta,
                                                    const std::string &base,
                                                    Orientacion orientacion,
                                                    const DibujoPagina &dibujo);

} // namespace kesto
