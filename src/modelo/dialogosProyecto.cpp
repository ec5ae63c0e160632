// dialogosProyecto.cpp — reglas de las ventanas de proyecto.
#include "modelo/dialogosProyecto.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "comun/avisos.h"
#include "comun/ficheroSeguro.h"
#include "modelo/archivoProyecto.h"
#include "modelo/modelo.h"

namespace kesto {

namespace fs = std::filesystem;

namespace {

// Lower-cases only the ASCII letters A to Z; every other byte, accented letters and UTF-8 bytes
// included, is returned unchanged.
char minuscula(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Compares two names byte by byte without regard to ASCII case, so "Viga.KESTO" equals
// "viga.kesto"; strings of different length are never equal.
bool igualesSinMayusculas(const std::string &a, const std::string &b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [](char x, char y) { return minuscula(x) == minuscula(y); });
}

bool terminaEnSeparador(const std::string &carpeta)
{
    return !carpeta.empty() && (carpeta.back() == '/' || carpeta.back() == '\\');
}

// Carpeta en forma comparable: normalizada y sin separador final (salvo la raíz).
fs::path formaComparable(const std::string &carpeta)
{
    fs::path p = fs::path(carpeta).lexically_normal();
    if (p.has_relative_path() && !p.has_filename()) p = p.parent_path();
    return p;
}

bool mismaCarpeta(const std::string &a, const std::string &b)
{
    // An empty folder only matches another empty folder, so the current directory is never treated
    // as equal to an explicit path.
    if (a.empty() || b.empty()) return a == b;
    std::error_code ec1, ec2;
    const fs::path pa = fs::absolute(formaComparable(a), ec1);
    const fs::path pb = fs::absolute(formaComparable(b), ec2);
    // If either path cannot be made absolute, the comparison falls back to the two normalised
    // relative forms.
    if (ec1 || ec2) return formaComparable(a) == formaComparable(b);
    return pa == pb;
}

// Copia el fichero guardado la última vez; devuelve el mensaje de error, vacío si copió.
std::string copiarUltimoGuardado(const fs::path &origen, const fs::path &destino)
{
    std::error_code ec;
    // A missing source, or one that is not a regular file, means the project was never saved, so
    // there is nothing to copy.
    if (!fs::is_regular_file(origen, ec)) return kMsgGuardePrimero;
    std::ifstream f(origen, std::ios::binary);
    if (!f) return kMsgNoCopiarCD;
    const std::string contenido((std::istreambuf_iterator<char>(f)), {});
    if (f.bad()) return kMsgNoCopiarCD;
    const ResultadoEscritura r = escribirFicheroSeguro(destino, contenido);
    if (r) return {};
    switch (r.codigoError) {
    case EACCES:
    case EPERM:
    case EROFS: return kMsgDiscoProtegido;
    case ENOENT:
    case ENOTDIR: return kMsgNoCopiarCD;
    default: return "No se ha podido copiar el fichero en " + destino.string() + ".";
    }
}

} // namespace

// Keeps a name box limited to accepted keys. A letter, digit, backspace, delete or minus key
// stores the current text and leaves it. Any other key, such as '*', returns the stored text and
// so undoes that keystroke. Letters are tested by their upper-case codes only.
std::string controlTextoEntrada(std::string &recordado, int codigoTecla,
                                const std::string &actual)
{
    const bool letra = codigoTecla >= 'A' && codigoTecla <= 'Z';
    const bool cifra = codigoTecla >= '0' && codigoTecla <= '9';
    if (letra || cifra || codigoTecla == kTeclaRetroceso ||
        codigoTecla == kTeclaSuprimir || codigoTecla == kTeclaMenos) {
        recordado = actual;
        return actual;
    }
    return recordado;
}

bool existeProyecto(const std::vector<std::string> &ficheros, const std::string &nombre)
{
    // The project extension is appended before comparing, so "viga" matches a listed "VIGA.kesto".
    const std::string buscado = nombre + kExtensionProyecto;
    return std::any_of(ficheros.begin(), ficheros.end(),
                       [&](const std::string &f) { return igualesSinMayusculas(f, buscado); });
}

bool confirmarReemplazo(const std::vector<std::string> &ficheros, const std::string &nombre,
                        Avisos &avisos)
{
    if (!existeProyecto(ficheros, nombre)) return true;
    return avisos.pregunta(kPreguntaReemplazar, kTituloPrograma, Botones::SiNo, Icono::Aviso,
                           Respuesta::No) == Respuesta::Si;
}

// With the default separadorSiempre, folder "proy/" and name "a" give "proy/a.kesto", and folder
// "proy" gives the same text; with separadorSiempre, "proy/" gives "proy//a.kesto".
std::string textoDestino(const std::string &carpeta, const std::string &nombre,
                         bool separadorSiempre)
{
    if (nombre.empty()) return carpeta;
    std::string t = carpeta;
    if (separadorSiempre || !terminaEnSeparador(carpeta)) t += '/';
    return t + nombre + kExtensionProyecto;
}

std::vector<std::string> ficherosProyecto(const std::string &carpeta)
{
    std::vector<std::string> lista;
    std::error_code ec;
    // An empty folder is read as the current directory; any error opening it yields an empty list,
    // not an exception.
    fs::directory_iterator it(carpeta.empty() ? fs::path(".") : fs::path(carpeta), ec);
    if (ec) return lista;
    const std::string ext = kExtensionProyecto;
    for (const fs::directory_entry &e : it) {
        std::error_code ecTipo;
        if (!e.is_regular_file(ecTipo)) continue;
        const std::string n = e.path().filename().string();
        // The name must be longer than the extension, so a file called just ".kesto" is skipped.
        if (n.size() > ext.size() && igualesSinMayusculas(n.substr(n.size() - ext.size()), ext))
            lista.push_back(n);
    }
    // Sorting uses the same ASCII case folding, so "b.kesto" sorts after "A.kesto".
    std::sort(lista.begin(), lista.end(), [](const std::string &a, const std::string &b) {
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [](char x, char y) { return minuscula(x) < minuscula(y); });
    });
    return lista;
}

bool preguntaGuardar(const Modelo &m, Avisos &avisos)
{
    // Without a project name there is nothing to save, and the command goes on without asking.
    if (m.nombreProyecto.empty()) return true;
    const Respuesta r = avisos.pregunta(kPreguntaGuardar, kTituloPreguntaGuardar,
                                        Botones::SiNoCancelar, Icono::Aviso, Respuesta::No);
    if (r == Respuesta::Cancelar) return false;
    if (r != Respuesta::Si) return true;
    // A model with fewer than two nodes or with no bars counts as not saveable, and the command
    // goes on even though saveFile failed; only a failed save of a saveable model stops the
    // command.
    const bool guardable = m.nNudos >= 2 && m.nBarras > 0;
    return saveFile(m, avisos) || !guardable;
}

Modelo modeloNuevo(const Modelo &anterior, const std::string &nombre, const std::string &carpeta,
                   const std::string &unidadLongitud, const std::string &unidadFuerza,
                   int tipoEstructura)
{
    Modelo m;
    m.comaDecimal = anterior.comaDecimal;
    m.comaDecimalSistema = anterior.comaDecimalSistema;
    m.textoCaratula = anterior.textoCaratula;
    m.tipoCalculo = anterior.tipoCalculo;
    m.nPasos = anterior.nPasos;
    m.unidadLongitud = unidadLongitud;
    m.factorLongitud = factorDeLongitud(unidadLongitud);
    m.unidadFuerza = unidadFuerza;
    m.factorFuerza = factorDeFuerza(unidadFuerza);
    // A zero factor marks a unit that was not recognised; the unit then falls back to cm or kN
    // with its matching factor.
    if (m.factorLongitud == 0.0) {
        m.unidadLongitud = "cm";
        m.factorLongitud = kFactorCm;
    }
    if (m.factorFuerza == 0.0) {
        m.unidadFuerza = "kN";
        m.factorFuerza = kFactorKN;
    }
    m.nombreProyecto = nombre;
    m.rutaProyecto = carpeta;
    m.tipoEstructura = tipoEstructura;
    return m;
}

ResultadoGuardarComo guardarComo(const Modelo &m, const std::string &destino,
                                 const std::string &carpeta, const std::string &nombre,
                                 const std::vector<std::string> &ficherosCarpeta,
                                 bool escribeModelo, Avisos &avisos)
{
    // The result starts with the current name and folder, so every early return and every failed
    // save report them unchanged.
    ResultadoGuardarComo r{false, false, m.nombreProyecto, m.rutaProyecto};
    if (destino.empty()) {
        avisos.mensaje(kMsgFaltanDatosDestino);
        return r;
    }
    // An empty name returns with cerrar false, and no message is shown, so the window stays open.
    if (nombre.empty()) return r;
    if (!confirmarReemplazo(ficherosCarpeta, nombre, avisos)) return r;
    r.cerrar = true;

    // The same name in the same folder is an ordinary save; the name is compared with case, while
    // the folders are compared with mismaCarpeta.
    if (nombre == m.nombreProyecto && mismaCarpeta(carpeta, m.rutaProyecto)) {
        r.guardado = saveFile(m, avisos);
        return r;
    }
    const fs::path rutaVieja = textoDestino(m.rutaProyecto, m.nombreProyecto);
    const fs::path rutaNueva = textoDestino(carpeta, nombre);
    if (escribeModelo) {
        // The write uses a copy carrying the new name and folder, so m itself is not changed here;
        // the caller takes the new name from the result.
        Modelo copia = m;
        copia.nombreProyecto = nombre;
        copia.rutaProyecto = carpeta;
        r.guardado = guardarProyectoEn(copia, rutaNueva.string(), avisos);
    } else {
        // Without a project name there is no earlier file to copy, so the guard-first message is
        // shown directly.
        const std::string error = m.nombreProyecto.empty()
                                      ? std::string(kMsgGuardePrimero)
                                      : copiarUltimoGuardado(rutaVieja, rutaNueva);
        if (!error.empty()) avisos.mensaje(error, kTituloGuardar, Icono::Aviso);
        r.guardado = error.empty();
    }
    if (r.guardado) {
        r.nombre = nombre;
        r.carpeta = carpeta;
    }
    return r;
}

} // namespace kesto
