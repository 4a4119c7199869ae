// Polygon set operations and cuts at the sizes a slip-surface search meets,
// and well beyond: two outlines of 1,000 vertices, a 200-vertex outline cut
// into 50 strips, and the small slices and strata of an everyday analysis.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "geometry/OperazioniPoligoni.h"
#include "geometry/Poligono.h"

namespace {

// A wavy ring: radius r + a·sin(k·θ + fase) about c, n vertices,
// counter-clockwise, the first at θ = mezzoPasso · π / n.
cPoligono Ondulato(int n, PointR c, double r, double a, int k, double fase = 0.0, int mezzoPasso = 0) {
  cPoligono p;
  for (int i = 0; i < n; ++i) {
    const double t = std::numbers::pi * (2 * i + mezzoPasso) / n;
    const double raggio = r + a * std::sin(k * t + fase);
    p.AggiungiVertice(c + PointR(std::cos(t), std::sin(t)) * raggio, 1);
  }
  return p;
}

// Two overlapping wavy discs: a lens-shaped overlap, a few dozen crossings.
void Lente(cPoligono& a, cPoligono& b) {
  a = Ondulato(1000, {0, 0}, 10, 0.5, 20);
  b = Ondulato(1000, {8, 0}, 10, 0.5, 20);
}

// Two gears, one turned by half a tooth: they cross twice on every tooth.
void Ingranaggi(cPoligono& a, cPoligono& b) {
  a = Ondulato(1000, {0, 0}, 10, 0.5, 40);
  b = Ondulato(1000, {0, 0}, 10, 0.5, 40, std::numbers::pi);
}

// The same wavy curve sampled half a step apart: the outlines cross near
// every vertex (some 2,000 crossings, a sliver between each pair).
void QuasiCoincidenti(cPoligono& a, cPoligono& b) {
  a = Ondulato(1000, {0, 0}, 10, 0.5, 40);
  b = Ondulato(1000, {0, 0}, 10, 0.5, 40, 0.0, 1);
}

template <void (*Forme)(cPoligono&, cPoligono&)>
void BM_Intersezione(benchmark::State& stato) {
  cPoligono a, b;
  Forme(a, b);
  size_t pezzi = 0;
  for (auto _ : stato) {
    auto r = IntersezionePoligoni(a, b);
    pezzi = r.size();
    benchmark::DoNotOptimize(r);
  }
  stato.counters["pezzi"] = static_cast<double>(pezzi);
}

template <void (*Forme)(cPoligono&, cPoligono&)>
void BM_Differenza(benchmark::State& stato) {
  cPoligono a, b;
  Forme(a, b);
  size_t pezzi = 0;
  for (auto _ : stato) {
    auto r = DifferenzaPoligoni(a, b);
    pezzi = r.size();
    benchmark::DoNotOptimize(r);
  }
  stato.counters["pezzi"] = static_cast<double>(pezzi);
}

BENCHMARK(BM_Intersezione<Lente>)->Name("Poligoni1000/Intersezione/lente")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Differenza<Lente>)->Name("Poligoni1000/Differenza/lente")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Intersezione<Ingranaggi>)->Name("Poligoni1000/Intersezione/ingranaggi")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Differenza<Ingranaggi>)->Name("Poligoni1000/Differenza/ingranaggi")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Intersezione<QuasiCoincidenti>)
    ->Name("Poligoni1000/Intersezione/quasi_coincidenti")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Differenza<QuasiCoincidenti>)
    ->Name("Poligoni1000/Differenza/quasi_coincidenti")
    ->Unit(benchmark::kMicrosecond);

// A 200-vertex outline cut into 50 vertical strips.
void BM_Strisce(benchmark::State& stato) {
  const cPoligono p = Ondulato(200, {0, 0}, 10, 1, 7);
  const PointR m = p.Minimo(), mm = p.Massimo();
  const double larghezza = (mm.x - m.x) / 50;
  double area = 0;
  for (auto _ : stato) {
    area = 0;
    for (int k = 0; k < 50; ++k) {
      // The strip on the left of the downward line x = m.x + (k + 1)·larghezza.
      const double x = m.x + (k + 1) * larghezza;
      const cPoligono s = p.TagliaStriscia({x, mm.y + 1}, {x, m.y - 1}, larghezza);
      area += s.Area();
    }
    benchmark::DoNotOptimize(area);
  }
  stato.counters["area"] = area;
}
BENCHMARK(BM_Strisce)->Name("Poligono200/50Strisce")->Unit(benchmark::kMicrosecond);

// A slice against a stratum: the everyday case, repeated thousands of times.
void BM_ConcioStrato(benchmark::State& stato) {
  const cPoligono concio = [] {
    cPoligono p;
    for (const PointR v : {PointR(2, -1.2), PointR(2.5, -1.5), PointR(2.5, 3), PointR(2, 3)}) p.AggiungiVertice(v, 1);
    return p;
  }();
  const cPoligono strato = [] {
    cPoligono p;
    for (const PointR v : {PointR(-5, -3), PointR(12, -3), PointR(12, 0.2), PointR(6, 1.1), PointR(2.2, 0.7),
                           PointR(-5, 0.4)})
      p.AggiungiVertice(v, 1);
    return p;
  }();
  for (auto _ : stato) {
    auto dentro = IntersezionePoligoni(concio, strato);
    auto fuori = DifferenzaPoligoni(concio, strato);
    benchmark::DoNotOptimize(dentro);
    benchmark::DoNotOptimize(fuori);
  }
}
BENCHMARK(BM_ConcioStrato)->Name("ConcioStrato/IntersezioneEDifferenza")->Unit(benchmark::kMicrosecond);

}  // namespace
