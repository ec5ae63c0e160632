// formularioSeccion.cpp — reglas de la ventana de secciones.
#include "secciones/formularioSeccion.h"

#include <cmath>
#include <optional>
#include <utility>

#include "comun/avisos.h"
#include "comun/formato.h"
#include "modelo/modelo.h"
#include "secciones/asignacion.h"
#include "secciones/catalogo.h"
#include "secciones/materiales.h"
#include "secciones/propiedades.h"

namespace kesto {

namespace {

// Stored forces stay in kp and are only shown in kN: for example, 1000 kp is shown as 9.81 kN, and
// typing 9.81 in a kN box stores 1000 kp through kKpPorKn.
constexpr double kKnPorKp = 9.81 / 1000;   // kN por kp
constexpr double kKpPorKn = 1000 / 9.81;   // kp por kN

// Prefix test: rfind starting at position 0 can only match at index 0, so it never scans the rest
// of the text. An empty prefix matches any text.
bool empiezaPor(const std::string &texto, const char *prefijo)
{
    return texto.rfind(prefijo, 0) == 0;
}

// Cajas que se muestran en kN (el valor se guarda en kp).
bool enKn(Caja c) { return c == Caja::ModElas || c == Caja::LimEla || c == Caja::Peso; }

// Cajas de propiedades bloqueadas: un texto que no es número se queda como está.
bool esPropiedad(Caja c)
{
    return c == Caja::MomIner || c == Caja::ModResX || c == Caja::RadGirX ||
           c == Caja::MomInerY || c == Caja::ModResY || c == Caja::RadGirY;
}

// These are the same six boxes that esPropiedad accepts. rellenarCable uses this list to mark them
// all as not needed at once.
constexpr std::array<Caja, 6> kPropiedades{Caja::MomIner,  Caja::ModResX, Caja::RadGirX,
                                           Caja::MomInerY, Caja::ModResY, Caja::RadGirY};

} // namespace

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx) and cuts where character n+1
// starts, so a multibyte character is never split. For example, "ñandú" with n=3 reaches 'd' at
// byte 4 with three characters counted and returns "ñan". Text with n or fewer characters comes
// back whole, and n=0 gives an empty string.
std::string recortarCaracteres(const std::string &texto, std::size_t n)
{
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        const auto byte = static_cast<unsigned char>(texto[i]);
        if ((byte & 0xC0) == 0x80) continue;   // continuación de un carácter
        if (caracteres == n) return texto.substr(0, i);
        ++caracteres;
    }
    return texto;
}

// The catalog folders are moved in and searched again by every catalog call, so the form never
// remembers which file it found.
FormularioSeccion::FormularioSeccion(Avisos &avisos, bool comaDecimal,
                                     std::vector<std::filesystem::path> carpetasCatalogo)
    : avisos_(avisos), comaDecimal_(comaDecimal), carpetasCatalogo_(std::move(carpetasCatalogo))
{
}

// Both formatters use the decimal comma or point chosen at construction, so displayed texts match
// what leerNumero expects when they are parsed back.
std::string FormularioSeccion::formato(double valor, const char *patron) const
{
    return formatear(valor, patron, separador(comaDecimal_));
}

std::string FormularioSeccion::texto(double valor) const
{
    return textoCorto(valor, separador(comaDecimal_));
}

// ---------------------------------------------------------------------------------------------
// Reglas de las cajas

void FormularioSeccion::ponerTexto(Caja c, const std::string &nuevo)
{
    // Every box change, whether typed or set by code, goes through this rule. It can recurse:
    // rectangle and cable edits fill other boxes through it.
    CajaNumerica &k = cajaMut(c);
    // Boxes that do not apply to the current type get kNoNecesario as their text, and their value
    // is left as it was. The web and flange boxes do not apply to rectangles or cables. Canto and
    // Ancho do not apply to cables.
    const bool noNecesario =
        ((c == Caja::CanAlm || c == Caja::EspAlm || c == Caja::EspAlaSup ||
          c == Caja::EspAlaIn) &&
         (tipo(TipoSeccion::Rectangular) || tipo(TipoSeccion::Cable))) ||
        ((c == Caja::Canto || c == Caja::Ancho) && tipo(TipoSeccion::Cable));
    if (noNecesario) {
        k.texto = kNoNecesario;
        return;
    }

    // Altura and Base keep their sign, and every other box takes the absolute value. For kN boxes
    // the value is converted to kp: typing 20601 in ModElas stores about 2100000. A result that
    // overflows to a non-finite value counts as not a number.
    const auto leer = [&](const std::string &t) -> std::optional<double> {
        const auto numero = leerNumero(t, comaDecimal_);
        if (!numero) return std::nullopt;
        double v = (c == Caja::Altura || c == Caja::Base) ? *numero : std::fabs(*numero);
        if (enKn(c)) v = v * kKpPorKn;
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    };
    // The text is stored before it is parsed. For property boxes, a text that is not a number
    // stays as typed, and the previous value is kept.
    k.texto = nuevo;
    if (nuevo.empty()) {
        k.valor = 0;
    } else if (const auto v = leer(nuevo)) {
        k.valor = *v;
    } else if (!esPropiedad(c)) {
        // Un texto que no es número se deshace: vuelve el valor que había.
        const std::string previo = texto(enKn(c) ? k.valor * kKnPorKp : k.valor);
        if (leer(previo))
            ponerTexto(c, previo);
        else
            k.texto = previo;
        return;
    }

    // Rectangle properties are recomputed only once both Altura and Base have text, so typing just
    // one of them changes nothing else.
    const bool rectangulo = tipo(TipoSeccion::Rectangular);
    if ((c == Caja::Altura || c == Caja::Base) && rectangulo &&
        !caja(Caja::Altura).texto.empty() && !caja(Caja::Base).texto.empty())
        calculoRectangulo();
    // Entering a cable area fills every other box from it through rellenarCable.
    if (c == Caja::AreaCable && tipo(TipoSeccion::Cable)) rellenarCable();
}

// The value is set before the text. When the text is rejected or not needed, the box keeps this
// value, and an unparsable text on a non-property box is undone back to it.
void FormularioSeccion::ponerValorYTexto(Caja c, double valor, const std::string &nuevo)
{
    cajaMut(c).valor = valor;
    ponerTexto(c, nuevo);
}

void FormularioSeccion::ponerDescripcion(const std::string &nuevo)
{
    // The limit is counted in characters, not bytes, because recortarCaracteres is used.
    descripcion_ = recortarCaracteres(nuevo, kLongitudDescripcion);
}

// User edits go through the same rules as values filled by code.
void FormularioSeccion::editar(Caja c, const std::string &nuevo) { ponerTexto(c, nuevo); }

void FormularioSeccion::editarDescripcion(const std::string &nuevo) { ponerDescripcion(nuevo); }

// Clears geometry, properties, weight and description. The material boxes (ModElas, Alfa, LimEla)
// and AreaCable are kept. Altura and Base are emptied, so the rectangle recalculation in
// ponerTexto does not fire. Boxes that are not needed for the current type end up with value 0 and
// text kNoNecesario.
void FormularioSeccion::borrarCajas()
{
    for (Caja c : {Caja::Area, Caja::FForma, Caja::MomIner, Caja::ModResX, Caja::RadGirX,
                   Caja::MomInerY, Caja::ModResY, Caja::RadGirY, Caja::Canto, Caja::Ancho,
                   Caja::CanAlm, Caja::EspAlm, Caja::EspAlaSup, Caja::EspAlaIn, Caja::Peso,
                   Caja::Altura, Caja::Base})
        ponerValorYTexto(c, 0, "");
    ponerDescripcion("");
}

// Only types that are currently marked trigger alCambiarTipo, because marcarTipo ignores calls
// that change nothing. familias_ is not cleared here; only the profile list and its selection are.
void FormularioSeccion::inicializarCajas()
{
    for (TipoSeccion t : {TipoSeccion::Rectangular, TipoSeccion::Perfil, TipoSeccion::VigaArmada,
                          TipoSeccion::Cable})
        marcarTipo(t, false);
    marcarPlanoFlexion(false);
    for (Caja c : {Caja::ModElas, Caja::Alfa, Caja::LimEla}) ponerTexto(c, "");
    borrarCajas();
    perfiles_.clear();
    perfil_ = -1;
}

// ---------------------------------------------------------------------------------------------
// Material y tipo de sección

void FormularioSeccion::elegirMaterial(int indice)
{
    // An out-of-range index is ignored. The weight is recomputed only when the area has text: 9.81
    // × densidad × area / 1000 is shown in kN and stored back in kp. For example, density 7.85 and
    // area 10 show 0.770, which is stored as 78.5 kp.
    const auto lista = materiales();
    if (indice < 0 || indice >= static_cast<int>(lista.size())) return;
    const Material &mat = lista[static_cast<std::size_t>(indice)];
    material_ = indice;
    densidad_ = mat.densidad;
    ponerTexto(Caja::ModElas, textoModuloElasticidad(mat, separador(comaDecimal_)));
    ponerTexto(Caja::Alfa, texto(mat.coefDilatacion));
    ponerTexto(Caja::LimEla, texto(mat.limiteElastico));
    if (!caja(Caja::Area).texto.empty())
        ponerTexto(Caja::Peso, texto(9.81 * densidad_ * caja(Caja::Area).valor / 1000));
}

// The types behave as a radio group. Marking one unmarks each other marked type, running its
// change handler first. The newly marked type runs its handler last, so its description is the one
// that remains. Repeating the current state does nothing.
void FormularioSeccion::marcarTipo(TipoSeccion t, bool marcado)
{
    auto &casilla = tipos_[static_cast<std::size_t>(t)];
    if (casilla == marcado) return;
    casilla = marcado;
    if (marcado) {
        for (TipoSeccion otro : {TipoSeccion::Rectangular, TipoSeccion::Perfil,
                                 TipoSeccion::VigaArmada, TipoSeccion::Cable}) {
            if (otro == t || !tipo(otro)) continue;
            tipos_[static_cast<std::size_t>(otro)] = false;
            alCambiarTipo(otro);
        }
    }
    alCambiarTipo(t);
}

// tipos_ is already updated when this runs, so borrarCajas sees the new type and shows
// kNoNecesario in the boxes the type does not need. Boxes are cleared both on marking and on
// unmarking.
void FormularioSeccion::alCambiarTipo(TipoSeccion t)
{
    borrarCajas();
    const bool marcado = tipo(t);
    const std::string n = std::to_string(numero_);
    switch (t) {
    case TipoSeccion::Rectangular:
        if (marcado) {
            // The description has just been emptied by borrarCajas, so returning to the strong
            // plane here swaps the property boxes without the double-T factor check.
            marcarPlanoFlexion(false);
            ponerDescripcion("Rec " + n);
        } else {
            ponerTexto(Caja::Altura, "");
            ponerTexto(Caja::Base, "");
        }
        break;
    case TipoSeccion::Perfil:
        // The profile lists are reset and the families are reread from the catalog on both marking
        // and unmarking.
        familias_.clear();
        perfiles_.clear();
        familia_ = perfil_ = -1;
        leerListaFamilias();
        break;
    case TipoSeccion::VigaArmada:
        if (marcado) ponerDescripcion("VA " + n);
        break;
    case TipoSeccion::Cable:
        if (marcado)
            ponerDescripcion("Cable " + n);
        else
            ponerTexto(Caja::AreaCable, "");
        break;
    }
}

// The whole box is swapped, text and value together, so a kNoNecesario text moves with its value.
void FormularioSeccion::intercambiarPlanos()
{
    std::swap(cajaMut(Caja::MomIner), cajaMut(Caja::MomInerY));
    std::swap(cajaMut(Caja::ModResX), cajaMut(Caja::ModResY));
    std::swap(cajaMut(Caja::RadGirX), cajaMut(Caja::RadGirY));
}

// Swapping only when the flag changes keeps the X/Y boxes from being swapped twice by repeated
// calls. Only descriptions starting with IP, H or VA get a new shape factor: 1.5 in the weak
// plane, or the value recomputed from the five double-T dimensions when going back.
void FormularioSeccion::marcarPlanoFlexion(bool marcado)
{
    if (planoFlexion_ == marcado) return;
    planoFlexion_ = marcado;
    intercambiarPlanos();
    const bool doblete = empiezaPor(descripcion_, "IP") || empiezaPor(descripcion_, "H") ||
                         empiezaPor(descripcion_, "VA");
    if (!doblete) return;
    if (marcado) {
        ponerTexto(Caja::FForma, texto(1.5));
        return;
    }
    // De vuelta al plano fuerte: el factor de forma de la doble T con sus medidas.
    const double b = caja(Caja::Ancho).valor, h = caja(Caja::Canto).valor;
    const double ts = caja(Caja::EspAlaSup).valor, ti = caja(Caja::EspAlaIn).valor;
    const double tw = caja(Caja::EspAlm).valor;
    if (b == 0 || h == 0 || ts == 0 || ti == 0 || tw == 0) return;
    const double factor = kesto::calculoVigaArmada(b, h, ts, ti, tw).factorForma;
    if (std::isfinite(factor)) ponerTexto(Caja::FForma, formato(factor, "0.00"));
}

// ---------------------------------------------------------------------------------------------
// Cálculos

void FormularioSeccion::calculoRectangulo()
{
    // The guard compares texts, so "0" stops the calculation but "0.0" does not. Radii of gyration
    // are written only when the area is nonzero.
    const std::string &tb = caja(Caja::Base).texto, &th = caja(Caja::Altura).texto;
    if (tb.empty() || th.empty() || tb == "0" || th == "0") return;
    const double b = caja(Caja::Base).valor, h = caja(Caja::Altura).valor;
    const PropiedadesRectangulo p = kesto::calculoRectangulo(b, h);
    ponerTexto(Caja::Area, formato(p.area, "####.00"));
    ponerTexto(Caja::MomIner, formato(p.iy, "####.00"));
    ponerTexto(Caja::ModResX, formato(p.wy, "####.00"));
    ponerTexto(Caja::MomInerY, formato(p.iz, "####.00"));
    ponerTexto(Caja::ModResY, formato(p.wz, "####.00"));
    if (p.area != 0) {
        ponerTexto(Caja::RadGirX, formato(p.radioY, "####.00"));
        ponerTexto(Caja::RadGirY, formato(p.radioZ, "####.00"));
    }
    ponerTexto(Caja::Canto, texto(h));
    ponerTexto(Caja::Ancho, texto(b));
    for (Caja c : {Caja::CanAlm, Caja::EspAlm, Caja::EspAlaSup, Caja::EspAlaIn})
        ponerValorYTexto(c, 0, kNoNecesario);
    ponerTexto(Caja::FForma, formato(1.5, "#0.00"));
    // The weight is shown in kN and ponerTexto converts it back, so the stored weight is about
    // densidad × area. For example, 2.5 × 600 is shown as 14.71500 and stored as 1500 kp.
    ponerTexto(Caja::Peso, formato(densidad_ * p.area * kKnPorKp, "##0.00000"));
}

// All five dimensions must be nonzero; otherwise a message is shown and no box changes. With no
// material chosen, an empty material name is passed to pesoVigaArmada.
void FormularioSeccion::calcularVigaArmada()
{
    const double b = caja(Caja::Ancho).valor, h = caja(Caja::Canto).valor;
    const double ts = caja(Caja::EspAlaSup).valor, ti = caja(Caja::EspAlaIn).valor;
    const double tw = caja(Caja::EspAlm).valor;
    if (b == 0 || h == 0 || ts == 0 || ti == 0 || tw == 0) {
        avisos_.mensaje(kMsgFaltanDatosViga);
        return;
    }
    const PropiedadesVigaArmada p = kesto::calculoVigaArmada(b, h, ts, ti, tw);
    const std::string nombreMaterial =
        material_ >= 0 ? materiales()[static_cast<std::size_t>(material_)].nombre : "";
    ponerTexto(Caja::CanAlm, texto(p.cantoAlma));
    ponerTexto(Caja::Area, formato(p.area, "####.00"));
    ponerTexto(Caja::MomIner, formato(p.iy, "####.00"));
    ponerTexto(Caja::ModResX, formato(p.wy, "####.00"));
    ponerTexto(Caja::RadGirX, formato(p.radioY, "####.00"));
    ponerTexto(Caja::MomInerY, formato(p.iz, "####.00"));
    ponerTexto(Caja::ModResY, formato(p.wz, "####.00"));
    ponerTexto(Caja::RadGirY, formato(p.radioZ, "####.00"));
    ponerTexto(Caja::FForma, formato(p.factorForma, "#0.00"));
    ponerTexto(Caja::Peso,
               formato(pesoVigaArmada(nombreMaterial, p.area) * kKnPorKp, "##0.000000"));
}

// A cable area text of "0" or empty leaves every box as it is. Geometry boxes keep kNoNecesario
// because they do not apply to cables, and property boxes keep it because esPropiedad lets any
// text stand.
void FormularioSeccion::rellenarCable()
{
    const std::string &ta = caja(Caja::AreaCable).texto;
    if (ta.empty() || ta == "0") return;
    for (Caja c : {Caja::Canto, Caja::Ancho, Caja::CanAlm, Caja::EspAlaSup, Caja::EspAlaIn,
                   Caja::EspAlm})
        ponerValorYTexto(c, 0, kNoNecesario);
    for (Caja c : kPropiedades) ponerValorYTexto(c, 0, kNoNecesario);
    // El factor de forma y el peso no admiten el texto: su regla pone el 0 de vuelta.
    ponerValorYTexto(Caja::FForma, 0, kNoNecesario);
    ponerValorYTexto(Caja::Peso, 0, kNoNecesario);
    ponerTexto(Caja::Area, formato(caja(Caja::AreaCable).valor, "####.00"));
}

// ---------------------------------------------------------------------------------------------
// Catálogo

void FormularioSeccion::leerListaFamilias()
{
    // The catalog is located again on each call. When it is missing, a warning is shown and
    // familias_ stays as it was, which is empty after alCambiarTipo.
    const auto ruta = localizarCatalogo(carpetasCatalogo_);
    if (!ruta) {
        avisos_.mensaje(kMsgFaltaCatalogo, kTituloCatalogo, Icono::Aviso);
        return;
    }
    familias_ = leerFamilias(*ruta);
}

// Choosing a family resets the profile selection and the boxes. If the catalog is gone by now, the
// profile list stays empty and no warning is shown.
void FormularioSeccion::elegirFamilia(int indice)
{
    if (indice < 0 || indice >= static_cast<int>(familias_.size())) return;
    familia_ = indice;
    perfiles_.clear();
    perfil_ = -1;
    borrarCajas();
    if (const auto ruta = localizarCatalogo(carpetasCatalogo_))
        perfiles_ = leerPerfiles(*ruta, familias_[static_cast<std::size_t>(indice)]);
}

// Nothing changes, not even perfil_, unless the catalog and the profile line are both found.
// buscarPerfil returns at least kCamposPerfil (22) fields, so f(21) is in range, and empty fields
// read as 0.
void FormularioSeccion::elegirPerfil(int indice)
{
    if (familia_ < 0 || indice < 0 || indice >= static_cast<int>(perfiles_.size())) return;
    const std::string &fam = familias_[static_cast<std::size_t>(familia_)];
    const std::string &nombre = perfiles_[static_cast<std::size_t>(indice)];
    const auto ruta = localizarCatalogo(carpetasCatalogo_);
    if (!ruta) return;
    const auto campos = buscarPerfil(*ruta, fam, nombre);
    if (!campos) return;
    perfil_ = indice;
    const auto f = [&](int k) { return leerNumeroCatalogo((*campos)[static_cast<std::size_t>(k)]); };

    const bool tubo = fam == "TUB_CIRC" || fam == "TUB_CUAD" || fam == "TUB_RECT";
    ponerDescripcion(tubo ? nombre : fam + " " + nombre);
    ponerTexto(Caja::Canto, formato(f(1), "##0.00"));
    ponerTexto(Caja::Ancho, formato(f(2), "##0.00"));
    ponerTexto(Caja::EspAlm, formato(f(3), "##0.00"));
    ponerTexto(Caja::EspAlaSup, formato(f(4), "##0.00"));
    // Field 4 is used for both the upper and the lower flange thickness.
    ponerTexto(Caja::EspAlaIn, formato(f(4), "##0.00"));
    ponerTexto(Caja::Area, formato(f(6), "#0.00"));
    ponerTexto(Caja::MomIner, formato(f(7), "####.00"));
    ponerTexto(Caja::ModResX, formato(f(8), "####.00"));
    // The shape factor is field 9 over field 8. For example, 220/200 gives 1.10. A zero field 8
    // gives an infinite or NaN result, which is shown as 0.
    const double factor = f(9) / f(8);
    ponerTexto(Caja::FForma, formato(std::isfinite(factor) ? factor : 0.0, "#0.00"));
    ponerTexto(Caja::RadGirX, formato(f(10), "####.00"));
    ponerTexto(Caja::MomInerY, formato(f(12), "####.00"));
    ponerTexto(Caja::ModResY, formato(f(13), "####.00"));
    ponerTexto(Caja::RadGirY, formato(f(15), "####.00"));
    // Field 18 is stored in kp and shown in kN here; ponerTexto converts it back to kp.
    ponerTexto(Caja::Peso, formato(f(18) * kKnPorKp, "##0.00000"));
    ponerTexto(Caja::CanAlm, formato(f(21), "##0.00"));
}

// ---------------------------------------------------------------------------------------------
// Secciones guardadas

void FormularioSeccion::rellenarListaSecciones(const Modelo &m)
{
    // Section numbers are 1-based. The loop stops at the smaller of nSecciones and the size of the
    // name array.
    secciones_.clear();
    for (int s = 1; s <= m.nSecciones && s <= m.nombreSeccion.tamano(); ++s)
        secciones_.push_back(m.nombreSeccion(s));
    seccionElegida_ = -1;
}

// Only the selection indices are reset; the boxes keep their contents.
void FormularioSeccion::perderSelecciones()
{
    material_ = -1;
    familia_ = -1;
    perfil_ = -1;
    seccionElegida_ = -1;
}

// An active section out of range falls back to section 1. With no sections, numero_ 0 marks that
// no section is shown.
void FormularioSeccion::abrir(const Modelo &m, int seccionActiva)
{
    if (m.nSecciones > 0) {
        rellenarListaSecciones(m);
        numero_ = (seccionActiva >= 1 && seccionActiva <= m.nSecciones) ? seccionActiva : 1;
        cargarSeccion(m, numero_);
    } else {
        secciones_.clear();
        numero_ = 0;
        inicializarCajas();
    }
}

// The number is checked against the count and against both arrays, so a model with a short array
// loads nothing. Column layout: 1–3 material, 4–10 properties, 11–15 and 19 dimensions, 16 weight,
// 17 type code, 18 plane, 20 shape factor.
void FormularioSeccion::cargarSeccion(const Modelo &m, int n)
{
    if (n < 1 || n > m.nSecciones || n > m.propSeccion.elementos() ||
        n > m.nombreSeccion.tamano())
        return;
    const auto p = [&](int k) { return m.propSeccion(k, n); };
    // The flag is set directly, without marcarPlanoFlexion, so no swap happens: the saved boxes
    // are already in the plane they were saved in. For a rectangle, marking the type below sets it
    // back to false.
    planoFlexion_ = p(18) != 0;
    ponerTexto(Caja::ModElas, formato(p(1) * kKnPorKp, "####.00"));
    ponerTexto(Caja::LimEla, formato(p(3) * kKnPorKp, "####.00"));
    ponerTexto(Caja::Alfa, texto(p(2)));
    // El código se compara como número: un fichero puede traer cualquier valor.
    const double clase = p(17);
    // Only codes 1 (rectangle) and 4 (cable) rebuild their boxes through the type rules. Any other
    // code, including unexpected ones, unmarks every type and loads the stored values as they are.
    if (clase == 1) {
        marcarTipo(TipoSeccion::Rectangular, true);
        ponerTexto(Caja::Altura, texto(p(11)));
        ponerTexto(Caja::Base, texto(p(12)));
        // The saved weight overrides the weight that calculoRectangulo derived from Altura and
        // Base.
        ponerTexto(Caja::Peso, formato(p(16) * kKnPorKp, "##0.000000"));
    } else if (clase == 4) {
        marcarTipo(TipoSeccion::Cable, true);
        ponerTexto(Caja::AreaCable, texto(p(4)));
    } else {
        for (TipoSeccion t : {TipoSeccion::Rectangular, TipoSeccion::Perfil,
                              TipoSeccion::VigaArmada, TipoSeccion::Cable})
            marcarTipo(t, false);
        const std::pair<Caja, int> propiedades[] = {
            {Caja::Area, 4},     {Caja::MomIner, 5},  {Caja::ModResX, 6}, {Caja::RadGirX, 7},
            {Caja::MomInerY, 8}, {Caja::ModResY, 9}, {Caja::RadGirY, 10}};
        for (const auto &[c, k] : propiedades) ponerTexto(c, formato(p(k), "####.00"));
        const std::pair<Caja, int> medidas[] = {{Caja::Canto, 11},    {Caja::Ancho, 12},
                                                {Caja::CanAlm, 13},   {Caja::EspAlm, 14},
                                                {Caja::EspAlaSup, 15}, {Caja::EspAlaIn, 19}};
        for (const auto &[c, k] : medidas) ponerTexto(c, formato(p(k), "##0.00"));
        ponerTexto(Caja::Peso, formato(p(16) * kKnPorKp, "##0.00000"));
        ponerTexto(Caja::FForma, formato(p(20), "#0.00"));
    }
    // The stored name replaces the "Rec n" or "Cable n" description that marking a type set.
    ponerDescripcion(m.nombreSeccion(n));
}

// Only checks that texts are not empty, so kNoNecesario counts as filled. AreaCable, Altura and
// Base are checked in mensajeComprobacion instead.
bool FormularioSeccion::chequeoCajas() const
{
    for (Caja c : {Caja::ModElas, Caja::Alfa, Caja::LimEla, Caja::Canto, Caja::Ancho,
                   Caja::CanAlm, Caja::EspAlm, Caja::EspAlaSup, Caja::EspAlaIn, Caja::Area,
                   Caja::FForma, Caja::Peso, Caja::MomIner, Caja::ModResX, Caja::RadGirX,
                   Caja::MomInerY, Caja::ModResY, Caja::RadGirY})
        if (caja(c).texto.empty()) return false;
    return !descripcion_.empty();
}

// Returns the first failing message, or nullptr when the section can be saved. Built-up beams and
// profiles need every listed box to parse to a nonzero number, checked in the listed order.
const char *FormularioSeccion::mensajeComprobacion() const
{
    if (!chequeoCajas()) return kMsgFaltanDatos;
    const auto vacioOCero = [&](Caja c) { return caja(c).texto.empty() || caja(c).texto == "0"; };
    if (tipo(TipoSeccion::Rectangular) &&
        (vacioOCero(Caja::Altura) || vacioOCero(Caja::Base) || vacioOCero(Caja::Peso)))
        return kMsgFaltanDatosRectangulo;
    if (tipo(TipoSeccion::Cable) && vacioOCero(Caja::AreaCable)) return kMsgFaltaAreaCable;
    if (tipo(TipoSeccion::VigaArmada) || tipo(TipoSeccion::Perfil)) {
        static constexpr std::pair<Caja, const char *> kNecesarias[] = {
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
        for (const auto &[c, mensaje] : kNecesarias) {
            const auto v = leerNumero(caja(c).texto, comaDecimal_);
            if (!v || *v == 0) return mensaje;
        }
    }
    return nullptr;
}

// n is either an existing section or exactly one past the last. The one-past case grows both
// arrays and the count before writing, which is how new sections are added.
bool FormularioSeccion::guardarSeccion(Modelo &m)
{
    const int n = numero_;
    if (n < 1 || n > m.nSecciones + 1) return false;
    if (const char *mensaje = mensajeComprobacion()) {
        avisos_.mensaje(mensaje);
        return false;
    }
    if (n == m.nSecciones + 1) {
        m.propSeccion.redimensionar(kPropiedadesSeccion, n);
        m.nombreSeccion.redimensionar(n);
        m.nSecciones = n;
    }
    const std::pair<int, Caja> entradas[] = {
        {1, Caja::ModElas},   {2, Caja::Alfa},     {3, Caja::LimEla},   {4, Caja::Area},
        {5, Caja::MomIner},   {6, Caja::ModResX},  {7, Caja::RadGirX},  {8, Caja::MomInerY},
        {9, Caja::ModResY},   {10, Caja::RadGirY}, {11, Caja::Canto},   {12, Caja::Ancho},
        {13, Caja::CanAlm},   {14, Caja::EspAlm},  {15, Caja::EspAlaSup}, {16, Caja::Peso},
        {19, Caja::EspAlaIn}, {20, Caja::FForma}};
    // Box values are written, so the kN boxes are stored in kp. Columns 17 and 18 are not in this
    // list.
    for (const auto &[k, c] : entradas) m.propSeccion(k, n) = caja(c).valor;
    // The code is the index plus 1 of the last marked type, or 0 when none is marked. marcarTipo
    // keeps at most one type marked.
    int codigo = 0;
    for (int t = 0; t < 4; ++t)
        if (tipos_[static_cast<std::size_t>(t)]) codigo = t + 1;
    m.propSeccion(prop::tipoSeccion, n) = codigo;
    m.propSeccion(prop::cambioPlano, n) = planoFlexion_ ? 1 : 0;
    m.nombreSeccion(n) = descripcion_;
    // Any save clears hayResultados.
    m.hayResultados = 0;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Navegación y botones

void FormularioSeccion::anterior(const Modelo &m)
{
    // Stops at section 1. Selections are dropped, but the boxes are replaced by the loaded
    // section.
    if (numero_ <= 1) return;
    --numero_;
    perderSelecciones();
    cargarSeccion(m, numero_);
}

void FormularioSeccion::siguiente(const Modelo &m)
{
    if (m.nSecciones == 0) return;
    // Stays at the last section. From an unsaved new number (nSecciones+1), it goes back to the
    // last section.
    numero_ = numero_ >= m.nSecciones ? m.nSecciones : numero_ + 1;
    perderSelecciones();
    cargarSeccion(m, numero_);
}

void FormularioSeccion::elegirSeccion(const Modelo &m, int indice)
{
    // The list index is 0-based and the section number is 1-based. Unlike anterior and siguiente,
    // the other selections are kept.
    if (indice < 0 || indice >= m.nSecciones) return;
    seccionElegida_ = indice;
    numero_ = indice + 1;
    cargarSeccion(m, numero_);
}

void FormularioSeccion::nuevaSeccion(const Modelo &m)
{
    inicializarCajas();
    // Nothing is added to the model until guardarSeccion grows it for this one-past number.
    numero_ = m.nSecciones + 1;
    familia_ = -1;
    material_ = -1;
}

// The boxes are kept as a copy under a new number. Only generated descriptions are renumbered:
// "Re…" becomes "Rec n", "Ca…" becomes "Cable n", "VA…" becomes "VA n". Profile names stay as they
// were.
void FormularioSeccion::copiarSeccion(const Modelo &m)
{
    if (m.nSecciones == 0) {
        avisos_.mensaje(kMsgNoHaySecciones);
        return;
    }
    numero_ = m.nSecciones + 1;
    const std::string n = std::to_string(numero_);
    if (empiezaPor(descripcion_, "Re"))
        ponerDescripcion("Rec " + n);
    else if (empiezaPor(descripcion_, "Ca"))
        ponerDescripcion("Cable " + n);
    else if (empiezaPor(descripcion_, "VA"))
        ponerDescripcion("VA " + n);
    familia_ = -1;
    perfil_ = -1;
    material_ = -1;
}

FormularioSeccion::Resultado FormularioSeccion::ordenGuardar(Modelo &m, int &seccionActiva)
{
    // Even when guardarSeccion fails, seccionActiva is set and the list is refreshed.
    if (numero_ == 0 || !chequeoCajas()) {
        avisos_.mensaje(kMsgFaltanDatos);
        return {};
    }
    Resultado r;
    r.cambiado = guardarSeccion(m);
    seccionActiva = numero_;
    rellenarListaSecciones(m);
    return r;
}

FormularioSeccion::Resultado FormularioSeccion::ordenAceptar(Modelo &m, int &seccionActiva)
{
    // The window is asked to close whether or not guardarSeccion succeeded.
    if (numero_ == 0 || !chequeoCajas()) {
        avisos_.mensaje(kMsgNoSePuedeGuardar);
        return {};
    }
    Resultado r;
    r.cambiado = guardarSeccion(m);
    seccionActiva = numero_;
    r.cerrar = true;
    return r;
}

FormularioSeccion::Resultado FormularioSeccion::ordenAsignar(Modelo &m,
                                                             const Vector<std::int32_t> &barraSel,
                                                             int nBarrasSel, int &seccionActiva)
{
    if (nBarrasSel == 0) {
        avisos_.mensaje(kMsgNoHayBarrasSeleccionadas);
        return {};
    }
    if (numero_ == 0 || m.nSecciones == 0) {
        avisos_.mensaje(kMsgNingunaGuardada);
        return {};
    }
    if (!chequeoCajas()) {
        avisos_.mensaje(kMsgFaltanDatos);
        return {};
    }
    Resultado r;
    r.cambiado = guardarSeccion(m);
    // A new section is assigned to the selected bars only if saving added it, that is, if numero_
    // now falls within nSecciones.
    if (numero_ <= m.nSecciones) {
        seccionActiva = numero_;
        asignarSeccionASeleccion(m, barraSel, numero_);
        r.cambiado = true;
    }
    r.cerrar = true;
    return r;
}

FormularioSeccion::Resultado FormularioSeccion::ordenEliminar(Modelo &m)
{
    if (m.nSecciones == 0) {
        avisos_.mensaje(kMsgNoHaySeccionesGuardadas);
        return {};
    }
    if (numero_ < 1 || numero_ > m.nSecciones) {
        avisos_.mensaje(kMsgSeccionNoGuardada);
        return {};
    }
    const std::string pregunta = "¡¡¡Está seguro de querer eliminar la sección " +
                                 textoConBlanco(numero_, separador(comaDecimal_)) + " !!!";
    // Cancel is the only way out here; the default answer is Aceptar.
    if (avisos_.pregunta(pregunta, kTituloPrograma, Botones::AceptarCancelar, Icono::Ninguno,
                         Respuesta::Aceptar) != Respuesta::Aceptar)
        return {};
    eliminarSeccion(m, numero_);
    // After a deletion the form shows section 1, or resets to the empty state when no sections
    // remain.
    if (m.nSecciones == 0) {
        secciones_.clear();
        seccionElegida_ = -1;
        numero_ = 0;
        inicializarCajas();
    } else {
        numero_ = 1;
        cargarSeccion(m, 1);
        rellenarListaSecciones(m);
    }
    return {true, false};
}

} // namespace kesto
