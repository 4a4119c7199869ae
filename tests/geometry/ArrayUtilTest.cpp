/*
 * Checks the array helpers on raw blocks, point lists and value vectors, mostly with small tables
 * of input and expected result. The insert and delete helpers take the count and the pointer by
 * address, since both change as the block grows, shrinks or disappears. The filters that drop
 * duplicates compact the array in place and return the new count, so only that many leading items
 * are compared.
 */
#include "geometry/ArrayUtil.h"

#include <gtest/gtest.h>

#include "geometry/Array.h"

namespace {
namespace SPAZIO_PROVA {

// A null block gives an empty vector, whatever the count.
std::vector<int> Come(const int* v, int n) { return v ? std::vector<int>(v, v + n) : std::vector<int>(); }

// Unlike the overload above, this one has no null check: v must point to at least n points.
std::vector<PointR> Come(const PointR* v, int n) { return {v, v + n}; }

TEST(ArrayUtil, InserisciEdEliminaInUnBlocco) {
  int n = 0;
  int* v = nullptr;
  EXPECT_FALSE(EliminaElemento(0, &n, &v));
  EXPECT_TRUE(InserisciElemento(0, &n, &v, 5));  // allocates
  EXPECT_TRUE(InserisciElemento(0, &n, &v, 3));  // in front
  EXPECT_TRUE(InserisciElemento(2, &n, &v, 9));  // at the end
  EXPECT_TRUE(InserisciElemento(1, &n, &v, 4));
  // Inserting at the current count appends, so the positions 0, 0, 2 and 1 build 5, then 3 5, then
  // 3 5 9, then 3 4 5 9.
  EXPECT_EQ(Come(v, n), (std::vector<int>{3, 4, 5, 9}));
  // An item taken from the block itself.
  EXPECT_TRUE(InserisciElemento(0, &n, &v, v[3]));
  // v[3] was 9 before the call; its value must survive the shifting and any move of the block.
  EXPECT_EQ(Come(v, n), (std::vector<int>{9, 3, 4, 5, 9}));

  // Deletion accepts 0 to n - 1, so 5 is refused here although an insertion could use it to
  // append.
  for (int sbagliato : {-1, 5, 99}) {
    EXPECT_FALSE(EliminaElemento(sbagliato, &n, &v)) << sbagliato;
    EXPECT_EQ(n, 5);
  }
  EXPECT_TRUE(EliminaElemento(1, &n, &v));
  // Index 3 refers to the block already shortened to 9 4 5 9, so the last 9 goes.
  EXPECT_TRUE(EliminaElemento(3, &n, &v));
  EXPECT_EQ(Come(v, n), (std::vector<int>{9, 4, 5}));
  while (n > 0) EliminaElemento(0, &n, &v);
  // Removing the last item also resets the pointer to null, the state from which the first
  // insertion started.
  EXPECT_EQ(v, nullptr);
}

TEST(ArrayUtil, BlocchiDaDefVetEPuntatoriLiberati) {
  int n = 3;
  int* v = DefVetInt(n, 0, nullptr, 0);
  InserisciElemento(n, &n, &v, 7);
  EXPECT_EQ(Come(v, n), (std::vector<int>{0, 1, 2, 7}));
  Libera(&v);
  EXPECT_EQ(v, nullptr);
  Libera(&v);  // harmless twice

  // calloc leaves righe[1] null, so freeing the rows must cope with a gap among them.
  double** righe = static_cast<double**>(std::calloc(3, sizeof(double*)));
  righe[0] = DefVetDouble(2, 1.0);
  righe[2] = DefVetDouble(1, 2.0);
  LiberaVettorePuntatori(&righe, 3);
  EXPECT_EQ(righe, nullptr);
  LiberaVettorePuntatori(&righe, 3);
}

TEST(ArrayUtil, OrdinamentiStabili) {
  PointR p[] = {{2, 1}, {1, 5}, {2, 0}, {1, 4}};
  OrdinaPunti(p, 4, 0);
  // Criterion 0 compares x alone, and equal x keep their input order: (1, 5) stays ahead of (1,
  // 4).
  EXPECT_EQ(Come(p, 4), (std::vector<PointR>{{1, 5}, {1, 4}, {2, 1}, {2, 0}}));
  OrdinaPunti(p, 4, 1);
  EXPECT_EQ(Come(p, 4), (std::vector<PointR>{{2, 0}, {2, 1}, {1, 4}, {1, 5}}));
  OrdinaPuntiXY(p, 4, 0);
  // OrdinaPuntiXY breaks ties with the other coordinate, so (1, 4) now comes first; criterion 1
  // below orders by y, then x.
  EXPECT_EQ(Come(p, 4), (std::vector<PointR>{{1, 4}, {1, 5}, {2, 0}, {2, 1}}));
  PointR q[] = {{2, 1}, {1, 1}, {0, 2}};
  OrdinaPuntiXY(q, 3, 1);
  EXPECT_EQ(Come(q, 3), (std::vector<PointR>{{1, 1}, {2, 1}, {0, 2}}));
}

TEST(ArrayUtil, EliminaPuntiDoppi) {
  struct Caso {
    const char* nome;
    int criterio;
    std::vector<PointR> attesi;
    std::vector<int> paralleloAtteso;
  };
  // x: 0, 0.05, 1, 2, 2.05; y: 0, 5, 5.05, 6, 9.
  const std::vector<PointR> punti = {{0, 0}, {0.05, 5}, {1, 5.05}, {2, 6}, {2.05, 9}};
  // Of two neighbours closer than 0.1 the later one stays, and the parallel array follows: in x, 0
  // and 0.05 leave index 1, 2 and 2.05 leave index 4. By distance no pair is close enough, and an
  // unknown criterion removes nothing.
  const Caso casi[] = {
      {"in x", 0, {{0.05, 5}, {1, 5.05}, {2.05, 9}}, {1, 2, 4}},
      {"in y", 1, {{0, 0}, {1, 5.05}, {2, 6}, {2.05, 9}}, {0, 2, 3, 4}},
      {"in distanza", 2, punti, {0, 1, 2, 3, 4}},
      {"criterio sconosciuto", 3, punti, {0, 1, 2, 3, 4}},
  };
  for (const Caso& c : casi) {
    std::vector<PointR> p = punti;
    std::vector<int> parallelo = {0, 1, 2, 3, 4};
    const int n = EliminaPuntiDoppi(p.data(), 5, c.criterio, 0.1, parallelo.data());
    EXPECT_EQ(Come(p.data(), n), c.attesi) << c.nome;
    EXPECT_EQ(Come(parallelo.data(), n), c.paralleloAtteso) << c.nome;
  }
  // Points approaching step by step: all fall into the last one.
  PointR catena[] = {{0, 0}, {0.06, 0}, {0.12, 0}, {0.18, 0}};
  // Each step is 0.06, under the tolerance of 0.1, so the chain collapses although its ends are
  // 0.18 apart.
  EXPECT_EQ(EliminaPuntiDoppi(catena, 4, 2, 0.1), 1);
  EXPECT_EQ(catena[0], PointR(0.18, 0));
}

TEST(ArrayUtil, EliminaPuntiCoincidentiTieneIlValoreMinore) {
  PointR p[] = {{0, 0}, {1, 1}, {0, 5e-6}, {2, 2}, {1 + 1e-6, 1}, {0, 0}};
  double v[] = {4, 3, 7, 1, 5, 6};
  const int n = EliminaPuntiCoincidenti(p, 6, v);
  // Coincident points need not be adjacent. The last of each group keeps its place but takes the
  // group's smallest value: the origin appears with 4, 7 and 6 and ends with 4.
  EXPECT_EQ(Come(p, n), (std::vector<PointR>{{2, 2}, {1 + 1e-6, 1}, {0, 0}}));
  EXPECT_EQ(std::vector<double>(v, v + n), (std::vector<double>{1, 3, 4}));
  PointR senzaValori[] = {{0, 0}, {0, 2e-5}};
  EXPECT_EQ(EliminaPuntiCoincidenti(senzaValori, 2), 2);
}

TEST(ArrayUtil, EliminaValoriDoppi) {
  double v[] = {0, 1e-6, 1, 2, 2 + 5e-6, 3};
  const int n = EliminaValoriDoppi(v, 6, 1e-5);
  // As with the points, the later of two close values survives: 0 gives way to 1e-6.
  EXPECT_EQ(std::vector<double>(v, v + n), (std::vector<double>{1e-6, 1, 2 + 5e-6, 3}));
  EXPECT_EQ(EliminaValoriDoppi(v, 0, 1e-5), 0);
}

TEST(ArrayUtil, InfittisciValori) {
  using V = std::vector<double>;
  struct Caso {
    const char* nome;
    V valori;
    double passo;
    V attesi;
  };
  // Each gap wider than the step is split into the fewest equal parts that fit: 10 / 3 needs four
  // parts of 2.5. A gap equal to the step stays whole, even when rounding makes it look slightly
  // larger.
  const Caso casi[] = {
      {"3.33 supera il passo: quattro parti", {0, 10}, 3, {0, 2.5, 5, 7.5, 10}},
      {"salto pari al passo", {0, 3, 4}, 3, {0, 3, 4}},
      // The step 0.3 / 3 is 0.09999999999999999, below the gap of 0.1 by its last bit.
      {"salto pari al passo alla risoluzione", {0, 0.1, 0.3}, 0.3 / 3, {0, 0.1, 0.2, 0.3}},
      {"due salti", {0, 2, 2.5, 4.5}, 1, {0, 1, 2, 2.5, 3.5, 4.5}},
      {"passo nullo", {0, 10}, 0, {0, 10}},
      {"un solo valore", {4}, 1, {4}},
  };
  for (const Caso& c : casi) {
    V v = c.valori;
    EXPECT_EQ(InfittisciValori(v, c.passo), static_cast<int>(c.attesi.size())) << c.nome;
    ASSERT_EQ(v.size(), c.attesi.size()) << c.nome;
    for (size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], c.attesi[i], 1e-12) << c.nome << " " << i;
  }
  // Far more values than a fixed buffer of a hundred would take.
  V lunga = {0, 1000};
  EXPECT_EQ(InfittisciValori(lunga, 1), 1001);
  EXPECT_DOUBLE_EQ(lunga[500], 500);
  EXPECT_EQ(lunga.back(), 1000);
}

TEST(ArrayUtil, OrdinateInAscissa) {
  const PointR p[] = {{0, 1}, {1, 2}, {1.0005, 5}, {3, 4}, {3, 7}};
  struct Caso {
    double x;
    int atteso;
    double y1, y2;
  };
  const Caso casi[] = {
      {0, 1, 1, -1}, {1.0004, 2, 2, 5}, {3, 2, 4, 7}, {2, 0, -1, -1}, {3.0006, 0, -1, -1},
  };
  for (const Caso& c : casi) {
    // The preset -1 shows which outputs were left untouched: one match sets only y1, none sets
    // neither.
    double y1 = -1, y2 = -1;
    // Points match within a small tolerance in x: 1.0004 finds both 1 and 1.0005, but 3.0006
    // misses 3. Nothing is interpolated, so x = 2 finds no ordinate.
    EXPECT_EQ(OrdinateInAscissa(5, p, c.x, &y1, &y2), c.atteso) << c.x;
    EXPECT_EQ(y1, c.y1) << c.x;
    EXPECT_EQ(y2, c.y2) << c.x;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
