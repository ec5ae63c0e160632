// conductor.cpp — comprobaciones, llamada a KESTO y tratamiento de su resultado.
#include "calculo/conductor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <new>

#include "calculo/carpetaTrabajo.h"
#include "calculo/enlaceKesto.h"
#include "calculo/leyesBarra.h"
#include "calculo/valoresFinitos.h"

namespace kesto {

namespace {

// Title shared by the calculation warnings, and by the first four status texts in mensajeEstado.
constexpr const char *kTituloCalculo = "Cálculo";

// The counts must match exactly, so a matrix larger than the counts says is rejected as well as a
// smaller one.
template <class T>
bool tieneForma(const Matriz<T> &a, int componentes, int elementos)
{
    return a.componentes() == componentes && a.elementos() == elementos;
}

// Las matrices que lee la biblioteca tienen exactamente la forma que le dicen los recuentos, y
// cada barra une dos nudos existentes: si no, la llamada leería fuera de ellas.
bool entradasCoherentes(const Modelo &m)
{
    // Every input matrix handed to the routine is checked against nNudos, nBarras and nSecciones
    // before the call.
    if (!tieneForma(m.coordNudo, 2, m.nNudos) || !tieneForma(m.apoyoNudo, 3, m.nNudos) ||
        !tieneForma(m.cargaNudoComb, 3, m.nNudos) || !tieneForma(m.defBarra, 6, m.nBarras) ||
        !tieneForma(m.cargaBarraComb, 3, m.nBarras) ||
        !tieneForma(m.propSeccion, kPropiedadesSeccion, m.nSecciones))
        return false;
    // Bar ends are checked one by one. A bar from node 3 to node 3, or to node 0 or nNudos + 1,
    // makes the whole model incoherent.
    for (int b = 1; b <= m.nBarras; ++b) {
        const int i = m.defBarra(fila::nudoInicial, b);
        const int j = m.defBarra(fila::nudoFinal, b);
        if (i < 1 || i > m.nNudos || j < 1 || j > m.nNudos || i == j) return false;
    }
    return true;
}

// True only when all four result matrices already fit the current counts. Otherwise calculoGeneral
// builds them again, even after the first step.
bool resultadosDimensionados(const Modelo &m)
{
    return tieneForma(m.gdlNudo, 3, m.nNudos) && tieneForma(m.despNudo, 3, m.nNudos) &&
           tieneForma(m.esfExtremo, 6, m.nBarras) && tieneForma(m.resRotula, 2, m.nBarras);
}

// Rebuilds the matrices the routine writes into and clears the status code and iteration count
// from any earlier call.
void matricesNuevas(Modelo &m)
{
    m.gdlNudo.recrear(3, m.nNudos);
    m.esfExtremo.recrear(6, m.nBarras);
    m.codigoCalculo = 0;
    m.iterCalculo = 0;
    m.despNudo.recrear(3, m.nNudos);
    m.resRotula.recrear(2, m.nBarras);
}

// A section number outside 1..nSecciones, zero included, counts as undefined.
bool seccionDefinida(const Modelo &m, int b)
{
    const int s = m.defBarra(fila::seccion, b);
    return s >= 1 && s <= m.nSecciones;
}

} // namespace

// The exact codes are tested before the range test, so each of them keeps its own text whatever
// its value. The mechanism, ill-conditioning and second-order texts keep the default title and
// icon of MensajeEstado. Non-convergence and divergence are shown only for a second-order type.
// Any other code leaves mostrar false, so nothing is shown.
MensajeEstado mensajeEstado(int c, TipoCalculo tipoCalculo)
{
    // The numeric code is appended only to the mechanism and ill-conditioning texts.
    const std::string codigo = std::to_string(c);
    MensajeEstado r;
    r.mostrar = true;
    if (c == KESTO_ESTADO_RECHAZADO) {
        r.texto = std::string("Cálculo no realizado o erroneo. El archivo Kesto.dll no corresponde ") +
                  "a esta versión.";
        r.titulo = kTituloCalculo;
        r.icono = Icono::Aviso;
    } else if (c == KESTO_ESTADO_FALLO_AUXILIAR) {
        r.texto = std::string("Cálculo no realizado. La biblioteca de cálculo no pudo escribir o ") +
                  "releer su fichero auxiliar ATMP. Vuelva a calcular.";
        r.titulo = kTituloCalculo;
        r.icono = Icono::Aviso;
    } else if (c == KESTO_ESTADO_EXCESO_GDL) {
        r.texto = std::string("Cálculo no realizado. El número de grados de libertad excede el ") +
                  "máximo de 500 para esta versión.";
        r.titulo = kTituloCalculo;
        r.icono = Icono::Aviso;
    } else if (c == KESTO_ESTADO_MOMENTO_ROTULA) {
        r.texto = "Calculo no realizado. Hay momentos aplicados en rótula.";
        r.titulo = kTituloCalculo;
        r.icono = Icono::Aviso;
    } else if (c == KESTO_ESTADO_MECANISMO) {
        r.texto = "Cálculo no realizado. La estructura es un mecanismo. " + codigo;
    } else if (c > KESTO_ESTADO_MAX_CIFRAS) {
        r.texto = std::string("Cálculo no realizado.") + Modelo::saltoLinea +
                  "La matriz de rigidez de la estructura " + "esta mal condicionada." +
                  Modelo::saltoLinea + "La estructura puede ser un mecanismo.  " + codigo;
    } else if (c == KESTO_ESTADO_SIN_CONVERGENCIA && esSegundoOrden(tipoCalculo)) {
        r.texto = "Cálculo no realizado. El número máximo de iteraciones ha sido excedido.";
    } else if (c == KESTO_ESTADO_DIVERGENTE && esSegundoOrden(tipoCalculo)) {
        r.texto = "Cálculo no realizado. La solución es divergente. ";
    } else {
        r.mostrar = false;
    }
    return r;
}

int chequeoCalculo(const Modelo &m, Avisos &avisos)
{
    // Starts at 1; each failed check below lowers it to 0, and the last check can return early.
    int resultado = 1;
    for (int b = 1; b <= m.nBarras; ++b) {
        if (!seccionDefinida(m, b)) {
            avisos.mensaje("Existen barras sin definición de sección", "Definición de secciones",
                           Icono::Aviso);
            // One warning is enough for any number of bars without a section.
            resultado = 0;
            break;
        }
    }

    // Sólo se miran las entradas que existen: una combinación atrasada no se lee fuera.
    bool hayCarga = false;
    // Loads are read only up to the size the load matrices really have, so a smaller matrix never
    // causes an out-of-range read.
    const int barras = std::min(m.nBarras, m.cargaBarraComb.elementos());
    const int nudos = std::min(m.nNudos, m.cargaNudoComb.elementos());
    // The scan stops at the first nonzero component, in bars first and then in nodes.
    for (int b = 1; b <= barras && !hayCarga; ++b)
        for (int c = 1; c <= std::min(3, m.cargaBarraComb.componentes()); ++c)
            if (m.cargaBarraComb(c, b) != 0.0) hayCarga = true;
    for (int n = 1; n <= nudos && !hayCarga; ++n)
        for (int c = 1; c <= std::min(3, m.cargaNudoComb.componentes()); ++c)
            if (m.cargaNudoComb(c, n) != 0.0) hayCarga = true;
    if (!hayCarga) {
        avisos.mensaje("No hay ninguna carga definida", "Definición de cargas", Icono::Aviso);
        resultado = 0;
    }

    // Barras por nudo contadas aquí mismo, para no depender de una incidencia atrasada.
    Vector<int> barrasEnNudo(m.nNudos);
    for (int b = 1; b <= m.nBarras; ++b)
        for (int r = 1; r <= 2; ++r) {
            // Rows 1 and 2 of defBarra are read directly as the two end nodes. Out-of-range values
            // are skipped instead of indexing outside barrasEnNudo.
            const int n = m.defBarra(r, b);
            if (n >= 1 && n <= m.nNudos) ++barrasEnNudo(n);
        }
    // The first isolated node warns once and returns 0 at once, whatever the earlier checks found.
    for (int n = 1; n <= m.nNudos; ++n) {
        if (barrasEnNudo(n) == 0) {
            avisos.mensaje("Hay nudos sin barras asignadas", "Geometría", Icono::Aviso);
            return 0;
        }
    }
    return resultado;
}

void inicializarGeomBarra(Modelo &m)
{
    // Geometry gets five rows per bar: the length in rows 1, 4 and 5 and the value 1 in rows 2 and
    // 3.
    m.geomBarra.recrear(5, m.nBarras);
    for (int b = 1; b <= m.nBarras; ++b) {
        const double L = longitudBarra(m, b);
        m.geomBarra(1, b) = L;
        m.geomBarra(2, b) = 1;
        m.geomBarra(3, b) = 1;
        m.geomBarra(4, b) = L;
        m.geomBarra(5, b) = L;
    }
}

bool hayCablesComprimidos(const Modelo &m)
{
    // Only the start-end join code and the final axial force are tested. For example, a cable with
    // a final axial of −2.5 is reported.
    for (int b = 1; b <= m.nBarras; ++b)
        if (m.defBarra(fila::unionInicial, b) == unionBarra::cable && esfuerzoExtremo(m, esf::axilFinal, b) < 0) return true;
    return false;
}

// The order is: checks, sizing of the results, coherence and computability of the data, loading
// the routine, the call inside its own folder, then handling of the status code. Each failure
// returns false before hayResultados is set.
bool calculoGeneral(Modelo &m, Avisos &avisos, EnlaceKesto &enlace, GanchosCalculo &ganchos)
{
    ganchos.vaciarInforme();
    if (chequeoCalculo(m, avisos) != 1) return false;
    // The node limit is tested after chequeoCalculo, so a model that fails both gets only the
    // chequeoCalculo warnings.
    if (m.nNudos > kMaxNudos) {
        avisos.mensaje("El programa KESTO2D-Corvel tiene un limite de 350 nudos");
        return false;
    }
    // On later increments of a second-order run the existing result matrices are passed back to
    // the routine unchanged.
    if (m.pasoActual == 1 || !resultadosDimensionados(m)) matricesNuevas(m);

    // Desde aquí cualquier fallo termina el cálculo; solo la falta de la biblioteca se avisa.
    try {
        if (!entradasCoherentes(m)) {
            avisos.mensaje("Cálculo no realizado: los datos del modelo no son coherentes (alguna "
                           "barra une un nudo consigo mismo o con uno que no existe).",
                           kTituloCalculo, Icono::Aviso);
            return false;
        }
        if (const std::string dato = datoNoCalculable(m); !dato.empty()) {
            avisos.mensaje("Cálculo no realizado: " + dato + ".", kTituloCalculo, Icono::Aviso);
            return false;
        }
        // Loading is lazy and is retried on every calculation while it fails. A library that
        // exists but cannot be loaded, or lacks the routine, returns false without a message.
        const KestoFuncion kesto = enlace.rutina();
        if (kesto == nullptr) {
            if (enlace.estado() == EnlaceKesto::Estado::NoEncontrada)
                avisos.mensaje("No se encuentra la libreria Kesto.dll ", "CALCULO", Icono::Aviso);
            return false;
        }
        // codigo carries the interface version into the routine and its status code back out.
        m.codigoCalculo = KESTO_VERSION_INTERFAZ;
        // Fixed-width copies are passed by pointer, and the routine writes the status and the
        // iteration count into them.
        std::int32_t codigo = m.codigoCalculo;
        std::int32_t iteraciones = m.iterCalculo;
        {
            // La biblioteca deja su fichero auxiliar en la carpeta actual: una propia del cálculo.
            const CarpetaDeTrabajo trabajo;
            if (!trabajo.propia())
                avisos.mensaje(kMsgSinCarpetaTemporal, kTituloCalculo, Icono::Aviso);
            // With neither its own folder nor the unwritable fallback, the old current folder
            // would be used, so the call is skipped.
            if (!trabajo.lista()) return false;
            // pasoActual is passed by address, so the routine can advance the step in the model
            // itself.
            kesto(m.coordNudo.data(), m.propSeccion.data(), m.cargaNudoComb.data(),
                  m.cargaBarraComb.data(), m.esfExtremo.data(), m.despNudo.data(),
                  m.resRotula.data(), m.gdlNudo.data(), m.apoyoNudo.data(), m.defBarra.data(),
                  m.nNudos, m.nBarras, m.nSecciones, static_cast<std::int32_t>(m.tipoCalculo), &codigo, &iteraciones,
                  m.nPasos, &m.pasoActual);
        }
        m.codigoCalculo = codigo;
        m.iterCalculo = iteraciones;
        const int c = codigo;

        // A second-order run goes back to step 1 and hides the increment controls when it fails or
        // reaches the last of nPasos steps.
        if (esSegundoOrden(m.tipoCalculo) &&
            (c > KESTO_ESTADO_MAX_CIFRAS || c < 0 || m.pasoActual >= m.nPasos)) {
            m.pasoActual = 1;
            ganchos.ocultarIncrementos();
        }
        // Only codes 0..KESTO_ESTADO_MAX_CIFRAS count as success. A negative code, or one above
        // that bound, ends the calculation with its message, if it has one.
        if (c < 0 || c > KESTO_ESTADO_MAX_CIFRAS) {
            const MensajeEstado aviso = mensajeEstado(c, m.tipoCalculo);
            if (aviso.mostrar) avisos.mensaje(aviso.texto, aviso.titulo, aviso.icono);
            return false;
        }
        // Un resultado que no es un número finito no se da por bueno.
        if (const std::string malo = resultadoNoFinito(m); !malo.empty()) {
            // A non-finite result also ends a second-order run, so the next calculation starts
            // again at step 1.
            if (esSegundoOrden(m.tipoCalculo)) {
                m.pasoActual = 1;
                ganchos.ocultarIncrementos();
            }
            avisos.mensaje("Cálculo no realizado: " + malo + " no es un número finito. Revise las "
                           "cargas y las secciones.",
                           kTituloCalculo, Icono::Aviso);
            return false;
        }
        if (esSegundoOrden(m.tipoCalculo))
            avisos.mensaje("Análisis Nolineal Realizado en " + std::to_string(m.iterCalculo) +
                           " Iteraciones");
        // Codes from 11 up to the success bound still keep the results; they only add a warning.
        // For example, code 12 reports 12 lost significant figures.
        if (c > 10)
            avisos.mensaje("Se han perdido " + std::to_string(c) + " cifras significativas. " +
                           "Comprobar desplazamientos y resultados");
        if (m.nPasos > 1 && esSegundoOrden(m.tipoCalculo)) ganchos.dibujarIncremento();
        // Bar geometry is filled only the first time results exist for this model.
        if (m.hayGeomBarra == 0) inicializarGeomBarra(m);
        m.hayGeomBarra = 1;
        ganchos.ajustarEscalas();
        if (hayCablesComprimidos(m))
            avisos.mensaje(" Hay cables trabajando a compresión.", kTituloCalculo, Icono::Aviso);
        m.hayResultados = 1;
        ganchos.mostrarMenusResultados();
        return true;
    } catch (const std::bad_alloc &) {
        avisos.mensaje("Cálculo no realizado: no hay memoria suficiente.", kTituloCalculo, Icono::Aviso);
    } catch (const std::exception &e) {
        avisos.mensaje(std::string("El cálculo se ha interrumpido por un error interno (") +
                           e.what() + "). El modelo queda sin resultados.",
                       kTituloCalculo, Icono::Aviso);
    }
    // Reached only from one of the two catch blocks.
    m.hayResultados = 0;
    return false;
}

// Indices 1 and 2 set linear or second-order analysis. Any other index, 3 included, keeps the type
// already stored in the model.
bool calculoPorticoDesplazado(Modelo &m, int indice, Avisos &avisos, EnlaceKesto &enlace,
                              GanchosCalculo &ganchos)
{
    // Los resultados se anulan una sola vez: estaciones a cero, hayResultados = 0 y sin rótulas
    // plásticas; después la ventana quita los modos del puntero y oculta sus menús.
    inicializarDibujoModelo(m);
    ganchos.anularResultados();
    ganchos.limpiarDibujo();
    // The incidence is rebuilt after the drawing is cleared and before the window sets up the new
    // drawing, which may rely on it.
    reconstruirIncidencia(m);
    ganchos.inicializarDibujo();
    ganchos.encuadrarYDibujar();
    if (indice == 1) m.tipoCalculo = TipoCalculo::lineal;
    if (indice == 2) m.tipoCalculo = TipoCalculo::segundoOrden;
    return calculoGeneral(m, avisos, enlace, ganchos);
}

// The step is advanced before the call. calculoGeneral therefore keeps the previous results unless
// the sizes changed, and sets pasoActual back to 1 after the last step or a failure.
bool siguienteIncremento(Modelo &m, Avisos &avisos, EnlaceKesto &enlace, GanchosCalculo &ganchos)
{
    m.pasoActual += 1;
    ganchos.mostrarIncremento(m.pasoActual);
    return calculoGeneral(m, avisos, enlace, ganchos);
}

} // namespace kesto
