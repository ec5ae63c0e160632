// designarSeccion.cpp — controles de la ventana de secciones y su enlace con el formulario.
#include "secciones/ventanas/designarSeccion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "modelo/modelo.h"
#include "comun/ventanas/filtroDecimal.h"
#include "secciones/materiales.h"

namespace kesto {

namespace {

// The const char* overload decodes as UTF-8 because the labels contain characters such as "ó" and
// "º".
QString qs(const std::string &t) { return QString::fromStdString(t); }
QString qs(const char *t) { return QString::fromUtf8(t); }

// Nombre accesible: el rótulo tal como se ve (sin "&" ni blancos de relleno).
QString rotuloVisible(QString t)
{
    t.remove(QLatin1Char('&'));
    return t.simplified();
}

// There is one entry per numeric box. bloqueada makes the box read-only; the read-only boxes are
// the computed results, not inputs.
struct DatosCaja {
    Caja caja;
    const char *nombre;
    const char *rotulo;   // con "&" para la tecla de acceso
    bool bloqueada;
};

// Each Caja appears exactly once across these 21 rows, so every slot of cajas_ and etiquetas_ is
// filled. conectar and refrescar also walk this table, so a box left out would never be created or
// painted.
const DatosCaja kCajas[] = {
    {Caja::ModElas, "TBModElas", "Mod &Elasticidad (kN/cm2)", false},
    {Caja::Alfa, "TBAlfa", "Coef Dila&tación (1/ºC)", false},
    {Caja::LimEla, "TbLimEla", "&Límite Elástico (kN/cm2)", false},
    {Caja::Altura, "TBAltura", "Alt&ura (cm)", false},
    {Caja::Base, "TBBase", "B&ase (cm)", false},
    {Caja::AreaCable, "TbAreaCable", " Area  (cm&2)", false},
    {Caja::Canto, "TBCanto", "Cant&o (cm)", false},
    {Caja::Ancho, "TbAncho", "Anc&ho (cm)", false},
    {Caja::CanAlm, "TbCanAlm", "Canto del alma (h&1) (cm)", false},
    {Caja::EspAlm, "TBEspAlm", "Espesor del alma (cm)", false},
    {Caja::EspAlaSup, "TbEspAlaSup", "Espesor del ala superior (cm)", false},
    {Caja::EspAlaIn, "TbEspAlaIn", "Espesor del ala in&ferior (cm)", false},
    {Caja::Area, "TBArea", "Area (cm2)", true},
    {Caja::FForma, "TBfForma", "Factor Forma &Y", false},
    {Caja::Peso, "TBPeso", "Peso por unid-long  (kN/cm)", true},
    {Caja::MomIner, "TBMomIner", "Mto. de inercia (Iy) (cm4)", true},
    {Caja::ModResX, "TBModResX", "Mdlo. resistente (Wy) (cm3)", true},
    {Caja::RadGirX, "TBRadGirX", "Radio de giro (iy) (cm)", true},
    {Caja::MomInerY, "TBMomInerY", "Mto. de inercia (Iz) (cm4)", true},
    {Caja::ModResY, "TBModResY", "Mdlo. resistente (Wz) (cm3)", true},
    {Caja::RadGirY, "TBRadGirY", "Radio de giro (iz) (cm)", true},
};

struct DatosTipo {
    TipoSeccion tipo;
    const char *nombre;
    const char *rotulo;
};

// One checkbox per TipoSeccion. The switch in crearControles places each type's own controls in
// the rows beneath its box.
const DatosTipo kTipos[] = {
    {TipoSeccion::Rectangular, "ChSeccionRectangular", "    SECCION &RECTANGULAR"},
    {TipoSeccion::Perfil, "ChPerfil", "  &PERFILES LAMINADOS"},
    {TipoSeccion::VigaArmada, "ChVigaArmada", "  &VIGA ARMADA"},
    {TipoSeccion::Cable, "ChCable", "CA&BLE"},
};

void fijarNombreAccesible(QWidget *w, const QString &rotulo)
{
    w->setAccessibleName(rotuloVisible(rotulo));
}

// Pone los elementos de una lista solo si han cambiado, y el elegido.
void fijarLista(QComboBox *lista, const std::vector<std::string> &elementos, int elegido)
{
    // The items are rebuilt only when their texts differ. refrescar runs after every event, so
    // this avoids clearing the combo on each refresh. An index of -1 leaves no item selected.
    bool iguales = lista->count() == static_cast<int>(elementos.size());
    for (int i = 0; iguales && i < lista->count(); ++i)
        iguales = lista->itemText(i) == qs(elementos[static_cast<std::size_t>(i)]);
    if (!iguales) {
        lista->clear();
        for (const auto &e : elementos) lista->addItem(qs(e));
    }
    lista->setCurrentIndex(elegido);
}

} // namespace

// Construction order matters. The controls must exist before conectar wires them, and
// formulario_.abrir must fill the state before refrescar paints it.
DesignarSeccion::DesignarSeccion(const Modelo &modelo, int seccionActiva, Ejecutor ejecutor,
                                 Avisos &avisos, bool comaDecimal,
                                 std::vector<std::filesystem::path> carpetasCatalogo,
                                 QWidget *padre)
    : QDialog(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint),
      modelo_(modelo), ejecutor_(std::move(ejecutor)), comaDecimal_(comaDecimal),
      formulario_(avisos, comaDecimal, std::move(carpetasCatalogo))
{
    setObjectName(QStringLiteral("DesignarSeccion"));
    setModal(true);
    setWindowTitle(QString() + qs(kSufijoTituloSeccion));
    crearControles();
    conectar();
    formulario_.abrir(modelo_, seccionActiva);
    refrescar();
    // layout() is the QVBoxLayout that crearControles attaches to the dialog, so this line needs
    // crearControles to have run first.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void DesignarSeccion::crearControles()
{
    auto *principal = new QVBoxLayout(this);
    // One filter instance is shared by every numeric box and by the description field, built with
    // the same comma setting as the formulario.
    auto *filtro = new FiltroDecimal(comaDecimal_, this);
    // Each box is registered three times. cajas_ and etiquetas_ are indexed by Caja for lookups,
    // and datos_ is the group whose enabled state refrescar switches together.
    auto nuevaCaja = [this, filtro](const DatosCaja &d) {
        auto *e = new QLineEdit(this);
        e->setObjectName(qs(d.nombre));
        e->setReadOnly(d.bloqueada);
        e->setAlignment(Qt::AlignRight);
        e->installEventFilter(filtro);
        e->setMinimumWidth(110);
        auto *l = new QLabel(qs(d.rotulo), this);
        l->setObjectName(QStringLiteral("Label") + qs(d.nombre));
        // The buddy makes the label's "&" accelerator move focus to the box.
        l->setBuddy(e);
        fijarNombreAccesible(e, l->text());
        cajas_[static_cast<std::size_t>(d.caja)] = e;
        etiquetas_[static_cast<std::size_t>(d.caja)] = l;
        datos_.push_back(e);
        datos_.push_back(l);
    };
    for (const DatosCaja &d : kCajas) nuevaCaja(d);
    // Puts the label at the given column and its box in the next one. The top grid uses column 2
    // to put a second pair on the same row.
    const auto fila = [this](QGridLayout *g, int f, Caja c, int columna = 0) {
        g->addWidget(etiquetas_[static_cast<std::size_t>(c)], f, columna);
        g->addWidget(cajas_[static_cast<std::size_t>(c)], f, columna + 1);
    };

    // Material y descripción
    auto *arriba = new QGridLayout;
    material_ = new QComboBox(this);
    material_->setObjectName(QStringLiteral("TbMaterial"));
    // The items follow the order of materiales(), so the index that activated passes to
    // elegirMaterial is the table index.
    for (const Material &m : materiales()) material_->addItem(qs(m.nombre));
    auto *lMaterial = new QLabel(QStringLiteral("&MATERIAL"), this);
    lMaterial->setBuddy(material_);
    fijarNombreAccesible(material_, lMaterial->text());
    comentario_ = new QLineEdit(this);
    comentario_->setObjectName(QStringLiteral("TBComentario"));
    comentario_->installEventFilter(filtro);
    auto *lComentario = new QLabel(QStringLiteral("&DESCRIPCION"), this);
    lComentario->setBuddy(comentario_);
    fijarNombreAccesible(comentario_, lComentario->text());
    datos_.insert(datos_.end(), {material_, lMaterial, comentario_, lComentario});
    arriba->addWidget(lMaterial, 0, 0);
    arriba->addWidget(material_, 0, 1);
    arriba->addWidget(lComentario, 0, 2);
    arriba->addWidget(comentario_, 0, 3);
    fila(arriba, 1, Caja::ModElas);
    fila(arriba, 1, Caja::LimEla, 2);
    fila(arriba, 2, Caja::Alfa);
    principal->addLayout(arriba);

    auto *centro = new QHBoxLayout;
    principal->addLayout(centro);

    // Tipos de sección, cada uno con sus controles
    auto *tipos = new QGridLayout;
    centro->addLayout(tipos);
    int f = 0;
    for (const DatosTipo &d : kTipos) {
        auto *c = new QCheckBox(qs(d.rotulo), this);
        c->setObjectName(qs(d.nombre));
        fijarNombreAccesible(c, c->text());
        tipos_[static_cast<std::size_t>(d.tipo)] = c;
        datos_.push_back(c);
        // f counts grid rows. Each checkbox spans both columns, and the case below adds that
        // type's controls on the following rows.
        tipos->addWidget(c, f++, 0, 1, 2);
        switch (d.tipo) {
        case TipoSeccion::Rectangular:
            fila(tipos, f++, Caja::Altura);
            fila(tipos, f++, Caja::Base);
            break;
        case TipoSeccion::Perfil:
            familias_ = new QComboBox(this);
            familias_->setObjectName(QStringLiteral("Combo1"));
            familias_->setAccessibleName(QStringLiteral("Familia de perfiles"));
            perfiles_ = new QComboBox(this);
            perfiles_->setObjectName(QStringLiteral("Combo2"));
            perfiles_->setAccessibleName(QStringLiteral("Perfil"));
            tipos->addWidget(familias_, f, 0);
            tipos->addWidget(perfiles_, f++, 1);
            datos_.insert(datos_.end(), {familias_, perfiles_});
            break;
        case TipoSeccion::VigaArmada:
            vigaArmada_ = new QPushButton(
                QStringLiteral("     V&iga Armada      Calcular Propiedades"), this);
            vigaArmada_->setObjectName(QStringLiteral("ComVigaArmada"));
            fijarNombreAccesible(vigaArmada_, vigaArmada_->text());
            vigaArmada_->setAutoDefault(false);
            tipos->addWidget(vigaArmada_, f++, 0, 1, 2);
            datos_.push_back(vigaArmada_);
            break;
        case TipoSeccion::Cable:
            fila(tipos, f++, Caja::AreaCable);
            break;
        }
    }
    // The stretch after the last row keeps the type controls packed at the top.
    tipos->setRowStretch(f, 1);
    // refrescar hides these controls when their type is unchecked. Keeping their size while hidden
    // stops the fixed-size dialog from changing shape and the rows from shifting.
    for (Caja c : {Caja::Altura, Caja::Base, Caja::AreaCable}) {
        for (QWidget *w : {static_cast<QWidget *>(caja(c)),
                           static_cast<QWidget *>(etiquetas_[static_cast<std::size_t>(c)])}) {
            QSizePolicy p = w->sizePolicy();
            p.setRetainSizeWhenHidden(true);
            w->setSizePolicy(p);
        }
    }
    for (QWidget *w : {static_cast<QWidget *>(familias_), static_cast<QWidget *>(perfiles_)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    // Datos geométricos
    auto *geometria = new QGroupBox(QStringLiteral("Datos geométricos (Unidades en cm)"), this);
    auto *g = new QGridLayout(geometria);
    int k = 0;
    for (Caja c : {Caja::Canto, Caja::Ancho, Caja::CanAlm, Caja::EspAlm, Caja::EspAlaSup,
                   Caja::EspAlaIn})
        fila(g, k++, c);
    datos_.push_back(geometria);
    auto *medio = new QVBoxLayout;
    medio->addWidget(geometria);
    auto *resultados = new QGridLayout;
    k = 0;
    for (Caja c : {Caja::Area, Caja::FForma, Caja::Peso}) fila(resultados, k++, c);
    medio->addLayout(resultados);
    medio->addStretch(1);
    centro->addLayout(medio);

    // Propiedades en los dos planos
    auto *derecha = new QVBoxLayout;
    // The checkbox also keeps its space while hidden; refrescar hides it for rectangular sections.
    plano_ = new QCheckBox(QStringLiteral("Cambio plano fle&xión"), this);
    plano_->setObjectName(QStringLiteral("ChPlanoFlexion"));
    fijarNombreAccesible(plano_, plano_->text());
    QSizePolicy pp = plano_->sizePolicy();
    pp.setRetainSizeWhenHidden(true);
    plano_->setSizePolicy(pp);
    datos_.push_back(plano_);
    derecha->addWidget(plano_);
    auto *flexion = new QGroupBox(QStringLiteral("Plano de flexion"), this);
    auto *gf = new QGridLayout(flexion);
    fila(gf, 0, Caja::MomIner);
    fila(gf, 1, Caja::ModResX);
    fila(gf, 2, Caja::RadGirX);
    auto *perpendicular = new QGroupBox(QStringLiteral("Plano perpendicular"), this);
    auto *gp = new QGridLayout(perpendicular);
    fila(gp, 0, Caja::MomInerY);
    fila(gp, 1, Caja::ModResY);
    fila(gp, 2, Caja::RadGirY);
    datos_.insert(datos_.end(), {flexion, perpendicular});
    derecha->addWidget(flexion);
    derecha->addWidget(perpendicular);
    derecha->addStretch(1);
    centro->addLayout(derecha);

    // Número de sección y lista de secciones
    auto *navegacion = new QHBoxLayout;
    // The navigation buttons, numero_ and the bottom buttons are not in datos_. They stay enabled
    // when there is no section number, so a section can still be created or chosen.
    auto *anterior = new QPushButton(QStringLiteral("<"), this);
    anterior->setObjectName(QStringLiteral("CBSeccionAnt"));
    anterior->setAccessibleName(QStringLiteral("<"));
    auto *lNumero = new QLabel(QStringLiteral("Seccion nº"), this);
    numero_ = new QLineEdit(this);
    numero_->setObjectName(QStringLiteral("txSeccion"));
    numero_->setReadOnly(true);
    numero_->setAlignment(Qt::AlignCenter);
    numero_->setMaximumWidth(60);
    lNumero->setBuddy(numero_);
    fijarNombreAccesible(numero_, lNumero->text());
    auto *siguiente = new QPushButton(QStringLiteral(">"), this);
    siguiente->setObjectName(QStringLiteral("CBSeccionPos"));
    siguiente->setAccessibleName(QStringLiteral(">"));
    secciones_ = new QComboBox(this);
    secciones_->setObjectName(QStringLiteral("Combo3"));
    secciones_->setAccessibleName(QStringLiteral("Secciones guardadas"));
    secciones_->setMinimumWidth(140);
    datos_.push_back(secciones_);
    navegacion->addWidget(lNumero);
    navegacion->addWidget(anterior);
    navegacion->addWidget(numero_);
    navegacion->addWidget(siguiente);
    navegacion->addWidget(secciones_);
    navegacion->addStretch(1);
    principal->addLayout(navegacion);

    // Botones
    auto *botones = new QHBoxLayout;
    // conectar finds these buttons by object name through findChild, so renaming an entry here
    // needs the same name there. Otherwise findChild gives no button to connect.
    const std::pair<const char *, const char *> kBotones[] = {
        {"CBNuevaSeccion", "&NUEVA SECCION"}, {"copiarSeccion", "&Copiar Sección"},
        {"Guardar", "&Guardar"},              {"CBAsignar", "A&signar"},
        {"CBEliminarSeccion", "Eliminar Sección"}, {"CBCancelar", "Cancelar"},
        {"OK", "O.K."}};
    for (const auto &[nombre, rotulo] : kBotones) {
        auto *b = new QPushButton(qs(rotulo), this);
        b->setObjectName(qs(nombre));
        fijarNombreAccesible(b, b->text());
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    principal->addLayout(botones);
    // OK is the only default button; every other button has autoDefault off, so Enter always
    // triggers OK rather than a focused button.
    auto *ok = findChild<QPushButton *>(QStringLiteral("OK"));
    ok->setDefault(true);
    for (auto *b : {anterior, siguiente}) {
        b->setAutoDefault(false);
        b->setMaximumWidth(40);
    }

    // Orden del tabulador: de arriba abajo y de izquierda a derecha.
    std::vector<QWidget *> orden = {material_, comentario_, caja(Caja::ModElas),
                                    caja(Caja::LimEla), caja(Caja::Alfa)};
    for (const DatosTipo &d : kTipos) {
        orden.push_back(tipos_[static_cast<std::size_t>(d.tipo)]);
        if (d.tipo == TipoSeccion::Rectangular) {
            orden.push_back(caja(Caja::Altura));
            orden.push_back(caja(Caja::Base));
        } else if (d.tipo == TipoSeccion::Perfil) {
            orden.push_back(familias_);
            orden.push_back(perfiles_);
        } else if (d.tipo == TipoSeccion::VigaArmada) {
            orden.push_back(vigaArmada_);
        } else {
            orden.push_back(caja(Caja::AreaCable));
        }
    }
    for (Caja c : {Caja::Canto, Caja::Ancho, Caja::CanAlm, Caja::EspAlm, Caja::EspAlaSup,
                   Caja::EspAlaIn, Caja::Area, Caja::FForma, Caja::Peso})
        orden.push_back(caja(c));
    orden.push_back(plano_);
    for (Caja c : {Caja::MomIner, Caja::ModResX, Caja::RadGirX, Caja::MomInerY, Caja::ModResY,
                   Caja::RadGirY})
        orden.push_back(caja(c));
    orden.insert(orden.end(), {anterior, numero_, siguiente, secciones_});
    for (const auto &[nombre, rotulo] : kBotones)
        orden.push_back(findChild<QPushButton *>(qs(nombre)));
    // Linking each pair in turn gives one continuous tab chain through the list.
    for (std::size_t i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
}

void DesignarSeccion::conectar()
{
    for (const DatosCaja &d : kCajas) {
        const Caja c = d.caja;
        // textEdited fires only on user typing, not on setText. The setText calls in refrescar
        // therefore never feed back into formulario_.
        connect(caja(c), &QLineEdit::textEdited, this, [this, c](const QString &t) {
            formulario_.editar(c, t.toStdString());
            refrescar();
        });
    }
    connect(comentario_, &QLineEdit::textEdited, this, [this](const QString &t) {
        formulario_.editarDescripcion(t.toStdString());
        refrescar();
    });
    // activated, unlike currentIndexChanged, is emitted only by a user choice, so the index set in
    // refrescar causes no call.
    connect(material_, &QComboBox::activated, this, [this](int i) {
        formulario_.elegirMaterial(i);
        refrescar();
    });
    for (const DatosTipo &d : kTipos) {
        const TipoSeccion t = d.tipo;
        connect(tipos_[static_cast<std::size_t>(t)], &QCheckBox::clicked, this,
                [this, t](bool marcada) {
                    formulario_.marcarTipo(t, marcada);
                    refrescar();
                });
    }
    connect(plano_, &QCheckBox::clicked, this, [this](bool marcada) {
        formulario_.marcarPlanoFlexion(marcada);
        refrescar();
    });
    connect(vigaArmada_, &QPushButton::clicked, this, [this] {
        formulario_.calcularVigaArmada();
        refrescar();
    });
    connect(familias_, &QComboBox::activated, this, [this](int i) {
        formulario_.elegirFamilia(i);
        refrescar();
    });
    connect(perfiles_, &QComboBox::activated, this, [this](int i) {
        formulario_.elegirPerfil(i);
        refrescar();
    });
    connect(secciones_, &QComboBox::activated, this, [this](int i) {
        formulario_.elegirSeccion(modelo_, i);
        refrescar();
    });
    // Every button goes through this helper, so each action is followed by refrescar just as the
    // other control handlers are.
    const auto boton = [this](const char *nombre, std::function<void()> accion) {
        connect(findChild<QPushButton *>(qs(nombre)), &QPushButton::clicked, this,
                [this, accion = std::move(accion)] {
                    accion();
                    refrescar();
                });
    };
    boton("CBSeccionAnt", [this] { formulario_.anterior(modelo_); });
    boton("CBSeccionPos", [this] { formulario_.siguiente(modelo_); });
    boton("CBNuevaSeccion", [this] { formulario_.nuevaSeccion(modelo_); });
    boton("copiarSeccion", [this] { formulario_.copiarSeccion(modelo_); });
    boton("Guardar", [this] {
        // Orders that modify the model run through ejecutor_. It supplies the mutable Modelo, the
        // selected bars, their count and the active section number that the order may change.
        ejecutar("guardar sección", [this](Modelo &m, const Vector<std::int32_t> &, int, int &a) {
            return formulario_.ordenGuardar(m, a);
        });
    });
    boton("OK", [this] {
        ejecutar("guardar sección", [this](Modelo &m, const Vector<std::int32_t> &, int, int &a) {
            return formulario_.ordenAceptar(m, a);
        });
    });
    boton("CBAsignar", [this] {
        ejecutar("asignar sección",
                 [this](Modelo &m, const Vector<std::int32_t> &sel, int n, int &a) {
                     return formulario_.ordenAsignar(m, sel, n, a);
                 });
    });
    boton("CBEliminarSeccion", [this] {
        // Deleting uses only the model; the selection and active section passed by ejecutor_ are
        // ignored.
        ejecutar("eliminar sección", [this](Modelo &m, const Vector<std::int32_t> &, int, int &) {
            return formulario_.ordenEliminar(m);
        });
    });
    // Cancel closes the dialog with reject and calls no order, so it leaves the model unchanged.
    connect(findChild<QPushButton *>(QStringLiteral("CBCancelar")), &QPushButton::clicked, this,
            &QDialog::reject);
}

void DesignarSeccion::ejecutar(
    const char *descripcion,
    const std::function<FormularioSeccion::Resultado(Modelo &, const Vector<std::int32_t> &, int,
                                                     int &)> &orden)
{
    // Only r.cerrar is checked here. Whether the model changed is left to ejecutor_, which
    // receives the same result.
    const FormularioSeccion::Resultado r = ejecutor_(descripcion, orden);
    if (r.cerrar) accept();
}

void DesignarSeccion::refrescar()
{
    // State flows one way. The formulario owns the values, and the widgets are overwritten from it
    // after each event.
    const FormularioSeccion &f = formulario_;
    for (const DatosCaja &d : kCajas) {
        QLineEdit *e = caja(d.caja);
        const QString t = qs(f.caja(d.caja).texto);
        // The text is written only when it differs. This keeps QLineEdit from moving the cursor to
        // the end while the user is typing in that box.
        if (e->text() != t) e->setText(t);
    }
    if (comentario_->text() != qs(f.descripcion())) comentario_->setText(qs(f.descripcion()));
    for (const DatosTipo &d : kTipos) tipos_[static_cast<std::size_t>(d.tipo)]->setChecked(f.tipo(d.tipo));
    plano_->setChecked(f.planoFlexion());

    const bool rectangulo = f.tipo(TipoSeccion::Rectangular);
    const bool cable = f.tipo(TipoSeccion::Cable);
    for (Caja c : {Caja::Altura, Caja::Base}) {
        caja(c)->setVisible(rectangulo);
        etiquetas_[static_cast<std::size_t>(c)]->setVisible(rectangulo);
    }
    caja(Caja::AreaCable)->setVisible(cable);
    etiquetas_[static_cast<std::size_t>(Caja::AreaCable)]->setVisible(cable);
    familias_->setVisible(f.tipo(TipoSeccion::Perfil));
    perfiles_->setVisible(f.tipo(TipoSeccion::Perfil));
    plano_->setVisible(f.planoFlexionVisible());

    // All data controls share one switch: they are editable only while a section number other than
    // 0 is shown.
    for (QWidget *w : datos_) w->setEnabled(f.habilitado());

    numero_->setText(QString::number(f.numero()));
    {
        // Blocking signals keeps the clear, addItem and setCurrentIndex calls below from emitting
        // index-change signals to any listener while the combos are reloaded.
        const QSignalBlocker b1(material_), b2(familias_), b3(perfiles_), b4(secciones_);
        material_->setCurrentIndex(f.material());
        fijarLista(familias_, f.familias(), f.familia());
        fijarLista(perfiles_, f.perfiles(), f.perfil());
        fijarLista(secciones_, f.secciones(), f.seccionElegida());
    }
}

} // namespace kesto
