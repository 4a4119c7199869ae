#pragma once
// The main window driven as a user drives it, for the tests that save, open
// and look at a project through its menus: its file choosers answered from a
// queue, its commands run from the menus, the sample wall saved with the
// three default models. At the end the windows, the project, the models and
// the open file's state go.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>

#include "SceltePreparate.h"
#include "app/Principale.h"
#include "app/ui/FinestreGrafica.h"
#include "app/ui/FrmMain.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/ProgettoModello.h"
#include "displacement/ui/FinestreModello.h"
#include "displacement/ui/FrmElencoAccelerogrammi.h"
#include "displacement/ui/FrmGestioneModelli.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/Accelerogrammi.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoDati.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/StatoFile.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/displacement/TreModelliMuro.h"

namespace principale_prova {

namespace fs = std::filesystem;

// The windows closed meanwhile go, as the event loop would see to before the
// user's next click.
inline void EliminaDifferite() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The main window as the program starts it (the About box already shown),
// over a temporary folder where the wall goes as muro/muro.vlm.
struct ProvaFinestraPrincipale : ::testing::Test {
  void SetUp() override {
    Avvia();
    CreaFinestra();
  }
  void TearDown() override {
    ChiudiFinestreModello();
    EliminaDifferite();
    finestra.reset();
    EliminaDifferite();
    ChiudiLavoro();
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    IndiceModelloCorrente = -1;
    if (ElencoAccelerogrammi) ElencoAccelerogrammi->Svuota();
    AzzeraStatoFile();
  }

  // What the program sets up before its main window: the graphics window
  // with its model views.
  static void Avvia() {
    AboutMostrato = 1;
    AzzeraStatoFile();
    InstallaMisuratoreTestoQt();
    InstallaFinestreGrafica();
  }
  void CreaFinestra() {
    finestra = std::make_unique<TfrmMain>();
    finestra->sceltaFile = SceltePreparate(scelte);
  }

  // A click on the menu command: enabled, as the menu shows it.
  void Esegui(const char* comando) {
    finestra->AggiornaStatoComandi();
    QAction* a = finestra->Azione(comando);
    ASSERT_NE(a, nullptr) << comando;
    ASSERT_TRUE(a->isEnabled()) << comando;
    a->trigger();
    EliminaDifferite();
  }
  // "Apri" with `progetto` chosen: it is then the open project.
  void Apri(const fs::path& progetto) {
    scelte.push_back(progetto);
    Esegui("Apri1");
    ASSERT_EQ(NomeFileProgetto, progetto);
  }
  // The first of the recent files, from the "File" menu.
  void ApriRecente() {
    QAction* recente = finestra->Menu("MenuFile")->findChild<QAction*>("FileRecente0");
    ASSERT_NE(recente, nullptr);
    recente->trigger();
    EliminaDifferite();
  }
  // "Gestione Accelerogrammi", with `azione` done in its window before "Chiudi".
  void Accelerogrammi(const std::function<void(TfrmElencoAccelerogrammi&)>& azione) {
    bool aperta = false;
    QuandoAppareModale([&](QWidget* w) {
      auto* f = qobject_cast<TfrmElencoAccelerogrammi*>(w);
      ASSERT_TRUE(f);
      aperta = true;
      azione(*f);
      f->accept();
    });
    Esegui("GestioneAccelerogrammi1");
    EXPECT_TRUE(aperta);
  }

  // The mechanisms the models come from, as an analysis leaves them, for the
  // model manager. The sample's results are not whole enough for the file,
  // which leaves them out: they live in memory only.
  void RisultatiInMemoria() {
    tre_modelli::Meccanismi(muro);
    DatiProgetto = DatiAllineati(ProgettoCorrente);
    DatiProgetto.risultatiPresenti = 1;
  }
  // The wall saved with "Salva con nome" as muro/muro.vlm, its analysis
  // results in memory.
  void SalvaIlMuro() {
    meccanismi::ApriMuro(muro);
    scelte.push_back(dir / "muro.vlm");
    Esegui("Salvaconnome1");
    ASSERT_EQ(NomeFileProgetto, file);
    RisultatiInMemoria();
  }
  // "Genera modelli default" in the model manager: the three models.
  void GeneraModelliDefault() {
    Esegui("GestioneModelli1");
    ASSERT_TRUE(frmGestioneModelli);
    frmGestioneModelli->Button5->click();
    ASSERT_EQ(ElencoModelli.ID.Numero(), 3);
  }
  void RendiCorrente(int riga) {
    IndiceModelloCorrente = riga;
    const TPOINT3D k = *ElencoModelli.Chiavi[riga];
    PreparaModello(k.x, k.y, k.z);
    ASSERT_TRUE(ModelloCorrente);
    ASSERT_EQ(ModelloCorrente->ID, *ElencoModelli.ID[riga]);
  }
  // The graphics window painted as it is.
  static void Dipingi() {
    QApplication::processEvents();
    (void)frmGrafica->grab();
  }

  UnitaIniziali unita;
  MessaggiRegistrati messaggi;
  CartellaTemporanea dir;
  const fs::path cartella = dir / "muro";
  const fs::path file = cartella / "muro.vlm";
  meccanismi::Muro muro;
  std::deque<fs::path> scelte;
  std::unique_ptr<TfrmMain> finestra;
};

}  // namespace principale_prova
