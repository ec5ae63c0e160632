// teclaDecimal.h — regla de la tecla decimal de las cajas numéricas.
#pragma once

namespace kesto {

// Con coma decimal un "." tecleado pasa a ","; sin ella, una "," pasa a ".".
inline char teclaDecimal(char tecla, bool comaDecimal)
{
    if (comaDecimal && tecla == '.') return ',';
    if (!comaDecimal && tecla == ',') return '.';
    return tecla;
}

} // namespace kesto
