// salaResultados.cpp — menú "Resultados": ventanas de resultados, peso y fichero de resultados;
// y "Información barra" del menú de barras.
#include <QEvent>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

#include "interfaz/ventanas/fondo.h"
#include "interfaz/ventanas/impresora.h"
#include "interfaz/ventanas/porticoPlano.h"
#include "interfaz/ventanas/salas.h"
#include "resultados/archivoResultados.h"
#include "resultados/eleccion.h"
#include "resultados/peso.h"
#include "resultados/ventanas/datosBarra.h"
#include "resultados/ventanas/desplazamientoNudos.h"
#include "resultados/ventanas/reaccionApoyo.h"
#include "resultados/ventanas/resultantesEnBarra.h"

namespace kesto {

namespace {

constexpr int kMsLineaEstado = 6000;

// Las dos ventanas no modales de resultados. Mientras una está a la vista, la ventana
// principal le devuelve el foco al activarse y tras cada clic en el dibujo (la ventana se
// rehace entonces con la barra elegida).
class VentanasNoModales : public QObject {
public:
    explicit VentanasNoModales(PorticoPlano &p) : QObject(&p), p_(p)
    {
        setObjectName(QStringLiteral("ventanasResultados"));
        p.installEventFilter(this);
        p.fondo().installEventFilter(this);
    }

    void mostrarResultantes()
    {
        if (!resultantes_)
            resultantes_ = new ResultantesEnBarra(p_.sesion(), p_.avisos(),
                                                  contenedorImpresora(p_).impresora(), &p_);
        traer(resultantes_.data());
    }
    void mostrarDesplazamientos()
    {
        if (!desplazamientos_) desplazamientos_ = new DesplazamientoNudos(p_.sesion(), &p_);
        traer(desplazamientos_.data());
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        const bool activacion = objeto == &p_ && evento->type() == QEvent::WindowActivate;
        const bool clic = objeto == &p_.fondo() && evento->type() == QEvent::MouseButtonRelease;
        if ((activacion || clic) && ultima_ && ultima_->isVisible()) {
            // Después de que la principal termine con el evento (activación o elección).
            QTimer::singleShot(0, this, [this] {
                if (ultima_ && ultima_->isVisible()) traer(ultima_.data());
            });
        }
        return false;
    }

private:
    // La ventana se rehace también al activarse; aquí, por si el sistema no la activa.
    void traer(VentanaNoModal *v)
    {
        ultima_ = v;
        v->show();
        v->raise();
        v->activateWindow();
        v->activar();
    }

    PorticoPlano &p_;
    QPointer<ResultantesEnBarra> resultantes_;
    QPointer<DesplazamientoNudos> desplazamientos_;
    QPointer<VentanaNoModal> ultima_;
};

} // namespace

void registrarSalaResultados(PorticoPlano &p, RegistroOrdenes &r)
{
    auto *noModales = new VentanasNoModales(p);
    r.alElegir(Orden::mostrarReaccionesBarra, [&p, noModales] {
        if (puedeAbrirSolicitaciones(p.modelo(), p.sesion().seleccion, p.avisos()))
            noModales->mostrarResultantes();
    });
    r.alElegir(Orden::mostrarDesplazamientosBarra, [&p, noModales] {
        if (puedeAbrirDesplazamientos(p.modelo(), p.sesion().seleccion, p.avisos()))
            noModales->mostrarDesplazamientos();
    });
    r.alElegir(Orden::ReacApoyo, [&p] {
        if (!puedeAbrirReacciones(p.modelo(), p.sesion().seleccion, p.avisos())) return;
        ReaccionApoyo v(p.sesion(), [&p] { p.salidasGraficas(); }, &p);
        v.exec();
    });
    r.alElegir(Orden::informacionbarra, [&p] {
        if (!puedeAbrirDatosBarra(p.sesion().seleccion, p.avisos())) return;
        DatosBarra v(p.sesion(), [&p] { p.salidasGraficas(); }, &p);
        v.exec();
    });
    r.alElegir(Orden::PesoEstructu, [&p] { PesoEstructu(p.modelo(), p.avisos()); });
    // Sin mensajes: la ruta escrita queda unos segundos en la línea de estado.
    r.alElegir(Orden::ficheroResultados, [&p] {
        if (!ficheroResultados(p.sesion().modeloCalculo(), p.avisos())) return;
        const std::string ruta = rutaFicheroResultados(p.modelo());
        p.statusBar()->showMessage(QString::fromStdString("Resultados guardados en " + ruta),
                                   kMsLineaEstado);
    });
}

} // namespace kesto
