// Lectura de la línea de órdenes: una tabla de órdenes con lo que debe quedar de cada una, y los
// textos de ayuda y de uso.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aplicacion/opciones.h"

using namespace kesto;
using Accion = Opciones::Accion;

namespace {

// The vector is taken by value, so inserting "kesto2d" as argv[0] never touches the caller's list.
// Each case therefore lists arguments only.
Opciones leer(std::vector<const char *> args)
{
    args.insert(args.begin(), "kesto2d");
    return leerLineaComandos(static_cast<int>(args.size()), args.data());
}

} // namespace

TEST(Opciones, AccionProyectosYErrorDeCadaOrden)
{
    // Options are read left to right. "--version --no-existe" gives Version, but "--no-existe
    // --version" gives Error, and a later -h overrides --calcular. "--" ends option parsing, so
    // "-raro.kesto" counts as a project.
    const struct {
        std::vector<const char *> args;
        Accion accion;
        std::vector<std::string> proyectos;
        const char *error;  // principio del mensaje con Accion::Error
    } casos[] = {
        {{}, Accion::Ventana, {}, ""},
        {{"a.kesto"}, Accion::Ventana, {"a.kesto"}, ""},
        {{"--sin-presentacion", "a.kesto"}, Accion::Ventana, {"a.kesto"}, ""},
        {{"--calcular", "a.kesto"}, Accion::Calcular, {"a.kesto"}, ""},
        {{"a.kesto", "--calcular", "--segundo-orden", "b.kesto"}, Accion::Calcular,
         {"a.kesto", "b.kesto"}, ""},
        {{"--calcular", "--", "-raro.kesto"}, Accion::Calcular, {"-raro.kesto"}, ""},
        {{"--version", "--no-existe"}, Accion::Version, {}, ""},
        {{"--ayuda"}, Accion::Ayuda, {}, ""},
        {{"-h"}, Accion::Ayuda, {}, ""},
        {{"--help"}, Accion::Ayuda, {}, ""},
        {{"--calcular", "a.kesto", "-h"}, Accion::Ayuda, {}, ""},
        {{"--calcular", "--segundo-orde", "a.kesto"}, Accion::Error, {},
         "kesto2d: opción desconocida: --segundo-orde"},
        {{"--no-existe", "--version"}, Accion::Error, {}, "kesto2d: opción desconocida: --no-existe"},
        {{"-x", "a.kesto"}, Accion::Error, {}, "kesto2d: opción desconocida: -x"},
        {{"--calcular"}, Accion::Error, {}, "Falta el proyecto: kesto2d --calcular PROYECTO.kesto"},
        {{"--calcular=si", "a.kesto"}, Accion::Error, {}, "kesto2d: la opción --calcular no lleva valor"},
        {{"--segundo-orden", "a.kesto"}, Accion::Error, {},
         "kesto2d: la opción --segundo-orden solo vale con --calcular"},
        {{"--calcular", "--sin-presentacion", "a.kesto"}, Accion::Error, {},
         "kesto2d: la opción --sin-presentacion no vale con --calcular"},
        {{"a.kesto", "b.kesto"}, Accion::Error, {}, "kesto2d: la ventana abre un solo proyecto"},
        {{"--captura"}, Accion::Error, {}, "kesto2d: falta el valor de --captura"},
        {{"--captura", "x.png", "--captura-calculo", "3"}, Accion::Error, {},
         "kesto2d: valor no válido para --captura-calculo: 3"},
        {{"--captura-escala-deformada", "1,5"}, Accion::Error, {},
         "kesto2d: valor no válido para --captura-escala-deformada: 1,5"},
        {{"--captura-tamano=100x100"}, Accion::Error, {},
         "kesto2d: valor no válido para --captura-tamano: 100x100"},
    };
    for (const auto &c : casos) {
        std::string orden;
        // orden rebuilds the command line only for failure messages.
        for (const char *a : c.args) orden += std::string(a) + " ";
        const Opciones o = leer(c.args);
        EXPECT_EQ(o.accion, c.accion) << orden << "→ " << o.error;
        if (c.accion == Accion::Error) {
            // Only the start of the error is compared, so explanatory text after the fixed prefix
            // can change freely.
            EXPECT_EQ(o.error.rfind(c.error, 0), 0u) << orden << "→ " << o.error;
        } else if (c.accion != Accion::Version && c.accion != Accion::Ayuda) {
            EXPECT_EQ(o.proyectos, c.proyectos) << orden;
        }
    }
}

TEST(Opciones, ValoresDeLasOpcionesDeCaptura)
{
    // Both "--opcion=valor" and "--opcion valor" are accepted. The empty item between the two
    // commas in the marks list is dropped, and "2.5e2" is read as 250.
    const Opciones o = leer({"--sin-presentacion", "--captura", "v.png", "--captura-calculo=2",
                             "--captura-marcas", "dibujaCargas,,mostrarFlector",
                             "--captura-escala-deformada", "2.5e2", "--captura-tamano",
                             "1920x1080", "--captura-escalas", "p.kesto"});
    ASSERT_EQ(o.accion, Accion::Ventana) << o.error;
    EXPECT_FALSE(o.presentacion);
    EXPECT_EQ(o.captura, "v.png");
    EXPECT_EQ(o.capturaCalculo, 2);
    EXPECT_EQ(o.capturaMarcas, (std::vector<std::string>{"dibujaCargas", "mostrarFlector"}));
    EXPECT_EQ(o.capturaEscalaDeformada, 250.0);
    EXPECT_EQ(o.capturaAncho, 1920);
    EXPECT_EQ(o.capturaAlto, 1080);
    EXPECT_TRUE(o.capturaEscalas);
    EXPECT_EQ(o.proyectos, std::vector<std::string>{"p.kesto"});
    // --segundo-orden is accepted after the project name, and is false unless given.
    EXPECT_FALSE(leer({"--calcular", "a.kesto"}).segundoOrden);
    EXPECT_TRUE(leer({"--calcular", "a.kesto", "--segundo-orden"}).segundoOrden);
}

TEST(Opciones, LaAyudaNombraLasOpcionesVisiblesYNoLasOcultas)
{
    const std::string ayuda = textoAyuda();
    for (const char *visible : {"--calcular", "--segundo-orden", "--sin-presentacion", "--version",
                                "--ayuda, -h", "PROYECTO.kesto"})
        EXPECT_NE(ayuda.find(visible), std::string::npos) << visible;
    // Capture options are accepted but hidden, so "--captura" must not appear in the help.
    EXPECT_EQ(ayuda.find("--captura"), std::string::npos);
    EXPECT_EQ(textoUso().rfind("Uso: kesto2d ", 0), 0u);
    // The usage text is a short form and must be shorter than the full help.
    EXPECT_LT(textoUso().size(), ayuda.size());
}
