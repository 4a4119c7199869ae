/*
 * Drives the unit conversion dialog as a user would: pick a page, choose the units under "Da" and
 * "A", type a value and read the result. The inputs live in ValoriConversione, outside the dialog,
 * which reads them when it is built and writes them when a field is committed. The fixture
 * therefore resets that array around each test. Messages raised by refused values are recorded in
 * box instead of being read from the screen.
 */
#include "controls/ui/FrmConversione.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Digita.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Schermata.h"
#include "support/ui/Trova.h"

namespace {
namespace SPAZIO_PROVA {

class FrmConversione : public ::testing::Test {
protected:
  // The array outlives the dialogs, so a value typed in one test would otherwise be the starting
  // input of the next.
  void SetUp() override { std::fill(std::begin(ValoriConversione), std::end(ValoriConversione), 1.0); }
  void TearDown() override { SetUp(); }

  // The group "Da" or "A" of page p.
  static TRadioG* Gruppo(TfrmConversione& d, int p, const QString& titolo) {
    // The titles "Da" and "A" recur on the pages, so the search is confined to one page.
    for (TRadioG* g : d.Pagine()->widget(p)->findChildren<TRadioG*>())
      if (g->title() == titolo) return g;
    ADD_FAILURE() << titolo.toStdString();
    return nullptr;
  }
  static void Scegli(TRadioG* g, const char* voce) {
    // Captions are compared character for character, runs of spaces included. The button is
    // clicked, not just checked in code, so the dialog reacts as it does to a user.
    for (int i = 0; i < g->Count(); ++i)
      if (g->Bottone(i)->text() == QString::fromUtf8(voce)) return g->Bottone(i)->click();
    ADD_FAILURE() << voce;
  }

  // Kept apart from its test because a fatal assertion leaves only the function it is in, which
  // lets the caller restore the font.
  void ControllaNienteTagliato();

  UnitaIniziali unita;
  MessaggiRegistrati box;
};

// The telling rows of every page: choose the units, type the value, leave the
// field, read the result.
TEST_F(FrmConversione, OgniPaginaConverte) {
  struct Caso {
    int pagina;
    const char* da;
    const char* a;
    const char* digitato;
    const char* atteso;
  } casi[] = {
      {CONV_FORZE, "chilogrammi   (Kg)", "Newton         (N)", "1", "9.80665"},
      {CONV_PRESSIONI, "Kg/cm  \u00B2", "kPa", "1", "98.0665"},
      {CONV_PESI, "t/m \u00B3", "kN/m \u00B3", "2", "19.6133"},
      {CONV_LUNGHEZZE, "piedi        (ft)", "metri        (m)", "1", "0.3048"},
      {CONV_SUPERFICI, "metri quadri        (m \u00B2)", "centimetri quadri (cm \u00B2)", "1.5", "15000"},
      {CONV_VOLUMI, "piedi cubi         (ft \u00B3)", "pollici cubi        (in \u00B3)", "1", "1728"},
      {CONV_ANGOLI, "Sessagesimali  (\u00B0)", "Centesiamli      (gon)", "90", "99.99999999"},
      {CONV_PORTATE, "litri/sec", "metri cubi/ora", "1", "3.6"},
      {CONV_VELOCITA, "Km/ora", "metri/sec", "1", "0.277777777778"},
  };
  TfrmConversione d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  EXPECT_EQ(d.Pagine()->currentIndex(), CONV_FORZE);
  for (const Caso& c : casi) {
    // The page is shown before its field is used, since typing needs a visible field.
    d.Pagine()->setCurrentIndex(c.pagina);
    Scegli(Gruppo(d, c.pagina, "Da"), c.da);
    Scegli(Gruppo(d, c.pagina, "A"), c.a);
    Digita(CampoDi(d.Pagine()->widget(c.pagina), "Valore"), c.digitato);
    EXPECT_EQ(d.Risultato(c.pagina)->text(), QString::fromUtf8(c.atteso)) << Pagina(c.pagina).titolo;
  }
  // None of the values typed above may raise a message.
  EXPECT_TRUE(box.mostrati.empty());
}

// At opening every page shows its first units and the kept input converted;
// the kept inputs survive the window.
TEST_F(FrmConversione, ValoriConservatiTraUnaAperturaELAltra) {
  {
    TfrmConversione d(nullptr);
    // The global pointer follows the life of the window: set while it is open, null once it is
    // destroyed.
    EXPECT_EQ(frmConversione, &d);
    EXPECT_EQ(d.Risultato(CONV_FORZE)->text(), "9.80665");         // Kg -> N
    EXPECT_EQ(d.Risultato(CONV_LUNGHEZZE)->text(), "100");         // m -> cm
    EXPECT_EQ(d.Risultato(CONV_PORTATE)->text(), "1");             // the same unit
    EXPECT_EQ(d.Risultato(CONV_ANGOLI)->text(), "0.017453292");    // degrees -> rad
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    // Commits 2 to the kept inputs. The window then closes with the block, and the one opened
    // below must start from it: 2 * 9.80665 is 19.6133.
    Digita(CampoDi(d.Pagine()->widget(CONV_FORZE), "Valore"), "2");
  }
  EXPECT_EQ(frmConversione, nullptr);
  EXPECT_EQ(ValoriConversione[CONV_FORZE], 2.0);
  TfrmConversione d(nullptr);
  EXPECT_EQ(d.Risultato(CONV_FORZE)->text(), "19.6133");
}

// The slope of the angles page, also for an input kept above 90 degrees at
// opening: never a negative slope.
TEST_F(FrmConversione, Pendenza) {
  struct Caso {
    double valore;
    const char* atteso;
  } casi[] = {{45, "100"}, {90, "Verticale"}, {95, "Impossibile"}, {350, "Impossibile"}};
  for (const Caso& c : casi) {
    // Written before the dialog is built, because the kept input is read at opening. This also
    // brings in values that nobody types here, such as 350.
    ValoriConversione[CONV_ANGOLI] = c.valore;
    TfrmConversione d(nullptr);
    EXPECT_EQ(d.Pendenza()->text(), c.atteso) << c.valore;
  }
  ValoriConversione[CONV_ANGOLI] = 1;
  TfrmConversione d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.Pagine()->setCurrentIndex(CONV_ANGOLI);
  Scegli(Gruppo(d, CONV_ANGOLI, "Da"), "Centesimali      (gon)");
  // 100 gon are a right angle, so the slope must be judged on the converted angle, not on the
  // number typed.
  Digita(CampoDi(d.Pagine()->widget(CONV_ANGOLI), "Valore"), "100");
  EXPECT_EQ(d.Pendenza()->text(), "Verticale");
}

// Below 0 the minus key is refused; above the page's limit the value is.
TEST_F(FrmConversione, ValoriFuoriLimiteRifiutati) {
  TfrmConversione d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.Pagine()->setCurrentIndex(CONV_LUNGHEZZE);
  QWidget* lunghezza = CampoDi(d.Pagine()->widget(CONV_LUNGHEZZE), "Valore");
  // The minus is dropped key by key and the 3 still goes in, so the field commits 3 without a
  // message.
  Digita(lunghezza, "-3");
  EXPECT_EQ(ValoriConversione[CONV_LUNGHEZZE], 3.0);
  EXPECT_TRUE(box.mostrati.empty());
  d.Pagine()->setCurrentIndex(CONV_ANGOLI);
  Digita(CampoDi(d.Pagine()->widget(CONV_ANGOLI), "Valore"), "401");
  // 401 is over the limit of 400, so the kept input remains the 1 set by the fixture.
  EXPECT_EQ(ValoriConversione[CONV_ANGOLI], 1.0);
  // Fatal on purpose: the next line reads the first message, which must exist.
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "Valore fuori dai limiti ammessi [0.0..400.0]");
}

TEST_F(FrmConversione, IlComandoApreEChiude) {
  // Arranged before the command, which runs the dialog modally and returns only once it is closed.
  // Set up afterwards, the click would never come.
  QuandoAppareModale([](QWidget* w) { PulsanteDi(w, "Chiudi")->click(); });
  ComandoConversione(nullptr);
  EXPECT_EQ(frmConversione, nullptr);
}

// Nothing is cut at the dialog's width, whatever the screen's scaling or font
// size: every tab reads whole, and every result of every pair of units fits
// its field, for the largest and the smallest inputs.
TEST_F(FrmConversione, NienteTagliato) {
  const QFont normale = QApplication::font();
  for (double scala : {1.0, 1.6}) {
    SCOPED_TRACE(scala);
    QFont font = normale;
    // Scaled from the saved font, not the current one, so the factors do not multiply each other.
    font.setPointSizeF(normale.pointSizeF() * scala);
    QApplication::setFont(font);
    ControllaNienteTagliato();
    // The font belongs to the whole application, so it goes back before a failure can end the
    // test.
    QApplication::setFont(normale);
    // A fatal failure in the helper ends only the helper, so the loop has to stop by itself.
    if (HasFatalFailure()) return;
  }
}

void FrmConversione::ControllaNienteTagliato() {
  TfrmConversione d(nullptr);
  Mostra(&d);
  const QTabBar* schede = d.Pagine()->tabBar();
  for (int i = 0; i < schede->count(); ++i) {
    const QRect r = schede->tabRect(i);
    // Two separate conditions: the tab lies inside the bar, and it is at least as wide as its
    // text.
    EXPECT_TRUE(schede->rect().contains(r)) << Pagina(i).titolo;
    EXPECT_GE(r.width(), schede->fontMetrics().horizontalAdvance(schede->tabText(i))) << Pagina(i).titolo;
  }
  for (int p = 0; p < NUM_PAGINE_CONVERSIONE; ++p) {
    const DescrizionePagina& pagina = Pagina(p);
    const QLabel* campo = d.Risultato(p);
    const int spazio = campo->contentsRect().width();
    // The limit gives the longest integer parts, 1e-7 the very small results and 1/3 decimals that
    // do not end.
    for (double valore : {pagina.massimo, 1e-7, 1.0 / 3})
      for (int da = 0; da < static_cast<int>(pagina.da.size()); ++da)
        for (int a = 0; a < static_cast<int>(pagina.a.size()); ++a) {
          // The text is computed directly for each pair of units, which avoids clicking through
          // all the combinations in the dialog.
          const QString testo = QString::fromStdString(TestoConversione(p, da, a, valore));
          ASSERT_GE(spazio, campo->fontMetrics().horizontalAdvance(testo))
              << pagina.titolo << " " << testo.toStdString();
        }
  }
}

TEST_F(FrmConversione, Immagine) {
  TfrmConversione d(nullptr);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  for (int p : {CONV_FORZE, CONV_ANGOLI}) {
    d.Pagine()->setCurrentIndex(p);
    // Saves one picture per page under the page's number; nothing is compared here.
    SalvaSchermata(&d, QString("FrmConversione%1.png").arg(p).toUtf8().constData());
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
