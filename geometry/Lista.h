#pragma once
// Growable list of items (ints, doubles, points, errors, captions, polylines).
// Items are real C++ objects: they are constructed, copied and destroyed as
// such, so a list of class items (each owning memory) is safe to copy and to
// grow. New slots hold a value-initialised item (zero for plain types).
// `Lista<T, N>` keeps up to N plain items in place, with no allocation.
#include <algorithm>
#include <new>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/FlussoBinario.h"
#include "geometry/ListaInLinea.h"
#include "geometry/PointR.h"
#include "platform/Messaggi.h"

// Binary images of the item types stored as lists.
inline void ScriviElemento(ScrittoreBinario& w, int v) { w.Int(v); }
inline void ScriviElemento(ScrittoreBinario& w, double v) { w.Double(v); }
inline void ScriviElemento(ScrittoreBinario& w, const cPoint3D& v) {
  w.Double(v.x);
  w.Double(v.y);
  w.Double(v.z);
}
inline void ScriviElemento(ScrittoreBinario& w, const TPOINT3D& v) {
  w.Int(v.x);
  w.Int(v.y);
  w.Int(v.z);
}
inline void LeggiElemento(LettoreBinario& r, int& v) { v = r.Int(); }
inline void LeggiElemento(LettoreBinario& r, double& v) { v = r.Double(); }
inline void LeggiElemento(LettoreBinario& r, cPoint3D& v) {
  v.x = r.Double();
  v.y = r.Double();
  v.z = r.Double();
}
inline void LeggiElemento(LettoreBinario& r, TPOINT3D& v) {
  v.x = r.Int();
  v.y = r.Int();
  v.z = r.Int();
}
// The same from bytes already checked.
inline void DecodificaElemento(const uint8_t* p, int& v) { v = LettoreBinario::DecodificaInt(p); }
inline void DecodificaElemento(const uint8_t* p, double& v) { v = LettoreBinario::DecodificaDouble(p); }
inline void DecodificaElemento(const uint8_t* p, cPoint3D& v) {
  v.x = LettoreBinario::DecodificaDouble(p);
  v.y = LettoreBinario::DecodificaDouble(p + 8);
  v.z = LettoreBinario::DecodificaDouble(p + 16);
}
inline void DecodificaElemento(const uint8_t* p, TPOINT3D& v) {
  v.x = LettoreBinario::DecodificaInt(p);
  v.y = LettoreBinario::DecodificaInt(p + 4);
  v.z = LettoreBinario::DecodificaInt(p + 8);
}
constexpr size_t DimensioneElemento(const int*) { return 4; }
constexpr size_t DimensioneElemento(const double*) { return 8; }
constexpr size_t DimensioneElemento(const TPOINT3D*) { return 12; }
constexpr size_t DimensioneElemento(const cPoint3D*) { return 24; }

template <typename T, int InLinea = 0>
class Lista {
public:
  Lista() = default;
  explicit Lista(int n) : v_(static_cast<size_t>(std::max(n, 0))) {}
  Lista(int n, const T& valore) : v_(static_cast<size_t>(std::max(n, 0)), valore) {}

  int Numero() const { return static_cast<int>(v_.size()); }
  bool Vuota() const { return v_.empty(); }
  // Address of item i; no bounds check.
  T* operator[](int i) { return &v_[static_cast<size_t>(i)]; }
  const T* operator[](int i) const { return &v_[static_cast<size_t>(i)]; }
  T* Dati() { return v_.data(); }
  const T* Dati() const { return v_.data(); }
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }

  void Svuota() {
    v_.clear();
    v_.shrink_to_fit();
  }

  // Appends; returns the new count, or 0 (with "Errore allocazione  n+1") when
  // memory runs out, the list unchanged.
  int Aggiungi(const T& item) {
    try {
      v_.push_back(item);
    } catch (const std::bad_alloc&) {
      Messaggio("Errore allocazione  " + std::to_string(Numero() + 1));
      return 0;
    }
    return Numero();
  }
  // Appends a default item.
  int Aggiungi() { return Aggiungi(T{}); }

  // Inserts before index i (appends to an empty list); returns the new count.
  int Inserisci(int i, const T& item) {
    if (v_.empty()) return Aggiungi(item);
    v_.insert(v_.begin() + std::clamp(i, 0, Numero()), item);
    return Numero();
  }

  // Removes item i; -1 or an empty list change nothing. Returns the count.
  int Rimuovi(int i) {
    if (i >= 0 && i < Numero()) v_.erase(v_.begin() + i);
    return Numero();
  }

  // Searches alternately from both ends; -1 when absent.
  int Cerca(const T& item) const {
    const int n = Numero();
    for (int i = 0; i < (n + 1) / 2; ++i) {
      if (v_[static_cast<size_t>(i)] == item) return i;
      if (v_[static_cast<size_t>(n - 1 - i)] == item) return n - 1 - i;
    }
    return -1;
  }

  // New items beyond the old count are value-initialised.
  void Ridimensiona(int n) {
    if (n != Numero()) v_.resize(static_cast<size_t>(std::max(n, 0)));
  }

  // Appends the other list's items; with `unici` only those not present at
  // that moment (so duplicates within `altra` are dropped too).
  void Unisci(const Lista& altra, int unici) {
    const auto da = altra.v_;  // `altra` may be this list
    for (const T& item : da)
      if (!unici || Cerca(item) < 0) v_.push_back(item);
  }

  void Inverti() { std::reverse(v_.begin(), v_.end()); }

  // Binary form: int32 count, then the items (for the item types that have a
  // binary image: int, double, cPoint3D, TPOINT3D).
  int Scrivi(ScrittoreBinario& w) const {
    w.Int(Numero());
    for (const T& item : v_) ScriviElemento(w, item);
    return 1;
  }
  // False on a truncated or corrupt stream; the list then stays as it was.
  bool Leggi(LettoreBinario& r) {
    constexpr size_t dimensione = DimensioneElemento(static_cast<const T*>(nullptr));
    if constexpr (InLinea > 0) {
      // Plain items held in place: decoded straight into their room.
      int32_t n = 0;
      const uint8_t* p = r.BloccoContato(n, dimensione);
      if (!p) return false;
      T* d = v_.Misura(static_cast<size_t>(n));
      for (int32_t i = 0; i < n; ++i, p += dimensione) DecodificaElemento(p, d[i]);
      return true;
    } else if constexpr (requires(const uint8_t* p, T& item) { DecodificaElemento(p, item); }) {
      // Plain items: the block checked once, then each item built in place
      // from its bytes.
      const int n = r.Conteggio(dimensione);
      return r.Ok() && r.Records(static_cast<size_t>(n), dimensione, v_, [](const uint8_t* p) {
               T item;
               DecodificaElemento(p, item);
               return item;
             });
    } else {
      const int n = r.Conteggio(dimensione);
      Contenitore letti(static_cast<size_t>(n));
      for (T& item : letti) LeggiElemento(r, item);
      if (!r.Ok()) return false;
      v_ = std::move(letti);
      return true;
    }
  }

private:
  using Contenitore = std::conditional_t<InLinea == 0, std::vector<T>, ListaInLinea<T, (InLinea > 0 ? InLinea : 1)>>;
  Contenitore v_;
};
