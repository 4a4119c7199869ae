// The result windows of the external, internal and impact checks over the
// sample results, driven through their own buttons and choice boxes.
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "app/ui/FrmMain.h"
#include "app/ui/FrmVerBarra.h"
#include "app/ui/FrmVerDettQU.h"
#include "app/ui/FrmVerDettagliInterne.h"
#include "app/ui/FrmVerEsterne.h"
#include "app/ui/FrmVerImpatti.h"
#include "app/ui/FrmVerSintesiInterne.h"
#include "app/ui/FrmVerifiche.h"
#include "app/Principale.h"
#include "controls/ui/QVGrid.h"
#include "model/Progetto.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCampione.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "support/ui/ModuloProva.h"
#include "support/ui/Schermata.h"
#include "support/ui/StampaQString.h"

namespace {
namespace SPAZIO_PROVA {

using risultati_campione::Ntc;
using risultati_campione::Opzioni;

// A stand-in for the main window's handling of the change message: a discard
// of the results closes these windows first, as the main window does.
struct PrincipaleProva : RicevitoreTipoMsg {
  // Only the MSG_AZZERAANA bit matters here; the other bits and the second argument are ignored.
  // AzzeraAnalisi runs after the windows are closed, so none of them is left to redraw from
  // discarded results.
  void RiceviTipoMsg(int bits, int) override {
    if (bits & MSG_AZZERAANA) {
      ChiudiFinestreVerifiche();
      AzzeraAnalisi(1, 0);
    }
  }
};

// GoogleTest builds a new fixture for each test, so the recorders start empty and a count such as
// box.mostrati.size() covers one test alone. TearDown runs before the members are destroyed, in
// reverse order of declaration, so windows still open are closed while the project and the
// recorders exist.
class FinestreVerifiche : public ::testing::Test {
protected:
  void TearDown() override { ChiudiFinestreVerifiche(); }
  // Loads the sample results, and can be called again within a test to replace them. A failed
  // ASSERT_TRUE returns from this helper only, not from the test that called it.
  void Apri(const Opzioni& o = {}) { ASSERT_TRUE(risultati_campione::Apri(o)); }

  UnitaIniziali unita;
  ProgettoAperto progetto;
  MessaggiRegistrati box;
  HelpRegistrato help;
};

// Reads a cell by calling the grid's own OnCellLoaded handler, so neither painting nor scrolling
// is needed. A handler that leaves the variant untouched gives an empty string, which is how the
// tests recognise an empty cell.
QString Testo(QVGrid* g, int c, int r) {
  QVariant v;
  g->OnCellLoaded(g, c, r, v);
  return v.toString();
}

// The font colour belongs to the column, not to the cell, so it holds whatever the last loaded
// cell set. The cell has to be loaded first for the colour to be its own.
bool Rosso(QVGrid* g, int c, int r) {
  QVariant v;
  g->OnCellLoaded(g, c, r, v);
  return g->Colonna(c)->ColoreFont == RGB(255, 0, 0);
}

// Answers the next choice box with `testo`.
void RispondiCasella(const QString& testo) {
  // Must be called before the click that opens the box, because that click does not return until
  // the modal box is closed. The text is captured by value since the lambda runs after this
  // function has returned.
  QuandoAppareModale([testo](QWidget* w) {
    auto* d = qobject_cast<QInputDialog*>(w);
    ASSERT_NE(d, nullptr);
    d->setTextValue(testo);
    d->accept();
  });
}

// Sends a real press and release, so it also works on widgets without a click() method.
void Clic(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// Follows one window over the three default combinations, indexed 0 to 2, checking that labels,
// indicators and circles are all rewritten at each step.
TEST_F(FinestreVerifiche, EsterneMostranoLaCombinazioneEScorronoConRitorno) {
  Apri();
  MostraRisultatiEsterni(nullptr);
  TfrmRisultatiEsterni* f = frmRisultatiEsterni;
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_EQ(f->windowTitle(), "Risultati Verifiche esterne");
  EXPECT_EQ(f->Etichetta("valoreSpintaStatica")->text(), "10000.00 [kg]");
  EXPECT_EQ(f->Etichetta("calcolato2")->text(), "1.25");
  EXPECT_EQ(f->ColoreIndicatore(0), QColor(0, 128, 0)) << "equal to the required factor";
  EXPECT_EQ(f->ColoreIndicatore(1), QColor(255, 0, 0));
  EXPECT_FALSE(f->Etichetta("LabelF")->isVisibleTo(f));
  SalvaSchermata(f, "FrmVerEsterne.png");

  // Shown again rather than duplicated.
  MostraRisultatiEsterni(nullptr);
  EXPECT_EQ(frmRisultatiEsterni, f);

  BarraVerifiche* b = f->Barra();
  EXPECT_TRUE(b->pannello->isVisibleTo(f));
  Clic(b->successiva);
  EXPECT_EQ(f->Combinazione(), 1);
  for (int pagina = 1; pagina <= 3; ++pagina) {
    f->Pagine()->setCurrentIndex(pagina);
    SalvaSchermata(f, QString("FrmVerEsterne%1.png").arg(pagina).toUtf8().constData());
  }
  f->Pagine()->setCurrentIndex(0);
  // Dashes stand for a combination that has no such length. The next step must put a number back,
  // so the label cannot be left as the previous combination wrote it.
  EXPECT_EQ(f->Etichetta("valoreLunghezzaReagente")->text(), "---");
  EXPECT_EQ(f->ColoreIndicatore(1), QColor(0, 128, 0));
  Clic(b->successiva);
  EXPECT_EQ(f->Etichetta("valoreLunghezzaReagente")->text(), "3.50 [m]") << "after a combination without one";
  Clic(b->successiva);
  EXPECT_EQ(f->Combinazione(), 0) << "from the last back to the first";
  // Backward from 0 wraps to 2. The panel counts from one, so index 2 is shown as "3 - A1-M1".
  Clic(b->precedente);
  EXPECT_EQ(f->Combinazione(), 2);
  EXPECT_EQ(b->pannello->text(), "3 - A1-M1");

  // The circles of the combination shown.
  QVGrid* g = f->Cerchi();
  ASSERT_EQ(g->DataRowCount(), 2);
  EXPECT_EQ(Testo(g, 7, 1), "1.50");
  EXPECT_FALSE(Rosso(g, 7, 1));
  // Sets the combination without the buttons. The same cell then changes from 1.50 to 1.20 and
  // turns red, so the grid reads the current combination whenever a cell is loaded.
  f->ImpostaCombinazione(0);
  EXPECT_EQ(Testo(g, 7, 1), "1.20");
  EXPECT_TRUE(Rosso(g, 7, 1));

  Clic(b->help);
  EXPECT_EQ(help.contesti, std::vector<int>{50});
}

// The details window depends on the page it was opened from: it opens once, closes when the
// combination has no such page, and goes with its parent.
TEST_F(FinestreVerifiche, DettagliCaricoLimiteSeguonoOSiChiudono) {
  Apri(Ntc({2, 3, 9}));
  // The second argument is the zero-based combination to start from, here the one of type 3.
  MostraRisultatiEsterni(nullptr, 1);
  TfrmRisultatiEsterni* f = frmRisultatiEsterni;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->Combinazione(), 1);
  f->Pagine()->setCurrentIndex(3);
  auto* dettagli = f->findChild<QPushButton*>();
  for (auto* p : f->findChildren<QPushButton*>())
    if (p->text() == "dettagli >>") dettagli = p;
  Clic(dettagli);
  ASSERT_NE(frmDettQU, nullptr);
  EXPECT_EQ(frmDettQU->windowTitle(), "Dettagli carico limite");
  EXPECT_EQ(frmDettQU->Valore(0), "30.14");
  EXPECT_EQ(frmDettQU->Valore(5), "0.80");
  SalvaSchermata(frmDettQU, "FrmVerDettQU.png");
  // A second click must reuse the details window; the count also shows that it is a child of the
  // results window.
  Clic(dettagli);
  EXPECT_EQ(f->findChildren<TfrmDettQU*>().size(), 1u);

  // A STAB combination has no "Risultanti" page: the details close.
  Clic(f->Barra()->successiva);
  EXPECT_EQ(f->Combinazione(), 2);
  EXPECT_FALSE(f->Pagine()->isTabVisible(3));
  EXPECT_TRUE(f->Pagine()->isTabVisible(4));
  QApplication::processEvents();
  // Qt holds back deferred deletions until control returns to the right event loop, and
  // processEvents alone may not run them. They are requested explicitly so that the global pointer
  // can be checked after the destruction.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmDettQU, nullptr);

  // Closing the window closes what it owns.
  Clic(f->Barra()->successiva);
  Clic(dettagli);
  ASSERT_NE(frmDettQU, nullptr);
  f->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmRisultatiEsterni, nullptr);
  EXPECT_EQ(frmDettQU, nullptr);
}

// With a single combination there is nothing to step through, so the panel and the arrow are
// hidden. A barrier names its combinations as steps with a height, and shows fewer pages and
// labels.
TEST_F(FinestreVerifiche, EsterneDiUnaSolaCombinazioneEDiUnaBarriera) {
  Opzioni o;
  o.tipi = {2};
  o.faldaPresente = 0;
  Apri(o);
  ProfiloFalda.Aggiungi(0.0, -1.0);
  MostraRisultatiEsterni(nullptr);
  TfrmRisultatiEsterni* f = frmRisultatiEsterni;
  EXPECT_FALSE(f->Barra()->pannello->isVisibleTo(f));
  EXPECT_FALSE(f->Barra()->successiva->isVisibleTo(f));
  EXPECT_TRUE(f->Etichetta("LabelF")->isVisibleTo(f)) << "water points present but not used";
  // Without this the next call would show the existing window again instead of building one for
  // the barrier. The old f is stale from here on, hence the new assignment below.
  ChiudiFinestreVerifiche();

  o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  o.tipi = {0, 0};
  Apri(o);
  MostraRisultatiEsterni(nullptr);
  f = frmRisultatiEsterni;
  EXPECT_EQ(f->Barra()->pannello->text(), "Step 1 - h= 1.00 m");
  EXPECT_FALSE(f->Pagine()->isTabVisible(4));
  EXPECT_FALSE(f->Etichetta("richiesto1")->isVisibleTo(f));
  EXPECT_FALSE(f->Etichetta("calcolato4")->isVisibleTo(f));
  EXPECT_TRUE(f->Etichetta("calcolato1")->isVisibleTo(f));
}

// The types are 8 (EQU), 2, 9 (STAB) and 3, so the arrows stop only at indexes 1 and 3. Forward
// from 1 skips 2 and gives 3, then skips 0 and gives 1; backward from 1 skips 0 and gives 3.
TEST_F(FinestreVerifiche, SintesiInterneSaltanoEQUeSTABMaLaCasellaLeRaggiunge) {
  Apri(Ntc({8, 2, 9, 3}));
  MostraSintesiVerificheInterne(nullptr);
  TfrmSintesiRisultatiInterni* f = frmSintesiRisultatiInterni;
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_EQ(f->Combinazione(), 1);
  EXPECT_EQ(f->Rinforzi()->DataRowCount(), 3);
  EXPECT_EQ(Testo(f->Rinforzi(), 2, 2), "0.90 [T]");
  EXPECT_TRUE(Rosso(f->Rinforzi(), 2, 2));
  EXPECT_EQ(Testo(f->Riepilogo(), 4, 3), "1.20 (3)");
  SalvaSchermata(f, "FrmVerSintesiInterne.png");

  BarraVerifiche* b = f->Barra();
  Clic(b->successiva);
  EXPECT_EQ(f->Combinazione(), 3);
  Clic(b->successiva);
  EXPECT_EQ(f->Combinazione(), 1);
  Clic(b->precedente);
  EXPECT_EQ(f->Combinazione(), 3);

  struct Caso {
    const char* risposta;
    int combinazione;
  };
  // The answer counts from one and is clamped to the four combinations: "0" and "-3" give index 0,
  // "99" gives 3. Unlike the arrows, the box also reaches the EQU and STAB ones. "3" comes last
  // because the checks after the loop expect index 2.
  for (const Caso& c : {Caso{"1", 0}, Caso{"0", 0}, Caso{"-3", 0}, Caso{"99", 3}, Caso{"3", 2}}) {
    RispondiCasella(c.risposta);
    Clic(b->pannello);
    EXPECT_EQ(f->Combinazione(), c.combinazione) << c.risposta;
  }
  EXPECT_EQ(b->pannello->text(), "3 - STAB");
  RispondiCasella("due");
  Clic(b->pannello);
  EXPECT_EQ(f->Combinazione(), 2);
  // Exactly one message: the text that is not a number is reported, while the out-of-range numbers
  // above were adjusted silently.
  ASSERT_EQ(box.mostrati.size(), 1u);
  EXPECT_EQ(box.mostrati[0].testo, "'due' non è un valore intero valido");
  Clic(b->help);
  EXPECT_EQ(help.contesti, std::vector<int>{54});
}

// When every combination is skipped the index is -1. Cells must then be empty, and the search for
// the next combination must end although it finds none.
TEST_F(FinestreVerifiche, SoloEQUeSTABDannoCelleVuote) {
  Apri(Ntc({8, 9}));
  MostraSintesiVerificheInterne(nullptr);
  MostraDettagliVerificheInterne(nullptr);
  for (QWidget* w : {static_cast<QWidget*>(frmSintesiRisultatiInterni), static_cast<QWidget*>(frmDettagliVerificheInterne)})
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  EXPECT_EQ(frmSintesiRisultatiInterni->Combinazione(), -1);
  EXPECT_EQ(Testo(frmSintesiRisultatiInterni->Rinforzi(), 2, 1), "");
  EXPECT_EQ(Testo(frmSintesiRisultatiInterni->Riepilogo(), 2, 2), "");
  Clic(frmSintesiRisultatiInterni->Barra()->successiva);
  EXPECT_EQ(frmSintesiRisultatiInterni->Combinazione(), -1);
  EXPECT_EQ(Testo(frmDettagliVerificheInterne->Griglia(TfrmDettagliVerificheInterne::SCHEDA_PLANARE), 2, 1), "");
  // Painting is the check here: drawing both windows with no valid combination must not read the
  // results.
  frmSintesiRisultatiInterni->grab();
  frmDettagliVerificheInterne->grab();
}

// This window has two independent bars, one for the combinations and one for the compound surfaces
// of the rotational page.
TEST_F(FinestreVerifiche, DettagliInterniPagineESuperficiComposte) {
  Apri();
  MostraDettagliVerificheInterne(nullptr);
  TfrmDettagliVerificheInterne* f = frmDettagliVerificheInterne;
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_EQ(f->Pagine()->currentIndex(), TfrmDettagliVerificheInterne::SCHEDA_PLANARE);
  EXPECT_EQ(f->Barra()->pannello->text(), "1 - SLU (Caso A1-M1)");
  EXPECT_EQ(Testo(f->Griglia(TfrmDettagliVerificheInterne::SCHEDA_SFORZI), 4, 1), "800.00 [2]");
  EXPECT_EQ(Testo(f->Griglia(TfrmDettagliVerificheInterne::SCHEDA_DOPPIO), 9, 2), "---");
  SalvaSchermata(f, "FrmVerDettagliInterne.png");

  QVGrid* rot = f->Griglia(TfrmDettagliVerificheInterne::SCHEDA_ROTAZIONALE);
  BarraVerifiche* s = f->BarraSuperfici();
  f->Pagine()->setCurrentIndex(TfrmDettagliVerificheInterne::SCHEDA_ROTAZIONALE);
  EXPECT_EQ(s->pannello->text(), "1 / 2");
  // With two surfaces, backward from index 0 gives 1 and forward from 1 gives 0. The answer "7" is
  // clamped to the second surface, index 1, shown as "2 / 2".
  Clic(s->precedente);
  EXPECT_EQ(f->Superficie(), 1) << "backward from the first to the last";
  EXPECT_EQ(Testo(rot, 2, 3), "1500.00");
  Clic(s->successiva);
  EXPECT_EQ(f->Superficie(), 0);
  RispondiCasella("7");
  Clic(s->pannello);
  EXPECT_EQ(f->Superficie(), 1);
  EXPECT_EQ(s->pannello->text(), "2 / 2");
  SalvaSchermata(f, "FrmVerDettagliRotazionale.png");

  // Under the D.M. codes the arrows wrap over every combination.
  Clic(f->Barra()->precedente);
  EXPECT_EQ(f->Combinazione(), 2);
  Clic(f->Barra()->successiva);
  EXPECT_EQ(f->Combinazione(), 0);
  Clic(f->Barra()->help);
  EXPECT_EQ(help.contesti, std::vector<int>{51});
}

// With a count of zero, wrapping by remainder would divide by zero. Arrows and choice box must all
// leave the index at 0, and since no surface has that index the cell stays empty.
TEST_F(FinestreVerifiche, SenzaSuperficiComposteIlPassoNonDivide) {
  Opzioni o;
  o.superficiComposte = 0;
  Apri(o);
  MostraDettagliVerificheInterne(nullptr);
  TfrmDettagliVerificheInterne* f = frmDettagliVerificheInterne;
  f->Pagine()->setCurrentIndex(TfrmDettagliVerificheInterne::SCHEDA_ROTAZIONALE);
  BarraVerifiche* s = f->BarraSuperfici();
  EXPECT_EQ(s->pannello->text(), "0 / 0");
  Clic(s->successiva);
  Clic(s->precedente);
  EXPECT_EQ(f->Superficie(), 0);
  RispondiCasella("2");
  Clic(s->pannello);
  EXPECT_EQ(f->Superficie(), 0);
  EXPECT_EQ(Testo(f->Griglia(TfrmDettagliVerificheInterne::SCHEDA_ROTAZIONALE), 2, 1), "");
  f->grab();
}

TEST_F(FinestreVerifiche, ImpattiUnaRigaPerColata) {
  Opzioni o;
  o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
  o.tipi = {0, 0, 0, 0, 0};
  Apri(o);
  MostraRisultatiImpatti(nullptr);
  TfrmRisultatiImpatti* f = frmRisultatiImpatti;
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_EQ(f->windowTitle(), "Risultati");
  EXPECT_EQ(f->Griglia()->DataRowCount(), 3) << "as many rows as flows, whatever the combinations";
  EXPECT_EQ(f->Pannello()->text(), "Step 1 - h= 1.00 m");
  EXPECT_EQ(Testo(f->Griglia(), 4, 2), "1.250");
  // The sliding factor of the third flow, 2.5 / 3, fails; overturning, 4 / 3, does not.
  EXPECT_EQ(Testo(f->Griglia(), 4, 3), "0.833");
  EXPECT_TRUE(Rosso(f->Griglia(), 4, 3));
  EXPECT_FALSE(Rosso(f->Griglia(), 7, 3));
  // Column 4 was last loaded for the failing third row, so this checks that the handler resets the
  // colour for a passing cell instead of leaving the column red.
  EXPECT_FALSE(Rosso(f->Griglia(), 4, 2));
  EXPECT_FALSE(Rosso(f->Griglia(), 6, 3));
  // The click goes to the viewport, whose coordinates the cell rectangle uses. Choosing row 3
  // moves the panel to step 3.
  QTest::mouseClick(f->Griglia()->viewport(), Qt::LeftButton, Qt::NoModifier,
                    f->Griglia()->RettangoloCella(2, 3).center());
  EXPECT_EQ(f->Pannello()->text(), "Step 3 - h= 3.00 m");
  SalvaSchermata(f, "FrmVerImpatti.png");
  MostraRisultatiImpatti(nullptr);
  EXPECT_EQ(frmRisultatiImpatti, f);
}

TEST_F(FinestreVerifiche, LoScartoDeiRisultatiChiudeLeFinestre) {
  Apri();
  PrincipaleProva principale;
  // The receiver is a local object, so the previous one is kept and restored before this one is
  // destroyed.
  RicevitoreTipoMsg* prima = ImpostaRicevitorePrincipale(&principale);
  // The second round shows that windows closed by the message can be opened and closed again.
  for (int giro = 0; giro < 2; ++giro) {
    MostraRisultatiEsterni(nullptr);
    MostraSintesiVerificheInterne(nullptr);
    MostraDettagliVerificheInterne(nullptr);
    QApplication::processEvents();
    InviaTipoMsg(MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM);
    // Checked with no event processing in between, so the windows must be gone by the time
    // InviaTipoMsg returns.
    EXPECT_EQ(frmRisultatiEsterni, nullptr);
    EXPECT_EQ(frmSintesiRisultatiInterni, nullptr);
    EXPECT_EQ(frmDettagliVerificheInterne, nullptr);
    QApplication::processEvents();
    // Reopened over no results: empty cells.
    MostraRisultatiEsterni(nullptr);
    EXPECT_EQ(frmRisultatiEsterni->Etichetta("valoreSpintaStatica")->text(), "");
    frmRisultatiEsterni->grab();
    ChiudiFinestreVerifiche();
    // Loads the results again, since the message discarded them; the next round and the part after
    // the loop both need them.
    Apri();
  }
  ImpostaRicevitorePrincipale(prima);

  // A window still open when the results go reads nothing past them.
  MostraSintesiVerificheInterne(nullptr);
  MostraDettagliVerificheInterne(nullptr);
  QVGrid* planare = frmDettagliVerificheInterne->Griglia(TfrmDettagliVerificheInterne::SCHEDA_PLANARE);
  // The cells must hold text first, otherwise finding them empty at the end would prove nothing.
  ASSERT_NE(Testo(frmSintesiRisultatiInterni->Rinforzi(), 2, 1), "");
  ASSERT_NE(Testo(planare, 2, 1), "");
  // Called directly, with no message sent, so nothing closes the windows and they have to refresh
  // and paint without results.
  AzzeraAnalisi(0, 0);
  frmSintesiRisultatiInterni->Aggiorna();
  frmDettagliVerificheInterne->Aggiorna();
  frmSintesiRisultatiInterni->grab();
  frmDettagliVerificheInterne->grab();
  EXPECT_EQ(Testo(frmSintesiRisultatiInterni->Rinforzi(), 2, 1), "");
  EXPECT_EQ(Testo(planare, 2, 1), "");
}

TEST_F(FinestreVerifiche, IComandiDelMenuApronoLeFinestre) {
  Apri();
  AboutMostrato = 1;
  {
    // The inner block destroys the main window before the fixture's TearDown runs.
    TfrmMain principale;
    Apri();  // the main window starts from a new project
    for (const char* comando : {"VerificheEsterne1", "SintesiRinforzi1", "DettagliRinforzi1"}) {
      QAction* a = principale.Azione(comando);
      ASSERT_NE(a, nullptr) << comando;
      // QAction::trigger does nothing on a disabled action, so the enabled states are refreshed
      // from the loaded results first.
      principale.AggiornaStatoComandi();
      a->trigger();
    }
    EXPECT_NE(frmRisultatiEsterni, nullptr);
    EXPECT_NE(frmSintesiRisultatiInterni, nullptr);
    EXPECT_NE(frmDettagliVerificheInterne, nullptr);
    ChiudiFinestreVerifiche();
    Opzioni o;
    o.tipoStruttura = STRUTTURA_IMPATTO_COLATE;
    Apri(o);
    // For a barrier the external results have their own window, while the reinforcement command
    // opens the same internal details window as for other structures.
    for (const char* comando : {"Verificheimpatti1", "Verificherinforziimpatti1"}) principale.Azione(comando)->trigger();
    EXPECT_NE(frmRisultatiImpatti, nullptr);
    EXPECT_NE(frmDettagliVerificheInterne, nullptr);
    ChiudiFinestreVerifiche();
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
