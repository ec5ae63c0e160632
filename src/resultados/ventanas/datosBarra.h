// datosBarra.h — ventana modal "Datos de la barra.": datos de la barra elegida de número menor
// (no necesita cálculo), las cargas de una hipótesis y la lista de barras, que elige otra.
#pragma once

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kesto {

class Sesion;

class DatosBarra : public QDialog {
    Q_OBJECT
public:
    // redibujar: redibujado de la ventana principal tras elegir una barra de la lista.
    DatosBarra(Sesion &sesion, std::function<void()> redibujar, QWidget *padre = nullptr);
    void activar();
    int barraMostrada() const { return barra_; }

protected:
    bool event(QEvent *evento) override;

private:
    void mostrar(int barra, int hipotesis, bool soloCargas);
    void reiniciarHipotesis();
    void elegirBarra(int fila);
    void elegirHipotesis(int indice);
    QLineEdit *caja(const char *nombre);

    Sesion &sesion_;
    std::function<void()> redibujar_;
    int barra_ = 0;
    bool activada_ = false;
    QComboBox *hipotesis_ = nullptr;
    QListWidget *barras_ = nullptr;
    QLabel *rotuloNumero2_ = nullptr;
    QLabel *rotuloNombre2_ = nullptr;
    QPushButton *salir_ = nullptr;
};

} // namespace kesto
