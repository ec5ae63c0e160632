// fabricaModelos.h — construcción de modelos pequeños para las pruebas: nudos, barras,
// secciones y cargas en unidades internas (kp, cm), con las matrices a su tamaño.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "modelo/modelo.h"

namespace kesto::pruebas {

class FabricaModelo {
public:
    // Nudo en (x, y) cm con sus coacciones (1 impedido); devuelve su número.
    int nudo(double x, double y, int ax = 0, int ay = 0, int giro = 0)
    {
        nudos_.push_back({x, y, ax, ay, giro});
        return static_cast<int>(nudos_.size());
    }
    // Barra del nudo i al j con la sección s y los códigos de unión r1, r2.
    int barra(int i, int j, int s, int r1 = 0, int r2 = 0)
    {
        barras_.push_back({i, j, s, r1, r2});
        return static_cast<int>(barras_.size());
    }
    // Sección con E (kp/cm²), área (cm²), inercia (cm⁴) y peso por longitud (kp/cm).
    int seccion(double E, double A, double I, double peso = 0, const std::string &nombre = "S")
    {
        std::array<double, kPropiedadesSeccion> p{};
        p[0] = E;
        p[1] = 0.000012;
        p[2] = 2400;
        p[3] = A;
        p[4] = I;
        p[19] = 1.5;
        p[15] = peso;
        secciones_.push_back({p, nombre});
        return static_cast<int>(secciones_.size());
    }
    void cargaNudo(int h, int n, double fx, double fy, double mz)
    {
        cargasNudo_.push_back({h, n, {fx, fy, mz}});
    }
    void cargaBarra(int h, int b, double qx, double qy, double t = 0)
    {
        cargasBarra_.push_back({h, b, {qx, qy, t}});
    }
    // Unidades del proyecto ("N", "kN", "kp", "Ton"; "m", "cm"); por omisión kp y cm.
    void unidades(std::string fuerza, std::string longitud)
    {
        unidadFuerza_ = std::move(fuerza);
        unidadLongitud_ = std::move(longitud);
    }
    // Propiedad k (1..20) de la sección s.
    void propiedad(int s, int k, double v) { secciones_[s - 1].p[k - 1] = v; }

    Modelo construir() const
    {
        Modelo m;
        m.unidadFuerza = std::string(unidadFuerza_);
        m.factorFuerza = factorDeFuerza(unidadFuerza_);
        m.unidadLongitud = std::string(unidadLongitud_);
        m.factorLongitud = factorDeLongitud(unidadLongitud_);
        m.nNudos = static_cast<int>(nudos_.size());
        m.nBarras = static_cast<int>(barras_.size());
        m.nSecciones = static_cast<int>(secciones_.size());
        m.coordNudo.recrear(2, m.nNudos);
        m.apoyoNudo.recrear(3, m.nNudos);
        m.cargaNudoHip.recrear(kHipotesis, 3, m.nNudos);
        for (int n = 1; n <= m.nNudos; ++n) {
            const auto &d = nudos_[n - 1];
            m.coordNudo(1, n) = d.x;
            m.coordNudo(2, n) = d.y;
            m.apoyoNudo(1, n) = d.a[0];
            m.apoyoNudo(2, n) = d.a[1];
            m.apoyoNudo(3, n) = d.a[2];
        }
        m.defBarra.recrear(6, m.nBarras);
        m.geomBarra.recrear(5, m.nBarras);
        m.cargaBarraHip.recrear(kHipotesis, 3, m.nBarras);
        for (int b = 1; b <= m.nBarras; ++b)
            for (int k = 0; k < 5; ++k) m.defBarra(k + 1, b) = barras_[b - 1][k];
        m.propSeccion.recrear(kPropiedadesSeccion, m.nSecciones);
        m.nombreSeccion.recrear(m.nSecciones);
        for (int s = 1; s <= m.nSecciones; ++s) {
            for (int k = 1; k <= kPropiedadesSeccion; ++k)
                m.propSeccion(k, s) = secciones_[s - 1].p[k - 1];
            m.nombreSeccion(s) = secciones_[s - 1].nombre;
        }
        for (const auto &c : cargasNudo_)
            for (int k = 0; k < 3; ++k) m.cargaNudoHip(c.h, k + 1, c.e) += c.v[k];
        for (const auto &c : cargasBarra_)
            for (int k = 0; k < 3; ++k) m.cargaBarraHip(c.h, k + 1, c.e) += c.v[k];
        combinarCargas(m);
        reconstruirIncidencia(m);
        m.nombreProyecto = "prueba";
        return m;
    }

private:
    struct DatosNudo {
        double x, y;
        std::array<int, 3> a;
        DatosNudo(double x_, double y_, int ax, int ay, int g) : x(x_), y(y_), a{ax, ay, g} {}
    };
    struct DatosSeccion {
        std::array<double, kPropiedadesSeccion> p;
        std::string nombre;
    };
    struct Carga {
        int h, e;
        std::array<double, 3> v;
    };
    std::string unidadFuerza_ = "kp";
    std::string unidadLongitud_ = "cm";
    std::vector<DatosNudo> nudos_;
    std::vector<std::array<int, 5>> barras_;
    std::vector<DatosSeccion> secciones_;
    std::vector<Carga> cargasNudo_;
    std::vector<Carga> cargasBarra_;
};

// Da tamaño a las matrices de resultados, todas a cero, como antes de una llamada.
inline void prepararResultados(Modelo &m)
{
    m.gdlNudo.recrear(3, m.nNudos);
    m.despNudo.recrear(3, m.nNudos);
    m.esfExtremo.recrear(6, m.nBarras);
    m.resRotula.recrear(2, m.nBarras);
}

} // namespace kesto::pruebas
