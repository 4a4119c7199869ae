#pragma once
// A real matrix stored in one of three ways:
//  - full: value (i, j) at row i, position j;
//  - symmetric banded (upper band): row i holds (i, i), (i, i+1), ...,
//    (i, i+bw-1) at positions 0 ... bw-1, `Colonne()` being the band width bw
//    (diagonal included); the lower half is implied by symmetry and positions
//    that would fall beyond the last row are ignored;
//  - diagonal: only the diagonal counts, found at position 0 of each row when
//    the matrix is banded, else at position i.
//
// Banded storage is what the displacement models solve: factorised once in
// place (LDL^T), then solved for any number of right-hand sides.
//
// Binary form (result files of the displacement models): int32 rows, int32
// columns, int32 banded flag, int32 diagonal flag, then rows x columns
// doubles, row after row; all little-endian.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/Vettore.h"

class LettoreBinario;
class ScrittoreBinario;

class Matrice {
public:
  // Pivots of the full solution below this magnitude make it fail.
  static constexpr double PIVOT_MINIMO = 1e-20;

  Matrice() = default;
  explicit Matrice(int n);  // n x n full storage, zeros
  virtual ~Matrice() = default;
  Matrice(const Matrice&) = default;
  Matrice& operator=(const Matrice&) = default;
  Matrice(Matrice&&) = default;
  Matrice& operator=(Matrice&&) = default;

  int Righe() const { return righe_; }
  int Colonne() const { return colonne_; }
  bool Bandata() const { return bandata_ != 0; }
  bool SoloDiagonale() const { return soloDiagonale_ != 0; }
  void ImpostaBandata(bool b) { bandata_ = b ? 1 : 0; }
  void ImpostaSoloDiagonale(bool d) { soloDiagonale_ = d ? 1 : 0; }

  // The stored values of row i (Colonne() of them); valid until the matrix
  // is resized, read or emptied.
  double* operator[](int i);
  const double* operator[](int i) const;

  // Column k of a full matrix (Righe() values); empty when k is out of range.
  Vettore Colonna(int k) const;

  // Zeroes every stored value of the rows from `primaRiga` on.
  virtual void Azzera(int primaRiga = 0);
  // Stored values that are not 0; the stored size rows x columns in *totale.
  virtual int ContaNonNulli(int* totale) const;
  // Non-zero share of the stored values; 0 for an empty matrix.
  virtual double Densita() const;

  virtual void SommaDiagonale(double valore, int i);
  virtual void ScalaDiagonale(double valore, int i);
  // Address of diagonal element i.
  virtual double* Diagonale(int i);
  virtual const double* Diagonale(int i) const;
  // Largest absolute diagonal value (0 when all are 0) and its row in *riga
  // (when given): the first of equal values, -1 when every value is 0.
  virtual double MaxDiagonale(int* riga) const;
  virtual Vettore VettoreDiagonale() const;

  // Matrix times v; v needs Colonne() values for full storage, Righe() else.
  virtual Vettore Prodotto(const Vettore& v) const;
  // Row sums (of absolute values when asked); banded storage sums the rows
  // of the whole symmetric matrix.
  virtual Vettore SommaRighe(bool assoluti) const;

  // Keeps value (i, j) for every i, j inside both shapes; new values are 0.
  virtual void Ridimensiona(int righe, int colonne);
  // Sets the counts only: the stored values stay in the same order, read row
  // after row in the new shape, and any new ones are 0.
  virtual void SetDimensioni(int righe, int colonne);
  // Frees everything: no rows, no columns, both flags clear.
  virtual void Svuota();

  // The binary form; with `soloValori` the header is left out.
  virtual void Scrivi(ScrittoreBinario& w, bool soloValori = false) const;
  // Reads the binary form with its header. A truncated or corrupt stream
  // (impossible sizes, more values announced than present, a diagonal that
  // the stored rows cannot hold) leaves the matrix unchanged; false.
  virtual bool Leggi(LettoreBinario& r);

  // In-place LDL^T factorisation of banded storage: D on the diagonal, the
  // multipliers of L^T in the band. Returns 0 when every pivot was non-zero;
  // else the first row (counted from 1) whose pivot was exactly 0: such rows
  // are skipped and the matrix is singular. -1 when the storage is not banded.
  virtual int Fattorizza();
  // Solves in place in b (Righe() values) with a factorised banded matrix.
  // *prodotto gets b . x (the right side with the solution). Returns 0, or
  // the first row (from 1) met with a zero pivot: then b is no solution.
  virtual int RisolviFattorizzata(double* b, double* prodotto) const;
  // Solves in place in b. Banded storage must be factorised; full storage
  // must hold an LU factorisation (unit lower triangle below the diagonal).
  // Returns 1 on success, 0 on a zero pivot (b partly overwritten) or when b
  // or the matrix has the wrong size. *prodotto, when asked, gets b . x.
  virtual int Risolvi(Vettore& b, double* prodotto = nullptr) const;

private:
  size_t Indice(int i, int j) const {
    return static_cast<size_t>(i) * static_cast<size_t>(colonne_) + static_cast<size_t>(j);
  }
  // Position of the diagonal of row i inside the row, -1 when the row cannot hold it.
  int PosizioneDiagonale(int i) const;
  double ValoreDiagonale(int i) const;

  int32_t bandata_ = 0;
  int32_t soloDiagonale_ = 0;
  int righe_ = 0;
  int colonne_ = 0;
  std::vector<double> valori_;  // righe_ x colonne_, row after row
};
