// fuzzProyecto.cpp — lectura del fichero de proyecto con bytes cualquiera: nunca rompe, todo
// rechazo lleva su aviso, y lo leído se vuelve a escribir y a leer igual.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "comun/avisos.h"
#include "modelo/archivoProyecto.h"
#include "modelo/modelo.h"

using namespace kesto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *datos, std::size_t n)
{
    const std::string_view texto(reinterpret_cast<const char *>(datos), n);
    Modelo m;
    AvisosGrabados avisos;
    if (!cargarTextoProyecto(m, texto, avisos)) {
        if (avisos.registros.empty()) std::abort(); // rechazo sin motivo
        return 0;
    }
    // Lo leído se escribe y se vuelve a leer: mismo texto (la escritura es estable).
    const std::optional<std::string> escrito = textoFicheroProyecto(m);
    if (!escrito) std::abort();
    Modelo otra;
    AvisosGrabados avisos2;
    if (!cargarTextoProyecto(otra, *escrito, avisos2)) std::abort();
    const std::optional<std::string> reescrito = textoFicheroProyecto(otra);
    if (!reescrito || *reescrito != *escrito) std::abort();
    return 0;
}
