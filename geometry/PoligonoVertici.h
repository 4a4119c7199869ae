#pragma once
// `VerticiPoligono`: the vertex array of a polygon, with room for the first
// `Interni` vertices inside the object itself. Most polygons of the results
// (thrust wedges, slices, the masses of the wedge surfaces) have no more, and
// a project holds thousands of them: inside, they cost no allocation to read
// and no free when the project is closed. Past that size the vertices live
// in one heap block, as a std::vector keeps them, and grow the same way.
//
// The interface is the part of std::vector<PointR> the polygon uses; indices
// and iterators are not checked, and like a vector's they are invalidated by
// any change of size or room.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "geometry/PointR.h"

class VerticiPoligono {
public:
  static constexpr size_t Interni = 4;

  using value_type = PointR;
  using iterator = PointR*;
  using const_iterator = const PointR*;

  VerticiPoligono() noexcept : p_(interni_.v) {}
  VerticiPoligono(std::initializer_list<PointR> v) : VerticiPoligono() { Assegna(v.begin(), v.size()); }
  // A copy holds no spare room beyond the inside one.
  VerticiPoligono(const VerticiPoligono& a) : VerticiPoligono() { Assegna(a.p_, a.n_); }
  VerticiPoligono(VerticiPoligono&& a) noexcept : VerticiPoligono() { Prendi(a); }
  VerticiPoligono& operator=(const VerticiPoligono& a) {
    if (this != &a) Assegna(a.p_, a.n_);
    return *this;
  }
  VerticiPoligono& operator=(VerticiPoligono&& a) noexcept {
    if (this != &a) {
      Libera();
      Prendi(a);
    }
    return *this;
  }
  ~VerticiPoligono() { Libera(); }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  // Slots held: `Interni` while the vertices are inside.
  size_t capacity() const { return cap_; }
  // Slots held on the heap; 0 while the vertices are inside.
  size_t SulHeap() const { return Interno() ? 0 : cap_; }
  PointR* data() { return p_; }
  const PointR* data() const { return p_; }
  PointR* begin() { return p_; }
  PointR* end() { return p_ + n_; }
  const PointR* begin() const { return p_; }
  const PointR* end() const { return p_ + n_; }
  PointR& operator[](size_t i) { return p_[i]; }
  const PointR& operator[](size_t i) const { return p_[i]; }
  PointR& front() { return p_[0]; }
  const PointR& front() const { return p_[0]; }
  PointR& back() { return p_[n_ - 1]; }
  const PointR& back() const { return p_[n_ - 1]; }

  // Room for n vertices; never shrinks.
  void reserve(size_t n) {
    if (n > cap_) Sposta(n);
  }
  // The value is taken first: it may be one of the vertices.
  void push_back(PointR v) {
    if (n_ == cap_) Sposta(Crescita());
    p_[n_++] = v;
  }
  PointR* insert(const PointR* pos, PointR v) {
    const size_t i = static_cast<size_t>(pos - p_);
    if (n_ == cap_) Sposta(Crescita());
    std::memmove(static_cast<void*>(p_ + i + 1), p_ + i, (n_ - i) * sizeof(PointR));
    p_[i] = v;
    ++n_;
    return p_ + i;
  }
  PointR* erase(const PointR* primo, const PointR* ultimo) {
    const size_t i = static_cast<size_t>(primo - p_), j = static_cast<size_t>(ultimo - p_);
    std::memmove(static_cast<void*>(p_ + i), p_ + j, (n_ - j) * sizeof(PointR));
    n_ -= j - i;
    return p_ + i;
  }
  // New vertices are (0, 0).
  void resize(size_t n) {
    reserve(n);
    for (size_t i = n_; i < n; ++i) p_[i] = PointR{};
    n_ = n;
  }
  void clear() { n_ = 0; }
  // The room down to the count: back inside when they fit.
  void shrink_to_fit() {
    if (!Interno() && cap_ > n_) Sposta(n_);
  }
  // Every vertex gone and the heap block freed.
  void Svuota() {
    Libera();
    p_ = interni_.v;
    n_ = 0;
    cap_ = Interni;
  }
  // The n vertices at `v` (not among these ones) in place of these, in room of
  // exactly n (or inside); the first `n` slots to be filled by the caller when
  // `v` is null.
  void Assegna(const PointR* v, size_t n) {
    if (n > cap_ || (!Interno() && n < cap_)) {
      Libera();
      p_ = interni_.v;
      cap_ = Interni;
      if (n > Interni) {
        p_ = Alloca(n);
        cap_ = n;
      }
    }
    if (v && n) std::memcpy(static_cast<void*>(p_), v, n * sizeof(PointR));
    n_ = n;
  }

private:
  bool Interno() const { return p_ == interni_.v; }
  size_t Crescita() const { return cap_ * 2; }
  static PointR* Alloca(size_t n) { return static_cast<PointR*>(::operator new(n * sizeof(PointR))); }
  void Libera() {
    if (!Interno()) ::operator delete(p_);
  }
  // Into room of `n` slots (n >= the count): inside when they fit.
  void Sposta(size_t n) {
    PointR* nuovo = n <= Interni ? interni_.v : Alloca(n);
    if (nuovo == p_) return;
    if (n_) std::memcpy(static_cast<void*>(nuovo), p_, n_ * sizeof(PointR));
    Libera();
    p_ = nuovo;
    cap_ = n <= Interni ? Interni : n;
  }
  // Takes the other's vertices (this one is empty and inside) and leaves it so.
  void Prendi(VerticiPoligono& a) {
    if (a.Interno()) {
      p_ = interni_.v;
      if (a.n_) std::memcpy(static_cast<void*>(p_), a.p_, a.n_ * sizeof(PointR));
      cap_ = Interni;
    } else {
      p_ = a.p_;
      cap_ = a.cap_;
    }
    n_ = a.n_;
    a.p_ = a.interni_.v;
    a.n_ = 0;
    a.cap_ = Interni;
  }

  // Uninitialised until a vertex is put there.
  union Spazio {
    Spazio() {}
    PointR v[Interni];
  };

  PointR* p_;
  uint32_t n_ = 0;
  uint32_t cap_ = Interni;
  Spazio interni_;
};
