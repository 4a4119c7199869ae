#pragma once
// A growable array of plain items (points, reals, indices) that holds up to
// N of them in place and goes to the heap only beyond: the short arrays every
// record of a displacement model carries (an interface's stress points, a
// block's vertices) then cost no allocation to read, copy or free.
//
// The subset of std::vector the records use, with the same meaning; copies
// are deep, and a moved-from array is left empty.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <vector>

template <class T, int N>
class ListaInLinea {
  static_assert(N > 0, "at least one item in place");
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "items are moved as bytes");
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

public:
  using value_type = T;
  using size_type = size_t;
  using iterator = T*;
  using const_iterator = const T*;
  using reference = T&;
  using const_reference = const T&;

  // The room in place is left as it is: only the items in use are ever read.
  ListaInLinea() noexcept {}
  explicit ListaInLinea(size_t n) { resize(n); }
  ListaInLinea(size_t n, const T& v) { assign(n, v); }
  ListaInLinea(std::initializer_list<T> l) { assign(l.begin(), l.end()); }
  template <class It>
    requires(!std::is_integral_v<It>)
  ListaInLinea(It primo, It ultimo) {
    assign(primo, ultimo);
  }
  ListaInLinea(const ListaInLinea& o) { Copia(o.dati_, o.n_); }
  ListaInLinea(ListaInLinea&& o) noexcept { Prendi(o); }
  ListaInLinea& operator=(const ListaInLinea& o) {
    if (this != &o) Copia(o.dati_, o.n_);
    return *this;
  }
  ListaInLinea& operator=(ListaInLinea&& o) noexcept {
    if (this != &o) {
      Libera();
      Prendi(o);
    }
    return *this;
  }
  ListaInLinea& operator=(std::initializer_list<T> l) {
    assign(l.begin(), l.end());
    return *this;
  }
  ~ListaInLinea() { Libera(); }

  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  size_t capacity() const { return capacita_; }
  T* data() { return dati_; }
  const T* data() const { return dati_; }
  T* begin() { return dati_; }
  T* end() { return dati_ + n_; }
  const T* begin() const { return dati_; }
  const T* end() const { return dati_ + n_; }
  T& operator[](size_t i) { return dati_[i]; }
  const T& operator[](size_t i) const { return dati_[i]; }
  T& front() { return dati_[0]; }
  const T& front() const { return dati_[0]; }
  T& back() { return dati_[n_ - 1]; }
  const T& back() const { return dati_[n_ - 1]; }
  // Items stay in place while the count is within this.
  static constexpr size_t InLinea = N;
  bool InPosto() const { return dati_ == Locali(); }

  void reserve(size_t n) {
    if (n > capacita_) Rialloca(n);
  }
  // New items are value-initialised (zero for plain types).
  void resize(size_t n) { resize(n, T{}); }
  void resize(size_t n, const T& v) {
    if (n > n_) {
      const T copia = v;  // v may be an item of this array
      reserve(n);
      std::fill(dati_ + n_, dati_ + n, copia);
    }
    n_ = static_cast<uint32_t>(n);
  }
  // Room for n items whose values the caller writes at once (nothing cleared first).
  T* Misura(size_t n) {
    if (n > capacita_) {
      T* nuovi = Blocco(n);  // before the old block goes: a failure leaves the items
      Libera();
      dati_ = nuovi;
      capacita_ = static_cast<uint32_t>(n);
    }
    n_ = static_cast<uint32_t>(n);
    return dati_;
  }
  void clear() { n_ = 0; }
  // Every item gone and the heap block freed.
  void Svuota() { Libera(); }
  // Items held on the heap; 0 while they are in place.
  size_t SulHeap() const { return InPosto() ? 0 : capacita_; }
  // The n items at `v` (not among these ones) in place of these, in room of
  // exactly n (or in place); the first n slots are the caller's to fill when
  // `v` is null.
  void Assegna(const T* v, size_t n) {
    if (n > capacita_ || (!InPosto() && n < capacita_)) {
      T* nuovi = n > static_cast<size_t>(N) ? Blocco(n) : Locali();
      Libera();
      dati_ = nuovi;
      capacita_ = n > static_cast<size_t>(N) ? static_cast<uint32_t>(n) : N;
    }
    if (v && n) std::memcpy(static_cast<void*>(dati_), v, n * sizeof(T));
    n_ = static_cast<uint32_t>(n);
  }
  // Back in place when the items fit there, else onto a heap block of their size.
  void shrink_to_fit() {
    if (!InPosto() && n_ < capacita_) Rialloca(n_);
  }
  void push_back(const T& v) {
    if (n_ == capacita_) {
      const T copia = v;
      Rialloca(Crescita(n_ + 1));
      dati_[n_++] = copia;
    } else {
      dati_[n_++] = v;
    }
  }
  template <class... A>
  T& emplace_back(A&&... a) {
    push_back(T(std::forward<A>(a)...));
    return back();
  }
  void pop_back() { --n_; }
  T* insert(const T* pos, const T& v) {
    const size_t k = static_cast<size_t>(pos - dati_);
    const T copia = v;
    if (n_ == capacita_) Rialloca(Crescita(n_ + 1));
    std::memmove(static_cast<void*>(dati_ + k + 1), dati_ + k, (n_ - k) * sizeof(T));
    dati_[k] = copia;
    ++n_;
    return dati_ + k;
  }
  T* erase(const T* primo, const T* ultimo) {
    const size_t i = static_cast<size_t>(primo - dati_), j = static_cast<size_t>(ultimo - dati_);
    std::memmove(static_cast<void*>(dati_ + i), dati_ + j, (n_ - j) * sizeof(T));
    n_ -= static_cast<uint32_t>(j - i);
    return dati_ + i;
  }
  T* erase(const T* pos) {
    const size_t k = static_cast<size_t>(pos - dati_);
    std::memmove(static_cast<void*>(dati_ + k), dati_ + k + 1, (n_ - k - 1) * sizeof(T));
    --n_;
    return dati_ + k;
  }
  void assign(size_t n, const T& v) {
    const T copia = v;
    std::fill_n(Misura(n), n, copia);
  }
  // Any iterator that can be walked twice (counted, then copied).
  template <class It>
    requires(!std::is_integral_v<It>)
  void assign(It primo, It ultimo) {
    const auto n = static_cast<size_t>(std::distance(primo, ultimo));
    if constexpr (std::is_pointer_v<It>) {
      // The source may lie in this very array.
      if (primo >= dati_ && primo < dati_ + n_) {
        std::memmove(static_cast<void*>(dati_), primo, n * sizeof(T));
        n_ = static_cast<uint32_t>(n);
        return;
      }
    }
    std::copy(primo, ultimo, Misura(n));
  }

  friend bool operator==(const ListaInLinea& a, const ListaInLinea& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }
  friend bool operator==(const ListaInLinea& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

private:
  T* Locali() { return reinterpret_cast<T*>(locali_); }
  const T* Locali() const { return reinterpret_cast<const T*>(locali_); }
  size_t Crescita(size_t minimo) const { return std::max<size_t>(minimo, 2 * static_cast<size_t>(capacita_)); }
  static T* Blocco(size_t n) {
    if (n > UINT32_MAX) throw std::length_error("ListaInLinea");
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  // The items onto room for n (at least the count), in place when they fit.
  void Rialloca(size_t n) {
    T* vecchi = dati_;
    const bool eraInPosto = InPosto();
    const size_t conta = n_;
    T* nuovi = Locali();
    uint32_t capacita = N;
    if (n > static_cast<size_t>(N)) {
      nuovi = Blocco(n);
      capacita = static_cast<uint32_t>(n);
    }
    if (nuovi != vecchi) std::memcpy(static_cast<void*>(nuovi), vecchi, conta * sizeof(T));
    if (!eraInPosto && nuovi != vecchi) ::operator delete(vecchi);
    dati_ = nuovi;
    capacita_ = capacita;
  }
  void Libera() {
    if (!InPosto()) ::operator delete(dati_);
    dati_ = Locali();
    capacita_ = N;
    n_ = 0;
  }
  void Copia(const T* da, size_t n) {
    T* p = Misura(n);
    if (n) std::memcpy(static_cast<void*>(p), da, n * sizeof(T));
  }
  // Takes o's items (its block, or a copy of what it holds in place); o is left empty.
  void Prendi(ListaInLinea& o) {
    if (o.InPosto()) {
      dati_ = Locali();
      capacita_ = N;
      if (o.n_) std::memcpy(static_cast<void*>(dati_), o.dati_, o.n_ * sizeof(T));
    } else {
      dati_ = o.dati_;
      capacita_ = o.capacita_;
      o.dati_ = o.Locali();
      o.capacita_ = N;
    }
    n_ = o.n_;
    o.n_ = 0;
  }

  T* dati_ = Locali();
  uint32_t n_ = 0;
  uint32_t capacita_ = N;
  alignas(T) unsigned char locali_[N * sizeof(T)];
};
