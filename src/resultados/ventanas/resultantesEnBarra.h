// resultantesEnBarra.h — ventana no modal "Solicitaciones en barra": esfuerzos en ejes locales
// de la barra elegida de número menor, en sus extremos y en un punto x, con su diagrama; se
// rehace en cada activación.
#pragma once

#include "resultados/resultantesBarra.h"
#include "resultados/ventanas/ventanaResultados.h"

namespace kesto {

class Avisos;
class FiltroDecimal;
class Fondo;
class ImpresoraSistema;

class ResultantesEnBarra : public VentanaNoModal {
    Q_OBJECT
public:
    ResultantesEnBarra(Sesion &sesion, Avisos &avisos, ImpresoraSistema &impresora,
                       QWidget *padre = nullptr);

    // Activación: título, barra, valores, estado, diagrama y alto.
    void activar() override;
    // Valores en el punto de la caja puntoX.
    void fillpuntoX();
    // "Imprimir": pregunta y, con Sí, la página de la barra.
    void imprimir();

    const ResultantesBarra &resultantes() const { return r_; }
    double puntoX() const { return x_; }

private:
    void cambioPuntoX(const QString &texto);

    Avisos &avisos_;
    ImpresoraSistema &impresora_;
    ResultantesBarra r_;
    double x_ = 0;
    bool hayBarra_ = false;

    FiltroDecimal *filtro_ = nullptr;
    QLineEdit *barraS_ = nullptr;
    QLineEdit *longitud_ = nullptr;
    QLabel *nudoA_ = nullptr;
    QLabel *nudoB_ = nullptr;
    QLineEdit *fxib_ = nullptr, *fyib_ = nullptr, *mib_ = nullptr;
    QLineEdit *fxfb_ = nullptr, *fyfb_ = nullptr, *mfb_ = nullptr;
    QLineEdit *puntoX_ = nullptr;
    QLineEdit *fxx_ = nullptr, *fyx_ = nullptr, *mx_ = nullptr;
    QLineEdit *estado_ = nullptr;
    Fondo *fondoR_ = nullptr;
};

} // namespace kesto
