// avisosQt.h — avisos al usuario con cuadros de mensaje de Qt y el pitido del sistema.
#pragma once

#include "comun/avisos.h"

class QWidget;

namespace kesto {

class AvisosQt : public Avisos {
public:
    // Los cuadros se muestran centrados sobre padre (puede ser nulo).
    explicit AvisosQt(QWidget *padre = nullptr) : padre_(padre) {}

    void mensaje(const std::string &texto, const std::string &titulo, Icono icono) override;
    Respuesta pregunta(const std::string &texto, const std::string &titulo, Botones botones,
                       Icono icono, Respuesta porDefecto) override;
    void pitido() override;

private:
    QWidget *padre_;
};

} // namespace kesto
