/*
 * Exercises the operations on a list of load combinations: deleting, resizing, comparing, finding
 * duplicates, stepping through and searching. Comb and DiTipi build the lists, while Progetto
 * holds the factor sets and conditions that Regole passes to the comparison functions. Equality is
 * the base of the duplicate tests: DoppioniACoppie repeats CombinazioniUguali over pairs, and
 * TrovaCombinazioniUguali must return the same indices in the same order.
 */
#include "model/CombinazioneElenco.h"

#include <gtest/gtest.h>

#include "model/Carichi.h"
#include "model/OpzioniNormativa.h"

namespace {
namespace SPAZIO_PROVA {

cCOMBINAZIONE Comb(int tipo, std::vector<VoceCombinazione> voci, int sismica = 0, double segno = 1.0) {
  cCOMBINAZIONE c;
  c.tipo = tipo;
  c.voci = std::move(voci);
  c.sismica = sismica;
  c.segnoVerticale = segno;
  return c;
}

// The combinations differ in kind alone, so after an edit the kind tells which of the original
// entries are left.
ElencoCombinazioni DiTipi(std::vector<int> tipi) {
  ElencoCombinazioni v;
  for (int t : tipi) v.push_back(Comb(t, {}));
  return v;
}

// Conditions: self weight, earth thrust (permanent), a variable one, and one of an unknown type.
struct Progetto {
  CoeffNormativa statici, sismici;
  std::vector<CondizioneCarico> condizioni;
  Progetto() {
    ImpostaCoeffStatici(statici, 4);
    ImpostaCoeffSismici(sismici, 4);
    condizioni.resize(4);
    condizioni[2].tipo = 2;
    condizioni[3].tipo = 7;
  }
  // Only the code number changes with the argument. The factor sets stay those loaded for code 4,
  // so a comparison under code 1 differs from one under code 4 by the rules and not by the
  // factors.
  RegoleCombinazioni Regole(int normativa) const { return {normativa, statici, sismici, condizioni}; }
};

// The result is the given index clamped to what is left: deleting 2 of three gives 1, and deleting
// the only one gives -1. An index outside the list removes nothing but is still clamped, 5 to 2
// and -1 to 0. A list that was already empty gives 0, not -1.
TEST(ElencoCombinazioni, Eliminazione) {
  const struct {
    const char* nome;
    int numero, indice;
    int risultato;
    std::vector<int> restanti;  // by kind
  } casi[] = {
      {"in mezzo", 3, 1, 1, {0, 2}},
      {"la prima", 3, 0, 0, {1, 2}},
      {"l'ultima", 3, 2, 1, {0, 1}},
      {"l'unica", 1, 0, -1, {}},
      {"elenco vuoto", 0, 0, 0, {}},
      {"indice oltre la fine", 3, 5, 2, {0, 1, 2}},
      {"indice negativo", 3, -1, 0, {0, 1, 2}},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    std::vector<int> tipi;
    for (int i = 0; i < c.numero; ++i) tipi.push_back(i);
    ElencoCombinazioni v = DiTipi(tipi);
    EXPECT_EQ(EliminaCombinazione(c.indice, v), c.risultato);
    std::vector<int> restanti;
    for (const auto& k : v) restanti.push_back(k.tipo);
    EXPECT_EQ(restanti, c.restanti);
  }
}

TEST(ElencoCombinazioni, Ridimensionamento) {
  ElencoCombinazioni v = DiTipi({4});
  v[0].AggiungiCondizione(0, 1.0);
  RidimensionaCombinazioni(v, 3);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].NumeroCondizioni(), 1);  // kept
  // Entries added by the resize are not plain default-constructed ones: their vertical sign is
  // 0.0, where the constructor sets 1.0.
  for (size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(v[i].principale, -1);
    EXPECT_EQ(v[i].segnoVerticale, 0.0);
    EXPECT_EQ(v[i].tipo, 0);
    EXPECT_EQ(v[i].sismica, 0);
    EXPECT_EQ(v[i].NumeroCondizioni(), 0);
  }
  RidimensionaCombinazioni(v, 1);
  EXPECT_EQ(v.size(), 1u);
  RidimensionaCombinazioni(v, 0);
  EXPECT_TRUE(v.empty());
}

TEST(ElencoCombinazioni, Uguaglianza) {
  const Progetto p;
  const std::vector<VoceCombinazione> base = {{0, 0, 1.0}, {1, 0, 1.0}, {2, 0, 0.7}};
  const std::vector<VoceCombinazione> invertite = {{0, 0, 1.0}, {2, 0, 0.7}, {1, 0, 1.0}};
  const std::vector<VoceCombinazione> meno = {{0, 0, 1.0}, {1, 0, 1.0}};
  // A2-M2 static at code 4: G1 fav 1.0 = G1 sfav 1.0, so the flag of a permanent load does not matter.
  const std::vector<VoceCombinazione> favorevole = {{0, 1, 1.0}, {1, 0, 1.0}, {2, 0, 0.7}};
  // Q sfav of A2 is 1.3: 0.7 x 1.3 = 0.91 x 1.0 with a condition of unknown type (factor 1.0).
  const std::vector<VoceCombinazione> qa = {{0, 0, 1.0}, {2, 0, 0.7}};
  // Written as a product so that it is the same double as 0.7 times the factor 1.3. The effects
  // then agree and the condition index is what keeps the two apart.
  const std::vector<VoceCombinazione> qb = {{0, 0, 1.0}, {3, 0, 0.7 * 1.3}};
  // The vertical sign separates two seismic combinations under code 4, but not under code 1 and
  // not when both are static. Items are compared position by position, so the same three in
  // another order are not equal.
  const struct {
    const char* nome;
    cCOMBINAZIONE a, b;
    int normativa;
    int uguali;
  } casi[] = {
      {"identiche", Comb(3, base), Comb(3, base), 4, 1},
      {"tipo diverso", Comb(3, base), Comb(2, base), 4, 0},
      {"una sola sismica", Comb(3, base, 1), Comb(3, base, 0), 4, 0},
      {"sismiche con segno opposto, NTC", Comb(3, base, 1, 1.0), Comb(3, base, 1, -1.0), 4, 0},
      {"sismiche con segno opposto, DM 96", Comb(3, base, 1, 1.0), Comb(3, base, 1, -1.0), 1, 1},
      {"statiche con segno opposto", Comb(3, base, 0, 1.0), Comb(3, base, 0, -1.0), 4, 1},
      {"numero di condizioni diverso", Comb(3, base), Comb(3, meno), 4, 0},
      {"ordine diverso", Comb(3, base), Comb(3, invertite), 4, 0},
      {"stesso effetto con altro flag", Comb(3, base), Comb(3, favorevole), 4, 1},
      {"condizioni diverse", Comb(3, qa), Comb(3, qb), 4, 0},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    const ElencoCombinazioni v = {c.a, c.b};
    EXPECT_EQ(CombinazioniUguali(v, 0, 1, p.Regole(c.normativa)), c.uguali);
    // Equality has to hold in both directions, since the duplicate search may meet a pair in
    // either order.
    EXPECT_EQ(CombinazioniUguali(v, 1, 0, p.Regole(c.normativa)), c.uguali);
  }
  const ElencoCombinazioni v = {Comb(3, base)};
  // Index 1 is past the end of this one-element list, and the answer is "not equal" rather than a
  // read outside it.
  EXPECT_EQ(CombinazioniUguali(v, 0, 1, p.Regole(4)), 0);
}

TEST(ElencoCombinazioni, FattoreParzialeDellaCondizioneSconosciutaUno) {
  const Progetto p;
  // Variable unfavourable in A2 (1.3) against an unknown type and an index past the conditions (1.0).
  const ElencoCombinazioni v = {Comb(3, {{3, 0, 1.3}}), Comb(3, {{3, 1, 1.3}}), Comb(3, {{9, 0, 1.3}})};
  // The flags differ, but condition 3 has type 7, so both sides come to 1.3 x 1.0.
  EXPECT_EQ(CombinazioniUguali(v, 0, 1, p.Regole(4)), 1);
  EXPECT_EQ(CombinazioniUguali(v, 0, 2, p.Regole(4)), 0);  // another condition index
}

TEST(ElencoCombinazioni, Doppioni) {
  const Progetto p;
  const std::vector<VoceCombinazione> a = {{0, 0, 1.0}, {2, 0, 1.0}};
  const std::vector<VoceCombinazione> b = {{0, 0, 1.0}, {2, 0, 0.7}};
  const ElencoCombinazioni v = {
      Comb(2, a),  // 0 = 3 = 5
      Comb(4, b),  // 1 = 4
      Comb(2, b),  // 2
      Comb(2, a),  // 3
      Comb(4, b),  // 4
      Comb(2, a),  // 5
  };
  // The last of each group of equals is kept and the earlier ones are listed, nearest first: 5
  // gives 3 and 0, then 4 gives 1. Index 2 shares its kind with one group and its items with the
  // other, so it stays.
  EXPECT_EQ(TrovaCombinazioniUguali(v, 0, p.Regole(4)), (std::vector<int>{3, 0, 1}));
  // With the flag set only the serviceability kinds take part, which leaves the pair 4 and 1.
  EXPECT_EQ(TrovaCombinazioniUguali(v, 1, p.Regole(4)), (std::vector<int>{1}));
  EXPECT_TRUE(TrovaCombinazioniUguali(ElencoCombinazioni{}, 0, p.Regole(4)).empty());
}

// The pairwise search, as the definition: from the last combination down,
// each unmarked one takes every unmarked earlier one equal to it.
std::vector<int> DoppioniACoppie(const ElencoCombinazioni& v, int soloSLE, const RegoleCombinazioni& r) {
  std::vector<int> doppie;
  std::vector<bool> segnata(v.size(), false);
  // The index is signed so that an empty list starts at -1 and skips the loop; an unsigned size
  // minus one would wrap. Index 0 has no earlier entry to take, hence the stop at 1.
  for (int i = static_cast<int>(v.size()) - 1; i >= 1; --i) {
    if (segnata[static_cast<size_t>(i)]) continue;
    segnata[static_cast<size_t>(i)] = true;
    if (soloSLE && !CombinazioneEsercizio(v[static_cast<size_t>(i)])) continue;
    for (int j = i - 1; j >= 0; --j)
      if (!segnata[static_cast<size_t>(j)] && (!soloSLE || CombinazioneEsercizio(v[static_cast<size_t>(j)])) &&
          CombinazioniUguali(v, i, j, r)) {
        doppie.push_back(j);
        segnata[static_cast<size_t>(j)] = true;
      }
  }
  return doppie;
}

TEST(ElencoCombinazioni, DoppioniComeLaRicercaACoppie) {
  // Few distinct values, so that many combinations are equal, some only up to
  // the sign of zero, the vertical sign or the partial factor of a flag.
  const Progetto p;
  // A fixed seed and unsigned arithmetic, which wraps by definition, give the same cases on every
  // run. The shift below drops the low bits, the least random ones of such a generator.
  uint32_t seme = 12345;
  auto caso = [&seme](uint32_t n) {
    seme = seme * 1664525u + 1013904223u;
    return (seme >> 8) % n;
  };
  // 0.0 and -0.0 compare equal but differ in their bits, so a search that keyed on the raw bytes
  // would miss these duplicates.
  const double fattori[] = {1.0, 0.7, 0.0, -0.0, 0.5};
  const double segni[] = {1.0, -1.0, 0.0};
  for (int prova = 0; prova < 200; ++prova) {
    // Between 0 and 59 combinations, so the empty list can occur too.
    ElencoCombinazioni v(caso(60));
    for (cCOMBINAZIONE& c : v) {
      c.tipo = static_cast<int32_t>(caso(3) == 0 ? 4 + caso(3) : 2 + caso(2));
      // The flag can be 2 as well as 1, so both searches must also agree on nonzero values other
      // than 1.
      c.sismica = static_cast<int32_t>(caso(3) == 0 ? 1 + caso(2) : 0);
      c.segnoVerticale = segni[caso(3)];
      // Up to three items, with condition 4 lying past the four defined ones. The braces matter
      // for repeatability: their elements are evaluated left to right, which function arguments
      // would not guarantee.
      for (uint32_t k = caso(4); k > 0; --k)
        c.voci.push_back({static_cast<int32_t>(caso(5)), static_cast<int32_t>(caso(2)), fattori[caso(5)]});
    }
    for (const int normativa : {1, 4})
      for (const int soloSLE : {0, 1})
        ASSERT_EQ(TrovaCombinazioniUguali(v, soloSLE, p.Regole(normativa)), DoppioniACoppie(v, soloSLE, p.Regole(normativa)))
            << prova << " " << normativa << " " << soloSLE;
  }
}

TEST(ElencoCombinazioni, EliminazioneDiUnaCondizione) {
  ElencoCombinazioni calcolo = {Comb(2, {{0, 0, 1.0}, {2, 0, 0.7}, {3, 1, 1.0}, {4, 0, 0.5}})};
  calcolo[0].principale = 4;
  ElencoCombinazioni base = {Comb(0, {{3, 0, 1.0}}), Comb(0, {{1, 0, 1.0}, {3, 0, 1.0}})};
  base[0].principale = 3;
  base[1].principale = 1;
  // Items of condition 3 disappear from both lists and higher indices move down by one, so {4, 0,
  // 0.5} becomes {3, 0, 0.5}. The principal condition follows the same rule: 4 becomes 3, 1 stays,
  // and the removed one itself becomes -1.
  EliminaCondizioneDaCombinazioni(3, calcolo, base);
  EXPECT_EQ(calcolo[0].voci, (std::vector<VoceCombinazione>{{0, 0, 1.0}, {2, 0, 0.7}, {3, 0, 0.5}}));
  EXPECT_EQ(calcolo[0].principale, 3);
  EXPECT_TRUE(base[0].voci.empty());
  EXPECT_EQ(base[0].principale, -1);
  EXPECT_EQ(base[1].voci, (std::vector<VoceCombinazione>{{1, 0, 1.0}}));
  EXPECT_EQ(base[1].principale, 1);
}

// Direction 1 goes forward, 0 and -1 go back, and both wrap around. Kinds 8 and 9 are passed over:
// from 0 in {2, 8, 9, 3} the next is 3. The start does not count as a result, so -1 comes back
// when no other entry qualifies, while a start outside the list still finds the first usable one.
TEST(ElencoCombinazioni, Navigazione) {
  const struct {
    const char* nome;
    std::vector<int> tipi;
    int indice, direzione, atteso;
  } casi[] = {
      {"avanti", {2, 3, 4}, 0, 1, 1},
      {"indietro con giro", {2, 3, 4}, 0, -1, 2},
      {"avanti con giro", {2, 3, 4}, 2, 1, 0},
      {"salta EQU e STAB", {2, 8, 9, 3}, 0, 1, 3},
      {"indietro salta EQU", {2, 8, 9, 3}, 3, 0, 0},
      {"solo EQU e STAB oltre la partenza", {2, 8, 9, 8}, 0, 1, -1},
      {"una sola", {2}, 0, 1, -1},
      {"vuoto", {}, 0, 1, -1},
      {"partenza fuori dall'elenco", {8, 2}, -1, 1, 1},
      {"partenza fuori, solo EQU", {8, 9}, 5, 1, -1},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.nome);
    EXPECT_EQ(CombinazioneSuccessiva(c.indice, c.direzione, DiTipi(c.tipi)), c.atteso);
  }
}

TEST(ElencoCombinazioni, Ricerca) {
  ElencoCombinazioni v = DiTipi({8, 2, 5, 2, 4});
  v[3].sismica = 1;
  v[4].sismica = 1;
  // The lowest matching index wins, and a seismic value of -1 accepts both states. Kind 2 is at 1
  // and 3, of which only 3 is seismic, so asking for 1 gives 3 and asking for 0 or -1 gives 1.
  const struct {
    int tipo, sle, sismica, atteso;
  } casi[] = {
      {2, 0, -1, 1}, {2, 0, 1, 3}, {2, 0, 0, 1}, {8, 0, 0, 0}, {9, 0, -1, -1},
      {6, 1, 0, 2},   // any SLE kind with the flag
      {6, 1, 1, 4},
      {6, 0, -1, -1}, // without the flag the kind must match
      {2, 1, 1, 3},   // a non-SLE one matches as without the flag
  };
  for (const auto& c : casi)
    EXPECT_EQ(TrovaCombinazione(c.tipo, c.sle, c.sismica, v), c.atteso)
        << "kind " << c.tipo << " sle " << c.sle << " seismic " << c.sismica;
}

}  // namespace SPAZIO_PROVA
}  // namespace
