// The model manager's logic over the sample wall: the default models of its
// three governing mechanisms, the row texts, the sums of the connection
// forces, choosing a row and deleting the current model.
#include "displacement/TabellaModelli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "model/Combinazione.h"
#include "model/Progetto.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "tests/displacement/TreModelliMuro.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Which rows' sums were computed from results.
std::vector<bool> Calcolate(const TabellaModelli& t) {
  std::vector<bool> c;
  for (int r = 0; r < t.Righe(); ++r) c.push_back(t.SommaCalcolata(r));
  return c;
}

class TabellaModelliTest : public ::testing::Test {
protected:
  void SetUp() override {
    meccanismi::ApriMuro(muro);
    StatusFile.percorsoFile = progetto;
    IndiceModelloCorrente = -1;
    tre_modelli::Meccanismi(muro);
  }
  void TearDown() override {
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    IndiceModelloCorrente = -1;
    StatusFile.percorsoFile.clear();
  }

  ProgettoAperto aperto;
  MessaggiRegistrati messaggi;
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro.vlm";
  meccanismi::Muro muro;
};

TEST_F(TabellaModelliTest, GeneraTestiESomme) {
  TabellaModelli t;
  ASSERT_EQ(t.GeneraDefault(), 3);
  EXPECT_EQ(MessaggioGenerazione(3), "Generati nr. 3 modelli");
  EXPECT_EQ(t.Righe(), 3);
  EXPECT_EQ(t.Somme(), (std::vector<double>{0, 0, 0}));
  EXPECT_EQ(Calcolate(t), (std::vector<bool>{false, false, false}));
  // The last one generated is current, and so is its row.
  EXPECT_EQ(IndiceModelloCorrente, 2);
  EXPECT_EQ(ModelloCorrente->ID, *ElencoModelli.ID[2]);
  const std::string sigla = SiglaCombinazione(CombinazioniCalcolo[0], 0, DatiProgetto.normativa, DatiProgetto.tipoStruttura);
  const char* tipi[] = {"Circolare", "Doppio cuneo", "Planare(cuneo)"};
  for (int r = 0; r < 3; ++r) {
    EXPECT_EQ(t.Testo(r, 1), tipi[r]) << r;
    EXPECT_EQ(t.Testo(r, 2), "1") << r;
    EXPECT_EQ(t.Testo(r, 3), "1 - " + sigla) << r;
  }
  // Nothing left to generate.
  EXPECT_EQ(t.GeneraDefault(), 0);
  EXPECT_EQ(MessaggioGenerazione(0), "Non sono stati generati modelli");
  EXPECT_EQ(t.Righe(), 3);

  // A row without surface or combination, listed by someone else: "---", and no sum.
  ElencoModelli.AggiungiModello(1, -1, -1);
  EXPECT_EQ(t.Testo(3, 2), "---");
  EXPECT_EQ(t.Testo(3, 3), "---");
  EXPECT_EQ(t.Somma(3), 0.0);

  // Without the elastic modulus nothing is generated, and the user is told.
  Terreni[static_cast<size_t>(TerraArmata.strati[0].terreno)].moduloE = 0.0;
  EXPECT_EQ(t.GeneraDefault(), -1);
  EXPECT_FALSE(messaggi.mostrati.empty());
}

TEST_F(TabellaModelliTest, ApriSceglieEliminaAllaRigaDelModello) {
  TabellaModelli t;
  ASSERT_EQ(t.GeneraDefault(), 3);
  const int n0 = tre_modelli::ScriviStatica(0, {.forzaConnessione = 10.0});
  const int n1 = tre_modelli::ScriviStatica(1, {.forzaConnessione = 20.0});
  ASSERT_GT(n0, 0);
  ASSERT_GT(n1, 0);
  const int id1 = *ElencoModelli.ID[1];
  t.Scegli(1);
  // The row's own model, also after another was made current meanwhile.
  EXPECT_EQ(ModelloCorrente->ID, id1);

  // Opening: every sum from its own model, the current model kept.
  EXPECT_EQ(t.Apri(), 1);
  EXPECT_EQ(t.Somme(), (std::vector<double>{10.0 * n0, 20.0 * n1, 0.0}));
  EXPECT_EQ(Calcolate(t), (std::vector<bool>{true, true, false}));
  EXPECT_EQ(ModelloCorrente->ID, id1);
  EXPECT_EQ(IndiceModelloCorrente, 1);

  // Deleting the current model of row 1 removes its sum, not that of row 0.
  EXPECT_TRUE(t.EliminaCorrente());
  EXPECT_EQ(t.Somme(), (std::vector<double>{10.0 * n0, 0.0}));
  EXPECT_EQ(Calcolate(t), (std::vector<bool>{true, false}));
  EXPECT_EQ(ElencoModelli.TrovaModello(1, 0, 0), -1);
  EXPECT_EQ(IndiceModelloCorrente, 0);
  EXPECT_EQ(ModelloCorrente->ID, *ElencoModelli.ID[0]);
  // Until the project is saved its files stay, and no list is written.
  EXPECT_TRUE(fs::exists(NomeFileModello(progetto, id1)));
  EXPECT_FALSE(fs::exists(NomeFileElencoModelli(progetto)));

  // A model whose file cannot be read has no sum, never another row's;
  // chosen, it leaves no model current, and then nothing is deleted.
  ScriviTuttoIlFile(NomeFileModello(progetto, *ElencoModelli.ID[1]), {'x'});
  EXPECT_EQ(t.Apri(), 0);
  EXPECT_EQ(t.Somme(), (std::vector<double>{10.0 * n0, 0.0}));
  EXPECT_EQ(Calcolate(t), (std::vector<bool>{true, false}));
  t.Scegli(1);
  EXPECT_EQ(ModelloCorrente, nullptr);
  EXPECT_FALSE(t.EliminaCorrente());
  EXPECT_EQ(t.Righe(), 2);
  EXPECT_EQ(t.Somme().size(), 2u);
}

TEST_F(TabellaModelliTest, StatoDelModelloCorrente) {
  EXPECT_EQ(DescriviModelloCorrente().descrizione, "");
  EXPECT_EQ(DescriviModelloCorrente().statica, "");
  TabellaModelli t;
  ASSERT_EQ(t.GeneraDefault(), 3);
  t.Scegli(0);
  StatoModelloCorrente s = DescriviModelloCorrente();
  EXPECT_EQ(s.descrizione, ModelloCorrente->Descrizione());
  EXPECT_EQ(s.blocchi, std::to_string(ModelloCorrente->nBlocchi()));
  EXPECT_EQ(s.statica, "NO");
  EXPECT_EQ(s.dinamica, "NO");
  tre_modelli::ScriviStatica(0, {.fasi = 2, .convergenza = {1, 0}});
  EXPECT_EQ(DescriviModelloCorrente().statica, "NO Ok");
  tre_modelli::ScriviStatica(0, {.fasi = 2, .convergenza = {1, 1}});
  ModelloCorrente->dinamica = 1;
  ModelloCorrente->accelerogrammi.Aggiungi(4);
  ModelloCorrente->accelerogrammi.Aggiungi(9);
  s = DescriviModelloCorrente();
  EXPECT_EQ(s.statica, "OK");
  EXPECT_EQ(s.dinamica, "OK [2 acc.]");
}

}  // namespace SPAZIO_PROVA
}  // namespace
