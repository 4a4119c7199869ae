/*
 * Manages where a vector's values live: up to InLinea of them in locali_, more in a heap block,
 * with dati_ pointing at whichever is in use. Copies size the room through Misura and then fill
 * it, while a move takes over the heap block or copies the in-place values.
 */
#include "geometry/Vettore.h"

#include <algorithm>
#include <cmath>

#include "platform/FlussoBinario.h"

Vettore::Vettore(const Vettore& altro) {
  Misura(altro.n_);
  std::copy_n(altro.dati_, n_, dati_);
}

Vettore::Vettore(Vettore&& altro) noexcept { *this = std::move(altro); }

Vettore& Vettore::operator=(const Vettore& altro) {
  if (this != &altro) {
    Misura(altro.n_);
    std::copy_n(altro.dati_, n_, dati_);
  }
  return *this;
}

Vettore& Vettore::operator=(Vettore&& altro) noexcept {
  if (this == &altro) return *this;
  if (altro.heap_) {
    heap_ = std::move(altro.heap_);
    dati_ = heap_.get();
  } else {
    heap_.reset();
    dati_ = locali_;
    // In-place values belong to the other object, so they are copied; taking its pointer would
    // leave dati_ aimed into altro.
    std::copy_n(altro.locali_, altro.n_, locali_);
  }
  n_ = altro.n_;
  altro.dati_ = altro.locali_;
  altro.n_ = 0;
  return *this;
}

void Vettore::Misura(int n) {
  if (n <= InLinea) {
    heap_.reset();
    // A heap block is reused only for the same length: going from 10 to 8 values allocates again.
    dati_ = locali_;
  } else if (!heap_ || n != n_) {
    heap_ = std::make_unique_for_overwrite<double[]>(static_cast<size_t>(n));
    dati_ = heap_.get();
  }
  n_ = n;
}

void Vettore::Svuota() {
  heap_.reset();
  dati_ = locali_;
  n_ = 0;
}

double Vettore::ProdottoScalare(const Vettore& b) const {
  const int n = std::min(n_, b.n_);
  double s = 0.0;
  for (int i = 0; i < n; ++i) s += dati_[i] * b.dati_[i];
  return s;
}

int Vettore::TrovaVicino(double valore, double tolleranza) const {
  const int n = Dimensione();
  double migliore = 1e20;
  int trovato = -1;
  auto prova = [&](int i) {
    const double d = std::fabs(dati_[i] - valore);
    if (d <= migliore && d <= tolleranza) {
      migliore = d;
      trovato = i;
    }
  };
  // With n = 5 the order is 0, 4, 1, 3, 2, 2; testing the middle twice changes nothing.
  for (int i = 0; i < (n + 1) / 2; ++i) {
    prova(i);
    prova(n - 1 - i);
  }
  return trovato;
}
