// The pager options, the drawing scale and the drawing list.
#include "drawing/ui/FrmOpzImpaginatore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include "../SorgenteProva.h"
#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/QVGrid.h"
#include "drawing/ui/FrmElencoDisegni.h"
#include "drawing/ui/FrmScala.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Griglia.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

// Fixture shared by the pager dialogs: each test edits the same kind of pager, three drawings over
// two pages, and reads the result straight from `imp`. The recorded messages in `box` show when a
// typed value was refused.
class Impaginazione : public ::testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      // Only the middle drawing has a combination, index 1; the others carry -1, meaning none.
      DISEGNO_PAGINA d = SorgenteProva::Disegno(i, i == 1 ? 1 : -1);
      d.pagina = i == 2 ? 1 : 0;
      // Positions are in hundredths of a centimetre of paper, with y negative going down: the
      // first drawing sits at x 2.5 cm and y -1.85 cm, the second on the same page 13 cm lower, at
      // -1485.
      d.posizione = {250, -185.0 - 1300 * (i == 1)};
      imp.disegni.push_back(d);
    }
    imp.numeroPagine = 2;
  }
  // A test stopped by a failed ASSERT may leave the list window open. It works on `imp`, so it
  // must go before the fixture's members do; deleting a null pointer does nothing when it is
  // already closed.
  void TearDown() override { delete frmElencoDisegni.data(); }

  IMPAGINATORE imp;
  MessaggiRegistrati box;
  UnitaIniziali unita;
};

// Every field holds at once; "Annulla" undoes nothing; out of limits is refused.
TEST_F(Impaginazione, OpzioniImpaginatore) {
  TfrmOpzImpaginatore d(nullptr, 0, imp);
  Mostra(&d);
  EXPECT_EQ(d.windowTitle(), "Opzioni Impaginatore");
  Digita(CampoDi(&d, "Scala disegni  1 cm ="), "250");
  Digita(CampoDi(&d, "Distanza tra i disegni (cm)"), "2.5");
  PulsanteDi(&d, "Centra disegni orizzontalmente")->click();
  PulsanteDi(&d, "Centra disegni verticalmente")->click();
  PulsanteDi(&d, "Non inserire se presente")->click();
  // Each refused value adds one message and leaves the earlier one in place: 0 does not replace
  // 250, nor 1001 the spacing of 2.5.
  Digita(CampoDi(&d, "Scala disegni  1 cm ="), "0");
  EXPECT_EQ(box.mostrati.size(), 1u);
  Digita(CampoDi(&d, "Distanza tra i disegni (cm)"), "1001");
  EXPECT_EQ(box.mostrati.size(), 2u);
  SalvaSchermata(&d, "FrmOpzImpaginatore.png");
  d.reject();
  EXPECT_EQ(imp.scala, 250.0);
  EXPECT_EQ(imp.spaziatura, 2.5);
  EXPECT_EQ(imp.centraOrizzontale, 0);
  EXPECT_EQ(imp.centraVerticale, 0);
  EXPECT_EQ(imp.modoInserimento, 2);
}

TEST_F(Impaginazione, CancellaTutto) {
  // A caption is added so that the test can tell that clearing empties the captions as well as the
  // drawings and pages.
  imp.didascalie.Aggiungi(DIDASCALIA{});
  TfrmOpzImpaginatore d(nullptr, 0, imp);
  Mostra(&d);
  EXPECT_EQ(d.Label1->text(), QString::fromUtf8("N° disegni 3"));
  ASSERT_TRUE(d.Button4->isEnabled());
  d.Button4->click();
  EXPECT_EQ(d.Label1->text(), QString::fromUtf8("N° disegni 0"));
  EXPECT_FALSE(d.Button4->isEnabled());
  EXPECT_EQ(imp.NumeroDisegni(), 0);
  EXPECT_EQ(imp.numeroPagine, 0);
  EXPECT_TRUE(imp.didascalie.Vuota());
}

TEST_F(Impaginazione, ScalaDisegno) {
  TfrmScala d(nullptr, 0, 0, imp);
  Mostra(&d);
  // The spacing is editable only while repositioning is ticked.
  EXPECT_FALSE(d.QVEdit2->isEnabled());
  d.QVCheck1->click();
  EXPECT_EQ(imp.riposiziona, 1);
  EXPECT_TRUE(d.QVEdit2->isEnabled());
  Digita(CampoDi(&d, "Distanza tra i disegni (cm)"), "4");
  Digita(CampoDi(&d, "Scala  1  cm = "), "10000");
  Digita(CampoDi(&d, "Snap spostamento (cm)"), "2");
  PulsanteDi(&d, "Attiva snap spostamento")->click();
  SalvaSchermata(&d, "FrmScala.png");
  // Unticking only locks the field again; the spacing of 4 typed meanwhile is kept.
  d.QVCheck1->click();
  EXPECT_FALSE(d.QVEdit2->isEnabled());
  EXPECT_EQ(imp.spaziatura, 4.0);
  EXPECT_EQ(imp.scala, 10000.0);
  EXPECT_EQ(imp.passoSnap, 2.0);
  EXPECT_EQ(imp.snapAttivo, 0);
  // The upper limit itself is accepted: 10000 went in above, 10001 is refused and the scale stays.
  Digita(CampoDi(&d, "Scala  1  cm = "), "10001");
  EXPECT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(imp.scala, 10000.0);

  // The second argument picks the language: 0 gives the Italian texts, 1 the English ones.
  TfrmScala inglese(nullptr, 1, 0, imp);
  EXPECT_EQ(inglese.windowTitle(), "Drawing scale");
  EXPECT_EQ(inglese.Accetta()->text(), "Accept");
  EXPECT_EQ(inglese.QVCheck1->text(), "Repositions drawing");
}

TEST_F(Impaginazione, ElencoDisegni) {
  int avvisi = 0;
  TfrmElencoDisegni* f = MostraElencoDisegni(nullptr, imp, [&avvisi] { ++avvisi; });
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  QVGrid* g = f->QVGrid1;
  ASSERT_EQ(g->DataRowCount(), 3);
  EXPECT_EQ(g->TestoIntestazione(2), "Disegno");
  EXPECT_EQ(MostraElencoDisegni(nullptr, imp, {}), f);  // one at a time
  // The second call above passed an empty callback, so the counter is attached again before the
  // edits that are counted.
  f->OnModifica = [&avvisi] { ++avvisi; };

  // Page 2 typed for a drawing of the first page: same place, second page.
  const PointR posizione = imp.disegni[0].posizione;
  // Column 5 holds the page, counted from 1 while `pagina` counts from 0, so "2" is stored as 1.
  // Grid rows also start at 1: row 1 is `disegni[0]`.
  ScriviInCella(g, 5, 1, "2");
  EXPECT_EQ(imp.disegni[0].pagina, 1);
  EXPECT_EQ(imp.disegni[0].posizione.x, posizione.x);
  EXPECT_EQ(imp.disegni[0].posizione.y, posizione.y);
  // To the page after the last: the page count follows, so printing finds it.
  ScriviInCella(g, 5, 2, "3");
  EXPECT_EQ(imp.disegni[1].pagina, 2);
  EXPECT_EQ(imp.numeroPagine, 3);
  // With three pages the highest page accepted is 4, so 5 is refused and the drawing stays on its
  // page.
  ScriviInCella(g, 5, 1, "5");  // beyond one past the last page
  EXPECT_EQ(imp.disegni[0].pagina, 1);
  EXPECT_FALSE(box.mostrati.empty());
  // Centimetres of paper: x to the position, y to the drawing's top.
  ScriviInCella(g, 3, 2, "5");
  EXPECT_DOUBLE_EQ(imp.disegni[1].posizione.x, 500);
  // The typed value is the distance down to the drawing's top edge, so it is checked through
  // `Alto` and not on `posizione.y`: 3.5 cm becomes -350.
  ScriviInCella(g, 4, 2, "3.5");
  EXPECT_DOUBLE_EQ(IMPAGINATORE::Alto(imp.disegni[1]), -350);
  EXPECT_EQ(avvisi, 5);  // one per finished edit, the refused one too
  SalvaSchermata(f, "FrmElencoDisegni.png");

  // Row 2 is `disegni[1]`; once it is deleted, the third drawing, view 2, takes its index.
  ClicCella(g, 1, 2);
  f->Button1->click();
  ASSERT_EQ(imp.NumeroDisegni(), 2);
  EXPECT_EQ(imp.disegni[1].vista, 2);
  EXPECT_EQ(g->DataRowCount(), 2);
  // No row is clicked between these deletions: after each one the list must still have a current
  // row to delete, until it is empty and the button goes off.
  f->Button1->click();
  f->Button1->click();
  EXPECT_EQ(imp.NumeroDisegni(), 0);
  EXPECT_FALSE(f->Button1->isEnabled());

  ChiudiElencoDisegni();
  // The window is deleted later through a posted event, and no event loop runs here, so the event
  // is delivered by hand before the global pointer is checked for null.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frmElencoDisegni.isNull());
}

TEST_F(Impaginazione, NomiDelleVisteNellElenco) {
  const std::vector<std::string> viste{"Sezione", "Pressioni", "Stabilità"};
  TfrmElencoDisegni f(nullptr, 1, 0, &imp, &viste);
  Mostra(&f);
  EXPECT_EQ(f.windowTitle(), "Drawing list");
  EXPECT_EQ(f.QVGrid1->TestoIntestazione(2), "Drawing");
  EXPECT_EQ(f.Button1->text(), "Delete");
  // The combination follows the view's name only for drawings that have one.
  QVariant v;
  // The cell loader is called directly for column 2, one row per drawing. The name is looked up by
  // the drawing's view, and combination index 1 is shown as "comb 2".
  f.QVGrid1->OnCellLoaded(f.QVGrid1, 2, 1, v);
  EXPECT_EQ(v.toString(), "Sezione");
  f.QVGrid1->OnCellLoaded(f.QVGrid1, 2, 2, v);
  EXPECT_EQ(v.toString(), "Pressioni (comb 2)");
  f.QVGrid1->OnCellLoaded(f.QVGrid1, 2, 3, v);
  EXPECT_EQ(v.toString(), QString::fromUtf8("Stabilità"));
}

}  // namespace SPAZIO_PROVA
}  // namespace
