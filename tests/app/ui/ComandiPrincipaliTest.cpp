// Every enabled command of the main window run once on a sample project,
// with every modal window it opens answered "Annulla" and every window it
// leaves open closed afterwards: no command may crash, block or leak. The
// commands are taken from the window itself, so commands wired later are
// run too.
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

#include "app/AvvioAnalisi.h"
#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/FrmMain.h"
#include "displacement/ProgettoLavoro.h"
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

namespace fs = std::filesystem;

namespace {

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

}  // namespace
