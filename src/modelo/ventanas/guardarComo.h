// guardarComo.h — ventana "Guardar como ...": guarda el proyecto con otro nombre o en otra
// carpeta. El nombre y la carpeta que quedan los adopta la sala de Archivo (resultado()).
#pragma once

#include <QDialog>

#include <string>

#include "modelo/dialogosProyecto.h"

namespace kesto {

class Avisos;
class NavegadorProyectos;
struct Modelo;

class GuardarComo : public QDialog {
    Q_OBJECT
public:
    GuardarComo(const Modelo &modelo, Avisos &avisos, QWidget *padre = nullptr);

    // Nombre y carpeta del proyecto tras la orden (los de antes si no se guardó nada).
    const ResultadoGuardarComo &resultado() const { return resultado_; }
    NavegadorProyectos &navegador() { return *navegador_; }

protected:
    void showEvent(QShowEvent *evento) override;

private:
    void guardar();

    const Modelo &modelo_;
    Avisos &avisos_;
    ResultadoGuardarComo resultado_;
    NavegadorProyectos *navegador_ = nullptr;
};

} // namespace kesto
