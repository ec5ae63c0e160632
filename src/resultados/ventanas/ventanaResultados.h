// ventanaResultados.h — piezas comunes de las ventanas de resultados: tamaños en twips, cajas de
// solo lectura, rótulos con su nombre accesible y las bases de las ventanas modales y no modales.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace kesto {

class Sesion;

constexpr int px(int twips) { return twips / 15; }

inline QString qTexto(const std::string &s) { return QString::fromStdString(s); }

// Caja de solo lectura, alineada a la derecha.
QLineEdit *cajaBloqueada(const char *nombre, QWidget *padre);

// Rótulo de un control: el control lo tiene por compañero (setBuddy) y lleva su texto, sin la
// marca del atajo, como nombre accesible.
QLabel *rotular(const QString &texto, QWidget *control, QWidget *padre);

// Botón "&SALIR" (Command1), que Intro no pulsa si no tiene el foco.
QPushButton *botonSalir(QWidget *padre);

// Base de las ventanas no modales de una barra (solicitaciones y movimientos): tamaño fijo, letra
// pequeña, se rehacen en cada activación y, se cierren como se cierren, desaparecen y vuelve la
// principal.
class VentanaNoModal : public QDialog {
    Q_OBJECT
public:
    // Rehace la ventana con la barra elegida.
    virtual void activar() = 0;

protected:
    VentanaNoModal(Sesion &sesion, const QString &nombre, QWidget *padre);
    bool event(QEvent *evento) override;

    // Rótulo centrado con el nudo de una columna.
    QLabel *rotuloNudo(const char *nombre);
    // "&SALIR", que cierra la ventana.
    QPushButton *nuevoSalir();
    // Pista de cómo elegir otra barra.
    QLabel *nuevaPista();
    // Rejilla de valores desde la fila primeraFila de g: en cada fila su rótulo, compañero de la
    // primera caja, y las cajas en las columnas siguientes.
    void ponerRejilla(QGridLayout *g, int primeraFila, std::vector<const char *> rotulos,
                      std::vector<std::vector<QLineEdit *>> cajas);
    // Cada caja de la rejilla se nombra por su fila y su columna.
    void nombrarRejilla(const QStringList &columnas);

    Sesion &sesion_;

private:
    std::vector<const char *> rotulos_;
    std::vector<std::vector<QLineEdit *>> cajas_;
};

// Base de las ventanas modales con lista (reacciones y datos de barra): se rellenan al mostrarse
// y una elección en la lista cambia la de la sesión y redibuja la principal.
class VentanaModal : public QDialog {
    Q_OBJECT
public:
    virtual void activar() = 0;

protected:
    // redibujar: redibujado de la ventana principal tras elegir en la lista.
    VentanaModal(Sesion &sesion, std::function<void()> redibujar, const QString &nombre,
                 Qt::WindowFlags banderas, QWidget *padre);
    bool event(QEvent *evento) override;

    // "&SALIR", que acepta la ventana.
    QPushButton *nuevoSalir();
    // Solo una elección del usuario (ratón o teclado) en la lista llama a elegir; el foco no.
    void alElegir(QListWidget *lista, std::function<void(int fila)> elegir);
    void redibujarPrincipal() const;

    Sesion &sesion_;

private:
    std::function<void()> redibujar_;
    bool activada_ = false;
};

} // namespace kesto
