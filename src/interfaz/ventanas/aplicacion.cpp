// aplicacion.cpp — arranque de la interfaz gráfica: ventana principal, presentación, proyecto de
// la línea de órdenes y, para los guiones, la captura de la ventana en un fichero PNG.
#include "interfaz/ventanas/aplicacion.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QTimer>

#include <iostream>
#include <string>

#include "aplicacion/opciones.h"
#include "comun/avisos.h"
#include "interfaz/ventanas/escalasGraficas.h"
#include "interfaz/ventanas/porticoPlano.h"

namespace kesto {

namespace {

// Abre el proyecto, calcula y marca lo pedido, y guarda la imagen de la ventana entera. Los
// mensajes van a la salida de errores: nada espera a que alguien pulse un botón.
int capturar(const Opciones &o)
{
    AvisosConsola avisos;
    PorticoPlano ventana(&avisos);
    ventana.arrancar(false);
    ventana.resize(o.capturaAncho, o.capturaAlto);
    ventana.show();
    QApplication::processEvents();
    ventana.activar();
    const std::string proyecto = o.proyectos.empty() ? std::string() : o.proyectos.front();
    if (!proyecto.empty() && !ventana.abrirProyecto(proyecto)) return 2;
    ventana.activar();
    if (o.capturaCalculo > 0) {
        ventana.calculoPorticoDesplazado(o.capturaCalculo);
        if (ventana.modelo().hayResultados != 1) {
            std::cerr << "El cálculo no ha dejado resultados.\n";
            return 1;
        }
    }
    if (o.capturaEscalaDeformada > 0) ventana.vista().escalaDeformada = o.capturaEscalaDeformada;
    for (const std::string &marca : o.capturaMarcas) {
        const QString m = QString::fromStdString(marca);
        QAction *a = ventana.accion(m);
        if (!a || !ventana.entradaAccesible(a)) {
            std::cerr << "Entrada de menú no disponible: " << m.toStdString() << '\n';
            return 1;
        }
        a->trigger();
    }
    QApplication::processEvents();
    QImage imagen = ventana.grab().toImage();
    if (o.capturaEscalas) {
        // La ventana de escalas es modal: se fotografía mientras está abierta, se pega sobre la
        // principal donde se abre y se cierra con su botón "SALIR".
        QAction *a = ventana.accion(QStringLiteral("mostrarEscalasGraficas"));
        if (!ventana.entradaAccesible(a)) {
            std::cerr << "La ventana de escalas necesita resultados (--captura-calculo).\n";
            return 1;
        }
        QTimer::singleShot(0, &ventana, [&ventana, &imagen] {
            auto *escalas = ventana.findChild<EscalasGraficas *>(QStringLiteral("escalasGraficas"));
            if (!escalas) return;
            imagen = ventana.grab().toImage();
            QPainter p(&imagen);
            const QPoint sitio = ventana.mapFromGlobal(escalas->pos());
            p.fillRect(QRect(sitio, escalas->size()).adjusted(-1, -1, 1, 1), Qt::black);
            p.drawPixmap(sitio, escalas->grab());
            p.end();
            escalas->accept();
        });
        a->trigger();
    }
    if (!imagen.save(QString::fromLocal8Bit(o.captura.c_str()), "PNG")) {
        std::cerr << "No se puede escribir " << o.captura << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int ejecutarInterfaz(int argc, char **argv, const Opciones &o)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kesto2d"));
    if (!o.captura.empty()) return capturar(o);

    PorticoPlano ventana;
    ventana.arrancar(o.presentacion);
    ventana.showMaximized();
    if (!o.proyectos.empty()) {
        // Como al cerrarse la ventana de abrir: el proyecto se lee y la ventana se activa.
        QTimer::singleShot(0, &ventana, [&ventana, &o] {
            ventana.abrirProyecto(o.proyectos.front());
            ventana.activar();
        });
    }
    return app.exec();
}

} // namespace kesto
