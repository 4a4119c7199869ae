/*
 * Exercises the growable list with plain and memory-owning items, its binary form, and the C-style
 * vector and matrix helpers. Valori and Di turn lists into comparable vectors and back, so a test
 * states its contents in one line. The helpers hand out raw memory that the test itself must
 * release.
 */
#include "geometry/Lista.h"

#include <gtest/gtest.h>

#include <string>

#include "geometry/Array.h"

namespace {
namespace SPAZIO_PROVA {

template <typename T>
std::vector<T> Valori(const Lista<T>& l) {
  return {l.begin(), l.end()};
}

Lista<int> Di(std::initializer_list<int> v) {
  Lista<int> l;
  for (int x : v) l.Aggiungi(x);
  return l;
}

TEST(Lista, RimuoviCercaUnisci) {
  Lista<int> l = Di({7, 8, 7});
  EXPECT_EQ(l.Cerca(7), 0);
  EXPECT_EQ(l.Cerca(5), -1);
  EXPECT_EQ(Lista<int>().Cerca(1), -1);
  // An index outside the list removes nothing, and the count still held comes back.
  EXPECT_EQ(l.Rimuovi(-1), 3);
  EXPECT_EQ(Lista<int>().Rimuovi(0), 0);

  Lista<int> a = Di({1, 2});
  // With 1, values already present are skipped, even those added by this same call: 3 enters once.
  // With 0 everything is appended.
  a.Unisci(Di({2, 3, 3}), 1);
  EXPECT_EQ(Valori(a), (std::vector<int>{1, 2, 3}));
  Lista<int> b = Di({1, 2});
  b.Unisci(Di({2, 3, 3}), 0);
  EXPECT_EQ(Valori(b), (std::vector<int>{1, 2, 2, 3, 3}));
  b.Unisci(b, 0);  // with itself
  EXPECT_EQ(b.Numero(), 10);
}

TEST(Lista, ElementiDiClasseCopiatiEDistruttiDavvero) {
  // Items owning memory: under the sanitizers a zero-filled or realloc'd slot
  // would show as a leak or a bad free.
  Lista<std::string> l;
  l.Aggiungi(std::string(100, 'a'));
  l.Inserisci(0, std::string(100, 'b'));
  l.Aggiungi();
  Lista<std::string> copia = l;
  copia = copia;  // self-assignment keeps the data
  *copia[0] = "cambiato";
  EXPECT_EQ(*l[0], std::string(100, 'b'));
  EXPECT_EQ(copia.Numero(), 3);
  EXPECT_EQ(*copia[2], "");
  l.Ridimensiona(5);
  EXPECT_EQ(*l[4], "");
  l.Inverti();
  EXPECT_EQ(*l[4], std::string(100, 'b'));
}

TEST(Lista, FormaBinaria) {
  Lista<TPOINT3D> l;
  l.Aggiungi({1, 2, 3});
  ScrittoreBinario w;
  l.Scrivi(w);
  EXPECT_EQ(w.Dimensione(), 4u + 12u);
  LettoreBinario r(w.Dati());
  Lista<TPOINT3D> letta;
  ASSERT_TRUE(letta.Leggi(r));
  EXPECT_EQ(*letta[0], (TPOINT3D{1, 2, 3}));

  // The count of 1 is still readable but the item lacks its last 4 bytes.
  std::vector<uint8_t> corto(w.Dati().begin(), w.Dati().end() - 4);
  LettoreBinario rc(corto);
  EXPECT_FALSE(letta.Leggi(rc));
  EXPECT_EQ(letta.Numero(), 1);
}

TEST(Array, DefVetIntERidim) {
  // A last argument of 0 numbers the items from 0; -1 leaves them zero.
  int* v = DefVetInt(4, 0, nullptr, 0);
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{0, 1, 2, 3}));
  std::free(v);
  v = DefVetInt(4, 0, nullptr, -1);
  EXPECT_EQ(std::vector<int>(v, v + 4), (std::vector<int>{0, 0, 0, 0}));
  v[3] = 5;
  // Takes the pointer's address because the block may move. Size 0 leaves it null.
  RidimVetInt(6, &v, 4);
  EXPECT_EQ(std::vector<int>(v, v + 6), (std::vector<int>{0, 0, 0, 5, 0, 0}));
  RidimVetInt(0, &v, 6);
  EXPECT_EQ(v, nullptr);
  EXPECT_EQ(DefVetDouble(0), nullptr);
  const int sette = 7;
  int** m = DefMatInt(2, 3, &sette);
  EXPECT_EQ(m[1][2], 7);
  LiberaMatInt(m, 2);
}

}  // namespace SPAZIO_PROVA
}  // namespace
