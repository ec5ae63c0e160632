// avisos.h — mensajes al usuario a través de una interfaz inyectada: cuadros de mensaje,
// preguntas y pitido. La ventana usa QMessageBox; las pruebas, AvisosGrabados.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace kesto {

enum class Icono { Ninguno, Aviso, Informacion };
enum class Botones { Aceptar, AceptarCancelar, SiNo, SiNoCancelar };
enum class Respuesta { Aceptar, Cancelar, Si, No };

// Título de un cuadro para el que no se da otro.
inline constexpr const char *kTituloPrograma = "KESTO";

class Avisos {
public:
    virtual ~Avisos() = default;
    // Cuadro con el botón Aceptar. Textos en UTF-8.
    virtual void mensaje(const std::string &texto, const std::string &titulo = kTituloPrograma,
                         Icono icono = Icono::Ninguno) = 0;
    virtual Respuesta pregunta(const std::string &texto, const std::string &titulo, Botones botones,
                               Icono icono, Respuesta porDefecto) = 0;
    virtual void pitido() = 0;
};

// Implementación para pruebas: guarda cada aviso en orden y responde según un guion.
class AvisosGrabados : public Avisos {
public:
    struct Registro {
        enum class Tipo { Mensaje, Pregunta, Pitido } tipo;
        std::string texto;
        std::string titulo;
        Icono icono = Icono::Ninguno;
        Botones botones = Botones::Aceptar;
        Respuesta porDefecto = Respuesta::Aceptar;
    };

    void mensaje(const std::string &texto, const std::string &titulo, Icono icono) override
    {
        registros.push_back({Registro::Tipo::Mensaje, texto, titulo, icono, Botones::Aceptar,
                             Respuesta::Aceptar});
    }
    Respuesta pregunta(const std::string &texto, const std::string &titulo, Botones botones,
                       Icono icono, Respuesta porDefecto) override
    {
        registros.push_back({Registro::Tipo::Pregunta, texto, titulo, icono, botones, porDefecto});
        if (respuestas.empty()) return porDefecto;
        const Respuesta r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    void pitido() override
    {
        registros.push_back({Registro::Tipo::Pitido, {}, {}, Icono::Ninguno, Botones::Aceptar,
                             Respuesta::Aceptar});
    }

    // Solo los textos de los mensajes y preguntas, en orden.
    std::vector<std::string> textos() const
    {
        std::vector<std::string> t;
        for (const auto &r : registros)
            if (r.tipo != Registro::Tipo::Pitido) t.push_back(r.texto);
        return t;
    }

    std::vector<Registro> registros;
    std::deque<Respuesta> respuestas;  // guion de respuestas a las preguntas
};

// Implementación para la línea de órdenes: escribe "TITULO: texto" en la salida de errores.
class AvisosConsola : public Avisos {
public:
    void mensaje(const std::string &texto, const std::string &titulo, Icono icono) override;
    Respuesta pregunta(const std::string &texto, const std::string &titulo, Botones botones,
                       Icono icono, Respuesta porDefecto) override;
    void pitido() override {}
};

} // namespace kesto
