// Seismic site: the municipality search and the parameters of one site on the
// full grid, both while the user waits in the site wizard (target: well under
// 10 ms each).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

#include "model/SismaCalcolo.h"
#include "model/SismaDatabase.h"

namespace {

// The database built beside the program: the bench executable lives one folder below it.
void UsaDatabaseCostruito() {
  const char* dir = std::getenv("VELMO_BINARY_DIR");
  const std::filesystem::path base = dir ? std::filesystem::path(dir) : std::filesystem::path(CartellaProgramma()).parent_path();
  ImpostaPercorsoDatabaseSisma(base / NOME_DATABASE_SISMA);
}

bool Apri(benchmark::State& state) {
  UsaDatabaseCostruito();
  if (ApriDatabaseSisma() == 1) return true;
  state.SkipWithError("database sismico non disponibile");
  return false;
}

void BM_ApriDatabaseSisma(benchmark::State& state) {
  UsaDatabaseCostruito();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ApriDatabaseSisma());
    ChiudiDatabaseSisma();
  }
}
BENCHMARK(BM_ApriDatabaseSisma)->Unit(benchmark::kMillisecond);

void BM_CercaComuniSan(benchmark::State& state) {
  if (!Apri(state)) return;
  for (auto _ : state) {
    CercaComuni("San");
    benchmark::DoNotOptimize(ElencoComuni.data());
  }
  state.counters["comuni"] = NumComuni();
  ChiudiDatabaseSisma();
}
BENCHMARK(BM_CercaComuniSan)->Unit(benchmark::kMillisecond);

// The work of the wizard's last page for a site near L'Aquila.
void BM_ParametriSito(benchmark::State& state) {
  if (!Apri(state)) return;
  for (auto _ : state) {
    cParSisma s;
    s.Latitudine = 42.35;
    s.Longitudine = 13.399;
    s.VR = 50;
    CercaPuntiReticolo(s);
    std::vector<cPuntoSismico> punti;
    for (int32_t id : s.IDPunti)
      if (id != -1) punti.push_back(LeggiPuntoSismico(id));
    const cPuntoSismico sito = InterpolaPuntoSismico(s, punti);
    for (int k = 0; k < NUM_STATI_LIMITE; ++k)
      ParametriStatoLimite(s.StatiLimite[k], s, sito, PVR_STATI_LIMITE[static_cast<size_t>(k)]);
    benchmark::DoNotOptimize(s.StatiLimite[SLV].ag);
  }
  ChiudiDatabaseSisma();
}
BENCHMARK(BM_ParametriSito)->Unit(benchmark::kMillisecond);

}  // namespace
