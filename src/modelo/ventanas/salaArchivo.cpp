// salaArchivo.cpp — órdenes del menú "Archivo" que tocan al proyecto: nuevo (con la malla
// generada), abrir, guardar, guardar como y salir, y la pregunta al cerrar la ventana principal.
#include <QDialog>

#include "calculo/conductor.h"
#include "comun/avisos.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "modelo/archivoProyecto.h"
#include "modelo/dialogosProyecto.h"
#include "modelo/generadores.h"
#include "modelo/ventanas/abrir.h"
#include "modelo/ventanas/guardarComo.h"
#include "modelo/ventanas/nuevaEstruct.h"
#include "modelo/ventanas/nuevaMalla.h"

namespace kesto {

namespace {

std::string descripcionMalla(const Malla &malla)
{
    if (malla.tipoEstructura == kTipoCercha) return "generar cercha";
    return malla.nPlantas() == 0 ? "generar viga continua" : "generar pórtico";
}

// La ventana de la malla: cada "Visualizar" u "OK" genera la estructura como un cambio de la
// sesión; una vista previa anterior se deshace antes, de modo que queda un solo paso.
void abrirMalla(PorticoPlano &p, int tipoEstructura)
{
    const Modelo &m = p.modelo();
    NuevaMalla::Datos datos{tipoEstructura, m.unidadLongitud, m.factorLongitud, m.comaDecimal};
    bool previa = false;
    NuevaMalla ventana(
        datos, p.avisos(),
        [&p, &previa](const Malla &malla) {
            if (previa) p.sesion().deshacer();
            previa = p.sesion().cambiar(descripcionMalla(malla), [&malla](Modelo &mod, Seleccion &) {
                generarEstructura(mod, malla);
                inicializarGeomBarra(mod);
                return true;
            });
            p.mostrarModeloNuevo();
        },
        &p);
    ventana.exec();
}

void nuevoProyecto(PorticoPlano &p)
{
    if (!preguntaGuardar(p.modelo(), p.avisos())) return;
    NuevaEstruct ventana(p.modelo().rutaProyecto, p.avisos(), &p);
    if (ventana.exec() != QDialog::Accepted) return;
    const NuevaEstruct::Eleccion &e = ventana.eleccion();
    const int tipo = e.tipologia == NuevaEstruct::Tipologia::Cercha ? kTipoCercha : kTipoPortico;
    p.sesion().abrir(
        modeloNuevo(p.modelo(), e.nombre, e.carpeta, e.unidadLongitud, e.unidadFuerza, tipo));
    p.mostrarModeloNuevo();
    if (e.tipologia != NuevaEstruct::Tipologia::Vacio) abrirMalla(p, tipo);
    p.activar();
}

void abrirFichero(PorticoPlano &p)
{
    if (!preguntaGuardar(p.modelo(), p.avisos())) return;
    Abrir ventana(p.modelo().rutaProyecto, p.avisos(), &p);
    if (ventana.exec() != QDialog::Accepted) return;
    // La ventana ya está cerrada: se lee el fichero y, si se leyó, se muestra el modelo.
    const Abrir::Eleccion &e = ventana.eleccion();
    Modelo m = p.modelo();
    const bool leido = cargarFichero(m, e.destino, e.carpeta, e.nombre, p.avisos());
    p.sesion().abrir(std::move(m));
    if (leido) p.mostrarModeloNuevo();
    p.activar();
}

void guardarComoProyecto(PorticoPlano &p)
{
    GuardarComo ventana(p.modelo(), p.avisos(), &p);
    ventana.exec();
    const ResultadoGuardarComo &r = ventana.resultado();
    if (r.nombre != p.modelo().nombreProyecto || r.carpeta != p.modelo().rutaProyecto)
        p.sesion().renombrarProyecto(r.nombre, r.carpeta);
    p.activar();
}

} // namespace

bool alCerrarPortico(PorticoPlano &p)
{
    return preguntaGuardar(p.modelo(), p.avisos());
}

void registrarSalaArchivo(PorticoPlano &p, RegistroOrdenes &r)
{
    r.alElegir(Orden::nuevoFichero, [&p] { nuevoProyecto(p); });
    r.alElegir(Orden::abrirFichero, [&p] { abrirFichero(p); });
    r.alElegir(Orden::guardarFichero, [&p] { saveFile(p.modelo(), p.avisos()); });
    r.alElegir(Orden::guardarComoFichero, [&p] { guardarComoProyecto(p); });
    // La pregunta de guardar la hace el cierre de la ventana, también desde su marco.
    r.alElegir(Orden::salir, [&p] { p.close(); });
}

} // namespace kesto
