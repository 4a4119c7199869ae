#include "displacement/ProgettoLavoro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "support/CartellaTemporanea.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoCampione.h"

namespace fs = std::filesystem;

namespace {

using Byte = std::vector<unsigned char>;

struct Coppia {
  Byte progetto, elenco;
  bool operator==(const Coppia&) const = default;
};

Coppia SuDisco(const fs::path& f) { return {LeggiTuttoIlFile(f), LeggiTuttoIlFile(NomeFileElencoModelli(f))}; }

// The new state: another project, with a list of two models.
void CambiaProgetto() {
  ProgettoCorrente = campione::Crea({.rinforzi = 5, .risultati = false});
  ElencoModelli.Azzera();
  ElencoModelli.AggiungiModello(1, -1, 0);
  ElencoModelli.AggiungiModello(2, -1, 1);
}

class SalvataggioInterrotto : public ::testing::Test {
protected:
  void SetUp() override {
    OpzioniLettura = OPZIONI_LETTURA{};
    ProgettoCorrente = campione::Crea({.risultati = false});
    ElencoModelli.Azzera();
  }
  void TearDown() override {
    InterrompiSalvataggio = nullptr;
    ChiudiLavoro();
  }
  CartellaTemporanea dir;
  MessaggiRegistrati messaggi;
};

}  // namespace

// A save killed after any of its steps: the project reopened afterwards comes
// with its own list, the old pair's or the new pair's, never one of each.
TEST_F(SalvataggioInterrotto, RiaperturaConLaCoppiaVecchiaOQuellaNuova) {
  const fs::path f = dir / "Muro.vlm";
  ASSERT_EQ(ScriviProgetto(f), 1);
  const Coppia vecchia = SuDisco(f);
  CambiaProgetto();
  const fs::path altrove = dir / "altrove";
  fs::create_directory(altrove);
  ASSERT_EQ(ScriviProgetto(altrove / "Muro.vlm"), 1);
  const Coppia nuova = SuDisco(altrove / "Muro.vlm");
  ASSERT_NE(vecchia.progetto, nuova.progetto);
  ASSERT_NE(vecchia.elenco, nuova.elenco);

  const PassoSalvataggio passi[] = {PassoSalvataggio::ElencoPronto, PassoSalvataggio::ProgettoPronto,
                                    PassoSalvataggio::Giornale, PassoSalvataggio::ElencoSostituito,
                                    PassoSalvataggio::ProgettoSostituito};
  for (PassoSalvataggio passo : passi) {
    SCOPED_TRACE(static_cast<int>(passo));
    ScriviTuttoIlFile(f, vecchia.progetto);
    ScriviTuttoIlFile(NomeFileElencoModelli(f), vecchia.elenco);
    CambiaProgetto();
    InterrompiSalvataggio = [passo](PassoSalvataggio p) { return p == passo; };
    EXPECT_EQ(ScriviProgetto(f), 0);
    InterrompiSalvataggio = nullptr;

    ASSERT_EQ(LeggiProgetto(f), 1);
    const Coppia letta = SuDisco(f);
    EXPECT_EQ(letta, passo < PassoSalvataggio::Giornale ? vecchia : nuova);
    EXPECT_FALSE(fs::exists(GiornaleSalvataggio(f)));
    // The list in memory is the one on disk.
    ScrittoreBinario w;
    ElencoModelli.Scrivi(w);
    EXPECT_EQ(Byte(w.Dati().begin(), w.Dati().end()), letta.elenco);
  }
  EXPECT_TRUE(messaggi.mostrati.empty());

  // The temporaries the kills left behind go with the next save.
  ASSERT_EQ(ScriviProgetto(f), 1);
  for (const auto& e : fs::directory_iterator(dir.Percorso()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

// A journal that names no temporary of the pair moves nothing.
TEST_F(SalvataggioInterrotto, GiornaleEstraneoIgnorato) {
  const fs::path f = dir / "Muro.vlm";
  ASSERT_EQ(ScriviProgetto(f), 1);
  const Coppia vecchia = SuDisco(f);
  ScriviTesto(dir / "Altro.vlm", "estraneo");
  ScriviTesto(GiornaleSalvataggio(f), "Altro.vlm\n../Muro.mds\n");
  CompletaSalvataggioInterrotto(f);
  EXPECT_EQ(SuDisco(f), vecchia);
  EXPECT_TRUE(fs::exists(dir / "Altro.vlm"));
  EXPECT_FALSE(fs::exists(GiornaleSalvataggio(f)));
}
