// registroOrdenes.cpp — menús de la ventana principal a partir de la tabla de órdenes.
#include "interfaz/ventanas/registroOrdenes.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QShortcut>

#include <new>

namespace kesto {

namespace {

// Uses the length of the string_view, so the bytes need no terminating null; they are read as
// UTF-8.
QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

QString nombreControl(const FilaMenu &f)
{
    const QString n = qs(f.nombre);
    // Composes the name that accion(QString) matches. For example, nombre
    // "calculoPorticoDesplazado" with indiceControl 1 gives "calculoPorticoDesplazado(1)". An
    // index of 0 or less leaves the bare name.
    return f.indiceControl > 0 ? n + QStringLiteral("(%1)").arg(f.indiceControl) : n;
}

} // namespace

RegistroOrdenes::RegistroOrdenes(QMenuBar &barra)
{
    // Rows are handled in table order. A row's padre must come earlier in the table, so that
    // menus_ already holds its QMenu when a child reads it.
    for (const FilaMenu &f : arbolMenus()) {
        // A row with no padre gets a null container. Only Menu rows handle that, by going onto the
        // bar; separators and entries need a parent menu.
        QMenu *contenedor = f.padre ? menus_[indice(*f.padre)] : nullptr;
        switch (f.tipo) {
        case FilaMenu::Tipo::Menu: {
            QMenu *m = contenedor ? contenedor->addMenu(qs(f.titulo)) : barra.addMenu(qs(f.titulo));
            // The object name is the bare nombre, with no "(N)" suffix. The index goes separately
            // into the "indice" property below.
            m->setObjectName(qs(f.nombre));
            menus_[indice(f.menu)] = m;
            break;
        }
        case FilaMenu::Tipo::Separador:
            contenedor->addSeparator();
            break;
        case FilaMenu::Tipo::Entrada:
        case FilaMenu::Tipo::Marca: {
            QAction *a = contenedor->addAction(qs(f.titulo));
            a->setObjectName(qs(f.nombre));
            if (f.indiceControl > 0) a->setProperty("indice", f.indiceControl);
            if (!f.atajos.empty())
                a->setShortcuts(QKeySequence::listFromString(qs(f.atajos)));
            if (f.tipo == FilaMenu::Tipo::Marca) {
                a->setCheckable(true);
                // This is only the starting mark; every call to aplicar overwrites it.
                a->setChecked(f.marcada);
            }
            // Only Entrada and Marca rows fill acciones_. Slots of orders with no such row stay
            // null.
            acciones_[indice(f.orden)] = a;
            break;
        }
        }
    }

    // F10 entra en la barra de menús: abre el primer menú a la vista, y las flechas siguen.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), &barra);
    // WindowShortcut makes F10 work while any widget of the bar's window has focus, not just the
    // bar.
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, &barra, [&barra] {
        // Picks the first top-level menu that is visible and enabled, so menus hidden by aplicar
        // are skipped. If none qualifies, F10 does nothing.
        for (QAction *a : barra.actions()) {
            if (a->isVisible() && a->isEnabled()) {
                barra.setActiveAction(a);
                return;
            }
        }
    });
}

// Linear search on every call. The first row whose composed name matches wins.
QAction *RegistroOrdenes::accion(const QString &nombre) const
{
    for (const FilaMenu &f : arbolMenus())
        if (f.tipo != FilaMenu::Tipo::Menu && f.tipo != FilaMenu::Tipo::Separador &&
            nombreControl(f) == nombre)
            return acciones_[indice(f.orden)];
    return nullptr;
}

// Only Menu rows are compared, by their bare nombre.
QMenu *RegistroOrdenes::menu(const QString &nombre) const
{
    for (const FilaMenu &f : arbolMenus())
        if (f.tipo == FilaMenu::Tipo::Menu && qs(f.nombre) == nombre) return menus_[indice(f.menu)];
    return nullptr;
}

bool RegistroOrdenes::accesible(const QAction *a)
{
    if (!a || !a->isVisible() || !a->isEnabled()) return false;
    // An entry's parent is the QMenu it was added to. The climb stops at the QMenuBar, because the
    // cast to QMenu gives null there.
    auto *m = qobject_cast<QMenu *>(a->parent());
    while (m) {
        // For the enclosing menus only visibility is checked, through their menuAction; aplicar
        // hides menus the same way.
        if (!m->menuAction()->isVisible()) return false;
        m = qobject_cast<QMenu *>(m->parent());
    }
    return true;
}

void RegistroOrdenes::alElegir(Orden o, std::function<void()> accion)
{
    // o must come from an Entrada or Marca row; otherwise a is null.
    QAction *a = acciones_[indice(o)];
    // Dropping the previous connection is what makes a second registration replace the first. On
    // an order never connected, the default Connection makes this a no-op.
    QObject::disconnect(conexiones_[indice(o)]);
    conexiones_[indice(o)] =
        QObject::connect(a, &QAction::triggered, a, [a, accion = std::move(accion)] {
            if (!accesible(a)) {
                // Qt has already flipped a checkable action before triggered fires. Flipping it
                // back undoes the change made by a shortcut of a hidden entry.
                if (a->isCheckable()) a->setChecked(!a->isChecked());
                return;
            }
            // Sin memoria la orden se abandona con un aviso; el programa sigue y no pierde el proyecto.
            try {
                accion();
            } catch (const std::bad_alloc &) {
                QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("KESTO"),
                                     QStringLiteral("No hay memoria suficiente para terminar la "
                                                    "orden. Guarde el proyecto."));
            }
        });
}

void RegistroOrdenes::aplicar(const EstadoMenus &e)
{
    // EstadoMenus arrays use the same indices as menus_ and acciones_; null slots are skipped.
    for (std::size_t k = 0; k < kNumMenus; ++k)
        if (menus_[k]) menus_[k]->menuAction()->setVisible(e.menuVisible[k]);
    for (std::size_t k = 0; k < kNumOrdenes; ++k) {
        QAction *a = acciones_[k];
        if (!a) continue;
        a->setVisible(e.visible[k]);
        a->setEnabled(e.habilitada[k]);
        if (a->isCheckable()) a->setChecked(e.marcada[k]);
    }
    // Both undo and redo must have entries in the table, since their slots are used here without a
    // null check.
    acciones_[indice(Orden::deshacer)]->setText(QString::fromStdString(e.tituloDeshacer));
    acciones_[indice(Orden::rehacer)]->setText(QString::fromStdString(e.tituloRehacer));
}

} // namespace kesto
