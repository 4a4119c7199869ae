/*
 * Covers the texts shown for combinations and their items, the edits of one combination, and the
 * operations on a whole project. The first two use the fixed conditions of Condizioni4. The
 * project tests start from InizializzaProgetto, call AllineaConteggi after filling the lists by
 * hand, and then check that the counts in the project data follow the lists.
 */
#include "model/CarichiCondizioni.h"
#include "model/CombinazioniModifica.h"

#include <gtest/gtest.h>

#include "model/CarichiModifica.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"

namespace {
namespace SPAZIO_PROVA {

// Two permanent and two variable conditions. Only the last has a group, so the group suffix can be
// seen both present and absent.
std::vector<CondizioneCarico> Condizioni4() {
  std::vector<CondizioneCarico> v(4);
  const char* nomi[] = {"Peso proprio", "Spinta terreno", "Neve", "Vento"};
  for (int i = 0; i < 4; ++i) {
    v[static_cast<size_t>(i)].ImpostaNome(nomi[i]);
    v[static_cast<size_t>(i)].tipo = i < 2 ? 0 : 2;
    v[static_cast<size_t>(i)].psi0 = 0.6;
  }
  v[3].gruppo = 2;
  return v;
}

TEST(CombinazioniModifica, TestiDelleListe) {
  const auto condizioni = Condizioni4();
  EXPECT_EQ(TestoCondizioneConGruppo(condizioni[2]), "Neve (V)");
  EXPECT_EQ(TestoCondizioneConGruppo(condizioni[3]), "Vento (V) [ig 2]");
  cCOMBINAZIONE c;
  c.AggiungiCondizione(0, 1);
  c.AggiungiCondizione(3, 1);
  c.AggiungiCondizione(7, 1);  // a condition that no longer exists
  // This is a condition index: the [D] mark appears on the item at position 1, which holds
  // condition 3, and not on the item at position 3, which does not exist.
  c.principale = 3;
  EXPECT_EQ(TestoVoceCombinazione(c, 0, condizioni), "Peso proprio (P)");
  EXPECT_EQ(TestoVoceCombinazione(c, 1, condizioni), "Vento (V) [D]");
  EXPECT_EQ(TestoVoceCombinazione(c, 2, condizioni), "");
  EXPECT_EQ(TestoVoceCombinazione(c, 3, condizioni), "");

  // Indexed by kind. Kinds 1 and 2 share a text, and 10 stands for a kind outside the known ones,
  // which gives an empty text.
  const char* casi[] = {"TAMM", "A1-M1", "A1-M1", "A2-M2", "SLEQ", "SLEF", "SLER", "SLU96", "EQU", "STAB", ""};
  for (int t = 0; t <= 10; ++t) EXPECT_EQ(CasoCombinazione(t), casi[t]) << t;

  struct Caso {
    int sismica;
    double segno;
    int normativa;
    const char* orizzontale;
    const char* verticale;
  } sisma[] = {
      {0, 1, 4, "Assente", "--"},
      {1, 1, 4, "Presente", "Verticale positivo"},
      {1, -1, 2, "Presente", "Verticale negativo"},
      {1, -1, 1, "Presente", "--"},
  };
  for (const Caso& s : sisma) {
    cCOMBINAZIONE k;
    k.sismica = s.sismica;
    k.segnoVerticale = s.segno;
    EXPECT_EQ(SismaOrizzontale(k), s.orizzontale);
    EXPECT_EQ(SismaVerticale(k, s.normativa), s.verticale);
  }
}

TEST(CombinazioniModifica, ModificheDiUnaCombinazione) {
  const auto condizioni = Condizioni4();
  cCOMBINAZIONE c;
  EXPECT_TRUE(AggiungiCondizioneCombinazione(c, 1, condizioni));
  EXPECT_TRUE(AggiungiCondizioneCombinazione(c, 2, condizioni));
  EXPECT_FALSE(AggiungiCondizioneCombinazione(c, 2, condizioni));  // already there
  EXPECT_FALSE(AggiungiCondizioneCombinazione(c, 4, condizioni));
  EXPECT_FALSE(AggiungiCondizioneCombinazione(c, -1, condizioni));
  ASSERT_EQ(c.NumeroCondizioni(), 2);
  EXPECT_EQ(c.voci[0].coefficiente, 1.0);  // permanent
  EXPECT_EQ(c.voci[1].coefficiente, 0.6);  // variable: its ψ0

  // Switching the earthquake on replaces a zero vertical sign with 1.0, and switching it off puts
  // 0.0 back. The result tells whether anything changed, so the second switch-on returns false.
  c.segnoVerticale = 0.0;
  EXPECT_TRUE(ImpostaSismaCombinazione(c, true));
  EXPECT_EQ(c.segnoVerticale, 1.0);
  EXPECT_FALSE(ImpostaSismaCombinazione(c, true));
  EXPECT_TRUE(ImpostaSismaCombinazione(c, false));
  EXPECT_EQ(c.sismica, 0);
  EXPECT_EQ(c.segnoVerticale, 0.0);

  // Each row is index, step, count and expected index. Stepping back from 0 of 3 gives 2; a count
  // of 0 gives 0, where a plain remainder would divide by zero; and a start past the end, 5 of 1,
  // comes back into range.
  const int circolari[][4] = {{0, 1, 3, 1}, {2, 1, 3, 0}, {0, -1, 3, 2}, {0, 1, 0, 0}, {5, -1, 1, 0}};
  for (const auto& k : circolari) EXPECT_EQ(IndiceCircolare(k[0], k[1], k[2]), k[3]);
}

TEST(CombinazioniModifica, CombinazioniDelProgetto) {
  Progetto p;
  InizializzaProgetto(p);
  EXPECT_EQ(NuovaCombinazioneBase(p), 0);
  EXPECT_EQ(NuovaCombinazioneBase(p), 1);
  // A reference into the project's list: it is used only while that list keeps its elements, so
  // nothing may read it after EliminaTutteLeCombinazioni.
  const cCOMBINAZIONE& c = p.combinazioniBase[1];
  ASSERT_EQ(c.NumeroCondizioni(), 2);
  EXPECT_EQ(c.voci[0], (VoceCombinazione{0, 0, 1.0}));
  EXPECT_EQ(c.voci[1], (VoceCombinazione{1, 0, 1.0}));
  EXPECT_EQ(c.sismica, 0);
  EXPECT_EQ(c.segnoVerticale, 0.0);
  EXPECT_EQ(c.principale, -1);
  EXPECT_EQ(p.dati.numeroCombinazioniBase, 2);

  // Entries 0, 1 and 3 are alike and entry 2 is set apart by its kind. The last of the equals is
  // the one kept, so after the deletion the kind 3 entry comes first.
  p.combinazioniCalcolo = {c, c, p.combinazioniBase[0], c};
  p.combinazioniCalcolo[2].tipo = 3;
  AllineaConteggi(p);
  const std::vector<int> uguali = CombinazioniCalcoloUguali(p);
  EXPECT_EQ(uguali.size(), 2u);  // of the three alike one is kept
  EXPECT_EQ(EliminaCombinazioniCalcolo(p, uguali), 2);
  ASSERT_EQ(p.combinazioniCalcolo.size(), 2u);
  EXPECT_EQ(p.combinazioniCalcolo[0].tipo, 3);
  EXPECT_EQ(p.dati.numeroCombinazioni, 2);

  EliminaTutteLeCombinazioni(p);
  EXPECT_TRUE(p.combinazioniBase.empty());
  EXPECT_TRUE(p.combinazioniCalcolo.empty());
  EXPECT_EQ(p.dati.numeroCombinazioniBase, 0);
}

// Empty conditions go from the conditions and the combinations; the loads
// and the combination items of the later ones follow them down.
TEST(CombinazioniModifica, CondizioniVuoteEliminate) {
  Progetto p;
  InizializzaProgetto(p);
  // Has to come before the loop below, which writes conditions up to index 5.
  AmpliaCondizioni(p);
  p.dati.numeroCondizioni = 6;
  for (int k = 2; k < 6; ++k) p.condizioni[static_cast<size_t>(k)].ImpostaNome(("C" + std::to_string(k)).c_str());
  CaricoProfilo a, b;
  // Loads exist only in conditions 3 and 5, so 2 and 4 are the ones removed, while 0 and 1 stay
  // although no load refers to them. The old index 3 becomes 2 and 5 becomes 3.
  a.condizione = 3;
  b.condizione = 5;
  p.carichi = {a, b};
  cCOMBINAZIONE c;
  for (int k : {0, 1, 2, 3, 4, 5}) c.AggiungiCondizione(k, 1.0);
  c.principale = 5;
  p.combinazioniBase = {c};
  p.combinazioniCalcolo = {c};
  AllineaConteggi(p);
  EliminaCondizioniVuote(p);
  EXPECT_EQ(p.dati.numeroCondizioni, 4);
  EXPECT_EQ(p.capacitaCondizioni, 4);
  EXPECT_STREQ(p.condizioni[2].nome, "C3");
  EXPECT_STREQ(p.condizioni[3].nome, "C5");
  EXPECT_EQ(p.carichi[0].condizione, 2);
  EXPECT_EQ(p.carichi[1].condizione, 3);
  // Both lists must be renumbered alike: six items become four, and the last item and the
  // principal condition go from 5 to 3.
  for (const ElencoCombinazioni* v : {&p.combinazioniBase, &p.combinazioniCalcolo}) {
    ASSERT_EQ((*v)[0].NumeroCondizioni(), 4);
    EXPECT_EQ((*v)[0].voci[3].condizione, 3);
    EXPECT_EQ((*v)[0].principale, 3);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
