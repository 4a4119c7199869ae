/*
 * Checks that the element counts in the project's general record agree with the arrays they
 * describe. Some tests change the arrays through the counting helpers and look at the counts
 * directly. Others bypass the helpers, send the project through Rilettura, which writes it to
 * memory and reads it into a new project, and compare what comes back. The last case applies the
 * same round trip to results that no longer match the input.
 */
#include "model/ProgettoConteggi.h"

#include <gtest/gtest.h>

#include <functional>

#include "model/FileProgetto.h"
#include "support/ProgettoCampione.h"

namespace {
namespace SPAZIO_PROVA {

// Uses EXPECT rather than ASSERT because a fatal assertion can only stand in a function returning
// void; after a failed write or read the helper still returns q. The caller's scartati pointer
// goes straight to the writer.
Progetto Rilettura(const Progetto& p, bool* scartati = nullptr) {
  ScrittoreBinario w;
  EXPECT_TRUE(ScriviProgettoInMemoria(p, {}, w, nullptr, scartati));
  Progetto q = ProgettoNuovo(Progetto{});
  LetturaProgetto l;
  EXPECT_EQ(LeggiProgettoDaMemoria(w.Dati().data(), w.Dimensione(), q, l), EsitoLettura::Letto);
  return q;
}

// An array grown without its count is written whole, and read back so.
TEST(ProgettoConteggi, UnArrayCresciutoSenzaConteggioVieneScrittoIntero) {
  // Each row changes the vector directly and leaves its count in p.dati behind, for instance four
  // soils against a count of 3.
  struct Caso {
    const char* nome;
    std::function<void(Progetto&)> cresci;
    std::function<size_t(const Progetto&)> numero;
  } casi[] = {
      {"tipologie", [](Progetto& p) { p.tipologie.resize(3, p.tipologie.front()); },
       [](const Progetto& p) { return p.tipologie.size(); }},
      {"terreni", [](Progetto& p) { p.terreni.push_back(p.terreni.front()); },
       [](const Progetto& p) { return p.terreni.size(); }},
      {"strati", [](Progetto& p) { p.strati.push_back(p.strati.front()); },
       [](const Progetto& p) { return p.strati.size(); }},
      {"carichi", [](Progetto& p) { p.carichi.push_back(p.carichi.front()); },
       [](const Progetto& p) { return p.carichi.size(); }},
      {"combinazioni base", [](Progetto& p) { p.combinazioniBase.push_back(p.combinazioniBase.front()); },
       [](const Progetto& p) { return p.combinazioniBase.size(); }},
  };
  for (const Caso& c : casi) {
    // Without results, so that the round trip concerns the input arrays alone.
    Progetto p = campione::Crea({.risultati = false});
    c.cresci(p);
    EXPECT_EQ(c.numero(Rilettura(p)), c.numero(p)) << c.nome;
  }
}

TEST(ProgettoConteggi, MutatoriTengonoIlConteggio) {
  Progetto p = campione::Crea({.risultati = false});
  const size_t terreni = p.terreni.size();
  TERRENO nuovo = p.terreni.front();
  // From the sample's 3 soils, one insertion at the front and one at the end give 5.
  EXPECT_TRUE(Inserisci(p, p.terreni, 0, nuovo));
  Aggiungi(p, p.terreni, nuovo);
  EXPECT_EQ(p.dati.numeroTerreni, static_cast<int>(terreni + 2));
  // With 5 soils, position 6 lies beyond the end and is refused. Deleting at 5 is refused as well,
  // since the last valid index is 4. Neither refusal may alter the count, which the next deletion
  // brings to 4.
  EXPECT_FALSE(Inserisci(p, p.terreni, terreni + 3, nuovo));
  EXPECT_FALSE(Elimina(p, p.terreni, terreni + 2));
  EXPECT_TRUE(Elimina(p, p.terreni, 0));
  EXPECT_EQ(p.dati.numeroTerreni, static_cast<int>(terreni + 1));

  const int rinforzi = p.terraArmata.NumeroRinforzi();
  EXPECT_TRUE(Elimina(p, p.terraArmata.rinforzi, 0));
  EXPECT_EQ(p.dati.numeroRinforzi, rinforzi - 1);
}

// The conditions keep their spare room: inserting into a full array widens it,
// deleting keeps it.
TEST(ProgettoConteggi, CondizioniConPostiDiRiserva) {
  Progetto p = ProgettoNuovo(Progetto{});
  const int contate = p.dati.numeroCondizioni;
  const int posti = p.capacitaCondizioni;
  ASSERT_LT(contate, posti);
  CondizioneCarico c = p.condizioni[0];
  std::snprintf(c.nome, sizeof c.nome, "%s", "Nuova");
  // Takes up the spare slots: a new project counts 2 conditions in 3 slots, so one is added and
  // the capacity has to stay at 3.
  for (int i = contate; i < posti; ++i) AggiungiCondizione(p, c);
  EXPECT_EQ(p.dati.numeroCondizioni, posti);
  EXPECT_EQ(p.capacitaCondizioni, posti);
  EXPECT_TRUE(InserisciCondizione(p, 1, c));
  EXPECT_EQ(p.dati.numeroCondizioni, posti + 1);
  EXPECT_GT(p.capacitaCondizioni, posti);
  EXPECT_STREQ(p.condizioni[1].nome, "Nuova");
  const int largo = p.capacitaCondizioni;
  EXPECT_TRUE(EliminaCondizione(p, 1));
  EXPECT_EQ(p.dati.numeroCondizioni, posti);
  EXPECT_EQ(p.capacitaCondizioni, largo);
  // Index posti is the first slot past the counted ones. The array has room there, but the limit
  // is the count, not the capacity.
  EXPECT_FALSE(EliminaCondizione(p, posti));
  EXPECT_FALSE(InserisciCondizione(p, -1, c));
}

// Results that no longer fit the input are left out of the file; the input is saved.
TEST(ProgettoConteggi, RisultatiNonPiuCoerentiScartatiDatiSalvati) {
  Progetto p = campione::Crea();
  ASSERT_EQ(p.dati.risultatiPresenti, 1);
  p.combinazioniCalcolo.push_back(p.combinazioniCalcolo.front());  // more combinations than results
  bool scartati = false;
  const Progetto q = Rilettura(p, &scartati);
  EXPECT_TRUE(scartati);
  EXPECT_EQ(q.dati.risultatiPresenti, 0);
  EXPECT_EQ(q.combinazioniCalcolo.size(), p.combinazioniCalcolo.size());

  Progetto intatto = campione::Crea();
  // Starts at true so that the check below proves the writer sets it to false, rather than leaving
  // it alone.
  scartati = true;
  EXPECT_EQ(Rilettura(intatto, &scartati).dati.risultatiPresenti, 1);
  EXPECT_FALSE(scartati);
}

}  // namespace SPAZIO_PROVA
}  // namespace
