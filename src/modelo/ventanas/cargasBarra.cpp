// cargasBarra.cpp — ventana de cargas de barra.
#include "modelo/ventanas/cargasBarra.h"

#include <QCheckBox>
#include <QLineEdit>

#include "comun/avisos.h"
#include "interfaz/sesion.h"
#include "modelo/cargas.h"

namespace kesto {

CargasBarra::CargasBarra(Sesion &sesion, Avisos &avisos, std::function<void()> asignar,
                         QWidget *padre)
    : VentanaCarga("cargasBarra", "Cargas en barra dadas según EJES GLOBALES  X e Y ", sesion,
                   avisos, std::move(asignar), padre)
{
    // Only the first three boxes clear input that is not a number; the projected loads and
    // prestress do not.
    qx_ = nuevaCaja("valorQx", "Carga Q&x por unid. de longitud de barra", true);
    qy_ = nuevaCaja("valorQy", "Carga Q&y por unid. de longitud de barra", true);
    t_ = nuevaCaja("valorT", "Incremento de &temperatura", true);
    qxP_ = nuevaCaja("valorQxP", "Carga Qx por u&nid. de proyección en Y", false);
    qyP_ = nuevaCaja("valorQyP", "Carga Qy por unid. de p&royección en X", false);
    pret_ = nuevaCaja("valorPret", "Fuerza de &Pretensado", false);
    pesoPropio_ = new QCheckBox(QStringLiteral("Añadir el peso propio de la &barra"), this);
    pesoPropio_->setObjectName(QStringLiteral("pesoPropio"));
    pesoPropio_->setAccessibleName(sinMarca(pesoPropio_->text()));
    nuevaFila(*pesoPropio_);
    // terminar must come after every row, so the hypothesis row and buttons sit last.
    terminar(QStringLiteral(" &Hipótesis de carga"), QStringLiteral("&OK"));
    // Focus starts on Qy, not on the first box Qx.
    enfocarAlMostrar(qy_);
}

void CargasBarra::showEvent(QShowEvent *evento)
{
    // The base showEvent clears boxes and hypothesis but not this check box, so it is reset here
    // first.
    pesoPropio_->setChecked(false);
    VentanaCarga::showEvent(evento);
}

bool CargasBarra::haySeleccion() const
{
    return comprobarSeleccionBarras(sesion().seleccion.nBarrasSel, avisos());
}

bool CargasBarra::tomarCarga()
{
    CajasCargaBarra cajas;
    cajas.qx = qx_->text().toStdString();
    cajas.qy = qy_->text().toStdString();
    cajas.temperatura = t_->text().toStdString();
    cajas.pretensado = pret_->text().toStdString();
    cajas.qxProyectada = qxP_->text().toStdString();
    cajas.qyProyectada = qyP_->text().toStdString();
    cajas.pesoPropio = pesoPropio_->isChecked();
    cajas.hipotesis = hipotesis();
    // The raw texts go as they are; cargaBarraDeCajas parses them, checks them and warns, and
    // returns nothing on failure.
    const auto carga = cargaBarraDeCajas(cajas, sesion().modelo(), avisos());
    if (!carga) return false;
    // The active bar load is replaced only when every value was accepted.
    sesion().cargaBarraActiva = *carga;
    return true;
}

} // namespace kesto
