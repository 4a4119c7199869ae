/*
 * Checks the point list LPointR: searching, adding without duplicates, ordered insertion,
 * extremes, sorting, and its binary and text forms. Reading replaces the list only when the whole
 * input is good; after a failed read the earlier points must still be there.
 */
#include "geometry/LPointR.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/FlussoBinario.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

LPointR Lista(std::initializer_list<PointR> punti) {
  LPointR l;
  for (const PointR& p : punti) l.Aggiungi(p);
  return l;
}

TEST(LPointR, CercaConTolleranzaIlPiuVicinoPrimoASParita) {
  const LPointR l = Lista({{0, 0}, {1, 0}, {1, 0}, {5, 5}});
  // Indexes 1 and 2 are both 0.1 away, and the first of them wins.
  EXPECT_EQ(l.Cerca({1.1, 0}, 0.5), 1);
  EXPECT_EQ(l.Cerca({3, 3}, 0.5), -1);
  EXPECT_EQ(LPointR().Cerca({0, 0}, 1.0), -1);
}

TEST(LPointR, CercaSenzaTolleranzaDaiDueCapi) {
  // Duplicates show the order: with 0 and 4 equal, index 0 is tested first;
  // with 1 and 4 equal, 4 is tested before 1.
  LPointR l = Lista({{9, 9}, {1, 1}, {2, 2}, {3, 3}, {9, 9}});
  EXPECT_EQ(l.Cerca({9, 9}), 0);
  *l[0] = {0, 0};
  *l[1] = {9, 9};
  EXPECT_EQ(l.Cerca({9, 9}), 4);
  EXPECT_EQ(l.Cerca({2, 2}), 2);       // the middle point is reached
  EXPECT_EQ(l.Cerca({0, 0}, 0, 1), -1);  // before the start index
}

TEST(LPointR, AggiungiUnico) {
  LPointR l = Lista({{0, 0}, {1, 1}});
  // The second argument selects what is returned: with 0, -1 for a duplicate and the new count for
  // an added point; with 1, the index of the point in both cases.
  EXPECT_EQ(l.AggiungiUnico({1, 1}, 0), -1);
  EXPECT_EQ(l.AggiungiUnico({1, 1}, 1), 1);
  EXPECT_EQ(l.Numero(), 2);
  EXPECT_EQ(l.AggiungiUnico({2, 2}, 1), 2);
  EXPECT_EQ(l.AggiungiUnico({3, 3}, 0), 4);
}

TEST(LPointR, InserisciOrdinato) {
  struct Caso {
    double x, y;
    int criterio;
    int indice;  // where the new point lands, -1 when refused
  };
  // Criterion 0 orders by rising x, 1 by rising y, -1 by falling y; 7 is refused. A value equal to
  // the first element goes in front of it, while one equal to a later element goes after it.
  const Caso casi[] = {
      {2, 0, 0, 2},    // after the equal x, before x = 3
      {0.5, 0, 0, 0},  {1, 0, 0, 0},  {3, 0, 0, 3},
      {0, 2, 1, 2},    {0, 3, -1, 0}, {0, 1.5, -1, 2}, {0, 0.5, -1, 3},
      {0, 0, 7, -1},
  };
  for (const Caso& c : casi) {
    // The starting list must already follow the criterion, since insertion looks for a place and
    // does not sort.
    LPointR l = c.criterio == -1 ? Lista({{1, 3}, {2, 2}, {3, 1}}) : Lista({{1, 1}, {2, 2}, {3, 3}});
    const int r = l.InserisciOrdinato(c.x, c.y, c.criterio);
    if (c.indice < 0) {
      EXPECT_EQ(r, -1);
      EXPECT_EQ(l.Numero(), 3);
      continue;
    }
    EXPECT_EQ(r, 4);
    EXPECT_EQ(*l[c.indice], PointR(c.x, c.y)) << c.x << "," << c.y << " crit " << c.criterio;
  }
}

TEST(LPointR, MinimoMassimoEListaVuota) {
  const LPointR l = Lista({{1, 5}, {-2, 3}, {4, -1}});
  // Each coordinate is taken separately, so (-2, -1) need not be a point of the list.
  EXPECT_EQ(l.Minimo(), PointR(-2, -1));
  // The argument is the starting index: leaving out (1, 5) lowers the largest y from 5 to 3.
  EXPECT_EQ(l.Massimo(1), PointR(4, 3));
  EXPECT_EQ(LPointR().Minimo(), PointR(1e20, 1e20));
}

TEST(LPointR, OrdinaLungoUnaDirezione) {
  LPointR l = Lista({{3, 0}, {1, 0}, {2, 0}});
  // Points are sorted by rising projection on the direction. On (-1, 0) they project to -3, -1 and
  // -2, so x = 3 comes first.
  l.OrdinaLungo({-1, 0});
  EXPECT_EQ(*l[0], PointR(3, 0));
  EXPECT_EQ(*l[2], PointR(1, 0));
}

TEST(LPointR, FormaBinariaEAndataERitorno) {
  const LPointR l = Lista({{1, 2}, {3, 4}});
  ScrittoreBinario w;
  EXPECT_EQ(l.Scrivi(w), 1);
  // A 4-byte count followed by two points of 16 bytes each.
  ASSERT_EQ(w.Dimensione(), 4u + 32u);
  EXPECT_EQ(w.Dati()[0], 2);
  LettoreBinario r(w.Dati());
  LPointR letta;
  ASSERT_TRUE(letta.Leggi(r));
  EXPECT_TRUE(letta == l);
}

TEST(LPointR, FlussoTroncatoOCorrottoNonCambiaLaLista) {
  ScrittoreBinario w;
  Lista({{1, 2}, {3, 4}}).Scrivi(w);
  std::vector<uint8_t> troncato(w.Dati().begin(), w.Dati().end() - 1);
  std::vector<uint8_t> enorme = w.Dati();
  enorme[3] = 0x7F;  // count 0x7F000002
  // One stream loses its last byte, the other announces about 2.1 billion points with data for
  // two. Both must be refused without touching the list.
  for (const auto& dati : {troncato, enorme}) {
    LPointR l = Lista({{9, 9}});
    LettoreBinario r(dati);
    EXPECT_FALSE(l.Leggi(r));
    ASSERT_EQ(l.Numero(), 1);
    EXPECT_EQ(*l[0], PointR(9, 9));
  }
}

TEST(LPointR, FormaTesto) {
  const char testo[] = "2\n1.5  -2.25\n3  4\n";
  // The size leaves out the terminating zero, and the cast is harmless because the stream is
  // opened for reading.
  FILE* f = fmemopen(const_cast<char*>(testo), sizeof testo - 1, "r");
  LPointR l;
  ASSERT_TRUE(l.LeggiTesto(f));
  std::fclose(f);
  ASSERT_EQ(l.Numero(), 2);
  EXPECT_EQ(*l[0], PointR(1.5, -2.25));

  // Announces three points but holds one, so the two points read before must remain.
  const char corto[] = "3\n1  2\n";
  f = fmemopen(const_cast<char*>(corto), sizeof corto - 1, "r");
  EXPECT_FALSE(l.LeggiTesto(f));
  std::fclose(f);
  EXPECT_EQ(l.Numero(), 2);
}

}  // namespace SPAZIO_PROVA
}  // namespace
