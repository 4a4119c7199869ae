/*
 * Checks a resizable vector of doubles: copying and moving, the scalar product, the search for a
 * near value and reading from a binary stream. Da builds a vector from a list and Valori turns one
 * back into a standard vector, so that contents and length are compared together. The recurring
 * rule is that a vector owns its values and is replaced whole or not at all: copies never share
 * storage, and a failed read leaves the old contents.
 */
#include "geometry/Vettore.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/FlussoBinario.h"

namespace {
namespace SPAZIO_PROVA {

Vettore Da(std::initializer_list<double> valori) {
  Vettore v(static_cast<int>(valori.size()));
  int i = 0;
  // Indexing gives a pointer to the element, hence the dereference.
  for (double x : valori) *v[i++] = x;
  return v;
}

std::vector<double> Valori(const Vettore& v) { return {v.Valori(), v.Valori() + v.Dimensione()}; }

TEST(Vettore, CopiaProfondaEAssegnazione) {
  Vettore a = Da({1, 2, 3});
  Vettore b(a);
  *b[0] = 9;
  EXPECT_EQ(*a[0], 1);
  Vettore c(5);
  // The assignment also takes over the size: five elements become three. The write that follows
  // must not reach a.
  c = a;
  *c[1] = 7;
  EXPECT_EQ(Valori(c), (std::vector<double>{1, 7, 3}));
  EXPECT_EQ(*a[1], 2);
  c.Svuota();
  EXPECT_TRUE(c.Vuoto());
  // A negative size gives an empty vector.
  EXPECT_EQ(Vettore(-3).Dimensione(), 0);
}

// Short vectors keep their values in place, longer ones on the heap: every
// copy, move and read between the two sizes keeps the values, and a moved
// vector is left empty.
TEST(Vettore, CopieESpostamentiTraPiccoliEGrandi) {
  // Each element has a different value, so elements out of place are detected.
  auto serie = [](int n, double da) {
    Vettore v(n);
    for (int i = 0; i < n; ++i) *v[i] = da + i;
    return v;
  };
  const int misure[] = {0, 1, 6, 7, 40};
  // Every pair of sizes is tried, so a vector is overwritten by a shorter, an equal and a longer
  // one.
  for (int a : misure) {
    for (int b : misure) {
      SCOPED_TRACE(std::to_string(a) + " <- " + std::to_string(b));
      // The source counts from 100 and the destinations from 0, so old values left behind cannot
      // pass for copied ones.
      const Vettore sorgente = serie(b, 100);
      Vettore copia = serie(a, 0);
      copia = sorgente;
      EXPECT_EQ(Valori(copia), Valori(sorgente));
      Vettore spostato = serie(a, 0);
      Vettore daSpostare(sorgente);
      spostato = std::move(daSpostare);
      EXPECT_EQ(Valori(spostato), Valori(sorgente));
      // The source is read after the move on purpose: being empty is part of what the class
      // promises.
      EXPECT_TRUE(daSpostare.Vuoto());
      Vettore costruito(std::move(spostato));
      EXPECT_EQ(Valori(costruito), Valori(sorgente));
      EXPECT_TRUE(spostato.Vuoto());

      ScrittoreBinario w;
      w.Int(b);
      for (int i = 0; i < b; ++i) w.Double(100.0 + i);
      LettoreBinario r(w.Dati());
      Vettore letto = serie(a, 0);
      ASSERT_TRUE(letto.Leggi(r));
      EXPECT_EQ(Valori(letto), Valori(sorgente));
    }
  }
  Vettore se = serie(9, 1);
  const Vettore& stesso = se;
  // Assigning a vector to itself must not release or overwrite the values before they are read.
  se = stesso;
  EXPECT_EQ(Valori(se), Valori(serie(9, 1)));
}

TEST(Vettore, ProdottoScalareSoloSugliIndiciComuni) {
  EXPECT_EQ(Da({1, 2, 3}).ProdottoScalare(Da({4, 5, 6})), 32);
  // A shorter second vector is never read past its end.
  EXPECT_EQ(Da({1, 2, 3}).ProdottoScalare(Da({4})), 4);
}

// Candidates are tried from the two ends inwards, and on equal distance the later one wins. For
// {1, 5.5, 4.5, 9} the order is 0, 3, 1, 2; the last two are both 0.5 away from 5, so the answer
// is 2. A distance equal to the tolerance is accepted, and -1 means that nothing was found.
TEST(Vettore, TrovaVicino) {
  struct Caso {
    const char* nome;
    Vettore v;
    double valore, tolleranza;
    int atteso;
  };
  const Caso casi[] = {
      {"equidistanti: vince il provato dopo", Da({1, 5.5, 4.5, 9}), 5.0, 1, 2},
      {"dai due capi: l'ultimo provato prima del primo interno", Da({5, 0, 0, 5}), 5.0, 1, 3},
      {"nessuno entro la tolleranza", Da({1, 9}), 5.0, 1, -1},
      {"al limite della tolleranza", Da({1, 6}), 5.0, 1, 1},
      {"dispari: il medio", Da({0, 5.2, 10}), 5.0, 1, 1},
      {"vuoto", Vettore(), 5.0, 1, -1},
  };
  for (const Caso& c : casi) EXPECT_EQ(c.v.TrovaVicino(c.valore, c.tolleranza), c.atteso) << c.nome;
}

TEST(Vettore, LeggeLaFormaBinaria) {
  ScrittoreBinario w;
  w.Int(2);
  w.Double(1.5);
  w.Double(-2.0);
  ASSERT_EQ(w.Dimensione(), 4u + 2 * 8);
  LettoreBinario r(w.Dati());
  // The vector starts with seven elements and must end with the two read, so the count in the
  // stream sets the size.
  Vettore v(7);
  ASSERT_TRUE(v.Leggi(r));
  EXPECT_EQ(Valori(v), (std::vector<double>{1.5, -2.0}));
  EXPECT_TRUE(r.Finito());
}

// Each stream fails at a different point: the sign of the count, a count far larger than the data
// present, and values that run out after two of three. In all cases the vector still holds 4 and
// 5, so values already read are not kept.
TEST(Vettore, FlussoCorrottoLasciaIlVettoreComEra) {
  struct Caso {
    const char* nome;
    int32_t n;
    int valoriPresenti;
  };
  const Caso casi[] = {
      {"conteggio negativo", -1, 0},
      {"conteggio enorme", 0x7fffffff, 1},
      {"valori troncati", 3, 2},
  };
  for (const Caso& c : casi) {
    ScrittoreBinario w;
    w.Int(c.n);
    for (int i = 0; i < c.valoriPresenti; ++i) w.Double(i);
    LettoreBinario r(w.Dati());
    Vettore v = Da({4, 5});
    EXPECT_FALSE(v.Leggi(r)) << c.nome;
    EXPECT_EQ(Valori(v), (std::vector<double>{4, 5})) << c.nome;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
