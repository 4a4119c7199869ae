#include "geometry/Vettore.h"

#include <algorithm>
#include <cmath>

#include "platform/FlussoBinario.h"

Vettore::Vettore(int n) : valori_(n > 0 ? static_cast<size_t>(n) : 0, 0.0) {}

double Vettore::ProdottoScalare(const Vettore& b) const {
  const size_t n = std::min(valori_.size(), b.valori_.size());
  double s = 0.0;
  for (size_t i = 0; i < n; ++i) s += valori_[i] * b.valori_[i];
  return s;
}

int Vettore::TrovaVicino(double valore, double tolleranza) const {
  const int n = Dimensione();
  double migliore = 1e20;
  int trovato = -1;
  auto prova = [&](int i) {
    const double d = std::fabs(valori_[static_cast<size_t>(i)] - valore);
    if (d <= migliore && d <= tolleranza) {
      migliore = d;
      trovato = i;
    }
  };
  for (int i = 0; i < (n + 1) / 2; ++i) {
    prova(i);
    prova(n - 1 - i);
  }
  return trovato;
}

bool Vettore::Leggi(LettoreBinario& r) {
  const int32_t n = r.Conteggio(sizeof(double));
  std::vector<double> letti;
  if (!r.Ok() || !r.Doubles(static_cast<size_t>(n), letti)) return false;
  valori_.swap(letti);
  return true;
}
