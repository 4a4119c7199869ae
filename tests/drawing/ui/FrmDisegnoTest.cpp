// The caption dialog and the three dialogs of the drawing options.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

#include "controls/ui/QVCheck.h"
#include "controls/ui/QVEdit.h"
#include "controls/ui/RadioG.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/DidascaliaDisegno.h"
#include "drawing/ui/FrmDidascalia.h"
#include "drawing/ui/FrmFont.h"
#include "drawing/ui/FrmOpzVis.h"
#include "drawing/ui/FrmSelOrdCerchi.h"
#include "drawing/ui/SceltaFont.h"
#include "model/Progetto.h"
#include "platform/TipoMsg.h"
#include "support/DomandaChiusura.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ui/Finestre.h"

namespace {
namespace SPAZIO_PROVA {

// Puts itself in place as the main receiver for its lifetime and hands back the previous one, so
// nested instances must end in reverse order. Only the message bits are kept, in order of arrival.
struct Registratore final : RicevitoreTipoMsg {
  Registratore() { precedente = ImpostaRicevitorePrincipale(this); }
  ~Registratore() override { ImpostaRicevitorePrincipale(precedente); }
  void RiceviTipoMsg(int bits, int) override { ricevuti.push_back(bits); }
  std::vector<int> ricevuti;
  RicevitoreTipoMsg* precedente = nullptr;
};

// Replaces the whole text key by key, as a user would, so the field's own key handling runs. The
// closing GetValue, whose result is dropped, ends the entry; tests that need a field still being
// edited type without this helper.
void Digita(TQVEdit* e, const QString& testo) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, testo);
  e->GetValue();
}

// The scripted font chooser: Courier 30 in red, or a cancel.
bool sceltaAccettata = true;
int scelte = 0;
// A cancel returns before touching lf or colore, so the caller's values survive. An accepted
// choice clears the whole LOGFONT first, leaving only the height and the face name set.
bool SceltaProva(QWidget*, LOGFONT& lf, TColor& colore) {
  ++scelte;
  if (!sceltaAccettata) return false;
  lf = LOGFONT{};
  lf.lfHeight = -30;
  std::strcpy(lf.lfFaceName, "Courier");
  colore = clRed;
  return true;
}

// Each test starts from an empty project with the scripted font chooser in place of the current
// one. The chooser and the caption dialog are global hooks, so TearDown resets them even when a
// test fails halfway.
class FrmDisegno : public ::testing::Test {
protected:
  void SetUp() override {
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    precedente_ = ImpostaSceltaFont(SceltaProva);
    sceltaAccettata = true;
    scelte = 0;
  }
  void TearDown() override {
    ImpostaSceltaFont(precedente_);
    ImpostaDialogoDidascalia(nullptr);
    // A test may leave the options window open, as the one for views 3 and 12 does. Deleting it
    // here keeps it from reaching the next test; if it is already gone the pointer is null and
    // delete does nothing.
    delete frmOpzVis.data();
    ChiudiLavoro();
  }
  SceltaFontFn precedente_ = nullptr;
  MessaggiRegistrati box;
};

// The text must match exactly, double spaces included. Callers use the result unchecked, so a
// renamed button crashes the test instead of failing an expectation.
QPushButton* Pulsante(QWidget* w, const QString& testo) {
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->text() == testo) return b;
  return nullptr;
}

TEST_F(FrmDisegno, DidascaliaScriveTestoRotazioneECaratteri) {
  DIDASCALIA d;
  std::strcpy(d.testo, "Vecchio");
  d.rotazione = 355;
  int soloFase = 1;
  // The dialog works directly on d and soloFase, so both must outlive it, and the checks can read
  // them without accepting first.
  TfrmDidascalia f(nullptr, d, 0, &soloFase, 0);
  f.show();
  Digita(f.edDidascalia, "Sezione _SCALA");
  EXPECT_STREQ(d.testo, "Sezione _SCALA");
  f.Ruota(5);
  // A full turn stays 360 and is not folded to 0; only the next step wraps, 360 + 5 giving 5.
  EXPECT_EQ(d.rotazione, 360);
  f.Ruota(5);
  EXPECT_EQ(d.rotazione, 5);
  EXPECT_EQ(f.QVEdit1->text(), "5");
  Digita(f.QVEdit1, "400");  // refused
  EXPECT_EQ(d.rotazione, 5);
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo.rfind("Valore fuori dai limiti ammessi [", 0), 0u);
  f.QVCheck1->click();
  EXPECT_EQ(soloFase, 0);
  Pulsante(&f, "Caratteri  >>")->click();
  EXPECT_STREQ(d.font.lfFaceName, "Courier");
  EXPECT_EQ(d.colore, clRed);
  EXPECT_EQ(f.findChild<QLabel*>()->buddy(), f.edDidascalia);

  // A long text stops at the dialog's 126 characters.
  Digita(f.edDidascalia, QString(200, 'x'));
  EXPECT_EQ(std::strlen(d.testo), 126u);

  DIDASCALIA e;
  TfrmDidascalia senzaFase(nullptr, e, 0, nullptr, 0);
  // The dialog is never shown, so isVisible would be false for every child; isHidden tells whether
  // this box was hidden on its own. A null phase pointer is what hides it.
  EXPECT_TRUE(senzaFase.QVCheck1->isHidden());
}

// The edit command over the real dialog: cancel with a field still being
// edited leaves the caption as it was; accept sends the change once.
TEST_F(FrmDisegno, ModificaDidascaliaConIlDialogo) {
  // ModificaDidascalia reaches the dialog through this hook, which TearDown clears.
  InstallaDialogoDidascalia();
  Lista<DIDASCALIA> lista;
  DIDASCALIA d;
  std::strcpy(d.testo, "Titolo");
  d.fase = 0;
  lista.Aggiungi(d);
  Registratore r;

  // The action has to be registered before ModificaDidascalia, because that call returns only once
  // the modal dialog has closed.
  QuandoAppareModale([](QWidget* w) {
    auto* f = qobject_cast<TfrmDidascalia*>(w);
    f->edDidascalia->setFocus();
    f->edDidascalia->selectAll();
    QTest::keyClicks(f->edDidascalia, "Altro");
    Pulsante(f, "Annulla")->click();
  });
  int sel = 0;
  EXPECT_EQ(ModificaDidascalia(lista, &sel, 0, 0, 0), 0);
  EXPECT_STREQ(lista[0]->testo, "Titolo");
  EXPECT_TRUE(r.ricevuti.empty());

  QuandoAppareModale([](QWidget* w) {
    auto* f = qobject_cast<TfrmDidascalia*>(w);
    f->edDidascalia->setFocus();
    f->edDidascalia->selectAll();
    QTest::keyClicks(f->edDidascalia, "Nuovo titolo");
    Pulsante(f, "Accetta")->click();
  });
  // Both calls start from the same selection, the first caption.
  sel = 0;
  EXPECT_EQ(ModificaDidascalia(lista, &sel, 0, 0, 0), 1);
  EXPECT_STREQ(lista[0]->testo, "Nuovo titolo");
  EXPECT_EQ(lista[0]->fase, 0);
  EXPECT_EQ(r.ricevuti, std::vector<int>{MSG_DATACNG});
}

TEST_F(FrmDisegno, FontScriveSubitoNelRecord) {
  FONT_VISTA v;
  TfrmFont f(nullptr, &v);
  sceltaAccettata = false;
  Pulsante(&f, "Testo")->click();
  // The default height 0 would have become -30 if the cancelled choice had been written.
  EXPECT_EQ(v.testo.lfHeight, 0);
  sceltaAccettata = true;
  Pulsante(&f, "Quotature")->click();
  EXPECT_STREQ(v.quote.lfFaceName, "Courier");
  EXPECT_EQ(v.coloreQuote, clRed);
  EXPECT_EQ(v.testo.lfHeight, 0);
  Pulsante(&f, "Annulla")->click();  // does not undo
  EXPECT_EQ(f.result(), QDialog::Rejected);
  EXPECT_STREQ(v.quote.lfFaceName, "Courier");
}

TEST_F(FrmDisegno, OpzioniVistaUnaSolaFinestraEMessaggiDiRidisegno) {
  int strisce = 0;
  Registratore r;
  // A second call while the window is open must return the same one. The view number picks the
  // page: 3 shows the first tab, 12 the second.
  TfrmOpzVis* a = MostraOpzioniVista(nullptr, 3, &strisce);
  EXPECT_EQ(MostraOpzioniVista(nullptr, 3, &strisce), a);
  EXPECT_TRUE(a->pagine->isTabVisible(0));
  EXPECT_FALSE(a->pagine->isTabVisible(1));
  EXPECT_TRUE(a->testAttribute(Qt::WA_DeleteOnClose));
  EXPECT_TRUE(a->windowFlags() & Qt::WindowStaysOnTopHint);

  Digita(a->QVEdit1, "50");
  EXPECT_EQ(OpzioniGrafiche.AmpiezzaDiagramma, 50);
  // Comparing the whole list also proves that typing two digits sends one redraw, not one per key.
  EXPECT_EQ(r.ricevuti, std::vector<int>{MSG_GRAPH});
  Digita(a->QVEdit1, "101");
  EXPECT_EQ(OpzioniGrafiche.AmpiezzaDiagramma, 50);
  EXPECT_EQ(box.mostrati.size(), 1u);
  a->QVCheck1->click();
  EXPECT_EQ(strisce, 1);
  a->RadioG1->Bottone(1)->click();
  EXPECT_EQ(OpzioniGrafiche.TipoDiagramma, 1);
  EXPECT_EQ(r.ricevuti.size(), 3u);

  a->close();
  // WA_DeleteOnClose only queues the deletion, and no event loop runs here to carry it out.
  // Without this flush frmOpzVis would still be set, and the call for view 12 would find the old
  // window.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(frmOpzVis.isNull());
  TfrmOpzVis* b = MostraOpzioniVista(nullptr, 12, nullptr);
  EXPECT_FALSE(b->pagine->isTabVisible(0));
  EXPECT_TRUE(b->pagine->isTabVisible(1));
  Digita(b->QVEdit2, "0.5");  // below 1
  // The refused 0.5 leaves the starting scale of 1.0; 2.5 is then accepted with its fraction.
  EXPECT_EQ(OpzioniGrafiche.ScalaDeformata, 1.0);
  Digita(b->QVEdit2, "2.5");
  EXPECT_EQ(OpzioniGrafiche.ScalaDeformata, 2.5);
}

// The view options write into records the project file stores and send only
// a redraw: closing asks to save what they changed, and nothing more.
TEST_F(FrmDisegno, OpzioniVistaChiedonoDiSalvare) {
  struct Caso {
    const char* nome;
    std::function<void(TfrmOpzVis*)> azione;
    const char* domanda;
  };
  const Caso casi[] = {
      {"ampiezza del diagramma", [](TfrmOpzVis* f) { Digita(f->QVEdit1, "37"); }, DomandaSalva},
      {"ampiezza fuori dai limiti", [](TfrmOpzVis* f) { Digita(f->QVEdit1, "101"); }, DomandaEsci},
      {"tipo di diagramma", [](TfrmOpzVis* f) { f->RadioG1->Bottone(1)->click(); }, DomandaSalva},
      {"strisce, della finestra che le mostra", [](TfrmOpzVis* f) { f->QVCheck1->click(); }, DomandaEsci},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    // The snapshot comes after the project is rebuilt and before the action, so the closing
    // question depends on this case's change alone. A refused 101 leaves the record equal to the
    // snapshot, and strisce is a local int outside the project, so both give DomandaEsci.
    RicordaImmagineSalvata();
    int strisce = 0;
    TfrmOpzVis* f = MostraOpzioniVista(nullptr, 3, &strisce);
    c.azione(f);
    EXPECT_EQ(DomandaAllaChiusura(), c.domanda);
    // The window holds the address of strisce, which dies with this iteration, so it must be gone
    // by then. Leaving it open would also hand the same window to the next case.
    f->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(FrmDisegno, OrdinamentoCerchi) {
  int ordine = 0;
  TfrmSelOrdCerchi f(nullptr, &ordine);
  EXPECT_EQ(f.windowTitle(), "Ordinamento cerchi");
  // Buttons count from 0 and the index is the stored order, written at the click without waiting
  // for Accetta.
  f.RadioG1->Bottone(2)->click();
  EXPECT_EQ(ordine, 2);
  EXPECT_FALSE(Pulsante(&f, "Accetta")->isHidden());
  EXPECT_TRUE(Pulsante(&f, "Annulla")->isHidden());
  EXPECT_TRUE(Pulsante(&f, "Help")->isHidden());
}

// Help opens the caption dialog's context, and nothing in the font dialog.
TEST_F(FrmDisegno, HelpDeiDialoghi) {
  HelpRegistrato help;
  DIDASCALIA d;
  TfrmDidascalia didascalia(nullptr, d, 37, nullptr, 0);
  Pulsante(&didascalia, "Help")->click();
  QTest::keyClick(&didascalia, Qt::Key_F1);
  FONT_VISTA v;
  TfrmFont font(nullptr, &v);
  Pulsante(&font, "Help")->click();
  // One 37 comes from the Help button and one from F1. The font dialog's Help was also clicked
  // before this check and must have added nothing.
  EXPECT_EQ(help.contesti, (std::vector<int>{37, 37}));
  // Pictures to look at, beside the tests.
  if (const char* cartella = std::getenv("VELMO_BINARY_DIR")) {
    didascalia.grab().save(QString(cartella) + "/FrmDidascalia.png");
    font.grab().save(QString(cartella) + "/FrmFont.png");
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
