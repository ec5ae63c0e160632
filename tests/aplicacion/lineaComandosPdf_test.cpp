// --calcular con --pdf: el programa construido, sin pantalla, escribe junto a cada proyecto su
// página impresa en PDF (una página apaisada con el cajetín) y dice dónde.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <regex>

#include "apoyo/ficheros.h"
#include "aplicacion/opciones.h"

using namespace kesto;
namespace fs = std::filesystem;

// Runs the built executable through the shell in a temporary directory, with the display variables
// removed, so the PDF must be produced without a screen. The test is skipped when the executable
// was not built.
TEST(LineaComandosPdf, PaginaDelCalculoSinPantalla)
{
    const fs::path programa = fs::path(KESTO_DIR_BIN) / "kesto2d";
    if (!fs::exists(programa)) GTEST_SKIP() << "kesto2d no está construido (construcción sin Qt)";
    pruebas::DirectorioTemporal d;
    fs::copy_file(fs::path(KESTO_DIR_EJEMPLOS) / "portico.kesto", d.ruta() / "portico.kesto");
    fs::copy_file(fs::path(KESTO_DIR_EJEMPLOS) / "viga.kesto", d.ruta() / "viga.kesto");
    const std::string orden = "cd '" + d.texto() +
                              "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C '" +
                              programa.string() + "' --calcular portico.kesto viga.kesto --pdf > salida.txt 2> errores.txt";
    // std::system returns a wait status. The check first confirms a normal exit, then the exit
    // code, and shows stderr on failure.
    const int estado = std::system(orden.c_str());
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(WEXITSTATUS(estado), 0) << pruebas::leerFichero(d / "errores.txt");
    const std::string salida = pruebas::leerFichero(d / "salida.txt");
    for (const char *nombre : {"portico", "viga"}) {
        SCOPED_TRACE(nombre);
        const fs::path pdf = d.ruta() / (std::string(nombre) + ".pdf");
        // Each PDF path must be announced on its own line of stdout.
        EXPECT_NE(salida.find("Página: " + pdf.string() + "\n"), std::string::npos) << salida;
        const std::string bytes = pruebas::leerFichero(pdf);
        ASSERT_GT(bytes.size(), 2000u);
        EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
        // The regex counts page objects but excludes "/Pages", because the next character may not
        // be "s". Exactly one page is expected.
        const std::regex pagina(R"(/Type\s*/Page[^s])");
        EXPECT_EQ(std::distance(std::sregex_iterator(bytes.begin(), bytes.end(), pagina),
                                std::sregex_iterator()),
                  1);
        std::smatch caja;
        // Captures the MediaBox width and height. A width greater than the height means a
        // landscape page.
        ASSERT_TRUE(std::regex_search(bytes, caja, std::regex(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+))")));
        EXPECT_GT(std::stod(caja[1]), std::stod(caja[2]));  // apaisada
    }
}

TEST(LineaComandosPdf, OpcionSoloConCalcular)
{
    const char *conCalculo[] = {"kesto2d", "--calcular", "a.kesto", "--pdf"};
    const Opciones o = leerLineaComandos(4, conCalculo);
    EXPECT_EQ(o.accion, Opciones::Accion::Calcular);
    EXPECT_TRUE(o.pdf);
    const char *sinCalculo[] = {"kesto2d", "--pdf", "a.kesto"};
    // Without --calcular, --pdf makes parsing fail, and the help text must still mention the
    // option.
    EXPECT_EQ(leerLineaComandos(3, sinCalculo).accion, Opciones::Accion::Error);
    EXPECT_NE(textoAyuda().find("--pdf"), std::string::npos);
}
