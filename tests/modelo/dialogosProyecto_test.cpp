// Pruebas de las reglas de las ventanas de proyecto: filtro del nombre, existencia, Destino,
// pregunta de guardar, proyecto nuevo y "Guardar" de Guardar como.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "apoyo/ficheros.h"
#include "comun/avisos.h"
#include "modelo/archivoProyecto.h"
#include "modelo/dialogosProyecto.h"
#include "modelo/generadores.h"
#include "modelo/modelo.h"

using namespace kesto;
using kesto::pruebas::DirectorioTemporal;
using kesto::pruebas::leerFichero;
namespace fs = std::filesystem;

namespace {

// Teclea en una caja de nombre como lo hace la ventana: el filtro corre al pulsar (antes de
// que el carácter entre) y al soltar (después).
struct CajaNombre {
    // texto is what the box shows. recordado is passed to controlTextoEntrada on every filter run
    // and, after the last keystroke, matches the text shown.
    std::string texto, recordado;
    // Filters on key down with the text before the character, applies the character (backspace
    // removes the last one), then filters again on key up.
    void teclear(int codigo, char caracter)
    {
        texto = controlTextoEntrada(recordado, codigo, texto);
        if (caracter == '\b') {
            if (!texto.empty()) texto.pop_back();
        } else {
            texto.push_back(caracter);
        }
        texto = controlTextoEntrada(recordado, codigo, texto);
    }
};

// Pórtico de un vano y una planta, guardable, con nombre y carpeta.
Modelo proyecto(const std::string &carpeta, const std::string &nombre)
{
    Modelo m;
    generarEstructura(m, leerMalla("600", "300", kTipoPortico, 0, false));
    m.rutaProyecto = carpeta;
    m.nombreProyecto = nombre;
    return m;
}

} // namespace

TEST(ControlTextoEntrada, QuedanLetrasCifrasGuionYSubrayado)
{
    CajaNombre caja;
    caja.teclear('A', 'a');
    caja.teclear('B', 'b');
    caja.teclear(32, ' ');     // el blanco desaparece al soltar la tecla
    EXPECT_EQ(caja.texto, "ab");
    caja.teclear('C', 'c');
    EXPECT_EQ(caja.texto, "abc");
    // The minus key keeps both '-' and '_'. The '.', ',' and '/' typed next are dropped, leaving
    // abc-_7.
    caja.teclear(kTeclaMenos, '-');
    caja.teclear(kTeclaMenos, '_');   // Mayús + la tecla del guion
    caja.teclear('7', '7');
    caja.teclear(190, '.');
    caja.teclear(188, ',');
    caja.teclear(111, '/');
    EXPECT_EQ(caja.texto, "abc-_7");
    // Backspace removes the 7, and recordado follows the text.
    caja.teclear(kTeclaRetroceso, '\b');
    EXPECT_EQ(caja.texto, "abc-_");
    EXPECT_EQ(caja.recordado, "abc-_");
}

TEST(ExisteProyecto, SinDistinguirMayusculasYNombreCompleto)
{
    const std::vector<std::string> ficheros = {"viga.kesto", "XPORTICO.kesto", "Nave.KESTO",
                                               "otro.txt"};
    struct Caso {
        const char *nombre;
        bool existe;
    };
    // Matches the name plus the .kesto extension case-insensitively, and only as a whole name:
    // "vig" misses viga.kesto, "otro" does not match otro.txt, and "" matches nothing.
    const Caso casos[] = {
        {"viga", true},      {"VIGA", true},   {"nave", true},  {"portico", false},
        {"xportico", true},  {"vig", false},   {"otro", false}, {"", false},
    };
    for (const Caso &c : casos) EXPECT_EQ(existeProyecto(ficheros, c.nombre), c.existe) << c.nombre;

    AvisosGrabados avisos;
    // Answers are used in order: none for a new name, then No and Yes for the existing one.
    avisos.respuestas = {Respuesta::No, Respuesta::Si};
    // portico is not in the list (only XPORTICO is), so it returns true without asking.
    EXPECT_TRUE(confirmarReemplazo(ficheros, "portico", avisos));
    EXPECT_TRUE(avisos.registros.empty());
    // An existing name asks a Yes/No question, and the answer decides the result.
    EXPECT_FALSE(confirmarReemplazo(ficheros, "VIGA", avisos));
    EXPECT_TRUE(confirmarReemplazo(ficheros, "VIGA", avisos));
    ASSERT_EQ(avisos.registros.size(), 2u);
    EXPECT_EQ(avisos.registros[0].texto, "El proyecto especificado ya existe, desea reemplazarlo");
    EXPECT_EQ(avisos.registros[0].botones, Botones::SiNo);
}

TEST(TextoDestino, SeparadorSoloCuandoHaceFalta)
{
    // An empty name gives the folder alone. Otherwise, a separator is added only when the folder
    // does not already end in '/' or '\\'; true as the third argument adds it regardless.
    EXPECT_EQ(textoDestino("/home/ana", ""), "/home/ana");
    EXPECT_EQ(textoDestino("/home/ana", "viga"), "/home/ana/viga.kesto");
    EXPECT_EQ(textoDestino("/", "viga"), "/viga.kesto");
    EXPECT_EQ(textoDestino("C:\\", "viga"), "C:\\viga.kesto");
    EXPECT_EQ(textoDestino("/", "viga", true), "//viga.kesto");
}

TEST(FicherosProyecto, SoloKestoOrdenados)
{
    DirectorioTemporal dir;
    // Only regular files whose extension is .kesto in any case are listed. ".kesto" alone,
    // d.kesto.bak and the directory carpeta.kesto are left out, and a missing folder gives an
    // empty list.
    for (const char *n : {"b.kesto", "A.KESTO", "c.txt", ".kesto", "d.kesto.bak"})
        std::ofstream(dir / n) << "x";
    fs::create_directory(dir / "carpeta.kesto");
    EXPECT_EQ(ficherosProyecto(dir.texto()), (std::vector<std::string>{"A.KESTO", "b.kesto"}));
    EXPECT_TRUE(ficherosProyecto(dir / "no_existe").empty());
}

TEST(PreguntaGuardar, SiNoYCancelar)
{
    DirectorioTemporal dir;
    const Modelo m = proyecto(dir.texto(), "portico");
    const fs::path fichero = dir / "portico.kesto";

    {   // Sin proyecto no se pregunta.
        AvisosGrabados avisos;
        EXPECT_TRUE(preguntaGuardar(Modelo{}, avisos));
        EXPECT_TRUE(avisos.registros.empty());
    }
    struct Caso {
        Respuesta respuesta;
        bool sigue;
        bool guardado;
    };
    // Cancel stops without saving, No goes on without saving, and Yes saves portico.kesto and goes
    // on. Yes comes last so the earlier cases still find no file. Each case asks one Yes/No/Cancel
    // question with No as the default.
    for (const Caso &c : {Caso{Respuesta::Cancelar, false, false}, Caso{Respuesta::No, true, false},
                          Caso{Respuesta::Si, true, true}}) {
        AvisosGrabados avisos;
        avisos.respuestas = {c.respuesta};
        EXPECT_EQ(preguntaGuardar(m, avisos), c.sigue);
        EXPECT_EQ(fs::exists(fichero), c.guardado);
        ASSERT_EQ(avisos.registros.size(), 1u);
        const auto &r = avisos.registros[0];
        EXPECT_EQ(r.texto, "¿Desea guardar los cambios antes de salir?");
        EXPECT_EQ(r.titulo, "K E S T O");
        EXPECT_EQ(r.botones, Botones::SiNoCancelar);
        EXPECT_EQ(r.icono, Icono::Aviso);
        EXPECT_EQ(r.porDefecto, Respuesta::No);
    }

    // Sí con una carpeta que ya no existe: el guardado falla y la orden no sigue.
    AvisosGrabados avisos;
    avisos.respuestas = {Respuesta::Si};
    EXPECT_FALSE(preguntaGuardar(proyecto(dir / "no_existe", "portico"), avisos));
    // Sí con un proyecto sin barras: avisa de que no puede guardarse y la orden sigue.
    Modelo vacio;
    vacio.nombreProyecto = "vacio";
    vacio.rutaProyecto = dir.texto();
    AvisosGrabados avisosVacio;
    avisosVacio.respuestas = {Respuesta::Si};
    // The model without bars is not written; the kMsgSinBarras warning is shown and the result is
    // still true.
    EXPECT_TRUE(preguntaGuardar(vacio, avisosVacio));
    EXPECT_EQ(avisosVacio.textos().back(), kMsgSinBarras);
}

TEST(ModeloNuevo, VacioConUnidadesYNombre)
{
    Modelo anterior = proyecto("/tmp", "viejo");
    // Settings that a new model must reset, alongside the comma mode and cover text that must
    // carry over.
    anterior.coefHipotesis(3) = 2;
    anterior.nSecciones = 1;
    anterior.hayGeomBarra = 1;
    anterior.comaDecimal = true;
    anterior.textoCaratula = "Obra";
    // Units map to their factors: m to 100 and Ton to 1000.
    const Modelo m = modeloNuevo(anterior, "nuevo", "/home", "m", "Ton", kTipoCercha);
    EXPECT_EQ(m.nNudos, 0);
    EXPECT_EQ(m.nBarras, 0);
    EXPECT_EQ(m.nSecciones, 0);
    EXPECT_EQ(m.hayGeomBarra, 0);
    EXPECT_EQ(m.coefHipotesis, Modelo::coeficientesIniciales());
    EXPECT_EQ(m.nombreProyecto, "nuevo");
    EXPECT_EQ(m.rutaProyecto, "/home");
    EXPECT_EQ(m.unidadLongitud, "m");
    EXPECT_EQ(m.factorLongitud, 100.0);
    EXPECT_EQ(m.unidadFuerza, "Ton");
    EXPECT_EQ(m.factorFuerza, 1000.0);
    EXPECT_EQ(m.tipoEstructura, kTipoCercha);
    EXPECT_TRUE(m.comaDecimal);
    EXPECT_EQ(m.textoCaratula, "Obra");
}

TEST(GuardarComo, MismoNombreSoloGuarda)
{
    DirectorioTemporal dir;
    const Modelo m = proyecto(dir.texto(), "portico");
    // Written once and then truncated to 3 bytes, so the content matches the model again only if
    // guardarComo rewrites it.
    ASSERT_EQ(escribirFicheroProyecto(m, dir / "portico.kesto"), ErrorGuardado::Ninguno);
    fs::resize_file(dir / "portico.kesto", 3);   // se nota si se vuelve a escribir

    AvisosGrabados avisos;
    avisos.respuestas = {Respuesta::Si};
    // The trailing separator is deliberate: the result reports the folder without it.
    const std::string carpeta = dir.texto() + "/";   // la misma carpeta, con separador final
    // Arguments are the model, destination text, folder, name, existing project files, a flag that
    // is true here to write the model itself, and the recorder.
    const ResultadoGuardarComo r =
        guardarComo(m, textoDestino(carpeta, "portico"), carpeta, "portico",
                    ficherosProyecto(carpeta), true, avisos);
    EXPECT_TRUE(r.cerrar);
    EXPECT_TRUE(r.guardado);
    EXPECT_EQ(r.nombre, "portico");
    EXPECT_EQ(r.carpeta, dir.texto());
    // The name exists, so the replace question is asked and answered Yes.
    EXPECT_EQ(avisos.textos(),
              std::vector<std::string>{"El proyecto especificado ya existe, desea reemplazarlo"});
    EXPECT_EQ(leerFichero(dir / "portico.kesto"), *textoFicheroProyecto(m));
    EXPECT_EQ(ficherosProyecto(dir.texto()).size(), 1u);
}

TEST(GuardarComo, OtroNombreEscribeElModelo)
{
    DirectorioTemporal dir;
    fs::create_directory(dir / "otra");
    const Modelo m = proyecto(dir.texto(), "portico");
    AvisosGrabados avisos;
    // A new name in another folder writes the model there and creates no portico.kesto in the
    // project folder.
    const std::string carpeta = dir / "otra";
    const ResultadoGuardarComo r = guardarComo(m, textoDestino(carpeta, "copia"), carpeta, "copia",
                                               ficherosProyecto(carpeta), true, avisos);
    EXPECT_TRUE(r.cerrar);
    EXPECT_TRUE(r.guardado);
    EXPECT_EQ(r.nombre, "copia");
    EXPECT_EQ(r.carpeta, carpeta);
    EXPECT_TRUE(avisos.registros.empty());
    EXPECT_EQ(leerFichero(fs::path(carpeta) / "copia.kesto"), *textoFicheroProyecto(m));
    EXPECT_FALSE(fs::exists(dir / "portico.kesto"));
}

TEST(GuardarComo, ErroresConservanNombreYCarpeta)
{
    DirectorioTemporal dir;
    const Modelo m = proyecto(dir.texto(), "portico");

    {   // Carpeta que no existe.
        AvisosGrabados avisos;
        const std::string carpeta = dir / "no_existe";
        // A missing folder still closes the window, but reports one "GUARDAR" warning and saves
        // nothing; the model's own name and folder stay in the result.
        const ResultadoGuardarComo r = guardarComo(m, textoDestino(carpeta, "copia"), carpeta,
                                                   "copia", {}, true, avisos);
        EXPECT_TRUE(r.cerrar);
        EXPECT_FALSE(r.guardado);
        EXPECT_EQ(r.nombre, "portico");
        EXPECT_EQ(r.carpeta, dir.texto());
        ASSERT_EQ(avisos.registros.size(), 1u);
        EXPECT_EQ(avisos.registros[0].titulo, "GUARDAR");
    }
    {   // Copia en otra unidad de un proyecto que nunca se guardó.
        AvisosGrabados avisos;
        // With the sixth argument false and no saved file to copy, it warns to save first and
        // writes nothing.
        const ResultadoGuardarComo r = guardarComo(m, textoDestino(dir.texto(), "copia"),
                                                   dir.texto(), "copia", {}, false, avisos);
        EXPECT_FALSE(r.guardado);
        EXPECT_EQ(r.nombre, "portico");
        ASSERT_EQ(avisos.registros.size(), 1u);
        EXPECT_EQ(avisos.registros[0].texto, "Guarde primero el archivo con la orden Guardar...");
        EXPECT_EQ(avisos.registros[0].titulo, "GUARDAR");
        EXPECT_EQ(avisos.registros[0].icono, Icono::Aviso);
        EXPECT_FALSE(fs::exists(dir / "copia.kesto"));
    }
    {   // Respuesta No a reemplazar: nada cambia y la ventana sigue abierta.
        AvisosGrabados avisos;
        avisos.respuestas = {Respuesta::No};
        // COPIA.kesto matches "copia" case-insensitively; answering No keeps the window open.
        const ResultadoGuardarComo r = guardarComo(m, "x", dir.texto(), "copia",
                                                   {"COPIA.kesto"}, true, avisos);
        EXPECT_FALSE(r.cerrar);
        EXPECT_FALSE(r.guardado);
        EXPECT_EQ(r.nombre, "portico");
    }
    {   // Destino vacío: "Faltan datos"; nombre vacío: nada.
        AvisosGrabados avisos;
        // An empty destination warns "Faltan datos"; an empty name returns without any warning.
        EXPECT_FALSE(guardarComo(m, "", dir.texto(), "copia", {}, true, avisos).cerrar);
        EXPECT_FALSE(guardarComo(m, "x", dir.texto(), "", {}, true, avisos).cerrar);
        EXPECT_EQ(avisos.textos(), std::vector<std::string>{"Faltan datos"});
    }
}

TEST(GuardarComo, CopiaDelUltimoGuardado)
{
    DirectorioTemporal dir;
    Modelo m = proyecto(dir.texto(), "portico");
    AvisosGrabados avisosGuardar;
    // saveFile writes portico.kesto, and its content is kept as the expected copy.
    ASSERT_TRUE(saveFile(m, avisosGuardar));
    const std::string guardado = leerFichero(dir / "portico.kesto");
    m.coordNudo(1, 2) = 12345;   // un cambio sin guardar no pasa a la copia

    AvisosGrabados avisos;
    // With false as the sixth argument, the saved file is copied, so the coordinate change made
    // after saving does not reach copia.kesto.
    const ResultadoGuardarComo r = guardarComo(m, textoDestino(dir.texto(), "copia"), dir.texto(),
                                               "copia", {}, false, avisos);
    EXPECT_TRUE(r.guardado);
    EXPECT_EQ(r.nombre, "copia");
    EXPECT_TRUE(avisos.registros.empty());
    EXPECT_EQ(leerFichero(dir / "copia.kesto"), guardado);
}
