// The base and design combinations of ten load conditions (two permanent,
// eight variable), generated under each building code with every option on.
#include <benchmark/benchmark.h>

#include <vector>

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

// The largest generation within the limit: 13 variable conditions give 8,192
// base combinations (and the one of permanents only) under code 0, each
// holding every permanent condition. Target: below 0.1 s.
void CombinazioniBaseMolte(benchmark::State& state) {
  Progetto p;
  InizializzaProgetto(p);
  p.dati.normativa = 0;  // the combinatorial method
  const int permanenti = static_cast<int>(state.range(0));
  p.condizioni.assign(static_cast<size_t>(permanenti + 13), CondizioneCarico{});
  for (size_t i = static_cast<size_t>(permanenti); i < p.condizioni.size(); ++i) {
    p.condizioni[i].tipo = 2;
    p.condizioni[i].psi0 = 0.7;
  }
  p.dati.numeroCondizioni = static_cast<int>(p.condizioni.size());
  OpzioniGenerazione o;
  o.sismica = 0;
  o.soloPermanenti = 1;
  for (auto _ : state) {
    p.combinazioniBase.clear();
    OpzioniGenerazione copia = o;
    benchmark::DoNotOptimize(GeneraCombinazioniBase(p, copia));
  }
  state.counters["base"] = static_cast<double>(p.combinazioniBase.size());
}
BENCHMARK(CombinazioniBaseMolte)->ArgName("permanenti")->Arg(3)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The anchor of the case above: the same 8,193 item lists (every permanent
// condition at 1.0, then the variable ones of each subset), allocated and
// filled with nothing else. What the machine asks just to hold them: with
// hundreds of permanent conditions this is tens of megabytes touched for the
// first time.
void CombinazioniBaseMolteAncora(benchmark::State& state) {
  const int permanenti = static_cast<int>(state.range(0));
  constexpr int variabili = 13;
  std::vector<VoceCombinazione> base;
  for (int i = 0; i < permanenti; ++i) base.push_back({i, 0, 1.0});
  std::vector<std::vector<VoceCombinazione>> liste;
  for (auto _ : state) {
    liste.clear();
    liste.reserve((1u << variabili) + 1);
    liste.emplace_back(base);
    for (long long c = 0; c < (1LL << variabili); ++c) {
      const long long v = (1LL << variabili) - c;
      auto& l = liste.emplace_back();
      l.reserve(static_cast<size_t>(permanenti + variabili));
      l = base;
      for (int i = 0; i < variabili; ++i)
        if (v & (1LL << (variabili - 1 - i))) l.push_back({permanenti + i, 0, 1.0});
    }
    benchmark::DoNotOptimize(liste.data());
  }
  state.counters["base"] = static_cast<double>(liste.size());
}
BENCHMARK(CombinazioniBaseMolteAncora)->ArgName("permanenti")->Arg(3)->Arg(100)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace
