// aplicacionPruebas.h — una sola QApplication para todo el ejecutable de pruebas de interfaz,
// creada antes de la primera prueba (sin pantalla: QT_QPA_PLATFORM=offscreen) y destruida al
// acabar la última, antes de que se destruyan los objetos globales de Qt.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace kesto::pruebas {

inline std::unique_ptr<QApplication> &aplicacionPropia()
{
    static std::unique_ptr<QApplication> app;
    return app;
}

inline QApplication &aplicacionPruebas()
{
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char nombre[] = "pruebas_gui";
    static char *argv[] = {nombre, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    aplicacionPropia() = std::make_unique<QApplication>(argc, argv);
    return *aplicacionPropia();
}

// Entorno global: la aplicación existe antes de cualquier prueba del ejecutable.
class EntornoQt : public ::testing::Environment {
public:
    void SetUp() override { aplicacionPruebas(); }
    void TearDown() override { aplicacionPropia().reset(); }
};

inline const bool kEntornoQtRegistrado =
    (::testing::AddGlobalTestEnvironment(new EntornoQt), true);

} // namespace kesto::pruebas
