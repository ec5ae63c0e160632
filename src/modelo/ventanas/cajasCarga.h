// cajasCarga.h — piezas comunes de las ventanas de apoyos y cargas: la regla de la tecla
// decimal en una caja y una etiqueta con letra de acceso ligada a su control.
#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QWidget;

namespace kesto {

// Cada "." o "," tecleado en la caja pasa al separador decimal del sistema.
void instalarTeclaDecimal(QLineEdit &caja, bool comaDecimal);

// Etiqueta hija de padre con el título dado ("&" ante la letra de acceso), ligada a control; el
// nombre accesible del control es el título visible.
QLabel *etiquetaDe(QWidget &padre, const QString &titulo, QWidget &control);

// Reserva en la capa el ancho que necesita el título para leerse entero en el marco.
void reservarAnchoTitulo(QBoxLayout &capa, const QWidget &ventana, const QString &titulo);

// Título sin la marca "&" de la letra de acceso.
QString sinMarca(const QString &titulo);

} // namespace kesto
