// Large outlines go through spatial indices; small ones are scanned. The
// indices must not change a single answer: each case runs both ways and the
// results must be identical, vertex for vertex.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <vector>

#include "geometry/ArrayUtil.h"
#include "geometry/OperazioniPoligoni.h"
#include "geometry/OperazioniPoligoniLavoro.h"
#include "geometry/PoligonoIndice.h"
#include "geometry/PoligonoInterno.h"
#include "geometry/RegioneR.h"

#include "PoligoniProva.h"

namespace {
namespace SPAZIO_PROVA {

// Runs f once with every outline scanned and once with every outline indexed.
template <typename T>
std::pair<T, T> Entrambi(const std::function<T()>& f) {
  const int soglia = poligono_interno::sogliaIndice;
  poligono_interno::sogliaIndice = INT_MAX;
  T scansione = f();
  poligono_interno::sogliaIndice = 0;
  T indice = f();
  poligono_interno::sogliaIndice = soglia;
  return {std::move(scansione), std::move(indice)};
}

// A star-shaped outline about c: n vertices at increasing angles, radii in
// [r/2, r]. With `passo` the vertices snap to a lattice of that step, which
// brings collinear edges, vertices on edges and shared points.
cPoligono Stella(std::mt19937& g, int n, PointR c, double r, double passo = 0.0) {
  std::uniform_real_distribution<double> angolo(0.0, 2.0 * std::numbers::pi), raggio(0.5 * r, r);
  std::vector<double> angoli(static_cast<size_t>(n));
  for (double& a : angoli) a = angolo(g);
  std::sort(angoli.begin(), angoli.end());
  cPoligono p;
  for (const double a : angoli) {
    PointR v = c + PointR(std::cos(a), std::sin(a)) * raggio(g);
    if (passo > 0) v = PointR(std::round(v.x / passo) * passo, std::round(v.y / passo) * passo);
    p.AggiungiVertice(v, 0);
  }
  return p;
}

std::vector<std::vector<PointR>> Forma(const std::vector<cPoligono>& pezzi) {
  std::vector<std::vector<PointR>> f;
  for (const cPoligono& p : pezzi) f.push_back(Vertici(p));
  return f;
}

struct Coppia {
  cPoligono a, b;
};

std::vector<Coppia> Coppie() {
  std::mt19937 g(20240611);
  std::vector<Coppia> coppie;
  for (int k = 0; k < 12; ++k) {
    const double passo = k % 3 == 0 ? 0.5 : 0.0;
    const int n = 60 + 40 * (k % 4), m = 50 + 30 * (k % 5);
    coppie.push_back({Stella(g, n, {0, 0}, 10, passo), Stella(g, m, {k % 2 ? 4.0 : 1.5, 1}, 9, passo)});
  }
  return coppie;
}

TEST(IndicePoligoni, FusioneDeiPuntiVicini) {
  // Clusters of points a few millionths apart, in every order: the merge
  // keeps the same points as EliminaPuntiCoincidenti.
  std::mt19937 g(3);
  std::uniform_real_distribution<double> u(0, 1e-3), vicino(-8e-6, 8e-6);
  for (const int n : {5, 20, 33, 200}) {
    std::vector<PointR> punti;
    for (int k = 0; k < n; ++k) {
      punti.emplace_back(u(g), u(g) * 0.01);
      if (k % 3 == 0) punti.push_back(punti.back() + PointR(vicino(g), vicino(g)));
    }
    std::shuffle(punti.begin(), punti.end(), g);
    const size_t prima = punti.size();
    std::vector<PointR> attesi = punti;
    attesi.resize(static_cast<size_t>(EliminaPuntiCoincidenti(attesi.data(), static_cast<int>(attesi.size()))));
    poligono_interno::UnisciPuntiVicini(punti);
    EXPECT_EQ(punti, attesi) << n;
    EXPECT_LT(punti.size(), prima);
  }
}

TEST(IndicePoligoni, IncrociDeiLati) {
  for (const Coppia& c : Coppie()) {
    for (const int aperto : {0, 1}) {
      const auto [s, i] = Entrambi<std::vector<PointR>>([&] {
        std::vector<PointR> x;
        c.a.IntersezioniLati(c.b, &x, aperto);
        return x;
      });
      EXPECT_FALSE(s.empty());
      EXPECT_EQ(s, i);
    }
  }
}

TEST(IndicePoligoni, PuntiMessiSulContorno) {
  // Points on the edges, off them by small and large amounts, at vertices and
  // far away, at least TOLL_INCROCI apart: put in all at once they must land
  // where one InserisciPuntoSuLato after the other puts them.
  std::mt19937 g(11);
  std::uniform_real_distribution<double> u(0, 1), scarto(-1e-3, 1e-3);
  for (const Coppia& c : Coppie()) {
    const cPoligono& p = c.a;
    std::vector<PointR> punti;
    for (int k = 0; k < 200; ++k) {
      const int i = static_cast<int>(u(g) * p.NumeroVertici());
      const PointR su = *p[i] + (p.VerticeSuccessivo(i) - *p[i]) * u(g);
      switch (k % 5) {
        case 0: punti.push_back(su); break;
        case 1: punti.push_back(su + PointR(scarto(g), scarto(g))); break;
        case 2: punti.push_back(*p[i] + PointR(3e-9, 0)); break;
        case 3: punti.push_back(su + PointR(scarto(g), scarto(g)) * 1000.0); break;
        default: punti.push_back(PointR(40 * u(g), 40 * u(g))); break;
      }
    }
    poligono_interno::UnisciPuntiVicini(punti);
    const auto [s, i] = Entrambi<std::vector<PointR>>([&] {
      return Vertici(poligono_interno::ConIncroci(p, punti));
    });
    EXPECT_GT(s.size(), static_cast<size_t>(p.NumeroVertici()));
    EXPECT_EQ(s, i);
  }
}

TEST(IndicePoligoni, PuntiInterni) {
  std::mt19937 g(7);
  std::uniform_real_distribution<double> u(-11, 11);
  for (const Coppia& c : Coppie()) {
    std::vector<PointR> prove;
    for (int k = 0; k < 300; ++k) prove.emplace_back(u(g), u(g));
    // Vertices, midpoints of edges and points just beside them.
    for (int k = 0; k < c.a.NumeroVertici(); k += 3) {
      prove.push_back(*c.a[k]);
      prove.push_back(c.a.PuntoMedioLato(k));
      // Within the tolerance of the outline, yet off the edge's own box when
      // the edge runs along an axis.
      prove.push_back(c.a.PuntoMedioLato(k) + PointR(0.5e-9, -0.5e-9));
      prove.push_back(c.a.PuntoMedioLato(k) + PointR(-0.5e-9, 0.5e-9));
      prove.push_back(*c.a[k] + PointR(0.5e-8, 0.5e-8));
      prove.push_back(PointR(u(g), c.a[k]->y));  // level with a vertex
    }
    const auto [s, i] = Entrambi<std::vector<int>>([&] {
      TQVRegionR r(c.a.Vertici(), c.a.NumeroVertici());
      r.Indicizza();
      std::vector<int> esiti;
      for (const PointR& p : prove) {
        int suBordo = -1;
        esiti.push_back(r.PuntoInterno(p, 1, &suBordo));
        esiti.push_back(suBordo);
      }
      return esiti;
    });
    EXPECT_EQ(s, i);
  }
}

TEST(IndicePoligoni, DifferenzaEIntersezione) {
  for (const Coppia& c : Coppie()) {
    for (const bool scambia : {false, true}) {
      const cPoligono& a = scambia ? c.b : c.a;
      const cPoligono& b = scambia ? c.a : c.b;
      const auto [ds, di] = Entrambi<std::vector<std::vector<PointR>>>([&] { return Forma(DifferenzaPoligoni(a, b)); });
      EXPECT_EQ(ds, di);
      const auto [is, ii] = Entrambi<std::vector<std::vector<PointR>>>([&] { return Forma(IntersezionePoligoni(a, b)); });
      EXPECT_EQ(is, ii);
      EXPECT_FALSE(is.empty());
    }
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
