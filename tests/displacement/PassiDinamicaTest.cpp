// The steps of the dynamic displacements: the arithmetic of "<<", ">>" and a
// typed time, and the reading of header and steps from the current model's
// displacement file, where nothing unreadable is ever shown from before.
#include "displacement/PassiDinamica.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "support/CartellaTemporanea.h"
#include "support/DescrittoriAperti.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double INF = std::numeric_limits<double>::infinity();

TEST(PassiDinamica, AvantiEIndietro) {
  struct Caso {
    int passo, n;
    std::optional<int> avanti;
    int indietro;
  };
  const Caso casi[] = {
      {0, 10, 1, 9},                       // "<<" at step 0 wraps to the last
      {5, 10, 6, 4},
      {9, 10, std::nullopt, 8},            // ">>" at the last does nothing
      {12, 10, std::nullopt, 9},           // a step past a shorter history
      {0, 1, std::nullopt, 0},
      {0, 0, std::nullopt, 0},             // no steps: never below 0
  };
  for (const Caso& c : casi) {
    EXPECT_EQ(PassoSuccessivo(c.passo, c.n), c.avanti) << c.passo << " di " << c.n;
    EXPECT_EQ(PassoPrecedente(c.passo, c.n), c.indietro) << c.passo << " di " << c.n;
  }
}

TEST(PassiDinamica, PassoDaUnTempo) {
  MessaggiRegistrati messaggi;
  struct Caso {
    double tempo, dt;
    int n, corrente, atteso;
  };
  const Caso casi[] = {
      {-1.0, 0.01, 100, 5, 0},     // a negative time: step 0
      {0.0, 0.01, 100, 5, 1},      // the nearest integer, plus 1
      {0.054, 0.01, 100, 5, 6},
      {0.055, 0.01, 100, 5, 7},    // halves round up
      {0.98, 0.01, 100, 5, 99},
      {5000.0, 0.01, 100, 5, 99},  // past the history: the last step
      {1e300, 1e-300, 100, 5, 99},
      {0.5, 0.01, 0, 5, 0},        // no steps
      {0.5, 0.0, 100, 7, 7},       // a dt that places no time keeps the step
      {0.5, -0.01, 100, 7, 7},
      {0.5, NaN, 100, 7, 7},
      {0.5, INF, 100, 7, 7},
      {NaN, 0.01, 100, 7, 7},
  };
  for (const Caso& c : casi)
    EXPECT_EQ(PassoDaTempo(c.tempo, c.dt, c.n, c.corrente), c.atteso) << c.tempo << " / " << c.dt;
  EXPECT_TRUE(messaggi.mostrati.empty());  // no rounding overflow was ever near
}

class PassiFile : public ::testing::Test {
protected:
  void SetUp() override {
    GeometriaCorrente = campione_modello::Geometria();
    ModelloCorrente = campione_modello::Modello();
    Scrivi(campione_modello::FileSpostamenti(10, 12, 0.01));
  }
  void TearDown() override { LiberaModelloCorrente(); }
  fs::path File() const { return NomeFileDinamica(progetto, ModelloCorrente->ID, 0, ModelloCorrente->accelerogrammaCorrente); }
  void Scrivi(const std::vector<uint8_t>& dati) { ScriviTuttoIlFile(File(), {dati.begin(), dati.end()}); }

  UnitaIniziali unita;
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro.vlm";
};

TEST_F(PassiFile, RigheEPassi) {
  PassiSpostamentiDinamica p(progetto, 3);
  p.Aggiorna(-1);
  EXPECT_EQ(p.Errore(), "");
  EXPECT_EQ(p.RigaStoria(), "Spostamenti max/min(cm)  50.000(0.000)/-50.000(0.000)");
  EXPECT_EQ(p.RigaNumeroPassi(), "Numero passi  10");
  EXPECT_EQ(p.RigaPasso(), "Spost. max/min(cm) passo 300.000/-300.000");
  EXPECT_DOUBLE_EQ(p.tempo, 0.03);
  ASSERT_EQ(p.spostamentiPasso.Dimensione(), 12);
  EXPECT_DOUBLE_EQ(*p.spostamentiPasso[11], 0.003);
  EXPECT_EQ(p.TitoloPannello(), "Accelerogramma  :   *  DoppioCuneo_C2_I0");

  p.Aggiorna(9);
  EXPECT_FALSE(p.Avanti());
  EXPECT_EQ(p.Passo(), 9);
  p.Aggiorna(0);
  p.Indietro();
  EXPECT_EQ(p.Passo(), 9);
  EXPECT_DOUBLE_EQ(p.tempo, 0.09);
  EXPECT_TRUE(p.Avanti() == false && p.Passo() == 9);
  p.tempo = -1;
  p.VaiATempo();
  EXPECT_EQ(p.Passo(), 0);
  p.tempo = 1000;
  p.VaiATempo();
  EXPECT_EQ(p.Passo(), 9);
}

// A step that cannot be read (the file gone, or the step past its end)
// empties the vector and the step line and says why.
TEST_F(PassiFile, PassoIlleggibileSvuota) {
  PassiSpostamentiDinamica p(progetto, 4);
  p.Aggiorna(-1);
  ASSERT_FALSE(p.spostamentiPasso.Vuoto());
  Scrivi(campione_modello::FileSpostamenti(3, 12, 0.01));
  p.Aggiorna(-1);
  EXPECT_TRUE(p.spostamentiPasso.Vuoto());
  EXPECT_EQ(p.RigaPasso(), "Spost. max/min(cm) passo --/--");
  EXPECT_EQ(p.RigaNumeroPassi(), "Numero passi  3");
  EXPECT_NE(p.Errore().find("Passo 4 assente"), std::string::npos) << p.Errore();
  p.Aggiorna(1);
  EXPECT_EQ(p.Errore(), "");
  EXPECT_FALSE(p.spostamentiPasso.Vuoto());
}

// A header that cannot be read clears every line and bounds the stepping to
// nothing, whatever another window left in the global header.
TEST_F(PassiFile, TestataIlleggibileSvuota) {
  PassiSpostamentiDinamica p(progetto, 2);
  p.Aggiorna(-1);
  fs::remove(File());
  TestataSpostamentiDinamica.nPassi = 500;
  TestataSpostamentiDinamica.dt = 0.02;
  p.Aggiorna(-1);
  EXPECT_EQ(p.RigaStoria(), "Spostamenti max/min(cm)  --");
  EXPECT_EQ(p.RigaNumeroPassi(), "Numero passi  --");
  EXPECT_EQ(p.RigaPasso(), "Spost. max/min(cm) passo --/--");
  EXPECT_TRUE(p.spostamentiPasso.Vuoto());
  EXPECT_NE(p.Errore().find("Impossibile aprire il file dei risultati dinamici"), std::string::npos) << p.Errore();
  EXPECT_EQ(p.NumeroPassi(), 0);
  EXPECT_FALSE(p.Avanti());
  p.Indietro();
  EXPECT_EQ(p.Passo(), 0);

  // A header of impossible counts is refused the same way.
  auto dati = campione_modello::FileSpostamenti(10, 12, 0.01);
  dati[0] = 0xFF, dati[1] = 0xFF, dati[2] = 0xFF, dati[3] = 0xFF;  // -1 steps
  Scrivi(dati);
  p.Aggiorna(-1);
  EXPECT_EQ(p.RigaNumeroPassi(), "Numero passi  --");
  EXPECT_FALSE(p.Errore().empty());
}

// A dt of zero places no time: the step stays, nothing divides by it.
TEST_F(PassiFile, DtNulloTieneIlPasso) {
  MessaggiRegistrati messaggi;
  Scrivi(campione_modello::FileSpostamenti(10, 12, 0.0));
  PassiSpostamentiDinamica p(progetto, 6);
  p.Aggiorna(-1);
  p.tempo = 0.5;
  p.VaiATempo();
  EXPECT_EQ(p.Passo(), 6);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// After another model became current the header, the lines and the step
// come from its own file.
TEST_F(PassiFile, CambioModelloRilegge) {
  PassiSpostamentiDinamica p(progetto, 2);
  p.Aggiorna(-1);
  auto altro = campione_modello::Modello();
  altro->ID = 9;
  ModelloCorrente = std::move(altro);
  Scrivi(campione_modello::FileSpostamenti(5, 4, 0.1));
  p.Aggiorna(-1);
  EXPECT_EQ(p.RigaNumeroPassi(), "Numero passi  5");
  EXPECT_EQ(p.spostamentiPasso.Dimensione(), 4);
  EXPECT_DOUBLE_EQ(p.tempo, 0.2);
  EXPECT_EQ(p.NumeroPassi(), 5);
}

// The file held open while its header and steps are read passes to no
// program started meanwhile (the report's viewer, the help).
TEST_F(PassiFile, UnProgrammaAvviatoNonEreditaIlFileAperto) {
  FileDinamica f;
  ASSERT_TRUE(f.Apri(File(), 0));
  const std::string cartella = fs::canonical(dir.Percorso()).string() + "/";
  ASSERT_EQ(ApertiQui(cartella).size(), 1u);
  EXPECT_EQ(ApertiDaUnProgramma(cartella), std::vector<std::string>{});
}

}  // namespace SPAZIO_PROVA
}  // namespace
