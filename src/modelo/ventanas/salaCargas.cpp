// salaCargas.cpp — cargas en nudos y barras por hipótesis y combinación de cargas.
#include "comun/avisos.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "modelo/cargas.h"
#include "modelo/ventanas/cargasBarra.h"
#include "modelo/ventanas/cargasNudo.h"
#include "modelo/ventanas/hipotesisCarga.h"

namespace kesto {

namespace {

// comprobarMenu chooses between ordenAsignarCargasNudo and asignarCargasAlNudo. The menu order
// passes true and the dialog callback passes false. Either way the session's active node load is
// used, and the function's bool tells cambiar whether anything changed.
void asignarNudos(PorticoPlano &p, bool comprobarMenu)
{
    Sesion &s = p.sesion();
    s.cambiar("asignar cargas de nudo", [&](Modelo &m, Seleccion &sel) {
        return comprobarMenu ? ordenAsignarCargasNudo(m, sel, s.cargaNudoActiva, p.avisos())
                             : asignarCargasAlNudo(m, sel, s.cargaNudoActiva, p.avisos());
    });
}

// Same split as for nodes. Here the change counts only when at least one bar was changed:
// barrasCambiadas of 0 makes cambiar receive false.
void asignarBarras(PorticoPlano &p, bool comprobarMenu)
{
    Sesion &s = p.sesion();
    s.cambiar("asignar cargas de barra", [&](Modelo &m, Seleccion &sel) {
        const ResultadoAsignacion r =
            comprobarMenu ? ordenAsignarCargasBarra(m, sel, s.cargaBarraActiva, p.avisos())
                          : asignarCargasaLaBarra(m, sel, s.cargaBarraActiva, p.avisos());
        return r.barrasCambiadas > 0;
    });
}

} // namespace

// In the two "definir" orders the dialog opens only if the check passes. Each dialog gets a
// callback that assigns without the menu check. refrescar runs in every case, even when the dialog
// was refused.
void registrarSalaCargas(PorticoPlano &p, RegistroOrdenes &r)
{
    r.alElegir(Orden::definirCargasNudo, [&p] {
        if (puedeDefinirCargasNudo(p.modelo(), p.avisos())) {
            CargasNudo ventana(p.sesion(), p.avisos(), [&p] { asignarNudos(p, false); }, &p);
            ventana.exec();
        }
        p.refrescar();
    });
    r.alElegir(Orden::definirCargasBarra, [&p] {
        if (puedeDefinirCargasBarra(p.modelo(), p.avisos())) {
            CargasBarra ventana(p.sesion(), p.avisos(), [&p] { asignarBarras(p, false); }, &p);
            ventana.exec();
        }
        p.refrescar();
    });
    // Menu assignment uses the checked variant (true), with the load last set as active in the
    // session.
    r.alElegir(Orden::asignarCargasNudo, [&p] {
        asignarNudos(p, true);
        p.refrescar();
    });
    r.alElegir(Orden::asignarCargasBarra, [&p] {
        asignarBarras(p, true);
        p.refrescar();
    });
    r.alElegir(Orden::eliminarCargasNudo, [&p] {
        p.sesion().cambiar("eliminar cargas de nudo", [&p](Modelo &m, Seleccion &sel) {
            return eliminarCargasNudos(m, sel, p.avisos());
        });
        p.refrescar();
    });
    r.alElegir(Orden::eliminarCargasBarra, [&p] {
        p.sesion().cambiar("eliminar cargas de barra", [&p](Modelo &m, Seleccion &sel) {
            return eliminarCargasBarras(m, sel, p.avisos());
        });
        p.refrescar();
    });
    // The warning check always runs before the dialog opens. Applying coefficients always reports
    // a change, so each accepted edit becomes a step in the session.
    r.alElegir(Orden::mnHipotesis, [&p] {
        avisoCombinacionSinCargas(p.modelo(), p.avisos());
        HipotesisCarga ventana(
            p.modelo(),
            [&p](const HipotesisCarga::Coeficientes &coef) {
                p.sesion().cambiar("combinación de cargas", [&](Modelo &m, Seleccion &) {
                    fijarCoeficientes(m, coef);
                    return true;
                });
            },
            &p);
        ventana.exec();
        p.refrescar();
    });
}

} // namespace kesto
