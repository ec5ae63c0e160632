// datosBarra.h — ventana modal "Datos de la barra.": datos de la barra elegida de número menor
// (no necesita cálculo), las cargas de una hipótesis y la lista de barras, que elige otra.
#pragma once

#include "resultados/ventanas/ventanaResultados.h"

class QComboBox;

namespace kesto {

class DatosBarra : public VentanaModal {
    Q_OBJECT
public:
    // redibujar: redibujado de la ventana principal tras elegir una barra de la lista.
    DatosBarra(Sesion &sesion, std::function<void()> redibujar, QWidget *padre = nullptr);
    void activar() override;
    int barraMostrada() const { return barra_; }

private:
    void mostrar(int barra, int hipotesis, bool soloCargas);
    void reiniciarHipotesis();
    void elegirBarra(int fila);
    void elegirHipotesis(int indice);
    QLineEdit *caja(const char *nombre);

    int barra_ = 0;
    QComboBox *hipotesis_ = nullptr;
    QListWidget *barras_ = nullptr;
    QLabel *rotuloNumero2_ = nullptr;
    QLabel *rotuloNombre2_ = nullptr;
};

} // namespace kesto
