/*
 * Drives the grid and dimension option dialogs through their visible controls and checks the
 * global OpzioniGrafiche after each edit. The dialogs write to that global while still open, so
 * the fixture copies it before each test and puts it back afterwards. Values out of range must
 * leave a message in box.
 */
#include "drawing/ui/FrmOpzQuote.h"

#include <QAbstractButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "controls/ui/PanelColor.h"
#include "drawing/ui/FrmGriglia.h"
#include "model/Progetto.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class FrmOpzQuote : public ::testing::Test {
protected:
  void SetUp() override { saved = OpzioniGrafiche; }
  void TearDown() override { OpzioniGrafiche = saved; }
  OPZIONI_GRAFICHE saved;
  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
};

// The grid's steps in cm, its switches; kept whichever button closes.
TEST_F(FrmOpzQuote, GrigliaESnap) {
  UnitaCorrenti.L1 = 1;
  TfrmGriglia d(nullptr);
  Mostra(&d);
  // The field is in centimetres and the option in metres: 50 is stored as 0.5, and 25 below as
  // 0.25.
  Digita(CampoDi(&d, "Passo direzione X"), "50");
  Digita(CampoDi(&d, "Passo direzione Y"), "25");
  PulsanteDi(&d, "Attiva snap")->click();
  PulsanteDi(&d, "Disegna griglia")->click();
  Digita(CampoDi(&d, "Passo direzione X"), "1000001");  // beyond 10000 m
  ASSERT_EQ(box.mostrati.size(), 1u);
  // Rejecting undoes nothing: the accepted 50 stays as 0.5, while the refused 1000001 never
  // replaced it.
  d.reject();
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.PassoGrigliaX, 0.5);
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.PassoGrigliaY, 0.25);
  EXPECT_EQ(OpzioniGrafiche.SnapAttivo, 0);
  EXPECT_EQ(OpzioniGrafiche.GrigliaVisibile, 0);
  EXPECT_EQ(d.Colore()->Colore(), OpzioniGrafiche.ColoreGriglia);
}

// The graphics window edits its own dimensions and the strata; the
// graphical input window its own dimensions, without the strata page.
TEST_F(FrmOpzQuote, OgniChiamanteLeSueQuote) {
  for (int chiamante : {0, 1}) {
    // Each pass starts from the saved options, so the switch clicked for caller 0 does not carry
    // over to caller 1.
    OpzioniGrafiche = saved;
    TfrmOpzQuote d(nullptr, chiamante);
    Mostra(&d);
    auto* schede = d.findChild<QTabWidget*>();
    ASSERT_NE(schede, nullptr);
    EXPECT_EQ(schede->isTabVisible(1), chiamante == 0);
    const int totali = OpzioniGrafiche.QuotatureTotali, totaliInput = OpzioniGrafiche.QuotatureTotaliInput;
    PulsanteDi(&d, "Quotature totali")->click();
    // Only the caller's own switch may flip: for caller 0 a QuotatureTotali of 1 becomes 0 and
    // QuotatureTotaliInput keeps its value.
    EXPECT_EQ(OpzioniGrafiche.QuotatureTotali, chiamante == 0 ? !totali : totali);
    EXPECT_EQ(OpzioniGrafiche.QuotatureTotaliInput, chiamante == 1 ? !totaliInput : totaliInput);
  }
}

TEST_F(FrmOpzQuote, ScaleManualiSoloSenzaScalaAutomatica) {
  // Set before the dialog is built, so that the manual scale fields start disabled and the click
  // below turns the automatic scale off.
  OpzioniGrafiche.ScalaAutomatica = 1;
  TfrmOpzQuote d(nullptr, 0);
  Mostra(&d);
  d.findChild<QTabWidget*>()->setCurrentIndex(2);
  EXPECT_FALSE(CampoDi(&d, "Scala carichi concentrati")->isEnabled());
  PulsanteDi(&d, "Scala automatica")->click();
  ASSERT_TRUE(CampoDi(&d, "Scala carichi distribuiti")->isEnabled());
  Digita(CampoDi(&d, "Scala carichi distribuiti"), "250");
  EXPECT_EQ(OpzioniGrafiche.ScalaCarichiDistribuiti, 250);
  Digita(CampoDi(&d, "Scala carichi distribuiti"), "0.5");
  EXPECT_EQ(box.mostrati.size(), 1u);  // at least 1
}

TEST_F(FrmOpzQuote, Immagini) {
  TfrmGriglia g(nullptr);
  Mostra(&g);
  SalvaSchermata(&g, "FrmGriglia.png");
  TfrmOpzQuote q(nullptr, 0);
  Mostra(&q);
  SalvaSchermata(&q, "FrmOpzQuote.png");
}

}  // namespace SPAZIO_PROVA
}  // namespace
