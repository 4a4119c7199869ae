// The result windows and pop-ups that the graphics window's buttons open
// through the hooks the application installs, over the small sample of
// compound and double-wedge results.
#include <QApplication>
#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Principale.h"
#include "app/ui/FinestreGrafica.h"
#include "app/ui/FinestreSuperfici.h"
#include "app/ui/FrmDettagliSuperficie.h"
#include "app/ui/FrmMain.h"
#include "app/ui/FrmResRinforziCerchio.h"
#include "app/ui/FrmRisultatiComposti.h"
#include "app/ui/FrmVerEsterne.h"
#include "app/ui/FrmVerDettagliInterne.h"
#include "app/ui/FrmVerSintesiInterne.h"
#include "app/ui/FrmVerifiche.h"
#include "app/ui/FrmSintesiSuperfici.h"
#include "app/ui/FrmVerificheDoppioCuneo.h"
#include "app/ui/FrmVisValue.h"
#include "displacement/ui/FrmDiagrammaRinforzo.h"
#include "drawing/ui/FrmGrafica.h"
#include "geometry/Disegno.h"
#include "model/TerraArmata.h"
#include "platform/ui/FontQt.h"
#include "support/ProgettoAperto.h"
#include "support/RisultatiCompostiCampione.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

// Opens the graphics window in the MDI area of a bare main window, triggers its actions by object
// name and checks the global pointers of the windows that appear. Closed windows are freed by
// deferred deletion, so the tests flush it before they expect a pointer to be null. The last test
// does without this fixture and drives the result windows from the menu of the real main window.
class FinestreGrafica : public ::testing::Test {
protected:
  // The sample and the hooks are in place before ComandoGrafica creates the graphics window, and
  // the last two checks stop a test from running without it.
  void SetUp() override {
    InstallaMisuratoreTestoQt();
    composti::Apri();
    InstallaFinestreGrafica();
    principale.setCentralWidget(area);
    principale.show();
    ASSERT_TRUE(ComandoGrafica(&principale));
    ASSERT_TRUE(frmGrafica);
  }
  // The windows go first and the flush frees them, and only then are the hooks and the text
  // measurer reset, so that no window outlives what it may still call.
  void TearDown() override {
    ChiudiFinestreSuperfici();
    ChiudiFinestreVerifiche();
    if (frmDiagrammaRinforzo) frmDiagrammaRinforzo->close();
    // Inside the MDI area the parent is the subwindow that frames the window, so closing the
    // parent takes both away.
    if (frmGrafica) frmGrafica->parentWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FinestreRisultati = FinestreRisultatiGrafica{};
    ImpostaMisuratoreTesto(nullptr);
  }
  // A disabled action ignores trigger() silently, hence the check. A failed ASSERT returns from
  // this helper only; the test that called it goes on.
  static void Premi(const char* nome) {
    QAction* a = frmGrafica->findChild<QAction*>(nome);
    ASSERT_TRUE(a) << nome;
    ASSERT_TRUE(a->isEnabled()) << nome;
    a->trigger();
  }

  ProgettoAperto progetto;
  UnitaIniziali unita;
  QMainWindow principale;
  // setCentralWidget takes ownership, so the main window deletes the area and nothing here must.
  QMdiArea* area = new QMdiArea;
};

TEST_F(FinestreGrafica, VistaCompostaApreRisultatiDettagliESforzi) {
  Premi("btCompound");
  frmGrafica->SelezionaSuperficie(1);
  Premi("btRis");
  EXPECT_TRUE(frmRisultatiComposti);
  Premi("btdett");
  EXPECT_TRUE(frmDettagliSuperficie);
  Premi("ToolButton13");
  ASSERT_TRUE(frmResRinforziCerchio);
  // A change of view closes the pop-ups, not the result windows.
  Premi("btProfilo");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmResRinforziCerchio);
  EXPECT_TRUE(frmRisultatiComposti);
}

TEST_F(FinestreGrafica, DoppioCuneoDellaCombinazione) {
  Premi("btCuneo2");
  Premi("btRis");
  ASSERT_TRUE(frmVisValueCuneo2);
  EXPECT_EQ(frmVisValueCuneo2->Label[4]->text(), "Fs= 1.50");
  Premi("combsucc");
  // After the step to the next combination the button is pressed again before the label is read;
  // the expected factor goes from 1.50 to 1.75.
  Premi("btRis");
  EXPECT_EQ(frmVisValueCuneo2->Label[4]->text(), "Fs= 1.75");
}

// Going to the double-wedge view closes only the reinforcement forces; any
// other view closes every pop-up.
TEST_F(FinestreGrafica, CambioDiVistaChiudeIPopup) {
  Premi("btTieback");
  Premi("ToolButton13");
  ASSERT_TRUE(frmResRinforziCerchio);
  // Opened directly, so that two pop-ups are up at once and the two changes of view can be told
  // apart: the first must leave this one, the second must close it.
  MostraValoriPressione(frmGrafica, 1, nullptr, 0);
  Premi("btCuneo2");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmResRinforziCerchio);
  EXPECT_TRUE(frmVisValue);
  Premi("btProfilo");
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(frmVisValue);
}

// Other views show the external checks, which then follow the combination.
TEST_F(FinestreGrafica, RisultatiEsterniSeguonoLaCombinazione) {
  Premi("btPressCunei");
  Premi("btRis");
  ASSERT_TRUE(frmRisultatiEsterni);
  EXPECT_EQ(frmRisultatiEsterni->Combinazione(), frmGrafica->Vista().combinazione);
  Premi("combsucc");
  EXPECT_EQ(frmRisultatiEsterni->Combinazione(), frmGrafica->Vista().combinazione);
  // Comparing with the view alone would also pass if neither had moved; the fixed 1 proves that
  // the combination really advanced.
  EXPECT_EQ(frmRisultatiEsterni->Combinazione(), 1);
}

// With the diagram mode on, a press opens the diagram of the nearest layer
// for the combination shown, which then follows the combination.
TEST_F(FinestreGrafica, DiagrammaDelRinforzoPremuto) {
  Premi("btTieback");
  Premi("ToolButton9");
  const QPoint centro = frmGrafica->rect().center();
  QTest::mouseClick(frmGrafica, Qt::LeftButton, Qt::NoModifier, centro);
  ASSERT_TRUE(frmDiagrammaRinforzo);
  // The expected layer is worked out from the pressed pixel: first to drawing coordinates, then
  // divided by the drawing scale to give the height in the model.
  const TPoint q = frmGrafica->Logico({centro.x(), centro.y()});
  EXPECT_EQ(frmDiagrammaRinforzo->Indice(), TerraArmata.RinforzoPiuVicino(q.y / ScalaDisegno));
  EXPECT_EQ(frmDiagrammaRinforzo->Modo(), 0);
  EXPECT_EQ(frmDiagrammaRinforzo->Combinazione(), frmGrafica->Vista().combinazione);
  EXPECT_TRUE(frmDiagrammaRinforzo->windowTitle().startsWith("Diagramma rinforzo n° "));
  Premi("combsucc");
  EXPECT_EQ(frmDiagrammaRinforzo->Combinazione(), frmGrafica->Vista().combinazione);
  EXPECT_EQ(frmDiagrammaRinforzo->Combinazione(), 1);
}

// "Visualizza tutti i risultati" opens every result window of a retaining
// structure; "Chiudi risultati" closes them all.
TEST(RisultatiPrincipale, TuttiApertiETuttiChiusi) {
  ProgettoAperto progetto;
  UnitaIniziali unita;
  AboutMostrato = 1;
  TfrmMain principale;
  // The main window starts a new project when it is built, so the sample must be loaded after it.
  // The command states are then refreshed, because a command still disabled would ignore the
  // trigger.
  composti::Apri();
  principale.AggiornaStatoComandi();
  principale.Azione("Visualizzatuttiirisultati1")->trigger();
  EXPECT_TRUE(frmRisultatiEsterni);
  EXPECT_TRUE(frmDettagliVerificheInterne);
  EXPECT_TRUE(frmSintesiRisultatiInterni);
  EXPECT_TRUE(frmRisultatiComposti);
  EXPECT_TRUE(frmVerificheDoppioCuneo);
  EXPECT_TRUE(frmVerificheDoppioCuneo2);
  EXPECT_TRUE(frmSintesiSuperfici);
  principale.Azione("Chiudirisultati1")->trigger();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // The list copies the pointers after the flush, so each window already freed is a null entry
  // here.
  for (QWidget* w : std::initializer_list<QWidget*>{frmRisultatiEsterni, frmDettagliVerificheInterne,
                                                    frmSintesiRisultatiInterni, frmRisultatiComposti,
                                                    frmVerificheDoppioCuneo, frmVerificheDoppioCuneo2,
                                                    frmSintesiSuperfici})
    EXPECT_FALSE(w);
}

}  // namespace SPAZIO_PROVA
}  // namespace
