// Ventana de secciones sin Qt: materiales, reglas de las cajas, rectángulo, viga armada, cable,
// perfiles del catálogo, cambio de plano, guardar con sus mensajes, navegación, copia y borrado.
#include <gtest/gtest.h>

#include <cmath>

#include "apoyo/ficheros.h"
#include "calculo/fabricaModelos.h"
#include "comun/avisos.h"
#include "comun/formato.h"
#include "modelo/modelo.h"
#include "secciones/asignacion.h"
#include "secciones/formularioSeccion.h"
#include "secciones/materiales.h"
#include "secciones/propiedades.h"

namespace kesto {
namespace {

namespace fs = std::filesystem;
using pruebas::DirectorioTemporal;

// Exercises the section window's logic without a GUI through the Banco fixture, which holds a
// recording notice sink, a model and a bar selection. Each test scripts user actions such as
// choosing a material, marking a type, editing boxes, saving, navigating, copying, assigning or
// deleting. It then checks the shown text and stored value of boxes, the notices in the order they
// were raised, and the model's section property table and bar definitions. Stress boxes are shown
// in kN but store kp, which is why kKp appears in expected values. Catalogue profiles are read
// from kDatos unless a test passes other folders.
const fs::path kDatos = fs::path(KESTO_DIR_EJEMPLOS) / ".." / "datos";
// One kN is 1000/9.81 kp (about 101.94), so a value typed in kN/cm2 is compared as shown·kKp. For
// example, 21000 kN/cm2 is stored as about 2.14E+06 kp/cm2.
constexpr double kKp = 1000 / 9.81;

// Finds a material's position in materiales() by exact name, because elegirMaterial takes an
// index. A miss records a non-fatal failure and returns -1, so the test goes on and the failure
// points at the name.
int indiceMaterial(const std::string &nombre)
{
    const auto lista = materiales();
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (nombre == lista[i].nombre) return static_cast<int>(i);
    ADD_FAILURE() << nombre;
    return -1;
}

// Same lookup over the family and profile lists that the form exposes, since elegirFamilia and
// elegirPerfil also take positions.
int indiceDe(const std::vector<std::string> &lista, const std::string &nombre)
{
    for (std::size_t i = 0; i < lista.size(); ++i)
        if (lista[i] == nombre) return static_cast<int>(i);
    ADD_FAILURE() << nombre;
    return -1;
}

// Ventana abierta sobre un modelo con n barras; el catálogo es el del programa.
struct Banco {
    // Builds barras+1 nodes 100 apart on the x axis and joins consecutive ones. Banco(3) gives
    // nodes at 0, 100, 200 and 300 and bars 1-2, 2-3 and 3-4. The selection gets one slot per bar,
    // and the window opens with active section 0, meaning none. The coma flag makes the form
    // format and parse with a decimal comma. avisos must stay declared before f, because f is
    // built from it in the initializer list.
    explicit Banco(int barras = 0, bool coma = false, std::vector<fs::path> carpetas = {kDatos})
        : f(avisos, coma, std::move(carpetas))
    {
        pruebas::FabricaModelo fab;
        for (int i = 0; i <= barras; ++i) fab.nudo(100.0 * i, 0);
        for (int i = 1; i <= barras; ++i) fab.barra(i, i + 1, 0);
        m = fab.construir();
        sel.recrear(barras);
        f.abrir(m, 0);
    }
    // t is the text the box shows and v is the value it stores; the two can differ in units and
    // rounding.
    std::string t(Caja c) const { return f.caja(c).texto; }
    double v(Caja c) const { return f.caja(c).valor; }

    // Data for the reference I-beam: depth 50, width 20, flanges 1.5, web 1, so the web depth is
    // 50 − 1.5 − 1.5 = 47. Editing alone computes nothing; the properties appear only after
    // calcularVigaArmada.
    void vigaArmada(const std::string &material = "Acero S275 (A44)")
    {
        f.nuevaSeccion(m);
        f.elegirMaterial(indiceMaterial(material));
        f.marcarTipo(TipoSeccion::VigaArmada, true);
        f.editar(Caja::Canto, "50");
        f.editar(Caja::Ancho, "20");
        f.editar(Caja::EspAlaSup, "1.5");
        f.editar(Caja::EspAlaIn, "1.5");
        f.editar(Caja::EspAlm, "1");
        f.calcularVigaArmada();
    }
    // The family and profile lists are filled once the Perfil type is marked, so both lookups must
    // come after marcarTipo.
    void perfil(const std::string &familia, const std::string &nombre)
    {
        f.nuevaSeccion(m);
        f.elegirMaterial(indiceMaterial("Acero S275 (A44)"));
        f.marcarTipo(TipoSeccion::Perfil, true);
        f.elegirFamilia(indiceDe(f.familias(), familia));
        f.elegirPerfil(indiceDe(f.perfiles(), nombre));
    }
    // Base and height are passed as text so a test can leave one of them empty.
    void rectangulo(const std::string &base, const std::string &altura)
    {
        f.nuevaSeccion(m);
        f.elegirMaterial(indiceMaterial("Hormigon HA25"));
        f.marcarTipo(TipoSeccion::Rectangular, true);
        f.editar(Caja::Base, base);
        f.editar(Caja::Altura, altura);
    }
    void cable(const std::string &area)
    {
        f.nuevaSeccion(m);
        f.elegirMaterial(indiceMaterial("Acero S355 (A52)"));
        f.marcarTipo(TipoSeccion::Cable, true);
        f.editar(Caja::AreaCable, area);
    }
    // ordenGuardar may update activa through its reference, and only the changed flag is returned
    // to tests.
    bool guardar() { return f.ordenGuardar(m, activa).cambiado; }

    // Records every notice and hands out the scripted answers in respuestas, one per question.
    AvisosGrabados avisos;
    FormularioSeccion f;
    Modelo m;
    // Bar selection addressed from 1 in these tests; a nonzero slot marks the bar as selected.
    Vector<std::int32_t> sel;
    // Active section number, where 0 means none.
    int activa = 0;
};

TEST(Materiales, TextosDelModuloYDemasCajas)
{
    const struct {
        const char *nombre;
        const char *modulo;
        const char *alfa;
        const char *limite;
    } casos[] = {
        {"Acero S235 (A37)", "21000", "1.2E-05", "23.5"},
        {"Acero S355 (A52)", "21000", "1.2E-05", "35.5"},
        {"Hormigon HA25", "2726.40", "1E-05", "2.5"},
        {"Hormigon HA30", "2857.68", "1E-05", "3"},
        {"Hormigon HA40", "3089.11", "1E-05", "4"},
        // Sin patrón: todas sus cifras.
        {"Hormigon HA45", "3192.84289108791", "1E-05", "4.5"},
        {"Hormigon HA50", "3290.24514453363", "1E-05", "5"},
        {"Madera C18", "900", "3.4E-05", "1.1"},
        {"Madera C24", "1100", "3.4E-05", "1.4"},
        {"Madera C30", "1200", "3.4E-05", "1.8"},
        {"Madera GL24h", "1160", "3.4E-05", "1.65"},
    };
    // The list holds 14 materials, of which the cases check 11.
    ASSERT_EQ(materiales().size(), 14u);
    Banco b;
    b.f.nuevaSeccion(b.m);
    for (const auto &c : casos) {
        b.f.elegirMaterial(indiceMaterial(c.nombre));
        EXPECT_EQ(b.t(Caja::ModElas), c.modulo) << c.nombre;
        EXPECT_EQ(b.t(Caja::Alfa), c.alfa) << c.nombre;
        EXPECT_EQ(b.t(Caja::LimEla), c.limite) << c.nombre;
        // Las cajas en kN/cm2 guardan kp/cm2.
        EXPECT_DOUBLE_EQ(b.v(Caja::LimEla), std::stod(c.limite) * kKp) << c.nombre;
    }
    // Con coma decimal el patrón la usa.
    Banco coma(0, true);
    coma.f.nuevaSeccion(coma.m);
    coma.f.elegirMaterial(indiceMaterial("Hormigon HA40"));
    EXPECT_EQ(coma.t(Caja::ModElas), "3089,11");
    EXPECT_EQ(coma.t(Caja::Alfa), "1E-05");
    coma.f.elegirMaterial(indiceMaterial("Madera GL24h"));
    EXPECT_EQ(coma.t(Caja::LimEla), "1,65");
    EXPECT_DOUBLE_EQ(coma.v(Caja::LimEla), 1.65 * kKp);
}

TEST(Materiales, ElegirMaterialConAreaPoneElPeso)
{
    Banco b;
    b.rectangulo("20", "40");
    // Choosing a material once an area exists recomputes the weight: 0.00785·800 = 6.28 kp/cm
    // stored, shown as 6.28·9.81/1000 = 0.0616068 kN/cm.
    b.f.elegirMaterial(indiceMaterial("Acero S235 (A37)"));
    // 9.81 · 0.00785 · 800 / 1000 kN/cm
    EXPECT_EQ(b.t(Caja::Peso), "0.0616068");
    EXPECT_NEAR(b.v(Caja::Peso), 0.00785 * 800, 1e-12);
}

TEST(ReglasDeLasCajas, VacioNumeroYTextoQueSeDeshace)
{
    Banco b;
    b.f.nuevaSeccion(b.m);
    b.f.editar(Caja::ModElas, "21000");
    EXPECT_DOUBLE_EQ(b.v(Caja::ModElas), 21000 * kKp);
    // Unparseable text is undone: the previous text and value come back.
    b.f.editar(Caja::ModElas, "21000x");
    EXPECT_EQ(b.t(Caja::ModElas), "21000");
    EXPECT_DOUBLE_EQ(b.v(Caja::ModElas), 21000 * kKp);
    // An empty box stores 0.
    b.f.editar(Caja::ModElas, "");
    EXPECT_EQ(b.v(Caja::ModElas), 0);
    // Valor absoluto, salvo altura y base del rectángulo.
    b.f.editar(Caja::Alfa, "-2E-05");
    EXPECT_DOUBLE_EQ(b.v(Caja::Alfa), 2e-5);
    b.f.editar(Caja::Altura, "-40");
    EXPECT_EQ(b.v(Caja::Altura), -40);
    b.f.editar(Caja::Altura, "abc");
    EXPECT_EQ(b.t(Caja::Altura), "-40");
    // Un número que desborda no se acepta.
    b.f.editar(Caja::Peso, "1E308");
    EXPECT_EQ(b.t(Caja::Peso), "0");
    EXPECT_TRUE(std::isfinite(b.v(Caja::Peso)));
    // La descripción se corta a 8 caracteres, no bytes.
    b.f.editarDescripcion("Sección larga");
    EXPECT_EQ(b.f.descripcion(), "Sección ");

    Banco coma(0, true);
    coma.f.nuevaSeccion(coma.m);
    coma.f.editar(Caja::Canto, "2,5");
    EXPECT_EQ(coma.v(Caja::Canto), 2.5);
    // With the comma set, a point is not a decimal separator, so the text is rejected and "2,5"
    // stays.
    coma.f.editar(Caja::Canto, "2.5");
    EXPECT_EQ(coma.t(Caja::Canto), "2,5");
}

TEST(Rectangulo, Base20Altura40)
{
    Banco b;
    // Traced: A = 20·40 = 800, Ix = 20·40³/12 = 106666.67, Wx = Ix/20 = 5333.33, Iy = 40·20³/12 =
    // 26666.67, ix = √(Ix/A) = 11.55 and shape factor 1.5. Canto and Ancho take the height and
    // base.
    b.rectangulo("20", "40");
    const std::pair<Caja, const char *> esperado[] = {
        {Caja::Area, "800.00"},      {Caja::MomIner, "106666.67"}, {Caja::ModResX, "5333.33"},
        {Caja::MomInerY, "26666.67"}, {Caja::ModResY, "2666.67"},  {Caja::RadGirX, "11.55"},
        {Caja::RadGirY, "5.77"},      {Caja::FForma, "1.50"},      {Caja::Canto, "40"},
        {Caja::Ancho, "20"},          {Caja::CanAlm, "No necesario"}, {Caja::EspAlm, "No necesario"},
        {Caja::EspAlaSup, "No necesario"}, {Caja::EspAlaIn, "No necesario"},
        // 0.0025 · 800 kp/cm = 0.01962 kN/cm
        {Caja::Peso, "0.01962"}};
    for (const auto &[c, texto] : esperado) EXPECT_EQ(b.t(c), texto);
    EXPECT_DOUBLE_EQ(b.v(Caja::MomIner), 106666.67);   // con el redondeo de lo mostrado
    EXPECT_EQ(b.v(Caja::EspAlm), 0);
    // The description joins the type's abbreviation with the section's number.
    EXPECT_EQ(b.f.descripcion(), "Rec 1");
    EXPECT_FALSE(b.f.planoFlexionVisible());
    // Las cajas del alma no admiten nada mientras el rectángulo está marcado.
    b.f.editar(Caja::EspAlm, "3");
    EXPECT_EQ(b.t(Caja::EspAlm), "No necesario");
    EXPECT_EQ(b.v(Caja::EspAlm), 0);
}

TEST(VigaArmada, EjemploDeReferencia)
{
    Banco b;
    // Traced: A = 2·20·1.5 + 47·1 = 107. Steel weight is 107·0.00785 = 0.84 kp/cm, shown as
    // 0.00824 kN/cm and stored in kp.
    b.vigaArmada();
    const std::pair<Caja, const char *> esperado[] = {
        {Caja::CanAlm, "47"},        {Caja::Area, "107.00"},    {Caja::MomIner, "43946.92"},
        {Caja::ModResX, "1757.88"},  {Caja::RadGirX, "20.27"},  {Caja::MomInerY, "2003.92"},
        {Caja::ModResY, "200.39"},   {Caja::RadGirY, "4.33"},   {Caja::FForma, "1.14"},
        {Caja::Peso, "0.008240"}};
    for (const auto &[c, texto] : esperado) EXPECT_EQ(b.t(c), texto);
    EXPECT_NEAR(b.v(Caja::Peso), 0.008240 * kKp, 1e-15);
    EXPECT_EQ(b.f.descripcion(), "VA 1");

    // Argument order is width, depth, top flange, bottom flange, web. With equal flanges, centroid
    // and plastic axis both sit at half depth. Z = 2·30·24.25 + 2·23.5·11.75 = 1455 + 552.25 =
    // 2007.25.
    const auto p = calculoVigaArmada(20, 50, 1.5, 1.5, 1);
    EXPECT_DOUBLE_EQ(p.yg, 25);
    EXPECT_DOUBLE_EQ(p.yp, 25);
    EXPECT_DOUBLE_EQ(p.moduloPlastico, 2007.25);
    EXPECT_NEAR(p.iy, 43946.916666666667, 1e-9);

    // Sin acero ni hormigón, sin peso; con una medida a 0, el mensaje y nada calculado.
    Banco madera;
    madera.vigaArmada("Madera C24");
    EXPECT_EQ(madera.t(Caja::Peso), "0.000000");
    // A zero web makes the calculation refuse with kMsgFaltanDatosViga. The earlier results stay,
    // so CanAlm still shows 47 and not the 57 the new depth would give.
    madera.f.editar(Caja::EspAlm, "0");
    madera.f.editar(Caja::Canto, "60");
    madera.f.calcularVigaArmada();
    EXPECT_EQ(madera.avisos.textos(), std::vector<std::string>{kMsgFaltanDatosViga});
    EXPECT_EQ(madera.t(Caja::CanAlm), "47");
}

TEST(VigaArmada, FibraNeutraPlasticaEnCadaPosicion)
{
    // Alma b 20, canto 50, alma 1: con ala superior 10 y la inferior 1 la fibra neutra cae en
    // el ala superior; al revés, en la inferior; Z sale de los momentos estáticos de las dos
    // mitades de área (1 + 39 + 3.525 · 20 = 129.5 cm2 a cada lado).
    const struct {
        // ts and ti are the top and bottom flange thicknesses. yp and yg are heights from the
        // bottom face, and z is the expected plastic modulus.
        double ts, ti;
        double yp, z, yg;
    } casos[] = {
        {10, 1, 43.525, 2301.9875, 259 == 0 ? 0 : (20 * 10 * 45 + 39 * 20.5 + 20 * 0.5) / 259.0},
        {1, 10, 6.475, 2301.9875, (20 * 1 * 49.5 + 39 * 29.5 + 20 * 10 * 5) / 259.0},
        {1.5, 1.5, 25, 2007.25, 25},
    };
    for (const auto &c : casos) {
        const auto p = calculoVigaArmada(20, 50, c.ts, c.ti, 1);
        EXPECT_NEAR(p.yp, c.yp, 1e-12) << c.ts;
        EXPECT_NEAR(p.moduloPlastico, c.z, 1e-9) << c.ts;
        EXPECT_NEAR(p.yg, c.yg, 1e-12) << c.ts;
        // Wy con la fibra más alejada.
        EXPECT_NEAR(p.wy, p.iy / std::max(c.yg, 50 - c.yg), 1e-9) << c.ts;
        EXPECT_NEAR(p.factorForma, c.z / p.wy, 1e-12) << c.ts;
    }
}

TEST(PerfilesLaminados, HEB200DelCatalogo)
{
    Banco b;
    // Values come from the catalogue row, including the web depth 13.40, and no notice is raised.
    b.perfil("HEB", "200");
    const std::pair<Caja, const char *> esperado[] = {
        {Caja::Canto, "20.00"},     {Caja::Ancho, "20.00"},    {Caja::EspAlm, "0.90"},
        {Caja::EspAlaSup, "1.50"},  {Caja::EspAlaIn, "1.50"},  {Caja::Area, "78.08"},
        {Caja::MomIner, "5696.00"}, {Caja::ModResX, "569.60"}, {Caja::FForma, "1.13"},
        {Caja::RadGirX, "8.54"},    {Caja::MomInerY, "2003.00"}, {Caja::ModResY, "200.30"},
        {Caja::RadGirY, "5.07"},    {Caja::Peso, "0.00601"},   {Caja::CanAlm, "13.40"}};
    for (const auto &[c, texto] : esperado) EXPECT_EQ(b.t(c), texto);
    EXPECT_EQ(b.f.descripcion(), "HEB 200");
    EXPECT_TRUE(b.avisos.registros.empty());

    // Descripciones: familia y nombre cortados a 8; los tubos, solo el nombre.
    const std::array<std::array<const char *, 3>, 4> descripciones{{
        {"HEM", "1000", "HEM 1000"},
        {"UPN", "80", "UPN 80"},
        {"TUB_RECT", "150x100x6.3", "150x100x"},
        {"TUB_CUAD", "100x4", "100x4"},
    }};
    for (const auto &[familia, nombre, descripcion] : descripciones) {
        b.perfil(familia, nombre);
        EXPECT_EQ(b.f.descripcion(), descripcion);
    }
}

TEST(PerfilesLaminados, SinCatalogoUnAvisoPorLectura)
{
    DirectorioTemporal vacia;
    // The temporary folder has no Perfiles.txt, so every read of the profile list raises one
    // warning.
    Banco b(0, false, {vacia.ruta()});
    b.f.nuevaSeccion(b.m);
    b.f.marcarTipo(TipoSeccion::Perfil, true);
    ASSERT_EQ(b.avisos.registros.size(), 1u);
    EXPECT_EQ(b.avisos.registros[0].texto, "No se encuentra el archivo Perfiles.txt ");
    EXPECT_EQ(b.avisos.registros[0].titulo, "SECCIONES");
    EXPECT_EQ(b.avisos.registros[0].icono, Icono::Aviso);
    EXPECT_TRUE(b.f.familias().empty());
    // Desmarcar también lee la lista.
    b.f.marcarTipo(TipoSeccion::VigaArmada, true);
    EXPECT_EQ(b.avisos.registros.size(), 2u);
}

TEST(PlanoDeFlexion, CambioYVuelta)
{
    Banco b;
    b.vigaArmada();
    // Switching the plane swaps the Ix/Iy, Wx/Wy and ix/iy pairs for display and storage. For this
    // beam the shape factor becomes 1.5, and it returns to 1.14 on switching back.
    b.f.marcarPlanoFlexion(true);
    EXPECT_EQ(b.t(Caja::MomIner), "2003.92");
    EXPECT_EQ(b.t(Caja::MomInerY), "43946.92");
    EXPECT_EQ(b.t(Caja::ModResX), "200.39");
    EXPECT_EQ(b.t(Caja::RadGirY), "20.27");
    EXPECT_DOUBLE_EQ(b.v(Caja::MomIner), 2003.92);
    EXPECT_EQ(b.t(Caja::FForma), "1.5");
    b.f.marcarPlanoFlexion(false);
    EXPECT_EQ(b.t(Caja::MomIner), "43946.92");
    EXPECT_DOUBLE_EQ(b.v(Caja::ModResX), 1757.88);
    EXPECT_EQ(b.t(Caja::FForma), "1.14");

    // Un HEB vuelve con el factor de la doble T de sus medidas (Z/Wy = 1.16), no el del catálogo.
    b.perfil("HEB", "200");
    b.f.marcarPlanoFlexion(true);
    EXPECT_EQ(b.t(Caja::MomIner), "2003.00");
    b.f.marcarPlanoFlexion(false);
    // On the way back a profile's factor is recomputed as Z/Wy of an I-shape with its catalogue
    // dimensions (width 20, depth 20, flanges 1.5, web 0.9), so the catalogue's 1.13 is lost.
    const auto p = calculoVigaArmada(20, 20, 1.5, 1.5, 0.9);
    EXPECT_EQ(b.t(Caja::FForma), formatear(p.factorForma, "0.00"));
    EXPECT_NE(b.t(Caja::FForma), "1.13");

    // Otras descripciones conservan su factor de forma.
    b.perfil("TUB_CIRC", "48.3x3.2");
    const std::string factor = b.t(Caja::FForma);
    b.f.marcarPlanoFlexion(true);
    EXPECT_EQ(b.t(Caja::FForma), factor);
}

// Deja a 0 cada caja de la lista y comprueba que los mensajes salen en su orden.
TEST(GuardarSeccion, MensajesEnSuOrden)
{
    Banco b;
    // The window opened on an empty model is at section 0, which cannot be saved.
    EXPECT_FALSE(b.guardar());   // número 0
    b.rectangulo("20", "");
    EXPECT_FALSE(b.guardar());   // el rectángulo no se ha calculado
    b.rectangulo("20", "40");
    b.f.editar(Caja::Altura, "0");
    EXPECT_FALSE(b.guardar());
    b.cable("5");
    b.f.editar(Caja::AreaCable, "0");
    EXPECT_FALSE(b.guardar());

    b.perfil("IPE", "300");
    const std::vector<std::pair<Caja, std::string>> cajas = {
        {Caja::ModElas, "Falta el módulo de elasticidad"},
        {Caja::Alfa, "Falta el coeficiente de dilatación térmica"},
        {Caja::LimEla, "Falta el límite elástico del material"},
        {Caja::Area, "Falta el área de la sección"},
        {Caja::FForma, "Falta el factor de forma de la sección"},
        {Caja::MomIner, "Falta el momento de inercia Ix"},
        {Caja::ModResX, "Falta el módulo resistente Wx"},
        {Caja::RadGirX, "Falta el radio de giro ix"},
        {Caja::MomInerY, "Falta el momento de inercia Iy"},
        {Caja::ModResY, "Falta el módulo resistente Wy"},
        {Caja::RadGirY, "Falta el radio de giro iy"},
        {Caja::Canto, "Falta el canto de la sección"},
        {Caja::Ancho, "Falta el ancho de la sección"},
        {Caja::Peso, "Falta el peso por unidad de longitud"},
        {Caja::EspAlm, "Falta el espesor del alma"},
        {Caja::EspAlaSup, "Falta el espesor del ala superior"},
        {Caja::EspAlaIn, "Falta el espesor del ala inferior"},
        {Caja::CanAlm, "Falta el canto del alma"},
    };
    std::vector<std::string> textos;
    // Zeros every box while remembering its text, so each later save fails at the first box still
    // zero.
    for (const auto &[c, mensaje] : cajas) {
        textos.push_back(b.t(c));
        b.f.editar(c, "0");
    }
    // The four earlier failures give, in order: no section, rectangle not computed, rectangle with
    // zero height, and cable with zero area.
    std::vector<std::string> esperados = {kMsgFaltanDatos, kMsgFaltanDatos,
                                          kMsgFaltanDatosRectangulo, kMsgFaltaAreaCable};
    // Each round expects the message for box i and then restores that box, so the next round
    // reports box i+1. This pins down the order in which ordenGuardar checks the boxes; after the
    // last restore the save succeeds.
    for (std::size_t i = 0; i < cajas.size(); ++i) {
        EXPECT_FALSE(b.guardar());
        esperados.push_back(cajas[i].second);
        b.f.editar(cajas[i].first, textos[i]);
    }
    EXPECT_EQ(b.avisos.textos(), esperados);
    EXPECT_EQ(b.m.nSecciones, 0);
    EXPECT_TRUE(b.guardar());
    EXPECT_EQ(b.m.nSecciones, 1);
    EXPECT_EQ(b.m.nombreSeccion(1), "IPE 300");
}

TEST(GuardarSeccion, EntradasDeCadaTipoYVueltaAPantalla)
{
    Banco b;
    // Saving must clear the flag that marks results as computed.
    b.m.hayResultados = 1;
    b.vigaArmada();
    ASSERT_TRUE(b.guardar());
    EXPECT_EQ(b.activa, 1);
    EXPECT_EQ(b.m.hayResultados, 0);
    const auto &p = b.m.propSeccion;
    // Column 1 is section 1. Rows seen here are 1 E, 2 α and 3 yield limit (both stresses in kp),
    // 4 area, 5 Ix, 8 Iy, 11 depth, 12 width, 13 web depth, 14 web, 15 top flange, 16 weight in
    // kp/cm, 17 type code, 18 plane flag, 19 bottom flange and 20 shape factor.
    EXPECT_DOUBLE_EQ(p(1, 1), 21000 * kKp);
    EXPECT_DOUBLE_EQ(p(2, 1), 0.000012);
    EXPECT_DOUBLE_EQ(p(3, 1), 27.5 * kKp);
    EXPECT_DOUBLE_EQ(p(4, 1), 107);
    EXPECT_DOUBLE_EQ(p(5, 1), 43946.92);
    EXPECT_DOUBLE_EQ(p(8, 1), 2003.92);
    EXPECT_DOUBLE_EQ(p(11, 1), 50);
    EXPECT_DOUBLE_EQ(p(12, 1), 20);
    EXPECT_DOUBLE_EQ(p(13, 1), 47);
    EXPECT_DOUBLE_EQ(p(14, 1), 1);
    EXPECT_DOUBLE_EQ(p(15, 1), 1.5);
    EXPECT_NEAR(p(16, 1), 0.008240 * kKp, 1e-15);
    // Type codes observed: built-up beam 3, rectangle 1, profile 2 and cable 4.
    EXPECT_EQ(p(17, 1), 3);
    EXPECT_EQ(p(18, 1), 0);
    EXPECT_DOUBLE_EQ(p(19, 1), 1.5);
    EXPECT_DOUBLE_EQ(p(20, 1), 1.14);
    EXPECT_EQ(b.f.secciones(), std::vector<std::string>{"VA 1"});

    b.rectangulo("20", "40");
    ASSERT_TRUE(b.guardar());
    b.cable("3.5");
    EXPECT_EQ(b.t(Caja::Area), "3.50");
    EXPECT_EQ(b.t(Caja::FForma), "0");
    EXPECT_EQ(b.t(Caja::Canto), "No necesario");
    ASSERT_TRUE(b.guardar());
    b.perfil("HEB", "200");
    b.f.marcarPlanoFlexion(true);
    ASSERT_TRUE(b.guardar());
    ASSERT_EQ(b.m.nSecciones, 4);
    EXPECT_EQ(b.f.secciones(), (std::vector<std::string>{"VA 1", "Rec 2", "Cable 3", "HEB 200"}));
    EXPECT_EQ(p(17, 2), 1);
    EXPECT_DOUBLE_EQ(p(16, 2), 0.01962 * kKp);
    EXPECT_EQ(p(13, 2), 0);
    EXPECT_EQ(p(17, 3), 4);
    EXPECT_DOUBLE_EQ(p(4, 3), 3.5);
    // A cable keeps only the material rows and its area; every geometric entry is 0.
    for (int k : {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 20}) EXPECT_EQ(p(k, 3), 0) << k;
    EXPECT_EQ(p(17, 4), 2);
    EXPECT_EQ(p(18, 4), 1);
    // Saved in the switched plane, the HEB stores the swapped inertias: Ix 2003 and Iy 5696.
    EXPECT_DOUBLE_EQ(p(5, 4), 2003);
    EXPECT_DOUBLE_EQ(p(8, 4), 5696);

    // "<" y ">" recorren lo guardado; el rectángulo y el cable vuelven con su casilla.
    b.f.anterior(b.m);
    EXPECT_EQ(b.f.numero(), 3);
    EXPECT_TRUE(b.f.tipo(TipoSeccion::Cable));
    EXPECT_EQ(b.t(Caja::AreaCable), "3.5");
    EXPECT_EQ(b.f.descripcion(), "Cable 3");
    b.f.anterior(b.m);
    EXPECT_TRUE(b.f.tipo(TipoSeccion::Rectangular));
    EXPECT_EQ(b.t(Caja::Altura), "40");
    EXPECT_EQ(b.t(Caja::MomIner), "106666.67");
    // Reloaded from the model, the weight is formatted with six decimals, unlike the "0.01962"
    // shown when it was first computed.
    EXPECT_EQ(b.t(Caja::Peso), "0.019620");
    b.f.anterior(b.m);
    b.f.anterior(b.m);
    EXPECT_EQ(b.f.numero(), 1);
    // Viga y perfil vuelven sin casilla de tipo; guardados así llevan el código 0.
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(b.f.tipo(static_cast<TipoSeccion>(k)));
    EXPECT_EQ(b.t(Caja::MomIner), "43946.92");
    EXPECT_EQ(b.t(Caja::Canto), "50.00");
    EXPECT_EQ(b.t(Caja::ModElas), "21000.00");
    EXPECT_EQ(b.t(Caja::Peso), "0.00824");
    // The beam was reloaded with no type marked, so this save stores type code 0.
    ASSERT_TRUE(b.guardar());
    EXPECT_EQ(p(17, 1), 0);
    // elegirSeccion takes a position in the list, so 3 means section 4. The plane flag comes back
    // with it, and siguiente at the last section stays there.
    b.f.elegirSeccion(b.m, 3);
    EXPECT_EQ(b.f.numero(), 4);
    EXPECT_TRUE(b.f.planoFlexion());
    EXPECT_EQ(b.t(Caja::MomIner), "2003.00");
    b.f.siguiente(b.m);
    EXPECT_EQ(b.f.numero(), 4);
}

TEST(Ventana, AperturaNuevaYCopia)
{
    Banco b;
    EXPECT_EQ(b.f.numero(), 0);
    EXPECT_FALSE(b.f.habilitado());
    // With no sections, navigation and choosing leave the form at 0, and copying only raises the
    // notice.
    b.f.anterior(b.m);
    b.f.siguiente(b.m);
    b.f.elegirSeccion(b.m, 0);
    EXPECT_EQ(b.f.numero(), 0);
    b.f.copiarSeccion(b.m);
    EXPECT_EQ(b.avisos.textos(), std::vector<std::string>{"No hay secciones definidas"});

    b.vigaArmada();
    EXPECT_TRUE(b.f.habilitado());
    ASSERT_TRUE(b.guardar());
    // The copy becomes an unsaved section numbered after the last one, with the same properties
    // and a renumbered description.
    b.f.copiarSeccion(b.m);
    EXPECT_EQ(b.f.numero(), 2);
    EXPECT_EQ(b.f.descripcion(), "VA 2");
    EXPECT_EQ(b.t(Caja::MomIner), "43946.92");
    ASSERT_TRUE(b.guardar());
    EXPECT_EQ(b.m.nSecciones, 2);

    // Se abre en la sección activa, o en la 1 si no existe.
    for (const auto &[activa, numero] : {std::pair{2, 2}, {7, 1}, {0, 1}}) {
        FormularioSeccion otra(b.avisos, false, {kDatos});
        otra.abrir(b.m, activa);
        EXPECT_EQ(otra.numero(), numero);
        EXPECT_EQ(otra.secciones().size(), 2u);
    }
    // A new section takes the next number and starts with empty boxes and no description.
    b.f.nuevaSeccion(b.m);
    EXPECT_EQ(b.f.numero(), 3);
    EXPECT_TRUE(b.t(Caja::ModElas).empty());
    EXPECT_TRUE(b.f.descripcion().empty());
}

TEST(Ventana, CodigoDeTipoFueraDeLoPrevistoSeMuestraSinCasilla)
{
    // Un proyecto puede traer cualquier número en la entrada 17.
    for (double codigo : {std::nan(""), 1e300, -7.0, 2.5}) {
        Banco b;
        b.vigaArmada();
        ASSERT_TRUE(b.guardar());
        b.m.propSeccion(17, 1) = codigo;
        FormularioSeccion f(b.avisos, false, {kDatos});
        f.abrir(b.m, 1);
        for (int k = 0; k < 4; ++k) EXPECT_FALSE(f.tipo(static_cast<TipoSeccion>(k)));
        EXPECT_EQ(f.caja(Caja::MomIner).texto, "43946.92");
    }
}

TEST(Ventana, AceptarCierraAunqueLaComprobacionFalle)
{
    Banco b;
    // With no section to save, Aceptar keeps the window open.
    auto r = b.f.ordenAceptar(b.m, b.activa);
    EXPECT_FALSE(r.cerrar);
    EXPECT_EQ(b.avisos.textos().back(), kMsgNoSePuedeGuardar);
    b.vigaArmada();
    b.f.editar(Caja::ModElas, "0");
    // A failed check still closes the window without changing the model. activa ends at 1 although
    // the model holds no section.
    r = b.f.ordenAceptar(b.m, b.activa);
    EXPECT_TRUE(r.cerrar);
    EXPECT_FALSE(r.cambiado);
    EXPECT_EQ(b.avisos.textos().back(), "Falta el módulo de elasticidad");
    EXPECT_EQ(b.activa, 1);
    EXPECT_EQ(b.m.nSecciones, 0);
}

TEST(Asignar, CableSinInerciaYSegundaSeccion)
{
    Banco b(4);
    b.vigaArmada();
    // The third argument goes with the selection; with 0 the no-bars message comes first.
    auto r = b.f.ordenAsignar(b.m, b.sel, 0, b.activa);
    EXPECT_EQ(b.avisos.textos().back(), "No hay barras seleccionadas");
    b.sel(1) = b.sel(2) = b.sel(3) = 1;
    r = b.f.ordenAsignar(b.m, b.sel, 3, b.activa);
    EXPECT_EQ(b.avisos.textos().back(), "Aún no ha guardado ninguna sección");
    EXPECT_FALSE(r.cerrar);
    ASSERT_TRUE(b.guardar());

    // Row 3 of defBarra holds the section, rows 4 and 5 the end codes (2 on both marks a cable),
    // and row 6 the second section.
    b.m.defBarra(4, 2) = 2;   // la barra 2 ya es cable
    b.m.defBarra(5, 2) = 2;
    b.m.defBarra(6, 3) = 1;   // la barra 3 tiene segunda sección
    b.m.defBarra(4, 3) = 1;   // y una rótula en el inicio
    b.cable("2");
    // ordenAsignar saves the unsaved cable as section 2, makes it active and assigns it. Each
    // selected bar gets section 2, both end codes become 2 and the second section is cleared. Bar
    // 4, which is not selected, is untouched.
    r = b.f.ordenAsignar(b.m, b.sel, 3, b.activa);
    EXPECT_TRUE(r.cerrar);
    EXPECT_TRUE(r.cambiado);
    EXPECT_EQ(b.m.nSecciones, 2);
    EXPECT_EQ(b.activa, 2);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(b.m.defBarra(3, i), 2) << i;
        EXPECT_EQ(b.m.defBarra(4, i), 2) << i;
        EXPECT_EQ(b.m.defBarra(5, i), 2) << i;
        EXPECT_EQ(b.m.defBarra(6, i), 0) << i;
    }
    EXPECT_EQ(b.m.defBarra(3, 4), 0);
    EXPECT_EQ(b.m.defBarra(4, 4), 0);

    // Una sección con inercia deja cables a los cables.
    EXPECT_TRUE(asignarSecciones(b.m, b.sel, 3, 1, b.avisos));
    EXPECT_EQ(b.m.defBarra(3, 1), 1);
    EXPECT_EQ(b.m.defBarra(4, 1), 2);
}

TEST(AsignarSecciones, MensajesPreguntaYAsignacion)
{
    Banco b(3);
    b.perfil("HEB", "200");
    ASSERT_TRUE(b.guardar());
    // Sin barras seleccionadas, el aviso aunque no haya sección activa.
    EXPECT_FALSE(asignarSecciones(b.m, b.sel, 0, 0, b.avisos));
    b.sel(2) = 1;
    // Section 2 does not exist, so the answer is that there is no active section.
    EXPECT_FALSE(asignarSecciones(b.m, b.sel, 1, 2, b.avisos));
    // The answers are used in order: No cancels this assignment and Sí confirms the next. The
    // selection is not cleared by assigning.
    b.avisos.respuestas = {Respuesta::No, Respuesta::Si};
    EXPECT_FALSE(asignarSecciones(b.m, b.sel, 1, 1, b.avisos));
    EXPECT_EQ(b.m.defBarra(3, 2), 0);
    EXPECT_TRUE(asignarSecciones(b.m, b.sel, 1, 1, b.avisos));
    EXPECT_EQ(b.m.defBarra(3, 2), 1);
    EXPECT_EQ(b.m.defBarra(3, 1), 0);
    EXPECT_EQ(b.sel(2), 1);

    const auto &r = b.avisos.registros;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].texto, "No hay barras seleccionadas");
    EXPECT_EQ(r[0].titulo, "Secciones");
    EXPECT_EQ(r[0].icono, Icono::Informacion);
    EXPECT_EQ(r[1].texto, "No hay sección activa definida");
    EXPECT_EQ(r[1].icono, Icono::Informacion);
    EXPECT_EQ(r[2].texto, "¿Desea asinar la sección HEB 200 a las barras seleccionadas?");
    EXPECT_EQ(r[2].botones, Botones::SiNo);
    EXPECT_EQ(r[2].icono, Icono::Aviso);
    EXPECT_EQ(r[2].titulo, "Secciones");

    // Selección de las barras sin sección: cambia la selección entera.
    b.sel(1) = 1;
    b.sel(2) = 1;
    // The selection is replaced by the bars without a section, and their count is returned. Bar 2
    // has section 1, so bars 1 and 3 remain and the result is 2.
    EXPECT_EQ(seleccionarBarrasSinSeccion(b.m, b.sel), 2);
    EXPECT_EQ(b.sel(1), 1);
    EXPECT_EQ(b.sel(2), 0);
    EXPECT_EQ(b.sel(3), 1);
    for (int i = 1; i <= 3; ++i) b.m.defBarra(3, i) = 1;
    EXPECT_EQ(seleccionarBarrasSinSeccion(b.m, b.sel), 0);
    EXPECT_EQ(b.sel(1) + b.sel(2) + b.sel(3), 0);
}

TEST(EliminarSeccion, LaSegundaDeTresRenumeraLasBarras)
{
    Banco b(5);
    b.rectangulo("20", "40");
    ASSERT_TRUE(b.guardar());
    b.cable("2");
    ASSERT_TRUE(b.guardar());
    b.perfil("IPE", "300");
    ASSERT_TRUE(b.guardar());
    // Barras: 1 en la 1; 2 en la 2; 3 en la 3; 4 en la 3 con segunda 2; 5 en la 1 con segunda 3.
    const int filas[5][2] = {{1, 0}, {2, 0}, {3, 0}, {3, 2}, {1, 3}};
    for (int i = 1; i <= 5; ++i) {
        b.m.defBarra(3, i) = filas[i - 1][0];
        b.m.defBarra(6, i) = filas[i - 1][1];
    }
    b.m.hayResultados = 1;

    b.f.elegirSeccion(b.m, 1);
    // Cancelar keeps all three sections. Once the scripted answers are used up, the next
    // confirmation goes ahead.
    b.avisos.respuestas = {Respuesta::Cancelar};
    EXPECT_FALSE(b.f.ordenEliminar(b.m).cambiado);
    EXPECT_EQ(b.m.nSecciones, 3);
    EXPECT_TRUE(b.f.ordenEliminar(b.m).cambiado);
    EXPECT_EQ(b.avisos.textos().back(), "¡¡¡Está seguro de querer eliminar la sección  2 !!!");
    EXPECT_EQ(b.avisos.registros.back().botones, Botones::AceptarCancelar);

    ASSERT_EQ(b.m.nSecciones, 2);
    EXPECT_EQ(b.m.nombreSeccion(1), "Rec 1");
    EXPECT_EQ(b.m.nombreSeccion(2), "IPE 300");
    EXPECT_DOUBLE_EQ(b.m.propSeccion(5, 2), 8356);
    EXPECT_EQ(b.m.propSeccion.elementos(), 2);
    // References to the deleted section become 0 and higher numbers drop by one, so bar 4 goes
    // from (3,2) to (2,0) and bar 5 from (1,3) to (1,2). IPE 300's Ix of 8356 moves to column 2
    // and the table shrinks to two columns.
    const int quedan[5][2] = {{1, 0}, {0, 0}, {2, 0}, {0, 0}, {1, 2}};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(b.m.defBarra(3, i), quedan[i - 1][0]) << i;
        EXPECT_EQ(b.m.defBarra(6, i), quedan[i - 1][1]) << i;
    }
    EXPECT_EQ(b.m.hayResultados, 0);
    // Deletion leaves activa at 3 even though only two sections remain, and the form moves to
    // section 1.
    EXPECT_EQ(b.activa, 3);   // la sección activa no cambia
    EXPECT_EQ(b.f.numero(), 1);
    EXPECT_EQ(b.f.secciones(), (std::vector<std::string>{"Rec 1", "IPE 300"}));

    // Una sección sin guardar no se borra; borrar la última deja la ventana como sin secciones.
    b.f.nuevaSeccion(b.m);
    b.f.ordenEliminar(b.m);
    EXPECT_EQ(b.avisos.textos().back(), "Esta sección no está guardada");
    b.f.elegirSeccion(b.m, 0);
    EXPECT_TRUE(b.f.ordenEliminar(b.m).cambiado);
    EXPECT_TRUE(b.f.ordenEliminar(b.m).cambiado);
    EXPECT_EQ(b.m.nSecciones, 0);
    EXPECT_EQ(b.f.numero(), 0);
    EXPECT_FALSE(b.f.habilitado());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(b.m.defBarra(3, i) + b.m.defBarra(6, i), 0) << i;
    b.f.ordenEliminar(b.m);
    EXPECT_EQ(b.avisos.textos().back(), "No hay secciones guardadas");
}

} // namespace
} // namespace kesto
