// carpetaTrabajo.h — carpeta propia de un cálculo: mientras dura es la carpeta actual, así el
// fichero auxiliar de la biblioteca nunca cae en la carpeta del usuario ni choca con el de otro
// cálculo. Sin carpeta temporal utilizable, la carpeta actual pasa a ser una en la que no se
// puede crear nada y la biblioteca guarda sus registros en memoria.
#pragma once

#include <filesystem>

namespace kesto {

class CarpetaDeTrabajo {
public:
    CarpetaDeTrabajo();
    ~CarpetaDeTrabajo();
    CarpetaDeTrabajo(const CarpetaDeTrabajo &) = delete;
    CarpetaDeTrabajo &operator=(const CarpetaDeTrabajo &) = delete;

    // Se creó la carpeta propia (si no, el cálculo va en memoria).
    bool propia() const { return !propia_.empty(); }
    // La carpeta actual ya no es la de antes (propia o sin escritura): se puede llamar a KESTO.
    bool lista() const { return !anterior_.empty(); }

private:
    std::filesystem::path propia_;
    std::filesystem::path anterior_;
};

} // namespace kesto
