// The graphics window's model views without the window: the step arithmetic
// of the step buttons and the playback, the playback's pace, the deformed
// shape's scales, and the loads from the side files, where results that
// cannot be read leave the view empty.
#include "displacement/VisteModello.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>

#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/PassiDinamica.h"
#include "geometry/QV_Dxf.h"
#include "model/ProgettoOpzioni.h"
#include "model/StatusFile.h"
#include "platform/CanvasRegistrato.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

TEST(PassiGrafica, PassoConIncremento) {
  struct Caso {
    int passo, verso, incremento, n, atteso;
  };
  const Caso casi[] = {
      {0, -1, 1, 1000, 999},    // back from step 0: the last step
      {5, -1, 10, 1000, 999},   // below 0 whatever the increment
      {999, 1, 1, 1000, 0},     // past the last: step 0
      {995, 1, 10, 1000, 0},
      {10, 1, 100, 1000, 110},
      {500, -1, 1000, 1000, 999},
      {0, 1, 1000, 1000, 0},    // 1000 is past the last of 1000 steps
      {3, 1, 1, 0, 0},          // no steps
      {INT_MAX - 1, 1, 1000, 10, 0},  // no overflow
  };
  for (const Caso& c : casi)
    EXPECT_EQ(PassoConIncremento(c.passo, c.verso, c.incremento, c.n), c.atteso)
        << c.passo << " " << c.verso << "x" << c.incremento << " di " << c.n;
  EXPECT_EQ(IncrementoPasso(false, false), 1);
  EXPECT_EQ(IncrementoPasso(true, false), 10);
  EXPECT_EQ(IncrementoPasso(false, true), 100);
  EXPECT_EQ(IncrementoPasso(true, true), 1000);
}

// Halving truncates, and never reaches 0: a zero interval fires the timer
// continuously instead of stopping it.
TEST(PassiGrafica, VelocitaSequenza) {
  struct Caso {
    int ms, lento, veloce;
  };
  const Caso casi[] = {{100, 200, 50}, {3, 6, 1}, {1, 2, 1}, {0, 2, 1}, {INT_MAX, INT_MAX, INT_MAX / 2}};
  for (const Caso& c : casi) {
    EXPECT_EQ(IntervalloPiuLento(c.ms), c.lento) << c.ms;
    EXPECT_EQ(IntervalloPiuVeloce(c.ms), c.veloce) << c.ms;
  }
  int ms = INTERVALLO_SEQUENZA;
  for (int i = 0; i < 20; ++i) ms = IntervalloPiuVeloce(ms);
  EXPECT_EQ(ms, 1);
  EXPECT_EQ(IntervalloPiuLento(ms), 2);
}

TEST(PassiGrafica, ScaleDeformata) {
  EXPECT_DOUBLE_EQ(ScalaDeformataStatica(0.05), 4.0);
  EXPECT_DOUBLE_EQ(ScalaDeformataStatica(0.0), 1.0);  // nothing moves: 1.0
  EXPECT_DOUBLE_EQ(ScalaDeformataDinamica(-0.5, 0.25), 0.8);
  EXPECT_DOUBLE_EQ(ScalaDeformataDinamica(-0.1, 0.2), 2.0);
  EXPECT_DOUBLE_EQ(ScalaDeformataDinamica(0.0, 0.0), 1.0);
}

class VisteFile : public ::testing::Test {
protected:
  void SetUp() override {
    GeometriaCorrente = campione_modello::Geometria();
    ModelloCorrente = campione_modello::Modello();
    StatusFile.percorsoFile = progetto;
    Scrivi(File(0), campione_modello::FileSpostamenti(4, 12, 0.01));
    Scrivi(File(1), campione_modello::FileSollecitazioni(*ModelloCorrente, 4, 0.01));
  }
  void TearDown() override {
    LiberaModelloCorrente();
    StatusFile.percorsoFile.clear();
  }
  fs::path File(int tipo) const {
    return NomeFileDinamica(progetto, ModelloCorrente->ID, tipo, ModelloCorrente->accelerogrammaCorrente);
  }
  static void Scrivi(const fs::path& p, const std::vector<uint8_t>& dati) { ScriviTuttoIlFile(p, {dati.begin(), dati.end()}); }
  static size_t Primitive(VisteModello& v, int vista) {
    TCanvasRegistrato r;
    QV_Dxf dc(&r);
    v.Disegna(&dc, vista);
    return r.primitive.size();
  }

  UnitaIniziali unita;
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro.vlm";
  MessaggiRegistrati messaggi;
  VisteModello viste;
};

// The header sets the scale once; the playback advances one step per tick
// whatever the increment, stops at the last step and never runs past it.
TEST_F(VisteFile, SequenzaFinoAllUltimoPasso) {
  ASSERT_TRUE(viste.EntraDinamica(16));
  EXPECT_TRUE(viste.Leggibile(16));
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.ScalaDeformata, 0.8);  // 0.4 / max(|-0.5|, |0.5|)
  EXPECT_EQ(viste.NumeroPassi(16), 4);
  viste.incremento = 100;
  for (int atteso : {1, 2, 3}) {
    ASSERT_TRUE(viste.Avanza(16));
    EXPECT_EQ(viste.passo, atteso);
  }
  EXPECT_DOUBLE_EQ(viste.tempo, 0.03);
  OpzioniGrafiche.ScalaDeformata = 5.0;  // the user's, kept by the steps
  EXPECT_FALSE(viste.Avanza(16));
  EXPECT_EQ(viste.passo, 3);
  // Started again at the last step: it stops at the first tick.
  EXPECT_FALSE(viste.Avanza(16));
  // A step past a shorter history never moves further.
  viste.passo = 7;
  EXPECT_FALSE(viste.Avanza(16));
  EXPECT_EQ(viste.passo, 7);
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.ScalaDeformata, 5.0);
  EXPECT_FALSE(viste.Avanza(12));  // no steps outside the dynamic views
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// The step buttons wrap over the header's steps with the increment; only
// views 16 and 17 take the increment from the keys.
TEST_F(VisteFile, PulsantiPasso) {
  ASSERT_TRUE(viste.EntraDinamica(17));
  EXPECT_EQ(viste.NumeroPassi(17), 4);
  viste.ImpostaIncremento(19, true, true);
  EXPECT_EQ(viste.incremento, 1);
  viste.ImpostaIncremento(17, true, false);
  EXPECT_EQ(viste.incremento, 10);
  viste.Scorri(17, -1);
  EXPECT_EQ(viste.passo, 3);
  EXPECT_DOUBLE_EQ(viste.tempo, 0.03);
  viste.Scorri(17, 1);
  EXPECT_EQ(viste.passo, 0);
  viste.incremento = 1;
  viste.Scorri(17, 1);
  EXPECT_EQ(viste.passo, 1);
  // The forces of the step are in the model.
  EXPECT_DOUBLE_EQ(*ModelloCorrente->elementi[0].forze[0], 1.0);
  EXPECT_TRUE(messaggi.mostrati.empty());
}

// Results that cannot be read leave the view empty: neither the previous
// model's step nor the records an earlier load left are drawn.
TEST_F(VisteFile, IlleggibileLasciaVuoto) {
  ASSERT_TRUE(viste.EntraDinamica(16));
  ASSERT_TRUE(viste.Avanza(16));
  EXPECT_GT(Primitive(viste, 16), 0u);
  EXPECT_FALSE(viste.SpostamentiPasso().Vuoto());

  // Another model becomes current; its history has no files.
  auto altro = campione_modello::Modello();
  altro->ID = 9;
  ModelloCorrente = std::move(altro);
  EXPECT_FALSE(viste.Leggibile(16));  // nothing read for it yet
  EXPECT_EQ(Primitive(viste, 16), 0u);
  viste.ModelloCambiato(16);
  EXPECT_FALSE(viste.Leggibile(16));
  EXPECT_TRUE(viste.SpostamentiPasso().Vuoto());
  EXPECT_DOUBLE_EQ(viste.tempo, 0.0);
  EXPECT_EQ(viste.NumeroPassi(16), 0);
  EXPECT_EQ(Primitive(viste, 16), 0u);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_NE(messaggi.mostrati[0].testo.find("Impossibile aprire"), std::string::npos) << messaggi.mostrati[0].testo;

  // A static view without its results file: entered, and empty.
  EXPECT_TRUE(viste.EntraStatica(15));
  EXPECT_FALSE(viste.Leggibile(15));
  EXPECT_EQ(Primitive(viste, 15), 0u);
  EXPECT_EQ(messaggi.mostrati.size(), 2u);
  // The model view itself needs no results.
  EXPECT_GT(Primitive(viste, 12), 0u);
}

TEST_F(VisteFile, MessaggiSenzaRisultati) {
  ModelloCorrente->risultati.reset();
  EXPECT_FALSE(viste.MostraModo(0));
  EXPECT_FALSE(viste.EntraStatica(15));
  ModelloCorrente->spostamenti = Vettore();
  EXPECT_FALSE(viste.EntraStatica(14));
  ASSERT_EQ(messaggi.mostrati.size(), 3u);
  EXPECT_EQ(messaggi.mostrati[0].testo, "E' necessario eseguire l'analisi modale per visualizzare i modi di vibrare");
  EXPECT_EQ(messaggi.mostrati[1].testo, "E' necessario eseguire l'analisi per visualizzare gli sforzi");
  EXPECT_EQ(messaggi.mostrati[2].testo, "E' necessario eseguire l'analisi per visualizzare gli spostamenti");
}

// A mode shape sets the deformation scale from its largest block
// displacement; a shape that moves nothing keeps 1.0.
TEST_F(VisteFile, ScalaDelModo) {
  RISULTATI_MODELLO& r = *ModelloCorrente->risultati;
  r.modi = Matrice(12);  // column 0 moves nothing
  const cBlock& b = ModelloCorrente->blocchi[0];
  ASSERT_GE(b.gdl[0], 0);
  ASSERT_LT(b.gdl[0], 12);
  r.modi[b.gdl[0]][1] = 0.05;
  ASSERT_TRUE(viste.MostraModo(0));
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.ScalaDeformata, 1.0);
  ASSERT_TRUE(viste.MostraModo(1));
  EXPECT_EQ(viste.modo, 1);
  EXPECT_DOUBLE_EQ(OpzioniGrafiche.ScalaDeformata, 0.2 / 0.05);
}

}  // namespace SPAZIO_PROVA
}  // namespace
