// depuracion.cpp — listado de las matrices del modelo para comprobar los datos del cálculo.
#include "calculo/depuracion.h"

#include <cctype>

#include "comun/formato.h"

namespace kesto {

namespace {

// Entrada (k, i) de una matriz, 0 si aún no tiene ese tamaño.
template <class T>
double valor(const Matriz<T> &a, int k, int i)
{
    // Only the upper bounds are checked. A matrix not yet sized for the counts prints zeros
    // instead of being read out of range.
    if (k > a.componentes() || i > a.elementos()) return 0.0;
    return static_cast<double>(a(k, i));
}

// The listing is transposed from storage: each text row is one element i, and each column is a
// component k, followed by separador; finFila closes the row.
template <class T>
std::string listar(const Matriz<T> &a, int filas, int columnas, const std::string &separador,
                   const std::string &finFila)
{
    std::string texto;
    for (int i = 1; i <= filas; ++i) {
        for (int k = 1; k <= columnas; ++k) texto += textoConBlanco(valor(a, k, i), '.') + separador;
        texto += finFila;
    }
    return texto;
}

} // namespace

std::string pruebasDebug(const Modelo &m, const std::string &palabra)
{
    std::string clave = palabra;
    // The key is upper-cased, so "xy" and "Xy" also select the coordinates.
    for (auto &c : clave) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string salto = Modelo::saltoLinea;
    const std::string dos = "  ";
    if (clave == "XY") return listar(m.coordNudo, m.nNudos, 2, dos, salto);
    if (clave == "GLNUDO") return listar(m.apoyoNudo, m.nNudos, 3, dos, salto);
    if (clave == "IDN") return listar(m.gdlNudo, m.nNudos, 3, dos, salto);
    if (clave == "MEMINF") return listar(m.defBarra, m.nBarras, 6, "    ", salto);
    // With the line break as separator and an empty row end, the displacements come out one value
    // per line, three lines per node.
    if (clave == "MD") return listar(m.despNudo, m.nNudos, 3, salto, "");
    if (clave == "FMEM") return listar(m.esfExtremo, m.nBarras, 6, dos, salto);
    if (clave == "FN") return listar(m.cargaNudoComb, m.nNudos, 3, dos, salto);
    if (clave == "FEL") return listar(m.cargaBarraComb, m.nBarras, 3, dos, salto);
    // Section rows are separated by a blank line.
    if (clave == "SEC") return listar(m.propSeccion, m.nSecciones, kPropiedadesSeccion, dos, salto + salto);
    return {};
}

} // namespace kesto
