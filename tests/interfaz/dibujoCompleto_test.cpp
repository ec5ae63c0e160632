// Dibujo completo de un pórtico pequeño con todo a la vista, comparado con su referencia revisada
// (tests/datos/dibujo/). Si difiere, escribe *.salida al lado para revisarla.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apoyo/ficheros.h"
#include "modelo/seleccion.h"
#include "calculo/fabricaModelos.h"
#include "calculo/leyesBarra.h"
#include "interfaz/diagramas.h"
#include "interfaz/lienzo.h"
#include "interfaz/vista.h"
#include "modelo/modelo.h"

using namespace kesto;
using kesto::pruebas::FabricaModelo;

namespace {

// Dos vanos: pilar empotrado, apoyo, rodillo; viga articulada, tirante (cable) y cargas de
// todo tipo; resultados puestos a mano.
Modelo porticoDosVanos()
{
    FabricaModelo f;
    const int s1 = f.seccion(2.1e6, 50, 8000, 0, "HEB200");
    const int s2 = f.seccion(2.1e6, 30, 5000, 0, "IPE240");
    const int n1 = f.nudo(0, 0, 1, 1, 1);
    const int n2 = f.nudo(0, 300);
    const int n3 = f.nudo(500, 300);
    const int n4 = f.nudo(500, 0, 1, 1, 0);
    const int n5 = f.nudo(1000, 300, 0, 1, 0);
    f.barra(n1, n2, s1);
    f.barra(n2, n3, s2, 0, 1);
    f.barra(n4, n3, s1);
    f.barra(n3, n5, s2);
    f.barra(n2, n4, 0, 2, 2);
    f.cargaBarra(1, 2, 0, -2);
    f.cargaBarra(1, 4, 0, -1.5);
    f.cargaBarra(1, 1, 0.5, 0);
    f.cargaBarra(1, 5, 3000, 0);
    f.cargaNudo(1, n2, 1000, 0, 0);
    f.cargaNudo(1, n5, 0, -2000, 50000);
    Modelo m = f.construir();
    m.unidadFuerza = "kN";
    m.factorFuerza = kFactorKN;
    kesto::pruebas::prepararResultados(m);
    const double esf[5][6] = {
        {1500, -800, 60000, -1500, 800, 180000},
        {-300, 400, -150000, 300, 600, 100000},
        {2500, 300, 0, -2500, -300, 90000},
        {200, 900, -100000, -200, 600, 0},
        {-3000, 0, 0, 3000, 0, 0},
    };
    for (int b = 1; b <= 5; ++b) {
        for (int k = 1; k <= 6; ++k) m.esfExtremo(k, b) = esf[b - 1][k - 1];
        m.geomBarra(1, b) = longitudBarra(m, b);
    }
    const double desp[5][3] = {
        {0, 0, 0}, {0.3, -0.05, -0.001}, {0.28, -0.2, 0.0005}, {0, 0, 0.0008}, {0.27, -0.9, 0.002}};
    for (int n = 1; n <= 5; ++n)
        for (int k = 1; k <= 3; ++k) m.despNudo(k, n) = desp[n - 1][k - 1];
    m.hayResultados = 1;
    return m;
}


} // namespace

// La referencia se revisó primitiva a primitiva; la respaldan las pruebas de cada dibujo con
// valores a mano (dibujo_test.cpp y diagramas_test.cpp) y los esfuerzos sintéticos de arriba.
TEST(DibujoCompleto, PorticoConTodoALaVistaComoSuReferencia)
{
    Modelo m = porticoDosVanos();
    Seleccion sel;
    sel.vaciar(m);
    sel.nudoSel(3) = 1;
    sel.barraSel(4) = 1;
    EstadoVista v;
    Interruptores &i = v.interruptores;
    i.mostrarNudos = i.mostrarBarras = i.mostrarSeccion = i.dibujaCargas = true;
    i.mostrarAxial = i.mostrarCortante = i.mostrarFlector = i.mostrarDeformadaReal = true;
    LienzoGrabado l;
    vbescalasBase(v, m);
    escalasIniciales(v);
    salidasGraficas(v, m, sel, l);
    ajustaEscalas(v, m);
    l.vaciar();
    salidasGraficas(v, m, sel, l);

    const std::string salida = l.comoTexto();
    const std::string ruta = std::string(KESTO_DIR_DATOS) + "/dibujo/portico_dos_vanos.txt";
    const std::string referencia = pruebas::leerFichero(ruta);
    if (salida != referencia) {
        std::ofstream(ruta + ".salida", std::ios::binary) << salida;
        ADD_FAILURE() << "El dibujo difiere de " << ruta << "; revise " << ruta << ".salida";
    }
}
