// interno.h — piezas internas de la biblioteca Kesto: vista de los argumentos de la llamada,
// memoria de trabajo estática, registro de barra y los pasos del cálculo (uno por fichero).
#pragma once

#include <cstddef>
#include <cstdint>

#include "kesto.h"

namespace kesto {

constexpr int maxGdl = KESTO_MAX_GDL;

// Matriz del llamador vista con índices de base 1: el elemento (k, i) de una matriz de n
// elementos está en (i - 1) + n·(k - 1).
template <class T>
struct Tabla {
    T *datos = nullptr;
    int32_t n = 0;
    T &operator()(int k, int i) const
    {
        return datos[(i - 1) + static_cast<std::ptrdiff_t>(n) * (k - 1)];
    }
};

// Argumentos de una llamada a KESTO y su código de estado en curso.
struct Llamada {
    Tabla<const double> coordNudo;      // (2, nNudos) cm
    Tabla<const double> propSeccion;    // (20, nSecciones)
    Tabla<const double> cargaNudoComb;  // (3, nNudos) kp, kp·cm
    Tabla<const double> cargaBarraComb; // (3, nBarras) kp/cm, kp (pretensado), grados
    Tabla<double> esfExtremo;           // (6, nBarras) kp, kp·cm, ejes locales
    Tabla<double> despNudo;             // (3, nNudos) cm, rad
    Tabla<double> resRotula;            // (2, nBarras) kp·cm
    Tabla<int32_t> gdlNudo;             // (3, nNudos)
    Tabla<const int32_t> apoyoNudo;     // (3, nNudos)
    Tabla<const int32_t> defBarra;      // (6, nBarras)
    int32_t nNudos = 0, nBarras = 0, nSecciones = 0, tipoCalculo = 0, nPasos = 0;
    int32_t pasoActual = 0;
    int32_t *iterCalculo = nullptr;
    int32_t estado = 0; // se copia en *codigoCalculo al volver
};

// Memoria de trabajo: todo estático, dimensionado para maxGdl grados de libertad libres.
// Los vectores van con base 0: el grado de libertad g está en [g - 1].
struct Trabajo {
    int32_t nGdl = 0;
    double factorCarga = 1.0; // λ
    double r0 = 0.0, d0 = 0.0;  // normas de referencia del segundo orden
    double desplazGlobal[maxGdl];
    double vectorCargas[maxGdl];
    double rigidezGlobal[maxGdl * maxGdl]; // nGdl × nGdl por columnas, dimensión principal nGdl
    // Dobles del principio de rigidezGlobal que alguna llamada ha escrito; los de detrás siguen
    // a cero desde la carga de la biblioteca y no hace falta borrarlos.
    std::size_t rigidezEscrita = 0;
};

// Registro de una barra que pasa de la pasada de cargas al cálculo de esfuerzos.
struct RegistroBarra {
    int32_t nudoI, nudoJ, r1, r2;
    int32_t gdlBarra[6];
    double k1, kc, k2, ka; // rigideces elásticas, sin condensar (kp·cm, kp/cm)
    double mp1, mp2, np;   // momento plástico (dos veces) y axil de agotamiento
    double f[6];           // esfuerzos de empotramiento corregidos por las rótulas
};
static_assert(sizeof(RegistroBarra) == 144, "registro de 10 enteros y 13 reales sin relleno");

// Fichero auxiliar "ATMP" de la carpeta actual, o memoria estática si no puede crearse en
// exclusiva (un "ATMP" que ya existe no se toca).
class FicheroAuxiliar {
public:
    void abrir();                          // crea "ATMP"; si no puede, registros en memoria
    bool rebobinar();                      // vuelve al primer registro (vuelca lo pendiente)
    bool escribir(const RegistroBarra &r); // false: error de escritura o memoria agotada
    bool leer(RegistroBarra &r);           // false: registro que falta o error de lectura
    void cerrar();                         // cierra y borra el "ATMP" que se creó
    bool enMemoria() const { return descriptor_ < 0; }

private:
    bool volcar();
    int descriptor_ = -1;
    std::size_t usados_ = 0;   // bytes del búfer con datos
    std::size_t posicion_ = 0; // siguiente byte del búfer por leer
    std::size_t indice_ = 0;   // siguiente registro en memoria
    bool escribiendo_ = false;
    unsigned long long dispositivo_ = 0, nodo_ = 0; // del "ATMP" creado
};

// Un registro leído del fichero auxiliar es el de la barra b de esta llamada: mismos nudos,
// uniones y grados de libertad (un registro ajeno haría leer fuera de las matrices).
bool registroDeLaBarra(const Llamada &ll, int b, const RegistroBarra &r);

// Termina la llamada: datos rechazados o fallo del fichero auxiliar.
inline bool llamadaInterrumpida(const Llamada &ll)
{
    return ll.estado == KESTO_ESTADO_RECHAZADO || ll.estado == KESTO_ESTADO_FALLO_AUXILIAR;
}

// Lista gdlBarra: números de los seis grados de libertad de la barra b.
void gdlDeBarra(const Llamada &ll, int b, int32_t g[6]);

// Desplazamientos de los seis grados de libertad de la barra (0 si no tienen ecuación).
void desplazamientosBarra(const Trabajo &tr, const int32_t g[6], double d[6]);

// numeracion.cpp
int32_t numerarGdl(Llamada &ll);
void vectorResiduo(const Llamada &ll, Trabajo &tr);

// barras.cpp
void cargasBarras(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux);
void rigidezBarras(Llamada &ll, Trabajo &tr);

// resultados.cpp
void esfuerzosExtremo(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux);
void guardarResultados(Llamada &ll, const Trabajo &tr);
bool resultadosFinitos(const Llamada &ll, const Trabajo &tr);

// segundoOrden.cpp
void calculoSegundoOrden(Llamada &ll, Trabajo &tr, FicheroAuxiliar &aux);

// validacion.cpp
int32_t validarDatos(const Llamada &ll);
int32_t barrasSinRigidez(const Llamada &ll);

} // namespace kesto
