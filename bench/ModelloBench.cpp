// A large displacement model (2,000 nodes, 200 blocks, 500 beam elements)
// loaded from its .mgr file, and 1,000 steps of its dynamic displacements
// read one by one, each beside a raw read of the same bytes: what the
// readers add to the disk (the raw read is the anchor: the aim is within 3
// times it). Loading happens when the user picks a model,
// the steps while the playback timer ticks.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/Ancore.h"
#include "displacement/FileDinamica.h"
#include "displacement/GestioneModelli.h"
#include "platform/File.h"
#include "tests/displacement/ModelloCampione.h"

namespace {

namespace fs = std::filesystem;
constexpr int PASSI = 1000;

struct File {
  fs::path cartella = fs::temp_directory_path() / "velmo_bench_modello";
  fs::path progetto = cartella / "grande.vlm";
  fs::path modello;
  fs::path spostamenti;
  int gdl = 0;
  size_t byteModello = 0;  // the records' own room in memory, beyond the file's bytes

  File() {
    fs::create_directories(cartella);
    GeometriaCorrente = campione_modello::Geometria();
    auto m = campione_modello::ModelloGrande(200, 10);
    m->elementi.resize(500);
    m->ID = 1;
    gdl = 3 * (m->nBlocchi() + m->nNodi());
    byteModello = sizeof(cPunto) * m->nodi.size() + sizeof(cBlock) * m->blocchi.size() +
                  sizeof(cSeam) * m->interfacce.size() + sizeof(cElementoTrave) * m->elementi.size() +
                  sizeof(cWinkler) * m->molle.size() + sizeof(PointR) * m->punti.size();
    modello = NomeFileModello(progetto, 1);
    spostamenti = NomeFileDinamica(progetto, 1, 0, 0);
    ScriviFileAtomico(modello, campione_modello::FileModello(*GeometriaCorrente, *m));
    ScriviFileAtomico(spostamenti, campione_modello::FileSpostamenti(PASSI, gdl, 0.01));
    GeometriaCorrente.reset();
  }
  ~File() {
    std::error_code ec;
    fs::remove_all(cartella, ec);
  }
};

const File& Dati() {
  static const File f;
  return f;
}

void BM_CaricaModelloGrande(benchmark::State& state) {
  const File& f = Dati();
  for (auto _ : state) benchmark::DoNotOptimize(CaricaModello(f.progetto, 1));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.modello)));
  LiberaModelloCorrente();
}
BENCHMARK(BM_CaricaModelloGrande)->Unit(benchmark::kMillisecond);

void BM_CaricaModelloGrandeGrezzo(benchmark::State& state) {
  const File& f = Dati();
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> b;
    benchmark::DoNotOptimize(ancore::LeggiByte(f.modello, b));
    benchmark::DoNotOptimize(b.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.modello)));
}
BENCHMARK(BM_CaricaModelloGrandeGrezzo)->Unit(benchmark::kMillisecond);

// The floor under loading: the raw read, then every byte of the records'
// room in memory written once into fresh memory, the previous room freed.
// What the readers add beyond it is decoding and checking.
void BM_CaricaModelloGrandePavimento(benchmark::State& state) {
  const File& f = Dati();
  std::unique_ptr<uint8_t[]> modello;
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> b;
    const size_t n = ancore::LeggiByte(f.modello, b);
    if (n == 0) {
      state.SkipWithError("file del modello illeggibile");
      break;
    }
    modello.reset();
    modello = std::make_unique_for_overwrite<uint8_t[]>(f.byteModello);
    for (size_t i = 0; i < f.byteModello; i += n) std::memcpy(modello.get() + i, b.get(), std::min(n, f.byteModello - i));
    benchmark::DoNotOptimize(modello.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.modello)));
}
BENCHMARK(BM_CaricaModelloGrandePavimento)->Unit(benchmark::kMillisecond);

void BM_MillePassiSpostamenti(benchmark::State& state) {
  const File& f = Dati();
  for (auto _ : state) {
    FileDinamica d;
    d.Apri(f.spostamenti, 0);
    PASSO_SPOSTAMENTI p;
    Vettore u;
    for (int k = 0; k < PASSI; ++k) benchmark::DoNotOptimize(d.PassoSpostamenti(k, &p, &u));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.spostamenti)));
}
BENCHMARK(BM_MillePassiSpostamenti)->Unit(benchmark::kMillisecond);

void BM_MillePassiSpostamentiGrezzo(benchmark::State& state) {
  const File& f = Dati();
  const size_t passo = PASSO_SPOSTAMENTI::Dimensione + 4 + 8 * static_cast<size_t>(f.gdl);
  std::vector<uint8_t> b(passo);
  for (auto _ : state) {
    FILE* file = std::fopen(f.spostamenti.c_str(), "rb");
    for (int k = 0; k < PASSI; ++k) {
      std::fseek(file, static_cast<long>(TESTATA_SPOSTAMENTI::Dimensione + k * passo), SEEK_SET);
      benchmark::DoNotOptimize(std::fread(b.data(), 1, passo, file));
    }
    std::fclose(file);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(f.spostamenti)));
}
BENCHMARK(BM_MillePassiSpostamentiGrezzo)->Unit(benchmark::kMillisecond);

}  // namespace
