// One slip surface cut into slices, loaded and solved, as the graphics window
// and the report do whenever they show a surface: the published homogeneous
// slope, a circle of 20 and of 100 slices by each method, and a log spiral.
// Target: a few microseconds for 20 slices.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/OperazioniPoligoni.h"
#include "model/AnalisiGlobale.h"
#include "model/PoligonoTerreno.h"
#include "model/Striscia.h"
#include "tests/model/PendioProva.h"

namespace {

// One surface as the windows compute it, kept out of line so that callgrind
// can count its instructions alone (--toggle-collect).
[[gnu::noinline]] double UnaSuperficie(const Progetto& p, const cSuperficieScorrimento& modello) {
  cSuperficieScorrimento s = modello;
  cAnalisiGlobale a(p);
  a.AnalizzaSuperficie(1, s, 0);
  return a.FsTrovato();
}

void Cerchio(benchmark::State& state) {
  Progetto p = pendio::Progetto();
  p.opzioniAnalisi.metodoStabilita = static_cast<int>(state.range(1));
  const cSuperficieScorrimento modello = pendio::Cerchio(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(UnaSuperficie(p, modello));
}
BENCHMARK(Cerchio)->ArgNames({"strisce", "metodo"})->ArgsProduct({{20, 100}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// The anchor of the cases above: the same circle through the same slope cut
// into n vertical slices and solved by Bishop, written as tightly as the
// case allows. The ground and the arc (the polygon of n chords that the
// routine clips) are both functions of x, so a slice's area is the integral
// of their difference, exact over the merged breakpoints; one soil, dry,
// no loads. It must give the routine's factor to 1e-9; the error shows as
// "scarto".
struct Ancora {
  std::vector<double> gx, gy;  // ground profile
  std::vector<double> ax, ay;  // arc chords, left to right
  double x1 = 0, w = 0, raggio = 0, gamma = 0, c = 0, tanPhi = 0;
  int n = 0;
  // Per slice: weight, sin and cos of the base.
  std::vector<double> peso, sa, ca;

  explicit Ancora(int strisce) : n(strisce) {
    const cSuperficieScorrimento s = pendio::Cerchio(strisce);
    const double ft = pendio::Piede;
    // The slope, with the level ground downstream of its toe.
    for (const double x : {-100.0, 0.0, 80.0, 140.0}) gx.push_back(x * ft);
    for (const double y : {0.0, 0.0, 40.0, 40.0}) gy.push_back(y * ft);
    const PointR o = s.cerchio.centro;
    raggio = s.cerchio.raggio;
    const double partenza = s.cerchio.AngoloPunto(s.P1), passo = (s.cerchio.AngoloPunto(s.P2) - partenza) / n;
    for (int k = 0; k <= n; ++k) {
      ax.push_back(o.x + std::cos(partenza + k * passo) * raggio);
      ay.push_back(o.y + std::sin(partenza + k * passo) * raggio);
    }
    x1 = s.P1.x;
    w = s.larghezzaStrisce;
    gamma = pendio::PesoUnita;
    c = pendio::Coesione;
    tanPhi = std::tan(20 * 0.017453292519943295);
    peso.resize(static_cast<size_t>(n));
    sa.resize(static_cast<size_t>(n));
    ca.resize(static_cast<size_t>(n));
  }

  static double Su(const std::vector<double>& xs, const std::vector<double>& ys, size_t i, double x) {
    return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
  }

  // Out of line as UnaSuperficie, for the same count.
  [[gnu::noinline]] double Fs() {
    size_t g = 0, a = 0;
    double x = x1, hPrima = 0.0, yaPrima = ay[0];
    for (int i = 0; i < n; ++i) {
      const double fine = i + 1 == n ? ax[static_cast<size_t>(n)] : x1 + (i + 1) * w;
      double area = 0.0;
      while (x < fine) {
        while (g + 2 < gx.size() && gx[g + 1] <= x) ++g;
        while (a + 2 < ax.size() && ax[a + 1] <= x) ++a;
        const double dopo = std::min({fine, gx[g + 1] > x ? gx[g + 1] : fine, ax[a + 1] > x ? ax[a + 1] : fine});
        const double h = Su(gx, gy, g, dopo) - Su(ax, ay, a, dopo);
        area += (hPrima + h) * 0.5 * (dopo - x);
        hPrima = h;
        x = dopo;
      }
      const double ya = Su(ax, ay, a, fine), dx = fine - (x1 + i * w), dy = ya - yaPrima, b = std::hypot(dx, dy);
      yaPrima = ya;
      peso[static_cast<size_t>(i)] = gamma * area;
      sa[static_cast<size_t>(i)] = dy / b;
      ca[static_cast<size_t>(i)] = dx / b;
    }
    return Bishop();
  }

  double Bishop() const {
    // The routine's methods sum over the first 20 slices only.
    const int m = std::min(n, STRISCE_METODO);
    double motore = 0.0;
    for (int i = 0; i < m; ++i) motore += peso[static_cast<size_t>(i)] * raggio * sa[static_cast<size_t>(i)];
    double F = 1.0;
    for (int passo = 0; passo <= 100; ++passo) {
      double resistente = 0.0;
      for (int i = 0; i < m; ++i) {
        const size_t k = static_cast<size_t>(i);
        resistente += (c * w + tanPhi * peso[k]) * raggio / (ca[k] + sa[k] * tanPhi / F);
      }
      const double nuovo = resistente / motore;
      if (std::fabs(nuovo - F) < 1e-4) return nuovo;
      F = nuovo;
    }
    return 10000.0;
  }
};

void CerchioAncora(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Progetto p = pendio::Progetto();
  p.opzioniAnalisi.metodoStabilita = 1;
  cSuperficieScorrimento s = pendio::Cerchio(n);
  cAnalisiGlobale a(p);
  a.AnalizzaSuperficie(1, s, 0);
  Ancora ancora(n);
  const double scarto = std::fabs(ancora.Fs() - a.FsTrovato());
  state.counters["scarto"] = scarto;
  if (!(scarto <= 1e-9))
    state.SkipWithError(("the anchor gives " + std::to_string(ancora.Fs()) + ", the routine " + std::to_string(a.FsTrovato())).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(ancora.Fs());
}
BENCHMARK(CerchioAncora)->ArgName("strisce")->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// A floor under the cases above, not a routine: the anchor's slices plus
// the least that any routine must leave the windows and the report for each
// of them, with nothing clipped and no soil looked up. The arc is worked out
// from the circle inside the call, as a surface is cut from its circle each
// time; every slice gets its own outline (the ground above, the chords
// below), its area and centroid from it, and the base angle with its sine
// and cosine. Bishop then runs as in the anchor. What this costs over the
// anchor is what the outlines and the trigonometry cost.
struct Pavimento : Ancora {
  PointR centro;
  double partenza = 0, passo = 0;

  explicit Pavimento(int strisce) : Ancora(strisce) {
    const cSuperficieScorrimento s = pendio::Cerchio(strisce);
    centro = s.cerchio.centro;
    partenza = s.cerchio.AngoloPunto(s.P1);
    passo = (s.cerchio.AngoloPunto(s.P2) - partenza) / n;
  }

  [[gnu::noinline]] double Fs() {
    for (int k = 0; k <= n; ++k) {
      ax[static_cast<size_t>(k)] = centro.x + std::cos(partenza + k * passo) * raggio;
      ay[static_cast<size_t>(k)] = centro.y + std::sin(partenza + k * passo) * raggio;
    }
    std::vector<cStriscia> strisce(static_cast<size_t>(n));
    size_t g = 0, a = 0;
    double sinistra = x1;
    for (int i = 0; i < n; ++i) {
      const double destra = i + 1 == n ? ax[static_cast<size_t>(n)] : x1 + (i + 1) * w;
      while (g + 2 < gx.size() && gx[g + 1] <= sinistra) ++g;
      while (a + 2 < ax.size() && ax[a + 1] <= sinistra) ++a;
      size_t ad = a;
      while (ad + 2 < ax.size() && ax[ad + 1] < destra) ++ad;
      size_t gd = g;
      while (gd + 2 < gx.size() && gx[gd + 1] < destra) ++gd;
      cPoligono& c = strisce[static_cast<size_t>(i)].contorno;
      c = cPoligono(static_cast<int>(4 + (ad - a) + (gd - g)));
      c.AggiungiVertice({sinistra, Su(ax, ay, a, sinistra)}, 0);
      for (size_t k = a + 1; k <= ad; ++k) c.AggiungiVertice({ax[k], ay[k]}, 0);
      c.AggiungiVertice({destra, Su(ax, ay, ad, destra)}, 0);
      c.AggiungiVertice({destra, Su(gx, gy, gd, destra)}, 0);
      for (size_t k = gd; k > g; --k) c.AggiungiVertice({gx[k], gy[k]}, 0);
      c.AggiungiVertice({sinistra, Su(gx, gy, g, sinistra)}, 0);
      cStriscia& s = strisce[static_cast<size_t>(i)];
      s.area = c.Area(&s.baricentro);
      const PointR b1 = *c[0], b2 = *c[c.NumeroVertici() - 3 - static_cast<int>(gd - g)];
      s.alfa = std::atan2(b2.y - b1.y, b2.x - b1.x);
      peso[static_cast<size_t>(i)] = gamma * s.area;
      sa[static_cast<size_t>(i)] = std::sin(s.alfa);
      ca[static_cast<size_t>(i)] = std::cos(s.alfa);
      sinistra = destra;
    }
    return Bishop();
  }
};

void CerchioPavimento(benchmark::State& state) {
  Pavimento pavimento(static_cast<int>(state.range(0)));
  Ancora ancora(static_cast<int>(state.range(0)));
  state.counters["scarto"] = std::fabs(pavimento.Fs() - ancora.Fs());
  for (auto _ : state) benchmark::DoNotOptimize(pavimento.Fs());
}
BENCHMARK(CerchioPavimento)->ArgName("strisce")->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

void SpiraleLogaritmica(benchmark::State& state) {
  Progetto p = pendio::Progetto();
  p.opzioniAnalisi.metodoStabilita = -1;
  const cSuperficieScorrimento modello = pendio::Spirale(p);
  for (auto _ : state) {
    cSuperficieScorrimento s = modello;
    cAnalisiGlobale a(p);
    a.AnalizzaSuperficie(1, s, 0);
    benchmark::DoNotOptimize(a.SpiraleLogaritmica(s));
  }
}
BENCHMARK(SpiraleLogaritmica)->Unit(benchmark::kMicrosecond);

}  // namespace
