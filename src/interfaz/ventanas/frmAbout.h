// frmAbout.h — ventana de presentación que se muestra al arrancar el programa.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace kesto {

class FrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit FrmAbout(QWidget *padre = nullptr);

    // Descarga la ventana; el arranque sigue después.
    void Cerrar();

protected:
    void mouseReleaseEvent(QMouseEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QLabel *Image1_ = nullptr;
    QLabel *lblName_ = nullptr;
    QLabel *lblVersion_ = nullptr;
    QLabel *lblDesc_ = nullptr;
    QTimer *tmrAbout_ = nullptr;
};

// Dibujo de la presentación: un pórtico con su ley de momentos sobre fondo oscuro.
QPixmap dibujoPresentacion(int ancho, int alto);

} // namespace kesto
