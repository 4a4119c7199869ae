// The data chapters and the load combinations of the report of a large
// project: 200 reinforcement layers, 60 design combinations. Written while
// the user waits, with the rest of the report: target a few tens of
// milliseconds, the disk's time included.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "model/Progetto.h"
#include "model/ProgettoRelazione.h"
#include "report/OpzFormato.h"
#include "report/Relazione.h"
#include "tests/support/ProgettoCampione.h"

namespace {

void BM_RelazioneCapitoliDati(benchmark::State& state) {
  const cOpzFormato stili = OpzFormato;
  OpzFormato.ImpostaStiliDefault(FontBaseRelazione());
  Progetto salvato = std::exchange(
      ProgettoCorrente,
      campione::Crea({.rinforzi = 200, .combinazioni = 60, .superficiGlobali = 0, .superficiComposte = 0,
                      .risultati = false}));
  const cRelazione opzioni = OpzioniRelazione;
  OpzioniRelazione = cRelazione{};
  OpzioniRelazione.CapMetodi = 0;
  const std::string file =
      (std::filesystem::temp_directory_path() / ("velmo-bench-dati-" + std::to_string(getpid()) + ".rtf")).string();
  int64_t byte = 0;
  for (auto _ : state) {
    bool aperto = false;
    RelazioneVELMO r(aperto, file, NOME_PROGRAMMA_RELAZIONE, false, 0);
    if (!aperto || !ScriviRelazione(r)) {
      state.SkipWithError("relazione non scritta");
      break;
    }
    byte += static_cast<int64_t>(std::filesystem::file_size(file));
  }
  state.SetBytesProcessed(byte);
  std::filesystem::remove(file);
  OpzioniRelazione = opzioni;
  ProgettoCorrente = std::move(salvato);
  OpzFormato = stili;
}
BENCHMARK(BM_RelazioneCapitoliDati)->Unit(benchmark::kMillisecond);

}  // namespace
