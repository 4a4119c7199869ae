// One slip surface cut into slices, loaded and solved, as the graphics window
// and the report do whenever they show a surface: the published homogeneous
// slope, a circle of 20 and of 100 slices by each method, and a log spiral.
// Target: a few microseconds for 20 slices.
#include <benchmark/benchmark.h>

#include <cmath>

#include "geometry/OperazioniPoligoni.h"
#include "model/AnalisiGlobale.h"
#include "model/PoligonoTerreno.h"
#include "tests/model/PendioProva.h"

namespace {

void Cerchio(benchmark::State& state) {
  Progetto p = pendio::Progetto();
  p.opzioniAnalisi.metodoStabilita = static_cast<int>(state.range(1));
  const cSuperficieScorrimento modello = pendio::Cerchio(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    cSuperficieScorrimento s = modello;
    cAnalisiGlobale a(p);
    a.AnalizzaSuperficie(1, s, 0);
    benchmark::DoNotOptimize(a.FsTrovato());
  }
}
BENCHMARK(Cerchio)->ArgNames({"strisce", "metodo"})->ArgsProduct({{20, 100}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// A log spiral about the circle's centre, clipped to the ground.
cSuperficieScorrimento Spirale(const Progetto& p) {
  const double ft = pendio::Piede, g = 0.017453292519943295;
  cSuperficieScorrimento s;
  s.tipo = SUPERFICIE_SPIRALE;
  s.codice = CODICE_ISOLATA;
  s.spirale.centro = PointR{20, 70} * ft;
  s.spirale.teta1 = 30 * g;
  s.spirale.teta2 = 150 * g;
  s.spirale.r0 = 52 * ft;
  s.spirale.phi = 20 * g;
  cPoligono sopra;
  const int n = 40;
  for (int i = 0; i <= n; ++i) sopra.AggiungiVertice(s.spirale.Punto(s.spirale.teta2 - (s.spirale.teta2 - s.spirale.teta1) * i / n), 1);
  const PointR destra = sopra.UltimoVertice(), sinistra = sopra.PrimoVertice();
  sopra.AggiungiVertice({destra.x, 1000}, 1);
  sopra.AggiungiVertice({sinistra.x, 1000}, 1);
  const std::vector<cPoligono> massa = IntersezionePoligoni(PoligonoTerrenoAnalisi(p), sopra);
  if (!massa.empty()) s.poligono = massa.front();
  s.P1 = s.poligono.Minimo();
  s.P2 = s.poligono.Massimo();
  s.numeroStrisce = 20;
  s.larghezzaStrisce = (s.P2.x - s.P1.x) / 20;
  s.altezzaStrisce = s.P2.y - s.P1.y;
  return s;
}

void SpiraleLogaritmica(benchmark::State& state) {
  Progetto p = pendio::Progetto();
  p.opzioniAnalisi.metodoStabilita = -1;
  const cSuperficieScorrimento modello = Spirale(p);
  for (auto _ : state) {
    cSuperficieScorrimento s = modello;
    cAnalisiGlobale a(p);
    a.AnalizzaSuperficie(1, s, 0);
    benchmark::DoNotOptimize(a.SpiraleLogaritmica(s));
  }
}
BENCHMARK(SpiraleLogaritmica)->Unit(benchmark::kMicrosecond);

}  // namespace
