// avisosQt.cpp — avisos con QMessageBox y QApplication::beep.
#include "comun/ventanas/avisosQt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QString>

#include <utility>

namespace kesto {

namespace {

// Los textos del programa cortan las líneas con CR LF; el cuadro solo necesita LF.
QString textoCuadro(const std::string &texto)
{
    QString t = QString::fromStdString(texto);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

QMessageBox::Icon iconoQt(Icono icono)
{
    switch (icono) {
    case Icono::Aviso: return QMessageBox::Warning;
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Ninguno: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton botonQt(Respuesta r)
{
    switch (r) {
    case Respuesta::Aceptar: return QMessageBox::Ok;
    case Respuesta::Cancelar: return QMessageBox::Cancel;
    case Respuesta::Si: return QMessageBox::Yes;
    case Respuesta::No: return QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// La interfaz es en español sea cual sea el idioma de Qt instalado.
void botonesEnEspanol(QMessageBox &cuadro)
{
    const std::pair<QMessageBox::StandardButton, const char *> textos[] = {
        {QMessageBox::Ok, "Aceptar"},
        {QMessageBox::Cancel, "Cancelar"},
        {QMessageBox::Yes, "Sí"},
        {QMessageBox::No, "No"},
    };
    for (const auto &[boton, texto] : textos)
        if (QAbstractButton *b = cuadro.button(boton)) b->setText(QString::fromUtf8(texto));
}

// El cuadro se ajusta a su texto y el gestor de ventanas recorta el título que no cabe
// ("PESO ... CTURA"): se ensancha lo que pida el título, con sitio para los botones del marco.
void anchoParaElTitulo(QMessageBox &cuadro)
{
    auto *rejilla = qobject_cast<QGridLayout *>(cuadro.layout());
    if (!rejilla) return;
    QFont letra = cuadro.font();
    letra.setBold(true);
    const int ancho = QFontMetrics(letra).horizontalAdvance(cuadro.windowTitle()) + 120;
    rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                     rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

} // namespace

void AvisosQt::mensaje(const std::string &texto, const std::string &titulo, Icono icono)
{
    QMessageBox cuadro(iconoQt(icono), QString::fromStdString(titulo), textoCuadro(texto),
                       QMessageBox::Ok, padre_);
    botonesEnEspanol(cuadro);
    anchoParaElTitulo(cuadro);
    cuadro.exec();
}

Respuesta AvisosQt::pregunta(const std::string &texto, const std::string &titulo, Botones botones,
                             Icono icono, Respuesta porDefecto)
{
    QMessageBox::StandardButtons conjunto = QMessageBox::Ok;
    if (botones == Botones::AceptarCancelar) conjunto = QMessageBox::Ok | QMessageBox::Cancel;
    if (botones == Botones::SiNo) conjunto = QMessageBox::Yes | QMessageBox::No;
    if (botones == Botones::SiNoCancelar)
        conjunto = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox cuadro(iconoQt(icono), QString::fromStdString(titulo), textoCuadro(texto), conjunto,
                       padre_);
    botonesEnEspanol(cuadro);
    anchoParaElTitulo(cuadro);
    cuadro.setDefaultButton(botonQt(porDefecto));
    switch (cuadro.exec()) {
    case QMessageBox::Ok: return Respuesta::Aceptar;
    case QMessageBox::Cancel: return Respuesta::Cancelar;
    case QMessageBox::Yes: return Respuesta::Si;
    case QMessageBox::No: return Respuesta::No;
    default: break;
    }
    // Cerrar el cuadro por su marco equivale a la respuesta que no sigue adelante.
    if (botones == Botones::SiNo) return Respuesta::No;
    if (botones == Botones::AceptarCancelar || botones == Botones::SiNoCancelar)
        return Respuesta::Cancelar;
    return Respuesta::Aceptar;
}

void AvisosQt::pitido()
{
    QApplication::beep();
}

} // namespace kesto
