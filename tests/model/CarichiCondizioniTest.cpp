/*
 * Checks how loads are tied to their load conditions by index, and how those indices stay in step
 * when conditions disappear. Each test starts from a freshly initialised project, gives loads a
 * condition number and then asks for the loads of a condition or the conditions in use. Removal is
 * the widest case: it must renumber loads, combination items and the principal condition together.
 * The intensity of a distributed load along its length is checked apart, on a lone load.
 */
#include "model/CarichiCondizioni.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"

namespace {
namespace SPAZIO_PROVA {

TEST(CarichiCondizioni, PerCondizione) {
  Progetto p;
  InizializzaProgetto(p);
  p.dati.numeroCondizioni = 3;
  EXPECT_EQ(CondizioneUltimoCarico(p), -1);
  EXPECT_EQ(CondizioniConCarichi(p), 0);
  p.carichi.resize(3);
  p.carichi[0].condizione = 2;
  p.carichi[1].condizione = 1;
  p.carichi[2].condizione = 2;
  EXPECT_EQ(CarichiCondizione(p, 2), (std::vector<int>{0, 2}));
  EXPECT_EQ(NumeroCarichiCondizione(p, 0), 0);
  EXPECT_EQ(CondizioneUltimoCarico(p), 2);
  std::vector<int> indici;
  // Condition 2 holds two loads yet is listed once, and the indices come out ascending although
  // the first load is in 2.
  EXPECT_EQ(CondizioniConCarichi(p, &indici), 2);
  EXPECT_EQ(indici, (std::vector<int>{1, 2}));
  // Loads above condition 1 move down by one, so 2 becomes 1; the load already in 1 keeps its
  // number.
  RinumeraCondizioniCarichi(p, 1);
  EXPECT_EQ(p.carichi[0].condizione, 1);
  EXPECT_EQ(p.carichi[1].condizione, 1);
}

TEST(CarichiCondizioni, ValoreDistribuito) {
  CaricoProfilo c;
  c.xi = 1.0;
  c.xf = 3.0;
  c.qi = 10.0;
  c.qf = 30.0;
  struct Caso {
    double x, atteso;
  };
  // The last argument multiplies the intensity: at x = 2, halfway, 10 + 20 * 0.5 = 20, times 2
  // gives 40. An abscissa 0.0004 before the start still counts as on the load, while 0.01 past the
  // end gives 0.
  for (const Caso k : {Caso{0.5, 0.0}, Caso{0.9996, 20.0}, Caso{2.0, 40.0}, Caso{3.0, 60.0}, Caso{3.01, 0.0}})
    EXPECT_NEAR(ValoreCaricoDistribuito(c, k.x, 2.0), k.atteso, 0.05) << k.x;
  c.xf = c.xi;  // no length: its start intensity, never a division by zero
  EXPECT_EQ(ValoreCaricoDistribuito(c, 1.0, 1.0), 10.0);
}

// Conditions 3 and 5 have no loads: they go, from the combinations too, and
// the loads and items above them move down; 0 and 1 stay even when empty.
TEST(CarichiCondizioni, EliminaCondizioniVuote) {
  Progetto p;
  InizializzaProgetto(p);
  CondizioneCarico c = p.condizioni[2];
  while (p.dati.numeroCondizioni < 6) AggiungiCondizione(p, c);
  for (int i = 0; i < 6; ++i) std::snprintf(p.condizioni[static_cast<size_t>(i)].nome, 8, "c%d", i);
  p.carichi.resize(3);
  p.carichi[0].condizione = 4;
  p.carichi[1].condizione = 2;
  p.carichi[2].condizione = 4;
  cCOMBINAZIONE comb;
  // Coefficients 1 to 6 mark each item, so the 5.0 found later at position 3 proves that old
  // condition 4 moved there with its own factor.
  for (int i = 0; i < 6; ++i) comb.AggiungiCondizione(i, 1.0 + i);
  comb.principale = 4;
  p.combinazioniBase = {comb};
  p.combinazioniCalcolo = {comb, comb};
  AllineaConteggi(p);

  EXPECT_EQ(EliminaCondizioniVuote(p), 2);
  EXPECT_EQ(p.dati.numeroCondizioni, 4);
  EXPECT_EQ(p.capacitaCondizioni, 4);
  ASSERT_EQ(p.condizioni.size(), 4u);
  const char* nomi[] = {"c0", "c1", "c2", "c4"};
  for (size_t i = 0; i < 4; ++i) EXPECT_STREQ(p.condizioni[i].nome, nomi[i]);
  EXPECT_EQ(p.carichi[0].condizione, 3);
  EXPECT_EQ(p.carichi[1].condizione, 2);
  for (const ElencoCombinazioni* e : {&p.combinazioniBase, &p.combinazioniCalcolo}) {
    const cCOMBINAZIONE& k = e->front();
    ASSERT_EQ(k.NumeroCondizioni(), 4);
    EXPECT_EQ(k.voci[3].condizione, 3);
    EXPECT_EQ(k.voci[3].coefficiente, 5.0);
    EXPECT_EQ(k.principale, 3);
  }

  // With no loads left, 2 and 3 go as well; the next call finds only 0 and 1, which stay, and
  // removes nothing.
  p.carichi.clear();
  EXPECT_EQ(EliminaCondizioniVuote(p), 2);
  EXPECT_EQ(p.dati.numeroCondizioni, 2);
  EXPECT_EQ(EliminaCondizioniVuote(p), 0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
