/*
 * Checks the matrix in its storage forms: full, banded and diagonal only. A symmetric banded
 * matrix keeps in row i the diagonal at column 0 and the items to its right after it, so the lower
 * half is implied. Da builds a matrix from its stored rows, V builds vectors, and the two Valori
 * flatten results for exact comparison. Solving a banded matrix takes two steps in order,
 * Fattorizza and then Risolvi, which overwrites the right side with the solution. The stream tests
 * fix the byte layout and require a failed read to change nothing.
 */
#include "geometry/Matrice.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/FlussoBinario.h"

namespace {
namespace SPAZIO_PROVA {

// A matrix from its stored rows, as they sit in memory.
Matrice Da(std::initializer_list<std::initializer_list<double>> righe, bool bandata = false) {
  // The first row sets the column count, so there must be at least one row and no later row may be
  // longer: the fill below does not check.
  Matrice m;
  m.Ridimensiona(static_cast<int>(righe.size()), static_cast<int>(righe.begin()->size()));
  int i = 0;
  for (const auto& riga : righe) {
    int j = 0;
    for (double x : riga) m[i][j++] = x;
    ++i;
  }
  m.ImpostaBandata(bandata);
  return m;
}

Vettore V(std::initializer_list<double> valori) {
  Vettore v(static_cast<int>(valori.size()));
  int i = 0;
  for (double x : valori) *v[i++] = x;
  return v;
}

std::vector<double> Valori(const Vettore& v) { return {v.Valori(), v.Valori() + v.Dimensione()}; }

std::vector<double> Valori(const Matrice& m) {
  std::vector<double> r;
  for (int i = 0; i < m.Righe(); ++i) r.insert(r.end(), m[i], m[i] + m.Colonne());
  return r;
}

// Symmetric banded matrix of order 3, band width 2: [[2,1,0],[1,2,1],[0,1,2]].
Matrice Tridiagonale() { return Da({{2, 1}, {2, 1}, {2, 0}}, true); }

TEST(Matrice, ContaNonNulliEDensita) {
  Matrice m(2);
  m[1][0] = 3;
  int totale = 0;
  EXPECT_EQ(m.ContaNonNulli(&totale), 1);
  EXPECT_EQ(totale, 4);
  EXPECT_DOUBLE_EQ(m.Densita(), 0.25);
  EXPECT_EQ(Matrice().Densita(), 0.0);
}

TEST(Matrice, DiagonaleSecondoLaMemorizzazione) {
  Matrice piena = Da({{1, 2}, {3, 4}});
  Matrice banda = Da({{1, 2}, {3, 4}}, true);
  EXPECT_EQ(Valori(piena.VettoreDiagonale()), (std::vector<double>{1, 4}));
  // In banded form the diagonal is stored column 0, hence 1 and 3 rather than 1 and 4.
  EXPECT_EQ(Valori(banda.VettoreDiagonale()), (std::vector<double>{1, 3}));
  // Value first, then row: 3 in row 1 becomes 13, then 1 in row 0 becomes 2. The off-diagonal 2
  // and 4 stay.
  banda.SommaDiagonale(10, 1);
  banda.ScalaDiagonale(2, 0);
  EXPECT_EQ(Valori(banda), (std::vector<double>{2, 2, 13, 4}));
  Matrice diag = Da({{5, 9}, {9, -6}});
  diag.ImpostaSoloDiagonale(true);
  // The stored 9s take no part: 5 x 1 = 5 and -6 x 2 = -12.
  EXPECT_EQ(Valori(diag.Prodotto(V({1, 2}))), (std::vector<double>{5, -12}));
}

TEST(Matrice, MaxDiagonale) {
  int riga = 7;
  // With no nonzero diagonal item the row is set to -1, replacing the 7 put there beforehand.
  EXPECT_EQ(Matrice(3).MaxDiagonale(&riga), 0.0);
  EXPECT_EQ(riga, -1);
  Matrice m = Da({{-4, 0, 0}, {0, 4, 0}, {0, 0, 1}});
  EXPECT_EQ(m.MaxDiagonale(&riga), 4.0);
  EXPECT_EQ(riga, 0);  // the first of equal magnitudes
  EXPECT_EQ(m.MaxDiagonale(nullptr), 4.0);
}

TEST(Matrice, ProdottiESommeDiRiga) {
  const Matrice banda = Tridiagonale();
  EXPECT_EQ(Valori(banda.Prodotto(V({1, 1, 1}))), (std::vector<double>{3, 4, 3}));
  // Row 1 draws its left item from row 0's band: 1 x 1 + 2 x 2 + 1 x 3 = 8.
  EXPECT_EQ(Valori(banda.Prodotto(V({1, 2, 3}))), (std::vector<double>{4, 8, 8}));
  // Band positions beyond the last row are ignored.
  const Matrice coda = Da({{2, 1}, {2, 5}}, true);
  // The 5 would sit in column 2 of a matrix of order 2. Row 1 gives 1 + 2 = 3 without it.
  EXPECT_EQ(Valori(coda.Prodotto(V({1, 1}))), (std::vector<double>{3, 3}));
  EXPECT_EQ(Valori(coda.SommaRighe(false)), (std::vector<double>{3, 3}));

  const Matrice piena = Da({{1, -2, 3}, {0, 4, -1}});
  EXPECT_EQ(Valori(piena.Prodotto(V({1, 1, 1}))), (std::vector<double>{2, 3}));
  EXPECT_EQ(Valori(piena.SommaRighe(true)), (std::vector<double>{6, 5}));
  const Matrice segni = Da({{2, -1}, {2, -1}, {2, 0}}, true);
  // Signed sums include the mirrored items: row 1 is -1 + 2 - 1 = 0, while its magnitudes give 4.
  EXPECT_EQ(Valori(segni.SommaRighe(false)), (std::vector<double>{1, 0, 1}));
  EXPECT_EQ(Valori(segni.SommaRighe(true)), (std::vector<double>{3, 4, 3}));
}

TEST(Matrice, FattorizzaERisolveLaBanda) {
  Matrice m = Tridiagonale();
  ASSERT_EQ(m.Fattorizza(), 0);
  Vettore b = V({3, 4, 3});
  double prodotto = 0;
  // Success is 1 here but 0 for Fattorizza. The product is the original right side times the
  // solution: 3 + 4 + 3 = 10.
  ASSERT_EQ(m.Risolvi(b, &prodotto), 1);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(*b[i], 1.0, 1e-14);
  EXPECT_NEAR(prodotto, 10.0, 1e-13);
  // Solved again with another right side: the factorisation is kept.
  Vettore c = V({4, 8, 8});
  ASSERT_EQ(m.Risolvi(c), 1);
  EXPECT_NEAR(*c[0], 1, 1e-14);
  EXPECT_NEAR(*c[1], 2, 1e-14);
  EXPECT_NEAR(*c[2], 3, 1e-14);
}

TEST(Matrice, BandaLargaControIlProdotto) {
  // Diagonally dominant, band width 4, with zeros inside the band.
  const int n = 12, bw = 4;
  Matrice m;
  m.Ridimensiona(n, bw);
  m.ImpostaBandata(true);
  for (int i = 0; i < n; ++i) {
    // Off-diagonal items are at most 1/2 and no row has more than six, so their sum stays below
    // the diagonal and no pivot nears zero.
    m[i][0] = 10 + i;
    for (int j = 1; j < bw; ++j) m[i][j] = (i + j) % 3 == 0 ? 0.0 : 1.0 / (i + 2 * j);
  }
  Vettore x(n);
  for (int i = 0; i < n; ++i) *x[i] = 1.0 - 0.3 * i;
  Vettore b = m.Prodotto(x);
  // Must be taken before solving, which replaces b with the solution.
  const double atteso = b.ProdottoScalare(x);
  ASSERT_EQ(m.Fattorizza(), 0);
  double prodotto = 0;
  // Returns 0 on success, unlike Risolvi.
  ASSERT_EQ(m.RisolviFattorizzata(b.Valori(), &prodotto), 0);
  for (int i = 0; i < n; ++i) EXPECT_NEAR(*b[i], *x[i], 1e-12) << i;
  EXPECT_NEAR(prodotto, atteso, 1e-10);
}

TEST(Matrice, PivotNulloInBandaSegnalato) {
  struct Caso {
    const char* nome;
    Matrice m;
    int rigaNulla;
  };
  // The expected row counts from 1, since 0 means success. In the first case the second pivot is 1
  // - 1 x 1 / 1 = 0, so row 2 is reported.
  const Caso casi[] = {
      {"singolare dopo l'eliminazione", Da({{1, 1}, {1, 0}}, true), 2},
      {"diagonale nulla in partenza", Da({{0, 1}, {2, 0}}, true), 1},
      {"riga e colonna nulle", Da({{1, 0}, {0, 0}, {1, 0}}, true), 2},
  };
  for (const Caso& c : casi) {
    // Fattorizza works in place, so it needs a copy of the const case.
    Matrice m = c.m;
    EXPECT_EQ(m.Fattorizza(), c.rigaNulla) << c.nome;
    Vettore b(m.Righe());
    for (int i = 0; i < b.Dimensione(); ++i) *b[i] = 1;
    EXPECT_EQ(m.Risolvi(b), 0) << c.nome;
  }
  Matrice piena(2);
  // A matrix that is not banded is refused with -1, distinct from any row number.
  EXPECT_EQ(piena.Fattorizza(), -1);
}

TEST(Matrice, RisolveConLUPiena) {
  // L = [[1,0],[0.5,1]], U = [[2,1],[0,3]] stored together; A = LU = [[2,1],[1,3.5]].
  const Matrice lu = Da({{2, 1}, {0.5, 3}});
  Vettore b = V({4, 8});
  double prodotto = 0;
  // A full matrix is taken as already factorised. Forward: 4, then 8 - 0.5 x 4 = 6. Back: 6 / 3 =
  // 2, then (4 - 1 x 2) / 2 = 1.
  ASSERT_EQ(lu.Risolvi(b, &prodotto), 1);
  EXPECT_NEAR(*b[0], 1, 1e-15);
  EXPECT_NEAR(*b[1], 2, 1e-15);
  EXPECT_NEAR(prodotto, 20, 1e-13);

  // A last pivot of 1e-21 counts as zero although it is not exactly so.
  const Matrice singolare = Da({{2, 1}, {0.5, 1e-21}});
  Vettore c = V({4, 8});
  EXPECT_EQ(singolare.Risolvi(c), 0);
  Vettore corto = V({1});
  EXPECT_EQ(lu.Risolvi(corto), 0);
}

TEST(Matrice, RidimensionaSetDimensioniSvuota) {
  Matrice m = Da({{1, 2}, {3, 4}}, true);
  // Ridimensiona keeps items at their row and column and zeroes the new ones.
  m.Ridimensiona(3, 3);
  EXPECT_EQ(Valori(m), (std::vector<double>{1, 2, 0, 3, 4, 0, 0, 0, 0}));
  m.Ridimensiona(2, 1);
  EXPECT_EQ(Valori(m), (std::vector<double>{1, 3}));
  // SetDimensioni reshapes in storage order: the column 1, 3 becomes a row.
  m.SetDimensioni(1, 2);
  EXPECT_EQ(Valori(m), (std::vector<double>{1, 3}));
  m.Svuota();
  EXPECT_EQ(m.Righe(), 0);
  EXPECT_EQ(m.Colonne(), 0);
  EXPECT_FALSE(m.Bandata());

  Matrice a = Da({{1, 2}, {3, 4}, {5, 6}});
  // Clears from row 1 to the end, not row 1 alone.
  a.Azzera(1);
  EXPECT_EQ(Valori(a), (std::vector<double>{1, 2, 0, 0, 0, 0}));
  EXPECT_EQ(Valori(Da({{1, 2}, {3, 4}}).Colonna(1)), (std::vector<double>{2, 4}));
  EXPECT_TRUE(Da({{1, 2}}).Colonna(2).Vuoto());
}

TEST(Matrice, FormaBinaria) {
  Matrice m = Da({{1.5, -2}, {0, 4}}, true);
  m.ImpostaSoloDiagonale(true);
  ScrittoreBinario w;
  m.Scrivi(w);
  const auto& b = w.Dati();
  // Four 4-byte integers, then four doubles row by row.
  ASSERT_EQ(b.size(), 16u + 4 * 8);
  auto intA = [&](size_t o) {
    int32_t v;
    std::memcpy(&v, &b[o], 4);
    return v;
  };
  auto doubleA = [&](size_t o) {
    double v;
    std::memcpy(&v, &b[o], 8);
    return v;
  };
  EXPECT_EQ(intA(0), 2);   // rows
  EXPECT_EQ(intA(4), 2);   // columns
  EXPECT_EQ(intA(8), 1);   // banded
  EXPECT_EQ(intA(12), 1);  // diagonal
  EXPECT_EQ(doubleA(16), 1.5);
  EXPECT_EQ(doubleA(24), -2);
  EXPECT_EQ(doubleA(40), 4);

  ScrittoreBinario soloValori;
  m.Scrivi(soloValori, true);
  EXPECT_EQ(soloValori.Dati(), std::vector<uint8_t>(b.begin() + 16, b.end()));

  LettoreBinario r(b);
  // Starts at another size, so the read has to replace the shape as well.
  Matrice letta(5);
  ASSERT_TRUE(letta.Leggi(r));
  EXPECT_TRUE(r.Finito());
  EXPECT_EQ(letta.Righe(), 2);
  EXPECT_EQ(letta.Colonne(), 2);
  EXPECT_TRUE(letta.Bandata());
  EXPECT_TRUE(letta.SoloDiagonale());
  EXPECT_EQ(Valori(letta), Valori(m));
}

TEST(Matrice, FlussoCorrottoLasciaLaMatriceComEra) {
  struct Caso {
    const char* nome;
    int32_t righe, colonne, bandata, diagonale;
    int valoriPresenti;
  };
  // 65536 x 65536 wraps to 0 in 32 bits, so the size must be compared in a wider type. The last
  // two cases have all their values and fail on shape: a band needs a diagonal column, and a
  // diagonal needs a column for each row.
  const Caso casi[] = {
      {"righe negative", -1, 2, 0, 0, 0},
      {"colonne negative", 2, -1, 0, 0, 0},
      {"dimensione enorme", 0x7fffffff, 0x7fffffff, 0, 0, 4},
      {"prodotto oltre i byte", 65536, 65536, 0, 0, 4},
      {"valori troncati", 2, 2, 0, 0, 3},
      {"banda senza diagonale", 3, 0, 1, 0, 0},
      {"diagonale fuori dalle righe", 3, 2, 0, 1, 6},
  };
  for (const Caso& c : casi) {
    ScrittoreBinario w;
    w.Int(c.righe);
    w.Int(c.colonne);
    w.Int(c.bandata);
    w.Int(c.diagonale);
    for (int i = 0; i < c.valoriPresenti; ++i) w.Double(i + 1);
    LettoreBinario r(w.Dati());
    Matrice m = Da({{7}});
    EXPECT_FALSE(m.Leggi(r)) << c.nome;
    EXPECT_EQ(m.Righe(), 1) << c.nome;
    EXPECT_EQ(Valori(m), std::vector<double>{7}) << c.nome;
  }
  // The header breaks off inside the column count.
  const std::vector<uint8_t> testataTroncata = {2, 0, 0, 0, 2, 0};
  LettoreBinario r(testataTroncata);
  Matrice m = Da({{7}});
  EXPECT_FALSE(m.Leggi(r));
  EXPECT_EQ(Valori(m), std::vector<double>{7});
}

}  // namespace SPAZIO_PROVA
}  // namespace
