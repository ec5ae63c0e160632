// Pruebas del conductor del cálculo: comprobaciones previas, límite de nudos, enlace con la
// biblioteca (otra versión, sin fichero, sin rutina), mensaje de cada código de estado y pasos
// que siguen a un cálculo correcto, con rutinas KESTO propias de la prueba.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <new>
#include <stdexcept>

#include <algorithm>
#include <string>
#include <vector>

#include "calculo/conductor.h"
#include "apoyo/ficheros.h"
#include "calculo/enlaceKesto.h"
#include "calculo/fabricaModelos.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

// Rutina KESTO de prueba: comprueba la versión, devuelve el código y las iteraciones pedidas y,
// si el código es de éxito, escribe un desplazamiento y, si se pide, comprime los cables.
template <int Codigo, int Iteraciones = 0, bool ComprimirCables = false>
void KESTO_LLAMADA kestoFalso(const double *, const double *, const double *, const double *,
                              double *esfExtremo, double *despNudo, double *, int32_t *gdlNudo,
                              const int32_t *, const int32_t *, int32_t nNudos, int32_t nBarras,
                              int32_t, int32_t, int32_t *codigo, int32_t *iter, int32_t,
                              const int32_t *)
{
    // The conductor must pass the interface version in *codigo on entry. Anything else is answered
    // as an incompatible library would answer.
    if (*codigo != KESTO_VERSION_INTERFAZ) {
        *codigo = KESTO_ESTADO_RECHAZADO;
        return;
    }
    *codigo = Codigo;
    *iter = Iteraciones;
    // Degrees of freedom are numbered 1 to 3 × nNudos, three per node.
    for (int i = 0; i < 3 * nNudos; ++i) gdlNudo[i] = i + 1;
    // Codes below 0 or above 12 count as failures here, so no results are written. Codes 0 to 12,
    // including 10 and 11, leave results.
    if (Codigo < 0 || Codigo > 12) return;
    despNudo[0] = 0.5;
    // Index b + 3*nBarras is the fourth end force of bar b+1 in the component-major layout, the
    // value read as esfExtremo(4, b+1). A negative value there makes a cable count as compressed.
    for (int b = 0; b < nBarras; ++b) esfExtremo[b + 3 * nBarras] = ComprimirCables ? -10.0 : 10.0;
}

// Avisos y pasos de la ventana en una sola línea de tiempo.
class Registro : public AvisosGrabados, public GanchosCalculo {
public:
    void mensaje(const std::string &texto, const std::string &titulo, Icono icono) override
    {
        // The message is still forwarded to AvisosGrabados so registros and textos() stay filled.
        AvisosGrabados::mensaje(texto, titulo, icono);
        linea.push_back("mensaje: " + texto);
    }
    void anularResultados() override { linea.push_back("anularResultados"); }
    void limpiarDibujo() override { linea.push_back("limpiarDibujo"); }
    void inicializarDibujo() override { linea.push_back("inicializarDibujo"); }
    void encuadrarYDibujar() override { linea.push_back("encuadrarYDibujar"); }
    void vaciarInforme() override { linea.push_back("vaciarInforme"); }
    void ocultarIncrementos() override { linea.push_back("ocultarIncrementos"); }
    void dibujarIncremento() override { linea.push_back("dibujarIncremento"); }
    void ajustarEscalas() override { linea.push_back("ajustarEscalas"); }
    void mostrarMenusResultados() override { linea.push_back("mostrarMenusResultados"); }
    void mostrarIncremento(int paso) override
    {
        linea.push_back("mostrarIncremento " + std::to_string(paso));
    }

    std::vector<std::string> linea;
};

// Ménsula de 300 cm con una carga en la punta; opcionalmente con un cable colgado de la punta.
Modelo mensula(bool conCable = false)
{
    FabricaModelo f;
    const int s = f.seccion(2.1e6, 50, 8000, 0.4);
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(300, 0);
    f.barra(1, 2, s);
    if (conCable) {
        const int c = f.seccion(2.1e6, 2, 0);
        f.nudo(300, 200, 1, 1, 1);
        f.barra(3, 2, c, 2, 2);
    }
    f.cargaNudo(1, 2, 0, -1000, 0);
    return f.construir();
}

} // namespace

TEST(ChequeoCalculo, TresAvisosEnOrdenSinLlamarALaBiblioteca)
{
    FabricaModelo f;
    f.seccion(2.1e6, 50, 8000);
    f.nudo(0, 0, 1, 1, 1);
    f.nudo(300, 0);
    // Node 3 has no bar, and bar 1 uses section 0. Together with no loads this trips all three
    // checks.
    f.nudo(600, 0);  // sin barras
    f.barra(1, 2, 0);  // sin sección
    Modelo m = f.construir();
    Registro r;
    // This fake would produce results if called, so failing here shows the checks stopped the run
    // before the library.
    EnlaceKesto enlace(&kestoFalso<0>);  // si se llamara, habría resultados
    EXPECT_FALSE(calculoGeneral(m, r, enlace, r));
    ASSERT_EQ(r.registros.size(), 3u);
    EXPECT_EQ(r.registros[0].texto, "Existen barras sin definición de sección");
    EXPECT_EQ(r.registros[0].titulo, "Definición de secciones");
    EXPECT_EQ(r.registros[1].texto, "No hay ninguna carga definida");
    EXPECT_EQ(r.registros[1].titulo, "Definición de cargas");
    EXPECT_EQ(r.registros[2].texto, "Hay nudos sin barras asignadas");
    EXPECT_EQ(r.registros[2].titulo, "Geometría");
    for (const auto &a : r.registros) EXPECT_EQ(a.icono, Icono::Aviso);
    EXPECT_EQ(m.hayResultados, 0);
    EXPECT_TRUE(m.despNudo.vacia());
    // Clearing the report is the first step even when the checks fail.
    EXPECT_EQ(r.linea.front(), "vaciarInforme");
}

TEST(ChequeoCalculo, CadaComprobacionPorSeparado)
{
    {
        Modelo m = mensula();
        AvisosGrabados a;
        // chequeoCalculo returns 1 when all checks pass and 0 otherwise, recording one warning per
        // failed check.
        EXPECT_EQ(chequeoCalculo(m, a), 1);
        EXPECT_TRUE(a.registros.empty());
    }
    {
        // Una sección que no existe cuenta como sin definir (sólo avisa una vez).
        Modelo m = mensula(true);
        // Bar 1 now names section 7, which does not exist, and bar 2 names none. Two bad bars
        // still give a single warning.
        m.defBarra(3, 1) = 7;
        m.defBarra(3, 2) = 0;
        AvisosGrabados a;
        EXPECT_EQ(chequeoCalculo(m, a), 0);
        EXPECT_EQ(a.textos(), std::vector<std::string>{"Existen barras sin definición de sección"});
    }
    {
        // Una carga de barra basta, aunque sólo sea la temperatura.
        Modelo m = mensula();
        // The only nodal load is removed, so the bar load alone must satisfy the check.
        m.cargaNudoComb(2, 2) = 0;
        m.cargaBarraComb(3, 1) = 20;
        AvisosGrabados a;
        EXPECT_EQ(chequeoCalculo(m, a), 1);
        m.cargaBarraComb(3, 1) = 0;
        EXPECT_EQ(chequeoCalculo(m, a), 0);
        EXPECT_EQ(a.textos(), std::vector<std::string>{"No hay ninguna carga definida"});
    }
}

TEST(CalculoGeneral, LimiteDeNudos)
{
    // 350 nodes is the last accepted size; 351 is refused with a message before the library is
    // called.
    for (int nudos : {350, 351}) {
        FabricaModelo f;
        const int s = f.seccion(2.1e6, 50, 8000);
        f.nudo(0, 0, 1, 1, 1);
        // A straight chain of nodes 100 apart, each joined to the previous one, so no node is left
        // without a bar.
        for (int n = 2; n <= nudos; ++n) {
            f.nudo(100.0 * (n - 1), 0);
            f.barra(n - 1, n, s);
        }
        f.cargaNudo(1, nudos, 0, -10, 0);
        Modelo m = f.construir();
        Registro r;
        EnlaceKesto enlace(&kestoFalso<0>);
        const bool hay = calculoGeneral(m, r, enlace, r);
        if (nudos == 350) {
            EXPECT_TRUE(hay);
            EXPECT_TRUE(r.registros.empty());
        } else {
            EXPECT_FALSE(hay);
            ASSERT_EQ(r.registros.size(), 1u);
            EXPECT_EQ(r.registros[0].texto, "El programa KESTO2D-Corvel tiene un limite de 350 nudos");
            EXPECT_EQ(r.registros[0].titulo, "KESTO");
            EXPECT_EQ(r.registros[0].icono, Icono::Ninguno);
            EXPECT_TRUE(m.despNudo.vacia());  // la biblioteca no se llamó
        }
    }
}

TEST(EnlaceKesto, BibliotecaDeOtraVersion)
{
    Modelo m = mensula();
    Registro r;
    // The real library built for another version loads and links, yet answers 200. The link state
    // stays Enlazada while the calculation fails.
    EnlaceKesto enlace({KESTO_DIR_OTRA_VERSION}, false);
    EXPECT_FALSE(calculoPorticoDesplazado(m, 1, r, enlace, r));
    EXPECT_EQ(enlace.estado(), EnlaceKesto::Estado::Enlazada);
    ASSERT_EQ(r.registros.size(), 1u);
    EXPECT_EQ(r.registros[0].texto,
              "Cálculo no realizado o erroneo. El archivo Kesto.dll no corresponde a esta versión.");
    EXPECT_EQ(r.registros[0].titulo, "Cálculo");
    EXPECT_EQ(r.registros[0].icono, Icono::Aviso);
    EXPECT_EQ(m.codigoCalculo, 200);
    EXPECT_EQ(m.hayResultados, 0);
    for (const auto &paso : r.linea) EXPECT_NE(paso, "mostrarMenusResultados");
}

// Al destruirse, el enlace descarga la biblioteca salvo que se le pida dejarla cargada.
TEST(EnlaceKesto, DescargaAlDestruirseSalvoQueSeDejeCargada)
{
    const std::string fichero = std::string(KESTO_DIR_SIN_RUTINA) + "/" + kNombreBiblioteca;
    // RTLD_NOLOAD returns a handle only if the library is already in the process, without loading
    // it. dlclose undoes the reference this probe added.
    const auto cargada = [&] {
        void *h = dlopen(fichero.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (h != nullptr) dlclose(h);
        return h != nullptr;
    };
    for (const bool dejar : {false, true}) {
        {
            EnlaceKesto enlace({KESTO_DIR_SIN_RUTINA}, false);
            if (dejar) enlace.dejarCargada();
            // The library file is found and loaded, but it exports no KESTO, so rutina() is null.
            EXPECT_EQ(enlace.rutina(), nullptr);
            EXPECT_EQ(enlace.ficheroCargado(), fichero);
            EXPECT_TRUE(cargada());
        }
        // After the link is destroyed, the library stays in the process only when dejarCargada was
        // called.
        EXPECT_EQ(cargada(), dejar) << (dejar ? "dejada cargada" : "descargada");
    }
}

TEST(EnlaceKesto, SinBibliotecaSeAvisaCadaVezYSeSigue)
{
    pruebas::DirectorioTemporal vacia;
    Modelo m = mensula();
    Registro r;
    // In an empty folder the failure is reported on every attempt, not just the first.
    EnlaceKesto enlace({vacia.texto()}, false);
    EXPECT_FALSE(calculoGeneral(m, r, enlace, r));
    EXPECT_FALSE(calculoGeneral(m, r, enlace, r));
    EXPECT_EQ(enlace.estado(), EnlaceKesto::Estado::NoEncontrada);
    ASSERT_EQ(r.registros.size(), 2u);
    for (const auto &a : r.registros) {
        EXPECT_EQ(a.texto, "No se encuentra la libreria Kesto.dll ");
        EXPECT_EQ(a.titulo, "CALCULO");
    }
    EXPECT_EQ(m.hayResultados, 0);
}

TEST(EnlaceKesto, BibliotecaSinRutinaTerminaSinMensaje)
{
    Modelo m = mensula();
    Registro r;
    EnlaceKesto enlace({KESTO_DIR_SIN_RUTINA}, false);
    EXPECT_FALSE(calculoGeneral(m, r, enlace, r));
    EXPECT_EQ(enlace.estado(), EnlaceKesto::Estado::SinRutina);
    EXPECT_TRUE(r.registros.empty());
    EXPECT_EQ(m.hayResultados, 0);
}

TEST(EnlaceKesto, FicheroQueNoEsUnaBibliotecaTerminaSinMensaje)
{
    pruebas::DirectorioTemporal carpeta;
    {
        // A plain text file with the library's name makes loading fail. The state is NoCargada,
        // not NoEncontrada, and no message is shown.
        std::FILE *f = std::fopen((carpeta.ruta() / kNombreBiblioteca).string().c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("no soy una biblioteca", f);
        std::fclose(f);
    }
    Modelo m = mensula();
    Registro r;
    EnlaceKesto enlace({carpeta.texto()}, false);
    EXPECT_FALSE(calculoGeneral(m, r, enlace, r));
    EXPECT_EQ(enlace.estado(), EnlaceKesto::Estado::NoCargada);
    EXPECT_TRUE(r.registros.empty());
}

// Mensaje de cada código de estado que impide el cálculo, en primer y segundo orden.
TEST(CalculoGeneral, MensajesDeLosCodigosDeEstado)
{
    // The badly conditioned matrix message uses CRLF line breaks.
    const std::string salto = "\r\n";
    struct Caso {
        KestoFuncion rutina;
        int tipo;
        // A null texto with a title stands for the malCondicionada text. A null title means no
        // message is expected at all. For example, -1 is silent in first order but reports
        // exceeded iterations in second order.
        const char *texto;  // nullptr: ningún mensaje
        const char *titulo;
        Icono icono;
    } casos[] = {
        {&kestoFalso<205>, 1,
         "Cálculo no realizado. El número de grados de libertad excede el máximo de 500 para esta "
         "versión.",
         "Cálculo", Icono::Aviso},
        {&kestoFalso<100>, 1, "Calculo no realizado. Hay momentos aplicados en rótula.", "Cálculo",
         Icono::Aviso},
        {&kestoFalso<21>, 1, "Cálculo no realizado. La estructura es un mecanismo. 21", "KESTO",
         Icono::Ninguno},
        {&kestoFalso<KESTO_ESTADO_FALLO_AUXILIAR>, 1,
         "Cálculo no realizado. La biblioteca de cálculo no pudo escribir o releer su fichero "
         "auxiliar ATMP. Vuelva a calcular.",
         "Cálculo", Icono::Aviso},
        {&kestoFalso<13>, 2, nullptr, "KESTO", Icono::Ninguno},
        {&kestoFalso<-1>, 2,
         "Cálculo no realizado. El número máximo de iteraciones ha sido excedido.", "KESTO",
         Icono::Ninguno},
        {&kestoFalso<-2>, 2, "Cálculo no realizado. La solución es divergente. ", "KESTO",
         Icono::Ninguno},
        {&kestoFalso<-1>, 1, nullptr, nullptr, Icono::Ninguno},
        {&kestoFalso<-7>, 2, nullptr, nullptr, Icono::Ninguno},
    };
    const std::string malCondicionada = "Cálculo no realizado." + salto +
                                        "La matriz de rigidez de la estructura esta mal "
                                        "condicionada." +
                                        salto + "La estructura puede ser un mecanismo.  13";
    for (const auto &c : casos) {
        Modelo m = mensula();
        // tipo 1 is first order and 2 is second order, the same numbering calcular uses for the
        // menu.
        m.tipoCalculo = static_cast<TipoCalculo>(c.tipo);
        // Sized beforehand so despNudo(1, 1) can be read after a failure. It must stay 0, since
        // the fake writes 0.5 only on success.
        m.despNudo.recrear(3, m.nNudos);
        Registro r;
        EnlaceKesto enlace(c.rutina);
        EXPECT_FALSE(calculoGeneral(m, r, enlace, r));
        SCOPED_TRACE(m.codigoCalculo);
        EXPECT_EQ(m.hayResultados, 0);
        EXPECT_EQ(m.despNudo(1, 1), 0.0);
        if (c.titulo == nullptr) {
            EXPECT_TRUE(r.registros.empty());
        } else {
            ASSERT_EQ(r.registros.size(), 1u);
            EXPECT_EQ(r.registros[0].texto, c.texto ? std::string(c.texto) : malCondicionada);
            EXPECT_EQ(r.registros[0].titulo, c.titulo);
            EXPECT_EQ(r.registros[0].icono, c.icono);
        }
        // En segundo orden un fallo devuelve el incremento a 1 y oculta sus controles.
        const bool oculta =
            std::find(r.linea.begin(), r.linea.end(), "ocultarIncrementos") != r.linea.end();
        // Only second order hides the increment controls on a failure.
        EXPECT_EQ(oculta, c.tipo > 1);
        EXPECT_EQ(std::find(r.linea.begin(), r.linea.end(), "mostrarMenusResultados"),
                  r.linea.end());
    }
}

TEST(CalculoGeneral, CalculoCorrectoSigueLosPasosEnOrden)
{
    Modelo m = mensula();
    Registro r;
    EnlaceKesto enlace(&kestoFalso<0>);
    EXPECT_TRUE(calculoPorticoDesplazado(m, 1, r, enlace, r));
    EXPECT_EQ(m.tipoCalculo, TipoCalculo::lineal);
    EXPECT_EQ(m.codigoCalculo, 0);
    EXPECT_EQ(m.hayResultados, 1);
    EXPECT_EQ(m.hayGeomBarra, 1);
    // The first geometry component of the 300-long bar is its length, filled in because there was
    // no geometry before.
    EXPECT_DOUBLE_EQ(m.geomBarra(1, 1), 300);
    EXPECT_EQ(m.despNudo(1, 1), 0.5);
    EXPECT_TRUE(r.registros.empty());
    // The exact sequence of window steps on a successful linear calculation; no warnings are
    // expected.
    const std::vector<std::string> esperado = {
        "anularResultados", "limpiarDibujo",   "inicializarDibujo",      "encuadrarYDibujar",
        "vaciarInforme",    "ajustarEscalas", "mostrarMenusResultados"};
    EXPECT_EQ(r.linea, esperado);
}

// Un fallo inesperado durante el cálculo se dice con un mensaje y deja el modelo sin resultados.
struct ErrorInterno : std::exception {
    // The what() text must appear in the error message, inside parentheses.
    const char *what() const noexcept override { return "prueba"; }
};

template <class Error>
void KESTO_LLAMADA kestoQueFalla(const double *, const double *, const double *, const double *,
                                 double *, double *, double *, int32_t *, const int32_t *,
                                 const int32_t *, int32_t, int32_t, int32_t, int32_t, int32_t *,
                                 int32_t *, int32_t, const int32_t *)
{
    // The exception leaves the routine into the conductor. There bad_alloc and other
    // std::exception types each become their own message.
    throw Error();
}

TEST(CalculoGeneral, UnFalloInesperadoSeDiceYNoDejaResultados)
{
    struct Caso {
        KestoFuncion rutina;
        const char *comienzo;
    } casos[] = {
        {&kestoQueFalla<std::bad_alloc>, "Cálculo no realizado: no hay memoria suficiente."},
        {&kestoQueFalla<ErrorInterno>, "El cálculo se ha interrumpido por un error interno (prueba)"},
    };
    for (const Caso &c : casos) {
        Modelo m = mensula();
        // Results are marked present beforehand, to show that a failed run clears them.
        m.hayResultados = 1;
        Registro r;
        EnlaceKesto enlace(c.rutina);
        EXPECT_FALSE(calculoPorticoDesplazado(m, 1, r, enlace, r));
        ASSERT_EQ(r.registros.size(), 1u);
        EXPECT_EQ(r.registros[0].texto.rfind(c.comienzo, 0), 0u) << r.registros[0].texto;
        EXPECT_EQ(r.registros[0].titulo, "Cálculo");
        EXPECT_EQ(m.hayResultados, 0);
    }
}

TEST(CalculoGeneral, SegundoOrdenAvisaDeLasIteracionesAntesDeLosMenus)
{
    Modelo m = mensula();
    Registro r;
    EnlaceKesto enlace(&kestoFalso<0, 3>);
    EXPECT_TRUE(calculoPorticoDesplazado(m, 2, r, enlace, r));
    EXPECT_EQ(m.tipoCalculo, TipoCalculo::segundoOrden);
    EXPECT_EQ(m.iterCalculo, 3);
    // The last four steps show the iteration notice comes after hiding increments and before
    // scales and menus.
    const std::vector<std::string> cola(r.linea.end() - 4, r.linea.end());
    const std::vector<std::string> esperado = {
        "ocultarIncrementos", "mensaje: Análisis Nolineal Realizado en 3 Iteraciones",
        "ajustarEscalas", "mostrarMenusResultados"};
    EXPECT_EQ(cola, esperado);
    EXPECT_EQ(r.registros[0].titulo, "KESTO");
    EXPECT_EQ(r.registros[0].icono, Icono::Ninguno);
}

TEST(CalculoGeneral, CifrasPerdidasAvisanPeroDejanResultados)
{
    // Code 10 leaves results silently, while 11 leaves results with a warning naming 11 lost
    // digits.
    for (bool once : {false, true}) {
        Modelo m = mensula();
        Registro r;
        EnlaceKesto enlace(once ? &kestoFalso<11> : &kestoFalso<10>);
        EXPECT_TRUE(calculoGeneral(m, r, enlace, r));
        EXPECT_EQ(m.hayResultados, 1);
        if (once)
            EXPECT_EQ(r.textos(), std::vector<std::string>{
                                      "Se han perdido 11 cifras significativas. Comprobar "
                                      "desplazamientos y resultados"});
        else
            EXPECT_TRUE(r.registros.empty());
    }
}

TEST(CalculoGeneral, CableComprimidoAvisaYDejaResultados)
{
    for (bool comprimido : {false, true}) {
        Modelo m = mensula(true);
        Registro r;
        EnlaceKesto enlace(comprimido ? &kestoFalso<0, 0, true> : &kestoFalso<0, 0, false>);
        EXPECT_TRUE(calculoGeneral(m, r, enlace, r));
        EXPECT_EQ(m.hayResultados, 1);
        if (comprimido) {
            ASSERT_EQ(r.registros.size(), 1u);
            EXPECT_EQ(r.registros[0].texto, " Hay cables trabajando a compresión.");
            EXPECT_EQ(r.registros[0].titulo, "Cálculo");
            EXPECT_EQ(r.registros[0].icono, Icono::Aviso);
        } else {
            EXPECT_TRUE(r.registros.empty());
        }
    }
}

TEST(CalculoGeneral, MatricesNuevasSoloEnElPrimerIncremento)
{
    Modelo m = mensula();
    // A stale displacement is planted. The first calculation must zero it, while the set geometry
    // flag keeps geomBarra(1, 1) at 123.
    m.despNudo.recrear(3, 2);
    m.despNudo(2, 2) = 7;
    m.hayGeomBarra = 1;
    m.geomBarra(1, 1) = 123;  // no se recalcula si ya había geometría
    Registro r;
    EnlaceKesto enlace(&kestoFalso<0>);
    EXPECT_TRUE(calculoGeneral(m, r, enlace, r));
    EXPECT_EQ(m.despNudo(2, 2), 0.0);
    EXPECT_EQ(m.geomBarra(1, 1), 123);

    // Incremento 2 de 3: se parte de los desplazamientos anteriores y los controles siguen.
    m.tipoCalculo = TipoCalculo::segundoOrden;
    m.nPasos = 3;
    m.despNudo(2, 2) = 7;
    Registro r2;
    // With nPasos 3, the next increment moves to step 2, starts from the previous displacements,
    // and keeps the controls visible.
    EXPECT_TRUE(siguienteIncremento(m, r2, enlace, r2));
    EXPECT_EQ(m.pasoActual, 2);
    EXPECT_EQ(m.despNudo(2, 2), 7);
    EXPECT_EQ(r2.linea.front(), "mostrarIncremento 2");
    EXPECT_NE(std::find(r2.linea.begin(), r2.linea.end(), "dibujarIncremento"), r2.linea.end());
    EXPECT_EQ(std::find(r2.linea.begin(), r2.linea.end(), "ocultarIncrementos"), r2.linea.end());
    // El último incremento vuelve a 1 y oculta los controles.
    Registro r3;
    // The following call computes the last increment, so pasoActual returns to 1 and the controls
    // are hidden.
    EXPECT_TRUE(siguienteIncremento(m, r3, enlace, r3));
    EXPECT_EQ(m.pasoActual, 1);
    EXPECT_NE(std::find(r3.linea.begin(), r3.linea.end(), "ocultarIncrementos"), r3.linea.end());
}

TEST(CalculoGeneral, PlasticoNoCambiaElTipoDeCalculo)
{
    Modelo m = mensula();
    m.tipoCalculo = TipoCalculo::segundoOrden;
    Registro r;
    EnlaceKesto enlace(&kestoFalso<0, 1>);
    // tipo 3 is requested, but tipoCalculo must remain segundoOrden. The return value is not
    // checked.
    calculoPorticoDesplazado(m, 3, r, enlace, r);
    EXPECT_EQ(m.tipoCalculo, TipoCalculo::segundoOrden);
}

TEST(CalculoGeneral, MatricesIncoherentesNoLleganALaBiblioteca)
{
    // Una barra con un nudo inexistente haría leer fuera de las matrices.
    Modelo m = mensula();
    // Bar 1 now names node 9, which does not exist. The model is refused before its matrices reach
    // the routine.
    m.defBarra(2, 1) = 9;
    Registro r;
    EnlaceKesto enlace(&kestoFalso<0>);
    EXPECT_FALSE(calculoGeneral(m, r, enlace, r));
    EXPECT_EQ(m.hayResultados, 0);
}

TEST(InicializarGeomBarra, LongitudesDeLasCoordenadas)
{
    FabricaModelo f;
    f.nudo(0, 0);
    f.nudo(300, 400);
    f.nudo(300, 0);
    f.barra(1, 2, 0);
    f.barra(2, 3, 0);
    Modelo m = f.construir();
    inicializarGeomBarra(m);
    EXPECT_EQ(m.geomBarra.componentes(), 5);
    // Bar 1 runs from (0, 0) to (300, 400), so its length is sqrt(300² + 400²) = 500. Bar 2 runs
    // vertically from (300, 400) to (300, 0), so its length is 400. Components 2 and 3 are 1, and
    // 4 and 5 repeat the length.
    const double esperado[2][5] = {{500, 1, 1, 500, 500}, {400, 1, 1, 400, 400}};
    for (int b = 1; b <= 2; ++b)
        for (int k = 1; k <= 5; ++k) EXPECT_DOUBLE_EQ(m.geomBarra(k, b), esperado[b - 1][k - 1]);
}
