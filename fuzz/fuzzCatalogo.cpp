// fuzzCatalogo.cpp — el catálogo de perfiles "Perfiles.txt" con bytes cualquiera: familias,
// perfiles de las primeras familias y la línea del primer perfil, sin romper ni pasar de los
// límites de la lectura.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "carpetaPropia.h"
#include "secciones/catalogo.h"

using namespace kesto;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    kesto::fuzz::entrarEnCarpetaPropia();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    {
        std::ofstream f(kNombreCatalogo, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char *>(datos), static_cast<std::streamsize>(n));
    }
    const std::filesystem::path catalogo(kNombreCatalogo);
    const auto familias = leerFamilias(catalogo);
    if (familias.size() > kMaximoNombres) std::abort();
    for (std::size_t i = 0; i < familias.size() && i < 3; ++i) {
        const auto perfiles = leerPerfiles(catalogo, familias[i]);
        if (perfiles.size() > kMaximoNombres) std::abort();
        if (perfiles.empty()) continue;
        const auto campos = buscarPerfil(catalogo, familias[i], perfiles.front());
        if (campos && campos->size() < static_cast<std::size_t>(kCamposPerfil)) std::abort();
    }
    return 0;
}
