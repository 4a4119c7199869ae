// The calculation report of a large project: 340 slip surfaces, each with a
// table of 40 slices of 10 columns, about 200 pages in a word processor.
// The report is written while the user waits: target well under a second,
// the disk's time included. One anchor writes the same bytes to the same file
// with the same flush and rename: the aim is within 3 times it. The plain
// anchor writes them with one plain write, no flush: what is left of the
// report's time beyond it is the writer's own.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "bench/Ancore.h"
#include "platform/File.h"
#include "platform/LocaleC.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "report/Table.h"

namespace {

constexpr int SUPERFICI = 340;
constexpr int CONCI = 40;

void ScriviConci(GeneratoreRelazione& r) {
  for (int s = 0; s < SUPERFICI; ++s) {
    r.Titolo(FormatoC("Superficie n° %d", s + 1), 2, 0);
    TABLE t;
    t.Definisci(10, "CCCCCCCCCC", "CRRRRRRRRR", nullptr);
    t.RigaTestata(r, "Concio#x#b#α#W#c'#φ'#u#N#T");
    t.RigaUnita(r, "#m#m#°#kN/m#kPa#°#kPa#kN/m#kN/m");
    for (int i = 0; i < CONCI; ++i) {
      const double x = 0.5 * i;
      t.RigaCorpo(r, FormatoC("%d#%.2f#%.2f#%.1f#%.2f#%.2f#%.1f#%.2f#%.2f#%.2f", i + 1, x, 0.5, 12.5 + i, 35.2 * x,
                              5.0, 30.0, 1.2 * i, 28.4 * x, 14.1 * x));
    }
    t.Chiudi(r);
  }
}

std::string FileBench() {
  return (std::filesystem::temp_directory_path() / ("velmo-bench-" + std::to_string(getpid()) + ".rtf")).string();
}

[[gnu::noinline]] bool ScriviRelazioneBench(const std::string& file) {
  bool aperto = false;
  RelazioneVELMO r(aperto, file, NOME_PROGRAMMA_RELAZIONE, false, 0);
  if (!aperto) return false;
  r.Titolo("Risultati", 0, 1);
  ScriviConci(r);
  r.Scrivi("\\par}");
  return r.Concludi();
}

void BM_RelazioneDuecentoPagine(benchmark::State& state) {
  const cOpzFormato salvati = OpzFormato;
  OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  const std::string file = FileBench();
  int64_t byte = 0;
  for (auto _ : state) {
    if (!ScriviRelazioneBench(file)) {
      state.SkipWithError("file non scritto");
      break;
    }
    byte += static_cast<int64_t>(std::filesystem::file_size(file));
  }
  state.SetBytesProcessed(byte);
  std::filesystem::remove(file);
  OpzFormato = salvati;
}
BENCHMARK(BM_RelazioneDuecentoPagine)->Unit(benchmark::kMillisecond);

// The report's bytes, written once by the report itself, for the anchors to write again.
struct ByteRelazione {
  const cOpzFormato salvati = OpzFormato;
  const std::string file = FileBench();
  std::vector<uint8_t> byte;
  bool pronti = false;
  ByteRelazione() {
    OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
    pronti = ScriviRelazioneBench(file) && LeggiFile(file, byte);
  }
  ~ByteRelazione() {
    std::filesystem::remove(file);
    OpzFormato = salvati;
  }
};

// The anchors: the bytes of the same report written in one go, flushed and
// renamed into place as the report's file is, or in one plain write.
void RelazioneAncora(benchmark::State& state, bool semplice) {
  ByteRelazione r;
  if (!r.pronti) state.SkipWithError("file non scritto");
  for (auto _ : state) {
    const bool scritto = semplice ? ancore::ScriviByte(r.file, r.byte.data(), r.byte.size())
                                  : ScriviFileAtomico(r.file, r.byte);
    if (!scritto) state.SkipWithError("file non scritto");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(r.byte.size()));
}
void BM_RelazioneDuecentoPagineAncora(benchmark::State& state) { RelazioneAncora(state, false); }
BENCHMARK(BM_RelazioneDuecentoPagineAncora)->Unit(benchmark::kMillisecond);
void BM_RelazioneDuecentoPagineScritturaSemplice(benchmark::State& state) { RelazioneAncora(state, true); }
BENCHMARK(BM_RelazioneDuecentoPagineScritturaSemplice)->Unit(benchmark::kMillisecond);

}  // namespace
