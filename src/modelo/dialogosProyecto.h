// dialogosProyecto.h — reglas de las ventanas de proyecto (Nuevo, Abrir, Guardar como, Salir):
// filtro del nombre, prueba de existencia, texto de Destino, pregunta de guardar, proyecto
// nuevo y "Guardar" de Guardar como. Las ventanas solo leen sus controles y llaman aquí.
#pragma once

#include <string>
#include <vector>

namespace kesto {

class Avisos;
struct Modelo;

inline constexpr const char *kExtensionProyecto = ".kesto";
inline constexpr const char *kPreguntaGuardar = "¿Desea guardar los cambios antes de salir?";
inline constexpr const char *kTituloPreguntaGuardar = "K E S T O";
inline constexpr const char *kPreguntaReemplazar =
    "El proyecto especificado ya existe, desea reemplazarlo";
inline constexpr const char *kMsgNoHayDisco = "No hay disco";
inline constexpr const char *kTituloDisco = "D R I V E";
inline constexpr const char *kMsgFaltanDatosDestino = "Faltan datos";
inline constexpr const char *kMsgGuardePrimero = "Guarde primero el archivo con la orden Guardar...";
inline constexpr const char *kMsgNoCopiarCD = "No es posible copiar en CD";
inline constexpr const char *kMsgDiscoProtegido = "Disco protegido";

// Códigos de tecla del filtro de nombres (letras y cifras usan su código ASCII en mayúscula).
inline constexpr int kTeclaRetroceso = 8;
inline constexpr int kTeclaSuprimir = 46;
inline constexpr int kTeclaMenos = 189;

// Filtro controlTextoEntrada: con una letra, una cifra, retroceso, suprimir o la tecla del
// guion, el texto actual pasa a ser el recordado; con cualquier otra tecla vuelve el recordado.
// Devuelve el texto que debe quedar en la caja.
std::string controlTextoEntrada(std::string &recordado, int codigoTecla,
                                const std::string &actual);

// Cierto si entre los ficheros hay uno que, sin distinguir mayúsculas, se llama nombre ".kesto".
bool existeProyecto(const std::vector<std::string> &ficheros, const std::string &nombre);
// Prueba de existencia con su pregunta: falso si el proyecto existe y el usuario no lo reemplaza.
bool confirmarReemplazo(const std::vector<std::string> &ficheros, const std::string &nombre,
                        Avisos &avisos);

// Texto de Destino: la carpeta si no hay nombre; si no, carpeta, separador (salvo que ya termine
// en uno, o siempre con separadorSiempre) y nombre ".kesto".
std::string textoDestino(const std::string &carpeta, const std::string &nombre,
                         bool separadorSiempre = false);

// Ficheros ".kesto" (sin distinguir mayúsculas) de la carpeta, por orden alfabético; vacío si
// no se puede leer.
std::vector<std::string> ficherosProyecto(const std::string &carpeta);

// Pregunta de guardar antes de Nuevo, Abrir, Salir o de cerrar la ventana, si hay proyecto.
// Sí guarda y sigue; No sigue sin guardar; Cancelar (o Escape) abandona la orden. Si el
// guardado falla con un modelo que sí podía guardarse, la orden también se abandona para no
// perder los cambios. Devuelve si la orden puede seguir.
bool preguntaGuardar(const Modelo &m, Avisos &avisos);

// Modelo de un proyecto nuevo (crearProyecto): sin nudos, barras, secciones ni cargas, con los
// coeficientes (1, 0, ..., 0), el nombre, la carpeta y las unidades dados. Conserva del anterior
// el separador decimal, el texto de la carátula y el control del cálculo.
Modelo modeloNuevo(const Modelo &anterior, const std::string &nombre, const std::string &carpeta,
                   const std::string &unidadLongitud, const std::string &unidadFuerza,
                   int tipoEstructura);

// "Guardar" de la ventana Guardar como.
struct ResultadoGuardarComo {
    bool cerrar = false;      // la ventana se cierra
    bool guardado = false;    // el fichero nuevo quedó escrito o copiado
    std::string nombre;       // nombre y carpeta del proyecto tras la orden
    std::string carpeta;
};
// escribeModelo: la unidad elegida escribe el modelo (siempre fuera de los sistemas con letras de
// unidad; en ellos, solo la unidad C). Si no, copia el fichero guardado la última vez. Tras un
// error, nombre y carpeta vuelven a los de antes.
ResultadoGuardarComo guardarComo(const Modelo &m, const std::string &destino,
                                 const std::string &carpeta, const std::string &nombre,
                                 const std::vector<std::string> &ficherosCarpeta,
                                 bool escribeModelo, Avisos &avisos);

} // namespace kesto
