// modelo.h — el modelo de la estructura: recuentos, matrices de base 1, unidades, estado del
// proyecto y del cálculo, y sus operaciones compartidas. Unidades internas: kp, cm, kp·cm, rad.
#pragma once

#include <cstdint>
#include <string>

#include "modelo/matriz.h"
#include "modelo/nombres.h"
#include "solver/kesto.h"

namespace kesto {

class Avisos;

// Factores de unidades (kp por unidad de fuerza, cm por unidad de longitud).
inline constexpr double kFactorN = 0.1019367991845056;   // 1/9.81
inline constexpr double kFactorKN = 101.9367991845056;   // 1000/9.81
inline constexpr double kFactorKp = 1.0;
inline constexpr double kFactorTon = 1000.0;
inline constexpr double kFactorM = 100.0;
inline constexpr double kFactorCm = 1.0;

inline constexpr int kHipotesis = 10;     // casos de carga, siempre diez
inline constexpr int kPuntosBarra = 20;   // estaciones a lo largo de una barra
inline constexpr int kPropiedadesSeccion = 20;

// Factor de una unidad de fuerza ("N", "kN", "kp", "Ton"); 0 si el nombre no es válido.
double factorDeFuerza(const std::string &unidad);
// Factor de una unidad de longitud ("m", "cm"); 0 si el nombre no es válido.
double factorDeLongitud(const std::string &unidad);

// Tipo de cálculo, con los valores que recibe la biblioteca.
enum class TipoCalculo : std::int32_t {
    lineal = KESTO_CALCULO_LINEAL,
    segundoOrden = KESTO_CALCULO_SEGUNDO_ORDEN,
    plastico = KESTO_CALCULO_PLASTICO,
};
// Cierto para los cálculos sobre la geometría deformada (segundo orden elástico o plástico).
constexpr bool esSegundoOrden(TipoCalculo t) { return t != TipoCalculo::lineal; }

struct Modelo {
    // Recuentos
    int nNudos = 0;
    int nBarras = 0;
    int nSecciones = 0;
    int nHipotesis = kHipotesis;

    // Nudos
    Matriz<double> coordNudo;          // (2, n) X, Y en cm
    Matriz<std::int32_t> apoyoNudo;    // (3, n) 1 impedido, 0 libre
    Matriz3<double> cargaNudoHip;      // (10, 3, n) Fx, Fy (kp), M (kp·cm)
    Matriz<double> cargaNudoComb;      // (3, n)
    Matriz<std::int32_t> barrasNudo;   // (n, n) adyacencia
    Vector<std::int32_t> nBarrasEnNudo;     // (n)
    Vector<std::int32_t> orientacionApoyo;  // (n) 2 si su única barra es horizontal, si no 1
    Matriz<std::int32_t> gdlNudo;      // (3, n) numeración de la biblioteca
    Matriz<double> despNudo;           // (3, n) X, Y (cm), giro (rad)

    // Barras
    Matriz<std::int32_t> defBarra;     // (6, b) nudo inicial, final, sección, unión inicial, final, 2ª sección
    Matriz<double> geomBarra;          // (5, b) L, 1, 1, L, L
    Matriz3<double> cargaBarraHip;     // (10, 3, b) qx (o pretensado), qy (kp/cm), temperatura
    Matriz<double> cargaBarraComb;     // (3, b)
    Matriz<double> esfExtremo;         // (6, b) esfuerzos en extremos, ejes locales
    Matriz<double> resRotula;          // (2, b) momentos en extremos

    // Secciones
    Matriz<double> propSeccion;        // (20, s)
    Vector<std::string> nombreSeccion; // (s), como mucho 8 caracteres

    // Hipótesis de carga
    Vector<double> coefHipotesis = coeficientesIniciales();

    // Unidades
    std::string unidadLongitud = "cm";
    double factorLongitud = kFactorCm;
    std::string unidadFuerza = "kN";
    double factorFuerza = kFactorKN;

    // Proyecto y estado
    std::string nombreProyecto;
    std::string rutaProyecto;
    std::string textoCaratula;
    int hayGeomBarra = 0;
    int tipoEstructura = 1;
    int hayResultados = 0;
    bool comaDecimal = false;
    // Separador decimal del sistema, leído de la configuración regional al arrancar.
    bool comaDecimalSistema = false;
    static constexpr const char *saltoLinea = "\r\n";

    // Control del cálculo
    TipoCalculo tipoCalculo = TipoCalculo::lineal;
    std::int32_t codigoCalculo = 0;
    std::int32_t iterCalculo = 0;
    std::int32_t nPasos = 1;
    std::int32_t pasoActual = 1;

    // Estaciones a lo largo de la barra en curso
    int nPuntosBarra = kPuntosBarra;
    Vector<double> puntosBarra = Vector<double>(kPuntosBarra);

    static Vector<double> coeficientesIniciales()
    {
        Vector<double> c(kHipotesis);
        c(1) = 1.0;
        return c;
    }
};

// Recalcula cargaBarraComb y cargaNudoComb a partir de las diez hipótesis.
void combinarCargas(Modelo &m);
// Reconstruye barrasNudo, nBarrasEnNudo y orientacionApoyo.
void reconstruirIncidencia(Modelo &m);
// Códigos de unión ±3 (rótula plástica) pasan a 0.
void quitarRotulasPlasticas(Modelo &m);
// Cierto si algún nudo está exactamente en (x, y) (cm); la primera coincidencia suena un pitido.
bool existeCoordenada(const Modelo &m, double x, double y, Avisos &avisos);
// Toma el separador decimal del sistema: guarda en comaDecimal si es coma y lo devuelve.
bool esComaDecimal(Modelo &m);

} // namespace kesto
