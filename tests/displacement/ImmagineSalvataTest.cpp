// The save question on a project of a few megabytes: the project compared
// with the last save as it is written answers as comparing two whole images
// would, results left out included, and holds no second image of the project
// while it compares.
#include "displacement/ImmagineSalvata.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Progetto.h"
#include "support/ContaAllocazioni.h"
#include "support/ProgettoCampione.h"


namespace {
namespace SPAZIO_PROVA {

class ImmagineSalvataTest : public ::testing::Test {
protected:
  void SetUp() override { Apri(); }
  void TearDown() override {
    ElencoModelli.Azzera();
    ChiudiLavoro();
    DimenticaImmagineSalvata();
  }
  // The project as just opened: 400 compound surfaces of 40 x 10 results of
  // 40 bytes, about 6.4 MB.
  static void Apri() {
    ProgettoCorrente =
        campione::Crea({.rinforzi = 40, .combinazioni = 10, .superficiGlobali = 20, .superficiComposte = 400});
    ElencoModelli.Azzera();
    RicordaImmagineSalvata();
  }
};

TEST_F(ImmagineSalvataTest, ConfrontoComeTraImmaginiIntere) {
  Progetto& p = ProgettoCorrente;
  const struct {
    const char* nome;
    std::function<void()> modifica;
    bool daSalvare;
  } casi[] = {
      {"nulla", [] {}, false},
      {"un terreno, in testa", [&] { p.terreni[0].peso += 1.0; }, true},
      {"l'ultimo risultato globale, in coda", [&] { p.risultati.globali.back().fs.back() += 1.0; }, true},
      {"un risultato composto, a metà", [&] { p.risultati.composte[200].rinforzi[3][7].forza += 1.0; }, true},
      {"senza risultati, più corto", [&] { p.dati.risultatiPresenti = 0; }, true},
      {"un modello in elenco", [] { ElencoModelli.AggiungiModello(1, -1, 0); }, true},
  };
  for (const auto& c : casi) {
    Apri();
    c.modifica();
    EXPECT_EQ(LavoroDaSalvare(), c.daSalvare) << c.nome;
  }

  // Remembered without results, compared with them: longer.
  Apri();
  p.dati.risultatiPresenti = 0;
  RicordaImmagineSalvata();
  p.dati.risultatiPresenti = 1;
  EXPECT_TRUE(LavoroDaSalvare());

  // Results that no longer fit the input are left out after the compound
  // surfaces were written, and the input record says so, far behind.
  p.risultati.generali.nGlobali += 1;
  RicordaImmagineSalvata();
  EXPECT_FALSE(LavoroDaSalvare());
  p.risultati.composte[200].rinforzi[3][7].forza += 1.0;
  EXPECT_FALSE(LavoroDaSalvare()) << "a result left out is no edit";
  p.terreni[0].peso += 1.0;
  EXPECT_TRUE(LavoroDaSalvare());
}

// The whole image, built to be remembered, takes its size; the comparison
// takes a small window of it, however large the project.
TEST_F(ImmagineSalvataTest, ConfrontoSenzaUnaSecondaImmagine) {
  if (!AllocazioniContabili()) GTEST_SKIP() << "the heap of this build cannot be counted";
  const std::optional<ImmagineLavoro> immagine = ImmagineDaSalvare();
  ASSERT_TRUE(immagine);
  const auto n = static_cast<int64_t>(immagine->progetto.size());
  ASSERT_GT(n, 6'000'000);
  EXPECT_GE(PiccoAllocazioniDurante([] { RicordaImmagineSalvata(); }), n);
  bool daSalvare = true;
  const int64_t picco = PiccoAllocazioniDurante([&] { daSalvare = LavoroDaSalvare(); });
  EXPECT_FALSE(daSalvare);
  EXPECT_LT(picco, n / 8) << n;
}

}  // namespace SPAZIO_PROVA
}  // namespace
