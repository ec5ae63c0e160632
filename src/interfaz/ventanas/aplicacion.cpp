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

#include <cstdlib>
#include <iostream>
#include <string>

#include "comun/avisos.h"
#include "interfaz/ventanas/escalasGraficas.h"
#include "interfaz/ventanas/porticoPlano.h"

namespace kesto {

namespace {

struct Opciones {
    bool presentacion = true;
    std::string proyecto;
    // Captura (opciones ocultas para scripts/capturas.sh).
    QString captura;          // fichero PNG
    int calculo = 0;          // entrada del menú "Calculo" que se ejecuta antes
    QStringList marcas;       // entradas con marca que se pulsan antes
    bool escalas = false;     // con la ventana "Escalas gráficas" abierta encima
    double escalaDeformada = 0;  // si es positiva, sustituye a la automática tras el cálculo
    int ancho = 1280;
    int alto = 800;
};

Opciones leerOpciones(int argc, char **argv)
{
    Opciones o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hayValor = i + 1 < argc;
        if (a == "--sin-presentacion") {
            o.presentacion = false;
        } else if (a == "--captura" && hayValor) {
            o.captura = QString::fromLocal8Bit(argv[++i]);
        } else if (a == "--captura-calculo" && hayValor) {
            o.calculo = std::atoi(argv[++i]);
        } else if (a == "--captura-marcas" && hayValor) {
            o.marcas = QString::fromUtf8(argv[++i]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        } else if (a == "--captura-escala-deformada" && hayValor) {
            o.escalaDeformada = std::atof(argv[++i]);
        } else if (a == "--captura-escalas") {
            o.escalas = true;
        } else if (a == "--captura-tamano" && hayValor) {
            const QStringList t = QString::fromUtf8(argv[++i]).split(QLatin1Char('x'));
            if (t.size() == 2 && t[0].toInt() >= 320 && t[1].toInt() >= 240) {
                o.ancho = t[0].toInt();
                o.alto = t[1].toInt();
            }
        } else if (!a.empty() && a[0] != '-') {
            o.proyecto = a;
        }
    }
    return o;
}

// Abre el proyecto, calcula y marca lo pedido, y guarda la imagen de la ventana entera. Los
// mensajes van a la salida de errores: nada espera a que alguien pulse un botón.
int capturar(const Opciones &o)
{
    AvisosConsola avisos;
    PorticoPlano ventana(&avisos);
    ventana.arrancar(false);
    ventana.resize(o.ancho, o.alto);
    ventana.show();
    QApplication::processEvents();
    ventana.activar();
    if (!o.proyecto.empty() && !ventana.abrirProyecto(o.proyecto)) return 2;
    ventana.activar();
    if (o.calculo > 0) {
        ventana.calculoPorticoDesplazado(o.calculo);
        if (ventana.modelo().hayResultados != 1) {
            std::cerr << "El cálculo no ha dejado resultados.\n";
            return 1;
        }
    }
    if (o.escalaDeformada > 0) ventana.vista().escalaDeformada = o.escalaDeformada;
    for (const QString &m : o.marcas) {
        QAction *a = ventana.accion(m);
        if (!a || !ventana.entradaAccesible(a)) {
            std::cerr << "Entrada de menú no disponible: " << m.toStdString() << '\n';
            return 1;
        }
        a->trigger();
    }
    QApplication::processEvents();
    QImage imagen = ventana.grab().toImage();
    if (o.escalas) {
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
    if (!imagen.save(o.captura, "PNG")) {
        std::cerr << "No se puede escribir " << o.captura.toStdString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace

int ejecutarInterfaz(int argc, char **argv)
{
    const Opciones o = leerOpciones(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kesto2d"));
    if (!o.captura.isEmpty()) return capturar(o);

    PorticoPlano ventana;
    ventana.arrancar(o.presentacion);
    ventana.showMaximized();
    if (!o.proyecto.empty()) {
        // Como al cerrarse la ventana de abrir: el proyecto se lee y la ventana se activa.
        QTimer::singleShot(0, &ventana, [&ventana, &o] {
            ventana.abrirProyecto(o.proyecto);
            ventana.activar();
        });
    }
    return app.exec();
}

} // namespace kesto
