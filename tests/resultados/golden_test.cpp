// Ficheros de resultados de los ejemplos comparados byte a byte con los de referencia revisados
// (tests/datos/resultados). Si no coinciden, la salida se deja al lado como *.salida.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "modelo/archivoProyecto.h"
#include "resultados/archivoResultados.h"
#include "calculo/calculoReal.h"

using namespace kesto;
namespace fs = std::filesystem;

namespace {

// Número de la primera línea distinta (desde 1) y las dos líneas.
std::string primeraDiferencia(const std::string &a, const std::string &b)
{
    std::istringstream sa(a), sb(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool hayA = static_cast<bool>(std::getline(sa, la));
        const bool hayB = static_cast<bool>(std::getline(sb, lb));
        if (!hayA && !hayB) return "iguales salvo el final";
        if (la != lb || hayA != hayB)
            return "línea " + std::to_string(n) + ":\n  referencia: " + (hayA ? la : "(fin)") +
                   "\n  obtenida:   " + (hayB ? lb : "(fin)");
    }
}

} // namespace

struct CasoReferencia {
    const char *ejemplo;
    int tipoCalculo;
    bool coma;
    const char *referencia;
};

void PrintTo(const CasoReferencia &c, std::ostream *os)
{
    *os << c.ejemplo << (c.tipoCalculo > 1 ? " en segundo orden" : "") << (c.coma ? " con coma" : "");
}

class FicheroDeReferencia : public ::testing::TestWithParam<CasoReferencia> {};

TEST_P(FicheroDeReferencia, CoincideByteAByte)
{
    const CasoReferencia c = GetParam();
    pruebas::DirectorioTemporal carpeta;
    const fs::path proyecto = carpeta.ruta() / (std::string(c.ejemplo) + ".kesto");
    fs::copy_file(fs::path(KESTO_DIR_EJEMPLOS) / proyecto.filename(), proyecto);

    Modelo m;
    AvisosGrabados a;
    ASSERT_TRUE(abrirProyecto(m, proyecto.string(), a));
    m.comaDecimal = c.coma;
    ASSERT_TRUE(pruebas::calcular(m, c.tipoCalculo, a));
    ASSERT_TRUE(ficheroResultados(m, a));
    const std::string obtenido = pruebas::leerFichero(carpeta.ruta() / (std::string(c.ejemplo) + ".xls"));

    const fs::path referencia = fs::path(KESTO_DIR_DATOS) / "resultados" / c.referencia;
    const fs::path salida = referencia.string() + ".salida";
    const std::string esperado = fs::exists(referencia) ? pruebas::leerFichero(referencia) : std::string();
    if (obtenido == esperado) {
        std::error_code ec;
        fs::remove(salida, ec);
        return;
    }
    std::ofstream(salida, std::ios::binary) << obtenido;
    ADD_FAILURE() << "el fichero de resultados no coincide con " << referencia << "; se deja en "
                  << salida << "\n"
                  << (esperado.empty() ? std::string("(no hay referencia)")
                                       : primeraDiferencia(esperado, obtenido));
}

// Qué respalda cada referencia, además de la revisión de sus líneas:
// - viga.xls: valores a mano de la viga continua (3/8·qL, 1,25·qL, −qL²/8 y 9/128·qL² a 0,375·L)
//   y una reimplementación independiente del fichero que lo reproduce byte a byte;
// - portico.xls y cercha.xls: reacciones que equilibran las cargas (equilibrio_test.cpp) y la
//   misma reimplementación independiente;
// - portico_segundo_orden.xls: la reimplementación independiente en segundo orden y la
//   amplificación P-Δ comprobada en las pruebas de la biblioteca;
// - viga_coma.xls: la reimplementación independiente con coma decimal (solo cambia el separador).
INSTANTIATE_TEST_SUITE_P(
    Ejemplos, FicheroDeReferencia,
    ::testing::Values(CasoReferencia{"viga", 1, false, "viga.xls"},
                      CasoReferencia{"portico", 1, false, "portico.xls"},
                      CasoReferencia{"cercha", 1, false, "cercha.xls"},
                      CasoReferencia{"portico", 2, false, "portico_segundo_orden.xls"},
                      CasoReferencia{"viga", 1, true, "viga_coma.xls"}),
    [](const ::testing::TestParamInfo<CasoReferencia> &i) {
        std::string n = i.param.referencia;
        return n.substr(0, n.find('.'));
    });
