/*
 * Checks the window that lists calculation errors, one grid row each, coloured by code and type.
 * The rows come from ErroriAttivi or, when MostraElencoErrori is set, from ElencoErrori, so a test
 * fills these before it opens the window. The global frmErrori points to the open window and is
 * null when there is none. Colours are read from the painted pixels, and help requests are
 * recorded as context numbers.
 */
#include "controls/ui/FrmErrori.h"

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "support/ui/StampaQString.h"
#include "controls/ErroriCalcolo.h"
#include "controls/ui/QVGrid.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"

namespace {
namespace SPAZIO_PROVA {

ERRORE_CALCOLO Errore(int codice, int tipo, int a1 = -1) {
  ERRORE_CALCOLO e;
  e.Codice = codice;
  e.Tipo = tipo;
  e.Argomenti[0] = a1;
  return e;
}

class FrmErrori : public ::testing::Test {
protected:
  void TearDown() override {
    // A test may leave its window open. Where it has already closed, the pointer is null and the
    // delete does nothing.
    delete frmErrori;
    SvuotaErrori();
    MostraElencoErrori = 0;
  }

  TfrmErrori* Apri(int helpContext = -1, int showHelp = 1) {
    auto* f = new TfrmErrori(nullptr, helpContext, showHelp);
    f->show();
    // Keys such as F1 need an active window, so opening waits until it is.
    QApplication::setActiveWindow(f);
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    return f;
  }

  // The rows of the grid that hold red pixels.
  static std::vector<bool> RigheRosse(QVGrid* g, int righe) {
    const QImage img = g->viewport()->grab().toImage();
    std::vector<bool> rosse;
    for (int r = 1; r <= righe; ++r) {
      const QRect cella = g->RettangoloCella(1, r);
      bool rossa = false;
      for (int y = cella.top(); y <= cella.bottom() && !rossa; ++y)
        for (int x = cella.left(); x <= cella.right() && !rossa; ++x) {
          const QColor c = img.pixelColor(x, y);
          // One pixel is enough. The thresholds let through the softened edges of red letters,
          // while black fails on red and white fails on green.
          rossa = c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
      rosse.push_back(rossa);
    }
    return rosse;
  }
};

TEST_F(FrmErrori, UnaRigaPerErroreNelColoreDelSuoTipo) {
  ErroriAttivi() = {Errore(1101, 2, 5), Errore(1000, 3, 1), Errore(1105, 1)};
  TfrmErrori* f = Apri();
  EXPECT_EQ(frmErrori, f);
  EXPECT_EQ(f->windowTitle(), "Errori");
  EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
  QVGrid* g = f->Griglia();
  EXPECT_EQ(g->DataRowCount(), 3);
  EXPECT_TRUE(g->ReadOnly());
  EXPECT_EQ(g->TestoIntestazione(1), "Errore");
  // Code 1000 is unknown and black, whatever its type.
  EXPECT_EQ(RigheRosse(g, 3), (std::vector<bool>{true, false, false}));
}

TEST_F(FrmErrori, ElencoRiccoQuandoRichiesto) {
  ErroriAttivi() = {Errore(1101, 1, 5)};
  cErrore e;
  e.Codice = 1104;
  e.Tipo = 3;
  e.Combinazioni.Aggiungi(0);
  ElencoErrori.Aggiungi(e);
  // An error left at its defaults still takes a row, and that row is not red.
  ElencoErrori.Aggiungi(cErrore{});
  // Switches the source: two rows must appear, although ErroriAttivi holds only one error.
  MostraElencoErrori = 1;
  QVGrid* g = Apri()->Griglia();
  EXPECT_EQ(g->DataRowCount(), 2);
  EXPECT_EQ(RigheRosse(g, 2), (std::vector<bool>{true, false}));
}

TEST_F(FrmErrori, SenzaErroriUnaRigaVuota) {
  QVGrid* g = Apri()->Griglia();
  EXPECT_EQ(g->DataRowCount(), 0);
  // The grid keeps one blank row on screen even though it counts no data.
  EXPECT_EQ(g->model()->rowCount(), 1);
  EXPECT_EQ(RigheRosse(g, 1), (std::vector<bool>{false}));
}

TEST_F(FrmErrori, DepositiSvuotatiConLaFinestraAperta) {
  ErroriAttivi() = {Errore(1101, 2, 5), Errore(1102, 2, 1)};
  TfrmErrori* f = Apri();
  // The grid still has two rows, but the errors behind them are gone. Selecting, asking for help
  // and painting must all cope: the context becomes 0 and no row is red.
  SvuotaErrori();
  HelpRegistrato help;
  f->Griglia()->SetCurrentDataRow(2);
  f->BottoneHelp()->click();
  EXPECT_EQ(RigheRosse(f->Griglia(), 2), (std::vector<bool>{false, false}));
  EXPECT_EQ(help.contesti, std::vector<int>{0});
}

TEST_F(FrmErrori, HelpDellErroreSelezionatoODelContestoDato) {
  ErroriAttivi() = {Errore(1101, 2, 5), Errore(1109, 2, 1)};
  HelpRegistrato help;
  // With -1 the button uses the code of the selected row, while F1 asks for the window's own
  // context.
  TfrmErrori* f = Apri(-1);
  QVGrid* g = f->Griglia();
  // A click on the second line makes it the current row.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->RettangoloCella(1, 2).center());
  QTest::mouseClick(f->BottoneHelp(), Qt::LeftButton);
  EXPECT_EQ(help.contesti, std::vector<int>{1109});
  QTest::keyClick(f, Qt::Key_F1);
  EXPECT_EQ(help.contesti.back(), TfrmErrori::CONTESTO_HELP_FINESTRA);
  delete f;

  // A context given at opening takes precedence over the code of the error.
  f = Apri(77);
  f->BottoneHelp()->click();
  EXPECT_EQ(help.contesti.back(), 77);
}

TEST_F(FrmErrori, BottoneNascostoEChiusuraCheLibera) {
  TfrmErrori* f = Apri(-1, 0);
  EXPECT_FALSE(f->BottoneHelp()->isVisible());
  QPointer<TfrmErrori> guardia(f);
  f->close();
  // Closing only schedules the deletion, and no event loop is running here, so the pending event
  // is delivered by hand. The QPointer then turns null by itself.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(guardia.isNull());
  EXPECT_EQ(frmErrori, nullptr);
}

// The command opens a window only when there are errors, and shows the open
// one again rather than a second.
TEST_F(FrmErrori, IlComandoNonDuplicaLaFinestra) {
  VisualizzaErrori(nullptr);
  EXPECT_EQ(frmErrori, nullptr);
  ErroriAttivi() = {Errore(1101, 2, 5)};
  VisualizzaErrori(nullptr);
  ASSERT_NE(frmErrori, nullptr);
  TfrmErrori* prima = frmErrori;
  // Hidden, not closed, so the window still exists and the command has to show it again.
  prima->hide();
  VisualizzaErrori(nullptr);
  EXPECT_EQ(frmErrori, prima);
  EXPECT_TRUE(prima->isVisible());
  int quante = 0;
  // Counts the real windows, because a second one could exist without frmErrori pointing to it.
  for (QWidget* w : QApplication::topLevelWidgets()) quante += qobject_cast<TfrmErrori*>(w) != nullptr;
  EXPECT_EQ(quante, 1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
