// lineaComandos.cpp — cálculo desde la línea de órdenes (en construcción).
#include "calculo/lineaComandos.h"

#include <iostream>

namespace kesto {

int calcularDesdeLineaComandos(const std::string &rutaProyecto, bool, const std::string &)
{
    std::cerr << "ABRIR: todavía no se puede calcular " << rutaProyecto << '\n';
    return 2;
}

} // namespace kesto
