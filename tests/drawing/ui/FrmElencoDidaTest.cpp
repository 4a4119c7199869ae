// The caption list window.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cstring>

#include "controls/ui/QVCheck.h"
#include "controls/ui/QVGrid.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/ui/FrmElencoDida.h"
#include "drawing/ui/SceltaFont.h"
#include "model/Progetto.h"
#include "support/DomandaChiusura.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

// Drives the caption list window with real clicks and keys, then checks the caption list it was
// given rather than only the grid. The fixture owns that list and the on/off flag and passes their
// addresses to the window, so edits show up in them directly. Font chooser and caption dialog are
// replaced through setter functions by routines that answer at once, so no modal dialog blocks a
// test. The last test works on the project's global caption lists instead and compares the closing
// question before and after an edit.
bool SceltaCourier(QWidget*, LOGFONT& lf, TColor& colore) {
  lf = LOGFONT{};
  lf.lfHeight = -30;
  std::strcpy(lf.lfFaceName, "Courier");
  colore = clRed;
  return true;
}

// Returning 1 confirms the dialog, so the emptied text counts as an accepted edit and the caption
// is dropped from its list.
int DialogoCheSvuota(DIDASCALIA& d, int, int*, int) {
  d.testo[0] = '\0';
  return 1;
}

class FrmElencoDida : public ::testing::Test {
protected:
  void SetUp() override {
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    precedente_ = ImpostaSceltaFont(SceltaCourier);
  }
  void TearDown() override {
    // The window has no parent and points into this fixture's members, so it must go before they
    // do. If a test has already destroyed it the pointer is null, and deleting null does nothing.
    delete frmElencoDida.data();
    ImpostaSceltaFont(precedente_);
    ImpostaDialogoDidascalia(nullptr);
    ChiudiLavoro();
  }
  TfrmElencoDida* Apri() { return Apri(&lista); }
  TfrmElencoDida* Apri(Lista<DIDASCALIA>* elenco) {
    auto* f = new TfrmElencoDida(nullptr, 0, 0, &attiva, {"Sezione", "Spinte", "Pressioni"}, elenco);
    f->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
    return f;
  }
  // Types into a cell of the grid as a user does, and confirms with Enter.
  static void Scrivi(QVGrid* g, int colonna, int riga, const QString& testo) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::NoModifier, g->RettangoloCella(colonna, riga).center());
    for (QChar ch : testo) {
      // Asked again for each character, so the text still arrives if a cell editor takes the focus
      // partway through.
      QWidget* fuoco = QApplication::focusWidget();
      // The character travels in the event's text; the key code is deliberately unknown.
      QKeyEvent giu(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(fuoco, &giu);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }

  Lista<DIDASCALIA> lista;
  int attiva = 1;
  SceltaFontFn precedente_ = nullptr;
  MessaggiRegistrati box;
};

TEST_F(FrmElencoDida, AggiungiEdElimina) {
  TfrmElencoDida* f = Apri();
  EXPECT_EQ(f->QVGrid1->DataRowCount(), 0);
  EXPECT_FALSE(f->btElimina->isEnabled());

  f->btAggiungi->click();
  ASSERT_EQ(lista.Numero(), 1);
  const DIDASCALIA& prima = *lista[0];
  EXPECT_STREQ(prima.testo, "Disegno 1");
  EXPECT_EQ(prima.vista, 0);
  EXPECT_EQ(prima.fase, 0);
  EXPECT_EQ(prima.visibile, 1);
  EXPECT_EQ(prima.colore, 0);
  EXPECT_STRNE(prima.font.lfFaceName, "");
  EXPECT_TRUE(f->btElimina->isEnabled());

  // The font button of the row, then a second caption takes the last one's font.
  QVGrid* g = f->QVGrid1;
  const QRect r = g->RettangoloCella(6, 1);
  // Row 1 is the first data row. The point 7 pixels inside the right edge of column 6 lands on the
  // font button instead of the cell's text.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 7, r.center().y()));
  EXPECT_STREQ(lista[0]->font.lfFaceName, "Courier");
  EXPECT_EQ(lista[0]->colore, clRed);
  f->btAggiungi->click();
  ASSERT_EQ(lista.Numero(), 2);
  EXPECT_STREQ(lista[1]->testo, "Disegno 2");
  EXPECT_STREQ(lista[1]->font.lfFaceName, "Courier");
  EXPECT_EQ(lista[1]->colore, clRed);
  EXPECT_EQ(g->DataRowCount(), 2);

  // Deleting the first row leaves "Disegno 2" with its own name: captions are not renumbered. The
  // next deletion selects nothing first, so a current row must remain after this one.
  g->SetCurrentDataRow(1);
  f->btElimina->click();
  ASSERT_EQ(lista.Numero(), 1);
  EXPECT_STREQ(lista[0]->testo, "Disegno 2");
  f->btElimina->click();
  EXPECT_EQ(lista.Numero(), 0);
  EXPECT_FALSE(f->btElimina->isEnabled());

  f->QVCheck1->click();
  EXPECT_EQ(attiva, 0);

  // One list at a time: asked again, the open one comes forward.
  EXPECT_EQ(MostraElencoDidascalie(nullptr, &attiva, {}, &lista), f);
  f->close();
  // Closing only schedules the deletion, and no event loop runs here, so the deferred delete is
  // delivered by hand before the pointer is checked.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frmElencoDida.isNull());
}

TEST_F(FrmElencoDida, CelleModificate) {
  DIDASCALIA d;
  std::strcpy(d.testo, "Titolo");
  d.vista = 0;
  d.box = TQVRect(100, 50, 300, 20);
  lista.Aggiungi(d);
  TfrmElencoDida* f = Apri();
  QVGrid* g = f->QVGrid1;

  // The box runs from x 100 to 300; with its corner at 250 it must end at 450, still 200 wide.
  Scrivi(g, 3, 1, "250");
  Scrivi(g, 4, 1, "-40");
  EXPECT_DOUBLE_EQ(lista[0]->box.punto1.x, 250);
  EXPECT_DOUBLE_EQ(lista[0]->box.punto1.y, -40);
  EXPECT_DOUBLE_EQ(lista[0]->box.Larghezza(), 200);  // the box moves whole
  Scrivi(g, 5, 1, "45");
  EXPECT_EQ(lista[0]->rotazione, 45);
  // The rotation is held both in the caption and in its box, and the two must agree.
  EXPECT_DOUBLE_EQ(lista[0]->box.angolo, 45);
  Scrivi(g, 5, 1, "400");  // beyond a full turn: refused
  EXPECT_EQ(lista[0]->rotazione, 45);
  // This is the fixture's message recorder, not the caption's box: the refusal has to be reported
  // to the user.
  EXPECT_FALSE(box.mostrati.empty());
  Scrivi(g, 2, 1, "Nuovo");
  EXPECT_STREQ(lista[0]->testo, "Nuovo");

  // The view by its name: the drop-down lists the owner's views.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->RettangoloCella(1, 1).center());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QComboBox* combo = g->ComboCella();
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  // The choice reaches the caption as soon as the selection moves from view 0 to view 1, without a
  // further confirmation.
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(lista[0]->vista, 1);

  const QImage immagine = f->grab().toImage();
  immagine.save(QString::fromUtf8(qgetenv("VELMO_BINARY_DIR")) + "/FrmElencoDida.png", "PNG");
}

// A caption emptied in its dialog disappears from the open list too.
TEST_F(FrmElencoDida, LaModificaNelDialogoAggiornaLElenco) {
  DIDASCALIA d;
  std::strcpy(d.testo, "Titolo");
  lista.Aggiungi(d);
  TfrmElencoDida* f = Apri();
  ASSERT_EQ(f->QVGrid1->DataRowCount(), 1);
  ImpostaDialogoDidascalia(DialogoCheSvuota);
  int selezionata = 0;
  // The edit is made outside the window, yet its grid and buttons must follow.
  EXPECT_EQ(ModificaDidascalia(lista, &selezionata, 0, 0, 0), 1);
  EXPECT_EQ(lista.Numero(), 0);
  EXPECT_EQ(f->QVGrid1->DataRowCount(), 0);
  EXPECT_FALSE(f->btElimina->isEnabled());
}

// Either of the project's caption lists, a row added or deleted: the project
// file would store something else, and closing asks to save it.
TEST_F(FrmElencoDida, AggiungiEdEliminaChiedonoDiSalvare) {
  struct Caso {
    const char* nome;
    Lista<DIDASCALIA>* elenco;
    bool aggiungi, elimina;
    const char* domanda;
  };
  // The first case only opens the window, proving that this alone does not count as a change.
  const Caso casi[] = {
      {"nulla", &DidascalieGrafica, false, false, DomandaEsci},
      {"Aggiungi nella grafica", &DidascalieGrafica, true, false, DomandaSalva},
      {"Elimina nell'input", &DidascalieInput, false, true, DomandaSalva},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    DIDASCALIA d;
    std::strcpy(d.testo, "Titolo");
    c.elenco->Svuota();
    c.elenco->Aggiungi(d);
    // Taken after the list is prepared, so that only the clicks below can differ from the saved
    // state.
    RicordaImmagineSalvata();
    TfrmElencoDida* f = Apri(c.elenco);
    if (c.aggiungi) f->btAggiungi->click();
    if (c.elimina) f->btElimina->click();
    EXPECT_EQ(DomandaAllaChiusura(), c.domanda);
    // Each case needs a window built on its own list.
    delete f;
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
