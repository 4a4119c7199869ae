/*
 * Checks how base load combinations are built from a project's load conditions and how design
 * combinations are then derived from them. A typical test fills a three-condition project for one
 * design code, sets the generation options, runs the base generator and, where needed, the design
 * generator, then compares the results as condition and coefficient pairs. The order matters,
 * because the design step reads the base list stored in the project. Tests that resize the
 * conditions also set the separate count in the project data, as the two are not tied together.
 */
#include "model/GeneraCombinazioni.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/CombinazioneElenco.h"
#include "model/Progetto.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

// Type 0 gives a permanent condition and type 2 a variable one; group 0 means that the condition
// belongs to no group.
CondizioneCarico Cond(int tipo, double psi0 = 0.7, double psi1 = 0.5, double psi2 = 0.2, int gruppo = 0) {
  CondizioneCarico c;
  c.tipo = tipo;
  c.psi0 = psi0;
  c.psi1 = psi1;
  c.psi2 = psi2;
  c.gruppo = gruppo;
  return c;
}

// One permanent condition P and two variable ones V0 (ψ0 0.7) and V1 (ψ0 0.6).
Progetto Condizioni(int normativa) {
  Progetto p;
  InizializzaProgetto(p);
  p.dati.normativa = normativa;
  // Both factor tables are filled for the same code that was just stored, so a test never mixes
  // one code's rules with another's factors.
  ImpostaCoeffStatici(p.coeffStatici, normativa);
  ImpostaCoeffSismici(p.coeffSismici, normativa);
  p.condizioni = {Cond(0), Cond(2, 0.7, 0.5, 0.2), Cond(2, 0.6, 0.4, 0.3)};
  p.dati.numeroCondizioni = 3;
  return p;
}

using Voci = std::vector<std::pair<int, double>>;
// Keeps the order of the entries but drops the favourable flag, so tests that care about that flag
// must look at the entry itself.
Voci VociDi(const cCOMBINAZIONE& c) {
  Voci v;
  for (const VoceCombinazione& x : c.voci) v.emplace_back(x.condizione, x.coefficiente);
  return v;
}

std::vector<int> Tipi(const Progetto& p) {
  std::vector<int> t;
  for (const cCOMBINAZIONE& c : p.combinazioniCalcolo) t.push_back(c.tipo);
  return t;
}

// Whatever is not set here stays at the struct's default. The EQU and STAB design types are on by
// default, so tests that don't want them switch them off.
OpzioniGenerazione Opzioni(int sismica, int sle) {
  OpzioniGenerazione o;
  o.sismica = sismica;
  o.sle = sle;
  return o;
}

// Two variable conditions give 2^2 = 4 combinations. P alone comes first, then the subsets counted
// down in binary with V0 as the high bit: 11 is V0 and V1, 10 is V0, 01 is V1. The permanent-only
// option changes nothing here.
TEST(GeneraCombinazioni, CombinatorioInOrdineBinarioDecrescente) {
  for (const int soloPermanenti : {0, 1}) {
    Progetto p = Condizioni(NORMATIVA_DM88_TA);
    OpzioniGenerazione o = Opzioni(0, 0);
    o.soloPermanenti = soloPermanenti;
    ASSERT_EQ(GeneraCombinazioniBase(p, o), 4) << soloPermanenti;
    const std::vector<Voci> attese = {{{0, 1.0}}, {{0, 1.0}, {1, 1.0}, {2, 1.0}}, {{0, 1.0}, {1, 1.0}}, {{0, 1.0}, {2, 1.0}}};
    for (size_t i = 0; i < attese.size(); ++i) EXPECT_EQ(VociDi(p.combinazioniBase[i]), attese[i]) << i;
    EXPECT_EQ(p.dati.numeroCombinazioniBase, 4);
  }
}

// Each variable condition leads once at 1.0 while the other is reduced by its own ψ0: with V0
// leading, V1 takes 0.6; with V1 leading, V0 takes 0.7. Two leading cases and one seismic make
// three.
TEST(GeneraCombinazioni, ProbabilisticoSottoNtc) {
  Progetto p = Condizioni(NORMATIVA_NTC18);
  OpzioniGenerazione o = Opzioni(1, 0);
  ASSERT_EQ(GeneraCombinazioniBase(p, o), 3);
  // The generator takes the options by reference and leaves in them the method it really used,
  // which is why this is read after the call.
  EXPECT_EQ(o.metodo, 1);
  EXPECT_EQ(VociDi(p.combinazioniBase[0]), (Voci{{0, 1.0}, {1, 1.0}, {2, 0.6}}));
  EXPECT_EQ(p.combinazioniBase[0].principale, 1);
  EXPECT_EQ(VociDi(p.combinazioniBase[1]), (Voci{{0, 1.0}, {1, 0.7}, {2, 1.0}}));
  EXPECT_EQ(p.combinazioniBase[1].principale, 2);
  // The seismic one takes ψ2 on the variable conditions.
  const cCOMBINAZIONE& s = p.combinazioniBase[2];
  EXPECT_EQ(VociDi(s), (Voci{{0, 1.0}, {1, 0.2}, {2, 0.3}}));
  // A principal of -1 means that no condition leads the combination.
  EXPECT_TRUE(s.sismica && s.principale == -1 && s.segnoVerticale == 1.0);
}

TEST(GeneraCombinazioni, FattoreSismicoSoloNelCombinatorioDelCodiceZero) {
  struct Caso {
    int normativa, metodo;
    double atteso;
  };
  // The 0.35 factor counts only for the first case. With method 1 it is ignored, and under the
  // second code it is ignored even though method 0 is asked for, so the variable coefficient stays
  // 1.0.
  for (const Caso c : {Caso{NORMATIVA_DM88_TA, 0, 0.35}, Caso{NORMATIVA_DM88_TA, 1, 1.0}, Caso{NORMATIVA_DM88_SL, 0, 1.0}}) {
    Progetto p = Condizioni(c.normativa);
    OpzioniGenerazione o = Opzioni(1, 0);
    o.metodo = c.metodo;
    o.fattoreSismico = 0.35;
    GeneraCombinazioniBase(p, o);
    // The seismic combination is appended after the static ones, so it is the last of the base
    // list.
    const cCOMBINAZIONE& s = p.combinazioniBase.back();
    ASSERT_TRUE(s.sismica);
    EXPECT_EQ(s.voci[1].coefficiente, c.atteso) << c.normativa << " " << c.metodo;
    EXPECT_EQ(s.voci[0].coefficiente, 1.0);
  }
}

TEST(GeneraCombinazioni, StessoGruppo) {
  Progetto p = Condizioni(NORMATIVA_DM88_TA);
  p.condizioni.push_back(Cond(2, 0.7, 0.5, 0.2, 1));
  // V0 joins the added condition 3 in group 1 and V1 stands alone in group 2, so the groups are
  // expanded separately and never mix V1 with the others.
  p.condizioni[1].gruppo = 1;
  p.condizioni[2].gruppo = 2;
  p.dati.numeroCondizioni = 4;
  OpzioniGenerazione o = Opzioni(0, 0);
  o.stessoGruppo = 1;
  GeneraCombinazioniBase(p, o);
  // Group 1 (V0, V3): P; P+V0+V3; P+V0; P+V3. Group 2 (V1): P (a duplicate, the later kept); P+V1.
  std::vector<Voci> v;
  for (const cCOMBINAZIONE& c : p.combinazioniBase) v.push_back(VociDi(c));
  // Four from group 1 and two from group 2, less one duplicate, make five. Since the later P is
  // kept, P stands fourth and not first.
  const std::vector<Voci> attese = {{{0, 1.0}, {1, 1.0}, {3, 1.0}}, {{0, 1.0}, {1, 1.0}}, {{0, 1.0}, {3, 1.0}},
                                    {{0, 1.0}}, {{0, 1.0}, {2, 1.0}}};
  EXPECT_EQ(v, attese);
}

TEST(GeneraCombinazioni, StessoGruppoConIGruppiSoloSuiPermanenti) {
  // No variable condition has a group: one list of every condition, as
  // without the option.
  Progetto p = Condizioni(NORMATIVA_DM88_TA);
  p.condizioni[0].gruppo = 3;
  OpzioniGenerazione senza = Opzioni(1, 0);
  Progetto atteso = Condizioni(NORMATIVA_DM88_TA);
  GeneraCombinazioniBase(atteso, senza);
  OpzioniGenerazione o = Opzioni(1, 0);
  o.stessoGruppo = 1;
  // Four static combinations and the seismic one: a group on a permanent condition alone must not
  // split the list.
  ASSERT_EQ(GeneraCombinazioniBase(p, o), 5);
  EXPECT_EQ(p.combinazioniBase, atteso.combinazioniBase);
}

TEST(GeneraCombinazioni, RigenerareTieneLeVecchieFinchéNonCeNeSonoDiNuove) {
  Progetto p = Condizioni(NORMATIVA_DM88_TA);
  OpzioniGenerazione o = Opzioni(0, 0);
  ASSERT_EQ(RigeneraCombinazioniBase(p, o), 4);
  GeneraCombinazioniCalcolo(p, o);
  const ElencoCombinazioni base = p.combinazioniBase, calcolo = p.combinazioniCalcolo;
  // Too many to make: nothing is made and nothing is lost.
  p.condizioni.resize(41, Cond(2));
  p.dati.numeroCondizioni = 41;
  MessaggiRegistrati messaggi;
  EXPECT_EQ(RigeneraCombinazioniBase(p, o), 0);
  EXPECT_EQ(p.combinazioniBase, base);
  EXPECT_EQ(p.combinazioniCalcolo, calcolo);
  EXPECT_EQ(p.dati.numeroCombinazioniBase, 4);
  EXPECT_EQ(p.dati.numeroCombinazioni, 4);
  // New ones replace the base combinations, and the design ones made from the old go.
  p.condizioni.resize(4);
  p.dati.numeroCondizioni = 4;
  EXPECT_EQ(RigeneraCombinazioniBase(p, o), 8);
  EXPECT_TRUE(p.combinazioniCalcolo.empty());
  EXPECT_EQ(p.dati.numeroCombinazioni, 0);
}

TEST(GeneraCombinazioni, AvanzamentoFinoAlTotale) {
  Progetto p = Condizioni(NORMATIVA_DM88_TA);
  p.condizioni.resize(11, Cond(2));
  p.dati.numeroCondizioni = 11;
  OpzioniGenerazione o = Opzioni(1, 0);
  std::vector<std::pair<long long, long long>> passi;
  // Ten variable conditions give 2^10 = 1024 static combinations, plus one seismic. Progress is
  // reported once every 256, at 256, 512, 768 and 1024, so the last combination brings no call of
  // its own.
  EXPECT_EQ(GeneraCombinazioniBase(p, o, [&](long long fatte, long long totale) { passi.emplace_back(fatte, totale); }),
            1025);
  ASSERT_EQ(passi.size(), 4u);
  for (size_t i = 0; i < passi.size(); ++i) EXPECT_EQ(passi[i], std::make_pair(static_cast<long long>(256 * (i + 1)), 1025LL)) << i;
}

TEST(GeneraCombinazioni, CalcoloNtc2008ConTuttiITipi) {
  Progetto p = Condizioni(NORMATIVA_NTC08_A1);
  OpzioniGenerazione o = Opzioni(1, 0);
  const int B = GeneraCombinazioniBase(p, o);
  ASSERT_EQ(B, 3);
  // Each of the four types takes the three base combinations plus a second copy of the seismic
  // one, hence B + 1 = 4 per type and 16 in all.
  ASSERT_EQ(GeneraCombinazioniCalcolo(p, o), 4 * (B + 1));
  std::vector<int> attesi;
  for (const int t : {2, 3, COMBINAZIONE_EQU, COMBINAZIONE_STAB}) attesi.insert(attesi.end(), B + 1, t);
  EXPECT_EQ(Tipi(p), attesi);
  // The seismic base combination, then its copy with the vertical component downwards.
  EXPECT_EQ(p.combinazioniCalcolo[2].segnoVerticale, 1.0);
  EXPECT_EQ(p.combinazioniCalcolo[3].segnoVerticale, -1.0);
  EXPECT_EQ(p.combinazioniCalcolo[3].sismica, 1);
  // EQU marks self weight favourable, and only there.
  EXPECT_EQ(p.combinazioniCalcolo[0].voci[0].favorevole, 0);
  // The types lie in blocks of B + 1, so index 8 is the first combination of the third block, EQU.
  EXPECT_EQ(p.combinazioniCalcolo[2 * (B + 1)].voci[0].favorevole, 1);
  EXPECT_EQ(p.dati.numeroCombinazioni, 16);
}

TEST(GeneraCombinazioni, TipiPerNormativa) {
  struct Caso {
    int normativa;
    std::vector<int> tipi;
  };
  // The older codes give one design combination per base one, five and three. The NTC rows have
  // three base combinations plus the downward seismic copy, so each type appears four times.
  const Caso casi[] = {
      // Code 0 keeps the combinatorial method: four static and the seismic one.
      {NORMATIVA_DM88_TA, {0, 0, 0, 0, 0}},
      {NORMATIVA_DM88_SL, {7, 7, 7}},
      // Approach 2: no A2-M2 even when asked.
      {NORMATIVA_NTC08_A2, {1, 1, 1, 1, 8, 8, 8, 8, 9, 9, 9, 9}},
      {NORMATIVA_NTC18, {1, 1, 1, 1, 8, 8, 8, 8, 9, 9, 9, 9}},
  };
  for (const Caso& c : casi) {
    Progetto p = Condizioni(c.normativa);
    OpzioniGenerazione o = Opzioni(1, 0);
    GeneraCombinazioniBase(p, o);
    GeneraCombinazioniCalcolo(p, o);
    EXPECT_EQ(Tipi(p), c.tipi) << c.normativa;
    // The counts follow the arrays, with serviceability copies too.
    EXPECT_EQ(p.dati.numeroCombinazioniBase, static_cast<int>(p.combinazioniBase.size())) << c.normativa;
    EXPECT_EQ(p.dati.numeroCombinazioni, static_cast<int>(p.combinazioniCalcolo.size())) << c.normativa;
    // The design step runs a second time on the same project, so the count must also hold when an
    // earlier list is already there.
    o.sle = 1;
    o.sleSismica = 1;
    GeneraCombinazioniCalcolo(p, o);
    EXPECT_EQ(p.dati.numeroCombinazioni, static_cast<int>(p.combinazioniCalcolo.size())) << c.normativa;
  }
}

TEST(GeneraCombinazioni, EsercizioDaCombinazioneSenzaPrincipale) {
  Progetto p = Condizioni(NORMATIVA_NTC18);
  cCOMBINAZIONE c;
  c.AggiungiCondizione(0, 1.0);
  c.AggiungiCondizione(1, 1.0);
  c.AggiungiCondizione(2, 1.0);
  // The combination is put in by hand with no leading condition, a case that the probabilistic
  // generator does not produce for static loads.
  p.combinazioniBase = {c};
  OpzioniGenerazione o = Opzioni(0, 1);
  o.equ = o.stab = 0;
  ASSERT_EQ(GeneraCombinazioniCalcolo(p, o), 4);
  // A1-M1, then SLER, SLEF, SLEQ turned by one: SLEQ first.
  EXPECT_EQ(Tipi(p), (std::vector<int>{1, 4, 6, 5}));
  EXPECT_EQ(VociDi(p.combinazioniCalcolo[1]), (Voci{{0, 1.0}, {1, 0.2}, {2, 0.3}}));
  // With no leading condition to stay at 1.0, the rare combination reduces both variable loads by
  // ψ0, while the frequent one below falls back to ψ2 for both.
  EXPECT_EQ(VociDi(p.combinazioniCalcolo[2]), (Voci{{0, 1.0}, {1, 0.7}, {2, 0.6}}));
  EXPECT_EQ(VociDi(p.combinazioniCalcolo[3]), (Voci{{0, 1.0}, {1, 0.2}, {2, 0.3}}));
}

TEST(GeneraCombinazioni, EsercizioSismico) {
  for (const int normativa : {NORMATIVA_DM88_SL, NORMATIVA_NTC18}) {
    Progetto p = Condizioni(normativa);
    OpzioniGenerazione o = Opzioni(1, 1);
    o.sleSismica = 1;
    o.equ = o.stab = 0;
    GeneraCombinazioniBase(p, o);
    GeneraCombinazioniCalcolo(p, o);
    std::vector<double> segni;
    for (const cCOMBINAZIONE& c : p.combinazioniCalcolo)
      if (CombinazioneEsercizio(c) && c.sismica) segni.push_back(c.segnoVerticale);
    // The serviceability block is turned by one: the last copy (downwards) comes first.
    EXPECT_EQ(segni, normativa == NORMATIVA_NTC18 ? (std::vector<double>{-1.0, 1.0}) : (std::vector<double>{0.0}))
        << normativa;
  }
}

TEST(GeneraCombinazioni, FattoreNulloTogliLaCondizione) {
  Progetto p = Condizioni(NORMATIVA_NTC18);
  p.coeffStatici[CoeffNormativa::QfavA1] = 0.0;
  cCOMBINAZIONE c;
  c.AggiungiCondizione(0, 1.0);
  c.AggiungiCondizione(1, 1.0);
  c.AggiungiCondizione(2, 0.0);
  // Condition 1 is favourable, so it takes the factor set to zero above: 1.0 × 0 = 0 and it is
  // left out. Condition 2 is left out because its own coefficient is already zero.
  c.voci[1].favorevole = 1;
  p.combinazioniBase = {c};
  OpzioniGenerazione o = Opzioni(0, 0);
  o.equ = o.stab = 0;
  GeneraCombinazioniCalcolo(p, o);
  EXPECT_EQ(VociDi(p.combinazioniCalcolo[0]), (Voci{{0, 1.0}}));
}

TEST(GeneraCombinazioni, TroppeCombinazioniNonGeneraNulla) {
  Progetto p = Condizioni(NORMATIVA_DM88_TA);
  p.condizioni.assign(41, Cond(2));
  p.condizioni[0] = Cond(0);
  p.dati.numeroCondizioni = 41;
  MessaggiRegistrati messaggi;
  OpzioniGenerazione o = Opzioni(1, 0);
  EXPECT_EQ(GeneraCombinazioniBase(p, o), 0);
  EXPECT_TRUE(p.combinazioniBase.empty());
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  // The text gives a ceiling and not the real figure, which for 40 variable conditions would be
  // above 10^12.
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Le combinazioni da generare (oltre 10000000) superano il limite di 10000: nessuna combinazione generata.");
}

TEST(GeneraCombinazioni, Messaggi) {
  EXPECT_EQ(MessaggioCombinazioniBase(7), "Generate 7 combinazioni di base");
  EXPECT_EQ(MessaggioCombinazioniCalcolo(12, 0), "Generate 12 combinazioni di calcolo.");
  // The line about equal combinations is added only when their number is not zero.
  EXPECT_EQ(MessaggioCombinazioniCalcolo(12, 3), "Generate 12 combinazioni di calcolo.\nSono presenti 3 combinazioni uguali.");
}

}  // namespace SPAZIO_PROVA
}  // namespace
