// aplicacionPruebas.h — una sola QApplication para todo el ejecutable de pruebas de interfaz,
// creada antes de la primera prueba (sin pantalla: QT_QPA_PLATFORM=offscreen).
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

namespace kesto::pruebas {

inline QApplication &aplicacionPruebas()
{
    static int argc = 1;
    static char nombre[] = "pruebas_gui";
    static char *argv[] = {nombre, nullptr};
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) return *app;
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen"
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    static QApplication app(argc, argv);
    return app;
}

// Entorno global: la aplicación existe antes de cualquier prueba del ejecutable.
class EntornoQt : public ::testing::Environment {
public:
    void SetUp() override { aplicacionPruebas(); }
};

inline const bool kEntornoQtRegistrado =
    (::testing::AddGlobalTestEnvironment(new EntornoQt), true);

} // namespace kesto::pruebas
