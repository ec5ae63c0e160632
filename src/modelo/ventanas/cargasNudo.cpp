// cargasNudo.cpp — ventana de cargas de nudo.
#include "modelo/ventanas/cargasNudo.h"

#include <QLineEdit>

#include "comun/avisos.h"
#include "interfaz/sesion.h"
#include "modelo/cargas.h"

namespace kesto {

CargasNudo::CargasNudo(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
                       QWidget *padre)
    : VentanaCarga("cargasNudo", "Cargas en nudo", sesion, avisos, std::move(asignar), padre)
{
    // Lo que no es número ni "-" se borra al escribirlo.
    fx_ = nuevaCaja("FuerzaX", "Fuerza en eje &X", true);
    fy_ = nuevaCaja("FuerzaY", "Fuerza en eje &Y", true);
    momento_ = nuevaCaja("Momento", "&Momento", true);
    // No enfocarAlMostrar call here, so focus starts on the first box, Fx.
    terminar(QStringLiteral("&Hipótesis de carga"), QStringLiteral("&O.K."));
}

bool CargasNudo::haySeleccion() const
{
    return comprobarSeleccionNudos(sesion().seleccion.nNudosSel, avisos());
}

bool CargasNudo::tomarCarga()
{
    // The braces follow the field order of CajasCargaNudo: Fx, Fy, moment, hypothesis.
    const CajasCargaNudo cajas{fx_->text().toStdString(), fy_->text().toStdString(),
                               momento_->text().toStdString(), hipotesis()};
    const auto carga = cargaNudoDeCajas(cajas, sesion().modelo(), avisos());
    // On failure the active node load stays as it was and the dialog stays open.
    if (!carga) return false;
    sesion().cargaNudoActiva = *carga;
    return true;
}

} // namespace kesto
