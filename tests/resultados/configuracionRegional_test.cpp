// Números leídos y escritos con la configuración regional es_ES (coma decimal) en el proceso,
// como la deja la ventana: nada del núcleo debe depender de ella. La configuración es_ES.UTF-8
// se toma del sistema o, si no está, de la que genera localedef al construir las pruebas.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "calculo/calculoReal.h"
#include "calculo/fabricaModelos.h"
#include "comun/formato.h"
#include "modelo/archivoProyecto.h"
#include "resultados/archivoResultados.h"

using namespace kesto;
namespace fs = std::filesystem;

namespace {

class ConComaRegional : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::setlocale(LC_ALL, "es_ES.UTF-8") == nullptr) {
            setenv("LOCPATH", KESTO_DIR_LOCALES, 1);
            if (std::setlocale(LC_ALL, "es_ES.UTF-8") == nullptr)
                GTEST_SKIP() << "no hay configuración es_ES.UTF-8 (ni en el sistema ni generada por "
                                "localedef en " KESTO_DIR_LOCALES ")";
        }
        // La configuración de verdad usa la coma: si no, la prueba no probaría nada.
        ASSERT_EQ(std::strtod("12.7", nullptr), 12.0);
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }
};

// Texto del fichero de resultados de una viga cuya sección se llama nombre, con coma decimal.
std::string resultadosConSeccion(const std::string &nombre)
{
    pruebas::FabricaModelo f;
    const int s = f.seccion(2.1e6, 53.8, 8356, 0.422, nombre);
    f.nudo(0, 0, 1, 1, 0);
    f.nudo(500, 0, 0, 1, 0);
    f.barra(1, 2, s);
    f.cargaBarra(1, 1, 0, -20);
    Modelo m = f.construir();
    m.comaDecimal = true;
    AvisosGrabados a;
    if (!pruebas::calcular(m, 1, a)) return {};
    return textoResultados(m);
}

} // namespace

TEST_F(ConComaRegional, EtiquetaDelProyectoLeidaConPunto)
{
    // "2D-1.E5" acaba en 1E5, posterior a la versión: se rechaza. Con la coma regional, strtod
    // leía 1 y lo aceptaba.
    pruebas::DirectorioTemporal carpeta;
    std::string proyecto = pruebas::leerFichero(fs::path(KESTO_DIR_EJEMPLOS) / "viga.kesto");
    ASSERT_EQ(proyecto.rfind("\"2D-Corvel\"\r\n", 0), 0u);
    for (const auto &[etiqueta, aceptada] : {std::pair{"2D-1.E5", false}, std::pair{"2D-2006", true},
                                             std::pair{"X2006.", true}}) {
        const fs::path ruta = carpeta.ruta() / "v.kesto";
        std::ofstream(ruta, std::ios::binary)
            << "\"" << etiqueta << "\"" << proyecto.substr(proyecto.find("\r\n"));
        Modelo m;
        AvisosGrabados a;
        EXPECT_EQ(abrirProyecto(m, ruta.string(), a), aceptada) << etiqueta;
    }
}

TEST_F(ConComaRegional, SeccionConNombreNumericoRedondeadaIgualQueSinEllaYNumerosConSuSeparador)
{
    const std::string conComa = resultadosConSeccion("12,7");
    ASSERT_FALSE(conComa.empty());
    // "12,7" pasa por el patrón "#0": 13 (la configuración regional daba 12).
    EXPECT_NE(conComa.find("\t13\r\n"), std::string::npos) << conComa.substr(0, 600);
    EXPECT_EQ(conComa.find("\t12\r\n"), std::string::npos);
    EXPECT_EQ(formatear(2.675, "0.00", ','), "2,68");
    EXPECT_EQ(formatear(-0.0004709, "0.000 E-", '.'), "-4.709 E-4");

    // El mismo fichero, byte a byte, que con la configuración C.
    std::setlocale(LC_ALL, "C");
    EXPECT_EQ(resultadosConSeccion("12,7"), conComa);
}
