// Looking at a project is no edit: a project saved while no window had drawn
// it, opened through the main window, drawn and shown in a dynamic model view,
// then leaves "Nuovo" and the closing of the program with their plain
// confirmations. The same for a new project saved and opened again, and for
// a report that reads every displacement model.
#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Principale.h"
#include "app/ui/AreaClient.h"
#include "app/ui/FinestreGrafica.h"
#include "app/ui/FrmMain.h"
#include "controls/ui/QVCheck.h"
#include "displacement/GeneraModello.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoModello.h"
#include "displacement/ProgettoLavoro.h"
#include "drawing/VistaGrafica.h"
#include "drawing/ui/FrmGrafica.h"
#include "model/Accelerogramma.h"
#include "model/Accelerogrammi.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/ProgettoRelazione.h"
#include "model/StatusFile.h"
#include "platform/Messaggi.h"
#include "platform/ui/FontQt.h"
#include "report/OpzFormato.h"
#include "report/ui/FrmGenRel.h"
#include "support/CartellaTemporanea.h"
#include "support/DomandaChiusura.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoAperto.h"
#include "support/StatoFile.h"
#include "support/UnitaIniziali.h"
#include "support/ui/Finestre.h"
#include "tests/displacement/MeccanismiCampione.h"
#include "tests/displacement/RisultatiModelloCompleti.h"
#include "tests/displacement/TreModelliMuro.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

class GuardareNonModifica : public ::testing::Test {
protected:
  void SetUp() override {
    AboutMostrato = 1;
    AzzeraStatoFile();
    // As the program starts: the graphics window with its model views.
    InstallaMisuratoreTestoQt();
    InstallaFinestreGrafica();
    fs::create_directories(progetto.parent_path());
    SalvaSenzaDisegno();
    finestra = std::make_unique<TfrmMain>();
    // Each file chooser takes the next file given, or is cancelled.
    finestra->sceltaFile = [this](bool) {
      std::optional<fs::path> p;
      if (!scelte.empty()) p = scelte.front(), scelte.pop_front();
      return p;
    };
    finestra->show();
  }
  void TearDown() override {
    finestra.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    IndiceModelloCorrente = -1;
    if (ElencoAccelerogrammi) ElencoAccelerogrammi->Svuota();
    AzzeraStatoFile();
  }

  // The sample wall with a model that has every result, saved before any
  // window drew it: its stratum labels are not placed and its fill layer is
  // as deep as it was entered.
  void SalvaSenzaDisegno() {
    meccanismi::ApriMuro(muro);
    NomeFileProgetto = StatusFile.percorsoFile = progetto;
    StatusFile.cartellaProgetto = progetto.parent_path();
    tre_modelli::Meccanismi(muro);
    DatiProgetto = DatiAllineati(ProgettoCorrente);
    if (!ElencoAccelerogrammi) ElencoAccelerogrammi = std::make_unique<cElencoAccelerogrammi>();
    ElencoAccelerogrammi->Svuota();
    ElencoAccelerogrammi->SetCartella(progetto.parent_path());
    for (const char* nome : {"Tolmezzo", "Friuli"}) {
      cAccelerogramma a;
      a.nome = nome;
      ASSERT_GE(ElencoAccelerogrammi->Aggiungi(a), 0);
    }
    const cPoligono cuneo = meccanismi::DoppioCuneo(muro);
    ASSERT_EQ(GeneraModello(0, 2, 0, &cuneo, meccanismi::Piede(muro), meccanismi::Uscita(muro)), 1);
    risultati_completi::Scrivi(progetto, 0, 20);
    ElencoModelli.RisultatiPresenti = 1;
    ASSERT_EQ(Strati.front().puntoLontano.x, PUNTO_NON_COLLOCATO);
    ASSERT_NE(TerraArmata.strati.back().altezza, TerraArmata.AltezzaUltimoStrato());
    ASSERT_EQ(ScriviProgetto(progetto), 1);
    scalaSalvata = OpzioniGrafiche.ScalaDeformata;
    ChiudiLavoro();
    InizializzaLavoro();
  }

  void Apri() {
    scelte.push_back(progetto);
    finestra->Azione("Apri1")->trigger();
    ASSERT_EQ(NomeFileProgetto, progetto);
    ASSERT_TRUE(frmGrafica);
    ASSERT_TRUE(ModelloCorrente);
  }
  // The graphics window painted as it is.
  static void Dipingi() {
    QApplication::processEvents();
    (void)frmGrafica->grab();
  }

  // "Nuovo" and the closing of the program ask only for their confirmation
  // (both answered "No", so nothing goes).
  void SoloConferme() {
    messaggi.mostrati.clear();
    messaggi.Rispondi(IDNO);
    finestra->Azione("Nuovo1")->trigger();
    messaggi.Rispondi(IDNO);
    EXPECT_FALSE(finestra->close());
    ASSERT_EQ(messaggi.mostrati.size(), 2u);
    EXPECT_EQ(messaggi.mostrati[0].testo, "Avviare un nuovo lavoro ?");
    EXPECT_EQ(messaggi.mostrati[1].testo, DomandaEsci);
    EXPECT_EQ(NomeFileProgetto, progetto);
  }

  UnitaIniziali unita;
  ProgettoAperto aperto;
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro" / "muro.vlm";
  meccanismi::Muro muro;
  double scalaSalvata = 0.0;
  MessaggiRegistrati messaggi;
  std::deque<fs::path> scelte;
  std::unique_ptr<TfrmMain> finestra;
};

// The section places the stratum labels and makes the last fill layer reach
// the bottom as it draws them.
TEST_F(GuardareNonModifica, SezioneDisegnata) {
  Apri();
  Dipingi();
  ASSERT_NE(Strati.front().puntoLontano.x, PUNTO_NON_COLLOCATO);
  ASSERT_EQ(TerraArmata.strati.back().altezza, TerraArmata.AltezzaUltimoStrato());
  SoloConferme();
}

// The dynamic view works out a scale for the deformed shape.
TEST_F(GuardareNonModifica, VistaSpostamentiDinamica) {
  Apri();
  Dipingi();
  QAction* dinamica = frmGrafica->findChild<QAction*>("btDinamica");
  ASSERT_NE(dinamica, nullptr);
  ASSERT_TRUE(dinamica->isEnabled());
  dinamica->trigger();
  ASSERT_EQ(frmGrafica->GetVista(), VISTA_SPOSTAMENTI_DINAMICI);
  Dipingi();
  ASSERT_NE(OpzioniGrafiche.ScalaDeformata, scalaSalvata);
  SoloConferme();
}

// A new project saved with no drawing open, then opened again: the opening
// draws it, and nothing asks to save it.
TEST_F(GuardareNonModifica, NuovoSalvatoERiaperto) {
  messaggi.Rispondi(IDYES);  // "Avviare un nuovo lavoro ?"
  finestra->Azione("Nuovo1")->trigger();
  finestra->Area()->closeAllSubWindows();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_FALSE(frmGrafica);
  const fs::path file = dir / "Nuovo" / "Nuovo.vlm";
  scelte.push_back(dir / "Nuovo.vlm");
  finestra->Azione("Salvaconnome1")->trigger();
  ASSERT_TRUE(fs::exists(file));
  scelte.push_back(file);
  finestra->Azione("Apri1")->trigger();
  ASSERT_EQ(NomeFileProgetto, file);
  ASSERT_TRUE(frmGrafica);
  Dipingi();

  messaggi.mostrati.clear();
  finestra->Azione("Apri1")->trigger();  // the chooser cancelled
  EXPECT_TRUE(messaggi.mostrati.empty());
  QAction* recente = finestra->Menu("MenuFile")->findChild<QAction*>("FileRecente0");
  ASSERT_NE(recente, nullptr);
  recente->trigger();
  EXPECT_TRUE(messaggi.mostrati.empty());
  ASSERT_EQ(NomeFileProgetto, file);
  Dipingi();
  progetto = file;
  SoloConferme();
}

// The report reads each model it reports, each made current in turn: with
// the first of two models current and nothing to save, writing it with the
// model chapters leaves the first current and nothing to save.
TEST_F(GuardareNonModifica, RelazioneConCapitoliDeiModelli) {
  const cRelazione opzioni = OpzioniRelazione;
  const cOpzFormato formato = OpzFormato;
  Apri();
  // The analysis results as the solver leaves them (the file keeps only
  // part of them), a second model of the double wedge, then the first model
  // current, as it was saved.
  tre_modelli::Meccanismi(muro);
  DatiProgetto = DatiAllineati(ProgettoCorrente);
  DatiProgetto.risultatiPresenti = 1;
  ASSERT_EQ(PreparaModello(1, 0, 0), 1);
  ASSERT_EQ(ElencoModelli.ID.Numero(), 2);
  IndiceModelloCorrente = 0;
  ASSERT_EQ(CaricaModello(progetto, *ElencoModelli.ID[0]), 1);
  RicordaImmagineSalvata();
  ASSERT_FALSE(LavoroDaSalvare());
  const cModello* corrente = ModelloCorrente.get();
  const int32_t id = ElencoModelli.IDCorrente;

  finestra->apriConShell = [](const QString&) { return true; };
  bool generata = false;
  QuandoAppareModale([&](QWidget* w) {
    auto* d = qobject_cast<TfrmGenRel*>(w);
    ASSERT_NE(d, nullptr);
    for (const char* capitolo : {"QVCheck9", "QVCheck10", "QVCheck11"}) {
      auto* c = d->findChild<TQVCheck*>(capitolo);
      ASSERT_NE(c, nullptr) << capitolo;
      ASSERT_TRUE(c->isChecked()) << capitolo;
    }
    OpzioniRelazione.SelModelli.Svuota();
    for (int i = 0; i < ElencoModelli.ID.Numero(); ++i) OpzioniRelazione.SelModelli.Aggiungi(1);
    d->sceltaFile = [this] { return std::optional<fs::path>(dir / "relazione.rtf"); };
    d->Button9Click();
    d->btGenClick();
    generata = true;
  });
  finestra->Azione("Generarelazione1")->trigger();
  EXPECT_TRUE(generata);
  EXPECT_TRUE(fs::exists(dir / "relazione.rtf"));
  OpzioniRelazione = opzioni;
  OpzFormato = formato;

  EXPECT_EQ(ModelloCorrente.get(), corrente);
  ASSERT_TRUE(ModelloCorrente);
  EXPECT_EQ(ModelloCorrente->ID, id);
  EXPECT_EQ(ElencoModelli.IDCorrente, id);
  EXPECT_EQ(IndiceModelloCorrente, 0);
  SoloConferme();
}

}  // namespace SPAZIO_PROVA
}  // namespace
