// nuevaBarra.cpp — ventana "Nueva barra".
#include "modelo/ventanas/nuevaBarra.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "comun/avisos.h"
#include "interfaz/sesion.h"
#include "modelo/edicion.h"
#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

NuevaBarra::NuevaBarra(Sesion &sesion, Avisos &avisos, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija), sesion_(sesion), avisos_(avisos)
{
    setObjectName(QStringLiteral("nuevaBarra"));
    setWindowTitle(QStringLiteral("Nueva barra"));
    setModal(true);
    auto *rejilla = new QGridLayout(this);
    // Helper that puts a labelled box in row 0 at the given column. It installs decimal-key
    // handling with the model's separator and sends every text change through filtrar.
    const auto caja = [&](const char *nombre, const char *titulo, int columna) {
        QLineEdit *c = cajaConEtiqueta(*this, *rejilla, nombre, QString::fromUtf8(titulo), 0, columna);
        instalarTeclaDecimal(*c, sesion_.modelo().comaDecimal);
        connect(c, &QLineEdit::textChanged, this, [this, c] { filtrar(c); });
        return c;
    };
    nudoA_ = caja("nudoA", "&Del nudo", 0);
    nudoB_ = caja("nudoB", "&al nudo", 2);

    const auto [botonSi, cancelar] = botonesSiCancelar(*this, QStringLiteral("&Sí"));
    rejilla->addWidget(botonSi, 1, 1);
    rejilla->addWidget(cancelar, 1, 3);
    // "Sí" goes to si(), which decides whether the dialog closes.
    connect(botonSi, &QPushButton::clicked, this, &NuevaBarra::si);
    setTabOrder(nudoA_, nudoB_);
    setTabOrder(nudoB_, botonSi);
    setTabOrder(botonSi, cancelar);
    // The first node box starts with the focus.
    nudoA_->setFocus();
    fijarTamano(*this);
}

void NuevaBarra::filtrar(QLineEdit *caja)
{
    const Modelo &m = sesion_.modelo();
    const std::string texto = caja->text().toStdString();
    // filtraNudoBarra gets the current node count and separator. The box is rewritten only when
    // the text changes, and the rewrite passes through this handler again.
    const std::string queda = filtraNudoBarra(texto, m.nNudos, m.comaDecimal);
    if (queda != texto) caja->setText(QString::fromStdString(queda));
}

void NuevaBarra::si()
{
    ResultadoNuevaBarra r = ResultadoNuevaBarra::FaltanDatos;
    const std::string a = nudoA_->text().toStdString();
    const std::string b = nudoB_->text().toStdString();
    // The edit runs inside sesion_.cambiar under the label "añadir barra". The lambda returns true
    // only when the bar was added, and r is captured by reference so the outcome is available
    // afterwards.
    sesion_.cambiar("añadir barra", [&](Modelo &m, Seleccion &s) {
        r = nuevaBarra(m, s, a, b, avisos_);
        return r == ResultadoNuevaBarra::Anadida;
    });
    // FaltanDatos keeps the dialog open for correction, and every other outcome closes it. Only a
    // successful addition refreshes the graphic menus.
    if (r == ResultadoNuevaBarra::FaltanDatos) return;
    if (r == ResultadoNuevaBarra::Anadida) actualizaMenusGraficas(sesion_.vista);
    accept();
}

} // namespace kesto
