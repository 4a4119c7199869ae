#pragma once
// A real vector owning its values; copies are deep.
//
// Binary form (result files of the displacement models): int32 n, then n
// doubles, little-endian.
#include <memory>
#include <vector>

#include "platform/FlussoBinario.h"

class Vettore {
public:
  Vettore() noexcept {}  // user-provided: the room in place is not cleared
  // n zeros; n <= 0 gives an empty vector. Inline for the sizes held in place.
  explicit Vettore(int n) {
    if (n > InLinea) {
      Misura(n);
    } else if (n > 0) {
      n_ = n;
    }
    for (int i = 0; i < n_; ++i) dati_[i] = 0.0;
  }
  Vettore(const Vettore& altro);
  Vettore(Vettore&& altro) noexcept;
  Vettore& operator=(const Vettore& altro);
  // The moved-from vector is left empty.
  Vettore& operator=(Vettore&& altro) noexcept;
  ~Vettore() = default;

  int Dimensione() const { return n_; }
  bool Vuoto() const { return n_ == 0; }
  // Address of value i; no bounds check, as everywhere in the geometry.
  double* operator[](int i) { return dati_ + i; }
  const double* operator[](int i) const { return dati_ + i; }
  double* Valori() { return dati_; }
  const double* Valori() const { return dati_; }

  void Svuota();

  // Sum of a_i * b_i over the indices both vectors have.
  double ProdottoScalare(const Vettore& b) const;

  // Index of the value nearest to `valore` within `tolleranza`, -1 when none.
  // Values are tested from both ends towards the middle (i, then n-1-i); of
  // two equally near values the one tested later wins.
  int TrovaVicino(double valore, double tolleranza) const;

  // Reads the binary form. A truncated or corrupt stream leaves the vector as
  // it was and returns false. Inline: the records of a model read several
  // short ones each.
  bool Leggi(LettoreBinario& r) {
    int32_t n = 0;
    const uint8_t* p = r.BloccoContato(n, sizeof(double));
    if (!p) return false;
    if (n <= InLinea && !heap_) {
      n_ = n;
    } else {
      Misura(n);
    }
    LettoreBinario::DecodificaDoubles(p, static_cast<size_t>(n), dati_);
    return true;
  }

private:
  // Room for n values, their contents left to the caller.
  void Misura(int n);

  // The vectors of a block or of a beam element's two ends (six degrees of
  // freedom) are by far the most numerous: up to this many values stay in
  // place, with no allocation of their own.
  static constexpr int InLinea = 6;

  double* dati_ = locali_;  // locali_, or heap_ beyond InLinea values
  int n_ = 0;
  double locali_[InLinea];
  std::unique_ptr<double[]> heap_;
};
