// The reinforcement-force and interface-stress windows of the models over a
// generated wall model and the small sample model, with results written by
// the program's own writers (static results and 1,000 dynamic steps): both
// variants of each open at once, stepped forward and back, and the change of
// model through the selector as a user makes it.
#include <QApplication>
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
#include "displacement/ui/FrmSforziRinforziModello.h"
#include "displacement/ui/FrmTensioniInterfacce.h"
#include "displacement/ui/PannelloSelettore.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/StatusFile.h"
#include "support/CartellaTemporanea.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Schermata.h"
#include "support/ui/StampaQString.h"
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

// The user clicks data row r.
void Clicca(QVGrid* g, int r) {
  g->scrollTo(g->model()->index(r, 1));
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->RettangoloCella(1, r).center());
}

QString Kg(double v) { return QString::fromStdString(FormatoFisso(v, 2)); }

class FinestreSforziTensioni : public finestre_modello::ProgettoMuro {
protected:
  void SetUp() override {
    Apri({"Tolmezzo"});

    // Row 0: the wall's double wedge, generated; static results where element
    // i carries 10 (i + 1) and every third element yielded; 1,000 force steps.
    const cPoligono corpo = meccanismi::DoppioCuneo(muro);
    ASSERT_EQ(GeneraModello(0, 2, 0, &corpo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    cModello& m = *ModelloCorrente;
    ASSERT_GT(m.nElementi(), 3);
    ASSERT_GT(m.InterfacceAttive().Numero(), 1);
    elementi = m.nElementi();
    connessioni = m.ElementiConnessione().Numero();
    attive = m.InterfacceAttive().Numero();
    m.statica = m.dinamica = 1;
    m.accelerogrammi.Aggiungi(1);
    m.accelerogrammaCorrente = 1;
    m.spostamenti = Vettore(3 * (m.nBlocchi() + m.nNodi()));
    // The interfaces' own stresses, stored with the model.
    for (int k : m.InterfacceAttive()) {
      cSeam& x = m.interfacce[static_cast<size_t>(k)];
      x.tensioniN = cPolilinea();
      x.tensioniN.Aggiungi({0.0, -100.0 - k});
      x.tensioniN.Aggiungi({x.Lunghezza(), -200.0});
      x.tensioniT = cPolilinea();
      x.tensioniT.Aggiungi({0.0, 30.0});
      x.tensioniT.Aggiungi({x.Lunghezza(), 40.0 + k});
    }
    ASSERT_EQ(ScriviModello(progetto), 1);
    for (int i = 0; i < m.nElementi(); ++i) {
      cElementoTrave& e = m.elementi[static_cast<size_t>(i)];
      e.forze = Vettore(6);
      *e.forze[3] = 10.0 * (i + 1);
      e.snervamentoFase1 = i % 3 == 0;
    }
    const auto statici = campione_modello::FileRisultati(m, m.spostamenti);
    for (int fase : {0, 1}) Scrivi(NomeFileRisultati(progetto, m.ID, fase), statici);
    Scrivi(NomeFileDinamica(progetto, m.ID, 1, 1), campione_modello::FileSollecitazioni(m, PASSI, 0.01));
    Elenca(0, 1, 1);

    // Row 1: the small sample model, dynamic results without a forces file.
    ElencoModelli.AggiungiModello(2, 0, 1);
    auto piccolo = campione_modello::Modello();
    piccolo->ID = *ElencoModelli.ID[1];
    piccolo->tipo = 2;
    piccolo->superficie = 0;
    piccolo->accelerogrammi.Svuota();
    piccolo->accelerogrammi.Aggiungi(1);
    piccolo->accelerogrammaCorrente = 1;
    Scrivi(NomeFileModello(progetto, piccolo->ID), campione_modello::FileModello(*campione_modello::Geometria(), *piccolo));
    Elenca(1, 1, 1);

    // Row 2: the small sample model with static results only.
    ElencoModelli.AggiungiModello(2, 0, 2);
    piccolo->ID = *ElencoModelli.ID[2];
    piccolo->combinazione = 2;
    piccolo->dinamica = 0;
    Scrivi(NomeFileModello(progetto, piccolo->ID), campione_modello::FileModello(*campione_modello::Geometria(), *piccolo));
    Elenca(2, 1, 0);

    Rendi(0);
  }

  int elementi = 0, connessioni = 0, attive = 0;
};

TEST_F(FinestreSforziTensioni, SforziRinforzi) {
  // The static variant from the menu.
  ApriSforziRinforziModello(nullptr, 0, nullptr);
  QPointer<TfrmSforziRinforziModello> s = frmSforziRinforziModelloStat.data();
  ASSERT_TRUE(s);
  Mostra(s);
  EXPECT_EQ(s->windowTitle(), "Sforzi Rinforzi (Modello Numerico)");
  QVGrid* gs = s->QVGrid1;
  EXPECT_EQ(gs->TestoIntestazione(1), "N°");
  EXPECT_EQ(gs->TestoIntestazione(2), "Pi [m]");
  EXPECT_EQ(gs->TestoIntestazione(3), "Pf [m]");
  EXPECT_EQ(gs->TestoIntestazione(4), "N [kg]");
  EXPECT_FALSE(s->SpeedButton2->isVisible());
  EXPECT_FALSE(s->SpeedButton3->isVisible());
  EXPECT_FALSE(s->QVEdit1->isVisible());
  EXPECT_EQ(gs->DataRowCount(), elementi);
  EXPECT_EQ(Cella(gs, 1, 2), "2");
  EXPECT_EQ(Cella(gs, 4, 2), "20.00");
  EXPECT_EQ(s->Label1->text(), "");
  s->SpeedButton1->click();
  EXPECT_EQ(gs->DataRowCount(), connessioni);
  EXPECT_EQ(gs->CurrentDataRow(), 1);
  double r = 0;
  for (int i : ModelloCorrente->ElementiConnessione()) r += 10.0 * (i + 1);
  EXPECT_EQ(s->Label1->text(), "R = " + Kg(r));
  SalvaSchermata(s, "FrmSforziRinforziModelloStat.png");

  // The dynamic variant from the graphics window's step: "Massimo" down.
  const int passo = 5;
  ApriSforziRinforziModello(nullptr, 1, &passo);
  QPointer<TfrmSforziRinforziModello> d = frmSforziRinforziModelloDin.data();
  ASSERT_TRUE(d);
  Mostra(d);
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  QVGrid* gd = d->QVGrid1;
  EXPECT_EQ(d->windowTitle(), "Sforzi rinforzi (Dinamica) [TOLMEZZO]");
  EXPECT_TRUE(d->SpeedButton1->isChecked());
  EXPECT_EQ(gd->DataRowCount(), connessioni);
  EXPECT_EQ(Cella(gd, 4, 1), "8.00");  // step k: k + 3
  EXPECT_EQ(d->Label1->text(), "R = " + Kg(8.0 * connessioni));
  EXPECT_EQ(d->QVEdit1->text(), "0.0500");
  EXPECT_FALSE(d->messaggio->isVisible());

  // Forward and back; "<<" at step 0 goes to the last step, ">>" there does nothing.
  d->SpeedButton2->click();
  EXPECT_EQ(d->Dati().Passo(), 6);
  EXPECT_EQ(Cella(gd, 4, 1), "9.00");
  SforziRinforziDinamicaMostraPasso(0);
  EXPECT_EQ(d->Dati().Passo(), 0);
  d->SpeedButton3->click();
  EXPECT_EQ(d->Dati().Passo(), PASSI - 1);
  EXPECT_EQ(Cella(gd, 4, 1), Kg(PASSI + 2));
  d->SpeedButton2->click();
  EXPECT_EQ(d->Dati().Passo(), PASSI - 1);
  const std::pair<const char*, int> tempi[] = {{"0.054", 6}, {"999", PASSI - 1}, {"0", 1}};
  for (auto [testo, p] : tempi) {
    Digita(d->QVEdit1, testo);
    EXPECT_EQ(d->Dati().Passo(), p) << testo;
  }
  EXPECT_EQ(d->QVEdit1->text(), "0.0100");
  // "Massimo" up: every element, no resultant line.
  d->SpeedButton1->click();
  EXPECT_EQ(gd->DataRowCount(), elementi);
  EXPECT_EQ(d->Label1->text(), "");
  d->SpeedButton1->click();
  SalvaSchermata(d, "FrmSforziRinforziModelloDin.png");

  // The small model through the dynamic window's selector: both windows
  // follow it; its forces file is missing, which the dynamic one says.
  Scegli(d->Selettore(), 1);
  EXPECT_EQ(ModelloCorrente->nElementi(), 2);
  AggiornaFinestreModello();
  EXPECT_EQ(gd->DataRowCount(), 1);
  EXPECT_EQ(Cella(gd, 4, 1), "--");
  EXPECT_EQ(d->Label1->text(), "R = --");
  EXPECT_TRUE(d->messaggio->isVisible());
  EXPECT_TRUE(d->messaggio->text().startsWith("Impossibile aprire il file dei risultati dinamici"));
  EXPECT_EQ(gs->DataRowCount(), 1);
  EXPECT_EQ(Cella(gs, 4, 1), "120.00");  // the small model's own forces
  EXPECT_EQ(s->Label1->text(), "R = 120.00");
  EXPECT_EQ(Cella(gs, 4, 5), "");
  SalvaSchermata(d, "FrmSforziRinforziModelloDinIlleggibile.png");

  // A model with static results only: the dynamic window closes, the static one stays.
  Rendi(2);
  AggiornaFinestreModello();
  EliminaDifferite();
  EXPECT_FALSE(d);
  EXPECT_EQ(frmSforziRinforziModelloDin, nullptr);
  ASSERT_TRUE(s);
  EXPECT_TRUE(s->isVisible());
}

TEST_F(FinestreSforziTensioni, TensioniInterfacce) {
  ApriTensioniInterfacce(nullptr, 0);
  QPointer<TfrmTensioniInterfacce> s = frmTensioniInterfacceStat.data();
  ASSERT_TRUE(s);
  Mostra(s);
  EXPECT_EQ(s->windowTitle(), "Tensioni interfacce statica");
  QVGrid* gs = s->QVGrid1;
  EXPECT_EQ(gs->TestoIntestazione(2), "X Y 1 [m]");
  EXPECT_EQ(gs->TestoIntestazione(4), "SgN 1 [kg/mq]");
  EXPECT_EQ(gs->TestoIntestazione(7), "SgT 2 [kg/mq]");
  EXPECT_EQ(gs->DataRowCount(), attive);
  EXPECT_FALSE(s->QVEdit1->isVisible());
  const int k = *ModelloCorrente->InterfacceAttive()[1];
  EXPECT_EQ(Cella(gs, 1, 2), QString::number(k + 1));
  EXPECT_EQ(Cella(gs, 4, 2), Kg(-100.0 - k));
  EXPECT_EQ(Cella(gs, 5, 2), "-200.00");
  EXPECT_EQ(Cella(gs, 7, 2), Kg(40.0 + k));
  EXPECT_TRUE(s->Label1->text().startsWith("L = ")) << s->Label1->text().toStdString();
  EXPECT_TRUE(s->Label1->text().contains("     *     Blocchi Adiacenti  "));
  EXPECT_TRUE(s->Label2->text().startsWith("Rx= ")) << s->Label2->text().toStdString();
  EXPECT_EQ(s->Label1->text().toStdString(), s->Dati().RigaGeometria(1));
  int altra = 2;
  while (altra < attive && s->Dati().RigaGeometria(altra) == s->Dati().RigaGeometria(1)) ++altra;
  Clicca(gs, altra);
  EXPECT_EQ(gs->CurrentDataRow(), altra);
  EXPECT_EQ(s->Label1->text().toStdString(), s->Dati().RigaGeometria(altra));
  EXPECT_NE(s->Dati().RigaGeometria(altra), s->Dati().RigaGeometria(1));
  SalvaSchermata(s, "FrmTensioniInterfacceStat.png");

  ApriTensioniInterfacce(nullptr, 1);
  QPointer<TfrmTensioniInterfacce> d = frmTensioniInterfacceDin.data();
  ASSERT_TRUE(d);
  Mostra(d);
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d));
  QVGrid* gd = d->QVGrid1;
  EXPECT_EQ(d->windowTitle(), "Tensioni interfacce (Dinamica) [TOLMEZZO]");
  EXPECT_EQ(d->Dati().Passo(), 0);
  const QString risultante = d->Label2->text();
  d->SpeedButton3->click();  // from step 0 to the last
  EXPECT_EQ(d->Dati().Passo(), PASSI - 1);
  EXPECT_EQ(Cella(gd, 4, 1), Kg(-(PASSI - 1)));
  EXPECT_EQ(Cella(gd, 7, attive), Kg(PASSI - 1));
  EXPECT_EQ(d->Label2->text(), risultante);  // the interface's own stresses
  d->SpeedButton2->click();
  EXPECT_EQ(d->Dati().Passo(), PASSI - 1);
  d->SpeedButton3->click();
  EXPECT_EQ(d->Dati().Passo(), PASSI - 2);
  Digita(d->QVEdit1, "0.054");
  EXPECT_EQ(d->Dati().Passo(), 6);
  EXPECT_EQ(Cella(gd, 6, 2), "6.00");
  d->SpeedButton2->click();
  EXPECT_EQ(d->QVEdit1->text(), "0.0700");
  EXPECT_FALSE(d->messaggio->isVisible());
  SalvaSchermata(d, "FrmTensioniInterfacceDin.png");

  // The small model: its two active interfaces in both windows; no forces
  // file, which the dynamic one says, with no stress of before.
  Scegli(s->Selettore(), 1);
  AggiornaFinestreModello();
  EXPECT_EQ(gs->DataRowCount(), 2);
  EXPECT_EQ(gd->DataRowCount(), 2);
  EXPECT_EQ(Cella(gs, 4, 1), "-10.00");
  EXPECT_EQ(Cella(gd, 4, 1), "--");
  EXPECT_EQ(Cella(gd, 4, attive), "");
  EXPECT_TRUE(d->messaggio->isVisible());
  EXPECT_EQ(gs->CurrentDataRow(), 2);  // the row was kept within the new rows
  EXPECT_EQ(s->Label1->text(), "L = 2.000     Alfa° = 90.00     *     Blocchi Adiacenti  1  2");
  Clicca(gs, 1);
  EXPECT_EQ(s->Label1->text(), "L = 2.000     Alfa° = 0.00     *     Blocchi Adiacenti  1");
  SalvaSchermata(d, "FrmTensioniInterfacceDinIlleggibile.png");

  Rendi(2);
  AggiornaFinestreModello();
  EliminaDifferite();
  EXPECT_FALSE(d);
  EXPECT_EQ(frmTensioniInterfacceDin, nullptr);
  EXPECT_TRUE(s);
}

}  // namespace SPAZIO_PROVA
}  // namespace
