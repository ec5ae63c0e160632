// auxiliar_test.cpp — fichero auxiliar "ATMP": creado en exclusiva con permisos 0600, un "ATMP"
// ajeno intacto, y cada registro leído comprobado contra la llamada antes de usarlo.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "apoyo/ficheros.h"
#include "interno.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;
using pruebas::DirectorioTemporal;

// Ménsula de dos barras a lo largo de X empotrada en el nudo 1, vista como una llamada.
struct Mensula {
    std::vector<double> coord{0, 100, 200, 0, 0, 0};
    std::vector<double> esf = std::vector<double>(12, 0.0);
    std::vector<int32_t> gdl = std::vector<int32_t>(9, 0);
    std::vector<int32_t> apoyo{1, 0, 0, 1, 0, 0, 1, 0, 0};
    std::vector<int32_t> def{1, 2, 2, 3, 1, 1, 0, 0, 0, 0, 0, 0};
    int32_t iter = 0;
    Llamada ll;
    std::unique_ptr<Trabajo> tr = std::make_unique<Trabajo>();

    Mensula()
    {
        ll.coordNudo = {coord.data(), 3};
        ll.esfExtremo = {esf.data(), 2};
        ll.gdlNudo = {gdl.data(), 3};
        ll.apoyoNudo = {apoyo.data(), 3};
        ll.defBarra = {def.data(), 2};
        ll.nNudos = 3;
        ll.nBarras = 2;
        ll.tipoCalculo = 1;
        ll.iterCalculo = &iter;
        tr->nGdl = numerarGdl(ll);
        for (int g = 0; g < tr->nGdl; ++g) tr->desplazGlobal[g] = 0.001 * (g + 1);
    }

    RegistroBarra registro(int b) const
    {
        RegistroBarra r{};
        r.nudoI = ll.defBarra(1, b);
        r.nudoJ = ll.defBarra(2, b);
        r.r1 = ll.defBarra(4, b);
        r.r2 = ll.defBarra(5, b);
        gdlDeBarra(ll, b, r.gdlBarra);
        r.k1 = r.k2 = 4e6;
        r.kc = 2e6;
        r.ka = 1e5;
        return r;
    }
};

TEST(FicheroAuxiliar, SeCreaEnExclusivaConPermisosDelUsuarioYSeBorraAlCerrar)
{
    DirectorioTemporal carpeta(true);
    FicheroAuxiliar aux;
    aux.abrir();
    ASSERT_FALSE(aux.enMemoria());
    struct stat datos;
    ASSERT_EQ(::lstat("ATMP", &datos), 0);
    EXPECT_TRUE(S_ISREG(datos.st_mode));
    EXPECT_EQ(datos.st_mode & 0777, 0600u);
    aux.cerrar();
    EXPECT_FALSE(fs::exists("ATMP"));
}

// Un "ATMP" que ya existe (del usuario, un enlace duro a otro fichero, el de otro cálculo en
// curso) no se abre: los registros van a memoria y el fichero queda como estaba.
TEST(FicheroAuxiliar, UnAtmpQueYaExisteNoSeTocaYLosRegistrosVanAMemoria)
{
    DirectorioTemporal carpeta(true);
    { std::ofstream("mio.txt") << "datos del usuario"; }
    fs::create_hard_link("mio.txt", "ATMP");
    Mensula m;
    FicheroAuxiliar aux;
    aux.abrir();
    EXPECT_TRUE(aux.enMemoria());
    ASSERT_TRUE(aux.escribir(m.registro(1)));
    ASSERT_TRUE(aux.escribir(m.registro(2)));
    esfuerzosExtremo(m.ll, *m.tr, aux);
    aux.cerrar();
    EXPECT_EQ(m.ll.estado, 0);
    EXPECT_NE(m.esf[6 + 0], 0.0); // momento en el origen de la barra 1
    EXPECT_EQ(pruebas::leerFichero("mio.txt"), "datos del usuario");
    EXPECT_EQ(pruebas::leerFichero("ATMP"), "datos del usuario");
}

// Si mientras dura la llamada otro pone su fichero con el nombre "ATMP", al cerrar no se borra.
TEST(FicheroAuxiliar, NoSeBorraUnAtmpQueYaNoEsElCreado)
{
    DirectorioTemporal carpeta(true);
    FicheroAuxiliar aux;
    aux.abrir();
    ASSERT_FALSE(aux.enMemoria());
    { std::ofstream("otro") << "de otro"; }
    fs::rename("otro", "ATMP");
    aux.cerrar();
    EXPECT_EQ(pruebas::leerFichero("ATMP"), "de otro");
}

// Registros cambiados en el disco entre la escritura y la lectura: la llamada termina con el
// estado del fichero auxiliar, sin leer fuera de las matrices.
TEST(FicheroAuxiliar, UnRegistroQueNoEsDeLaLlamadaLaTermina)
{
    struct Caso {
        const char *nombre;
        std::function<void(RegistroBarra &)> cambiar;
    };
    const Caso casos[] = {
        {"nudo final fuera de rango", [](RegistroBarra &r) { r.nudoJ = 1000000; }},
        {"nudo inicial negativo", [](RegistroBarra &r) { r.nudoI = -7; }},
        {"otro nudo válido", [](RegistroBarra &r) { r.nudoJ = 1; }},
        {"grado de libertad fuera de rango", [](RegistroBarra &r) { r.gdlBarra[4] = 123456; }},
        {"unión cambiada", [](RegistroBarra &r) { r.r2 = 1; }},
    };
    for (const Caso &caso : casos) {
        DirectorioTemporal carpeta(true);
        Mensula m;
        FicheroAuxiliar aux;
        aux.abrir();
        ASSERT_FALSE(aux.enMemoria());
        ASSERT_TRUE(aux.escribir(m.registro(1)));
        ASSERT_TRUE(aux.escribir(m.registro(2)));
        ASSERT_TRUE(aux.rebobinar());
        RegistroBarra malo = m.registro(2);
        caso.cambiar(malo);
        {
            std::fstream f("ATMP", std::ios::in | std::ios::out | std::ios::binary);
            f.seekp(static_cast<std::streamoff>(sizeof(RegistroBarra)));
            f.write(reinterpret_cast<const char *>(&malo), sizeof malo);
        }
        esfuerzosExtremo(m.ll, *m.tr, aux);
        aux.cerrar();
        EXPECT_EQ(m.ll.estado, KESTO_ESTADO_FALLO_AUXILIAR) << caso.nombre;
    }

    // Fichero recortado por otro: falta un registro.
    DirectorioTemporal carpeta(true);
    Mensula m;
    FicheroAuxiliar aux;
    aux.abrir();
    ASSERT_TRUE(aux.escribir(m.registro(1)));
    ASSERT_TRUE(aux.escribir(m.registro(2)));
    ASSERT_TRUE(aux.rebobinar());
    fs::resize_file("ATMP", sizeof(RegistroBarra) + 10);
    esfuerzosExtremo(m.ll, *m.tr, aux);
    aux.cerrar();
    EXPECT_EQ(m.ll.estado, KESTO_ESTADO_FALLO_AUXILIAR);
}

} // namespace
} // namespace kesto
