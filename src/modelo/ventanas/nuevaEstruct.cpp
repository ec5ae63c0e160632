// nuevaEstruct.cpp — ventana "Nueva Estructura".
#include "modelo/ventanas/nuevaEstruct.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "comun/avisos.h"
#include "modelo/dialogosProyecto.h"
#include "modelo/ventanas/navegadorProyectos.h"

namespace kesto {

NuevaEstruct::NuevaEstruct(const std::string &rutaProyecto, Avisos &avisos, QWidget *padre)
    : QDialog(padre), avisos_(avisos), rutaProyecto_(rutaProyecto)
{
    setObjectName(QStringLiteral("NuevaEstruct"));
    setWindowTitle(QStringLiteral("Nueva Estructura"));

    // Navigator with default options, so changing folder keeps the typed name.
    navegador_ = new NavegadorProyectos(avisos, {}, this);

    auto *unidades = new QGroupBox(QStringLiteral("Unidades"), this);
    longitud_ = new QComboBox(unidades);
    longitud_->setObjectName(QStringLiteral("Combo1"));
    // The chosen unit texts are copied into the result exactly as shown in these lists.
    longitud_->addItems({QStringLiteral("m"), QStringLiteral("cm")});
    fuerza_ = new QComboBox(unidades);
    fuerza_->setObjectName(QStringLiteral("Combo2"));
    fuerza_->addItems({QStringLiteral("N"), QStringLiteral("kN"), QStringLiteral("kp"),
                       QStringLiteral("Ton")});
    auto *rejillaUnidades = new QGridLayout(unidades);
    auto *etLongitud = new QLabel(QStringLiteral("&Longitud:"), unidades);
    etLongitud->setBuddy(longitud_);
    // The accessible names repeat the label text without the '&' access marker.
    longitud_->setAccessibleName(QStringLiteral("Longitud:"));
    auto *etFuerza = new QLabel(QStringLiteral("&Fuerza:"), unidades);
    etFuerza->setBuddy(fuerza_);
    fuerza_->setAccessibleName(QStringLiteral("Fuerza:"));
    rejillaUnidades->addWidget(etLongitud, 0, 0);
    rejillaUnidades->addWidget(longitud_, 0, 1);
    rejillaUnidades->addWidget(etFuerza, 1, 0);
    rejillaUnidades->addWidget(fuerza_, 1, 1);

    auto *tipologia = new QGroupBox(QStringLiteral("Tipología base:"), this);
    portico_ = new QRadioButton(QStringLiteral("&Pórtico ortogonal"), tipologia);
    portico_->setObjectName(QStringLiteral("Portico"));
    cercha_ = new QRadioButton(QStringLiteral("C&ercha"), tipologia);
    cercha_->setObjectName(QStringLiteral("Cercha"));
    vacio_ = new QRadioButton(QStringLiteral("&Vacío"), tipologia);
    vacio_->setObjectName(QStringLiteral("Vacío"));
    auto *columnaTipos = new QVBoxLayout(tipologia);
    columnaTipos->addWidget(portico_);
    columnaTipos->addWidget(cercha_);
    columnaTipos->addWidget(vacio_);
    // "Vacío" is preselected; showEvent selects it again on every opening.
    vacio_->setChecked(true);

    auto *nueva = new QPushButton(QStringLiteral("N&ueva"), this);
    nueva->setObjectName(QStringLiteral("Nueva"));
    nueva->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));

    auto *derecha = new QVBoxLayout;
    derecha->addWidget(unidades);
    derecha->addWidget(tipologia);
    derecha->addStretch();
    derecha->addWidget(nueva);
    derecha->addWidget(cancelar);
    auto *principal = new QHBoxLayout(this);
    principal->addWidget(navegador_, 1);
    principal->addLayout(derecha);

    // Tab order continues from the navigator's folder list into units, type and then the buttons.
    setTabOrder(navegador_->listaCarpetas(), longitud_);
    setTabOrder(longitud_, fuerza_);
    setTabOrder(fuerza_, portico_);
    setTabOrder(portico_, cercha_);
    setTabOrder(cercha_, vacio_);
    setTabOrder(vacio_, nueva);
    setTabOrder(nueva, cancelar);

    // Intro en el nombre pulsa "Nueva", el botón por defecto.
    connect(nueva, &QPushButton::clicked, this, [this] { crearProyecto(); });
    // Cancel rejects without touching eleccion_.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void NuevaEstruct::showEvent(QShowEvent *evento)
{
    // Al abrirse: unidades "cm" y "kN", "Vacío", nombre vacío; las listas en la carpeta del
    // proyecto y Destino en la carpeta actual.
    longitud_->setCurrentText(QStringLiteral("cm"));
    fuerza_->setCurrentText(QStringLiteral("kN"));
    vacio_->setChecked(true);
    // The lists show the project folder (the current directory when it is empty), but Destino is
    // then set to the current directory. The two can differ until the name or folder changes.
    navegador_->mostrarCarpeta(QString::fromStdString(rutaProyecto_));
    navegador_->ponerNombre(QString());
    navegador_->ponerDestino(QDir::currentPath());
    // Focus on the name box lets Enter press the default "Nueva" button.
    navegador_->cajaNombre()->setFocus();
    QDialog::showEvent(evento);
}

void NuevaEstruct::crearProyecto()
{
    const std::string nombre = navegador_->nombre().toStdString();
    // Without a name the dialog only beeps and stays open.
    if (nombre.empty()) {
        avisos_.pitido();
        return;
    }
    // confirmarReemplazo gets the names currently listed in the folder; if it returns false,
    // nothing is stored and the dialog stays open.
    if (!confirmarReemplazo(navegador_->ficherosCarpeta(), nombre, avisos_)) return;
    // eleccion_ is filled only here, right before accept. Read eleccion() only after the dialog
    // has been accepted.
    eleccion_.nombre = nombre;
    eleccion_.carpeta = navegador_->carpeta().toStdString();
    eleccion_.unidadLongitud = longitud_->currentText().toStdString();
    eleccion_.unidadFuerza = fuerza_->currentText().toStdString();
    // If neither Pórtico nor Cercha is checked, the choice falls back to Vacío.
    eleccion_.tipologia = portico_->isChecked()  ? Tipologia::Portico
                          : cercha_->isChecked() ? Tipologia::Cercha
                                                 : Tipologia::Vacio;
    accept();
}

} // namespace kesto
