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
#include "displacement/ProgettoLavoro.h"
#include "model/Progetto.h"
#include "support/ProgettoCampione.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)  // the sanitizer has its own heap
#define CONTA_ALLOCAZIONI 1
#include <malloc.h>
#endif

namespace {
namespace prova_displacement_ImmagineSalvataTest {

// The bytes the program holds from the heap while `contando`, and their peak
// (counted by the operators at the end of the file).
struct Allocazioni {
  bool contando = false;
  int64_t inUso = 0;
  int64_t picco = 0;
};
Allocazioni Conto;

namespace {

// Peak of the bytes allocated beyond those held when `f` starts.
int64_t PiccoDurante(const std::function<void()>& f) {
  Conto = {.contando = true};
  f();
  Conto.contando = false;
  return Conto.picco;
}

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

}  // namespace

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

#ifdef CONTA_ALLOCAZIONI
// The whole image, built to be remembered, takes its size; the comparison
// takes a small window of it, however large the project.
TEST_F(ImmagineSalvataTest, ConfrontoSenzaUnaSecondaImmagine) {
  const std::optional<ImmagineLavoro> immagine = ImmagineDaSalvare();
  ASSERT_TRUE(immagine);
  const auto n = static_cast<int64_t>(immagine->progetto.size());
  ASSERT_GT(n, 6'000'000);
  EXPECT_GE(PiccoDurante([] { RicordaImmagineSalvata(); }), n);
  bool daSalvare = true;
  const int64_t picco = PiccoDurante([&] { daSalvare = LavoroDaSalvare(); });
  EXPECT_FALSE(daSalvare);
  EXPECT_LT(picco, n / 8) << n;
}
#endif

}  // namespace prova_displacement_ImmagineSalvataTest
}  // namespace

#ifdef CONTA_ALLOCAZIONI
// Every allocation of this test program passes here; counted only while a
// test above asks.
void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  auto& c = prova_displacement_ImmagineSalvataTest::Conto;
  if (c.contando) {
    c.inUso += static_cast<int64_t>(malloc_usable_size(p));
    if (c.inUso > c.picco) c.picco = c.inUso;
  }
  return p;
}

void operator delete(void* p) noexcept {
  auto& c = prova_displacement_ImmagineSalvataTest::Conto;
  if (p && c.contando) c.inUso -= static_cast<int64_t>(malloc_usable_size(p));
  std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
#endif
