// The reinforcement type windows: the list, the type editor, the diagram editor.
#include <QAbstractButton>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cstring>

#include "app/TipologieRinforzi.h"
#include "app/ui/FrmDiagramma.h"
#include "app/ui/FrmElencoTipiRinforzi.h"
#include "app/ui/FrmTipoRinforzo.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "platform/ModificaProtetta.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/Griglia.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class TipiRinforzi : public ::testing::Test {
protected:
  void SetUp() override {
    // Three types; the block's layers use the second.
    AggiungiTipologia(NuovaTipologia());
    AggiungiTipologia(NuovaTipologia());
    TerraArmata.rinforzi.clear();
    for (double y : {-1.0, -2.0}) {
      cRinforzo r;
      r.y = y;
      r.tipologia = 1;
      TerraArmata.rinforzi.push_back(r);
    }
  }
  void TearDown() override {
    if (frmElencoTipiRinforzi) delete frmElencoTipiRinforzi;
  }
  TQVEdit* Campo(QWidget* d, const char* etichetta) {
    return qobject_cast<TQVEdit*>(CampoDi(d, QString::fromUtf8(etichetta)));
  }
  // The list, shown, on the data row r.
  TfrmElencoTipiRinforzi* Elenco(int r) {
    ComandoElencoTipiRinforzi(nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frmElencoTipiRinforzi));
    ClicCella(frmElencoTipiRinforzi->Griglia(), 2, r);
    EXPECT_EQ(frmElencoTipiRinforzi->Griglia()->CurrentDataRow(), r);
    return frmElencoTipiRinforzi;
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~TipiRinforzi() override { ImpostaRicevitorePrincipale(prima); }
};

// "Aggiungi" opens the editor on a new type named after the count; accepted,
// it joins the list without a change message; cancelled, it is dropped.
TEST_F(TipiRinforzi, AggiungiUnTipo) {
  TfrmElencoTipiRinforzi* e = Elenco(1);
  EXPECT_EQ(e->Griglia()->DataRowCount(), 3);
  QString nome;
  QuandoAppareModale([&](QWidget* w) {
    nome = Campo(w, "Descrizione")->text();
    // Typed and accepted without leaving the field: the allowed strength follows all the same.
    Digita(Campo(w, "LTDS: Resistenza di Progetto Lungo Termine "), "5000", false);
    PulsanteDi(w, "Accetta")->click();
  });
  PulsanteDi(e, "Aggiungi")->click();
  EXPECT_EQ(nome, "Rinforzo 4");
  ASSERT_EQ(TipologieRinforzo.size(), 4u);
  EXPECT_EQ(DatiProgetto.numeroTipologie, 4);
  EXPECT_STREQ(TipologieRinforzo[3].nome, "Rinforzo 4");
  EXPECT_EQ(TipologieRinforzo[3].LTDS, 5000.0);
  EXPECT_NEAR(TipologieRinforzo[3].LTDSP, ResistenzaAmmissibile(TipologieRinforzo[3]), 1e-9);
  EXPECT_EQ(e->Griglia()->DataRowCount(), 4);
  EXPECT_TRUE(principale.ricevuti.empty());

  QuandoAppareModale([&](QWidget* w) { PulsanteDi(w, "Annulla")->click(); });
  PulsanteDi(e, "Aggiungi")->click();
  EXPECT_EQ(TipologieRinforzo.size(), 4u);
}

// An accepted edit is stored with its bits: a new name sends 2 only, even for
// a type in use; a new LTDS of a type in use sends 15; no change sends nothing.
TEST_F(TipiRinforzi, ModificaUnTipo) {
  struct Caso {
    const char* nome;
    int riga;
    const char* etichetta;
    const char* digitato;
    const char* pulsante;
    Messaggi inviati;
  } casi[] = {
      {"nome, in uso", 2, "Descrizione", "Geogriglia", "Accetta", {{MSG_DATACNG, 0}}},
      {"LTDS, in uso", 2, "LTDS: Resistenza di Progetto Lungo Termine ", "4500", "Accetta", {{MSG_TUTTI, 0}}},
      {"LTDS, non in uso", 3, "LTDS: Resistenza di Progetto Lungo Termine ", "4500", "Accetta", {{MSG_DATACNG, 0}}},
      {"annullato", 2, "LTDS: Resistenza di Progetto Lungo Termine ", "4500", "Annulla", {}},
  };
  for (const Caso& c : casi) {
    const cTipologiaRinforzo prima = TipologieRinforzo[static_cast<size_t>(c.riga - 1)];
    principale.ricevuti.clear();
    TfrmElencoTipiRinforzi* e = Elenco(c.riga);
    QuandoAppareModale([&](QWidget* w) {
      Digita(Campo(w, c.etichetta), c.digitato);
      PulsanteDi(w, c.pulsante)->click();
    });
    PulsanteDi(e, "Modifica")->click();
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
    const cTipologiaRinforzo& dopo = TipologieRinforzo[static_cast<size_t>(c.riga - 1)];
    EXPECT_EQ(dopo == prima && std::strcmp(dopo.nome, prima.nome) == 0, c.inviati.empty()) << c.nome;
    TipologieRinforzo[static_cast<size_t>(c.riga - 1)] = prima;
  }
}

// The main window hears of an accepted edit with the row already stored, so
// whatever it does on the message sees the new type.
TEST_F(TipiRinforzi, LaRigaESalvataPrimaDelMessaggio) {
  struct Osservatore : RicevitoreTipoMsg {
    double ltds = 0;
    void RiceviTipoMsg(int, int) override { ltds = TipologieRinforzo[1].LTDS; }
  } osservatore;
  ImpostaRicevitorePrincipale(&osservatore);
  TfrmElencoTipiRinforzi* e = Elenco(2);
  QuandoAppareModale([&](QWidget* w) {
    Digita(Campo(w, "LTDS: Resistenza di Progetto Lungo Termine "), "4500");
    PulsanteDi(w, "Accetta")->click();
  });
  PulsanteDi(e, "Modifica")->click();
  ImpostaRicevitorePrincipale(&principale);
  EXPECT_EQ(osservatore.ltds, 4500.0);
}

// A double click on a row opens that type.
TEST_F(TipiRinforzi, DoppioClicApreIlTipo) {
  TfrmElencoTipiRinforzi* e = Elenco(1);
  QString nome;
  QuandoAppareModale([&](QWidget* w) {
    nome = Campo(w, "Descrizione")->text();
    PulsanteDi(w, "Annulla")->click();
  });
  QTest::mouseDClick(e->Griglia()->viewport(), Qt::LeftButton, Qt::NoModifier,
                     e->Griglia()->RettangoloCella(2, 2).center());
  QApplication::processEvents();
  EXPECT_EQ(nome, "Rinforzo 2");
  EXPECT_TRUE(principale.ricevuti.empty());
}

// A type in use is refused with the message; one not in use goes, with every
// change bit; the last type stays without a word.
TEST_F(TipiRinforzi, EliminaUnTipo) {
  TfrmElencoTipiRinforzi* e = Elenco(2);
  PulsanteDi(e, "Elimina")->click();
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Il rinforzo \u00E8 utilizzato nella terra armata.\nImpossibile cancellarlo.");
  EXPECT_EQ(TipologieRinforzo.size(), 3u);
  EXPECT_TRUE(principale.ricevuti.empty());

  ClicCella(e->Griglia(), 2, 1);
  PulsanteDi(e, "Elimina")->click();
  EXPECT_EQ(TipologieRinforzo.size(), 2u);
  EXPECT_EQ(e->Griglia()->DataRowCount(), 2);
  EXPECT_EQ(TerraArmata.rinforzi[0].tipologia, 0);  // the type they use moved up
  EXPECT_EQ(principale.ricevuti, (Messaggi{{MSG_TUTTI, 0}}));

  TerraArmata.rinforzi.clear();
  PulsanteDi(e, "Elimina")->click();
  PulsanteDi(e, "Elimina")->click();
  EXPECT_EQ(TipologieRinforzo.size(), 1u);
  EXPECT_EQ(box.mostrati.size(), 1u);
}

// The rows follow the project in use: a new project with one type shows one
// row once the window is shown again.
TEST_F(TipiRinforzi, LElencoSegueIlProgetto) {
  TfrmElencoTipiRinforzi* e = Elenco(3);
  EXPECT_EQ(e->Griglia()->DataRowCount(), 3);
  ChiudiLavoro();
  InizializzaLavoro();
  ComandoElencoTipiRinforzi(nullptr);
  EXPECT_EQ(frmElencoTipiRinforzi, e);  // shown again, not duplicated
  EXPECT_EQ(e->Griglia()->DataRowCount(), 1);
  PulsanteDi(e, "Elimina")->click();  // the stale third row no longer exists
  EXPECT_EQ(TipologieRinforzo.size(), 1u);
  SalvaSchermata(e, "FrmElencoTipiRinforzi.png");
  e->close();
  QApplication::processEvents();
  EXPECT_EQ(frmElencoTipiRinforzi, nullptr);
}

// LTDS 4000 with factors 1.0, 1.1, 1.0, 1.2 allows 4000 / 1.32, shown as the
// fields are left; a double click on "Descrizione" names the type by its LTDS.
TEST_F(TipiRinforzi, EditorDelTipo) {
  cTipologiaRinforzo t;
  TfrmTipoRinforzo d(nullptr, t);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  Digita(Campo(&d, "LTDS: Resistenza di Progetto Lungo Termine "), "4000");
  const std::pair<const char*, const char*> fattori[] = {{"FS danni giunzione", "1.0"},
                                                         {"FS danni chimico", "1.1"},
                                                         {"FS danni biologico", "1.0"},
                                                         {"FS danni ambientali", "1.2"}};
  for (const auto& [etichetta, valore] : fattori) Digita(Campo(&d, etichetta), valore);
  EXPECT_NEAR(t.LTDSP, 4000 / 1.32, 1e-9);
  EXPECT_EQ(Campo(&d, "Resistenza di Progetto Lungo Termine Ammissibile: ")->text(), "3030.30");
  QLabel* descrizione = nullptr;
  for (QLabel* l : d.findChildren<QLabel*>())
    if (l->text() == "Descrizione") descrizione = l;
  ASSERT_NE(descrizione, nullptr);
  QTest::mouseDClick(descrizione, Qt::LeftButton);
  EXPECT_STREQ(t.nome, "rinforzo LTDS=4000.00");
  EXPECT_EQ(Campo(&d, "Descrizione")->text(), "rinforzo LTDS=4000.00");
  SalvaSchermata(&d, "FrmTipoRinforzo.png");

  // The diagram editor: "Annulla" puts the points back.
  const LPointR punti = t.diagrammaForzaDeformazione;
  QuandoAppareModale([](QWidget* w) {
    PulsanteDi(w, "Aggiungi punto")->click();
    PulsanteDi(w, "Annulla")->click();
  });
  d.DefinisciDiagramma();
  EXPECT_TRUE(t.diagrammaForzaDeformazione == punti);
  QuandoAppareModale([](QWidget* w) {
    PulsanteDi(w, "Aggiungi punto")->click();
    PulsanteDi(w, "Accetta")->click();
  });
  d.DefinisciDiagramma();
  EXPECT_EQ(t.diagrammaForzaDeformazione.Numero(), punti.Numero() + 1);
}

// Points added, typed in the grid (force in T/m, strain in %) and deleted;
// the chart follows in list order.
TEST_F(TipiRinforzi, EditorDelDiagramma) {
  UnitaCorrenti.F1 = 1;  // T
  LPointR punti;
  TfrmDiagramma d(nullptr, DIAGRAMMA_FORZA_DEFORMAZIONE, punti);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  PulsanteDi(&d, "Aggiungi punto")->click();
  ASSERT_EQ(punti.Numero(), 1);
  EXPECT_EQ(*punti[0], PointR(0, 0));
  ScriviInCella(d.Griglia(), 2, 1, "4");     // F: 4 T/m
  ScriviInCella(d.Griglia(), 3, 1, "10");    // w %
  EXPECT_EQ(*punti[0], PointR(10, 4000));
  PulsanteDi(&d, "Aggiungi punto")->click();
  ASSERT_EQ(punti.Numero(), 2);
  EXPECT_NEAR(punti[1]->x, 10.2, 1e-12);
  EXPECT_EQ(punti[1]->y, 5000.0);
  EXPECT_EQ(d.Griglia()->DataRowCount(), 2);
  ASSERT_EQ(d.Serie()->count(), 2);
  EXPECT_EQ(d.Serie()->at(1), QPointF(10.2, 5.0));
  EXPECT_NEAR(d.AsseForze()->max(), 5.5, 1e-12);
  EXPECT_EQ(d.AsseForze()->titleText(), "Forza [T/m]");
  SalvaSchermata(&d, "FrmDiagramma.png");
  ClicCella(d.Griglia(), 2, 1);
  PulsanteDi(&d, "Elimina punto")->click();
  ASSERT_EQ(punti.Numero(), 1);
  EXPECT_EQ(punti[0]->y, 5000.0);
  EXPECT_EQ(d.Serie()->count(), 1);
  PulsanteDi(&d, "Elimina punto")->click();
  PulsanteDi(&d, "Elimina punto")->click();  // nothing left to delete
  EXPECT_TRUE(punti.Vuota());
}

TEST_F(TipiRinforzi, Help) {
  HelpRegistrato help;
  TfrmElencoTipiRinforzi* e = Elenco(1);
  PulsanteDi(e, "Help")->click();
  cTipologiaRinforzo t;
  TfrmTipoRinforzo d(nullptr, t);
  PulsanteDi(&d, "Help")->click();
  LPointR punti;
  TfrmDiagramma g(nullptr, DIAGRAMMA_FORZA_DEFORMAZIONE, punti);
  PulsanteDi(&g, "Help")->click();
  EXPECT_EQ(help.contesti, (std::vector<int>{16, 17, 18}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
