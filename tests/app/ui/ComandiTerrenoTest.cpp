// The ground, block and soil commands of the main window: each opens its
// window, and the modeless ones go when the project is replaced.
#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/Principale.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmProfilo.h"
#include "app/ui/FrmStratigrafia.h"
#include "app/ui/FrmTerreni.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Progetto.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/StatoFile.h"
#include "support/ui/Finestre.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// The three modal commands run first, each closed before the next; the three modeless windows then
// stay open together until the new project.
TEST(ComandiTerreno, AprireDalMenuEChiudereColProgetto) {
  ProgettoAperto progetto;
  StatoAvvioRipristinato stato;
  AboutMostrato = 1;
  AzzeraStatoFile();
  MessaggiRegistrati box;
  auto finestra = std::make_unique<TfrmMain>();
  finestra->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(finestra.get()));

  for (const char* modale : {"Falda1", "GeometriaTerraArmata1", "Magliadeicentri1"}) {
    QAction* a = finestra->Azione(modale);
    ASSERT_TRUE(a->isEnabled()) << modale;
    // Starts false for each command, so one that opens no window fails the check below instead of
    // passing unnoticed.
    bool aperto = false;
    // Set up before the trigger: the window is modal, so the click on "Annulla" has to come from
    // this handler while the command is still running.
    QuandoAppareModale([&](QWidget* w) {
      aperto = true;
      PulsanteDi(w, "Annulla")->click();
    });
    a->trigger();
    EXPECT_TRUE(aperto) << modale;
  }
  for (const char* comando : {"Elencoterreni1", "Stratigrafia1", "Profiloterreno1"}) {
    ASSERT_TRUE(finestra->Azione(comando)->isEnabled()) << comando;
    finestra->Azione(comando)->trigger();
  }
  // Non-null here, so that the null checks at the end prove a closing.
  EXPECT_NE(frmTerreni, nullptr);
  EXPECT_NE(frmStratigrafia, nullptr);
  EXPECT_NE(frmProfilo, nullptr);
  box.Rispondi(IDYES);  // "Avviare un nuovo lavoro ?"
  finestra->Azione("Nuovo1")->trigger();
  // No deferred deletes are sent first: the pointers must already be null when trigger() returns.
  EXPECT_EQ(frmTerreni, nullptr);
  EXPECT_EQ(frmStratigrafia, nullptr);
  EXPECT_EQ(frmProfilo, nullptr);
}

}  // namespace SPAZIO_PROVA
}  // namespace
