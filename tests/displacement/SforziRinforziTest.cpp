// The reinforcement forces of a model for their window: the cells and the
// resultant of both variants, the steps, and what happens when the forces
// cannot be read or another model became current.
#include "displacement/SforziRinforzi.h"

#include <gtest/gtest.h>

#include "displacement/GestioneModelli.h"
#include "displacement/Trave.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/UnitaIniziali.h"
#include "tests/displacement/ModelloCampione.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

class Sforzi : public ::testing::Test {
protected:
  void SetUp() override {
    GeometriaCorrente = campione_modello::Geometria();
    ModelloCorrente = campione_modello::Modello();
    ScriviSoll(campione_modello::FileSollecitazioni(*ModelloCorrente, 4, 0.02));
  }
  void TearDown() override { LiberaModelloCorrente(); }
  cModello& M() { return *ModelloCorrente; }
  fs::path Soll() const { return NomeFileDinamica(progetto, ModelloCorrente->ID, 1, ModelloCorrente->accelerogrammaCorrente); }
  void ScriviSoll(const std::vector<uint8_t>& dati) { ScriviTuttoIlFile(Soll(), {dati.begin(), dati.end()}); }
  static std::string Testo(const SforziRinforzi& s, int c, int r) { return s.Cella(c, r).testo; }

  UnitaIniziali unita;
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro.vlm";
};

TEST(SforziColonne, IntestazioniEDecimali) {
  ASSERT_EQ(ColonneSforzi(), 4);
  const char* intestazioni[] = {"N°", "Pi ", "Pf ", "N "};
  const TipoUnita unita[] = {UDIM, LUNG1, LUNG1, FORZA1};
  const int larghezze[] = {50, 100, 100, 101};
  for (int c = 1; c <= 4; ++c) {
    EXPECT_STREQ(ColonnaSforzi(c)->intestazione, intestazioni[c - 1]);
    EXPECT_EQ(ColonnaSforzi(c)->unita, unita[c - 1]);
    EXPECT_EQ(ColonnaSforzi(c)->decimali, 2);
    EXPECT_EQ(ColonnaSforzi(c)->larghezza, larghezze[c - 1]);
  }
  EXPECT_EQ(ColonnaSforzi(0), nullptr);
  EXPECT_EQ(ColonnaSforzi(5), nullptr);
}

// The static variant: all elements, then with "Massimo" the one connection
// element and "R = " with its force. Yielded elements inside the sliding body
// are blue, anchored ones never.
TEST_F(Sforzi, Statica) {
  SforziRinforzi s(progetto, 0, 0);
  s.Aggiorna();
  EXPECT_EQ(s.Errore(), "");
  EXPECT_EQ(s.Titolo(), "Sforzi Rinforzi (Modello Numerico)");
  ASSERT_EQ(s.Righe(), 2);
  EXPECT_EQ(s.Cella(1, 2).tipo, CellaRisultati::INTERO);
  EXPECT_EQ(s.Cella(1, 2).valore, 2);
  EXPECT_EQ(Testo(s, 2, 1), "4.00     1.00");  // five blanks
  EXPECT_EQ(Testo(s, 3, 1), "5.00     1.00");
  EXPECT_EQ(Testo(s, 4, 1), "120.00");
  EXPECT_EQ(Testo(s, 4, 2), "0.00");
  EXPECT_EQ(s.Cella(4, 3).tipo, CellaRisultati::VUOTA);
  EXPECT_EQ(s.Cella(5, 1).tipo, CellaRisultati::VUOTA);
  EXPECT_EQ(s.RigaRisultante(), "");

  s.ImpostaMassimo(true);
  ASSERT_EQ(s.Righe(), 1);
  EXPECT_EQ(s.Elemento(1), 0);
  EXPECT_EQ(s.RigaRisultante(), "R = 120.00");
  s.ImpostaMassimo(false);
  EXPECT_EQ(s.Righe(), 2);

  M().elementi[1].snervamentoFase1 = 1;
  EXPECT_EQ(s.Cella(2, 2).colore, clBlack);  // its line is anchored
  GeometriaCorrente->Travi[0].flag = 1;      // inside the sliding body
  EXPECT_EQ(s.Cella(2, 2).colore, COLORE_SNERVATO);
  EXPECT_EQ(s.Cella(4, 2).colore, COLORE_SNERVATO);
  EXPECT_EQ(s.Cella(2, 1).colore, clBlack);  // not yielded
}

// The static forces are read again at every refresh: those of the current
// model, never the ones kept from before; and never the dynamic ones when
// the static results cannot be read.
TEST_F(Sforzi, StaticaRilettaEMaiDinamica) {
  SforziRinforzi s(progetto, 0, 0);
  s.ImpostaMassimo(true);
  s.Aggiorna();
  EXPECT_EQ(s.RigaRisultante(), "R = 120.00");

  // Another model: one element more, another force.
  auto altro = campione_modello::Modello();
  altro->ID = 9;
  *altro->elementi[0].forze[3] = 75.0;
  altro->elementi.push_back(altro->elementi[0]);
  ModelloCorrente = std::move(altro);
  s.Aggiorna();
  EXPECT_EQ(s.Righe(), 2);  // two connection elements now
  EXPECT_EQ(Testo(s, 4, 2), "75.00");
  EXPECT_EQ(s.RigaRisultante(), "R = 150.00");

  // Dynamic results applied, static ones unreadable: "--", and why.
  auto r = campione_modello::Modello();
  for (auto& e : r->elementi) *e.forze[3] = 999.0;
  const auto tutto = campione_modello::FileRisultati(*r, Vettore(12));
  ModelloCorrente = campione_modello::Modello();
  ScriviTuttoIlFile(NomeFileDinamica(progetto, 7, 2, 3), {tutto.begin(), tutto.end()});
  ASSERT_EQ(M().CaricaRisultati(1, 3, progetto), 1);
  s.Aggiorna();
  EXPECT_EQ(Testo(s, 4, 1), "--");
  EXPECT_EQ(s.RigaRisultante(), "R = --");
  EXPECT_NE(s.Errore().find("muro_0007_Res0.rmd"), std::string::npos) << s.Errore();
  EXPECT_EQ(M().caricatiTipo, 1);  // still the dynamic ones
}

// The dynamic variant: the forces of the step from the _Soll file; the steps
// bound by its header; "<<" at step 0 wraps to the last.
TEST_F(Sforzi, DinamicaPassoPerPasso) {
  SforziRinforzi s(progetto, 1, 2);
  s.Aggiorna();
  EXPECT_EQ(s.Errore(), "");
  EXPECT_EQ(s.Titolo(), "Sforzi rinforzi (Dinamica) []");
  EXPECT_EQ(s.NumeroPassi(), 4);
  EXPECT_EQ(Testo(s, 4, 1), "5.00");  // step k: k + 3
  EXPECT_DOUBLE_EQ(s.tempo, 0.04);
  s.ImpostaMassimo(true);
  EXPECT_EQ(s.RigaRisultante(), "R = 5.00");

  EXPECT_TRUE(s.Avanti());
  EXPECT_EQ(s.RigaRisultante(), "R = 6.00");
  EXPECT_FALSE(s.Avanti());
  EXPECT_EQ(s.Passo(), 3);
  s.ImpostaPasso(0);
  s.Indietro();
  EXPECT_EQ(s.Passo(), 3);
  EXPECT_DOUBLE_EQ(s.tempo, 0.06);
  const std::pair<double, int> tempi[] = {{0.021, 2}, {0.0, 1}, {-1.0, 0}, {500.0, 3}};
  for (auto [t, passo] : tempi) {
    s.tempo = t;
    s.VaiATempo();
    EXPECT_EQ(s.Passo(), passo) << t;
  }
}

// A step or a header that cannot be read empties the forces and says why;
// the stepping is then bounded by nothing, whatever another window left in
// the global header; a dt of zero keeps the step.
TEST_F(Sforzi, DinamicaIlleggibileSvuota) {
  MessaggiRegistrati messaggi;
  SforziRinforzi s(progetto, 1, 3);
  s.ImpostaMassimo(true);
  s.Aggiorna();
  ASSERT_EQ(Testo(s, 4, 1), "6.00");

  ScriviSoll(campione_modello::FileSollecitazioni(M(), 2, 0.0));
  s.Aggiorna();
  EXPECT_EQ(Testo(s, 4, 1), "--");
  EXPECT_EQ(s.RigaRisultante(), "R = --");
  EXPECT_NE(s.Errore().find("Passo 3 assente"), std::string::npos) << s.Errore();
  s.ImpostaPasso(1);
  EXPECT_EQ(s.Errore(), "");
  s.tempo = 0.5;
  s.VaiATempo();  // dt 0: no time is placed
  EXPECT_EQ(s.Passo(), 1);

  // A step written for another model (one element more than the file has).
  M().elementi.push_back(M().elementi[1]);
  s.ImpostaMassimo(false);
  s.Aggiorna();
  EXPECT_EQ(s.Righe(), 3);
  EXPECT_EQ(Testo(s, 4, 3), "--");
  EXPECT_NE(s.Errore().find("non valido per il modello corrente"), std::string::npos) << s.Errore();
  M().elementi.pop_back();

  fs::remove(Soll());
  TestataSollecitazioniDinamica.nPassi = 500;
  TestataSollecitazioniDinamica.dt = 0.02;
  s.Aggiorna();
  EXPECT_EQ(Testo(s, 4, 1), "--");
  EXPECT_NE(s.Errore().find("Impossibile aprire il file dei risultati dinamici"), std::string::npos) << s.Errore();
  EXPECT_EQ(s.NumeroPassi(), 0);
  EXPECT_FALSE(s.Avanti());
  s.Indietro();
  EXPECT_EQ(s.Passo(), 0);

  // A header of impossible counts is refused the same way.
  auto dati = campione_modello::FileSollecitazioni(M(), 4, 0.02);
  dati[0] = dati[1] = dati[2] = dati[3] = 0xFF;
  ScriviSoll(dati);
  s.Aggiorna();
  EXPECT_EQ(s.NumeroPassi(), 0);
  EXPECT_FALSE(s.Errore().empty());
  EXPECT_TRUE(messaggi.mostrati.empty());
}

}  // namespace SPAZIO_PROVA
}  // namespace
