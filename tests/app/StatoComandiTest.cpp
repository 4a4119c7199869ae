/*
 * Checks how the state of a project decides which commands are enabled or visible. A plain
 * SituazioneProgetto goes into CalcolaStatoComandi, which returns a comparable StatoComandi, so
 * the rules can be tried without menus. The start-up result is pinned field by field first, and
 * the table of rules then describes its cases as differences from it. The last test covers the
 * step that builds the situation from the open project.
 */
#include <gtest/gtest.h>

#include "app/StatoComandi.h"
#include "support/ProgettoAperto.h"

namespace {
namespace SPAZIO_PROVA {

// The project as it stands after start-up: structure type 0, every mechanism
// switched on, no results, no combinations, no models.
SituazioneProgetto Iniziale() {
  SituazioneProgetto s;
  // The fields not set here keep the defaults of SituazioneProgetto, so the table below relies on
  // those defaults meaning nothing computed yet.
  s.planare = s.doppioCuneo = s.rotazionale = true;
  return s;
}

// These absolute values anchor the next test, which takes the start-up result as its baseline and
// would not notice a wrong one by itself.
TEST(StatoComandi, AllAvvio) {
  const StatoComandi c = CalcolaStatoComandi(Iniziale());
  EXPECT_FALSE(c.azzeraAnalisi);
  EXPECT_FALSE(c.menuRisultati);
  EXPECT_FALSE(c.menuRisultatiSpostamenti);
  EXPECT_FALSE(c.gestioneModelli);
  EXPECT_FALSE(c.elencoCombinazioni);
  EXPECT_TRUE(c.verificheComposte);
  EXPECT_TRUE(c.verificheRinforzi);
  EXPECT_FALSE(c.risultatiStatici);
  EXPECT_FALSE(c.risultatiDinamici);
  EXPECT_FALSE(c.autovalori);
  EXPECT_FALSE(c.azzeraModelli);
  EXPECT_FALSE(c.datiColata);
  EXPECT_TRUE(c.comandiSpinta);
  EXPECT_TRUE(c.verificheDoppioCuneo);
}

TEST(StatoComandi, OgniRegolaSeguaLaSuaCondizione) {
  // cambia edits the input and atteso edits the expected output. Both are plain function pointers,
  // so the lambdas given for them must not capture anything.
  struct Caso {
    const char* nome;
    void (*cambia)(SituazioneProgetto&);
    void (*atteso)(StatoComandi&);
  };
  // Some rules combine two conditions. Results enable gestioneModelli with structure type 0 but
  // not with type 1, and a finished analysis enables its results when there is also a current
  // model.
  const Caso casi[] = {
      {"risultati", [](SituazioneProgetto& s) { s.risultati = true; },
       [](StatoComandi& c) { c.azzeraAnalisi = c.menuRisultati = c.gestioneModelli = true; }},
      {"risultati, impatto colate",
       [](SituazioneProgetto& s) { s.risultati = true; s.tipoStruttura = 1; },
       [](StatoComandi& c) {
         c.azzeraAnalisi = c.menuRisultati = true;
         c.verificheComposte = false;
         c.datiColata = true;
         c.comandiSpinta = c.verificheDoppioCuneo = false;
       }},
      {"impatto massi: composte abilitate, doppio cuneo nascosto", [](SituazioneProgetto& s) { s.tipoStruttura = 2; },
       [](StatoComandi& c) { c.comandiSpinta = c.verificheDoppioCuneo = false; }},
      {"risultati dei modelli", [](SituazioneProgetto& s) { s.risultatiModelli = true; },
       [](StatoComandi& c) { c.menuRisultatiSpostamenti = true; }},
      {"combinazioni", [](SituazioneProgetto& s) { s.combinazioniCalcolo = 3; },
       [](StatoComandi& c) { c.elencoCombinazioni = true; }},
      {"nessun meccanismo",
       [](SituazioneProgetto& s) { s.planare = s.doppioCuneo = s.rotazionale = false; },
       [](StatoComandi& c) { c.verificheComposte = c.verificheRinforzi = c.verificheDoppioCuneo = false; }},
      {"solo il cuneo planare",
       [](SituazioneProgetto& s) { s.doppioCuneo = s.rotazionale = false; },
       [](StatoComandi& c) { c.verificheComposte = c.verificheDoppioCuneo = false; }},
      {"analisi fatte senza modello corrente",
       [](SituazioneProgetto& s) { s.analisiStatica = s.analisiModale = s.analisiDinamica = true; },
       [](StatoComandi&) {}},
      {"modello corrente con la sola analisi statica",
       [](SituazioneProgetto& s) { s.modelloCorrente = s.analisiStatica = true; },
       [](StatoComandi& c) { c.risultatiStatici = true; }},
      {"modello corrente con analisi modale e dinamica",
       [](SituazioneProgetto& s) { s.modelloCorrente = s.analisiModale = s.analisiDinamica = true; },
       [](StatoComandi& c) { c.autovalori = c.risultatiDinamici = true; }},
      {"modelli in elenco", [](SituazioneProgetto& s) { s.modelliInElenco = 1; },
       [](StatoComandi& c) { c.azzeraModelli = true; }},
  };
  for (const Caso& caso : casi) {
    SituazioneProgetto s = Iniziale();
    caso.cambia(s);
    StatoComandi atteso = CalcolaStatoComandi(Iniziale());
    caso.atteso(atteso);
    // The whole record is compared, so a case also fails when a command it does not mention
    // changes.
    EXPECT_EQ(CalcolaStatoComandi(s), atteso) << caso.nome;
  }
}

TEST(StatoComandi, VisibilitaPerTipologia) {
  struct Caso {
    int tipo;
    VisibilitaTipologia atteso;
  };
  // Type 2 belongs to neither group, so hiding the thrust items must not by itself show the flow
  // ones.
  const Caso casi[] = {
      {0, {.barraSpinta = true, .soloSpinta = true, .soloColate = false}},
      {1, {.barraSpinta = false, .soloSpinta = false, .soloColate = true}},
      {2, {.barraSpinta = false, .soloSpinta = false, .soloColate = false}},
  };
  for (const Caso& c : casi) EXPECT_EQ(CalcolaVisibilitaTipologia(c.tipo), c.atteso) << c.tipo;
}

// The commands follow the design combinations the project holds, not a
// stored count that lags behind them.
TEST(StatoComandi, CombinazioniContateDallElenco) {
  ProgettoAperto progetto;
  // The list holds 2 entries while the stored count says 5. The different numbers show which of
  // them is read.
  CombinazioniCalcolo.resize(2);
  DatiProgetto.numeroCombinazioni = 5;
  EXPECT_EQ(SituazioneCorrente().combinazioniCalcolo, 2);
}

}  // namespace SPAZIO_PROVA
}  // namespace
