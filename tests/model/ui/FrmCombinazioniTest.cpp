/*
 * Exercises the editing and generation of load combinations: base ones, made by hand or generated,
 * and the design ones made from them under several building codes. The editor and the list are
 * given no data of their own; they work on the project's global lists, which the tests fill
 * beforehand and read back directly. A test that fills the design list or resizes the conditions
 * by hand calls AllineaConteggi before opening a dialog. Modal dialogs and message boxes would
 * block the test, so their answers are registered before the call that raises them. Messages shown
 * are recorded in box, and notifications to the main receiver in principale.
 */
#include "model/ui/FrmCombinazioniUtente.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <gtest/gtest.h>

#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "model/CombinazioniModifica.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoRelazione.h"
#include "model/ui/FrmElencoCombinazioni.h"
#include "model/ui/FrmOpzGenerazione.h"
#include "model/ui/FrmPartecipazione.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// What an edit of the base combinations is expected to send: neither MSG_GRAPH nor MSG_AZZERAARM
// is part of it.
constexpr int BIT_COMBINAZIONI = MSG_DATACNG | MSG_AZZERAANA;

// "Genera" of the options dialog, whichever page it shows.
void ConfermaOpzioni() {
  // Call it before the method that opens the options, because that method does not return until
  // the dialog is closed.
  QuandoAppareModale([](QWidget* d) { PulsanteDi(d, "Genera")->click(); });
}

// Starts each test from four conditions: 0 and 1 are the permanent pair that a new base
// combination contains, 2 and 3 the variable ones. The lists are global, so tests change them in
// place.
class FrmCombinazioni : public ::testing::Test {
protected:
  // Self weight, earth thrust and two variable conditions (ψ 0.7, 0.5, 0.2).
  void SetUp() override {
    // Makes room first: a new project has space for three conditions, and index 3 is written
    // below.
    AmpliaCondizioni();
    DatiProgetto.numeroCondizioni = 4;
    for (int k : {2, 3}) {
      CondizioneCarico& c = Condizioni[static_cast<size_t>(k)];
      c.tipo = 2;
      // The three factors differ, so a coefficient found in a combination tells which one was
      // used: 0.7 is psi0 and 0.2 is psi2.
      c.psi0 = 0.7;
      c.psi1 = 0.5;
      c.psi2 = 0.2;
    }
    Condizioni[2].ImpostaNome("Neve");
    Condizioni[3].ImpostaNome("Vento");
    AllineaConteggi(ProgettoCorrente);
  }

  // Reduces the design list to its types in list order, so one comparison covers both the number
  // of combinations and their sequence.
  std::vector<int> Tipi() const {
    std::vector<int> t;
    for (const cCOMBINAZIONE& c : CombinazioniCalcolo) t.push_back(c.tipo);
    return t;
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Installs the recorder while the fixture is built and keeps the receiver that was there.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  // Puts the earlier receiver back in the destructor body, which runs before the members are
  // destroyed, so the global never points at a dead recorder.
  ~FrmCombinazioni() override { ImpostaRicevitorePrincipale(prima); }
};

// A base combination made by hand: conditions 0 and 1 at 1.0, not seismic
// until "Sisma" is checked; conditions are added once; ">>" wraps.
TEST_F(FrmCombinazioni, CombinazioneDiBaseAMano) {
  TfrmCombinazioniUtente d(nullptr);
  Mostra(&d);
  EXPECT_EQ(d.Pannello()->text(), QString::fromUtf8("Comb n\u00B0 --"));
  EXPECT_FALSE(PulsanteDi(&d, "Aggiungi >>")->isEnabled());
  // Planted so that the click below can be seen to empty the report's selection of combinations.
  OpzioniRelazione.SelCombinazioni.Aggiungi(0);
  PulsanteDi(&d, "Aggiungi combinazione")->click();
  EXPECT_EQ(OpzioniRelazione.SelCombinazioni.Numero(), 0);
  ASSERT_EQ(CombinazioniBase.size(), 1u);
  const cCOMBINAZIONE& c = CombinazioniBase[0];
  EXPECT_EQ(c.voci, (std::vector<VoceCombinazione>{{0, 0, 1.0}, {1, 0, 1.0}}));
  EXPECT_EQ(c.sismica, 0);
  EXPECT_EQ(c.segnoVerticale, 0.0);
  EXPECT_EQ(d.Pannello()->text(), QString::fromUtf8("Comb n\u00B0 1 di 1"));
  EXPECT_EQ(principale.ricevuti, (Messaggi{{BIT_COMBINAZIONI, 0}}));

  d.ListaCondizioni()->setCurrentRow(3);
  PulsanteDi(&d, "Aggiungi >>")->click();
  ASSERT_EQ(CombinazioniBase[0].NumeroCondizioni(), 3);
  // A variable condition added by hand comes in with its psi0 as coefficient.
  EXPECT_EQ(CombinazioniBase[0].voci[2].coefficiente, 0.7);
  EXPECT_EQ(d.ListaVoci()->item(2)->text(), "Vento (V)");
  d.ListaCondizioni()->setCurrentRow(3);
  // Emptied so that the repeated addition can be seen to send nothing, besides leaving the three
  // items as they were.
  principale.ricevuti.clear();
  PulsanteDi(&d, "Aggiungi >>")->click();  // already there
  EXPECT_EQ(CombinazioniBase[0].NumeroCondizioni(), 3);
  EXPECT_TRUE(principale.ricevuti.empty());

  auto* sisma = qobject_cast<QCheckBox*>(PulsanteDi(&d, "Sisma"));
  sisma->click();
  EXPECT_EQ(CombinazioniBase[0].sismica, 1);
  // Ticking the box also sets the vertical sign to 1, and unticking it returns the sign to 0; the
  // two fields must change together.
  EXPECT_EQ(CombinazioniBase[0].segnoVerticale, 1.0);
  sisma->click();
  EXPECT_EQ(CombinazioniBase[0].segnoVerticale, 0.0);

  d.ListaVoci()->setCurrentRow(1);
  PulsanteDi(&d, "<<Rimuovi")->click();  // earth thrust stays
  EXPECT_EQ(CombinazioniBase[0].NumeroCondizioni(), 3);
  // Row 2 is the wind condition added above. Unlike the earth thrust it can be removed, which
  // brings the count from 3 back to 2.
  d.ListaVoci()->setCurrentRow(2);
  PulsanteDi(&d, "<<Rimuovi")->click();
  EXPECT_EQ(CombinazioniBase[0].NumeroCondizioni(), 2);

  PulsanteDi(&d, "Aggiungi combinazione")->click();
  EXPECT_EQ(d.Corrente(), 1);
  // With two combinations, going forward from index 1 wraps to 0, and going back from 0 wraps to
  // 1.
  PulsanteDi(&d, ">>")->click();
  EXPECT_EQ(d.Corrente(), 0);
  PulsanteDi(&d, "<<")->click();
  EXPECT_EQ(d.Corrente(), 1);
  EXPECT_TRUE(d.Cambiato());
  // The answer is queued before reject, which asks the question before it returns.
  box.Rispondi(IDYES);  // "Uscire ?" without design combinations
  d.reject();
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Non sono state generate le combinazioni di calcolo. Uscire ?");
  EXPECT_EQ(box.mostrati[0].titolo, TITOLO_APPLICAZIONE);
}

// A generation that makes nothing (too many combinations) leaves the
// combinations there were, base and design.
TEST_F(FrmCombinazioni, GenerazioneRifiutataTieneLeCombinazioni) {
  DatiProgetto.normativa = 0;
  TfrmCombinazioniUtente d(nullptr);
  Mostra(&d);
  ConfermaOpzioni();
  d.GeneraBase();
  d.GeneraCalcolo();  // code 0 asks for no options
  const std::vector<cCOMBINAZIONE> base = CombinazioniBase, calcolo = CombinazioniCalcolo;
  ASSERT_EQ(base.size(), 5u);
  ASSERT_FALSE(calcolo.empty());
  // Conditions 2 to 44 are now variable, 43 in all, against two in the generation that succeeded.
  Condizioni.resize(45);
  for (size_t k = 4; k < Condizioni.size(); ++k) Condizioni[k].tipo = 2;
  DatiProgetto.numeroCondizioni = 45;
  AllineaConteggi(ProgettoCorrente);
  box.mostrati.clear();
  // A second editor is needed because generating the design combinations closes the first one.
  TfrmCombinazioniUtente altro(nullptr);
  Mostra(&altro);
  ConfermaOpzioni();
  altro.GeneraBase();
  EXPECT_EQ(CombinazioniBase, base);
  EXPECT_EQ(CombinazioniCalcolo, calcolo);
  // The refusal shows a message of its own before the count, and only the count's text is checked.
  ASSERT_EQ(box.mostrati.size(), 2u);
  EXPECT_EQ(box.mostrati.back().testo, "Generate 0 combinazioni di base");
}

// Each building code: the base and the design combinations generated from
// two variable conditions with the default options (seismic and SLE on).
TEST_F(FrmCombinazioni, GeneraSottoOgniNormativa) {
  // Under codes 2 and 4 three base combinations give four of each ultimate type: two static, the
  // seismic one and its copy with the vertical sign reversed. Code 4 thus has 3 x 4 = 12, plus
  // five service ones, 17 in all; code 2 has 4 x 4 + 5 = 21. Code 1 has no such copy, so 3 + 5 =
  // 8.
  struct Caso {
    int normativa;
    size_t base;
    std::vector<int> tipi;
    const char* messaggio;
  } casi[] = {
      {0, 5, {0, 0, 0, 0, 0}, "Generate 5 combinazioni di calcolo."},
      {1, 3, {7, 7, 7, 4, 6, 5, 6, 5}, "Generate 8 combinazioni di calcolo."},
      {2, 3, {2, 2, 2, 2, 3, 3, 3, 3, 8, 8, 8, 8, 9, 9, 9, 9, 4, 6, 5, 6, 5}, "Generate 21 combinazioni di calcolo."},
      {4, 3, {1, 1, 1, 1, 8, 8, 8, 8, 9, 9, 9, 9, 4, 6, 5, 6, 5}, "Generate 17 combinazioni di calcolo."},
  };
  for (const Caso& c : casi) {
    DatiProgetto.normativa = c.normativa;
    box.mostrati.clear();
    // A new editor for each code, since the previous one closed itself after generating.
    TfrmCombinazioniUtente d(nullptr);
    Mostra(&d);
    ConfermaOpzioni();
    d.GeneraBase();
    ASSERT_EQ(CombinazioniBase.size(), c.base) << c.normativa;
    ASSERT_FALSE(box.mostrati.empty());
    EXPECT_EQ(box.mostrati.back().testo, "Generate " + std::to_string(c.base) + " combinazioni di base");
    // Method 0 is the default under code 0 and method 1, the probabilistic one, under the others.
    EXPECT_EQ(d.Opzioni().metodo, c.normativa == 0 ? 0 : 1) << c.normativa;
    {
      // Answers and counts the modal dialogs within this scope, which proves that code 0 opens
      // none.
      SuOgniModale opzioni([](QWidget* o) { PulsanteDi(o, "Genera")->click(); });
      EXPECT_TRUE(d.GeneraCalcolo());
      EXPECT_EQ(opzioni.Volte(), c.normativa != 0 ? 1 : 0) << c.normativa;
    }
    EXPECT_EQ(Tipi(), c.tipi) << c.normativa;
    EXPECT_EQ(DatiProgetto.numeroCombinazioni, static_cast<int>(c.tipi.size()));
    EXPECT_EQ(box.mostrati.back().testo, c.messaggio) << c.normativa;
    EXPECT_FALSE(d.isVisible());  // the editor closes
  }
  // Under N.T.C. 2018: the probabilistic rule leads with each variable
  // condition in turn; the seismic combination takes ψ2.
  const std::vector<VoceCombinazione> neve = {{0, 0, 1.0}, {1, 0, 1.0}, {2, 0, 1.0}, {3, 0, 0.7}};
  // Reads what the last case, code 4, left in the global list, so the order of the cases matters
  // here. Condition 2 leads with 1.0 and condition 3 accompanies it with its psi0, 0.7.
  EXPECT_EQ(CombinazioniBase[0].voci, neve);
  EXPECT_EQ(CombinazioniBase[0].principale, 2);
  EXPECT_EQ(CombinazioniBase[1].principale, 3);
  EXPECT_EQ(CombinazioniBase[2].sismica, 1);
  EXPECT_EQ(CombinazioniBase[2].voci[3].coefficiente, 0.2);
  EXPECT_EQ(CombinazioniCalcolo[3].segnoVerticale, -1.0);  // the seismic copy
}

// Cancelling the options leaves the combinations as they were.
TEST_F(FrmCombinazioni, OpzioniAnnullate) {
  // One base combination exists beforehand, so an unchanged list differs from one that was
  // emptied.
  NuovaCombinazioneBase(ProgettoCorrente);
  const ElencoCombinazioni prima = CombinazioniBase;
  TfrmCombinazioniUtente d(nullptr);
  Mostra(&d);
  QuandoAppareModale([](QWidget* o) { PulsanteDi(o, "Chiudi")->click(); });
  d.GeneraBase();
  EXPECT_EQ(CombinazioniBase, prima);
  // Registered again because the design generation opens an options dialog of its own.
  QuandoAppareModale([](QWidget* o) { PulsanteDi(o, "Chiudi")->click(); });
  EXPECT_FALSE(d.GeneraCalcolo());
  EXPECT_TRUE(CombinazioniCalcolo.empty());
  EXPECT_TRUE(principale.ricevuti.empty());
  EXPECT_TRUE(box.mostrati.empty());
}

// Closing after edits while design combinations exist: "No" discards them,
// "Sì" makes them again. A factor changed in the participation window is an
// edit too.
TEST_F(FrmCombinazioni, ChiusuraDopoLeModifiche) {
  // Code 0 generates the design combinations without asking for options, so answering "Sì" opens
  // no modal dialog that the test would have to handle.
  DatiProgetto.normativa = 0;
  for (int risposta : {IDNO, IDYES}) {
    NuovaCombinazioneBase(ProgettoCorrente);
    // Any design combinations will do: their presence is what makes closing ask about regenerating
    // instead of the "Uscire ?" question.
    CombinazioniCalcolo = {CombinazioniBase[0], CombinazioniBase[0]};
    AllineaConteggi(ProgettoCorrente);
    box.mostrati.clear();
    TfrmCombinazioniUtente d(nullptr);
    Mostra(&d);
    PulsanteDi(&d, "Partecipazione")->click();
    ASSERT_NE(frmPartecipazione, nullptr);
    EXPECT_EQ(frmPartecipazione->windowTitle(), "Coeff. partecipazione combinaz. 1");
    // Opening the participation window is not an edit by itself.
    EXPECT_FALSE(d.Cambiato());
    QVGrid* g = frmPartecipazione->Griglia();
    g->SetCurrentDataRow(2);
    CombinazioniBase[0].voci[1].coefficiente = 0.5;  // as the grid's edit stores it
    // Fires the handler that follows a cell edit, for column 3 of row 2, the second item. The
    // value was stored just above because no real typing takes place; the handler is what must
    // mark the editor as changed.
    g->OnEndCellEdit(g, 3, 2, "0.5");
    EXPECT_TRUE(d.Cambiato());
    box.Rispondi(risposta);
    d.reject();
    // At least one, because regenerating after "Sì" can add messages of its own; the question must
    // be the first.
    ASSERT_GE(box.mostrati.size(), 1u);
    EXPECT_EQ(box.mostrati[0].testo,
              "Sono state modificate le combinazioni di base. Le combinazioni di calcolo saranno cancellate.\n"
              "Vuoi rigenerarle?");
    EXPECT_FALSE(d.isVisible());
    // The participation window must go away with the editor, leaving its global pointer null.
    EXPECT_EQ(frmPartecipazione, nullptr);
    if (risposta == IDNO) {
      EXPECT_TRUE(CombinazioniCalcolo.empty());
      EXPECT_EQ(DatiProgetto.numeroCombinazioni, 0);
    } else {
      ASSERT_EQ(CombinazioniCalcolo.size(), CombinazioniBase.size());
      // The new design combinations must carry the edited 0.5, which shows they were made from the
      // changed base and not kept from before.
      EXPECT_EQ(CombinazioniCalcolo[0].voci[1].coefficiente, 0.5);
    }
  }
}

// The list of design combinations: the second item always unfavourable; a
// deleted condition makes a duplicate unique again, so closing asks nothing;
// closing with duplicates deletes them on "Sì", silently.
TEST_F(FrmCombinazioni, ElencoCombinazioni) {
  DatiProgetto.normativa = 4;
  cCOMBINAZIONE c;
  for (int k : {0, 1, 2, 3}) c.AggiungiCondizione(k, 1.0);
  c.tipo = 1;
  // Differs from c in its type alone, which is enough for it not to count as a duplicate.
  cCOMBINAZIONE s = c;
  s.tipo = 9;
  for (bool eliminaCondizione : {true, false}) {
    CombinazioniCalcolo = {c, s, c};
    AllineaConteggi(ProgettoCorrente);
    box.mostrati.clear();
    principale.ricevuti.clear();
    TfrmElencoCombinazioni d(nullptr);
    Mostra(&d);
    // Items 0 and 2 are equal, and only the earlier one is listed. That is the one deleted, which
    // is why the type 9 combination ends up first below.
    EXPECT_EQ(d.Uguali(), std::vector<int>{0});
    EXPECT_TRUE(PulsanteDi(&d, "Elimina combinazioni uguali")->isEnabled());
    QVGrid* sotto = d.GrigliaCondizioni();
    ASSERT_EQ(sotto->DataRowCount(), 4);
    QVariant n;
    // Column 3 of row 2 offers a single choice, while row 1 offers two.
    sotto->OnComboDropDown(sotto, 3, 2, n);
    EXPECT_EQ(n.toInt(), 1);  // only "SFAV"
    sotto->OnComboDropDown(sotto, 3, 1, n);
    EXPECT_EQ(n.toInt(), 2);
    if (eliminaCondizione) {
      // Takes a condition out of the first combination, 4 down to 3, so it no longer equals the
      // third one.
      PulsanteDi(&d, "Elimina condizione")->click();
      EXPECT_EQ(CombinazioniCalcolo[0].NumeroCondizioni(), 3);
      EXPECT_EQ(principale.ricevuti, (Messaggi{{15, 0}}));
      EXPECT_TRUE(d.Uguali().empty());
      d.reject();
      EXPECT_TRUE(box.mostrati.empty());
      EXPECT_EQ(CombinazioniCalcolo.size(), 3u);
    } else {
      // Queued before closing, which asks about the remaining duplicates. Only that question is
      // expected afterwards, with no message giving the number deleted.
      box.Rispondi(IDYES);
      d.reject();
      ASSERT_EQ(box.mostrati.size(), 1u);
      EXPECT_EQ(box.mostrati[0].testo, "Vi sono 1 combinazioni uguali.\nEliminarle?");
      EXPECT_EQ(box.mostrati[0].titolo, "Gestione combinazioni");
      ASSERT_EQ(CombinazioniCalcolo.size(), 2u);
      EXPECT_EQ(CombinazioniCalcolo[0].tipo, 9);
    }
  }
}

// The first two combinations are equal and the third differs by type, so one deletion leaves two.
// The test then deletes these one at a time until the button has nothing left to act on.
TEST_F(FrmCombinazioni, EliminaUgualiEUnaCombinazione) {
  cCOMBINAZIONE c;
  for (int k : {0, 1, 2}) c.AggiungiCondizione(k, 1.0);
  CombinazioniCalcolo = {c, c, c};
  CombinazioniCalcolo[2].tipo = 1;
  AllineaConteggi(ProgettoCorrente);
  TfrmElencoCombinazioni d(nullptr);
  Mostra(&d);
  PulsanteDi(&d, "Elimina combinazioni uguali")->click();
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Eliminate 1 combinazioni.");
  EXPECT_EQ(CombinazioniCalcolo.size(), 2u);
  EXPECT_FALSE(PulsanteDi(&d, "Elimina combinazioni uguali")->isEnabled());
  // Both calls point at the same combination: grid rows count from 1, Seleziona from 0. The type 1
  // combination is removed and the type 0 one remains.
  d.GrigliaCombinazioni()->SetCurrentDataRow(2);
  d.Seleziona(1);
  PulsanteDi(&d, "Elimina combinazione")->click();
  ASSERT_EQ(CombinazioniCalcolo.size(), 1u);
  EXPECT_EQ(CombinazioniCalcolo[0].tipo, 0);
  EXPECT_EQ(DatiProgetto.numeroCombinazioni, 1);
  PulsanteDi(&d, "Elimina combinazione")->click();
  EXPECT_FALSE(PulsanteDi(&d, "Elimina combinazione")->isEnabled());
  d.reject();
}

// With the building code 0 the combinatorial coefficients are open and the
// four ticks hidden; under N.T.C. 2008 only A2-M2's tick is shown as well.
TEST_F(FrmCombinazioni, OpzioniGenerazione) {
  // Expected state of the options for each code: the first two flags concern the controls on page
  // 0, while sle and the four ticks concern page 1.
  struct Caso {
    int normativa;
    bool coefficienti, metodo, sle;
    bool spunte[4];
  } casi[] = {
      {0, true, true, false, {false, false, false, false}},
      {2, false, false, true, {true, true, true, true}},
      {4, false, false, true, {true, false, true, true}},
  };
  for (const Caso& c : casi) {
    DatiProgetto.normativa = c.normativa;
    // Shared by the two pages of a case, so the method chosen on page 0 is still set when page 1
    // opens.
    OpzioniGenerazione o;
    for (int pagina : {0, 1}) {
      TfrmOpzGenerazione d(nullptr, pagina, o);
      Mostra(&d);
      if (pagina == 0) {
        EXPECT_EQ(CampoDi(&d, "Coeff. part. carichi accidentali combinazioni statiche")->isEnabled(), c.coefficienti);
        EXPECT_EQ(PulsanteDi(&d, "Probabilistico")->isEnabled(), c.metodo);
        if (c.metodo) {
          PulsanteDi(&d, "Probabilistico")->click();
          // The choice is written to the caller's options at once, without "Genera" being pressed,
          // and it also closes the coefficient field checked next.
          EXPECT_EQ(o.metodo, 1);
          EXPECT_FALSE(CampoDi(&d, "Coeff. part. carichi accidentali combinazioni sismiche")->isEnabled());
        }
      } else {
        EXPECT_EQ(PulsanteDi(&d, "Inserisci sisma nelle combinazioni di esercizio")->isEnabled(), c.sle);
        // isVisible is true only once the parent window is shown, so Mostra has to come first.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.Spunta(i)->isVisible(), c.spunte[i]) << c.normativa << " " << i;
      }
    }
  }
}

// Saves pictures of the four windows without checking their content. One base and one design
// combination are prepared so that the grids are not empty.
TEST_F(FrmCombinazioni, Immagini) {
  DatiProgetto.normativa = 4;
  NuovaCombinazioneBase(ProgettoCorrente);
  CombinazioniBase[0].AggiungiCondizione(2, 0.7);
  CombinazioniBase[0].principale = 2;
  CombinazioniCalcolo = {CombinazioniBase[0]};
  CombinazioniCalcolo[0].tipo = 1;
  AllineaConteggi(ProgettoCorrente);
  {
    TfrmCombinazioniUtente d(nullptr);
    Mostra(&d);
    SalvaSchermata(&d, "FrmCombinazioniUtente.png");
    PulsanteDi(&d, "Partecipazione")->click();
    ASSERT_NE(frmPartecipazione, nullptr);
    // Shown while the editor is still in scope, since the participation window belongs to it and
    // closes with it.
    Mostra(frmPartecipazione);
    SalvaSchermata(frmPartecipazione, "FrmPartecipazione.png");
  }
  {
    TfrmElencoCombinazioni d(nullptr);
    Mostra(&d);
    SalvaSchermata(&d, "FrmElencoCombinazioni.png");
  }
  // One picture for each page of the options, with fresh default options for each.
  for (int pagina : {0, 1}) {
    OpzioniGenerazione o;
    TfrmOpzGenerazione d(nullptr, pagina, o);
    Mostra(&d);
    SalvaSchermata(&d, pagina == 0 ? "FrmOpzGenerazione0.png" : "FrmOpzGenerazione1.png");
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
