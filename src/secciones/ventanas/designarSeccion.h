// designarSeccion.h — ventana modal DesignarSeccion: define las secciones una a una (material y
// forma) y puede asignar la de pantalla a las barras seleccionadas. Las reglas están en
// FormularioSeccion; la ventana le pasa cada suceso y vuelve a pintar sus controles.
#pragma once

#include <QDialog>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "secciones/formularioSeccion.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

struct Modelo;
class Avisos;

class DesignarSeccion : public QDialog {
    Q_OBJECT
public:
    // Una orden que cambia el modelo, con la selección de barras y la sección activa.
    using Cambio = std::function<FormularioSeccion::Resultado(
        Modelo &m, const Vector<std::int32_t> &barraSel, int nBarrasSel, int &seccionActiva)>;
    // Corre un cambio como un paso que se puede deshacer (descripción en minúsculas).
    using Ejecutor =
        std::function<FormularioSeccion::Resultado(const std::string &descripcion, const Cambio &)>;

    // modelo: el modelo en curso (solo lectura; sigue vivo mientras la ventana está abierta).
    DesignarSeccion(const Modelo &modelo, int seccionActiva, Ejecutor ejecutor, Avisos &avisos,
                    bool comaDecimal, std::vector<std::filesystem::path> carpetasCatalogo,
                    QWidget *padre = nullptr);

    FormularioSeccion &formulario() { return formulario_; }
    QLineEdit *caja(Caja c) const { return cajas_[static_cast<std::size_t>(c)]; }
    // Vuelve a pintar todos los controles con el estado del formulario.
    void refrescar();

private:
    void crearControles();
    void conectar();
    void ejecutar(const char *descripcion,
                  const std::function<FormularioSeccion::Resultado(Modelo &,
                                                                   const Vector<std::int32_t> &,
                                                                   int, int &)> &orden);

    const Modelo &modelo_;
    Ejecutor ejecutor_;
    bool comaDecimal_;
    FormularioSeccion formulario_;

    std::array<QLineEdit *, kNumeroCajas> cajas_{};
    std::array<QLabel *, kNumeroCajas> etiquetas_{};
    std::array<QCheckBox *, 4> tipos_{};
    QComboBox *material_ = nullptr;
    QLineEdit *comentario_ = nullptr;
    QComboBox *familias_ = nullptr;
    QComboBox *perfiles_ = nullptr;
    QComboBox *secciones_ = nullptr;
    QCheckBox *plano_ = nullptr;
    QLineEdit *numero_ = nullptr;
    QPushButton *vigaArmada_ = nullptr;
    std::vector<QWidget *> datos_;   // lo que aparienciaCajas habilita o no
};

} // namespace kesto
