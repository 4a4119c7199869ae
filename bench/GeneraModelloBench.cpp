// Generation of the displacement model of a 20-layer wall (10 m high, 7 m
// wide) over a circular mechanism, as the model manager asks for it: with
// the default vertical blocks (argument 1) and with one block row per layer
// (argument 0).
#include <benchmark/benchmark.h>

#include "displacement/GeneraModello.h"
#include "displacement/Modello.h"
#include "tests/displacement/MeccanismiCampione.h"

namespace {

void GeneraModelloMuro20Strati(benchmark::State& stato) {
  ProgettoAperto progetto;
  const meccanismi::Muro muro{7.0, 10.0, 20};
  meccanismi::ApriMuro(muro);
  OpzioniModello.GenerazioneBlocchi = static_cast<int32_t>(stato.range(0));
  const cPoligono corpo = meccanismi::Cerchio(muro, 24);
  for (auto _ : stato) {
    ElencoModelli.Azzera();
    benchmark::DoNotOptimize(
        GeneraModello(0, 0, 0, &corpo, meccanismi::Piede(muro), meccanismi::Uscita(muro)));
  }
  stato.counters["blocchi"] = ModelloCorrente ? ModelloCorrente->nBlocchi() : 0;
  stato.counters["elementi"] = ModelloCorrente ? ModelloCorrente->nElementi() : 0;
  LiberaModelloCorrente();
  ElencoModelli.Azzera();
  OpzioniModello = OPZIONI_MODELLO{};
}
BENCHMARK(GeneraModelloMuro20Strati)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
