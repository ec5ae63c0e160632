// guardarComo.cpp — ventana "Guardar como ...".
#include "modelo/ventanas/guardarComo.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/avisos.h"
#include "modelo/modelo.h"
#include "modelo/ventanas/navegadorProyectos.h"

namespace kesto {

GuardarComo::GuardarComo(const Modelo &modelo, Avisos &avisos, QWidget *padre)
    : QDialog(padre), modelo_(modelo), avisos_(avisos)
{
    setObjectName(QStringLiteral("GuardarComo"));
    setWindowTitle(QStringLiteral("Guardar como ..."));
    // Until guardar runs, resultado_ holds the model's current name and folder.
    resultado_.nombre = modelo.nombreProyecto;
    resultado_.carpeta = modelo.rutaProyecto;

    // Nombre, listas y Destino son los del navegador, cada uno con su etiqueta y su nombre
    // accesible.
    navegador_ = new NavegadorProyectos(avisos, {}, this);

    auto *guardarBoton = new QPushButton(QStringLiteral("&Guardar"), this);
    guardarBoton->setObjectName(QStringLiteral("Guardar"));
    guardarBoton->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));

    auto *botones = new QVBoxLayout;
    botones->addWidget(guardarBoton);
    botones->addWidget(cancelar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addWidget(navegador_, 1);
    principal->addLayout(botones);
    setTabOrder(navegador_->listaCarpetas(), guardarBoton);
    setTabOrder(guardarBoton, cancelar);

    connect(guardarBoton, &QPushButton::clicked, this, [this] { guardar(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Una unidad que no se puede leer cierra la ventana.
    connect(navegador_, &NavegadorProyectos::sinDisco, this, &QDialog::reject);
}

void GuardarComo::showEvent(QShowEvent *evento)
{
    // Each showing starts again from the model's folder and name, with the process's current
    // directory as Destino.
    navegador_->mostrarCarpeta(QString::fromStdString(modelo_.rutaProyecto));
    navegador_->ponerNombre(QString::fromStdString(modelo_.nombreProyecto));
    navegador_->ponerDestino(QDir::currentPath());
    navegador_->cajaNombre()->setFocus();
    QDialog::showEvent(evento);
}

void GuardarComo::guardar()
{
    // guardarComo does the whole save with the navigator's values and the folder's file list;
    // resultado_ is overwritten even when the dialog stays open.
    resultado_ = guardarComo(modelo_, navegador_->destino().toStdString(),
                             navegador_->carpeta().toStdString(),
                             navegador_->nombre().toStdString(), navegador_->ficherosCarpeta(),
                             unidadEscribeModelo(navegador_->unidad()), avisos_);
    // The dialog closes only when guardarComo sets cerrar; otherwise it stays open for another
    // attempt.
    if (resultado_.cerrar) accept();
}

} // namespace kesto
