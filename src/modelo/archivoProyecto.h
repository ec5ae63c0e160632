// archivoProyecto.h — fichero de proyecto ".kesto": escritura (saveFile) y lectura (cargarFichero).
// Texto Windows-1252 con líneas CR LF, un dato por línea; valores en unidades internas (kp, cm).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kesto {

class Avisos;
struct Modelo;

// Mensajes y títulos del fichero de proyecto.
inline constexpr const char *kMsgSinBarras =
    "Para guardar el fichero se debe introducir al menos una barra";
inline constexpr const char *kTituloGeometria = "Geometría";
inline constexpr const char *kMsgNoExiste = "No existe el fichero indicado";
inline constexpr const char *kMsgFicheroIncorrecto = "Fichero incorrecto o manipulado";
inline constexpr const char *kTituloAbrir = "ABRIR";
inline constexpr const char *kTituloGuardar = "GUARDAR";
inline constexpr const char *kMsgVersionDistinta =
    "El archivo de datos ha sido generado con una versión distinta";
inline constexpr const char *kMsgVersionNoCompatible =
    " que no es compatible con esta versión de KESTO-2D ";
inline constexpr const char *kMsgVersionPuedeQueNo =
    " y puede que no sea compatible con esta versión de KESTO-2D ";

// Número de nudos más alto que se acepta al leer (la matriz de adyacencia crece con su cuadrado).
inline constexpr int kMaxNudosFichero = 5000;
// Número de barras más alto que se acepta al leer (lo que la biblioteca puede guardar en memoria).
inline constexpr int kMaxBarrasFichero = 20000;

// Por qué no se pudo escribir un fichero de proyecto.
enum class ErrorGuardado {
    Ninguno,
    SinPermiso,          // carpeta o fichero protegidos contra escritura
    SoloLectura,         // el fichero existe y es de solo lectura: no se sustituye
    SinEspacio,          // el disco está lleno
    NoEsFichero,         // hay una carpeta (u otra cosa) con ese nombre
    RutaNoValida,        // la carpeta no existe
    ValorNoNumerico,     // el modelo tiene un número no finito; no se escribe
    ModeloIncoherente,   // algún recuento supera el tamaño de su matriz
    Escritura,           // cualquier otro fallo al crear, escribir o renombrar
};

// Contenido completo del fichero, ya en Windows-1252 y con CR LF; vacío si el modelo no puede
// escribirse (número no finito o recuento mayor que su matriz; el motivo en *error).
std::optional<std::string> textoFicheroProyecto(const Modelo &m, ErrorGuardado *error = nullptr);

// Escribe el modelo en ruta sin mostrar nada: primero a un fichero temporal de la misma carpeta
// y después lo renombra sobre el antiguo, que queda intacto si algo falla. Sigue los enlaces
// simbólicos, conserva los permisos y no sustituye un fichero de solo lectura.
ErrorGuardado escribirFicheroProyecto(const Modelo &m, const std::string &ruta);

// Ruta del fichero del proyecto abierto: rutaProyecto / nombreProyecto ".kesto".
std::string rutaFicheroProyecto(const Modelo &m);

// Guarda el modelo en ruta. Sin dos nudos y una barra avisa ("Geometría") y no escribe nada;
// si no puede escribirse avisa con el título "GUARDAR". Devuelve si el fichero quedó escrito.
bool guardarProyectoEn(const Modelo &m, const std::string &ruta, Avisos &avisos);

// Guarda el modelo en su fichero de proyecto (rutaFicheroProyecto).
bool saveFile(const Modelo &m, Avisos &avisos);

// Lee el fichero ruta en el modelo, con carpeta y nombre como rutaProyecto y nombreProyecto.
// Todo fallo se avisa con su motivo ("Fichero incorrecto o manipulado: ..." y la línea cuando
// se sabe); nudos de barra fuera de rango y códigos de apoyo distintos de 0 y 1 son fallos.
// Descripciones de sección y carátula largas se recortan a 8 y 255 caracteres.
// Lee sobre una copia y solo la adopta si la lectura termina bien; si falla, el modelo queda
// como estaba salvo nombre y carpeta vacíos, hayResultados a 0 y, si el fichero termina antes
// de tiempo, nNudos y nBarras a 0. Devuelve si la lectura tuvo éxito.
bool cargarFichero(Modelo &m, const std::string &ruta, const std::string &carpeta,
                   const std::string &nombre, Avisos &avisos);

// Lo mismo que cargarFichero con el contenido del fichero ya en memoria (sin tocar nombre ni
// carpeta del proyecto); para las pruebas de la lectura con datos al azar.
bool cargarTextoProyecto(Modelo &m, std::string_view contenido, Avisos &avisos);

// Abre el fichero rutaFichero: su carpeta (absoluta) y su nombre sin extensión pasan a ser
// rutaProyecto y nombreProyecto. Para la línea de órdenes y la ventana principal.
bool abrirProyecto(Modelo &m, const std::string &rutaFichero, Avisos &avisos);

} // namespace kesto
