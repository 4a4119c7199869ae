/*
 * Covers the list of soils, the soil editor it opens and the fill and colour dialog behind that.
 * The list works on the global Terreni; the editor is modal, so ConEditor queues what happens
 * inside before pressing the button. What gets announced depends on whether the edited soil is in
 * use, and FlagAzzeraModelli reports when the models must be reset as well. Strata and fill layers
 * refer to soils by index, so deleting one has to renumber them.
 */
#include "app/ui/FrmTerreni.h"

#include <QAbstractButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "RiletturaProgetto.h"
#include "app/ui/CampioneFillatura.h"
#include "app/ui/FrmColoreTerreno.h"
#include "app/ui/FrmDefTerreno.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "displacement/ModelloCorrente.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// Finds an edit by its caption; the cast gives null for a widget of another kind.
TQVEdit* Campo(QWidget* d, const QString& etichetta) { return qobject_cast<TQVEdit*>(CampoDi(d, etichetta)); }

// The new project's two soils and a third one; the strata use soils 0 and 1,
// the block's fill soil 0: soil 2 is free.
class FrmTerreni : public ::testing::Test {
protected:
  void SetUp() override {
    Terreni.push_back(Terreni[1]);
    std::strcpy(Terreni[2].nome, "Terreno 3");
    // The vector was extended directly, so the stored counts are brought into line before the list
    // is built from the project.
    AllineaConteggi(ProgettoCorrente);
    ASSERT_GE(Strati.size(), 2u);
    FlagAzzeraModelli = 0;
    lista = new TfrmTerreni(nullptr);
    lista->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(lista));
  }
  void TearDown() override {
    // Deletes through the global, not through lista: one test closes the window, which then
    // destroys itself and clears the global. Deleting null is harmless, while lista would be
    // dangling.
    delete frmTerreni;
    FlagAzzeraModelli = 0;
  }

  // Runs `comando` with `nelEditor` acting on the soil editor it opens.
  void ConEditor(const char* comando, std::function<void(QWidget*)> nelEditor) {
    // The action has to be queued first, because the click returns only when the editor is closed.
    // For the same reason nelEditor must end by closing it.
    QuandoAppareModale(nelEditor);
    PulsanteDi(lista, comando)->click();
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Takes the receiver's place for the test; the destructor puts the old one back before
  // principale is destroyed.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  TfrmTerreni* lista = nullptr;
  ~FrmTerreni() override { ImpostaRicevitorePrincipale(prima); }
};

TEST_F(FrmTerreni, ElencoMostraITerreniEQuelliInUso) {
  EXPECT_EQ(frmTerreni, lista);
  QVGrid* g = lista->Griglia();
  ASSERT_EQ(g->DataRowCount(), 3);
  QVariant v;
  // The callback takes column, then row. Soil 1 is in use and carries a mark after its number,
  // while soil 3 is free and shows the number alone.
  g->OnCellLoaded(g, 1, 1, v);
  EXPECT_EQ(v.toString(), "1 [A]");
  g->OnCellLoaded(g, 1, 3, v);
  EXPECT_EQ(v.toString(), "3");
  g->OnCellLoaded(g, 2, 3, v);
  EXPECT_EQ(v.toString(), "Terreno 3");
  g->OnCellLoaded(g, 5, 1, v);
  EXPECT_EQ(v.toDouble(), 30.0);
  SalvaSchermata(lista, "FrmTerreni.png");
  lista->close();
  QApplication::processEvents();
  // Closing only schedules the deletion, and processEvents alone does not carry it out here, so
  // the pending deferred deletes are sent explicitly.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmTerreni, nullptr);
}

TEST_F(FrmTerreni, AggiungiConfermatoOAnnullato) {
  // The added soil takes its colour from the last one, less 100, so that colour is noted before
  // anything is added.
  const int colore = Terreni[2].colore;
  ConEditor("Aggiungi", [](QWidget* w) { PulsanteDi(w, "Annulla")->click(); });
  // Cancelling must leave no trace of the soil that was being defined: same size, no announcement.
  EXPECT_EQ(Terreni.size(), 3u);
  EXPECT_TRUE(principale.ricevuti.empty());

  ConEditor("Aggiungi", [](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Terreno n\u00B0 4"));
    Digita(Campo(w, "Angolo attrito interno (\u00B0)"), "28");
    PulsanteDi(w, "Accetta")->click();
  });
  ASSERT_EQ(Terreni.size(), 4u);
  EXPECT_EQ(DatiProgetto.numeroTerreni, 4);
  EXPECT_STREQ(Terreni[3].nome, "Terreno 4");
  EXPECT_EQ(Terreni[3].colore, colore - 100);
  EXPECT_EQ(Terreni[3].fi, 28.0);
  EXPECT_EQ(principale.ricevuti, (Messaggi{{MSG_GRAPH | MSG_DATACNG, 0}}));
  EXPECT_EQ(lista->Griglia()->DataRowCount(), 4);
  EXPECT_TRUE(RiapreUguale());
}

// The bits of a confirmed edit; cancelling after several changes restores the soil.
TEST_F(FrmTerreni, ModificaEBits) {
  // riga is the 1-based grid row: row 1 is the soil used by a stratum and the fill, row 3 the free
  // one. The same change of angle sends 15 for the first and only MSG_DATACNG for the second.
  // azzeraModelli is the value expected in FlagAzzeraModelli, which becomes 1 when the elastic
  // modulus of a soil in use changes too.
  struct Caso {
    const char* nome;
    int riga;
    std::function<void(QWidget*)> modifica;
    const char* pulsante;
    Messaggi inviati;
    int azzeraModelli;
  } casi[] = {
      {"annullato", 1, [](QWidget* w) {
         Digita(Campo(w, "Angolo attrito interno (\u00B0)"), "25");
         Digita(Campo(w, "Descrizione"), "Ghiaia");
         // Not left, so cancelling has to undo two finished edits and drop one that is still
         // pending.
         Digita(Campo(w, "Modulo elastico  E"), "100", false);
       }, "Annulla", {}, 0},
      {"nessun cambio", 1, [](QWidget*) {}, "Accetta", {}, 0},
      {"phi di un terreno in uso", 1, [](QWidget* w) { Digita(Campo(w, "Angolo attrito interno (\u00B0)"), "25"); },
       "Accetta", {{15, 0}}, 0},
      {"phi di un terreno libero", 3, [](QWidget* w) { Digita(Campo(w, "Angolo attrito interno (\u00B0)"), "25"); },
       "Accetta", {{MSG_DATACNG, 0}}, 0},
      // Deformability and strength together: results and models both go.
      {"E e phi di un terreno in uso", 1, [](QWidget* w) {
         Digita(Campo(w, "Angolo attrito interno (\u00B0)"), "25");
         Digita(Campo(w, "Modulo elastico  E"), "100", false);
       }, "Accetta", {{15, 0}}, 1},
      {"solo la fillatura", 1, [](QWidget* w) {
         // A third modal level: the colour dialog opens from the editor, so its steps are queued
         // just before the click on the sample.
         QuandoAppareModale([](QWidget* f) {
           QTest::mouseClick(qobject_cast<TfrmColoreTerreno*>(f)->Campioni()[6], Qt::LeftButton);
           PulsanteDi(f, "Accetta")->click();
         });
         QTest::mouseClick(w->findChild<CampioneFillatura*>(), Qt::LeftButton);
       }, "Accetta", {{MSG_DATACNG, 0}}, 0},  // no bits of its own, but the file changes
  };
  for (const Caso& c : casi) {
    // Starts again from a new project for each case, since an accepted edit would otherwise carry
    // over. The third soil has to be added again, and the list, which stays open throughout, is
    // refreshed.
    ChiudiLavoro();
    InizializzaLavoro();
    Terreni.push_back(Terreni[1]);
    AllineaConteggi(ProgettoCorrente);
    lista->Aggiorna();
    const std::vector<uint8_t> primaImmagine = ImmagineProgetto(ProgettoCorrente);
    principale.ricevuti.clear();
    FlagAzzeraModelli = 0;
    lista->Griglia()->SetCurrentDataRow(c.riga);
    ConEditor("Modifica", [&](QWidget* w) {
      c.modifica(w);
      PulsanteDi(w, c.pulsante)->click();
    });
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
    EXPECT_EQ(FlagAzzeraModelli, c.azzeraModelli) << c.nome;
    // The image of the whole project is compared, so a cancelled edit may not leave a difference
    // outside the soil either.
    if (std::string(c.pulsante) == "Annulla") { EXPECT_EQ(ImmagineProgetto(ProgettoCorrente), primaImmagine) << c.nome; }
  }
  // The last case picked the sample with index 6 and its project is still loaded.
  EXPECT_EQ(Terreni[0].fillatura, 6);
  EXPECT_TRUE(RiapreUguale());
}

// A soil needs a name: an empty one is refused and the editor stays open.
TEST_F(FrmTerreni, DescrizioneRichiesta) {
  lista->Griglia()->SetCurrentDataRow(3);
  // Read inside the callback, because the editor no longer exists once ConEditor returns.
  bool aperto = false;
  ConEditor("Modifica", [&](QWidget* w) {
    Digita(Campo(w, "Descrizione"), "");
    PulsanteDi(w, "Accetta")->click();
    aperto = w->isVisible();
    // The refused editor is still open and has to be closed here, or the click that opened it
    // would never return.
    PulsanteDi(w, "Annulla")->click();
  });
  EXPECT_TRUE(aperto);
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Attenzione!! Manca la descrizione del terreno!");
  EXPECT_STREQ(Terreni[2].nome, "Terreno 3");
  EXPECT_TRUE(principale.ricevuti.empty());
}

// The only soil and a soil in use stay; another one goes, and the strata
// and fill layers after it follow it.
TEST_F(FrmTerreni, Elimina) {
  lista->Griglia()->SetCurrentDataRow(2);  // in use by a stratum
  PulsanteDi(lista, "Elimina")->click();
  EXPECT_EQ(Terreni.size(), 3u);
  EXPECT_TRUE(principale.ricevuti.empty());

  // Moves both users of a soil to the third one, which frees the second for deletion.
  Strati[1].terreno = 2;
  TerraArmata.strati[0].terreno = 2;
  lista->Aggiorna();
  lista->Griglia()->SetCurrentDataRow(2);
  PulsanteDi(lista, "Elimina")->click();
  ASSERT_EQ(Terreni.size(), 2u);
  EXPECT_STREQ(Terreni[1].nome, "Terreno 3");
  EXPECT_EQ(Strati[0].terreno, 0);
  // Indices above the deleted one drop by one: the stratum and the fill layer go from 2 to 1 and
  // still mean "Terreno 3", while index 0 stays.
  EXPECT_EQ(Strati[1].terreno, 1);
  EXPECT_EQ(TerraArmata.strati[0].terreno, 1);
  EXPECT_EQ(principale.ricevuti, (Messaggi{{MSG_GRAPH | MSG_DATACNG, 0}}));
  EXPECT_EQ(lista->Griglia()->DataRowCount(), 2);
  EXPECT_TRUE(RiapreUguale());

  Terreni.resize(1);
  // With strata and fill layers gone nothing uses the last soil, so the refusal can only come from
  // its being the only one.
  Strati.clear();
  TerraArmata.strati.clear();
  AllineaConteggi(ProgettoCorrente);
  lista->Aggiorna();
  lista->Griglia()->SetCurrentDataRow(1);
  PulsanteDi(lista, "Elimina")->click();
  EXPECT_EQ(Terreni.size(), 1u);
}

TEST_F(FrmTerreni, EditorControlliEValoriCalcolati) {
  TERRENO t;
  std::strcpy(t.nome, "Sabbia");
  t.fi = 30;
  t.delta = 20;
  t.coesione = 0;
  // The editor works directly on the record it is given, which is why t can be checked after each
  // field without accepting.
  TfrmDefTerreno d(nullptr, 0, &t);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  // Below the wall friction: the wall friction becomes 0.
  Digita(Campo(&d, "Angolo attrito interno (\u00B0)"), "15");
  EXPECT_EQ(t.delta, 0.0);
  EXPECT_EQ(Campo(&d, "Angolo attrito terreno-parete (\u00B0)")->text(), "0.00");
  // The button sets two thirds of the friction angle: 15 gives 10.
  d.findChild<QToolButton*>("CalcolaDelta")->click();
  EXPECT_DOUBLE_EQ(t.delta, 10.0);
  // Above the friction angle: refused.
  Digita(Campo(&d, "Angolo attrito terreno-parete (\u00B0)"), "16");
  ASSERT_EQ(box.mostrati.size(), 1u);
  // The upper limit is the current friction angle, so it moves with the other field.
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [-60.0..15.0]");
  EXPECT_DOUBLE_EQ(t.delta, 10.0);
  box.mostrati.clear();

  // Cohesion is already 0, so with the angle at 0 too the soil has no strength, and accepting is
  // refused with the editor left open.
  Digita(Campo(&d, "Angolo attrito interno (\u00B0)"), "0");
  PulsanteDi(&d, "Accetta")->click();
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Attenzione!! Angolo di attrito e coesione nulli!");
  EXPECT_TRUE(d.isVisible());
  // A small cohesion is enough for the same check to pass.
  Digita(Campo(&d, "Coesione"), "0.1");
  PulsanteDi(&d, "Accetta")->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);

  // Set in the record, not typed, so the button must read them from there: G = 250 / (2 * (1 +
  // 0.25)) = 100.
  t.peso = 1962;
  t.poisson = 0.25;
  t.moduloE = 250;
  d.findChild<QToolButton*>("CalcolaDaE")->click();
  EXPECT_DOUBLE_EQ(t.moduloG, 100);
  EXPECT_EQ(Campo(&d, "Modulo Tangenziale G")->text(), "100.00");
}

TEST_F(FrmTerreni, Immagini) {
  // A copy, so the dialogs below cannot alter the project's soil.
  TERRENO t = Terreni[0];
  TfrmDefTerreno d(nullptr, 0, &t);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  SalvaSchermata(&d, "FrmDefTerreno.png");
  TfrmColoreTerreno f(nullptr, &t.fillatura, &t.colore);
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  SalvaSchermata(&f, "FrmColoreTerreno.png");
  HelpRegistrato help;
  PulsanteDi(lista, "Help")->click();
  PulsanteDi(&d, "Help")->click();
  // The contexts come in the order of the clicks, first the list and then the editor.
  EXPECT_EQ(help.contesti, (std::vector<int>{12, 13}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
