/*
 * Times the factorisation of a banded matrix and, separately, the solution of a system with a
 * matrix already factorised.
 */
#include <benchmark/benchmark.h>

#include "geometry/Matrice.h"

namespace {

// A diagonally dominant symmetric band, the shape of a displacement model's
// stiffness matrix.
Matrice Banda(int n, int bw) {
  Matrice m;
  m.Ridimensiona(n, bw);
  m.ImpostaBandata(true);
  for (int i = 0; i < n; ++i) {
    // Column 0 holds the diagonal: for bw 30 it is 120, against off-diagonal terms summing to
    // under 8 in size across both sides.
    m[i][0] = 4.0 * bw;
    for (int j = 1; j < bw; ++j) m[i][j] = -1.0 / j;
  }
  return m;
}

void BM_FattorizzaBanda(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int bw = static_cast<int>(state.range(1));
  const Matrice originale = Banda(n, bw);
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh copy, untimed, so that each round starts unfactorised.
    Matrice m = originale;
    state.ResumeTiming();
    benchmark::DoNotOptimize(m.Fattorizza());
  }
}
BENCHMARK(BM_FattorizzaBanda)->Args({3000, 30})->Args({20000, 60})->Unit(benchmark::kMillisecond);

void BM_RisolviBanda(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  const int bw = static_cast<int>(state.range(1));
  Matrice m = Banda(n, bw);
  m.Fattorizza();
  Vettore b(n);
  for (auto _ : state) {
    // Ones again each round, whatever the last solve left in b.
    for (int i = 0; i < n; ++i) *b[i] = 1.0;
    double p = 0;
    benchmark::DoNotOptimize(m.Risolvi(b, &p));
  }
}
BENCHMARK(BM_RisolviBanda)->Args({20000, 60})->Unit(benchmark::kMicrosecond);

}  // namespace
