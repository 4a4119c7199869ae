// The graphics window's model views over the models of a sample wall,
// generated, with static, modal and dynamic results written by the program's
// own writers: every view 12 to 19 opened through its button (each kept as a
// PNG in the build folder), the steps, the playback through the playback
// window, a pick, and the browsing to the other model.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "displacement/FileDinamica.h"
#include "displacement/GeneraModello.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/VisteModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmGestioneSequenze.h"
#include "displacement/ui/GraficaModello.h"
#include "drawing/ModelloGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "geometry/Disegno.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/ProgettoOpzioni.h"
#include "model/StatusFile.h"
#include "platform/CanvasVuoto.h"
#include "platform/Messaggi.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/displacement/RisultatiModelloCompleti.h"
#include "tests/displacement/ui/FinestreModelloProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
constexpr int PASSI = 200;
constexpr int LARGHEZZA = 1000, ALTEZZA = 700;

// Pixels of the drawing area that are not white.
int Disegnati(const QImage& img, const AreaGrafica& a) {
  const QImage d = img.copy(0, a.barraSopra, a.larghezza - a.barraDestra, a.altezza - a.barraSopra - a.barraSotto);
  int n = 0;
  for (int y = 0; y < d.height(); ++y)
    for (int x = 0; x < d.width(); ++x) n += d.pixelColor(x, y) != QColor(Qt::white);
  return n;
}

class GraficaModello : public finestre_modello::ProgettoMuro {
protected:
  void SetUp() override {
    InstallaMisuratoreTestoQt();
    Apri({"Tolmezzo", "Friuli"});
    // Two mechanisms of the wall: the double wedge and a circle.
    const cPoligono cuneo = meccanismi::DoppioCuneo(muro);
    ASSERT_EQ(GeneraModello(0, 2, 0, &cuneo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    Risultati(0);
    const cPoligono cerchio = meccanismi::Cerchio(muro);
    ASSERT_EQ(GeneraModello(0, 0, 0, &cerchio, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    Risultati(1);
    Rendi(0);

    InstallaGraficaModello();
    principale.setCentralWidget(area);
    principale.resize(LARGHEZZA + 40, ALTEZZA + 60);
    principale.show();
    ASSERT_TRUE(ComandoGrafica(&principale));
    frmGrafica->parentWidget()->showNormal();
    frmGrafica->parentWidget()->resize(LARGHEZZA + 10, ALTEZZA + 30);
    QApplication::processEvents();
    QWidget* cornice = frmGrafica->parentWidget();
    cornice->resize(cornice->size() - frmGrafica->size() + QSize(LARGHEZZA, ALTEZZA));
    QApplication::processEvents();
    frmGrafica->AdattaVista();
  }
  void TearDown() override {
    if (frmGrafica) frmGrafica->parentWidget()->close();
    ProgettoMuro::TearDown();
    ImpostaMisuratoreTesto(nullptr);
  }

  // The results of the current model, listed at `riga`: static, modal and
  // dynamic (both accelerograms analysed, the first with a history).
  void Risultati(int riga) { risultati_completi::Scrivi(progetto, riga, PASSI); }

  QAction* Azione(const char* nome) const {
    QAction* a = frmGrafica->findChild<QAction*>(nome);
    EXPECT_NE(a, nullptr) << nome;
    return a;
  }
  QString Testo(const char* pannello) const { return frmGrafica->findChild<QLabel*>(pannello)->text(); }

  // The window's picture, kept as grafica_modello_<nome>.png; the pixels drawn.
  int Schermata(const char* nome) const {
    QApplication::processEvents();
    const QImage img = frmGrafica->grab().toImage();
    const char* build = std::getenv("VELMO_BINARY_DIR");
    const QString cartella = QString(build ? build : ".") + "/schermate";
    QDir().mkpath(cartella);
    img.save(cartella + "/grafica_modello_" + nome + ".png");
    return Disegnati(img, frmGrafica->Area());
  }

  MessaggiRegistrati messaggi;
  QMainWindow principale;
  QMdiArea* area = new QMdiArea;
};

TEST_F(GraficaModello, OgniVistaPassiESequenza) {
  ASSERT_TRUE(Azione("btModello")->isEnabled());
  EXPECT_TRUE(Azione("btModale")->isEnabled());
  EXPECT_TRUE(Azione("btModSucc")->isEnabled());  // two models

  // View 12: the model with its support lines and beams.
  const int sezione = Schermata("00");
  Azione("btModello")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 12);
  EXPECT_EQ(Testo("PanelMod"), QString::fromStdString(ModelloCorrente->Descrizione()));
  const int modello = Schermata("12");
  EXPECT_GT(modello, 2000);
  (void)sezione;

  // View 13: mode 1 of the model.
  Azione("btModale")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 13);
  EXPECT_EQ(Testo("Panelco"), "modo 1");
  const double d = ModelloCorrente->SpostamentoMassimo().Modulo();
  ASSERT_GT(d, 0);
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.ScalaDeformata, 0.2 / d);
  EXPECT_GT(Schermata("13"), 2000);

  // Static results: 14, 15, 18, with their band.
  Azione("btStatica")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 14);
  EXPECT_EQ(frmGrafica->Famiglia(), 1);
  EXPECT_TRUE(frmGrafica->findChild<QToolBar*>("ToolBarR2")->isVisible());
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.ScalaDeformata, 0.2 / ModelloCorrente->SpostamentoMassimo().Modulo());
  const int deformata = Schermata("14_senza_indeformata");
  QTest::keyClick(frmGrafica, Qt::Key_N);  // the undeformed model too
  EXPECT_EQ(OpzioniGrafiche.MostraIndeformata, 1);
  EXPECT_GT(Schermata("14"), deformata);
  QTest::keyClick(frmGrafica, Qt::Key_N);
  EXPECT_EQ(OpzioniGrafiche.MostraIndeformata, 0);
  Azione("btSforziStat")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 15);
  EXPECT_GT(Schermata("15"), 2000);
  Azione("btTensIntSta")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 18);
  EXPECT_GT(Schermata("18"), 2000);

  // Dynamic results: 16 from step 0, the header's scale, the step buttons.
  Azione("btDinamica")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 16);
  EXPECT_EQ(frmGrafica->Famiglia(), 2);
  EXPECT_EQ(*frmGrafica->Passo(), 0);
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.ScalaDeformata, 0.8);  // 0.4 / 0.5
  EXPECT_EQ(Testo("PanelAc"), "TOLMEZZO");
  Azione("combsucc")->trigger();
  EXPECT_EQ(*frmGrafica->Passo(), 1);
  EXPECT_EQ(Testo("Panelco"), "T = 0.0100 sec");
  Azione("combprec")->trigger();
  Azione("combprec")->trigger();
  EXPECT_EQ(*frmGrafica->Passo(), PASSI - 1);  // back from step 0: the last
  frmGrafica->ImpostaPasso(150);
  EXPECT_EQ(Testo("Panelco"), "T = 1.5000 sec");
  EXPECT_GT(Schermata("16"), 2000);
  Azione("btSforziDin")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 17);
  EXPECT_GT(Schermata("17"), 2000);
  Azione("btTensIntDin")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 19);
  EXPECT_GT(Schermata("19"), 2000);
  EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati.front().testo;

  // The playback window: started near the end, at full speed, it stops by
  // itself at the last step.
  Azione("btSpostaDin")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 16);
  frmGrafica->ImpostaPasso(PASSI - 8);
  ASSERT_TRUE(Azione("VisualizzaSequenza1")->isVisible());
  Azione("VisualizzaSequenza1")->trigger();
  ASSERT_TRUE(frmGestioneSequenze);
  EXPECT_EQ(frmGestioneSequenze->windowTitle(), "Gestione sequenze");
  QTimer* timer = frmGrafica->Timer1();
  frmGestioneSequenze->findChild<QPushButton*>("btAvvia")->click();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 100);
  for (int i = 0; i < 10; ++i) frmGestioneSequenze->findChild<QPushButton*>("succ")->click();
  EXPECT_EQ(timer->interval(), 1);  // never 0
  frmGestioneSequenze->findChild<QPushButton*>("prec")->click();
  EXPECT_EQ(timer->interval(), 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 5000));
  EXPECT_EQ(*frmGrafica->Passo(), PASSI - 1);
  // "Avvia" again at the last step: the first tick stops it.
  frmGestioneSequenze->findChild<QPushButton*>("btAvvia")->click();
  EXPECT_EQ(timer->interval(), 100);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !timer->isActive(); }, 5000));
  EXPECT_EQ(*frmGrafica->Passo(), PASSI - 1);
  // Stopping and pacing act only while the graphics window is the current one.
  frmGrafica->ImpostaPasso(0);
  frmGestioneSequenze->findChild<QPushButton*>("btAvvia")->click();
  QMdiSubWindow* grafica = area->currentSubWindow();
  QMdiSubWindow* altra = area->addSubWindow(new QWidget);
  altra->show();
  area->setActiveSubWindow(altra);
  ASSERT_EQ(area->currentSubWindow(), altra);
  frmGestioneSequenze->findChild<QPushButton*>("succ")->click();
  frmGestioneSequenze->findChild<QPushButton*>("btArresta")->click();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 100);
  area->setActiveSubWindow(grafica);
  frmGestioneSequenze->findChild<QPushButton*>("btArresta")->click();
  EXPECT_FALSE(timer->isActive());
  altra->close();
  frmGestioneSequenze->grab().save(
      QString(std::getenv("VELMO_BINARY_DIR") ? std::getenv("VELMO_BINARY_DIR") : ".") +
      "/schermate/grafica_modello_sequenza.png");

  // A pick in view 12 highlights the block under the mouse.
  Azione("btModello")->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), 12);
  const PointR c = ModelloCorrente->blocchi[0].posizione;
  TCanvasVuoto tela;
  frmGrafica->ImpostaMappatura(&tela);
  TPoint p{static_cast<int>(c.x * ScalaDisegno), static_cast<int>(c.y * ScalaDisegno)};
  tela.LPtoDP(&p, 1);
  QTest::mouseClick(frmGrafica, Qt::LeftButton, {}, QPoint(p.x, p.y));
  EXPECT_EQ(ModelloInGrafica->bloccoEvidenziato, 0);
  Schermata("12_scelta");

  // The next model of the list becomes current; the dynamic view reads its history.
  Azione("btDinamica")->trigger();
  const int primo = ModelloCorrente->ID;
  Azione("btModSucc")->trigger();
  ASSERT_TRUE(ModelloCorrente);
  EXPECT_NE(ModelloCorrente->ID, primo);
  EXPECT_EQ(Testo("PanelMod"), QString::fromStdString(ModelloCorrente->Descrizione()));
  EXPECT_EQ(*frmGrafica->Passo(), 0);
  EXPECT_GT(Schermata("16_secondo"), 2000);

  // Its history gone, coming back to it leaves the view empty.
  fs::remove(NomeFileDinamica(progetto, ModelloCorrente->ID, 0, 1));
  Azione("btModPrec")->trigger();
  Azione("btModSucc")->trigger();
  EXPECT_FALSE(messaggi.mostrati.empty());
  EXPECT_FALSE(static_cast<VisteModello*>(ModelloInGrafica)->Leggibile(16));
  EXPECT_TRUE(static_cast<VisteModello*>(ModelloInGrafica)->SpostamentiPasso().Vuoto());
  Schermata("16_illeggibile");
}

// "Genera Modello Superficie": offered only in the mechanism views with
// results; it tells whether the model was already there, made or not made.
TEST_F(GraficaModello, GeneraModelloSuperficie) {
  EXPECT_FALSE(frmGrafica->PuoGenerareModello());
  frmGrafica->GeneraModelloSuperficie();
  EXPECT_TRUE(messaggi.mostrati.empty());
  DatiProgetto.risultatiPresenti = 1;
  frmGrafica->Vista().vista = VISTA_CUNEI_INTERNI;  // the thrust wedge of combination 0, generated above
  ASSERT_TRUE(frmGrafica->PuoGenerareModello());
  frmGrafica->GeneraModelloSuperficie();
  frmGrafica->Vista().vista = VISTA_DOPPIO_CUNEO;  // no double-wedge surface in the results
  frmGrafica->GeneraModelloSuperficie();
  ASSERT_EQ(messaggi.mostrati.size(), 2u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "Modello già presente.");
  EXPECT_EQ(messaggi.mostrati[0].titolo, TITOLO_APPLICAZIONE);
  EXPECT_EQ(messaggi.mostrati[1].testo, "Modello non generato.");
  EXPECT_EQ(NumeroModelli(), 2);
  frmGrafica->Vista().vista = VISTA_SEZIONE;
  DatiProgetto.risultatiPresenti = 0;
}

}  // namespace SPAZIO_PROVA
}  // namespace
