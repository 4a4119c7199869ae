/*
 * Keeps a real matrix in one flat buffer, row after row, and lets two flags decide how diagonal
 * access, products and solving read it. Setting a flag converts nothing, so the values must
 * already be laid out for it. Banded solving has a fixed order: fill the band, call `Fattorizza`
 * once, which overwrites it with the factors, then solve for each right-hand side. The matrix does
 * not record that it has been factorised, so the caller must keep track: later products and
 * diagonal reads work on the factors. Full storage is solved only from LU factors already in
 * place.
 */
#include "geometry/Matrice.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/FlussoBinario.h"

Matrice::Matrice(int n) {
  if (n > 0) Ridimensiona(n, n);
}

double* Matrice::operator[](int i) {
  assert(i >= 0 && i < righe_);
  return valori_.data() + Indice(i, 0);
}

const double* Matrice::operator[](int i) const {
  assert(i >= 0 && i < righe_);
  return valori_.data() + Indice(i, 0);
}

Vettore Matrice::Colonna(int k) const {
  if (k < 0 || k >= colonne_) return Vettore();
  Vettore c(righe_);
  for (int i = 0; i < righe_; ++i) *c[i] = valori_[Indice(i, k)];
  return c;
}

void Matrice::Azzera(int primaRiga) {
  // A negative row clears everything; one past the end clears nothing.
  primaRiga = std::clamp(primaRiga, 0, righe_);
  std::fill(valori_.begin() + static_cast<std::ptrdiff_t>(Indice(primaRiga, 0)), valori_.end(), 0.0);
}

int Matrice::ContaNonNulli(int* totale) const {
  if (totale) *totale = righe_ * colonne_;
  return static_cast<int>(std::count_if(valori_.begin(), valori_.end(), [](double v) { return v != 0.0; }));
}

double Matrice::Densita() const {
  int totale = 0;
  const int nonNulli = ContaNonNulli(&totale);
  return totale > 0 ? static_cast<double>(nonNulli) / totale : 0.0;
}

int Matrice::PosizioneDiagonale(int i) const {
  // Full storage with more rows than columns runs out of diagonal: in a 3 x 2 matrix row 2 has
  // none, so `ValoreDiagonale` reads it as 0.
  const int p = bandata_ ? 0 : i;
  return p < colonne_ ? p : -1;
}

double Matrice::ValoreDiagonale(int i) const {
  const int p = PosizioneDiagonale(i);
  return p < 0 ? 0.0 : valori_[Indice(i, p)];
}

double* Matrice::Diagonale(int i) {
  assert(i >= 0 && i < righe_ && PosizioneDiagonale(i) >= 0);
  return &valori_[Indice(i, PosizioneDiagonale(i))];
}

const double* Matrice::Diagonale(int i) const {
  assert(i >= 0 && i < righe_ && PosizioneDiagonale(i) >= 0);
  return &valori_[Indice(i, PosizioneDiagonale(i))];
}

void Matrice::SommaDiagonale(double valore, int i) { *Diagonale(i) += valore; }

void Matrice::ScalaDiagonale(double valore, int i) { *Diagonale(i) *= valore; }

double Matrice::MaxDiagonale(int* riga) const {
  double massimo = 0.0;
  int trovata = -1;
  for (int i = 0; i < righe_; ++i) {
    const double d = std::fabs(ValoreDiagonale(i));
    if (d > massimo) {
      massimo = d;
      trovata = i;
    }
  }
  if (riga) *riga = trovata;
  return massimo;
}

Vettore Matrice::VettoreDiagonale() const {
  Vettore d(righe_);
  for (int i = 0; i < righe_; ++i) *d[i] = ValoreDiagonale(i);
  return d;
}

Vettore Matrice::Prodotto(const Vettore& vettore) const {
  Vettore risultato(righe_);
  double* r = risultato.Valori();
  const double* v = vettore.Valori();
  if (soloDiagonale_) {
    assert(vettore.Dimensione() >= righe_);
    for (int i = 0; i < righe_; ++i) r[i] = ValoreDiagonale(i) * v[i];
  } else if (bandata_) {
    assert(vettore.Dimensione() >= righe_);
    for (int i = 0; i < righe_; ++i) {
      const double* a = (*this)[i];
      // Cuts off the band positions past the last row. Each off-diagonal value then serves twice,
      // for its own row and for its mirror below the diagonal. With n = 3, band width 2, rows {4,
      // 1}, {5, 2}, {6, unused} and v = (1, 1, 1), the result is 4 + 1 = 5, 1 + 5 + 2 = 8 and 2 +
      // 6 = 8.
      const int fine = std::min(colonne_, righe_ - i);
      for (int j = 0; j < fine; ++j) {
        r[i] += a[j] * v[i + j];
        if (j > 0) r[i + j] += a[j] * v[i];
      }
    }
  } else {
    assert(vettore.Dimensione() >= colonne_);
    for (int i = 0; i < righe_; ++i) {
      const double* a = (*this)[i];
      double s = 0.0;
      for (int j = 0; j < colonne_; ++j) s += a[j] * v[j];
      r[i] = s;
    }
  }
  return risultato;
}

Vettore Matrice::SommaRighe(bool assoluti) const {
  Vettore somme(righe_);
  double* r = somme.Valori();
  for (int i = 0; i < righe_; ++i) {
    const double* a = (*this)[i];
    const int fine = bandata_ ? std::min(colonne_, righe_ - i) : colonne_;
    for (int j = 0; j < fine; ++j) {
      const double x = assoluti ? std::fabs(a[j]) : a[j];
      r[i] += x;
      if (bandata_ && j > 0) r[i + j] += x;
    }
  }
  return somme;
}

void Matrice::Ridimensiona(int righe, int colonne) {
  righe = std::max(righe, 0);
  colonne = std::max(colonne, 0);
  if (righe == righe_ && colonne == colonne_) return;
  // `Indice` works with the old column count until the copy is done, so the new offsets are
  // computed by hand and the members change last.
  std::vector<double> nuovi(static_cast<size_t>(righe) * static_cast<size_t>(colonne), 0.0);
  const int r = std::min(righe, righe_);
  const int c = std::min(colonne, colonne_);
  for (int i = 0; i < r; ++i)
    std::copy_n(valori_.begin() + static_cast<std::ptrdiff_t>(Indice(i, 0)), c,
                nuovi.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(i) * static_cast<size_t>(colonne)));
  valori_.swap(nuovi);
  righe_ = righe;
  colonne_ = colonne;
}

void Matrice::SetDimensioni(int righe, int colonne) {
  righe_ = std::max(righe, 0);
  colonne_ = std::max(colonne, 0);
  // The buffer is not rearranged: going from 2 x 3 to 3 x 2, the value at offset 3 moves from (1,
  // 0) to (1, 1).
  valori_.resize(static_cast<size_t>(righe_) * static_cast<size_t>(colonne_), 0.0);
}

void Matrice::Svuota() {
  valori_.clear();
  valori_.shrink_to_fit();
  righe_ = colonne_ = 0;
  bandata_ = soloDiagonale_ = 0;
}

void Matrice::Scrivi(ScrittoreBinario& w, bool soloValori) const {
  if (!soloValori) {
    w.Int(righe_);
    w.Int(colonne_);
    w.Int(bandata_);
    w.Int(soloDiagonale_);
  }
  for (double v : valori_) w.Double(v);
}

bool Matrice::Leggi(LettoreBinario& r) {
  const int32_t righe = r.Conteggio(0);
  // Each row takes columns x 8 bytes, so the column count is bounded by the
  // bytes left over the rows.
  const int32_t colonne = r.Conteggio(static_cast<size_t>(righe) * sizeof(double));
  const int32_t bandata = r.Int();
  const int32_t soloDiagonale = r.Int();
  if (!r.Ok()) return false;
  const size_t n = static_cast<size_t>(righe) * static_cast<size_t>(colonne);
  // Checked before allocating, so a corrupt header cannot ask for more values than the stream
  // holds. Dividing the bytes left avoids multiplying n by 8, which could overflow.
  if (n > r.Rimanenti() / sizeof(double)) return false;
  // A diagonal that the rows cannot hold would be read past every row.
  if (righe > 0 && (bandata || soloDiagonale)) {
    // 3 rows of 2 columns pass when banded, the diagonal being at position 0, but fail as full
    // storage flagged diagonal, where row 2 would need position 2.
    const bool haDiagonale = bandata ? colonne >= 1 : colonne >= righe;
    if (!haDiagonale) return false;
  }
  // Values go to a local buffer and the members are replaced only after the last read has
  // succeeded, which keeps the old matrix on failure.
  std::vector<double> valori(n);
  for (double& v : valori) v = r.Double();
  if (!r.Ok()) return false;
  valori_.swap(valori);
  righe_ = righe;
  colonne_ = colonne;
  bandata_ = bandata;
  soloDiagonale_ = soloDiagonale;
  return true;
}

int Matrice::Fattorizza() {
  if (!bandata_) return -1;
  const int n = righe_;
  const int bw = colonne_;
  if (n > 0 && bw < 1) return 1;  // no diagonal at all
  int rigaNulla = 0;
  for (int i = 0; i < n; ++i) {
    double* a = (*this)[i];
    const double d = a[0];
    // Only an exact zero counts as a null pivot; a tiny one is divided by as usual. The row is
    // left as it is and elimination goes on, so the first such row can be reported at the end.
    if (d == 0.0) {
      if (rigaNulla == 0) rigaNulla = i + 1;
      continue;
    }
    for (int j = 1; j < bw; ++j) {
      const double c = a[j];
      if (c == 0.0) continue;
      // Rows {4, 2} and {5, unused} give e = 2 / 4 = 0.5, the next pivot becomes 5 - 0.5 x 2 = 4,
      // and 0.5 replaces the 2 in the band.
      const double e = c / d;
      if (i + j < n) {
        double* b = (*this)[i + j];
        // a[j + k] for k > 0 still holds the unfactorised value: it is
        // replaced only when the loop reaches it.
        for (int k = 0; k <= bw - 1 - j; ++k) b[k] -= e * a[j + k];
      }
      a[j] = e;
    }
  }
  return rigaNulla;
}

int Matrice::RisolviFattorizzata(double* b, double* prodotto) const {
  const int n = righe_;
  const int bw = colonne_;
  if (prodotto) *prodotto = 0.0;
  if (n > 0 && bw < 1) return 1;  // no diagonal at all
  int rigaNulla = 0;
  // Forward pass, solving with L: once b[i] is final, it is taken out of the rows below that the
  // band reaches.
  for (int i = 0; i < n; ++i) {
    const double* a = (*this)[i];
    if (a[0] == 0.0) {
      if (rigaNulla == 0) rigaNulla = i + 1;
      continue;
    }
    if (b[i] == 0.0) continue;
    const int fine = std::min(bw, n - i);
    for (int j = 1; j < fine; ++j) b[i + j] -= b[i] * a[j];
  }
  double p = 0.0;
  for (int i = n - 1; i >= 0; --i) {
    const double* a = (*this)[i];
    if (a[0] == 0.0) continue;
    double x = b[i] / a[0];
    // Taken while b[i] still holds the forward-pass value: the sum of b[i] squared over the pivots
    // equals the original right side times the solution, so no copy of that side is needed. With
    // the factors {4, 0.5}, {4} and b = (8, 8), the forward pass leaves (8, 4), the solution is
    // (1.5, 1) and p = 4 + 16 = 20 = 8 x 1.5 + 8 x 1.
    p += b[i] * x;
    const int fine = std::min(bw, n - i);
    // Going upwards, the b[i + j] read here are already solution values.
    for (int j = 1; j < fine; ++j) x -= a[j] * b[i + j];
    b[i] = x;
  }
  if (prodotto) *prodotto = p;
  return rigaNulla;
}

int Matrice::Risolvi(Vettore& vettore, double* prodotto) const {
  const int n = righe_;
  if (vettore.Dimensione() < n) return 0;
  double* b = vettore.Valori();
  if (bandata_) {
    double p = 0.0;
    const int esito = RisolviFattorizzata(b, &p);
    if (prodotto) *prodotto = p;
    // The convention flips here: `RisolviFattorizzata` returns 0 for success, this method 1.
    return esito == 0 ? 1 : 0;
  }
  if (colonne_ < n) return 0;
  // The solution overwrites b, so the product at the end needs the right side as it was given.
  const std::vector<double> destra(b, b + n);
  // The lower triangle has an implied unit diagonal, so this pass divides by nothing; the stored
  // diagonal belongs to the upper factor used below.
  for (int j = 1; j < n; ++j) {
    const double* a = (*this)[j];
    double s = 0.0;
    for (int k = 0; k < j; ++k) s += a[k] * b[k];
    b[j] -= s;
  }
  for (int i = n - 1; i >= 0; --i) {
    const double* a = (*this)[i];
    if (std::fabs(a[i]) < PIVOT_MINIMO) return 0;
    double s = b[i];
    for (int j = i + 1; j < n; ++j) s -= a[j] * b[j];
    b[i] = s / a[i];
  }
  if (prodotto) {
    double p = 0.0;
    for (int i = 0; i < n; ++i) p += destra[i] * b[i];
    *prodotto = p;
  }
  return 1;
}
