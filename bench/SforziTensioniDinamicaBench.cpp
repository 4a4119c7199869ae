// The dynamic reinforcement-force and interface-stress windows stepped
// through 1,000 steps of a large model (200 blocks, 2,000 elements), beside
// the reading of the same steps alone (the anchor: the aim is within 2 times
// it). At each step the step is read and the cells of the 17 rows the window
// shows at its size are made (what ">>" costs), with the resultant line.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "displacement/SforziRinforzi.h"
#include "displacement/TensioniInterfacce.h"
#include "platform/File.h"
#include "tests/displacement/ModelloCampione.h"

namespace {

namespace fs = std::filesystem;
constexpr int PASSI = 1000;
constexpr int RIGHE_MOSTRATE = 17;

struct Caso {
  fs::path cartella = fs::temp_directory_path() / "velmo_bench_sforzi_dinamica";
  fs::path progetto = cartella / "grande.vlm";

  Caso() {
    fs::create_directories(cartella);
    GeometriaCorrente = campione_modello::Geometria();
    ModelloCorrente = campione_modello::ModelloGrande(200, 10);
    ModelloCorrente->ID = 1;
    ModelloCorrente->dinamica = 1;
    ModelloCorrente->accelerogrammi.Aggiungi(0);
    ModelloCorrente->accelerogrammaCorrente = 0;
    ScriviFileAtomico(NomeFileDinamica(progetto, 1, 1, 0), campione_modello::FileSollecitazioni(*ModelloCorrente, PASSI, 0.01));
  }
  ~Caso() {
    std::error_code ec;
    fs::remove_all(cartella, ec);
  }
};

const Caso& Dati() {
  static const Caso c;
  return c;
}

void BM_FinestraSforziDinamicaMillePassi(benchmark::State& state) {
  const Caso& d = Dati();
  for (auto _ : state) {
    SforziRinforzi s(d.progetto, 1, 0);
    s.Aggiorna();
    for (int passo = 1; passo < PASSI; ++passo) {
      s.Avanti();
      benchmark::DoNotOptimize(s.RigaRisultante());
      for (int r = 1; r <= RIGHE_MOSTRATE; ++r)
        for (int c = 1; c <= ColonneSforzi(); ++c) benchmark::DoNotOptimize(s.Cella(c, r));
    }
  }
}
BENCHMARK(BM_FinestraSforziDinamicaMillePassi)->Unit(benchmark::kMillisecond);

void BM_FinestraTensioniDinamicaMillePassi(benchmark::State& state) {
  const Caso& d = Dati();
  for (auto _ : state) {
    TensioniInterfacce t(d.progetto, 1, 0);
    t.Aggiorna();
    for (int passo = 1; passo < PASSI; ++passo) {
      t.Avanti();
      for (int r = 1; r <= RIGHE_MOSTRATE; ++r)
        for (int c = 1; c <= ColonneTensioni(); ++c) benchmark::DoNotOptimize(t.Cella(c, r));
    }
  }
}
BENCHMARK(BM_FinestraTensioniDinamicaMillePassi)->Unit(benchmark::kMillisecond);

// The anchor: the same steps read by the program's reader, nothing shown.
void BM_FinestraSforziDinamicaLettura(benchmark::State& state) {
  const Caso& d = Dati();
  for (auto _ : state) {
    LeggiTestataDinamica(d.progetto, 1);
    for (int k = 0; k < PASSI; ++k) {
      double somma = 0.0;
      benchmark::DoNotOptimize(SforziTraviPasso(d.progetto, k, nullptr, &somma));
    }
  }
}
BENCHMARK(BM_FinestraSforziDinamicaLettura)->Unit(benchmark::kMillisecond);

}  // namespace
