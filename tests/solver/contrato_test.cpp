// contrato_test.cpp — la llamada a KESTO cargada por su nombre: versión, códigos de estado,
// límite de 500 grados de libertad, fichero auxiliar "ATMP" y datos imposibles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "porticoPrueba.h"

namespace kesto::pruebas {
namespace {

namespace fs = std::filesystem;

constexpr double E = 2.1e6, AREA = 100.0, INERCIA = 10000.0;
constexpr double TESTIGO = 12345.678;

// Ménsula de n barras a lo largo de X, empotrada en el nudo 1, carga vertical en la punta.
Portico mensula(int nBarras, double longitud = 300.0)
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.nudo(0, 0, 1, 1, 1);
    for (int k = 1; k <= nBarras; ++k) {
        p.nudo(longitud * k / nBarras, 0);
        p.barra(k, k + 1);
    }
    p.cargaNudo(nBarras + 1, 0, -1000);
    return p;
}

// despNudo y resRotula siguen con el valor testigo.
void esperarSinResultados(const Portico &p)
{
    for (double v : p.despNudo) ASSERT_EQ(v, TESTIGO);
    for (double v : p.resRotula) ASSERT_EQ(v, TESTIGO);
}

using ContratoKesto = PruebaKesto;

TEST_F(ContratoKesto, VersionDistintaNoTocaNada)
{
    Portico p = mensula(2);
    p.prepararResultados(TESTIGO);
    { std::ofstream("ATMP") << "datos del usuario"; }
    const auto esf = p.esfExtremo;
    const auto gdl = p.gdlNudo;
    p.iter = 77;
    EXPECT_EQ(p.calcular(1, 1, 1, kestoPrincipal(), KESTO_VERSION_INTERFAZ + 1), KESTO_ESTADO_RECHAZADO);
    EXPECT_EQ(p.iter, 77);
    EXPECT_TRUE(mismosBits(p.esfExtremo, esf));
    EXPECT_TRUE(mismosBits(p.gdlNudo, gdl));
    esperarSinResultados(p);
    EXPECT_EQ(pruebas::leerFichero("ATMP"), "datos del usuario");
}

TEST_F(ContratoKesto, SegundaSeccionYTipoPlasticoSeRechazan)
{
    for (int tipo : {1, 2}) {
        Portico p = mensula(2);
        p.barras[1].seccion2 = 1;
        p.prepararResultados(TESTIGO);
        EXPECT_EQ(p.calcular(tipo), KESTO_ESTADO_RECHAZADO) << "tipo " << tipo;
        esperarSinResultados(p);
        EXPECT_EQ(p.gdl(3, 3), 6); // la numeración sí se escribe
    }
    Portico p = mensula(2);
    p.prepararResultados(TESTIGO);
    EXPECT_EQ(p.calcular(3), KESTO_ESTADO_RECHAZADO);
    esperarSinResultados(p);
    EXPECT_FALSE(fs::exists("ATMP"));
}

TEST_F(ContratoKesto, LimiteDeQuinientosGradosDeLibertad)
{
    // 167 nudos libres: 501 grados de libertad. El fichero auxiliar ni se abre.
    Portico p = mensula(167, 1670.0);
    p.prepararResultados(TESTIGO);
    { std::ofstream("ATMP") << "sin tocar"; }
    EXPECT_EQ(p.calcular(1), KESTO_ESTADO_EXCESO_GDL);
    esperarSinResultados(p);
    EXPECT_EQ(p.gdl(1, 2), 1);
    EXPECT_EQ(p.gdl(3, 168), 501);
    EXPECT_EQ(pruebas::leerFichero("ATMP"), "sin tocar");

    // Con el giro de la punta impedido quedan 500: se calcula, con los registros en memoria
    // porque "ATMP" ya existe, y ese fichero sigue sin tocar.
    p.nudos[167].apoyo = {0, 0, 1};
    const int32_t estado = p.calcular(1);
    EXPECT_GE(estado, 0);
    EXPECT_LE(estado, KESTO_ESTADO_MAX_CIFRAS);
    EXPECT_EQ(p.gdl(2, 168), 500);
    EXPECT_EQ(p.gdl(3, 168), 0);
    EXPECT_LT(p.desp(2, 100), 0.0);
    EXPECT_EQ(pruebas::leerFichero("ATMP"), "sin tocar");
}

TEST_F(ContratoKesto, VigaSobreDosRodillosEsUnMecanismo)
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.nudo(0, 0, 0, 1, 0);
    p.nudo(400, 0, 0, 1, 0);
    p.barra(1, 2);
    p.cargaBarra(1, 0, -2.0);
    for (int tipo : {1, 2}) {
        p.prepararResultados(TESTIGO);
        EXPECT_EQ(p.calcular(tipo), KESTO_ESTADO_MECANISMO) << "tipo " << tipo;
        esperarSinResultados(p);
    }
}

// Una barra mil millones de veces más flexible que la otra: se pierden más de 12 cifras.
TEST_F(ContratoKesto, MatrizMalCondicionada)
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.anadirSeccion(seccion(E, AREA, 1e-8));
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(300, 0);
    p.nudo(600, 0);
    p.barra(1, 2, 1);
    p.barra(2, 3, 2);
    p.cargaNudo(3, 0, -10);
    for (int tipo : {1, 2}) {
        p.prepararResultados(TESTIGO);
        const int32_t estado = p.calcular(tipo);
        EXPECT_GT(estado, KESTO_ESTADO_MAX_CIFRAS) << "tipo " << tipo;
        EXPECT_NE(estado, KESTO_ESTADO_MECANISMO);
        esperarSinResultados(p);
    }
}

// Todo coartado: desplazamientos nulos y esfuerzos de empotramiento, sea cual sea el tipo.
TEST_F(ContratoKesto, EstructuraSinGradosDeLibertad)
{
    const double q = -3.0, l = 500.0;
    for (int tipo : {1, 2, 3, 7}) {
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA));
        p.nudo(0, 0, 1, 1, 1);
        p.nudo(l, 0, 1, 1, 1);
        p.barra(1, 2);
        p.cargaBarra(1, 0, q);
        p.cargaNudo(2, 500, 500, 500); // sobre componentes coartadas: no cuenta
        p.prepararResultados(TESTIGO);
        ASSERT_EQ(p.calcular(tipo), 0) << "tipo " << tipo;
        EXPECT_EQ(p.iter, 0);
        for (double v : p.despNudo) EXPECT_EQ(v, 0.0);
        EXPECT_DOUBLE_EQ(p.esf(2, 1), -q * l / 2);
        EXPECT_DOUBLE_EQ(p.esf(3, 1), -q * l * l / 12);
        EXPECT_DOUBLE_EQ(p.esf(6, 1), q * l * l / 12);
        EXPECT_EQ(p.rot(1, 1), p.esf(3, 1));
        EXPECT_EQ(p.rot(2, 1), p.esf(6, 1));
    }
}

// Un "ATMP" del usuario (o un enlace duro a uno de sus ficheros) no se vacía ni se borra: el
// cálculo usa la memoria y da lo mismo, bit a bit. El creado por la llamada no sobrevive.
TEST_F(ContratoKesto, FicheroAuxiliarExistenteNoSeToca)
{
    Portico conFichero = mensula(3);
    ASSERT_PRED1(correcto, conFichero.calcular(2));
    EXPECT_FALSE(fs::exists("ATMP"));

    { std::ofstream("mio.txt") << std::string(100000, 'x'); }
    fs::create_hard_link("mio.txt", "ATMP");
    Portico p = mensula(3);
    EXPECT_EQ(p.calcular(2), conFichero.codigo);
    EXPECT_TRUE(mismosBits(p.despNudo, conFichero.despNudo));
    EXPECT_TRUE(pruebas::leerFichero("mio.txt") == std::string(100000, 'x'));
    EXPECT_TRUE(pruebas::leerFichero("ATMP") == std::string(100000, 'x'));
}

// Dos procesos calculan a la vez en la misma carpeta, cada uno su estructura: ninguno lee los
// registros del otro, así que cada llamada da siempre sus propios resultados.
TEST_F(ContratoKesto, DosProcesosEnLaMismaCarpetaNoSeMezclan)
{
    auto estructura = [](double q) {
        Portico p;
        p.anadirSeccion(seccion(E, AREA, INERCIA));
        p.nudo(0, 0, 1, 1, 1);
        p.nudo(600, 0, 1, 1, 1);
        p.nudo(300, 200);
        for (int b = 0; b < 1500; ++b) p.barra(b % 2 == 0 ? 1 : 2, 3);
        for (int b = 1; b <= 1500; ++b) p.cargaBarra(b, 0, q);
        return p;
    };
    Portico referencia[2] = {estructura(-1.0), estructura(-3.0)};
    for (Portico &p : referencia) ASSERT_PRED1(correcto, p.calcular(1));

    pid_t hijos[2];
    for (int k = 0; k < 2; ++k) {
        hijos[k] = fork();
        ASSERT_GE(hijos[k], 0);
        if (hijos[k] == 0) {
            int fallos = 0;
            for (int vez = 0; vez < 150; ++vez) {
                Portico p = referencia[k];
                p.prepararResultados(TESTIGO);
                const int32_t c = p.calcular(1);
                if (c != referencia[k].codigo || !mismosBits(p.despNudo, referencia[k].despNudo) ||
                    !mismosBits(p.esfExtremo, referencia[k].esfExtremo))
                    ++fallos;
            }
            _exit(fallos > 100 ? 100 : fallos);
        }
    }
    for (pid_t hijo : hijos) {
        int estado = 0;
        ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
        ASSERT_TRUE(WIFEXITED(estado));
        EXPECT_EQ(WEXITSTATUS(estado), 0) << "llamadas con resultados ajenos";
    }
    EXPECT_FALSE(fs::exists("ATMP"));
}

// La matriz de rigidez es memoria estática: lo que deja una llamada con más o menos grados de
// libertad (otra dimensión principal) no puede llegar a la siguiente.
TEST_F(ContratoKesto, LaMatrizDeUnaLlamadaNoPasaALaSiguiente)
{
    Portico grande = mensula(100), pequena = mensula(10), mediana = mensula(40);
    grande.cargaNudo(60, 700, 300, 5e4);
    mediana.cargaNudo(25, -400, 0, -2e4);
    Portico *orden[] = {&grande, &pequena, &mediana, &grande, &pequena, &mediana, &grande};
    std::vector<Portico> primeros;
    for (Portico *p : orden) {
        ASSERT_PRED1(correcto, p->calcular(1));
        const auto igual = std::find_if(primeros.begin(), primeros.end(),
                                        [&](const Portico &q) { return q.nN() == p->nN(); });
        if (igual == primeros.end()) {
            primeros.push_back(*p);
            continue;
        }
        EXPECT_EQ(p->codigo, igual->codigo) << p->nN() << " nudos";
        EXPECT_TRUE(mismosBits(p->despNudo, igual->despNudo)) << p->nN() << " nudos";
        EXPECT_TRUE(mismosBits(p->esfExtremo, igual->esfExtremo)) << p->nN() << " nudos";
    }
}

// Sin poder usar "ATMP" (hay una carpeta con ese nombre, un enlace que no se sigue o una
// tubería) el cálculo sale igual, bit a bit, y no se borra nada ajeno.
TEST_F(ContratoKesto, SinFicheroAuxiliarLosRegistrosVanAMemoria)
{
    for (int tipo : {1, 2}) {
        Portico conFichero = mensula(6);
        conFichero.nudos[6].carga = {-50000, -1000, 0};
        conFichero.cargaBarra(2, 0, -1.5, 20.0);
        ASSERT_PRED1(correcto, conFichero.calcular(tipo));

        fs::create_directory("ATMP");
        Portico enMemoria = conFichero;
        enMemoria.prepararResultados(TESTIGO);
        EXPECT_EQ(enMemoria.calcular(tipo), conFichero.codigo);
        EXPECT_TRUE(fs::is_directory("ATMP"));
        fs::remove("ATMP");
        EXPECT_EQ(enMemoria.iter, conFichero.iter);
        EXPECT_TRUE(mismosBits(enMemoria.despNudo, conFichero.despNudo));
        EXPECT_TRUE(mismosBits(enMemoria.esfExtremo, conFichero.esfExtremo));

        { std::ofstream("ajeno.txt") << "no tocar"; }
        fs::create_symlink("ajeno.txt", "ATMP");
        Portico conEnlace = conFichero;
        EXPECT_EQ(conEnlace.calcular(tipo), conFichero.codigo);
        EXPECT_TRUE(mismosBits(conEnlace.despNudo, conFichero.despNudo));
        EXPECT_EQ(pruebas::leerFichero("ajeno.txt"), "no tocar");
        fs::remove("ATMP");

        ASSERT_EQ(mkfifo("ATMP", 0600), 0); // una tubería bloquearía la escritura
        Portico conTuberia = conFichero;
        EXPECT_EQ(conTuberia.calcular(tipo), conFichero.codigo);
        EXPECT_TRUE(mismosBits(conTuberia.despNudo, conFichero.despNudo));
        EXPECT_TRUE(fs::is_fifo("ATMP"));
        fs::remove("ATMP");
    }
}

// La memoria de reserva guarda 20000 registros; más barras sin "ATMP" no pueden calcularse.
TEST_F(ContratoKesto, MemoriaDeReservaLimitada)
{
    Portico p;
    p.anadirSeccion(seccion(E, AREA, INERCIA));
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(300, 0, 1, 1, 1);
    for (int b = 0; b < 20001; ++b) p.barra(1, 2);
    p.cargaBarra(20001, 0, -1.0);
    ASSERT_EQ(p.calcular(1), 0);
    EXPECT_DOUBLE_EQ(p.esf(2, 20001), 150.0);

    fs::create_directory("ATMP");
    p.prepararResultados(TESTIGO);
    EXPECT_EQ(p.calcular(1), KESTO_ESTADO_FALLO_AUXILIAR);
    esperarSinResultados(p);
    p.barras.pop_back();
    EXPECT_EQ(p.calcular(1), 0);
}

// Datos imposibles: código de estado sin leer fuera de las matrices ni calcular con ellos, y
// despNudo y resRotula intactos.
TEST_F(ContratoKesto, DatosImposiblesTerminanConEstadoYSinResultados)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char *nombre;
        std::function<void(Portico &)> estropear;
        int32_t estado;
    };
    const Caso casos[] = {
        {"barra de longitud nula", [](Portico &p) { p.nudos[2] = p.nudos[1]; }, KESTO_ESTADO_RECHAZADO},
        {"barra de un nudo a sí mismo", [](Portico &p) { p.barras[1].j = 2; }, KESTO_ESTADO_RECHAZADO},
        {"coordenada NaN", [=](Portico &p) { p.nudos[1].y = nan; }, KESTO_ESTADO_RECHAZADO},
        {"coordenada infinita", [=](Portico &p) { p.nudos[2].x = inf; }, KESTO_ESTADO_RECHAZADO},
        {"coordenadas enormes", [](Portico &p) { p.nudos[2].x = 1.5e308; p.nudos[1].x = -1.5e308; },
         KESTO_ESTADO_RECHAZADO},
        {"módulo NaN", [=](Portico &p) { p.secciones[0][0] = nan; }, KESTO_ESTADO_RECHAZADO},
        {"inercia infinita", [=](Portico &p) { p.secciones[0][4] = inf; }, KESTO_ESTADO_RECHAZADO},
        {"factor de forma NaN", [=](Portico &p) { p.secciones[0][19] = nan; }, KESTO_ESTADO_RECHAZADO},
        {"rigidez que desborda", [](Portico &p) { p.secciones[0][0] = 1e300; p.secciones[0][3] = 1e300; },
         KESTO_ESTADO_RECHAZADO},
        {"carga en nudo NaN", [=](Portico &p) { p.nudos[2].carga[0] = nan; }, KESTO_ESTADO_RECHAZADO},
        {"carga en nudo coartado NaN", [=](Portico &p) { p.nudos[0].carga[1] = nan; },
         KESTO_ESTADO_RECHAZADO},
        {"carga repartida infinita", [=](Portico &p) { p.barras[0].carga[1] = -inf; }, KESTO_ESTADO_RECHAZADO},
        {"temperatura NaN", [=](Portico &p) { p.barras[1].carga[2] = nan; }, KESTO_ESTADO_RECHAZADO},
        {"nudo 0", [](Portico &p) { p.barras[0].i = 0; }, KESTO_ESTADO_RECHAZADO},
        {"nudo mayor que nNudos", [](Portico &p) { p.barras[1].j = 4; }, KESTO_ESTADO_RECHAZADO},
        {"nudo negativo", [](Portico &p) { p.barras[1].j = -2000000; }, KESTO_ESTADO_RECHAZADO},
        {"sin sección", [](Portico &p) { p.barras[0].seccion = 0; }, KESTO_ESTADO_RECHAZADO},
        {"sección mayor que nSecciones", [](Portico &p) { p.barras[1].seccion = 2; }, KESTO_ESTADO_RECHAZADO},
        {"código de apoyo 2", [](Portico &p) { p.nudos[2].apoyo[1] = 2; }, KESTO_ESTADO_RECHAZADO},
        {"código de apoyo -1", [](Portico &p) { p.nudos[1].apoyo[0] = -1; }, KESTO_ESTADO_RECHAZADO},
        {"área nula", [](Portico &p) { p.secciones[0][3] = 0.0; }, KESTO_ESTADO_MECANISMO},
        {"módulo nulo", [](Portico &p) { p.secciones[0][0] = 0.0; }, KESTO_ESTADO_MECANISMO},
        {"inercia nula con extremo rígido", [](Portico &p) { p.secciones[0][4] = 0.0; },
         KESTO_ESTADO_MECANISMO},
        {"inercia nula con la rótula en un extremo",
         [](Portico &p) { p.secciones[0][4] = 0.0; p.barras[1].r2 = 1; }, KESTO_ESTADO_MECANISMO},
    };
    for (const Caso &caso : casos) {
        for (int tipo : {1, 2}) {
            Portico p = mensula(2);
            p.cargaBarra(1, 0, -1.0, 10.0);
            caso.estropear(p);
            p.prepararResultados(TESTIGO);
            p.iter = 9;
            EXPECT_EQ(p.calcular(tipo), caso.estado) << caso.nombre << ", tipo " << tipo;
            EXPECT_EQ(p.iter, 0) << caso.nombre;
            // Una barra sin rigidez se rechaza después de numerar.
            if (caso.estado == KESTO_ESTADO_MECANISMO) {
                EXPECT_EQ(p.gdl(2, 3), 5) << caso.nombre;
            }
            esperarSinResultados(p);
            EXPECT_FALSE(fs::exists("ATMP")) << caso.nombre;
        }
    }
}

TEST_F(ContratoKesto, InerciaNulaEnBarrasArticuladasYCablesEsValida)
{
    // Una celosía de cables y barras articuladas no usa la inercia (cable: Iy = 0).
    Portico p;
    std::array<double, 20> cable = seccion(E, 5.0, 0.0);
    p.anadirSeccion(cable);
    p.nudo(0, 0, 1, 1, 0);
    p.nudo(400, 0, 1, 1, 0);
    p.nudo(200, -50);
    p.barra(1, 3, 1, 2, 2);
    p.barra(3, 2, 1, 1, 1);
    p.cargaNudo(3, 0, -1000);
    for (int tipo : {1, 2}) {
        EXPECT_PRED1(correcto, p.calcular(tipo)) << "tipo " << tipo;
        EXPECT_GT(p.esf(4, 1), 0.0); // los dos trabajan a tracción
        EXPECT_GT(p.esf(4, 2), 0.0);
    }
}

TEST_F(ContratoKesto, ArgumentosImposiblesDeLaLlamada)
{
    Portico p = mensula(2);
    p.prepararResultados(TESTIGO);
    EXPECT_EQ(p.calcular(2, 0, 1), KESTO_ESTADO_RECHAZADO); // nPasos 0: λ sin sentido
    esperarSinResultados(p);

    // Desplazamientos de partida no finitos en un incremento posterior.
    p.prepararResultados(TESTIGO);
    p.despNudo[1] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(p.calcular(2, 2, 2), KESTO_ESTADO_RECHAZADO);
    EXPECT_TRUE(std::isnan(p.despNudo[1]));
    for (double v : p.resRotula) EXPECT_EQ(v, TESTIGO);

    // Recuentos negativos y punteros nulos.
    int32_t codigo = KESTO_VERSION_INTERFAZ, iter = 5, paso = 1;
    kestoPrincipal()(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, -3, 0, 0, 1, &codigo, &iter, 1, &paso);
    EXPECT_EQ(codigo, KESTO_ESTADO_RECHAZADO);
    codigo = KESTO_VERSION_INTERFAZ;
    kestoPrincipal()(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 2, 1, 1, 1, &codigo, &iter, 1, &paso);
    EXPECT_EQ(codigo, KESTO_ESTADO_RECHAZADO);
    codigo = KESTO_VERSION_INTERFAZ;
    kestoPrincipal()(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 0, 0, 0, 1, &codigo, &iter, 1, nullptr);
    EXPECT_EQ(codigo, KESTO_ESTADO_RECHAZADO);
    // Sin nudos ni barras no hay nada que calcular.
    codigo = KESTO_VERSION_INTERFAZ;
    kestoPrincipal()(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr, 0, 0, 0, 1, &codigo, &iter, 1, &paso);
    EXPECT_EQ(codigo, 0);
}

// Rigideces finitas cuya suma desborda: la factorización termina con estado, sin resultados.
TEST_F(ContratoKesto, DesbordamientoDeLaAritmetica)
{
    Portico p;
    p.anadirSeccion(seccion(1e306, 100.0, 1.0)); // E·A/L = 1e308 por barra
    p.nudo(0, 0, 1, 1, 1);
    p.nudo(1, 0, 0, 0, 1);
    p.barra(1, 2);
    p.barra(1, 2);
    p.cargaNudo(2, 1, 1);
    p.prepararResultados(TESTIGO);
    EXPECT_EQ(p.calcular(1), KESTO_ESTADO_NO_FINITO);
    esperarSinResultados(p);
}

} // namespace
} // namespace kesto::pruebas
