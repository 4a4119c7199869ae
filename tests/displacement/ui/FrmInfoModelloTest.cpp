/*
 * Checks the model information window against a substitute current model: its totals label before
 * and after the blocks change, and its global pointer from creation to deletion.
 */
#include "displacement/ui/FrmInfoModello.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>

#include <utility>

#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

TEST(FrmInfoModello, MostraIlModelloCorrenteEsiCancellaAllaChiusura) {
  UnitaIniziali unita;
  auto prima = std::exchange(ModelloCorrente, std::make_unique<cModello>());
  // The second block keeps its initial values and adds nothing: the totals expected are the first
  // one's, 4.00 and 80.00.
  ModelloCorrente->blocchi.resize(2);
  ModelloCorrente->blocchi[0].area = 4.0;
  ModelloCorrente->blocchi[0].peso = 80.0;
  QPointer<TfrmInfoModello> f = new TfrmInfoModello;
  EXPECT_EQ(frmInfoModello, f.data());
  EXPECT_TRUE(f->windowTitle().startsWith("Informazioni Modello * "));
  bool volume = false;
  for (QLabel* l : f->findChildren<QLabel*>()) volume = volume || l->text() == "V = 4.00 [mc]   W = 80.00 [kg]";
  EXPECT_TRUE(volume);

  // The window stays open over the emptied model; Aggiorna must bring the totals to zero.
  ModelloCorrente->blocchi.clear();
  f->Aggiorna();
  volume = false;
  for (QLabel* l : f->findChildren<QLabel*>()) volume = volume || l->text() == "V = 0.00 [mc]   W = 0.00 [kg]";
  EXPECT_TRUE(volume);
  SalvaSchermata(f, "FrmInfoModello.png");
  f->close();
  // No event loop runs here, so the deletion that closing defers has to be delivered by hand
  // before the pointers are checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(f.isNull());
  EXPECT_EQ(frmInfoModello, nullptr);
  ModelloCorrente = std::move(prima);
}

}  // namespace SPAZIO_PROVA
}  // namespace
