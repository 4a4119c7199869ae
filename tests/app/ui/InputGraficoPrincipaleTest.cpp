// The main window's "Input grafico": the window opens inside the document
// area with its button pressed, and its modify command reaches the main
// window's editors; brought to the front it presses its button.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

#include <memory>

#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/EditoriInputGrafico.h"
#include "app/ui/FrmMain.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/ui/FrmGrafica.h"
#include "drawing/ui/FrmInputGrafico.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "support/MessaggiRegistrati.h"
#include "support/StatoFile.h"
#include "support/ui/Finestre.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class InputDalPrincipale : public ::testing::Test {
protected:
  void SetUp() override {
    AboutMostrato = 1;
    AzzeraStatoFile();
    InstallaEditoriInputGrafico();
    finestra = std::make_unique<TfrmMain>();
  }
  void TearDown() override {
    finestra.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ChiudiLavoro();
    DatiModificati = 0;
  }
  MessaggiRegistrati messaggi;
  std::unique_ptr<TfrmMain> finestra;
};

TEST_F(InputDalPrincipale, ApreEModificaLaFalda) {
  QAction* comando = finestra->Azione("Inputgrafico1");
  ASSERT_TRUE(comando);
  ASSERT_TRUE(comando->isEnabled());
  comando->trigger();
  ASSERT_TRUE(frmInputGrafico);
  ASSERT_EQ(finestra->Area()->subWindowList().size(), 1);
  EXPECT_EQ(finestra->Area()->subWindowList().front()->widget(), frmInputGrafico.data());
  QAction* bottone = finestra->Bottoni("Inputgrafico1").back();
  EXPECT_TRUE(bottone->isChecked());

  frmInputGrafico->ImpostaModo(MODO_FALDA);
  bool aperto = false;
  QuandoAppareModale([&](QWidget* d) {
    aperto = true;
    PulsanteDi(d, "Annulla")->click();
  });
  frmInputGrafico->findChild<QAction*>("btMod")->trigger();
  EXPECT_TRUE(aperto);
  EXPECT_EQ(frmInputGrafico->Input().azione, AZIONE_MODIFICA);
  EXPECT_EQ(DatiModificati, 0);

  // Brought back to the front after the graphics window: its button again.
  finestra->Azione("Grafica1")->trigger();
  QAction* grafica = finestra->Bottoni("Grafica1").back();
  ASSERT_TRUE(grafica->isChecked());
  EXPECT_FALSE(bottone->isChecked());
  for (QMdiSubWindow* w : finestra->Area()->subWindowList())
    if (w->widget() == frmInputGrafico.data()) finestra->Area()->setActiveSubWindow(w);
  EXPECT_TRUE(bottone->isChecked());
  EXPECT_FALSE(grafica->isChecked());
  // And the graphics window brought to the front presses its own.
  for (QMdiSubWindow* w : finestra->Area()->subWindowList())
    if (w->widget() == frmGrafica.data()) finestra->Area()->setActiveSubWindow(w);
  EXPECT_TRUE(grafica->isChecked());
  EXPECT_FALSE(bottone->isChecked());

  finestra->Area()->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmInputGrafico);
  EXPECT_FALSE(bottone->isChecked());
}

}  // namespace SPAZIO_PROVA
}  // namespace
