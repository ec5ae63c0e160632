// navegadorProyectos.h — parte común de Nuevo, Abrir y Guardar como: lista de unidades, de
// carpetas y de ficheros "*.kesto", caja del nombre del proyecto (con su filtro) y Destino.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace kesto {

class Avisos;

// Unidades que ofrece la lista: en los sistemas con letras de unidad, las letras; en los demás,
// la raíz, la carpeta personal y los volúmenes extraíbles o de red montados.
std::vector<QString> unidadesDisponibles();
// Unidad de la lista que contiene la carpeta (la de prefijo más largo).
QString unidadDeCarpeta(const QString &carpeta, const std::vector<QString> &unidades);
// Cierto si guardar en esa unidad escribe el modelo (sin letras de unidad, siempre; con ellas,
// solo la unidad C).
bool unidadEscribeModelo(const QString &unidad);

class NavegadorProyectos : public QWidget {
    Q_OBJECT
public:
    struct Opciones {
        bool carpetaVaciaNombre = false;   // un cambio de carpeta vacía el nombre (Abrir)
    };
    NavegadorProyectos(Avisos &avisos, Opciones opciones, QWidget *padre = nullptr);

    // Lleva las listas a la carpeta (la actual del programa si viene vacía) y a su unidad.
    void mostrarCarpeta(const QString &carpeta);
    // Pone un texto en la caja del nombre; el filtro lo toma como aceptado.
    void ponerNombre(const QString &nombre);
    void ponerDestino(const QString &texto);
    void refrescarFicheros();

    QString carpeta() const { return carpeta_; }
    QString nombre() const;
    QString destino() const;
    QString unidad() const;
    std::vector<std::string> ficherosCarpeta() const;

    QLineEdit *cajaNombre() const { return nombre_; }
    QListWidget *listaFicheros() const { return ficheros_; }
    QListWidget *listaCarpetas() const { return carpetas_; }
    QComboBox *listaUnidades() const { return unidades_; }

signals:
    // Doble clic (o Intro) en un fichero: su nombre ya está en la caja.
    void ficheroElegido();
    // La unidad elegida no se pudo leer (tras el aviso "No hay disco").
    void sinDisco();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void elegirUnidad(int indice);
    void cambiarCarpeta(const QString &carpeta);
    void rellenarCarpetas();
    void actualizarDestino();
    void ficheroActual(QListWidgetItem *item);

    Avisos &avisos_;
    Opciones opciones_;
    QString carpeta_;
    std::string recordado_;   // último texto aceptado por el filtro del nombre
    QComboBox *unidades_ = nullptr;
    QListWidget *carpetas_ = nullptr;
    QListWidget *ficheros_ = nullptr;
    QLineEdit *nombre_ = nullptr;
    QLabel *destino_ = nullptr;
};

} // namespace kesto
