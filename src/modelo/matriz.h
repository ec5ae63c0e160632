// matriz.h — matrices de base 1, componente primero, con el elemento variando más deprisa.
// El elemento (k, i) de una matriz de n elementos está en la posición (i - 1) + n·(k - 1),
// de modo que data() se pasa tal cual a KESTO.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <vector>

namespace kesto {

// Matriz de dos índices (componente k, elemento i), ambos de base 1.
template <class T>
class Matriz {
public:
    Matriz() = default;
    Matriz(int componentes, int elementos) { recrear(componentes, elementos); }

    // Re-crea la matriz con todas sus entradas a cero.
    void recrear(int componentes, int elementos)
    {
        nComp_ = std::max(componentes, 0);
        nElem_ = std::max(elementos, 0);
        datos_.assign(static_cast<std::size_t>(nComp_) * static_cast<std::size_t>(nElem_), T{});
    }

    // Cambia el tamaño conservando las entradas que sobreviven; las nuevas valen cero.
    void redimensionar(int componentes, int elementos)
    {
        Matriz nueva(componentes, elementos);
        const int kMax = std::min(componentes, nComp_);
        const int iMax = std::min(elementos, nElem_);
        for (int k = 1; k <= kMax; ++k)
            for (int i = 1; i <= iMax; ++i) nueva(k, i) = (*this)(k, i);
        *this = std::move(nueva);
    }

    T &operator()(int k, int i) { return datos_[posicion(k, i)]; }
    const T &operator()(int k, int i) const { return datos_[posicion(k, i)]; }

    int componentes() const { return nComp_; }
    int elementos() const { return nElem_; }
    bool vacia() const { return datos_.empty(); }
    T *data() { return datos_.data(); }
    const T *data() const { return datos_.data(); }
    const std::vector<T> &valores() const { return datos_; }

    std::size_t posicion(int k, int i) const
    {
        assert(k >= 1 && k <= nComp_ && i >= 1 && i <= nElem_);
        return static_cast<std::size_t>(i - 1) +
               static_cast<std::size_t>(nElem_) * static_cast<std::size_t>(k - 1);
    }

    bool operator==(const Matriz &) const = default;

private:
    int nComp_ = 0;
    int nElem_ = 0;
    std::vector<T> datos_;
};

// Matriz de cargas de tres índices (hipótesis h, componente c, elemento i), base 1:
// el elemento varía más deprisa, luego la componente, luego la hipótesis.
template <class T>
class Matriz3 {
public:
    Matriz3() = default;
    Matriz3(int hipotesis, int componentes, int elementos)
    {
        recrear(hipotesis, componentes, elementos);
    }

    void recrear(int hipotesis, int componentes, int elementos)
    {
        nHip_ = std::max(hipotesis, 0);
        nComp_ = std::max(componentes, 0);
        nElem_ = std::max(elementos, 0);
        datos_.assign(static_cast<std::size_t>(nHip_) * static_cast<std::size_t>(nComp_) *
                          static_cast<std::size_t>(nElem_),
                      T{});
    }

    void redimensionar(int hipotesis, int componentes, int elementos)
    {
        Matriz3 nueva(hipotesis, componentes, elementos);
        const int hMax = std::min(hipotesis, nHip_);
        const int cMax = std::min(componentes, nComp_);
        const int iMax = std::min(elementos, nElem_);
        for (int h = 1; h <= hMax; ++h)
            for (int c = 1; c <= cMax; ++c)
                for (int i = 1; i <= iMax; ++i) nueva(h, c, i) = (*this)(h, c, i);
        *this = std::move(nueva);
    }

    T &operator()(int h, int c, int i) { return datos_[posicion(h, c, i)]; }
    const T &operator()(int h, int c, int i) const { return datos_[posicion(h, c, i)]; }

    int hipotesis() const { return nHip_; }
    int componentes() const { return nComp_; }
    int elementos() const { return nElem_; }
    T *data() { return datos_.data(); }
    const T *data() const { return datos_.data(); }
    const std::vector<T> &valores() const { return datos_; }

    std::size_t posicion(int h, int c, int i) const
    {
        assert(h >= 1 && h <= nHip_ && c >= 1 && c <= nComp_ && i >= 1 && i <= nElem_);
        const auto n = static_cast<std::size_t>(nElem_);
        return static_cast<std::size_t>(i - 1) + n * static_cast<std::size_t>(c - 1) +
               n * static_cast<std::size_t>(nComp_) * static_cast<std::size_t>(h - 1);
    }

    bool operator==(const Matriz3 &) const = default;

private:
    int nHip_ = 0;
    int nComp_ = 0;
    int nElem_ = 0;
    std::vector<T> datos_;
};

// Vector de base 1.
template <class T>
class Vector {
public:
    Vector() = default;
    explicit Vector(int elementos) { recrear(elementos); }

    void recrear(int elementos) { datos_.assign(static_cast<std::size_t>(std::max(elementos, 0)), T{}); }
    void redimensionar(int elementos) { datos_.resize(static_cast<std::size_t>(std::max(elementos, 0)), T{}); }

    T &operator()(int i)
    {
        assert(i >= 1 && i <= tamano());
        return datos_[static_cast<std::size_t>(i - 1)];
    }
    const T &operator()(int i) const
    {
        assert(i >= 1 && i <= tamano());
        return datos_[static_cast<std::size_t>(i - 1)];
    }

    int tamano() const { return static_cast<int>(datos_.size()); }
    T *data() { return datos_.data(); }
    const T *data() const { return datos_.data(); }
    std::vector<T> &valores() { return datos_; }
    const std::vector<T> &valores() const { return datos_; }

    bool operator==(const Vector &) const = default;

private:
    std::vector<T> datos_;
};

} // namespace kesto
