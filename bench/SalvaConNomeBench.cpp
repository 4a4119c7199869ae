// "Salva con nome" of a project whose folder holds 300 MB of side files (six
// model files of 40 MB, 300 files of 200 KB: results, dynamic results,
// accelerograms) into a new folder, beside its anchor: the same files copied
// by plain reads and writes, each flushed, and the folder's names flushed.
// The aim is the anchor's time (1.0x): beside 300 MB of copies, the save's
// own work (the pair, the journal, the renames into place) should be little.
//
// The old project's files are made once per run and stay in the page cache:
// the reads cost memory, the writes and flushes cost the disk. The figures
// and their ratio are therefore the disk's (a virtual disk, an SSD and a
// spinning disk order them differently), and each case runs on the clock,
// not on the processor, which sleeps through the flushes, for a few
// iterations: one alone is at the mercy of whatever else writes to the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "bench/Ancore.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/Salvataggio.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "tests/support/ProgettoCampione.h"

namespace {

namespace fs = std::filesystem;

constexpr int Modelli = 6;
constexpr size_t ByteModello = 40'000'000;
constexpr size_t BytePiccolo = 200'000;
// Per model: its file, two results and three dynamic results for each of 12
// accelerograms; then 72 accelerogram files: 6 x (2 + 3 x 12) + 72 = 300
// small files.
constexpr int Accelerogrammi = 12;
constexpr int FileAccelerogrammi = 72;
// The anchor's buffer: large enough that the calls cost nothing beside the bytes.
constexpr size_t ByteBuffer = size_t{1} << 20;

// The old project P, in a folder of its own with its side files, made once
// per run and removed at its end.
struct Sorgente {
  fs::path radice = fs::temp_directory_path() / ("velmo_bench_salva_con_nome_" + std::to_string(::getpid()));
  fs::path progetto = radice / "P" / "P.vlm";
  size_t file = 0;     // side files
  uint64_t byte = 0;   // their bytes
  bool pronta = false;

  Sorgente() {
    std::error_code ec;
    fs::remove_all(radice, ec);
    fs::create_directories(progetto.parent_path());
    ProgettoCorrente = campione::Crea();
    ElencoModelli.Azzera();
    for (int i = 0; i < Modelli; ++i) ElencoModelli.AggiungiModello(1, -1, i);
    StatusFile.percorsoFile = progetto;
    StatusFile.cartellaProgetto = progetto.parent_path();
    if (ScriviProgetto(progetto) != 1) {
      ChiudiLavoro();
      return;
    }
    // Bytes of no pattern, so that nothing on the way can shorten them.
    std::vector<uint8_t> b(ByteModello);
    uint64_t x = 0x9E3779B97F4A7C15u;
    for (size_t i = 0; i + 8 <= b.size(); i += 8) {
      x ^= x << 13;
      x ^= x >> 7;
      x ^= x << 17;
      std::memcpy(b.data() + i, &x, 8);
    }
    bool scritti = true;
    const auto scrivi = [&](const fs::path& f, size_t n) {
      // Each small file a different stretch of the bytes.
      const size_t da = n < b.size() ? (file * 7919 * 64) % (b.size() - n) : 0;
      scritti = scritti && ancore::ScriviByte(f, b.data() + da, n);
      ++file;
      byte += n;
    };
    for (int id : ElencoModelli.ID) {
      scrivi(NomeFileModello(progetto, id), ByteModello);
      for (int fase = 0; fase < 2; ++fase) scrivi(NomeFileRisultati(progetto, id, fase), BytePiccolo);
      for (int tipo = 0; tipo < 3; ++tipo)
        for (int a = 1; a <= Accelerogrammi; ++a) scrivi(NomeFileDinamica(progetto, id, tipo, a), BytePiccolo);
    }
    for (int a = 1; a <= FileAccelerogrammi; ++a)
      scrivi(progetto.parent_path() / ("sisma_" + std::to_string(a) + ".acc"), BytePiccolo);
    // Nothing of the making left for the disk to write during the cases.
    ::sync();
    pronta = scritti && file == Modelli * (3 + 3 * Accelerogrammi) + FileAccelerogrammi;
    ChiudiLavoro();
  }
  ~Sorgente() {
    std::error_code ec;
    fs::remove_all(radice, ec);
  }
};

const Sorgente& LaSorgente() {
  static const Sorgente s;
  return s;
}

// P open with its models, as the program has it after "Apri".
struct Aperto {
  bool letto = false;
  explicit Aperto(const Sorgente& s) {
    letto = LeggiProgetto(s.progetto) == 1 && ElencoModelli.ID.Numero() == Modelli;
    StatusFile.percorsoFile = s.progetto;
  }
  ~Aperto() { ChiudiLavoro(); }
};

// The folder holds the new pair and the old project's side files, as many
// and as many bytes, and nothing of a save's work.
bool Copiati(const fs::path& cartella, const Sorgente& s) {
  size_t file = 0, coppia = 0;
  uint64_t byte = 0;
  std::error_code ec;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (nome.starts_with(".") || !it->is_regular_file()) return false;
    if (nome == "Q.vlm" || nome == "Q.mds") {
      ++coppia;
      continue;
    }
    ++file;
    byte += it->file_size();
  }
  return !ec && coppia == 2 && file == s.file && byte == s.byte;
}

// After each iteration, off the clock: the check, the new folder removed and
// the disk left with nothing to write for the next one.
bool Chiudi(benchmark::State& state, const fs::path& nuova, const Sorgente& s, bool riuscito) {
  state.PauseTiming();
  const bool intero = riuscito && Copiati(nuova, s);
  std::error_code ec;
  fs::remove_all(nuova, ec);
  ::sync();
  state.ResumeTiming();
  return intero;
}

void Risultato(benchmark::State& state, const Sorgente& s) {
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(s.byte));
  state.counters["MB"] = static_cast<double>(s.byte) / 1e6;
  state.counters["file"] = static_cast<double>(s.file);
}

// On the clock, a few iterations each; with repetitions, the least disturbed
// one too.
void SulDisco(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
  b->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

// The command as "Salva con nome" makes it: the new folder made, the project
// placed in it, then the save bringing P's files along.
void BM_SalvaConNome(benchmark::State& state) {
  const Sorgente& s = LaSorgente();
  if (!s.pronta) {
    state.SkipWithError("file del progetto non preparati");
    return;
  }
  Aperto aperto(s);
  if (!aperto.letto) {
    state.SkipWithError("progetto non letto");
    return;
  }
  const fs::path vecchioFile = StatusFile.percorsoFile;
  const fs::path vecchia = StatusFile.cartellaProgetto;
  int n = 0;
  for (auto _ : state) {
    const fs::path nuova = s.radice / ("Q" + std::to_string(n++));
    const fs::path file = nuova / "Q.vlm";
    std::error_code ec;
    const bool creata = fs::create_directory(nuova, ec);
    StatusFile.percorsoFile = file;
    StatusFile.cartellaProgetto = nuova;
    const RisultatoSalvataggio r =
        SalvaProgetto({.file = file, .vecchioFile = vecchioFile, .vecchiaCartella = vecchia, .svuota = false});
    const EsitoSalvataggio esito = r.esito;
    const std::vector<std::string>& messaggi = r.messaggi;
    // The next iteration saves P again.
    StatusFile.percorsoFile = vecchioFile;
    StatusFile.cartellaProgetto = vecchia;
    if (!Chiudi(state, nuova, s, creata && esito == EsitoSalvataggio::Salvato && messaggi.empty())) {
      state.SkipWithError(messaggi.empty() ? "file non portati nella nuova cartella" : messaggi.back().c_str());
      break;
    }
  }
  Risultato(state, s);
}
BENCHMARK(BM_SalvaConNome)->Apply(SulDisco);

// The anchor: the new folder made, P's side files (every plain file but its
// pair) copied into it through one buffer, then each flushed, the new pair
// written from bytes ready in memory and flushed, and the folder's names
// flushed.
void BM_SalvaConNomeAncora(benchmark::State& state) {
  const Sorgente& s = LaSorgente();
  if (!s.pronta) {
    state.SkipWithError("file del progetto non preparati");
    return;
  }
  const fs::path vecchia = s.progetto.parent_path();
  const std::string coppia[] = {s.progetto.filename().string(),
                                NomeFileElencoModelli(s.progetto).filename().string()};
  std::vector<uint8_t> progetto, elenco;
  if (!LeggiFile(s.progetto, progetto) || !LeggiFile(NomeFileElencoModelli(s.progetto), elenco)) {
    state.SkipWithError("coppia del progetto non letta");
    return;
  }
  const auto buffer = std::make_unique_for_overwrite<uint8_t[]>(ByteBuffer);
  int n = 0;
  for (auto _ : state) {
    const fs::path nuova = s.radice / ("A" + std::to_string(n++));
    std::error_code ec;
    bool fatto = fs::create_directory(nuova, ec);
    std::vector<int> copie;
    for (fs::directory_iterator it(vecchia, ec), fine; fatto && !ec && it != fine; it.increment(ec)) {
      const fs::path& f = it->path();
      const std::string nome = f.filename().string();
      std::error_code ec2;
      if (!it->is_regular_file(ec2) || nome == coppia[0] || nome == coppia[1]) continue;
      const int copia = ancore::CopiaByte(f, nuova / nome, buffer.get(), ByteBuffer);
      fatto = copia >= 0;
      if (fatto) copie.push_back(copia);
    }
    fatto = ancore::SincronizzaEChiudi(copie) && fatto;
    fatto = fatto && !ec && ancore::ScriviByte(nuova / "Q.vlm", progetto.data(), progetto.size(), true) &&
            ancore::ScriviByte(nuova / "Q.mds", elenco.data(), elenco.size(), true) &&
            ancore::SincronizzaCartella(nuova);
    if (!Chiudi(state, nuova, s, fatto)) {
      state.SkipWithError("file non copiati");
      break;
    }
  }
  Risultato(state, s);
}
BENCHMARK(BM_SalvaConNomeAncora)->Apply(SulDisco);

}  // namespace
