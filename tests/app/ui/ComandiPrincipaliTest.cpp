// Every enabled command of the main window run once on a sample project,
// with every modal window it opens answered "Annulla" and every window it
// leaves open closed afterwards: no command may crash, block or leak. The
// commands are taken from the window itself, so commands wired later are
// run too. Besides, the drawing windows an open or an import brings back.
#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AvvioAnalisi.h"
#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/FrmMain.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/ui/FrmGrafica.h"
#include "drawing/ui/FrmInputGrafico.h"
#include "model/FileProgetto.h"
#include "model/ImportaTesto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "model/TestoZEFCampione.h"
#include "platform/FlussoBinario.h"
#include "support/CartellaTemporanea.h"
#include "support/HelpRegistrato.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoCampione.h"
#include "support/StatoFile.h"
#include "support/ui/Schermata.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Answers "Annulla" to whatever modal window comes up while it lives.
class AnnullaModali {
public:
  AnnullaModali() {
    QObject::connect(&timer_, &QTimer::timeout, [] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w) return;
      if (auto* d = qobject_cast<QDialog*>(w))
        d->done(QDialog::Rejected);
      else
        w->close();
    });
    timer_.start(10);
  }

private:
  QTimer timer_;
};

class ComandiPrincipali : public ::testing::Test {
protected:
  void SetUp() override {
    AboutMostrato = 1;
    AzzeraStatoFile();
    finestra = std::make_unique<TfrmMain>();
    finestra->sceltaFile = [this](bool) { return Prossima(); };
    finestra->sceltaFileTesto = [this] { return Prossima(); };
    finestra->apriConShell = [this](const QString& percorso) {
      aperti.insert(fs::path(percorso.toStdString()).filename().string());
      return true;
    };
    finestra->resize(900, 700);
    finestra->show();
  }
  void TearDown() override {
    finestra.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ChiudiLavoro();
    InizializzaLavoro();
    AzzeraStatoFile();
  }

  std::optional<fs::path> Prossima() {
    std::optional<fs::path> p = scelta;
    scelta.reset();
    return p;
  }

  // Runs every enabled command once; returns those run.
  std::set<std::string> EseguiTutti() {
    std::set<std::string> eseguiti;
    QWidgetList prima = QApplication::topLevelWidgets();
    AnnullaModali annulla;
    for (const QString& nome : finestra->NomiComandi()) {
      QAction* a = finestra->Azione(nome);
      if (!a->isEnabled()) continue;
      SCOPED_TRACE(nome.toStdString());
      a->trigger();
      QApplication::processEvents();
      eseguiti.insert(nome.toStdString());
      // What the command left open is closed again.
      finestra->Area()->closeAllSubWindows();
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !prima.contains(w) && w != finestra.get()) w->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(finestra->isVisible());
    return eseguiti;
  }

  CartellaTemporanea dir;
  MessaggiRegistrati messaggi;
  HelpRegistrato help;
  std::optional<fs::path> scelta;
  std::set<std::string> aperti;
  std::unique_ptr<TfrmMain> finestra;
};

TEST_F(ComandiPrincipali, OgniComandoAbilitatoSuUnProgettoConRisultati) {
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviProgettoInMemoria(campione::Crea({}), IntestazioneFile, w));
  ScriviTuttoIlFile(dir / "Campione.vlm", w.Dati());
  scelta = dir / "Campione.vlm";
  finestra->Azione("Apri1")->trigger();
  ASSERT_EQ(DatiProgetto.risultatiPresenti, 1);

  const std::set<std::string> eseguiti = EseguiTutti();
  for (const char* nome : {"Nuovo1", "Importafiletxt1", "Normativa1", "Falda1", "GeometriaTerraArmata1",
                           "Combinazionidicarico1", "Avviaanalisi1", "Azzeraanalisi1", "Visualizzaerrori1",
                           "ConvertifileZEF111", "ManualePDF1", "Esci1"})
    EXPECT_TRUE(eseguiti.count(nome)) << nome;
  EXPECT_EQ(aperti, (std::set<std::string>{"ConvertZEF11.exe", "ManualeVELMO.pdf"}));
  bool detto = false;
  for (const auto& m : messaggi.mostrati) detto = detto || m.testo == MessaggioAnalisiEsterna;
  EXPECT_TRUE(detto);
}

// The text import through its menu item, then every command on what it brought.
TEST_F(ComandiPrincipali, ImportazioneEPoiOgniComando) {
  ScriviTesto(dir / "Muro.txt", campione_zef::Testo());
  scelta = dir / "Muro.txt";
  finestra->Azione("Importafiletxt1")->trigger();
  EXPECT_TRUE(messaggi.mostrati.empty());
  EXPECT_EQ(NomeFileProgetto, dir / "Muro" / "Muro.vlm");
  EXPECT_TRUE(fs::exists(NomeFileProgetto));
  EXPECT_TRUE(finestra->windowTitle().startsWith(
      QString::fromStdString("Orsekon * Velmo 14.0 - [ " + NomeFileProgetto.string() + " ] (32-bit)")))
      << finestra->windowTitle().toStdString();
  EXPECT_STREQ(Terreni[1].nome, "Argilla");
  ASSERT_EQ(finestra->Area()->subWindowList().size(), 1);  // the graphics window
  finestra->Area()->subWindowList().front()->showMaximized();
  SalvaSchermata(finestra.get(), "ImportazioneTesto.png");

  EseguiTutti();
  EXPECT_FALSE(messaggi.mostrati.empty());
}

// Opening a project or importing a text file brings back the drawing windows
// that were open: the graphical input when it was, the graphics window always.
TEST_F(ComandiPrincipali, ApriEImportaRiapronoLeFinestreDiDisegno) {
  ScrittoreBinario w;
  ASSERT_TRUE(ScriviProgettoInMemoria(campione::Crea({}), IntestazioneFile, w));
  ScriviTuttoIlFile(dir / "Campione.vlm", w.Dati());
  const std::vector<std::vector<const char*>> aperte = {{"Grafica1"}, {"Inputgrafico1"}, {"Inputgrafico1", "Grafica1"}};
  int n = 0;
  for (const char* comando : {"Apri1", "Importafiletxt1"}) {
    for (const auto& finestre : aperte) {
      SCOPED_TRACE(std::string(comando) + " dopo " + finestre.back());
      finestra->Area()->closeAllSubWindows();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      for (const char* f : finestre) finestra->Azione(f)->trigger();
      const bool input = frmInputGrafico;
      if (std::string(comando) == "Apri1") {
        scelta = dir / "Campione.vlm";
      } else {
        // A text of its own each time, so that no folder is there to overwrite.
        scelta = dir / ("Muro" + std::to_string(++n) + ".txt");
        ScriviTesto(*scelta, campione_zef::Testo());
      }
      finestra->Azione(comando)->trigger();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      ASSERT_TRUE(frmGrafica);
      EXPECT_FALSE(frmGrafica->isHidden());
      EXPECT_EQ(static_cast<bool>(frmInputGrafico), input);
      EXPECT_EQ(finestra->Area()->subWindowList().size(), input ? 2 : 1);
      EXPECT_EQ(finestra->Area()->currentSubWindow()->widget(), frmGrafica.data());
    }
  }
  EXPECT_TRUE(messaggi.mostrati.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
