// The main window's commands of the displacement models: "Gestione Modelli"
// under its rule, the items of "Risultati Spostamenti", the refresh of the
// model windows and of the graphics window's model views after another model
// became current, and their closing when the models or the results are
// discarded.
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QToolBar>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "controls/ui/QVGrid.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmChart.h"
#include "displacement/ui/FrmGestioneModelli.h"
#include "displacement/ui/FrmRisultatiModello.h"
#include "displacement/ui/FrmSpostamentiBlocchi.h"
#include "displacement/ui/GraficaModello.h"
#include "drawing/StatoGrafica.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoDati.h"
#include "platform/Messaggi.h"
#include "platform/TipoMsg.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/StatoFile.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Griglia.h"
#include "support/ui/Schermata.h"
#include "tests/displacement/RisultatiModelloCompleti.h"
#include "tests/displacement/TreModelliMuro.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

void EliminaDifferite() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class ComandiModelli : public ::testing::Test {
protected:
  void SetUp() override {
    AboutMostrato = 1;
    AzzeraStatoFile();
    finestra = std::make_unique<TfrmMain>();
    meccanismi::ApriMuro(muro);
    NomeFileProgetto = StatusFile.percorsoFile = dir / "muro.vlm";
    IndiceModelloCorrente = -1;
    tre_modelli::Meccanismi(muro);
    DatiProgetto = DatiAllineati(ProgettoCorrente);
    DatiProgetto.risultatiPresenti = 1;
  }
  void TearDown() override {
    ChiudiFinestreModello();
    EliminaDifferite();
    finestra.reset();
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    IndiceModelloCorrente = -1;
    AzzeraStatoFile();
  }
  QAction* Azione(const char* nome) const { return finestra->Azione(nome); }
  // As a user: only an enabled command runs.
  void Esegui(const char* nome) {
    ASSERT_TRUE(Abilitata(nome)) << nome;
    Azione(nome)->trigger();
  }
  bool Abilitata(const char* nome) {
    finestra->AggiornaStatoComandi();
    return Azione(nome)->isEnabled();
  }

  ProgettoAperto aperto;
  UnitaIniziali unita;
  MessaggiRegistrati messaggi;
  CartellaTemporanea dir;
  meccanismi::Muro muro;
  std::unique_ptr<TfrmMain> finestra;
};

TEST_F(ComandiModelli, GestioneERisultatiSpostamenti) {
  // "Gestione Modelli" follows its rule: thrust structures with results.
  EXPECT_TRUE(Abilitata("GestioneModelli1"));
  DatiProgetto.risultatiPresenti = 0;
  EXPECT_FALSE(Abilitata("GestioneModelli1"));
  DatiProgetto.risultatiPresenti = 1;
  DatiProgetto.tipoStruttura = 2;
  EXPECT_FALSE(Abilitata("GestioneModelli1"));
  DatiProgetto.tipoStruttura = 0;
  Esegui("GestioneModelli1");
  QPointer<TfrmGestioneModelli> g = frmGestioneModelli.data();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->parentWidget(), finestra.get());
  g->Button5->click();
  ASSERT_EQ(g->QVGrid1->DataRowCount(), 3);
  EXPECT_EQ(DatiModificati, 1);
  tre_modelli::ScriviStatica(0, {.fasi = 1});
  ElencoModelli.RisultatiPresenti = 1;

  // The static items need a current model with static results.
  Mostra(g);
  ClicCella(g->QVGrid1, 1, 1);
  EXPECT_TRUE(finestra->Menu("MenuRisultatiSpostamenti")->menuAction()->isEnabled());
  ASSERT_TRUE(Abilitata("SpostamentiStatica1"));
  EXPECT_FALSE(Abilitata("SintesiDinamica1"));
  EXPECT_FALSE(Abilitata("Autovalori1"));
  Esegui("SintesiStatica1");
  Esegui("SpostamentiStatica1");
  QPointer<TfrmRisultatiModello> r = frmRisultatiModello.data();
  QPointer<TfrmSpostamentiBlocchi> s = frmSpostamentiBlocchi.data();
  ASSERT_TRUE(r);
  ASSERT_TRUE(s);
  EXPECT_EQ(r->Label6->text(), "-1.230");

  // Another model became current: the open model windows follow, and the
  // project is not marked modified.
  DatiModificati = 0;
  ModelloCorrente->risultati->minFase1.x = -0.5;
  FlagModelloCambiato = 1;
  InviaTipoMsg(0);
  EXPECT_EQ(r->Label6->text(), "-50.000");
  EXPECT_EQ(FlagModelloCambiato, 0);
  EXPECT_EQ(DatiModificati, 0);

  // "Chiudi risultati" closes the model windows, the manager among them.
  Esegui("Chiudirisultati1");
  EliminaDifferite();
  EXPECT_FALSE(r);
  EXPECT_FALSE(s);
  EXPECT_FALSE(g);

  // Without a current model "Sintesi" opens nothing.
  LiberaModelloCorrente();
  Azione("SintesiStatica1")->trigger();
  EXPECT_EQ(frmRisultatiModello, nullptr);
}

TEST_F(ComandiModelli, AzzeraModelliEAnalisiChiudonoLeFinestre) {
  Esegui("GestioneModelli1");
  ASSERT_TRUE(frmGestioneModelli);
  frmGestioneModelli->Button5->click();
  tre_modelli::ScriviStatica(0, {.fasi = 1});
  ApriRisultatiModello(finestra.get());
  QPointer<TfrmGestioneModelli> g = frmGestioneModelli.data();
  QPointer<TfrmRisultatiModello> r = frmRisultatiModello.data();
  ASSERT_TRUE(g && r);
  messaggi.Rispondi(IDYES);  // "Azzerare i modelli presenti ?"
  Esegui("Azzeramodelli1");
  EliminaDifferite();
  EXPECT_FALSE(g);
  EXPECT_FALSE(r);
  EXPECT_EQ(ElencoModelli.ID.Numero(), 0);
  EXPECT_EQ(ModelloCorrente, nullptr);

  // Discarded results close the manager too.
  Esegui("GestioneModelli1");
  g = frmGestioneModelli.data();
  ASSERT_TRUE(g);
  InviaTipoMsg(MSG_AZZERAANA);
  EliminaDifferite();
  EXPECT_FALSE(g);
}

// The graphics window open on the section when "Genera modelli default"
// makes a model current: its "Modello" view is offered at once and shows
// that model, without another view pressed first.
TEST_F(ComandiModelli, LaGraficaSegueIModelliGenerati) {
  InstallaGraficaModello();
  Esegui("Grafica1");
  ASSERT_TRUE(frmGrafica);
  frmGrafica->parentWidget()->showNormal();
  frmGrafica->parentWidget()->resize(1000, 700);
  QAction* modello = frmGrafica->findChild<QAction*>("btModello");
  ASSERT_TRUE(modello);
  EXPECT_FALSE(modello->isEnabled());
  Esegui("GestioneModelli1");
  ASSERT_TRUE(frmGestioneModelli);
  frmGestioneModelli->Button5->click();
  ASSERT_TRUE(ModelloCorrente);
  EXPECT_TRUE(modello->isEnabled());
  EXPECT_EQ(frmGrafica->findChild<QLabel*>("PanelMod")->text(), QString::fromStdString(ModelloCorrente->Descrizione()));
  SalvaSchermata(frmGrafica, "grafica_dopo_generazione.png");
  modello->trigger();
  EXPECT_EQ(frmGrafica->GetVista(), 12);
  SalvaSchermata(frmGrafica, "grafica_modello_generato.png");
}

// The graphics window's result views follow the current model. Another model
// made current without the results of the view shown, in the model manager
// or with the window's own "<" and ">", takes the window back to the model
// view, and the commands of the static and dynamic bands are off: "Andamento
// spostamenti" opens no empty chart. A model with those results has them on
// again.
TEST_F(ComandiModelli, LeVisteDeiRisultatiSeguonoIlModelloCorrente) {
  InstallaGraficaModello();
  finestra->show();
  Esegui("GestioneModelli1");
  const QPointer<TfrmGestioneModelli> g = frmGestioneModelli.data();
  ASSERT_TRUE(g);
  g->Button5->click();
  ASSERT_EQ(ElencoModelli.ID.Numero(), 3);
  messaggi.mostrati.clear();  // the models generated
  // The first model with static, modal and dynamic results; the second with none.
  IndiceModelloCorrente = 0;
  const TPOINT3D k = *ElencoModelli.Chiavi[0];
  PreparaModello(k.x, k.y, k.z);
  ASSERT_TRUE(ModelloCorrente);
  ASSERT_NO_FATAL_FAILURE(risultati_completi::Scrivi(NomeFileProgetto, 0, 20));
  ElencoModelli.RisultatiPresenti = 1;
  const int primo = *ElencoModelli.ID[0], secondo = *ElencoModelli.ID[1];
  auto scegli = [&](int riga) {
    ClicCella(g->QVGrid1, 1, riga + 1);
    EliminaDifferite();
  };
  scegli(0);
  ASSERT_EQ(ModelloCorrente->ID, primo);

  Esegui("Grafica1");
  ASSERT_TRUE(frmGrafica);
  frmGrafica->parentWidget()->showNormal();
  frmGrafica->parentWidget()->resize(1000, 700);
  auto azione = [](const char* nome) {
    QAction* a = frmGrafica->findChild<QAction*>(nome);
    EXPECT_TRUE(a) << nome;
    return a;
  };
  auto abilitati = [&](const std::vector<const char*>& nomi, bool si) {
    for (const char* n : nomi) EXPECT_EQ(azione(n)->isEnabled(), si) << n;
  };
  const std::vector<const char*> dinamica = {"btDinamica",  "btSpostaDin",   "btSforziDin",
                                                       "btTensIntDin", "btRisDinamica", "btIntinamica",
                                                       "btAndamentoSpostamenti"};
  const std::vector<const char*> statica = {"btStatica",    "btSpostatica", "btSforziStat",
                                                      "btTensIntSta", "btRisStatica", "btIntStatica"};
  auto tornatoAlModello = [&] {
    EXPECT_EQ(frmGrafica->GetVista(), VISTA_MODELLO);
    EXPECT_EQ(frmGrafica->Famiglia(), FAMIGLIA_NESSUNA);
    EXPECT_TRUE(azione("btModello")->isChecked());
    for (const char* banda : {"ToolBarR2", "ToolBarR3"})
      EXPECT_FALSE(frmGrafica->findChild<QToolBar*>(banda)->isVisibleTo(frmGrafica)) << banda;
  };

  // The dynamic view of the first model, its commands on.
  ASSERT_TRUE(azione("btDinamica")->isEnabled());
  azione("btDinamica")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_SPOSTAMENTI_DINAMICI);
  abilitati(dinamica, true);
  SalvaSchermata(frmGrafica, "grafica_dinamica_primo_modello.png");

  // The second model, chosen in the model manager: back to the model view,
  // the dynamic commands off, and "Andamento spostamenti" pressed anyway opens nothing.
  scegli(1);
  ASSERT_EQ(ModelloCorrente->ID, secondo);
  tornatoAlModello();
  abilitati(dinamica, false);
  abilitati(statica, false);
  EXPECT_FALSE(azione("VisualizzaSequenza1")->isVisible());
  azione("btAndamentoSpostamenti")->trigger();
  EliminaDifferite();
  EXPECT_FALSE(frmChart);
  SalvaSchermata(frmGrafica, "grafica_secondo_modello_senza_dinamica.png");

  // The first again, with the window's "<": the commands on, the chart drawn.
  azione("btModPrec")->trigger();
  EliminaDifferite();
  ASSERT_EQ(ModelloCorrente->ID, primo);
  EXPECT_EQ(frmGrafica->GetVista(), VISTA_MODELLO);
  abilitati(dinamica, true);
  abilitati(statica, true);
  azione("btDinamica")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_SPOSTAMENTI_DINAMICI);
  azione("btAndamentoSpostamenti")->trigger();
  ASSERT_TRUE(frmChart);
  EXPECT_FALSE(frmChart->Grafico()->series().isEmpty());

  // The static view alike, the second model chosen with ">": the chart of
  // the first goes with it.
  azione("btStatica")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_SPOSTAMENTI_STATICI);
  azione("btModSucc")->trigger();
  EliminaDifferite();
  ASSERT_EQ(ModelloCorrente->ID, secondo);
  tornatoAlModello();
  abilitati(statica, false);
  EXPECT_FALSE(frmChart);

  // The modes alike, the second model chosen in the model manager.
  scegli(0);
  azione("btModale")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_MODI);
  scegli(1);
  tornatoAlModello();
  EXPECT_FALSE(azione("btModale")->isEnabled());
  EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati.front().testo;
}

}  // namespace SPAZIO_PROVA
}  // namespace
