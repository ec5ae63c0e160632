// navegadorProyectos.cpp — listas de unidades, carpetas y ficheros, nombre y Destino.
#include "modelo/ventanas/navegadorProyectos.h"

#include <QApplication>
#include <QIcon>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStorageInfo>
#include <QStyle>

#include <algorithm>

#include "comun/avisos.h"
#include "modelo/dialogosProyecto.h"
#include "modelo/ventanas/cajasCarga.h"

namespace kesto {

namespace {

// Item data role that stores the full path of each folder-list entry, since the visible text is
// only an indented name.
constexpr int kRutaItem = Qt::UserRole;

// Decided at compile time: only Windows builds treat the unit list as drive letters.
bool hayLetrasDeUnidad()
{
#ifdef Q_OS_WIN
    return true;
#else
    return false;
#endif
}

// Código de tecla del filtro del nombre: letras y cifras en ASCII mayúscula.
int codigoTecla(const QKeyEvent &e)
{
    // Turns Qt key codes into the characters the name filter expects. Key_A..Key_Z become 'A'..'Z'
    // and Key_0..Key_9 become '0'..'9', so Qt::Key_c gives 'C' whatever the shift state. Unlisted
    // keys give 0.
    const int k = e.key();
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 'A' + (k - Qt::Key_A);
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return '0' + (k - Qt::Key_0);
    if (k == Qt::Key_Backspace) return kTeclaRetroceso;
    if (k == Qt::Key_Delete) return kTeclaSuprimir;
    if (k == Qt::Key_Minus || k == Qt::Key_Underscore) return kTeclaMenos;
    return 0;
}

QString sinSeparadorFinal(QString c)
{
    // Strips trailing slashes, so "/home/x/" compares as "/home/x". The loop stops at "/" itself
    // (size 1) and at drive roots ending in ":/".
    while (c.size() > 1 && c.endsWith(QLatin1Char('/')) && !c.endsWith(QLatin1String(":/")))
        c.chop(1);
    return c;
}

} // namespace

std::vector<QString> unidadesDisponibles()
{
    std::vector<QString> lista;
    if (hayLetrasDeUnidad()) {
        // With drive letters the list is exactly QDir::drives(), unfiltered.
        for (const QFileInfo &d : QDir::drives()) lista.push_back(d.absolutePath());
        return lista;
    }
    lista.push_back(QStringLiteral("/"));
    lista.push_back(QDir::homePath());
    // File-system types treated as network mounts, compared with QStorageInfo::fileSystemType.
    const QStringList red = {"nfs", "nfs4", "cifs", "smbfs", "smb3", "fuse.sshfs", "sshfs",
                             "davfs", "fuse.davfs", "afs"};
    for (const QStorageInfo &v : QStorageInfo::mountedVolumes()) {
        // Skips invalid or not-ready volumes. A volume is added only if it is mounted under
        // /media/, /run/media/ or /mnt/, or has a listed network type, and only if its root is not
        // already in the list (such as "/" or home).
        if (!v.isValid() || !v.isReady()) continue;
        const QString raiz = v.rootPath();
        const bool extraible = raiz.startsWith(QLatin1String("/media/")) ||
                               raiz.startsWith(QLatin1String("/run/media/")) ||
                               raiz.startsWith(QLatin1String("/mnt/"));
        const bool deRed = red.contains(QString::fromLatin1(v.fileSystemType()));
        if ((extraible || deRed) && std::find(lista.begin(), lista.end(), raiz) == lista.end())
            lista.push_back(raiz);
    }
    return lista;
}

QString unidadDeCarpeta(const QString &carpeta, const std::vector<QString> &unidades)
{
    // Returns the listed unit whose cleaned root is the longest prefix of the folder. For
    // "/home/ana/obras" with units "/" and "/home/ana", both match and "/home/ana" wins as longer.
    // With no match it falls back to the first unit; it is empty only for an empty list.
    QString mejor;
    const QString c = sinSeparadorFinal(QDir::cleanPath(carpeta));
    for (const QString &u : unidades) {
        const QString raiz = sinSeparadorFinal(QDir::cleanPath(u));
        // Appending '/' for the prefix test keeps "/home/anabel" from counting as inside
        // "/home/ana". Equality always ignores case; the prefix test ignores it only on
        // drive-letter systems.
        const bool dentro = c.compare(raiz, Qt::CaseInsensitive) == 0 ||
                            c.startsWith(raiz.endsWith(QLatin1Char('/')) ? raiz : raiz + '/',
                                         hayLetrasDeUnidad() ? Qt::CaseInsensitive
                                                             : Qt::CaseSensitive);
        // Keeps the original entry u rather than the cleaned root, so the result equals the
        // combo-box text that findText looks up.
        if (dentro && raiz.size() > mejor.size()) mejor = u;
    }
    return mejor.isEmpty() && !unidades.empty() ? unidades.front() : mejor;
}

bool unidadEscribeModelo(const QString &unidad)
{
    if (!hayLetrasDeUnidad()) return true;
    // The first character is matched ignoring case, so "c:/" and "C:/" both qualify.
    return unidad.startsWith(QLatin1Char('c'), Qt::CaseInsensitive);
}

NavegadorProyectos::NavegadorProyectos(Avisos &avisos, Opciones opciones, QWidget *padre)
    : QWidget(padre), avisos_(avisos), opciones_(opciones)
{
    auto *rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);

    nombre_ = new QLineEdit(this);
    nombre_->setObjectName(QStringLiteral("nuevoProyecto"));
    // The name box and both lists share this widget's eventFilter; the unit combo box does not.
    nombre_->installEventFilter(this);
    ficheros_ = new QListWidget(this);
    ficheros_->setObjectName(QStringLiteral("File1"));
    ficheros_->installEventFilter(this);
    carpetas_ = new QListWidget(this);
    carpetas_->setObjectName(QStringLiteral("Dir1"));
    carpetas_->installEventFilter(this);
    unidades_ = new QComboBox(this);
    unidades_->setObjectName(QStringLiteral("Drive1"));
    destino_ = new QLabel(this);
    destino_->setObjectName(QStringLiteral("Destino"));
    destino_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    destino_->setFrameShape(QFrame::StyledPanel);
    destino_->setMinimumWidth(360);
    // Cada control, con su etiqueta: el título es su nombre accesible.
    auto *etiquetaDestino = etiquetaDe(*this, QStringLiteral("Des&tino:"), *destino_);

    rejilla->addWidget(etiquetaDe(*this, QStringLiteral("&Nombre del proyecto:"), *nombre_), 0, 0);
    rejilla->addWidget(nombre_, 1, 0);
    rejilla->addWidget(etiquetaDe(*this, QStringLiteral("Pro&yectos:"), *ficheros_), 2, 0);
    rejilla->addWidget(ficheros_, 3, 0, 3, 1);
    rejilla->addWidget(etiquetaDe(*this, QStringLiteral("Unida&d:"), *unidades_), 0, 1);
    rejilla->addWidget(unidades_, 1, 1);
    rejilla->addWidget(etiquetaDe(*this, QStringLiteral("Ca&rpetas:"), *carpetas_), 2, 1);
    rejilla->addWidget(carpetas_, 3, 1, 3, 1);
    rejilla->addWidget(etiquetaDestino, 6, 0, 1, 2);
    rejilla->addWidget(destino_, 7, 0, 1, 2);
    // Tab order runs name, files, unit, folders; Destino is left out of this chain.
    setTabOrder(nombre_, ficheros_);
    setTabOrder(ficheros_, unidades_);
    setTabOrder(unidades_, carpetas_);

    // The unit combo is filled only here. Later calls to unidadesDisponibles only serve to find
    // the entry for a folder.
    for (const QString &u : unidadesDisponibles()) unidades_->addItem(u);

    connect(nombre_, &QLineEdit::textChanged, this, [this] { actualizarDestino(); });
    // Both currentItemChanged and itemClicked copy the file name into the box. Clicking the
    // already-current item therefore refills a name the user has since edited.
    connect(ficheros_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem *actual) { ficheroActual(actual); });
    connect(ficheros_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { ficheroActual(item); });
    connect(ficheros_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        ficheroActual(item);
        emit ficheroElegido();
    });
    connect(carpetas_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
        // Double-clicking any entry, ancestor or subfolder, moves to the path stored in its data.
        cambiarCarpeta(item->data(kRutaItem).toString());
    });
    connect(unidades_, &QComboBox::activated, this, [this](int i) { elegirUnidad(i); });
}

bool NavegadorProyectos::eventFilter(QObject *objeto, QEvent *evento)
{
    const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::KeyRelease;
    // Only key presses and releases are handled here; other events go straight to the base filter.
    if (!tecla) return QWidget::eventFilter(objeto, evento);
    auto *e = static_cast<QKeyEvent *>(evento);
    const bool intro = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;

    // Every non-Enter press and release on the name box runs controlTextoEntrada against the last
    // accepted text. Returning false still lets the key reach the box. A rewrite fires textChanged
    // and so refreshes Destino.
    if (objeto == nombre_ && !intro) {
        // El filtro corre al pulsar (antes de que entre el carácter) y al soltar (después).
        const std::string actual = nombre_->text().toStdString();
        const std::string queda = controlTextoEntrada(recordado_, codigoTecla(*e), actual);
        if (queda != actual) nombre_->setText(QString::fromStdString(queda));
        return false;
    }
    // Intro en las listas: se queda en ellas y no pulsa el botón por defecto.
    if (intro && evento->type() == QEvent::KeyPress) {
        // Enter is consumed only on key press and only if the list has a current item; otherwise
        // it falls through to the base filter.
        if (objeto == carpetas_ && carpetas_->currentItem()) {
            cambiarCarpeta(carpetas_->currentItem()->data(kRutaItem).toString());
            return true;
        }
        if (objeto == ficheros_ && ficheros_->currentItem()) {
            ficheroActual(ficheros_->currentItem());
            emit ficheroElegido();
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void NavegadorProyectos::mostrarCarpeta(const QString &carpeta)
{
    // An empty folder means the program's current directory, made absolute before it is stored and
    // matched to a unit.
    QString c = carpeta.isEmpty() ? QDir::currentPath() : carpeta;
    c = QDir(c).absolutePath();
    carpeta_ = c;
    const std::vector<QString> lista = unidadesDisponibles();
    const int i = unidades_->findText(unidadDeCarpeta(c, lista));
    // If the unit is not in the combo box, its selection is left as it was.
    if (i >= 0) unidades_->setCurrentIndex(i);
    rellenarCarpetas();
    refrescarFicheros();
}

void NavegadorProyectos::ponerNombre(const QString &nombre)
{
    // Recording the text before setText makes the next filter pass start from this name rather
    // than from what was typed earlier.
    recordado_ = nombre.toStdString();
    nombre_->setText(nombre);
}

void NavegadorProyectos::ponerDestino(const QString &texto) { destino_->setText(texto); }

QString NavegadorProyectos::nombre() const { return nombre_->text(); }
QString NavegadorProyectos::destino() const { return destino_->text(); }
QString NavegadorProyectos::unidad() const { return unidades_->currentText(); }

std::vector<std::string> NavegadorProyectos::ficherosCarpeta() const
{
    // Returns the file names exactly as listed, as produced by ficherosProyecto.
    std::vector<std::string> lista;
    for (int i = 0; i < ficheros_->count(); ++i)
        lista.push_back(ficheros_->item(i)->text().toStdString());
    return lista;
}

void NavegadorProyectos::elegirUnidad(int indice)
{
    const QString raiz = unidades_->itemText(indice);
    const QDir dir(raiz);
    // For an unreadable unit, shows the "no disk" message and puts the combo back on the unit of
    // the shown folder. It then emits sinDisco; carpeta_ and the lists stay unchanged.
    if (!dir.exists() || !dir.isReadable()) {
        avisos_.mensaje(kMsgNoHayDisco, kTituloDisco, Icono::Aviso);
        // La lista vuelve a la unidad de la carpeta mostrada.
        const int anterior = unidades_->findText(unidadDeCarpeta(carpeta_, unidadesDisponibles()));
        if (anterior >= 0) unidades_->setCurrentIndex(anterior);
        emit sinDisco();
        return;
    }
    // With carpetaVaciaNombre, Destino is cleared first; cambiarCarpeta then empties the name and
    // rewrites Destino.
    if (opciones_.carpetaVaciaNombre) destino_->clear();
    cambiarCarpeta(dir.absolutePath());
}

void NavegadorProyectos::cambiarCarpeta(const QString &carpeta)
{
    // An empty path is ignored silently. A missing or unreadable one beeps and changes nothing.
    if (carpeta.isEmpty()) return;
    const QDir dir(carpeta);
    if (!dir.exists() || !dir.isReadable()) {
        QApplication::beep();
        return;
    }
    carpeta_ = dir.absolutePath();
    rellenarCarpetas();
    refrescarFicheros();
    // The name is cleared before actualizarDestino, so Destino is built from the new folder and an
    // empty name.
    if (opciones_.carpetaVaciaNombre) ponerNombre(QString());
    actualizarDestino();
}

void NavegadorProyectos::rellenarCarpetas()
{
    carpetas_->clear();
    const QIcon abierta = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon cerrada = style()->standardIcon(QStyle::SP_DirIcon);
    // Antecesores desde la raíz hasta la carpeta mostrada, y después sus subcarpetas.
    QStringList cadena;
    // cdUp runs until it fails at the root, and each path is prepended, so cadena goes root-first.
    // For "/home/ana" it becomes "/", "/home", "/home/ana".
    QDir d(carpeta_);
    cadena.prepend(d.absolutePath());
    while (d.cdUp()) cadena.prepend(d.absolutePath());
    int nivel = 0;
    QListWidgetItem *actual = nullptr;
    for (const QString &ruta : cadena) {
        // The root has an empty dirName, so its full path is shown instead. Each level adds two
        // spaces of indent.
        const QString nombre = QDir(ruta).dirName().isEmpty() ? ruta : QDir(ruta).dirName();
        auto *item = new QListWidgetItem(abierta, QString(nivel * 2, QLatin1Char(' ')) + nombre,
                                         carpetas_);
        item->setData(kRutaItem, ruta);
        actual = item;
        ++nivel;
    }
    // Subfolders sit one level deeper than the shown folder, sorted by name ignoring case, without
    // "." and "..".
    const QStringList hijas =
        QDir(carpeta_).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString &h : hijas) {
        auto *item = new QListWidgetItem(cerrada, QString(nivel * 2, QLatin1Char(' ')) + h,
                                         carpetas_);
        item->setData(kRutaItem, QDir(carpeta_).absoluteFilePath(h));
    }
    // The last ancestor, the shown folder itself, becomes the current entry.
    carpetas_->setCurrentItem(actual);
}

void NavegadorProyectos::refrescarFicheros()
{
    // Blocking signals stops clear and refill from firing currentItemChanged, which would
    // overwrite the name box through ficheroActual.
    const QSignalBlocker bloqueo(ficheros_);
    ficheros_->clear();
    for (const std::string &f : ficherosProyecto(carpeta_.toStdString()))
        ficheros_->addItem(QString::fromStdString(f));
}

void NavegadorProyectos::actualizarDestino()
{
    // Destino is rebuilt by textoDestino from carpeta_ and the raw name-box text.
    destino_->setText(QString::fromStdString(
        textoDestino(carpeta_.toStdString(), nombre_->text().toStdString())));
}

void NavegadorProyectos::ficheroActual(QListWidgetItem *item)
{
    if (!item) return;
    QString n = item->text();
    // Drops as many trailing characters as kExtensionProyecto has, so the box receives the project
    // name without its extension.
    n.chop(static_cast<int>(std::string(kExtensionProyecto).size()));
    ponerNombre(n);
}

} // namespace kesto
