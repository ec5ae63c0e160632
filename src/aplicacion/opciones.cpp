// opciones.cpp — tabla de opciones de la línea de órdenes, su lectura y los textos de ayuda.
#include "aplicacion/opciones.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace kesto {

namespace {

// Modo en el que vale una opción: el de la ventana, el de --calcular o los dos.
enum class Modo { Cualquiera, Ventana, Calcular };

// One row of the option table. Lookup, help text and mode checks all read their data from these
// rows.
struct DefinicionOpcion {
    std::string_view nombre;
    std::string_view alias;   // otra grafía; vacía si no tiene
    std::string_view valor;   // nombre del valor en la ayuda; vacío si no lleva valor
    Modo modo;
    std::string_view ayuda;   // vacía: opción oculta (no sale en la ayuda)
    // Writes the option's effect into Opciones. A false return makes leerLineaComandos report the
    // value as not valid.
    bool (*aplicar)(Opciones &, std::string_view valor);  // false si el valor no vale
};

template <typename T>
bool leerNumero(std::string_view s, T &v)
{
    // Success requires from_chars to consume the whole string. Empty text, trailing characters
    // such as "12a", leading spaces or a '+' sign, and out-of-range values all fail.
    const auto [fin, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc{} && fin == s.data() + s.size();
}

bool leerTamano(Opciones &o, std::string_view s)
{
    // Splits at the first 'x': "1280x800" gives width 1280 and height 800. "1280x" fails on its
    // empty height. Both fields stay untouched unless both numbers pass the limits.
    const auto x = s.find('x');
    if (x == std::string_view::npos) return false;
    int ancho = 0, alto = 0;
    if (!leerNumero(s.substr(0, x), ancho) || !leerNumero(s.substr(x + 1), alto)) return false;
    if (ancho < 320 || alto < 240 || ancho > 16384 || alto > 16384) return false;
    o.capturaAncho = ancho;
    o.capturaAlto = alto;
    return true;
}

bool leerMarcas(Opciones &o, std::string_view s)
{
    // "a,,b," appends "a" and "b" and skips the empty pieces. Repeating the option adds to the
    // list instead of replacing it.
    while (!s.empty()) {
        const auto coma = s.find(',');
        const std::string_view marca = s.substr(0, coma);
        if (!marca.empty()) o.capturaMarcas.emplace_back(marca);
        if (coma == std::string_view::npos) break;
        s.remove_prefix(coma + 1);
    }
    return true;
}

// The order of the rows sets both the search order and the order of lines in the help text.
constexpr std::array<DefinicionOpcion, 13> kOpciones{{
    {"--calcular", "", "", Modo::Calcular,
     "calcula sin ventanas cada proyecto dado y escribe su PROYECTO.xls",
     [](Opciones &o, std::string_view) { o.accion = Opciones::Accion::Calcular; return true; }},
    {"--segundo-orden", "", "", Modo::Calcular, "con --calcular: cálculo de segundo orden elástico",
     [](Opciones &o, std::string_view) { o.segundoOrden = true; return true; }},
    {"--pdf", "", "", Modo::Calcular,
     "con --calcular: escribe también PROYECTO.pdf, la página impresa con todos los diagramas",
     [](Opciones &o, std::string_view) { o.pdf = true; return true; }},
    {"--sin-presentacion", "", "", Modo::Ventana, "no muestra la ventana de presentación",
     [](Opciones &o, std::string_view) { o.presentacion = false; return true; }},
    {"--version", "", "", Modo::Cualquiera, "muestra la versión y termina",
     [](Opciones &o, std::string_view) { o.accion = Opciones::Accion::Version; return true; }},
    {"--ayuda", "-h", "", Modo::Cualquiera, "muestra esta ayuda y termina",
     [](Opciones &o, std::string_view) { o.accion = Opciones::Accion::Ayuda; return true; }},
    {"--help", "", "", Modo::Cualquiera, "",
     [](Opciones &o, std::string_view) { o.accion = Opciones::Accion::Ayuda; return true; }},
    // Captura de la ventana para scripts/capturas.sh
    {"--captura", "", "FICHERO.png", Modo::Ventana, "",
     [](Opciones &o, std::string_view v) { o.captura = v; return !v.empty(); }},
    {"--captura-calculo", "", "N", Modo::Ventana, "",
     [](Opciones &o, std::string_view v) {
         // Only 1 or 2 is accepted.
         return leerNumero(v, o.capturaCalculo) && o.capturaCalculo >= 1 && o.capturaCalculo <= 2;
     }},
    {"--captura-marcas", "", "LISTA", Modo::Ventana, "", leerMarcas},
    {"--captura-escalas", "", "", Modo::Ventana, "",
     [](Opciones &o, std::string_view) { o.capturaEscalas = true; return true; }},
    {"--captura-escala-deformada", "", "X", Modo::Ventana, "",
     [](Opciones &o, std::string_view v) {
         // from_chars can also read "inf" or "nan", so the value must also be checked as finite.
         // Zero and negative values are rejected as well.
         return leerNumero(v, o.capturaEscalaDeformada) && std::isfinite(o.capturaEscalaDeformada) &&
                o.capturaEscalaDeformada > 0;
     }},
    {"--captura-tamano", "", "ANCHOxALTO", Modo::Ventana, "", leerTamano},
}};

const DefinicionOpcion *buscarOpcion(std::string_view nombre)
{
    for (const auto &d : kOpciones)
        if (d.nombre == nombre || (!d.alias.empty() && d.alias == nombre)) return &d;
    return nullptr;
}

Opciones conError(std::string error, bool conPrograma = true)
{
    Opciones o;
    o.accion = Opciones::Accion::Error;
    // Without the prefix, the message already names the command, as in the missing-project error.
    o.error = conPrograma ? "kesto2d: " + error : std::move(error);
    return o;
}

} // namespace

Opciones leerLineaComandos(int argc, const char *const *argv)
{
    Opciones o;
    // Both are kept until the end, because --calcular may come after the option that conflicts
    // with it.
    const DefinicionOpcion *deVentana = nullptr;   // primera opción solo de la ventana
    const DefinicionOpcion *deCalculo = nullptr;   // primera opción solo de --calcular (salvo ella)
    bool soloProyectos = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Empty arguments, a lone "-", and anything after "--" are taken as projects.
        if (soloProyectos || arg.empty() || arg[0] != '-' || arg == "-") {
            o.proyectos.emplace_back(arg);
            continue;
        }
        if (arg == "--") {
            soloProyectos = true;
            continue;
        }
        // "--captura=a.png" gives nombre "--captura" and value "a.png". An unknown option is
        // reported with its whole argument.
        const auto igual = arg.find('=');
        const std::string_view nombre = arg.substr(0, igual);
        const DefinicionOpcion *d = buscarOpcion(nombre);
        if (d == nullptr) return conError("opción desconocida: " + std::string(arg));
        std::string_view valor;
        if (d->valor.empty()) {
            if (igual != std::string_view::npos)
                return conError("la opción " + std::string(nombre) + " no lleva valor");
        } else if (igual != std::string_view::npos) {
            valor = arg.substr(igual + 1);
        } else if (i + 1 < argc) {
            // The next argument is taken even if it starts with '-'. For example, "--captura
            // --pdf" captures to a file named "--pdf".
            valor = argv[++i];
        } else {
            return conError("falta el valor de " + std::string(nombre));
        }
        if (!d->aplicar(o, valor))
            return conError("valor no válido para " + std::string(nombre) + ": " + std::string(valor));
        // Version and help end the reading at once, so later arguments, even invalid ones, are
        // ignored. Earlier errors have already returned.
        if (o.accion == Opciones::Accion::Version || o.accion == Opciones::Accion::Ayuda) return o;
        if (d->modo == Modo::Ventana && deVentana == nullptr) deVentana = d;
        // --calcular itself is excluded, since it is the option that makes the others valid.
        if (d->modo == Modo::Calcular && d->nombre != "--calcular" && deCalculo == nullptr) deCalculo = d;
    }
    // In calculation mode, any window-only option is an error, and at least one project is
    // required.
    if (o.accion == Opciones::Accion::Calcular) {
        if (deVentana != nullptr)
            return conError("la opción " + std::string(deVentana->nombre) + " no vale con --calcular");
        if (o.proyectos.empty()) return conError("Falta el proyecto: kesto2d --calcular PROYECTO.kesto", false);
        return o;
    }
    // In window mode, calculation-only options are rejected, and at most one project is allowed;
    // none is fine.
    if (deCalculo != nullptr)
        return conError("la opción " + std::string(deCalculo->nombre) + " solo vale con --calcular");
    if (o.proyectos.size() > 1)
        return conError("la ventana abre un solo proyecto; para calcular varios: kesto2d --calcular");
    return o;
}

std::string textoUso()
{
    return "Uso: kesto2d [--sin-presentacion] [PROYECTO.kesto]\n"
           "     kesto2d --calcular [--segundo-orden] [--pdf] PROYECTO.kesto...\n"
           "     kesto2d --version | --ayuda\n";
}

std::string textoAyuda()
{
    std::string s = "Uso: kesto2d [opciones] [PROYECTO.kesto]\n"
                    "     kesto2d --calcular [opciones] PROYECTO.kesto...\n"
                    "\n"
                    "Análisis elástico lineal y de segundo orden de pórticos y celosías planas.\n"
                    "\n";
    // Pads the left column to 28 characters, or uses one space if it is wider. "--ayuda, -h" has
    // 11 characters, so it gets 17 spaces.
    auto fila = [&s](const std::string &izquierda, std::string_view ayuda) {
        s += "  ";
        s += izquierda;
        s.append(izquierda.size() < 28 ? 28 - izquierda.size() : 1, ' ');
        s.append(ayuda);
        s.push_back('\n');
    };
    fila("PROYECTO.kesto", "abre el proyecto en la ventana principal");
    for (const auto &d : kOpciones) {
        // Rows with empty help text are hidden options and are left out.
        if (d.ayuda.empty()) continue;
        std::string izquierda(d.nombre);
        if (!d.alias.empty()) izquierda.append(", ").append(d.alias);
        if (!d.valor.empty()) izquierda.append(" ").append(d.valor);
        fila(izquierda, d.ayuda);
    }
    // These codes match the returns of calcularProyectos and main.
    s += "\n"
         "Códigos de salida de --calcular: 0 si los resultados quedan escritos, 1 si el cálculo se\n"
         "rechaza o falla, 2 si el proyecto no se puede leer o la orden no es válida. Con varios\n"
         "proyectos, el peor de ellos.\n";
    return s;
}

} // namespace kesto
