// gradosApoyo.cpp — ventana de sustentación de los nudos seleccionados.
#include "modelo/ventanas/gradosApoyo.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "modelo/ventanas/cajasCarga.h"
#include "modelo/ventanas/ventanaFija.h"

namespace kesto {

GradosApoyo::GradosApoyo(Aplicar aplicar, QWidget *padre)
    : QDialog(padre, kMarcoVentanaFija),
      aplicar_(std::move(aplicar))
{
    setObjectName(QStringLiteral("gradosApoyo"));
    setWindowTitle(QStringLiteral("Restricciones desplazamiento en nudo"));
    setModal(true);

    const auto nueva = [this](const char *nombre, const char *titulo) {
        auto *c = new QCheckBox(QString::fromUtf8(titulo), this);
        c->setObjectName(QString::fromUtf8(nombre));
        // The accessible name is the visible text without the "&" mark.
        c->setAccessibleName(sinMarca(c->text()));
        return c;
    };
    gX_ = nueva("gX", "Bloqueo del desplazamiento en &X");
    gY_ = nueva("gY", "Bloqueo del desplazamiento en &Y");
    gZ_ = nueva("gZ", "Bloqueo del giro en &Z");
    ok_ = new QPushButton(QStringLiteral("&O.K."), this);
    ok_->setObjectName(QStringLiteral("Command1"));
    ok_->setAccessibleName(QStringLiteral("O.K."));
    ok_->setDefault(true);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(gX_);
    capa->addWidget(gY_);
    capa->addWidget(gZ_);
    capa->addSpacing(8);
    capa->addWidget(ok_, 0, Qt::AlignHCenter);
    // The width is taken from windowTitle(), so the title must be set before this call.
    reservarAnchoTitulo(*capa, *this, windowTitle());
    capa->setSizeConstraint(QLayout::SetFixedSize);

    // Marcar el giro a mano marca también los dos desplazamientos.
    connect(gZ_, &QCheckBox::clicked, this, [this](bool marcada) {
        // clicked fires only on user action, not on setChecked; unchecking the rotation leaves X
        // and Y as they are.
        if (!marcada) return;
        gX_->setChecked(true);
        gY_->setChecked(true);
    });
    connect(ok_, &QPushButton::clicked, this, &GradosApoyo::aceptar);
}

QCheckBox *GradosApoyo::casilla(const QString &nombre) const
{
    return findChild<QCheckBox *>(nombre);
}

void GradosApoyo::showEvent(QShowEvent *evento)
{
    // Every showing starts with all three boxes unchecked, whatever the current support.
    gX_->setChecked(false);
    gY_->setChecked(false);
    gZ_->setChecked(false);
    gX_->setFocus();
    QDialog::showEvent(evento);
}

void GradosApoyo::aceptar()
{
    // Without aplicar_ the dialog closes without applying anything; if aplicar_ returns false it
    // stays open.
    if (aplicar_ && !aplicar_(gX_->isChecked(), gY_->isChecked(), gZ_->isChecked())) return;
    accept();
}

} // namespace kesto
