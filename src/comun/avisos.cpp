// avisos.cpp — avisos de la línea de órdenes.
#include "comun/avisos.h"

#include <iostream>

namespace kesto {

// The icon is ignored; output is "title: text".
void AvisosConsola::mensaje(const std::string &texto, const std::string &titulo, Icono)
{
    std::cerr << titulo << ": " << texto << '\n';
}

// A console cannot ask, so the question is printed and the default answer is returned at once.
Respuesta AvisosConsola::pregunta(const std::string &texto, const std::string &titulo, Botones,
                                  Icono, Respuesta porDefecto)
{
    std::cerr << titulo << ": " << texto << '\n';
    return porDefecto;
}

} // namespace kesto
