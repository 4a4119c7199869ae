// The reinforcement layout dialogs: layout, generation, type assignment and
// the layer list.
#include <QAbstractButton>
#include <QComboBox>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>


#include "app/GeometriaRinforzi.h"
#include "app/TipologieRinforzi.h"
#include "app/ui/FrmElencoRinforzi.h"
#include "app/ui/FrmGeneraRinf.h"
#include "app/ui/FrmGeomRinforzi.h"
#include "app/ui/FrmSpecRinf.h"
#include "controls/ui/FrmUmisura.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "controls/ui/RadioG.h"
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
#include "support/ui/Radio.h"
#include "support/ui/StampaQString.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class GeomRinforzi : public ::testing::Test {
protected:
  void SetUp() override {
    AggiungiTipologia(NuovaTipologia());
    // Layers at -1 and -2 over the new project's block, 3 m wide and 4 m high.
    TerraArmata.rinforzi.clear();
    for (double y : {-1.0, -2.0}) {
      cRinforzo r;
      r.y = y;
      r.inizio = PointR(0, y);
      r.Lrv = 0.3;
      r.Lro = 1.0;
      TerraArmata.rinforzi.push_back(r);
    }
    TerraArmata.CalcolaRinforzi(-1);
    DatiProgetto.numeroRinforzi = 2;
  }
  void TearDown() override {
    if (frmElencoRinforzi) delete frmElencoRinforzi;
  }
  static TQVEdit* Campo(QWidget* d, const char* etichetta) {
    return qobject_cast<TQVEdit*>(CampoDi(d, QString::fromUtf8(etichetta)));
  }
  static std::vector<double> Quote() {
    std::vector<double> q;
    for (const cRinforzo& r : TerraArmata.rinforzi) q.push_back(r.y);
    return q;
  }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~GeomRinforzi() override { ImpostaRicevitorePrincipale(prima); }
};

// Every opening starts the generation from the reset record; the layers are
// generated over the block by its rules, or refused for a zero spacing.
TEST_F(GeomRinforzi, GeneraSulBlocco) {
  struct Caso {
    const char* nome;
    const char* profondita;
    const char* passoIniziale;
    const char* passoFinale;
    const char* messaggio;
    std::vector<double> quote;
  } casi[] = {
      {"passo 1 da 0.5", "0.5", "1", "1", nullptr, {-0.5, -1.5, -2.5, -3.5}},
      {"passo costante", "0.4", "0.4", "0.4", nullptr, {-0.4, -0.8, -1.2, -1.6, -2.0, -2.4, -2.8, -3.2, -3.6}},
      {"passo iniziale nullo", "0.4", "0", "0.4", "Passo iniziale nullo!!", {-1.0, -2.0}},
      {"passo finale nullo", "0.4", "0.4", "0", "Passo finale nullo!!", {-1.0, -2.0}},
  };
  for (const Caso& c : casi) {
    SetUp();
    box.mostrati.clear();
    ParametriGenerazioneRinforzi.passoIniziale = 0.9;  // from an earlier opening
    TfrmGeomRinforzi d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QString mostrato;
    QuandoAppareModale([&](QWidget* w) {
      mostrato = Campo(w, "Passo iniziale (dall'alto)")->text();
      Digita(Campo(w, "Quota prima fibra dall'alto"), c.profondita);
      Digita(Campo(w, "Passo iniziale (dall'alto)"), c.passoIniziale);
      Digita(Campo(w, "Passo finale"), c.passoFinale);
      PulsanteDi(w, "&Genera")->click();
    });
    d.Genera();
    EXPECT_EQ(mostrato, "0.40") << c.nome;
    const std::vector<double> q = Quote();
    ASSERT_EQ(q.size(), c.quote.size()) << c.nome;
    for (size_t i = 0; i < q.size(); ++i) EXPECT_NEAR(q[i], c.quote[i], 1e-9) << c.nome;
    EXPECT_EQ(DatiProgetto.numeroRinforzi, static_cast<int>(c.quote.size())) << c.nome;
    EXPECT_EQ(d.Griglia()->DataRowCount(), static_cast<int>(c.quote.size())) << c.nome;
    if (c.messaggio) {
      ASSERT_EQ(box.mostrati.size(), 1u) << c.nome;
      EXPECT_EQ(box.mostrati[0].testo, c.messaggio);
    } else {
      EXPECT_TRUE(box.mostrati.empty()) << c.nome;
      EXPECT_NEAR(TerraArmata.rinforzi.back().L, 3.0, 1e-9) << c.nome;
      EXPECT_EQ(TerraArmata.rinforzi.back().Lro, 1.2) << c.nome;
    }
  }
}

// The defined length counts only under the length mode "Definita ": the
// check box is disabled otherwise and a checked box is ignored.
TEST_F(GeomRinforzi, LunghezzaDefinitaSoloInModoDefinito) {
  for (int modo : {0, 1}) {
    DatiProgetto.lunghezzaRinforzi = modo;
    PARAMETRI_GENERAZIONE_RINFORZI p;
    p.lunghezzaDefinita = 1;
    TfrmGeneraRinf g(nullptr, p);
    TQVCheck* definita = nullptr;
    for (TQVCheck* c : g.findChildren<TQVCheck*>()) definita = c;
    ASSERT_NE(definita, nullptr);
    EXPECT_EQ(definita->isEnabled(), modo == 1);
    EXPECT_EQ(GeneraRinforziDaParametri(p), nullptr);
    EXPECT_NEAR(TerraArmata.rinforzi.front().L, modo == 1 ? 1.0 : 3.0, 1e-9) << modo;
  }
}

// Cell edits: a level equal to another layer's or below the foundation keeps
// the old one; another level is taken and every layer recomputed.
TEST_F(GeomRinforzi, ModificaNellaGriglia) {
  struct Caso {
    const char* digitato;
    double y;
  } casi[] = {{"-2", -1.0}, {"-4.5", -1.0}, {"-1.5", -1.5}};
  for (const Caso& c : casi) {
    SetUp();
    TfrmGeomRinforzi d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    ScriviInCella(d.Griglia(), COL_RINF_Y, 1, c.digitato);
    EXPECT_NEAR(TerraArmata.rinforzi[0].y, c.y, 1e-9) << c.digitato;
  }
  EXPECT_TRUE(box.mostrati.empty());
}

// The command copies and compares: cancel restores the layers and the
// options and sends nothing, not even for a field changed meanwhile; accept
// without a change sends nothing; accept with one sends every bit once.
TEST_F(GeomRinforzi, IlComandoRipristinaOAnnuncia) {
  struct Caso {
    const char* nome;
    bool aggiungi;
    bool progetto;  // the calculation type clicked to "Progetto"
    const char* pulsante;
    int rinforzi;
    int tipoCalcolo;
    Messaggi inviati;
  } casi[] = {
      {"accetta senza cambi", false, false, "Accetta", 2, 0, {}},
      {"annulla dopo un rinforzo", true, false, "Annulla", 2, 0, {}},
      {"annulla dopo il tipo di calcolo", false, true, "Annulla", 2, 0, {}},
      {"accetta un rinforzo", true, false, "Accetta", 3, 0, {{MSG_TUTTI, 0}}},
      {"accetta il tipo di calcolo", false, true, "Accetta", 2, 1, {{MSG_TUTTI, 0}}},
  };
  for (const Caso& c : casi) {
    SetUp();
    DatiProgetto.tipoCalcolo = 0;
    principale.ricevuti.clear();
    QuandoAppareModale([&](QWidget* w) {
      if (c.aggiungi) PulsanteDi(w, "Aggiungi")->click();
      if (c.progetto) VoceRadio(w, " TIPO CALCOLO ", "Progetto")->click();
      PulsanteDi(w, c.pulsante)->click();
    });
    EXPECT_EQ(ComandoGeomRinforzi(nullptr), c.pulsante == std::string("Accetta") && !c.inviati.empty()) << c.nome;
    EXPECT_EQ(TerraArmata.NumeroRinforzi(), c.rinforzi) << c.nome;
    EXPECT_EQ(DatiProgetto.numeroRinforzi, c.rinforzi) << c.nome;
    EXPECT_EQ(DatiProgetto.tipoCalcolo, c.tipoCalcolo) << c.nome;
    EXPECT_EQ(principale.ricevuti, c.inviati) << c.nome;
  }
}

// Unsorted levels keep the dialog open with the message.
TEST_F(GeomRinforzi, LivelliNonOrdinatiRifiutati) {
  std::swap(TerraArmata.rinforzi[0], TerraArmata.rinforzi[1]);
  TfrmGeomRinforzi d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  PulsanteDi(&d, "Accetta")->click();
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "I rinforzi vanno definiti con ordinata decrescente");
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.result(), 0);
}

// The design page: the two spacings are put in order when either is left;
// the calculation type switches the pages.
TEST_F(GeomRinforzi, PaginaDiProgetto) {
  TfrmGeomRinforzi d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.Pagine()->currentIndex(), 0);
  VoceRadio(&d, " TIPO CALCOLO ", "Progetto")->click();
  EXPECT_EQ(d.Pagine()->currentIndex(), 1);
  Digita(Campo(&d, "Passo minimo"), "0.5");
  Digita(Campo(&d, "Passo massimo"), "0.3");
  EXPECT_EQ(OpzioniRinforzi.passoMinimo, 0.3);
  EXPECT_EQ(OpzioniRinforzi.passoMassimo, 0.5);
  EXPECT_EQ(Campo(&d, "Passo minimo")->text(), "0.30");
  SalvaSchermata(&d, "FrmGeomRinforziProgetto.png");
  VoceRadio(&d, " TIPO CALCOLO ", "Verifica")->click();
  EXPECT_EQ(d.Pagine()->currentIndex(), 0);
  SalvaSchermata(&d, "FrmGeomRinforzi.png");
}

// "Assegna rinforzo" gives every layer the chosen type.
TEST_F(GeomRinforzi, AssegnaRinforzo) {
  TfrmGeomRinforzi d(nullptr);
  QuandoAppareModale([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Assegna rinforzo");
    auto* tipo = qobject_cast<QComboBox*>(CampoDi(w, "Tipo Rinforzo "));
    ASSERT_NE(tipo, nullptr);
    EXPECT_EQ(tipo->currentIndex(), 0);
    EXPECT_EQ(tipo->count(), 2);
    tipo->setCurrentIndex(1);
    emit tipo->activated(1);
    SalvaSchermata(w, "FrmSpecRinf.png");
    PulsanteDi(w, "OK")->click();
  });
  d.AssegnaRinforzo();
  for (const cRinforzo& r : TerraArmata.rinforzi) EXPECT_EQ(r.tipologia, 1);
}

// The layer list shows the layers, follows the project and the units.
TEST_F(GeomRinforzi, ElencoRinforzi) {
  ComandoElencoRinforzi(nullptr);
  TfrmElencoRinforzi* e = frmElencoRinforzi;
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(e));
  EXPECT_EQ(e->Griglia()->DataRowCount(), 2);
  EXPECT_EQ(e->Griglia()->TestoIntestazione(2), "y[m]");
  QuandoAppareModale([](QWidget* w) {
    VoceRadio(w, "Lunghezza 1", "PIEDI [ft]")->click();
    PulsanteDi(w, "Accetta")->click();
  });
  ComandoUnitaMisura(nullptr);
  EXPECT_EQ(e->Griglia()->TestoIntestazione(2), "y[ft]");
  ResetUnita(UnitaCorrenti);
  DatiProgetto.numeroRinforzi = TerraArmata.AggiungiRinforzo();
  ComandoElencoRinforzi(nullptr);
  EXPECT_EQ(frmElencoRinforzi, e);
  EXPECT_EQ(e->Griglia()->DataRowCount(), 3);
  SalvaSchermata(e, "FrmElencoRinforzi.png");
}

TEST_F(GeomRinforzi, ImmagineGeneraEHelp) {
  HelpRegistrato help;
  TfrmGeomRinforzi d(nullptr);
  PulsanteDi(&d, "Help")->click();
  PARAMETRI_GENERAZIONE_RINFORZI p;
  TfrmGeneraRinf g(nullptr, p);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  PulsanteDi(&g, "Help")->click();
  EXPECT_EQ(help.contesti, (std::vector<int>{23, 24}));
  SalvaSchermata(&g, "FrmGeneraRinf.png");
}

}  // namespace SPAZIO_PROVA
}  // namespace
