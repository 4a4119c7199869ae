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

// One surface as the report and the windows compute it, by the one analysis
// they keep for all their surfaces; kept out of line so that callgrind can
// count its instructions alone (--toggle-collect).
[[gnu::noinline]] double UnaSuperficie(cAnalisiGlobale& a, cSuperficieScorrimento& s) {
  a.Calcola(s, 0);
  return a.FsTrovato();
}

void Cerchio(benchmark::State& state) {
  Progetto p = pendio::Progetto();
  p.opzioniAnalisi.metodoStabilita = static_cast<int>(state.range(1));
  cSuperficieScorrimento s = pendio::Cerchio(static_cast<int>(state.range(0)));
  cAnalisiGlobale a(p);
  for (auto _ : state) benchmark::DoNotOptimize(UnaSuperficie(a, s));
}
BENCHMARK(Cerchio)->ArgNames({"strisce", "metodo"})->ArgsProduct({{20, 100}, {0, 1, 2}})->Unit(benchmark::kMicrosecond);

// The anchor of the cases above: the same circle through the same slope cut
// into n vertical slices and solved by Bishop, written as tightly as the
// case allows, doing per surface what every routine must: the arc worked out
// from the circle (the polygon of n chords that the routine clips), each
// slice's weight and base, the factor, and the final N and T of every slice.
// The ground and the arc are both functions of x, so a slice's area is the
// integral of their difference, exact over the merged breakpoints; one soil,
// dry, no loads. It must give the routine's factor and slice forces to 1e-9;
// the error shows as "scarto".
struct Ancora {
  std::vector<double> gx, gy;  // ground profile
  std::vector<double> ax, ay;  // arc chords, left to right
  PointR centro;
  double partenza = 0, passo = 0;
  double x1 = 0, w = 0, raggio = 0, gamma = 0, c = 0, tanPhi = 0;
  int n = 0;
  // Per slice: weight, sin and cos of the base, base length, then N and T.
  std::vector<double> peso, sa, ca, b, N, T;

  explicit Ancora(int strisce) : n(strisce) {
    const cSuperficieScorrimento s = pendio::Cerchio(strisce);
    const double ft = pendio::Piede;
    // The slope, with the level ground downstream of its toe.
    for (const double x : {-100.0, 0.0, 80.0, 140.0}) gx.push_back(x * ft);
    for (const double y : {0.0, 0.0, 40.0, 40.0}) gy.push_back(y * ft);
    centro = s.cerchio.centro;
    raggio = s.cerchio.raggio;
    partenza = s.cerchio.AngoloPunto(s.P1);
    passo = (s.cerchio.AngoloPunto(s.P2) - partenza) / n;
    x1 = s.P1.x;
    w = s.larghezzaStrisce;
    gamma = pendio::PesoUnita;
    c = pendio::Coesione;
    tanPhi = std::tan(20 * 0.017453292519943295);
    const auto m = static_cast<size_t>(n);
    ax.resize(m + 1);
    ay.resize(m + 1);
    for (auto* v : {&peso, &sa, &ca, &b, &N, &T}) v->resize(m);
  }

  static double Su(const std::vector<double>& xs, const std::vector<double>& ys, size_t i, double x) {
    return ys[i] + (ys[i + 1] - ys[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]);
  }

  void Arco() {
    for (size_t k = 0; k <= static_cast<size_t>(n); ++k) {
      const double t = partenza + static_cast<double>(k) * passo;
      ax[k] = centro.x + std::cos(t) * raggio;
      ay[k] = centro.y + std::sin(t) * raggio;
    }
  }

  // Out of line as UnaSuperficie, for the same count.
  [[gnu::noinline]] double Fs() {
    Arco();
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
      const double ya = Su(ax, ay, a, fine), dx = fine - (x1 + i * w), dy = ya - yaPrima;
      const size_t k = static_cast<size_t>(i);
      yaPrima = ya;
      peso[k] = gamma * area;
      b[k] = std::hypot(dx, dy);
      sa[k] = dy / b[k];
      ca[k] = dx / b[k];
    }
    return BishopEForze();
  }

  // Bishop's factor, then N and T of every slice for it.
  double BishopEForze() {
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
      if (std::fabs(nuovo - F) < 1e-4) {
        for (size_t k = 0; k < static_cast<size_t>(n); ++k) {
          T[k] = (c * b[k] + tanPhi * ca[k] * peso[k]) / nuovo;
          N[k] = (peso[k] - c * sa[k] / nuovo * b[k]) / (ca[k] + sa[k] * tanPhi / nuovo);
        }
        return nuovo;
      }
      F = nuovo;
    }
    return 10000.0;
  }

  // The largest difference from the routine's factor and slice forces (relative for forces above 1).
  double Scarto(double fs, const std::vector<cStriscia>& strisce) {
    auto relativo = [](double a, double b) { return std::fabs(a - b) / std::max(1.0, std::fabs(b)); };
    double scarto = relativo(Fs(), fs);
    for (size_t k = 0; k < strisce.size() && k < N.size(); ++k)
      scarto = std::max({scarto, relativo(N[k], strisce[k].N), relativo(T[k], strisce[k].T)});
    return scarto;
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
  const double scarto = ancora.Scarto(a.FsTrovato(), s.strisce);
  state.counters["scarto"] = scarto;
  if (!(scarto <= 1e-9))
    state.SkipWithError(("the anchor gives " + std::to_string(ancora.Fs()) + ", the routine " + std::to_string(a.FsTrovato())).c_str());
  for (auto _ : state) benchmark::DoNotOptimize(ancora.Fs());
}
BENCHMARK(CerchioAncora)->ArgName("strisce")->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

// A floor under the cases above, not a routine: the anchor plus the least
// that any routine must leave the windows and the report for each slice,
// with nothing clipped and no soil looked up: its own outline (the chords
// below, the ground above), its area and centroid from that outline, and the
// base angle with its sine and cosine. The outlines live in storage kept from
// one surface to the next, as a routine may keep it. What this costs over the
// anchor is what the outlines and the trigonometry cost.
struct Pavimento : Ancora {
  std::vector<PointR> punti;     // every slice's outline, one after another
  std::vector<size_t> inizi;     // where each slice's outline starts in `punti`
  std::vector<PointR> baricentri;
  std::vector<double> alfa;

  explicit Pavimento(int strisce) : Ancora(strisce) {
    punti.reserve(static_cast<size_t>(8 * n));
    inizi.resize(static_cast<size_t>(n) + 1);
    baricentri.resize(static_cast<size_t>(n));
    alfa.resize(static_cast<size_t>(n));
  }

  [[gnu::noinline]] double Fs() {
    Arco();
    punti.clear();
    size_t g = 0, a = 0;
    double sinistra = x1;
    for (int i = 0; i < n; ++i) {
      const size_t k = static_cast<size_t>(i);
      const double destra = i + 1 == n ? ax[static_cast<size_t>(n)] : x1 + (i + 1) * w;
      while (g + 2 < gx.size() && gx[g + 1] <= sinistra) ++g;
      while (a + 2 < ax.size() && ax[a + 1] <= sinistra) ++a;
      size_t ad = a;
      while (ad + 2 < ax.size() && ax[ad + 1] < destra) ++ad;
      size_t gd = g;
      while (gd + 2 < gx.size() && gx[gd + 1] < destra) ++gd;
      const size_t inizio = inizi[k] = punti.size();
      punti.push_back({sinistra, Su(ax, ay, a, sinistra)});
      for (size_t q = a + 1; q <= ad; ++q) punti.push_back({ax[q], ay[q]});
      const PointR b1 = punti[inizio];
      const PointR b2 = punti.emplace_back(destra, Su(ax, ay, ad, destra));
      punti.push_back({destra, Su(gx, gy, gd, destra)});
      for (size_t q = gd; q > g; --q) punti.push_back({gx[q], gy[q]});
      punti.push_back({sinistra, Su(gx, gy, g, sinistra)});
      // Area and centroid as a polygon's.
      const size_t m = punti.size() - inizio;
      double ar = 0.0, sx = 0.0, sy = 0.0;
      for (size_t v = 0; v < m; ++v) {
        const PointR& p = punti[inizio + v];
        const PointR& q = punti[inizio + (v + 1 < m ? v + 1 : 0)];
        const double c2 = p.x * q.y - q.x * p.y;
        ar += c2;
        sx += (p.x + q.x) * c2;
        sy += (p.y + q.y) * c2;
      }
      ar *= 0.5;
      baricentri[k] = {sx / 6.0 / ar, sy / 6.0 / ar};
      alfa[k] = std::atan2(b2.y - b1.y, b2.x - b1.x);
      peso[k] = gamma * ar;
      b[k] = (b2 - b1).Modulo();
      sa[k] = std::sin(alfa[k]);
      ca[k] = std::cos(alfa[k]);
      sinistra = destra;
    }
    inizi[static_cast<size_t>(n)] = punti.size();
    return BishopEForze();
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
  cSuperficieScorrimento s = pendio::Spirale(p);
  cAnalisiGlobale a(p);
  for (auto _ : state) {
    a.Calcola(s, 0);
    benchmark::DoNotOptimize(a.SpiraleLogaritmica(s));
  }
}
BENCHMARK(SpiraleLogaritmica)->Unit(benchmark::kMicrosecond);

}  // namespace
