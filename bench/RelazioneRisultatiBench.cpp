// The slice tables of the report over a large result set: 200 global slip
// surfaces of the published slope, each cut into 40 slices again and written
// as a 13-column table, about 200 pages in a word processor. Beside it, the
// same bytes written to a file as they are: the chapters should cost less
// than three times that.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "report/RelazioneRisultatiSuperfici.h"
#include "tests/model/PendioProva.h"

namespace {

constexpr int SUPERFICI = 200;
constexpr int STRISCE = 40;

std::string FileProva(const char* nome) {
  return (std::filesystem::temp_directory_path() /
          ("velmo-bench-" + std::to_string(getpid()) + "-" + nome + ".rtf"))
      .string();
}

// The open project: the slope with one design combination and every surface to print.
void PreparaProgetto() {
  ProgettoCorrente = pendio::Progetto();
  DatiProgetto.normativa = NORMATIVA_DM88_TA;
  CombinazioniCalcolo.assign(1, cCOMBINAZIONE{});
  DatiProgetto.numeroCombinazioni = 1;
  DatiProgetto.risultatiPresenti = 1;
  cSuperficieScorrimento s = pendio::Cerchio(STRISCE);
  s.fs = {1.3};
  SuperficiGlobali.assign(SUPERFICI, s);
  OpzioniRelazione = cRelazione{};
  OpzioniRelazione.ModoCerchiEsterni = 0;
}

int64_t ScriviCapitolo(const std::string& file) {
  bool aperto = false;
  RelazioneVELMO r(aperto, file, NOME_PROGRAMMA_RELAZIONE, false, 0);
  if (!aperto) return -1;
  r.Titolo("Risultati", 0, 1);
  ScriviStrisceGlobali(r);
  r.Scrivi("\\par}");
  if (!r.Concludi()) return -1;
  return static_cast<int64_t>(std::filesystem::file_size(file));
}

void BM_RelazioneStrisceTutte(benchmark::State& state) {
  const cOpzFormato salvati = OpzFormato;
  OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  PreparaProgetto();
  const std::string file = FileProva("strisce");
  int64_t byte = 0;
  for (auto _ : state) {
    const int64_t n = ScriviCapitolo(file);
    if (n < 0) {
      state.SkipWithError("file non scritto");
      break;
    }
    byte += n;
  }
  state.SetBytesProcessed(byte);
  std::filesystem::remove(file);
  OpzFormato = salvati;
}
BENCHMARK(BM_RelazioneStrisceTutte)->Unit(benchmark::kMillisecond);

// Only the recomputation of the slices that the chapter does: its share of the time.
void BM_StrisceRicalcolate(benchmark::State& state) {
  PreparaProgetto();
  for (auto _ : state)
    for (cSuperficieScorrimento& s : SuperficiGlobali) s.Calcola(0);
}
BENCHMARK(BM_StrisceRicalcolate)->Unit(benchmark::kMillisecond);

// The bytes of that report written to a new file in 64 KiB pieces and closed.
void BM_StessiByteScritti(benchmark::State& state) {
  const cOpzFormato salvati = OpzFormato;
  OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  PreparaProgetto();
  const std::string origine = FileProva("origine"), file = FileProva("copia");
  if (ScriviCapitolo(origine) < 0) state.SkipWithError("file non scritto");
  std::ifstream in(origine, std::ios::binary);
  const std::string dati{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  int64_t byte = 0;
  for (auto _ : state) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (!f) {
      state.SkipWithError("file non creato");
      break;
    }
    constexpr size_t PEZZO = 65536;
    for (size_t i = 0; i < dati.size(); i += PEZZO) std::fwrite(dati.data() + i, 1, std::min(PEZZO, dati.size() - i), f);
    std::fclose(f);
    byte += static_cast<int64_t>(dati.size());
  }
  state.SetBytesProcessed(byte);
  std::filesystem::remove(origine);
  std::filesystem::remove(file);
  OpzFormato = salvati;
}
BENCHMARK(BM_StessiByteScritti)->Unit(benchmark::kMillisecond);

}  // namespace
