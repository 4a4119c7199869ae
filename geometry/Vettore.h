#pragma once
// A real vector owning its values; copies are deep.
//
// Binary form (result files of the displacement models): int32 n, then n
// doubles, little-endian.
#include <cstddef>
#include <vector>

class LettoreBinario;

class Vettore {
public:
  Vettore() = default;
  explicit Vettore(int n);  // n zeros; n <= 0 gives an empty vector

  int Dimensione() const { return static_cast<int>(valori_.size()); }
  bool Vuoto() const { return valori_.empty(); }
  // Address of value i; no bounds check, as everywhere in the geometry.
  double* operator[](int i) { return &valori_[static_cast<size_t>(i)]; }
  const double* operator[](int i) const { return &valori_[static_cast<size_t>(i)]; }
  double* Valori() { return valori_.data(); }
  const double* Valori() const { return valori_.data(); }

  void Svuota() { valori_.clear(); valori_.shrink_to_fit(); }

  // Sum of a_i * b_i over the indices both vectors have.
  double ProdottoScalare(const Vettore& b) const;

  // Index of the value nearest to `valore` within `tolleranza`, -1 when none.
  // Values are tested from both ends towards the middle (i, then n-1-i); of
  // two equally near values the one tested later wins.
  int TrovaVicino(double valore, double tolleranza) const;

  // Reads the binary form. A truncated or corrupt stream leaves the vector as
  // it was and returns false.
  bool Leggi(LettoreBinario& r);

private:
  std::vector<double> valori_;
};
