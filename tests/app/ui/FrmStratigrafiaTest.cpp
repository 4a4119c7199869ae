/*
 * Tests the stratigraphy window, a grid with one row per stratum beside a panel showing the values
 * of the chosen soil. Cell edits and buttons act directly on the global Strati, keep the stored
 * count in step and announce the change. The label positions in puntoLontano serve as a probe:
 * changes that shift the layers must reset them, and the others must leave them alone.
 */
#include "app/ui/FrmStratigrafia.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>

#include "CelleGriglia.h"
#include "RiletturaProgetto.h"
#include "app/ui/PannelloTerreno.h"
#include "model/Progetto.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/UnitaIniziali.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// The new project's two strata, their labels placed.
class FrmStratigrafia : public ::testing::Test {
protected:
  void SetUp() override {
    // A failed assertion here makes GoogleTest skip the test body, so the tests can index both
    // strata freely.
    ASSERT_EQ(Strati.size(), 2u);
    for (cSuperficie& s : Strati) s.puntoLontano = {300, 400};
  }
  // Deleting a null pointer does nothing, so this also holds when no window was opened.
  void TearDown() override { delete frmStratigrafia; }

  TfrmStratigrafia* Apri() {
    ComandoStratigrafia(nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(frmStratigrafia));
    return frmStratigrafia;
  }
  // 300 is the x set in SetUp, so any new placement or reset of either label makes this false.
  bool Collocati() const { return Strati[0].puntoLontano.x == 300 && Strati[1].puntoLontano.x == 300; }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  RicevitoreRegistrato principale;
  // Keeps the receiver that was active before; the destructor gives it back before principale is
  // destroyed.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  ~FrmStratigrafia() override { ImpostaRicevitorePrincipale(prima); }
};

// A new thickness places the labels again; a new inclination does not.
TEST_F(FrmStratigrafia, ModificaDiSpessoreEInclinazione) {
  UnitaCorrenti.L1 = 1;
  QVGrid* g = Apri()->Griglia();
  // Column 3 is the inclination and column 2 the thickness. With L1 at 1 a thickness is typed in
  // centimetres, so "350" becomes 3.5.
  ScriviCella(g, 3, 2, "10");
  EXPECT_EQ(Strati[1].inclinazione, 10.0);
  EXPECT_TRUE(Collocati());
  ScriviCella(g, 2, 1, "350");
  EXPECT_EQ(Strati[0].spessore, 3.5);
  EXPECT_EQ(Strati[0].puntoLontano.x, PUNTO_NON_COLLOCATO);
  // Only the first stratum was changed, yet the label of the second is reset too.
  EXPECT_EQ(Strati[1].puntoLontano.x, PUNTO_NON_COLLOCATO);
  EXPECT_EQ(principale.ricevuti, (Messaggi{{15, 0}, {15, 0}}));
  ScriviCella(g, 2, 1, "20");  // below 0.5 m
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [50.00..100000.00]");
  EXPECT_EQ(Strati[0].spessore, 3.5);
  EXPECT_TRUE(RiapreUguale());
}

TEST_F(FrmStratigrafia, AggiungiInserisciElimina) {
  TfrmStratigrafia* f = Apri();
  QAbstractButton* elimina = PulsanteDi(f, "Elimina");
  PulsanteDi(f, "Aggiungi")->click();
  ASSERT_EQ(Strati.size(), 3u);
  EXPECT_EQ(DatiProgetto.numeroStrati, 3);
  // A new stratum is a default one, not a copy of its neighbour.
  EXPECT_TRUE(Strati[2] == cSuperficie{});
  EXPECT_TRUE(Collocati());  // adding at the end leaves the labels
  f->Griglia()->SetCurrentDataRow(2);
  // The new stratum goes in before the selected row: row 2 puts it at index 1, and the layers
  // below move down.
  PulsanteDi(f, "Inserisci")->click();
  ASSERT_EQ(Strati.size(), 4u);
  EXPECT_TRUE(Strati[1] == cSuperficie{});
  EXPECT_EQ(Strati[0].puntoLontano.x, PUNTO_NON_COLLOCATO);
  // Three deletions take four strata to one, where the button switches itself off. With one
  // addition and one insertion that makes five announcements.
  for (int i = 0; i < 3; ++i) elimina->click();
  EXPECT_EQ(Strati.size(), 1u);
  EXPECT_FALSE(elimina->isEnabled());
  EXPECT_EQ(principale.ricevuti.size(), 5u);
  EXPECT_EQ(f->Griglia()->DataRowCount(), 1);
  EXPECT_TRUE(RiapreUguale());
}

// The soil chosen from the drop-down, and its values beside the table.
TEST_F(FrmStratigrafia, TerrenoDalMenu) {
  // Makes the second soil differ from the first, whose angle is 30, so the panel shows which one
  // is selected.
  Terreni[1].fi = 34;
  TfrmStratigrafia* f = Apri();
  QVGrid* g = f->Griglia();
  EXPECT_EQ(f->Pannello()->lbfi->text(), QString::fromUtf8("30.00 [\u00B0]"));
  g->setFocus();
  ClicCella(g, 4, 1);
  QComboBox* combo = g->ComboCella();
  // The first click may only make the cell current, in which case a second one is needed.
  if (combo->isHidden()) ClicCella(g, 4, 1);  // the current cell opens its list
  ASSERT_FALSE(combo->isHidden());
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->currentText(), "Terreno 1");
  // With the list closed, the Down key goes to the combo itself and steps it to the next soil.
  combo->hidePopup();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(Strati[0].terreno, 1);
  EXPECT_TRUE(Collocati());
  EXPECT_EQ(f->Pannello()->lbfi->text(), QString::fromUtf8("34.00 [\u00B0]"));
  const char* cartella = std::getenv("VELMO_BINARY_DIR");
  EXPECT_TRUE(f->grab().toImage().save(QDir(cartella ? cartella : ".").filePath("FrmStratigrafia.png")));
}

TEST_F(FrmStratigrafia, SottoUnaBarrieraSoloIlTerreno) {
  DatiProgetto.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  TfrmStratigrafia* f = Apri();
  EXPECT_EQ(f->windowTitle(), "Terreno di base");
  // This structure type has just the base soil, so strata can be neither added nor removed.
  for (const char* b : {"Aggiungi", "Inserisci", "Elimina"}) EXPECT_FALSE(PulsanteDi(f, b)->isEnabled()) << b;
  QVariant v;
  // Asks the grid's callback for the text of column 2, row 1. The thickness has no meaning here
  // and shows as dashes, and writing to the cell below must not change the model.
  f->Griglia()->OnCellLoaded(f->Griglia(), 2, 1, v);
  EXPECT_EQ(v.toString(), "---");
  ScriviCella(f->Griglia(), 2, 1, "5");
  EXPECT_NE(Strati[0].spessore, 5.0);
  HelpRegistrato help;
  PulsanteDi(f, "Help")->click();
  EXPECT_EQ(help.contesti, (std::vector<int>{14}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
