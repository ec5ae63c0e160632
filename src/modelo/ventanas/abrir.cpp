// abrir.cpp — ventana "Abrir estructura ...".
#include "modelo/ventanas/abrir.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "comun/avisos.h"
#include "modelo/ventanas/navegadorProyectos.h"

namespace kesto {

Abrir::Abrir(const std::string &rutaProyecto, Avisos &avisos, QWidget *padre)
    : QDialog(padre), avisos_(avisos), rutaProyecto_(rutaProyecto)
{
    setObjectName(QStringLiteral("Abrir"));
    setWindowTitle(QStringLiteral("Abrir estructura ..."));

    NavegadorProyectos::Opciones opciones;
    // Only this option differs from the defaults; GuardarComo builds its navigator with default
    // options.
    opciones.carpetaVaciaNombre = true;
    // Nombre, listas y Destino son los del navegador, cada uno con su etiqueta y su nombre
    // accesible.
    navegador_ = new NavegadorProyectos(avisos, opciones, this);

    auto *abrirBoton = new QPushButton(QStringLiteral("&Abrir"), this);
    abrirBoton->setObjectName(QStringLiteral("Abrir"));
    abrirBoton->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));

    auto *botones = new QVBoxLayout;
    botones->addWidget(abrirBoton);
    botones->addWidget(cancelar);
    botones->addStretch();
    auto *principal = new QHBoxLayout(this);
    principal->addWidget(navegador_, 1);
    principal->addLayout(botones);
    // Tab moves from the navigator's folder list to Abrir and then to Cancelar.
    setTabOrder(navegador_->listaCarpetas(), abrirBoton);
    setTabOrder(abrirBoton, cancelar);

    connect(abrirBoton, &QPushButton::clicked, this, [this] { abrir(); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Choosing a file in the navigator goes through the same check as the Abrir button, so an
    // empty name or Destino is refused in either case.
    connect(navegador_, &NavegadorProyectos::ficheroElegido, this, [this] { abrir(); });
}

void Abrir::showEvent(QShowEvent *evento)
{
    // Each showing starts again from the project folder, an empty name and the process's current
    // directory as Destino, so nothing typed last time is kept.
    navegador_->mostrarCarpeta(QString::fromStdString(rutaProyecto_));
    navegador_->ponerNombre(QString());
    navegador_->ponerDestino(QDir::currentPath());
    navegador_->cajaNombre()->setFocus();
    QDialog::showEvent(evento);
}

void Abrir::abrir()
{
    const std::string nombre = navegador_->nombre().toStdString();
    const std::string destino = navegador_->destino().toStdString();
    // On refusal it beeps and the dialog stays open; eleccion_ keeps whatever it held before.
    if (nombre.empty() || destino.empty()) {
        avisos_.pitido();
        return;
    }
    // The braces follow the field order of Eleccion: destino, carpeta, nombre.
    eleccion_ = {destino, navegador_->carpeta().toStdString(), nombre};
    accept();
}

} // namespace kesto
