// cajasCarga.h — piezas comunes de las ventanas del modelo: la regla de la tecla decimal en una
// caja, una etiqueta con letra de acceso ligada a su control, la caja con su etiqueta en una
// rejilla y la base de las ventanas de carga de nudo y de barra.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace kesto {

class Avisos;
class Sesion;

// Cada "." o "," tecleado en la caja pasa al separador decimal del sistema.
void instalarTeclaDecimal(QLineEdit &caja, bool comaDecimal);

// Etiqueta hija de padre con el título dado ("&" ante la letra de acceso), ligada a control; el
// nombre accesible del control es el título visible.
QLabel *etiquetaDe(QWidget &padre, const QString &titulo, QWidget &control);

// Caja de texto "nombre" con su etiqueta delante, en la fila de la rejilla a partir de la columna
// dada.
QLineEdit *cajaConEtiqueta(QWidget &padre, QGridLayout &rejilla, const char *nombre,
                           const QString &titulo, int fila, int columna = 0);

// Reserva en la capa el ancho que necesita el título para leerse entero en el marco.
void reservarAnchoTitulo(QBoxLayout &capa, const QWidget &ventana, const QString &titulo);

// Título sin la marca "&" de la letra de acceso.
QString sinMarca(const QString &titulo);

// Ventana de carga activa: filas de cajas numéricas con su etiqueta, la hipótesis y los botones
// OK, Asignar y Cancelar. Cada ventana pone sus filas, la lectura de las cajas y la comprobación
// de la selección.
class VentanaCarga : public QDialog {
    Q_OBJECT
public:
    QLineEdit *caja(const QString &nombre) const;
    QComboBox *combo() const { return combo_; }
    QPushButton *boton(const QString &nombre) const;

protected:
    // titulo sin unidades; asignar aplica la carga activa de la sesión a la selección.
    VentanaCarga(const char *nombre, const char *titulo, Sesion &sesion, Avisos &avisos,
                 std::function<void()> asignar, QWidget *padre);

    // Caja numérica en la fila siguiente; seVacia borra lo que no es número ni "-".
    QLineEdit *nuevaCaja(const char *nombre, const char *titulo, bool seVacia);
    // Control que ocupa la fila siguiente entera.
    void nuevaFila(QWidget &control);
    // Fila de la hipótesis, botones y capa; va tras las filas propias.
    void terminar(const QString &tituloHipotesis, const QString &tituloOK);

    // Al mostrarse: título con unidades, cajas vacías, hipótesis 1 y el foco en la caja dada
    // (la primera si no se da otra).
    void showEvent(QShowEvent *evento) override;
    void enfocarAlMostrar(QLineEdit *caja) { foco_ = caja; }

    int hipotesis() const;
    Sesion &sesion() const { return sesion_; }
    Avisos &avisos() const { return avisos_; }

private:
    // Cierto si hay selección a la que asignar (con el aviso si no la hay).
    virtual bool haySeleccion() const = 0;
    // Lee las cajas y deja la carga activa; falso si algún valor no vale (ya avisado).
    virtual bool tomarCarga() = 0;
    void guardar(bool asignando);

    Sesion &sesion_;
    Avisos &avisos_;
    std::function<void()> asignar_;
    std::string titulo_;
    QBoxLayout *capa_ = nullptr;
    QGridLayout *rejilla_ = nullptr;
    int fila_ = 0;
    std::vector<QLineEdit *> cajas_;
    QLineEdit *foco_ = nullptr;
    QComboBox *combo_ = nullptr;
};

} // namespace kesto
