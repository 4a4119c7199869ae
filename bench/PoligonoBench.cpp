// Polygon set operations and cuts at the sizes a slip-surface search meets,
// and well beyond: two outlines of 1,000 vertices, a 200-vertex outline cut
// into 50 strips, and the small slices and strata of an everyday analysis.
// Each case runs beside an independent clipping library (the "/riferimento"
// cases, integer coordinates at 1e9 per unit, inputs converted beforehand).
#include <benchmark/benchmark.h>
#include <polyclipping/clipper.hpp>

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

ClipperLib::Path Percorso(const cPoligono& p) {
  ClipperLib::Path r;
  for (int i = 0; i < p.NumeroVertici(); ++i)
    r.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p[i]->x * 1e9)),
                   static_cast<ClipperLib::cInt>(std::llround(p[i]->y * 1e9)));
  return r;
}

ClipperLib::Paths Riferimento(const ClipperLib::Path& a, const ClipperLib::Path& b, ClipperLib::ClipType tipo) {
  ClipperLib::Clipper c;
  c.AddPath(a, ClipperLib::ptSubject, true);
  c.AddPath(b, ClipperLib::ptClip, true);
  ClipperLib::Paths r;
  c.Execute(tipo, r, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  return r;
}

template <void (*Forme)(cPoligono&, cPoligono&), ClipperLib::ClipType tipo>
void BM_Riferimento(benchmark::State& stato) {
  cPoligono a, b;
  Forme(a, b);
  const ClipperLib::Path pa = Percorso(a), pb = Percorso(b);
  size_t pezzi = 0;
  for (auto _ : stato) {
    auto r = Riferimento(pa, pb, tipo);
    pezzi = r.size();
    benchmark::DoNotOptimize(r);
  }
  stato.counters["pezzi"] = static_cast<double>(pezzi);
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

#define CASI_1000(Forme, nome)                                                                            \
  BENCHMARK(BM_Intersezione<Forme>)->Name("Poligoni1000/Intersezione/" nome)->Unit(benchmark::kMicrosecond); \
  BENCHMARK(BM_Riferimento<Forme, ClipperLib::ctIntersection>)                                           \
      ->Name("Poligoni1000/Intersezione/" nome "/riferimento")                                           \
      ->Unit(benchmark::kMicrosecond);                                                                   \
  BENCHMARK(BM_Differenza<Forme>)->Name("Poligoni1000/Differenza/" nome)->Unit(benchmark::kMicrosecond);     \
  BENCHMARK(BM_Riferimento<Forme, ClipperLib::ctDifference>)                                             \
      ->Name("Poligoni1000/Differenza/" nome "/riferimento")                                             \
      ->Unit(benchmark::kMicrosecond)
CASI_1000(Lente, "lente");
CASI_1000(Ingranaggi, "ingranaggi");
CASI_1000(QuasiCoincidenti, "quasi_coincidenti");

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

// The same strips as rectangles, each intersected with the outline.
void BM_StrisceRiferimento(benchmark::State& stato) {
  const cPoligono p = Ondulato(200, {0, 0}, 10, 1, 7);
  const PointR m = p.Minimo(), mm = p.Massimo();
  const double larghezza = (mm.x - m.x) / 50;
  const ClipperLib::Path pp = Percorso(p);
  double area = 0;
  for (auto _ : stato) {
    area = 0;
    for (int k = 0; k < 50; ++k) {
      const double x = m.x + (k + 1) * larghezza;
      const ClipperLib::Path r = Percorso(cPoligono(x, m.y - 1, x + larghezza, mm.y + 1));
      for (const ClipperLib::Path& s : Riferimento(pp, r, ClipperLib::ctIntersection)) area += ClipperLib::Area(s) * 1e-18;
    }
    benchmark::DoNotOptimize(area);
  }
  stato.counters["area"] = area;
}
BENCHMARK(BM_StrisceRiferimento)->Name("Poligono200/50Strisce/riferimento")->Unit(benchmark::kMicrosecond);

// A slice against a 50-vertex stratum: the everyday case, repeated thousands
// of times. The slice's sides pass through vertices of the stratum's top.
void ConcioStrato(cPoligono& concio, cPoligono& strato) {
  concio = cPoligono();
  for (const PointR v : {PointR(2, -1.2), PointR(2.5, -1.5), PointR(2.5, 3), PointR(2, 3)}) concio.AggiungiVertice(v, 1);
  strato = cPoligono();
  strato.AggiungiVertice({-5, -3}, 1);
  strato.AggiungiVertice({12, -3}, 1);
  // The top from x = 12 back to x = -5 in 48 steps: vertices at x = 2 and 2.5 among them.
  for (int i = 0; i < 48; ++i) {
    const double x = 12.0 - 17.0 * i / 47.0;
    const double xx = std::abs(x - 2.0) < 0.17 ? 2.0 : std::abs(x - 2.5) < 0.17 ? 2.5 : x;
    strato.AggiungiVertice({xx, 0.6 + 0.4 * std::sin(xx)}, 1);
  }
}

void BM_ConcioStrato(benchmark::State& stato) {
  cPoligono concio, strato;
  ConcioStrato(concio, strato);
  for (auto _ : stato) {
    auto dentro = IntersezionePoligoni(concio, strato);
    auto fuori = DifferenzaPoligoni(concio, strato);
    benchmark::DoNotOptimize(dentro);
    benchmark::DoNotOptimize(fuori);
  }
  stato.counters["vertici strato"] = strato.NumeroVertici();
}
BENCHMARK(BM_ConcioStrato)->Name("ConcioStrato/IntersezioneEDifferenza")->Unit(benchmark::kMicrosecond);

void BM_ConcioStratoRiferimento(benchmark::State& stato) {
  cPoligono concio, strato;
  ConcioStrato(concio, strato);
  const ClipperLib::Path a = Percorso(concio), b = Percorso(strato);
  for (auto _ : stato) {
    auto dentro = Riferimento(a, b, ClipperLib::ctIntersection);
    auto fuori = Riferimento(a, b, ClipperLib::ctDifference);
    benchmark::DoNotOptimize(dentro);
    benchmark::DoNotOptimize(fuori);
  }
}
BENCHMARK(BM_ConcioStratoRiferimento)
    ->Name("ConcioStrato/IntersezioneEDifferenza/riferimento")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
