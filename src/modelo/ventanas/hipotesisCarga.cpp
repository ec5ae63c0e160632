// hipotesisCarga.cpp — ventana de coeficientes de combinación de las hipótesis.
#include "modelo/ventanas/hipotesisCarga.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "modelo/cargas.h"
#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

// Builds one labelled box for each of the kHipotesis hypotheses and wires each box to a correction
// filter. The read coefficients go to aplicar only when "Sí" is pressed. The current values are
// loaded in showEvent, not here.
HipotesisCarga::HipotesisCarga(const Modelo &modelo,
                               std::function<void(const Coeficientes &)> aplicar, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija),
      modelo_(modelo), aplicar_(std::move(aplicar))
{
    setObjectName(QStringLiteral("HipotesisCarga"));
    setWindowTitle(QStringLiteral("Hipótesis de carga"));
    setModal(true);
    // The decimal-separator choice is captured once, and both the per-box filters and the "Sí"
    // handler use this copy.
    const bool coma = modelo_.comaDecimal;

    auto *rejilla = new QGridLayout;
    for (int h = 1; h <= kHipotesis; ++h) {
        auto *c = new QLineEdit(this);
        c->setObjectName(QStringLiteral("Coeficiente(%1)").arg(h));
        c->setAlignment(Qt::AlignRight);
        instalarTeclaDecimal(*c, coma);
        // Letras de acceso 1 a 9 y 0 para la décima.
        QString titulo = QStringLiteral("Hipótesis %1").arg(h);
        // Inserts '&' before the last character so that character becomes the access key. For h =
        // 3, "Hipótesis 3" becomes "Hipótesis &3"; for h = 10 it becomes "Hipótesis 1&0", giving
        // 0.
        titulo.insert(titulo.size() - 1, u'&');
        QLabel *e = etiquetaDe(*this, titulo, *c);
        e->setObjectName(QStringLiteral("Label1(%1)").arg(h));
        rejilla->addWidget(e, h - 1, 0);
        rejilla->addWidget(c, h - 1, 1);
        connect(c, &QLineEdit::textChanged, this, [c, coma](const QString &t) {
            // The text is replaced only when correccionCoeficiente returns a value. setText
            // re-enters this handler with the corrected text.
            if (const auto corregido = correccionCoeficiente(t.toStdString(), coma))
                c->setText(QString::fromStdString(*corregido));
        });
        // cajas_ is zero-based, while hypotheses are numbered from 1.
        cajas_[static_cast<std::size_t>(h - 1)] = c;
    }

    auto *si = new QPushButton(QStringLiteral("&Sí"), this);
    si->setObjectName(QStringLiteral("Si"));
    si->setAccessibleName(QStringLiteral("Sí"));
    si->setDefault(true);
    auto *cancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("Cancelar"));
    cancelar->setAccessibleName(QStringLiteral("Cancelar"));
    auto *botones = new QHBoxLayout;
    botones->addWidget(si);
    botones->addWidget(cancelar);

    auto *capa = new QVBoxLayout(this);
    capa->addLayout(rejilla);
    capa->addSpacing(8);
    capa->addLayout(botones);
    reservarAnchoTitulo(*capa, *this, windowTitle());
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Reads every box in order and converts the texts with leerCoeficientes. The result goes to
    // aplicar_ only if one was given, but the dialog is accepted either way.
    connect(si, &QPushButton::clicked, this, [this, coma] {
        std::array<std::string, kHipotesis> textos;
        for (std::size_t i = 0; i < textos.size(); ++i) textos[i] = cajas_[i]->text().toStdString();
        if (aplicar_) aplicar_(leerCoeficientes(textos, coma));
        accept();
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit *HipotesisCarga::coeficiente(int h) const
{
    // at() throws std::out_of_range for any h outside 1..kHipotesis.
    return cajas_.at(static_cast<std::size_t>(h - 1));
}

QPushButton *HipotesisCarga::boton(const QString &nombre) const
{
    return findChild<QPushButton *>(nombre);
}

void HipotesisCarga::showEvent(QShowEvent *evento)
{
    for (int h = 1; h <= kHipotesis; ++h) {
        // Hypotheses beyond the size of coefHipotesis show 0. Each showing reloads the model's
        // values, so edits left from an earlier cancelled opening are discarded.
        const double c = h <= modelo_.coefHipotesis.tamano() ? modelo_.coefHipotesis(h) : 0.0;
        coeficiente(h)->setText(QString::fromStdString(textoCoeficiente(c, modelo_.comaDecimal)));
    }
    // Focusing and selecting the first box lets typing replace its value at once.
    coeficiente(1)->setFocus();
    coeficiente(1)->selectAll();
    QDialog::showEvent(evento);
}

} // namespace kesto
