// formularioSeccion.h — estado y reglas de la ventana DesignarSeccion, sin Qt: el texto y el valor
// de cada caja numérica, las casillas, las listas y el número de sección en pantalla. La ventana
// pasa cada suceso (tecla, casilla, lista, botón) a una de estas rutinas y vuelve a pintar sus
// controles con el estado que queda.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "modelo/matriz.h"

namespace kesto {

struct Modelo;
class Avisos;

// Cajas numéricas de la ventana.
enum class Caja {
    ModElas, Alfa, LimEla,              // material
    Altura, Base, AreaCable,            // rectángulo y cable
    Canto, Ancho, CanAlm, EspAlm, EspAlaSup, EspAlaIn,
    Area, FForma, Peso,
    MomIner, ModResX, RadGirX,          // plano de flexión
    MomInerY, ModResY, RadGirY,         // plano perpendicular
};
inline constexpr int kNumeroCajas = 21;

// Casillas de tipo; el código de la sección es el índice más uno.
enum class TipoSeccion { Rectangular, Perfil, VigaArmada, Cable };

struct CajaNumerica {
    std::string texto;
    double valor = 0;
};

inline constexpr const char *kSufijoTituloSeccion = "         UNIDADES:  kN cm";
inline constexpr const char *kNoNecesario = "No necesario";
inline constexpr const char *kTituloCatalogo = "SECCIONES";
inline constexpr const char *kMsgFaltaCatalogo = "No se encuentra el archivo Perfiles.txt ";
inline constexpr const char *kMsgFaltanDatos = "Faltan datos por completar";
inline constexpr const char *kMsgFaltanDatosViga = "Faltan datos por completar en VIGA ARMADA";
inline constexpr const char *kMsgFaltanDatosRectangulo =
    "Faltan datos de la seccion rectangular por completar";
inline constexpr const char *kMsgFaltaAreaCable = "Falta el area de la seccion cable por completar";
inline constexpr const char *kMsgNoSePuedeGuardar =
    "No se puede guardar la sección. Faltan datos por completar.";
inline constexpr const char *kMsgNoHaySecciones = "No hay secciones definidas";
inline constexpr const char *kMsgNoHaySeccionesGuardadas = "No hay secciones guardadas";
inline constexpr const char *kMsgSeccionNoGuardada = "Esta sección no está guardada";
inline constexpr const char *kMsgNingunaGuardada = "Aún no ha guardado ninguna sección";
inline constexpr int kLongitudDescripcion = 8;

// Los primeros n caracteres (no bytes) de un texto UTF-8.
std::string recortarCaracteres(const std::string &texto, std::size_t n);

class FormularioSeccion {
public:
    // carpetasCatalogo: dónde se busca "Perfiles.txt", en orden.
    FormularioSeccion(Avisos &avisos, bool comaDecimal,
                      std::vector<std::filesystem::path> carpetasCatalogo);

    // Apertura: con secciones muestra la activa (o la 1); sin ellas, el número 0 y todo vacío.
    void abrir(const Modelo &m, int seccionActiva);

    // Sucesos de los controles.
    void editar(Caja caja, const std::string &texto);
    void editarDescripcion(const std::string &texto);
    void elegirMaterial(int indice);
    void marcarTipo(TipoSeccion tipo, bool marcado);
    void marcarPlanoFlexion(bool marcado);
    void calcularVigaArmada();
    void elegirFamilia(int indice);
    void elegirPerfil(int indice);
    void anterior(const Modelo &m);
    void siguiente(const Modelo &m);
    void elegirSeccion(const Modelo &m, int indice);
    void nuevaSeccion(const Modelo &m);
    void copiarSeccion(const Modelo &m);

    // Órdenes que cambian el modelo. Devuelven si el modelo ha cambiado; cerrar dice si la
    // ventana se cierra. seccionActiva se fija como manda cada orden.
    struct Resultado {
        bool cambiado = false;
        bool cerrar = false;
    };
    Resultado ordenGuardar(Modelo &m, int &seccionActiva);
    Resultado ordenAceptar(Modelo &m, int &seccionActiva);
    Resultado ordenAsignar(Modelo &m, const Vector<std::int32_t> &barraSel, int nBarrasSel,
                           int &seccionActiva);
    // Pregunta antes de borrar.
    Resultado ordenEliminar(Modelo &m);

    bool chequeoCajas() const;
    // Comprueba la ventana y la guarda como la sección del número en pantalla; si una
    // comprobación falla muestra su mensaje y no guarda nada.
    bool guardarSeccion(Modelo &m);
    void cargarSeccion(const Modelo &m, int n);

    // Estado para pintar la ventana.
    const CajaNumerica &caja(Caja c) const { return cajas_[static_cast<std::size_t>(c)]; }
    const std::string &descripcion() const { return descripcion_; }
    bool tipo(TipoSeccion t) const { return tipos_[static_cast<std::size_t>(t)]; }
    bool planoFlexion() const { return planoFlexion_; }
    bool planoFlexionVisible() const { return !tipo(TipoSeccion::Rectangular); }
    int numero() const { return numero_; }
    // aparienciaCajas: los datos se pueden tocar cuando hay un número de sección en pantalla.
    bool habilitado() const { return numero_ != 0; }
    int material() const { return material_; }
    double densidad() const { return densidad_; }
    const std::vector<std::string> &familias() const { return familias_; }
    const std::vector<std::string> &perfiles() const { return perfiles_; }
    const std::vector<std::string> &secciones() const { return secciones_; }
    int familia() const { return familia_; }
    int perfil() const { return perfil_; }
    int seccionElegida() const { return seccionElegida_; }
    bool comaDecimal() const { return comaDecimal_; }

private:
    CajaNumerica &cajaMut(Caja c) { return cajas_[static_cast<std::size_t>(c)]; }
    // Suceso de cambio de texto de una caja: la regla de la caja y lo que dispara.
    void ponerTexto(Caja c, const std::string &texto);
    void ponerValorYTexto(Caja c, double valor, const std::string &texto);
    void ponerDescripcion(const std::string &texto);
    void alCambiarTipo(TipoSeccion t);
    void borrarCajas();
    void inicializarCajas();
    void rellenarListaSecciones(const Modelo &m);
    void perderSelecciones();
    void leerListaFamilias();
    void calculoRectangulo();
    void rellenarCable();
    void intercambiarPlanos();
    std::string formato(double valor, const char *patron) const;
    std::string texto(double valor) const;
    const char *mensajeComprobacion() const;

    Avisos &avisos_;
    bool comaDecimal_ = false;
    std::vector<std::filesystem::path> carpetasCatalogo_;

    std::array<CajaNumerica, kNumeroCajas> cajas_{};
    std::string descripcion_;
    std::array<bool, 4> tipos_{};
    bool planoFlexion_ = false;
    int numero_ = 0;
    int material_ = -1;
    double densidad_ = 0;
    std::vector<std::string> familias_;
    std::vector<std::string> perfiles_;
    std::vector<std::string> secciones_;
    int familia_ = -1;
    int perfil_ = -1;
    int seccionElegida_ = -1;
};

} // namespace kesto
