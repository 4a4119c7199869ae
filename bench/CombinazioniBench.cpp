// The base and design combinations of ten load conditions (two permanent,
// eight variable), generated under each building code with every option on.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/PrimaChiamata.h"
#include "bench/ProgettoCombinazioni.h"
#include "model/Combinazione.h"
#include "model/GeneraCombinazioni.h"
#include "model/Progetto.h"

namespace {

void Combinazioni(benchmark::State& state) {
  Progetto p;
  InizializzaProgetto(p);
  p.dati.normativa = static_cast<int>(state.range(0));
  ImpostaCoeffStatici(p.coeffStatici, p.dati.normativa);
  ImpostaCoeffSismici(p.coeffSismici, p.dati.normativa);
  p.condizioni.assign(10, CondizioneCarico{});
  for (int i = 2; i < 10; ++i) {
    p.condizioni[static_cast<size_t>(i)].tipo = 2 + i % 2;
    p.condizioni[static_cast<size_t>(i)].psi0 = 0.7;
    p.condizioni[static_cast<size_t>(i)].psi1 = 0.5;
    p.condizioni[static_cast<size_t>(i)].psi2 = 0.2 + 0.01 * i;
  }
  p.dati.numeroCondizioni = 10;
  OpzioniGenerazione o;
  o.sleSismica = 1;
  o.soloPermanenti = 1;
  int n = 0;
  for (auto _ : state) {
    p.combinazioniBase.clear();
    OpzioniGenerazione copia = o;
    GeneraCombinazioniBase(p, copia);
    n = GeneraCombinazioniCalcolo(p, copia);
    benchmark::DoNotOptimize(n);
  }
  state.counters["base"] = static_cast<double>(p.combinazioniBase.size());
  state.counters["calcolo"] = n;
}
BENCHMARK(Combinazioni)->ArgName("normativa")->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The largest generation within the limit (bench/ProgettoCombinazioni.h).
// Target: below 0.1 s, the first generation in a new process included.
void CombinazioniBaseMolte(benchmark::State& state) {
  Progetto p = combinazioni_molte::Crea(static_cast<int>(state.range(0)));
  const OpzioniGenerazione o = combinazioni_molte::Opzioni();
  for (auto _ : state) {
    p.combinazioniBase.clear();
    OpzioniGenerazione copia = o;
    benchmark::DoNotOptimize(GeneraCombinazioniBase(p, copia));
  }
  state.counters["base"] = static_cast<double>(p.combinazioniBase.size());
}
BENCHMARK(CombinazioniBaseMolte)->ArgName("permanenti")->Arg(3)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The anchor of the case above: the bare lists it must hold.
void CombinazioniBaseMolteAncora(benchmark::State& state) {
  const std::vector<VoceCombinazione> base = combinazioni_molte::Permanenti(static_cast<int>(state.range(0)));
  std::vector<std::vector<VoceCombinazione>> liste;
  for (auto _ : state) {
    combinazioni_molte::Liste(base, liste);
    benchmark::DoNotOptimize(liste.data());
  }
  state.counters["base"] = static_cast<double>(liste.size());
}
BENCHMARK(CombinazioniBaseMolteAncora)->ArgName("permanenti")->Arg(3)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

// The two above as the first call in a new process, where the heap is not
// warm yet: what the user waits for the first time.
void CombinazioniBaseMolteNuovoProcesso(benchmark::State& state, const char* caso) {
  prima_chiamata::Casi(state, {caso, std::to_string(state.range(0))});
}
BENCHMARK_CAPTURE(CombinazioniBaseMolteNuovoProcesso, generazione, "combinazioni")
    ->ArgName("permanenti")->Arg(3)->Arg(100)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CombinazioniBaseMolteNuovoProcesso, ancora, "combinazioni-ancora")
    ->ArgName("permanenti")->Arg(3)->Arg(100)->Arg(400)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
