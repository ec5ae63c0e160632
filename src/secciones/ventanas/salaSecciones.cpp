// salaSecciones.cpp — definición y asignación de secciones.
#include <QCoreApplication>

#include <filesystem>
#include <vector>

#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "secciones/asignacion.h"
#include "secciones/ventanas/designarSeccion.h"

namespace kesto {

namespace {

// Carpetas donde se busca Perfiles.txt: la del proyecto abierto y la del programa.
std::vector<std::filesystem::path> carpetasCatalogo(const Modelo &m)
{
    std::vector<std::filesystem::path> carpetas;
    if (!m.rutaProyecto.empty()) carpetas.emplace_back(m.rutaProyecto);
    carpetas.emplace_back(QCoreApplication::applicationDirPath().toStdString());
    return carpetas;
}

void definirSecciones(PorticoPlano &p)
{
    Sesion &s = p.sesion();
    // Each change from the window goes through s.cambiar, so it becomes one undoable step. The
    // captured references to p and s stay valid because the modal window ends before this function
    // returns.
    const auto ejecutor = [&p, &s](const std::string &descripcion,
                                   const DesignarSeccion::Cambio &cambio) {
        FormularioSeccion::Resultado r;
        s.cambiar(descripcion, [&](Modelo &m, Seleccion &sel) {
            // s.seccionActiva is passed by reference, so a change can move the active section.
            // r.cambiado tells cambiar whether the model was altered.
            r = cambio(m, sel.barraSel, sel.nBarrasSel, s.seccionActiva);
            return r.cambiado;
        });
        // Refreshes the main view after each change, while the window is still open.
        p.refrescar();
        return r;
    };
    DesignarSeccion ventana(s.modelo(), s.seccionActiva, ejecutor, p.avisos(),
                            s.modelo().comaDecimal, carpetasCatalogo(s.modelo()), &p);
    // exec blocks until the window closes.
    ventana.exec();
}

} // namespace

void registrarSalaSecciones(PorticoPlano &p, RegistroOrdenes &r)
{
    r.alElegir(Orden::definirSecciones, [&p] {
        definirSecciones(p);
        p.refrescar();
    });
    r.alElegir(Orden::asignarSecciones, [&p] {
        Sesion &s = p.sesion();
        // The active section is read before cambiar runs, so the lambda uses the value it had when
        // the order was chosen.
        const int activa = s.seccionActiva;
        s.cambiar("asignar secciones", [&](Modelo &m, Seleccion &sel) {
            return asignarSecciones(m, sel.barraSel, sel.nBarrasSel, activa, p.avisos());
        });
        p.refrescar();
    });
    r.alElegir(Orden::selecBarrasSinSeccion, [&p] {
        Sesion &s = p.sesion();
        // Only the selection is rewritten here, in place, without going through s.cambiar.
        s.seleccion.nBarrasSel = seleccionarBarrasSinSeccion(s.modelo(), s.seleccion.barraSel);
        p.refrescar();
    });
}

} // namespace kesto
