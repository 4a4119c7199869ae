// The project file of a large project: 200 reinforcement layers, 60 design
// combinations, 2,000 slip surfaces with their results (20 compound ones
// with a result per reinforcement and combination, the global ones with a
// safety factor per combination), one double wedge per combination. Opening
// and saving happen while the user waits: target a few milliseconds for the
// image in memory, and the disk's own time on top for the save.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/Ancore.h"
#include "bench/PrimaChiamata.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/ProgettoLavoro.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "platform/Messaggi.h"
#include "tests/support/ProgettoCampione.h"

namespace {

const campione::Dimensioni Grande{.rinforzi = 200, .combinazioni = 60, .superficiGlobali = 1980, .superficiComposte = 20};

const Progetto& ProgettoGrande() {
  static const Progetto p = campione::Crea(Grande);
  return p;
}

const std::vector<uint8_t>& FileGrande() {
  static const std::vector<uint8_t> b = campione::Scrivi(ProgettoGrande());
  return b;
}

void BM_ScriviProgettoInMemoria(benchmark::State& state) {
  const Progetto& p = ProgettoGrande();
  for (auto _ : state) {
    ScrittoreBinario w;
    benchmark::DoNotOptimize(ScriviProgettoInMemoria(p, IntestazioneFile, w));
    benchmark::DoNotOptimize(w.Dati().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(FileGrande().size()));
}
BENCHMARK(BM_ScriviProgettoInMemoria)->Unit(benchmark::kMillisecond);

void BM_LeggiProgettoDaMemoria(benchmark::State& state) {
  const std::vector<uint8_t>& b = FileGrande();
  for (auto _ : state) {
    Progetto q = ProgettoNuovo(Progetto{});
    LetturaProgetto l;
    if (LeggiProgettoDaMemoria(b.data(), b.size(), q, l) != EsitoLettura::Letto) {
      state.SkipWithError("file non letto");
      return;
    }
    benchmark::DoNotOptimize(q.risultati.globali.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(b.size()));
}
BENCHMARK(BM_LeggiProgettoDaMemoria)->Unit(benchmark::kMillisecond);

// The commands' own road: the file replaced safely on disk (flushed), the
// model list beside it, then the whole project read back into the open one.
void BM_SalvaEApriSuDisco(benchmark::State& state) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmo_bench_progetto";
  std::filesystem::create_directories(dir);
  const std::filesystem::path file = dir / "Grande.vlm";
  ProgettoCorrente = campione::Crea(Grande);
  for (auto _ : state) {
    if (ScriviProgetto(file) != 1 || LeggiProgetto(file) != 1) {
      state.SkipWithError("progetto non salvato o non letto");
      break;
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(file)));
  ChiudiLavoro();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SalvaEApriSuDisco)->Unit(benchmark::kMillisecond);

// Each command beside its anchor, what the disk alone asks: "Apri" beside
// reading the file's bytes into fresh memory, "Salva" beside writing the same
// bytes of the project and of its model list, each flushed and renamed into
// place as the command does. The aim is within 3 times the anchor.
struct Disco {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "velmo_bench_disco";
  std::filesystem::path file = dir / "Grande.vlm";
  std::vector<uint8_t> progetto, elenco;

  Disco() {
    std::filesystem::create_directories(dir);
    ProgettoCorrente = campione::Crea(Grande);
    ScriviProgetto(file);
    LeggiFile(file, progetto);
    LeggiFile(NomeFileElencoModelli(file), elenco);
  }
  ~Disco() {
    ChiudiLavoro();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

void BM_ApriProgetto(benchmark::State& state) {
  Disco d;
  for (auto _ : state)
    if (LeggiProgetto(d.file) != 1) state.SkipWithError("progetto non letto");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(d.progetto.size()));
}
BENCHMARK(BM_ApriProgetto)->Unit(benchmark::kMillisecond);

// The anchor of "Apri": the bytes of the project file read in one go.
void BM_ApriProgettoAncora(benchmark::State& state) {
  Disco d;
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> b;
    benchmark::DoNotOptimize(ancore::LeggiByte(d.file, b));
    benchmark::DoNotOptimize(b.get());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(d.progetto.size()));
}
BENCHMARK(BM_ApriProgettoAncora)->Unit(benchmark::kMillisecond);

// "Apri" as the first command of a new process, beside the warm figure above.
void BM_ApriProgettoNuovoProcesso(benchmark::State& state) {
  Disco d;
  prima_chiamata::Casi(state, {"apri", d.file.string()});
}
BENCHMARK(BM_ApriProgettoNuovoProcesso)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor under "Apri": the bytes read as the anchor does, then the bulk
// of the results (the per-reinforcement records of every slip surface and of
// every reinforcement, one array each as the project holds them: per slip
// surface, per reinforcement) copied
// out of them into fresh arrays. What "Apri" costs beyond this is the parse
// of everything else and the freeing of the project it replaces.
void BM_ApriProgettoPavimento(benchmark::State& state) {
  Disco d;
  const Progetto& p = ProgettoGrande();
  std::vector<size_t> righe;  // bytes per array, in file order
  for (const auto* v : {&p.risultati.composte, &p.risultati.doppioCuneo, &p.risultati.globali})
    for (const cSuperficieScorrimento& s : *v)
      if (!s.rinforzi.Tutti().empty())
        righe.push_back(s.rinforzi.Tutti().size() * RisultatoRinforzoSuperficie::Dimensione);
  for (const auto& r : p.risultati.risultatiRinforzi) righe.push_back(r.size() * RisultatiRinforzo::Dimensione);
  for (auto _ : state) {
    std::unique_ptr<uint8_t[]> b;
    const size_t n = ancore::LeggiByte(d.file, b);
    std::vector<std::unique_ptr<uint8_t[]>> copie;
    copie.reserve(righe.size());
    size_t da = 0;
    for (size_t r : righe) {
      if (da + r > n) break;
      copie.push_back(std::make_unique_for_overwrite<uint8_t[]>(r));
      std::memcpy(copie.back().get(), b.get() + da, r);
      da += r;
    }
    benchmark::DoNotOptimize(copie.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(d.progetto.size()));
}
BENCHMARK(BM_ApriProgettoPavimento)->Unit(benchmark::kMillisecond);

void BM_SalvaProgetto(benchmark::State& state) {
  Disco d;
  for (auto _ : state)
    if (ScriviProgetto(d.file) != 1) state.SkipWithError("progetto non salvato");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(d.progetto.size()));
}
BENCHMARK(BM_SalvaProgetto)->Unit(benchmark::kMillisecond);

// The anchor of "Salva": the same two files from bytes ready in memory.
void BM_SalvaProgettoAncora(benchmark::State& state) {
  Disco d;
  const std::filesystem::path elenco = NomeFileElencoModelli(d.file);
  for (auto _ : state)
    if (!ScriviFileAtomico(d.file, d.progetto) || !ScriviFileAtomico(elenco, d.elenco))
      state.SkipWithError("file non scritto");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(d.progetto.size()));
}
BENCHMARK(BM_SalvaProgettoAncora)->Unit(benchmark::kMillisecond);

// The growth series: the large project with as many compound surfaces (each
// 200 x 60 results of 40 bytes, 0.48 MB, beside 5 MB of the rest) as make
// about `megabyte` MB of project file; 15 MB is the large project itself.
campione::Dimensioni Crescente(int64_t megabyte) {
  campione::Dimensioni d = Grande;
  d.superficiComposte = static_cast<int>(std::max<int64_t>(megabyte - 5, 0) * 1'000'000 / 480'000);
  return d;
}

void Serie(benchmark::internal::Benchmark* b) {
  b->ArgName("MB")->Unit(benchmark::kMillisecond);
  for (int mb : {15, 30, 60, 90, 120}) b->Arg(mb);
}

// The anchor of the save question's check: the image "Salva" writes, built in
// memory.
void BM_ImmagineCrescente(benchmark::State& state) {
  const Progetto p = campione::Crea(Crescente(state.range(0)));
  size_t n = 0;
  for (auto _ : state) {
    ScrittoreBinario w;
    benchmark::DoNotOptimize(ScriviProgettoInMemoria(p, IntestazioneFile, w));
    n = w.Dimensione();
    benchmark::DoNotOptimize(w.Dati().data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(n));
  state.counters["MB"] = static_cast<double>(n) / 1e6;
}
BENCHMARK(BM_ImmagineCrescente)->Apply(Serie);

// The save question's check: the image "Salva" would write, compared with the
// one of the last save. Asked at "Nuovo", "Apri" and closing, while the user
// waits: linear in the project's size and within twice its anchor above.
void BM_ConfrontoConIlSalvato(benchmark::State& state) {
  ProgettoCorrente = campione::Crea(Crescente(state.range(0)));
  RicordaImmagineSalvata();
  const std::optional<ImmagineLavoro> salvata = ImmagineDaSalvare();
  const size_t n = salvata ? salvata->progetto.size() : 0;
  for (auto _ : state)
    if (LavoroDaSalvare()) state.SkipWithError("il progetto appena ricordato risulta cambiato");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(n));
  state.counters["MB"] = static_cast<double>(n) / 1e6;
  ChiudiLavoro();
}
BENCHMARK(BM_ConfrontoConIlSalvato)->Apply(Serie);

}  // namespace
