// The displacement windows of the models over a generated wall model and two
// sample models, with results written by the program's own writers: the
// static table, the dynamic table stepped through 1,000 steps, the summary,
// and the change of model through the selector as a user makes it.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include <utility>

#include "controls/FormatoNumeri.h"
#include "controls/ui/QVCombo.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "displacement/GeneraModello.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmRisultatiDinamica.h"
#include "displacement/ui/FrmSpostamentiBlocchi.h"
#include "displacement/ui/FrmSpostamentiDinamica.h"
#include "displacement/ui/PannelloSelettore.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/StatusFile.h"
#include "platform/TipoMsg.h"
#include "support/CartellaTemporanea.h"
#include "support/ui/StampaQString.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/Trova.h"
#include "support/ui/Schermata.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/displacement/ModelloCampione.h"
#include "tests/displacement/ui/FinestreModelloProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
constexpr int PASSI = 1000;

using finestre_modello::Cella;
using finestre_modello::EliminaDifferite;
using finestre_modello::Scegli;

void Premi(QToolButton* b) {
  QTest::mousePress(b, Qt::LeftButton);
  QTest::mouseRelease(b, Qt::LeftButton);
}

class FinestreSpostamenti : public finestre_modello::ProgettoMuro {
protected:
  void SetUp() override {
    AscoltaPrincipale();
    Apri({"Tolmezzo", "Friuli"});

    // Row 0: the wall's double wedge, generated; static and dynamic results,
    // 1,000 steps for the first accelerogram, 20 without forces for the second.
    const cPoligono corpo = meccanismi::DoppioCuneo(muro);
    ASSERT_EQ(GeneraModello(0, 2, 0, &corpo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    cModello& m = *ModelloCorrente;
    righeGenerato = m.nBlocchi() + m.nNodi();
    ASSERT_GT(m.nNodi(), 0);
    m.statica = m.dinamica = 1;
    m.accelerogrammi.Aggiungi(1);
    m.accelerogrammi.Aggiungi(2);
    m.accelerogrammaCorrente = 1;
    const int gdl = 3 * righeGenerato;
    m.spostamenti = Vettore(gdl);
    *m.spostamenti[m.blocchi[0].gdl[0]] = 0.0123;
    ASSERT_EQ(ScriviModello(progetto), 1);
    Scrivi(NomeFileDinamica(progetto, m.ID, 0, 1), campione_modello::FileSpostamenti(PASSI, gdl, 0.01));
    Scrivi(NomeFileDinamica(progetto, m.ID, 1, 1), campione_modello::FileSollecitazioni(m, 3, 0.01));
    Scrivi(NomeFileDinamica(progetto, m.ID, 0, 2), campione_modello::FileSpostamenti(20, gdl, 0.05));
    Elenca(0, 1, 1);

    // Row 1: the small sample model, one accelerogram of 50 steps.
    ElencoModelli.AggiungiModello(2, 0, 1);
    auto piccolo = campione_modello::Modello();
    piccolo->ID = *ElencoModelli.ID[1];
    piccolo->tipo = 2;
    piccolo->superficie = 0;
    piccolo->accelerogrammi.Svuota();
    piccolo->accelerogrammi.Aggiungi(1);
    piccolo->accelerogrammaCorrente = 1;
    Scrivi(NomeFileModello(progetto, piccolo->ID), campione_modello::FileModello(*campione_modello::Geometria(), *piccolo));
    Scrivi(NomeFileDinamica(progetto, piccolo->ID, 0, 1), campione_modello::FileSpostamenti(50, 12, 0.02));
    Elenca(1, 1, 1);

    // Row 2: the sample model with static results only.
    ElencoModelli.AggiungiModello(2, 0, 2);
    piccolo->ID = *ElencoModelli.ID[2];
    piccolo->combinazione = 2;
    piccolo->dinamica = 0;
    Scrivi(NomeFileModello(progetto, piccolo->ID), campione_modello::FileModello(*campione_modello::Geometria(), *piccolo));
    Elenca(2, 1, 0);

    Rendi(0);
  }

  int righeGenerato = 0;
};

TEST_F(FinestreSpostamenti, Statica) {
  ApriSpostamentiBlocchi(nullptr);
  QPointer<TfrmSpostamentiBlocchi> f = frmSpostamentiBlocchi.data();
  ASSERT_TRUE(f);
  Mostra(f);
  EXPECT_EQ(f->windowTitle(), "Spostamenti statica");
  QVGrid* g = f->QVGrid1;
  EXPECT_EQ(g->TestoIntestazione(1), "N°");
  EXPECT_EQ(g->TestoIntestazione(2), "X; Y [m]");
  EXPECT_EQ(g->TestoIntestazione(3), "Ux [cm]");
  EXPECT_EQ(g->TestoIntestazione(4), "Uy [cm]");
  EXPECT_EQ(g->TestoIntestazione(5), "Phi [°]");
  EXPECT_EQ(g->Colonna(3)->Suggerimento, "Spostamenti in direzione X");
  const int blocchi = ModelloCorrente->nBlocchi();
  EXPECT_EQ(g->DataRowCount(), righeGenerato);
  EXPECT_EQ(Cella(g, 3, 1), "1.230000");
  EXPECT_EQ(Cella(g, 1, blocchi + 1), "1");
  EXPECT_EQ(Cella(g, 5, blocchi + 1), "---");
  SalvaSchermata(f, "FrmSpostamentiBlocchi.png");

  // The user chooses the small model: the rows follow it, and the main window is told.
  Scegli(f->Selettore(), 1);
  EXPECT_EQ(ModelloCorrente->nBlocchi(), 2);
  EXPECT_EQ(g->DataRowCount(), 4);
  EXPECT_EQ(Cella(g, 1, 3), "1");
  EXPECT_EQ(Cella(g, 2, 4), "6.00    1.00");
  EXPECT_EQ(Cella(g, 3, righeGenerato), "");
  EXPECT_EQ(ricevitore.messaggi, 1);
  EXPECT_EQ(FlagModelloCambiato, 0);

  // Back to the generated model: its rows again.
  Scegli(f->Selettore(), 0);
  EXPECT_EQ(g->DataRowCount(), righeGenerato);

  // A model without static results closes the window, deleted later.
  ModelloCorrente->statica = 0;
  AggiornaFinestreModello();
  EXPECT_TRUE(f);
  EliminaDifferite();
  EXPECT_FALSE(f);
  EXPECT_EQ(frmSpostamentiBlocchi, nullptr);
}

TEST_F(FinestreSpostamenti, Dinamica) {
  ApriSpostamentiDinamica(nullptr, nullptr);
  QPointer<TfrmSpostamentiDinamica> f = frmSpostamentiDinamica.data();
  ASSERT_TRUE(f);
  Mostra(f);
  f->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  QVGrid* g = f->QVGrid1;
  EXPECT_EQ(f->windowTitle(), "Spostamenti dinamica");
  EXPECT_EQ(f->Panel2->text(), "Accelerogramma  : TOLMEZZO  *  Cuneo_C1_I1");
  EXPECT_EQ(g->TestoIntestazione(2), "Ux [cm]");
  EXPECT_EQ(g->TestoIntestazione(4), "Phi [°]");
  EXPECT_EQ(g->DataRowCount(), righeGenerato);
  EXPECT_EQ(f->Label2->text(), "Spostamenti max/min(cm)  50.000(0.000)/-50.000(0.000)");
  EXPECT_EQ(f->Label3->text(), "Numero passi  1000");
  EXPECT_EQ(f->Label1->text(), "Spost. max/min(cm) passo 0.000/0.000");
  EXPECT_FALSE(f->messaggio->isVisible());

  // Forward and back; "<<" at step 0 goes to the last step, ">>" there does nothing.
  Premi(f->SpeedButton2);
  Premi(f->SpeedButton2);
  EXPECT_EQ(f->Passi().Passo(), 2);
  EXPECT_EQ(Cella(g, 2, 1), "0.200000");  // 0.002 m
  EXPECT_EQ(f->QVEdit1->text(), "0.0200");
  Premi(f->SpeedButton1);
  Premi(f->SpeedButton1);
  Premi(f->SpeedButton1);
  EXPECT_EQ(f->Passi().Passo(), PASSI - 1);
  EXPECT_EQ(f->Label1->text(), "Spost. max/min(cm) passo 99900.000/-99900.000");
  Premi(f->SpeedButton2);
  EXPECT_EQ(f->Passi().Passo(), PASSI - 1);
  EXPECT_EQ(Cella(g, 4, righeGenerato), "---");

  // Typed times.
  const std::pair<const char*, int> tempi[] = {{"-1", 0}, {"5000", PASSI - 1}, {"0.054", 6}};
  for (auto [testo, passo] : tempi) {
    Digita(f->QVEdit1, testo);
    EXPECT_EQ(f->Passi().Passo(), passo) << testo;
  }
  EXPECT_EQ(f->QVEdit1->text(), "0.0600");
  SalvaSchermata(f, "FrmSpostamentiDinamica.png");

  // The graphics window's step.
  SpostamentiDinamicaMostraPasso(0);
  EXPECT_EQ(f->Passi().Passo(), 0);
  SpostamentiDinamicaMostraPasso(40);

  // Another model through the selector: its rows and its history, the step kept.
  Scegli(f->Selettore(), 1);
  EXPECT_EQ(g->DataRowCount(), 4);
  EXPECT_EQ(f->Label3->text(), "Numero passi  50");
  EXPECT_EQ(f->Passi().Passo(), 40);
  EXPECT_EQ(Cella(g, 2, 1), "4.000000");
  EXPECT_EQ(f->Panel2->text(), "Accelerogramma  : TOLMEZZO  *  Cuneo_C2_I1");

  // Its file gone: nothing of before stays on screen, and the window says why.
  fs::remove(NomeFileDinamica(progetto, ModelloCorrente->ID, 0, 1));
  f->Aggiorna(-1);
  EXPECT_EQ(Cella(g, 2, 1), "--");
  EXPECT_EQ(Cella(g, 4, 1), "--");
  EXPECT_EQ(f->Label3->text(), "Numero passi  --");
  EXPECT_EQ(f->Label1->text(), "Spost. max/min(cm) passo --/--");
  EXPECT_TRUE(f->messaggio->isVisible());
  EXPECT_TRUE(f->messaggio->text().startsWith("Impossibile aprire il file dei risultati dinamici"));
  SalvaSchermata(f, "FrmSpostamentiDinamicaIlleggibile.png");
  Premi(f->SpeedButton1);
  EXPECT_EQ(f->Passi().Passo(), 0);

  // A model without dynamic results closes the window.
  Rendi(2);
  AggiornaFinestreModello();
  EliminaDifferite();
  EXPECT_FALSE(f);
  EXPECT_EQ(frmSpostamentiDinamica, nullptr);
}

TEST_F(FinestreSpostamenti, SintesiDinamica) {
  {
    TfrmRisultatiDinamica d(nullptr);
    Mostra(&d);
    EXPECT_EQ(d.windowTitle(), "Risultati dinamica  * Cuneo_C1_I1");
    EXPECT_EQ(d.valori[0]->text(), "NEWMARK");
    EXPECT_EQ(d.valori[1]->text(), "1000");
    EXPECT_EQ(d.valori[2]->text(), "0.01");
    EXPECT_EQ(d.valori[3]->text(), "0.00000");
    EXPECT_EQ(d.valori[4]->text(), "2");
    EXPECT_EQ(d.valori[6]->text(), "50.000");
    EXPECT_EQ(d.valori[7]->text(), "0.0000 sec");
    EXPECT_EQ(d.valori[10]->text(), "321.00");
    EXPECT_EQ(d.Label27->text(), "[2]");
    EXPECT_EQ(d.Label26->text(), "TOLMEZZO");
    EXPECT_TRUE(d.SpeedButton2->isEnabled());
    EXPECT_FALSE(d.messaggio->isVisible());
    SalvaSchermata(&d, "FrmRisultatiDinamica.png");

    // The second accelerogram has no forces file: its values are cleared, and said so.
    d.SpeedButton2->click();
    EXPECT_EQ(ModelloCorrente->accelerogrammaCorrente, 2);
    EXPECT_EQ(d.Label26->text(), "FRIULI");
    EXPECT_EQ(d.valori[1]->text(), "20");
    EXPECT_EQ(d.valori[2]->text(), "0.05");
    EXPECT_EQ(d.valori[10]->text(), "--");
    EXPECT_EQ(d.valori[5]->text(), "--");
    EXPECT_TRUE(d.messaggio->isVisible());
    SalvaSchermata(&d, "FrmRisultatiDinamicaSenzaForze.png");
    d.SpeedButton2->click();  // from the last to the first
    EXPECT_EQ(ModelloCorrente->accelerogrammaCorrente, 1);
    d.SpeedButton1->click();  // never before the first
    EXPECT_EQ(ModelloCorrente->accelerogrammaCorrente, 1);
  }
  EXPECT_EQ(frmRisultatiDinamica, nullptr);

  // One accelerogram: "[1]" and no arrows; the entry runs it modally.
  Rendi(1);
  bool visto = false;
  QuandoAppareModale([&](QWidget* w) {
    auto* d = qobject_cast<TfrmRisultatiDinamica*>(w);
    ASSERT_NE(d, nullptr);
    visto = true;
    EXPECT_EQ(frmRisultatiDinamica, d);
    EXPECT_EQ(d->Label27->text(), "[1]");
    EXPECT_FALSE(d->SpeedButton1->isEnabled());
    EXPECT_FALSE(d->SpeedButton2->isEnabled());
    EXPECT_EQ(d->valori[1]->text(), "50");
    PulsanteDi(d, "Chiudi")->click();
  });
  ApriRisultatiDinamica(nullptr);
  EXPECT_TRUE(visto);
  EXPECT_EQ(frmRisultatiDinamica, nullptr);
}

}  // namespace SPAZIO_PROVA
}  // namespace
