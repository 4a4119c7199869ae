#include "displacement/ProgettoLavoro.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "displacement/CompletamentoSalvataggio.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "support/CartellaTemporanea.h"
#include "support/LimiteFile.h"
#include "support/MessaggiRegistrati.h"
#include "support/ProgettoCampione.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

using namespace salvataggio;

class SalvataggioInterrotto : public ProvaSalvataggio {
protected:
  void SetUp() override {
    ProvaSalvataggio::SetUp();
    // Saves that wait for each other in a loop wait long on a busy machine.
    AttesaMassimaBlocco = std::chrono::minutes(1);
  }
};

// A save killed after any of its steps: the project reopened afterwards comes
// with its own list, the old pair's or the new pair's, never one of each.
TEST_F(SalvataggioInterrotto, RiaperturaConLaCoppiaVecchiaOQuellaNuova) {
  if (SenzaGuasti()) GTEST_SKIP() << guasti::GuastiImpossibili();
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

  const Passo passi[] = {Passo::ElencoPronto, Passo::ProgettoPronto, Passo::Giornale, Passo::ElencoSostituito,
                         Passo::ProgettoSostituito};
  // A program killed there: its locks go with it.
  for (Passo passo : passi) {
    SCOPED_TRACE(static_cast<int>(passo));
    ScriviTuttoIlFile(f, vecchia.progetto);
    ScriviTuttoIlFile(NomeFileElencoModelli(f), vecchia.elenco);
    CambiaProgetto();
    EXPECT_TRUE(sistema
                    .InUnFiglio(
                        [&] {
                          ScriviProgetto(f);
                          return 1;
                        },
                        UccisoDopo(passo, f))
                    .ucciso);

    ASSERT_EQ(LeggiProgetto(f), 1);
    const Coppia letta = SuDisco(f);
    EXPECT_EQ(letta, passo < Passo::Giornale ? vecchia : nuova);
    EXPECT_TRUE(GiornaliSalvataggio(f).empty());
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
  ScriviTesto(NomiSalvataggio(f).Giornale("Ab3xZ9"), "Altro.vlm\n../Muro.mds\n");
  CompletaSalvataggioInterrotto(f);
  EXPECT_EQ(SuDisco(f), vecchia);
  EXPECT_TRUE(fs::exists(dir / "Altro.vlm"));
  EXPECT_TRUE(GiornaliSalvataggio(f).empty());
}

// Two programs save the same project again and again at the same time, one
// of them also completing interrupted saves between its own: every save
// succeeds, and the pair on disk is always one save's project with the same
// save's list.
TEST_F(SalvataggioInterrotto, DueProgrammiSalvanoLoStessoProgetto) {
  const fs::path f = dir / "Muro.vlm";
  const auto coppiaDi = [&](const char* cartella) {
    fs::create_directory(dir / cartella);
    EXPECT_EQ(ScriviProgetto(dir / cartella / "Muro.vlm"), 1);
    return SuDisco(dir / cartella / "Muro.vlm");
  };
  CambiaProgetto();
  const Coppia diB = coppiaDi("b");
  ProgettoCorrente = campione::Crea({.risultati = false});
  ElencoModelli.Azzera();
  const Coppia diA = coppiaDi("a");
  ASSERT_NE(diA.progetto, diB.progetto);
  ASSERT_NE(diA.elenco, diB.elenco);

  constexpr int volte = 100;
  const pid_t altro = fork();
  if (altro == 0) {
    CambiaProgetto();
    int falliti = 0;
    for (int i = 0; i < volte; ++i) {
      falliti += ScriviProgetto(f) != 1;
      CompletaSalvataggioInterrotto(f);
    }
    _exit(falliti == 0 && messaggi.mostrati.empty() ? 0 : 1);
  }
  ASSERT_GT(altro, 0);
  int falliti = 0, mescolate = 0;
  for (int i = 0; i < volte; ++i) {
    falliti += ScriviProgetto(f) != 1;
    Coppia letta;
    {
      BloccoFile blocco(NomiSalvataggio(f).blocco);
      letta = SuDisco(f);
    }
    mescolate += letta != diA && letta != diB;
  }
  int stato = 0;
  ASSERT_EQ(waitpid(altro, &stato, 0), altro);
  EXPECT_TRUE(WIFEXITED(stato) && WEXITSTATUS(stato) == 0) << "the other program's saves failed";
  EXPECT_EQ(falliti, 0);
  EXPECT_EQ(mescolate, 0);
  for (const auto& m : messaggi.mostrati) ADD_FAILURE() << m.testo;

  ASSERT_EQ(LeggiProgetto(f), 1);
  const Coppia finale = SuDisco(f);
  EXPECT_TRUE(finale == diA || finale == diB);
  ScrittoreBinario w;
  ElencoModelli.Scrivi(w);
  EXPECT_EQ(Byte(w.Dati().begin(), w.Dati().end()), finale.elenco);
  for (const auto& e : fs::directory_iterator(dir.Percorso()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

// A save that cannot write says why in Italian, and that nothing was saved.
TEST_F(SalvataggioInterrotto, SalvataggioFallitoDiceCheIlProgettoNonESalvato) {
  const fs::path f = dir / "Muro.vlm";
  const struct {
    const char* caso;
    const char* motivo;
    std::function<void()> prima;  // in the process that saves, before the save
  } casi[] = {
      {"limite di dimensione", "file troppo grande", [] { new LimiteDimensioneFile(1); }},
      // Root is not stopped by a folder's permissions: the save runs as a
      // user without rights on it.
      {"cartella in sola lettura", "permesso negato",
       [&] {
         fs::permissions(dir.Percorso(), fs::perms::owner_read | fs::perms::owner_exec);
         if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
       }},
  };
  for (const auto& c : casi) {
    SCOPED_TRACE(c.caso);
    const auto [stato, testo] = InAltroProcesso([&] {
      c.prima();
      return ScriviProgetto(f);
    });
    fs::permissions(dir.Percorso(), fs::perms::owner_all);
    EXPECT_EQ(stato, 0);
    // One message that says both.
    EXPECT_EQ(testo.find("\n---\n"), testo.size() - 5) << testo;
    EXPECT_NE(testo.find("Il progetto non è stato salvato."), std::string::npos) << testo;
    EXPECT_NE(testo.find(c.motivo), std::string::npos) << testo;
    EXPECT_FALSE(fs::exists(f));
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
