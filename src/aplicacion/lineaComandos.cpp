// lineaComandos.cpp — cálculo de un proyecto desde la línea de órdenes, sin pantalla: carga,
// cálculo, fichero de resultados junto al proyecto y un resumen en la salida estándar.
#include "aplicacion/lineaComandos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <locale>
#include <new>
#include <string_view>
#include <system_error>

#include "calculo/conductor.h"
#include "calculo/enlaceKesto.h"
#include "calculo/leyesBarra.h"
#include "comun/avisos.h"
#include "comun/formato.h"
#include "modelo/archivoProyecto.h"
#include "modelo/modelo.h"
#include "resultados/archivoResultados.h"
#include "resultados/peso.h"
#include "resultados/reacciones.h"

#if !defined(_WIN32)
#include <langinfo.h>
#include <unistd.h>
#endif

namespace kesto {

namespace fs = std::filesystem;

namespace {

#if !defined(_WIN32)
// Configuración regional de los números que pide el entorno es "C", "POSIX" o "C.UTF-8": todas
// llevan punto por definición y no hace falta cargarlas (cargarla cuesta una décima de ms).
bool configuracionConPunto()
{
    const char *nombre = nullptr;
    for (const char *variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char *valor = std::getenv(variable);
        if (valor != nullptr && valor[0] != '\0') {
            nombre = valor;
            break;
        }
    }
    if (nombre == nullptr) return true;
    const std::string_view n(nombre);
    if (n == "C" || n == "POSIX") return true;
    // Con LOCPATH, "C.UTF-8" podría ser otra cosa: entonces se carga.
    return (n == "C.UTF-8" || n == "C.utf8") && std::getenv("LOCPATH") == nullptr;
}
#endif

// Separador decimal de la configuración regional del usuario, sin cambiar la del proceso. Solo
// se carga la categoría de los números (cargar todas cuesta más que leer el proyecto).
bool comaEnConfiguracionRegional()
{
#if !defined(_WIN32)
    if (configuracionConPunto()) return false;
    const locale_t numeros = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (numeros == static_cast<locale_t>(nullptr)) return false;
    const char *radix = ::nl_langinfo_l(RADIXCHAR, numeros);
    const bool coma = radix != nullptr && radix[0] == ',';
    ::freelocale(numeros);
    return coma;
#else
    try {
        return std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point() == ',';
    } catch (const std::exception &) {
        return false;
    }
#endif
}

// Carpeta del programa: la del ejecutable en curso o, si no se sabe, la de argv[0].
std::string carpetaDelPrograma(const std::string &rutaPrograma)
{
    std::string carpeta = carpetaEjecutable();
    if (carpeta.empty() && !rutaPrograma.empty()) {
        std::error_code ec;
        carpeta = fs::absolute(fs::path(rutaPrograma), ec).parent_path().string();
    }
    return carpeta;
}

struct Resumen {
    int nudoMaximo = 0;
    double dx = 0, dy = 0, desplazamiento = 0;  // cm
    double rx = 0, ry = 0;                      // kp, suma de reacciones
    double fx = 0, fy = 0;                      // kp, suma de cargas aplicadas
};

Resumen resumir(const Modelo &m)
{
    Resumen r;
    for (int n = 1; n <= m.nNudos; ++n) {
        const double dx = desplazamientoNudo(m, 1, n), dy = desplazamientoNudo(m, 2, n);
        const double d = std::hypot(dx, dy);
        if (r.nudoMaximo == 0 || d > r.desplazamiento) {
            r.nudoMaximo = n;
            r.desplazamiento = d;
            r.dx = dx;
            r.dy = dy;
        }
        if (esApoyo(m, n)) {
            const Reaccion reac = ReacSupport(m, n);
            r.rx += reac.rx;
            r.ry += reac.ry;
        }
        r.fx += m.cargaNudoComb(1, n);
        r.fy += m.cargaNudoComb(2, n);
    }
    for (int b = 1; b <= m.nBarras; ++b) {
        const double L = longitudBarra(m, b);
        // En un cable la primera componente es el pretensado, no una carga exterior.
        if (m.defBarra(fila::unionInicial, b) != 2) r.fx += m.cargaBarraComb(1, b) * L;
        r.fy += m.cargaBarraComb(2, b) * L;
    }
    return r;
}

void escribirResumen(std::ostream &salida, const Modelo &m, const std::string &fichero)
{
    const char sep = separador(m.comaDecimal);
    const double fF = m.factorFuerza, fL = m.factorLongitud;
    const std::string uF = " " + m.unidadFuerza, uL = " " + m.unidadLongitud;
    auto fuerza = [&](double v) { return formatear(v / fF, "#0.000", sep) + uF; };
    auto longitud = [&](double v) { return formatear(v / fL, "#0.00000", sep) + uL; };
    const Resumen r = resumir(m);

    salida << "Proyecto: " << m.nombreProyecto << '\n';
    salida << "Cálculo: " << (esSegundoOrden(m.tipoCalculo) ? "2º Orden Elástico" : "Elástico Lineal") << '\n';
    salida << "Estado: correcto";
    if (m.codigoCalculo > 0) salida << ", " << m.codigoCalculo << " cifras significativas perdidas";
    salida << '\n';
    salida << "Iteraciones: " << m.iterCalculo << '\n';
    salida << "Peso = " << formatear(pesoEstructura(m), "0.00", sep) << "  Kg\n";
    if (r.nudoMaximo > 0)
        salida << "Desplazamiento máximo: nudo " << r.nudoMaximo << ", " << longitud(r.desplazamiento)
               << " (DX = " << longitud(r.dx) << ", DY = " << longitud(r.dy) << ")\n";
    salida << "Suma de reacciones: RX = " << fuerza(r.rx) << ", RY = " << fuerza(r.ry) << '\n';
    salida << "Suma de cargas:     FX = " << fuerza(r.fx) << ", FY = " << fuerza(r.fy) << '\n';
    salida << "Resultados: " << fichero << '\n';
}

// Un proyecto con el enlace ya hecho (varios proyectos comparten la biblioteca cargada); con
// separar, una línea en blanco antes del resumen lo aparta del resumen anterior.
int calcularUno(const std::string &rutaProyecto, bool segundoOrden, EnlaceKesto &enlace,
                bool separar, const TrasCalculo &trasCalculo)
{
    AvisosConsola avisos;
    Modelo m;
    m.comaDecimalSistema = comaEnConfiguracionRegional();
    esComaDecimal(m);
    if (!abrirProyecto(m, rutaProyecto, avisos)) {
        std::cerr << "kesto2d: no se puede leer el proyecto " << rutaProyecto << '\n';
        return 2;
    }

    GanchosCalculo ganchos;
    // El conductor calcula en una carpeta temporal propia.
    const bool calculado =
        calculoPorticoDesplazado(m, segundoOrden ? 2 : 1, avisos, enlace, ganchos);
    if (!calculado) {
        std::cerr << "kesto2d: cálculo no realizado (" << m.nombreProyecto << ")\n";
        return 1;
    }
    if (!ficheroResultados(m, avisos)) return 1;
    if (separar) std::cout << '\n';
    escribirResumen(std::cout, m, rutaFicheroResultados(m));
    if (trasCalculo && !trasCalculo(m, std::cout)) return 1;
    return 0;
}

} // namespace

int calcularDesdeLineaComandos(const std::string &rutaProyecto, bool segundoOrden,
                               const std::string &rutaPrograma)
{
    return calcularProyectos({rutaProyecto}, segundoOrden, rutaPrograma);
}

int calcularProyectos(const std::vector<std::string> &rutasProyecto, bool segundoOrden,
                      const std::string &rutaPrograma, const TrasCalculo &trasCalculo)
{
    EnlaceKesto enlace(carpetaDelPrograma(rutaPrograma));
    enlace.dejarCargada();
    int peor = 0;
    bool hayResumen = false;
    for (const std::string &ruta : rutasProyecto) {
        int codigo = 1;
        try {
            codigo = calcularUno(ruta, segundoOrden, enlace, hayResumen, trasCalculo);
        } catch (const std::bad_alloc &) {
            std::cerr << "kesto2d: no hay memoria suficiente para calcular " << ruta << '\n';
        }
        hayResumen = hayResumen || codigo == 0;
        peor = std::max(peor, codigo);
    }
    return peor;
}

} // namespace kesto
