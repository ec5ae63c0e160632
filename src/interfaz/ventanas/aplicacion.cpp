// aplicacion.cpp — arranque de la interfaz gráfica.
#include "interfaz/ventanas/aplicacion.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

namespace kesto {

int ejecutarInterfaz(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("KESTO2D-Corvel"));
    QMenu *archivo = ventana.menuBar()->addMenu(QStringLiteral("Archivo"));
    archivo->addAction(QStringLiteral("Salir"), &ventana, &QMainWindow::close);
    ventana.resize(1024, 768);
    ventana.show();
    return app.exec();
}

} // namespace kesto
