// Intersection and difference against an independent clipping library, over
// generated pairs of the shapes that are hard for outline walks: shared
// vertices, vertices on edges, collinear overlaps, near-tangent and
// near-coincident outlines, integer grids, slices against strata.
// VELMO_POLIGONI_COPPIE sets the pairs of each kind (a long run: 100000).
#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "geometry/OperazioniPoligoni.h"

#include "PoligoniProva.h"

namespace {
namespace SPAZIO_PROVA {

constexpr double SCALA_RIFERIMENTO = 1e9;

ClipperLib::Path Percorso(const cPoligono& p) {
  ClipperLib::Path r;
  for (const PointR& v : Vertici(p))
    r.emplace_back(static_cast<ClipperLib::cInt>(std::llround(v.x * SCALA_RIFERIMENTO)),
                   static_cast<ClipperLib::cInt>(std::llround(v.y * SCALA_RIFERIMENTO)));
  return r;
}

double AreaRiferimento(const cPoligono& a, const cPoligono& b, ClipperLib::ClipType tipo) {
  ClipperLib::Clipper c;
  c.AddPath(Percorso(a), ClipperLib::ptSubject, true);
  c.AddPath(Percorso(b), ClipperLib::ptClip, true);
  ClipperLib::Paths soluzione;
  c.Execute(tipo, soluzione, ClipperLib::pftNonZero, ClipperLib::pftNonZero);
  double area = 0.0;
  for (const ClipperLib::Path& p : soluzione) area += ClipperLib::Area(p);
  return area / (SCALA_RIFERIMENTO * SCALA_RIFERIMENTO);
}

double DistanzaDaSegmento(const PointR& p, const PointR& a, const PointR& b) {
  const PointR d = b - a;
  const double l2 = d.ModuloQuadro();
  const double t = l2 > 0.0 ? std::clamp(ProdottoScalare(p - a, d) / l2, 0.0, 1.0) : 0.0;
  return (p - (a + d * t)).Modulo();
}

// Does segment pq cross rs other than at an end?
bool SiIncrociano(const PointR& p, const PointR& q, const PointR& r, const PointR& s, double toll) {
  auto lato = [toll](const PointR& a, const PointR& b, const PointR& c) {
    const double l = (b - a).Modulo();
    const double d = l > 0.0 ? ProdottoVettoriale(b - a, c - a) / l : 0.0;
    return d > toll ? 1 : d < -toll ? -1 : 0;
  };
  return lato(p, q, r) * lato(p, q, s) < 0 && lato(r, s, p) * lato(r, s, q) < 0;
}

// Counter-clockwise and simple: no edge crosses or touches another except at
// a vertex both have (a piece may pass twice through the vertex where it pinches),
// no edge of zero length, no edge turning straight back.
std::string Difetto(const cPoligono& p, double toll) {
  const int n = p.NumeroVertici();
  if (n < 3) return "meno di 3 vertici";
  if (p.Area() <= 0.0) return "non antiorario";
  auto v = [&](int i) { return *p[(i % n + n) % n]; };
  auto vicini = [&](const PointR& x, const PointR& y) { return (x - y).Modulo() <= toll; };
  for (int i = 0; i < n; ++i) {
    const PointR d0 = v(i) - v(i - 1), d1 = v(i + 1) - v(i);
    if (d1.Modulo() <= toll) return "lato nullo " + std::to_string(i);
    if (std::fabs(ProdottoVettoriale(d0.Versore(), d1.Versore())) < 1e-12 && ProdottoScalare(d0, d1) < 0.0)
      return "punta al vertice " + std::to_string(i);
  }
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      if (j == i + 1 || (i == 0 && j == n - 1)) continue;
      const PointR p0 = v(i), p1 = v(i + 1), q0 = v(j), q1 = v(j + 1);
      if (SiIncrociano(p0, p1, q0, q1, toll)) return "lati incrociati " + std::to_string(i) + ", " + std::to_string(j);
      if (vicini(p0, q0) && vicini(p1, q1)) return "lato ripetuto " + std::to_string(i);
      for (const auto& [x, s0, s1] : {std::tuple{p0, q0, q1}, {p1, q0, q1}, {q0, p0, p1}, {q1, p0, p1}}) {
        if (DistanzaDaSegmento(x, s0, s1) <= toll && !vicini(x, s0) && !vicini(x, s1))
          return "vertice su un lato " + std::to_string(i) + ", " + std::to_string(j);
      }
    }
  }
  return {};
}

double AreaTotale(const std::vector<cPoligono>& pezzi) {
  double a = 0.0;
  for (const cPoligono& p : pezzi) a += p.Area();
  return a;
}

double DistanzaContorni(const cPoligono& a, const cPoligono& b) {
  double d = NESSUNO;
  const int n = a.NumeroVertici(), m = b.NumeroVertici();
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < m; ++j) {
      const PointR p0 = *a[i], p1 = a.VerticeSuccessivo(i), q0 = *b[j], q1 = b.VerticeSuccessivo(j);
      if (SiIncrociano(p0, p1, q0, q1, 0.0)) return 0.0;
      d = std::min({d, DistanzaDaSegmento(p0, q0, q1), DistanzaDaSegmento(q0, p0, p1)});
    }
  }
  return d;
}

// What is wrong with the intersection and the difference of a and b; empty when nothing.
std::string Confronta(const cPoligono& a, const cPoligono& b) {
  const double toll = 1e-7 * std::max(a.Area(), b.Area());
  std::string errore;
  auto controlla = [&](const char* nome, const std::vector<cPoligono>& pezzi, double atteso) {
    for (size_t k = 0; k < pezzi.size(); ++k) {
      const std::string d = Difetto(pezzi[k], 1e-12);
      if (!d.empty()) errore += std::string(nome) + " pezzo " + std::to_string(k) + ": " + d + "; ";
    }
    const double area = AreaTotale(pezzi);
    if (std::fabs(area - atteso) > toll) {
      errore += std::string(nome) + ": area " + std::to_string(area) + " invece di " + std::to_string(atteso) + "; ";
    }
  };
  controlla("A ∩ B", IntersezionePoligoni(a, b), AreaRiferimento(a, b, ClipperLib::ctIntersection));
  // A B inside A that touches it nowhere makes no hole: A stays whole.
  const double distanza = DistanzaContorni(a, b);
  const std::vector<cPoligono> differenza = DifferenzaPoligoni(a, b);
  if (distanza > 1e-6 && a.PuntoInterno(*b[0], 0)) {
    controlla("A − B", differenza, a.Area());
  } else if (distanza < 1e-10 || distanza > 1e-6) {
    controlla("A − B", differenza, AreaRiferimento(a, b, ClipperLib::ctDifference));
  }
  return errore;
}

std::string Testo(const cPoligono& p) {
  std::string s = "Da({";
  char t[80];
  for (const PointR& v : Vertici(p)) {
    std::snprintf(t, sizeof t, "{%.17g, %.17g}, ", v.x, v.y);
    s += t;
  }
  return s + "})";
}

// The pair with vertices taken away while it still fails, the inputs kept simple.
std::pair<cPoligono, cPoligono> Riduci(cPoligono a, cPoligono b) {
  for (bool ridotto = true; ridotto;) {
    ridotto = false;
    for (cPoligono* p : {&a, &b}) {
      for (int i = 0; p->NumeroVertici() > 3 && i < p->NumeroVertici(); ++i) {
        cPoligono q(*p);
        q.RimuoviVertice(i);
        if (!Difetto(q, 1e-9).empty()) continue;
        std::swap(*p, q);
        if (Confronta(a, b).empty()) {
          std::swap(*p, q);
        } else {
          ridotto = true;
          --i;
        }
      }
    }
  }
  return {a, b};
}

// --- Generated pairs ---

using Caso = std::mt19937;

double U(Caso& g, double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); }
int I(Caso& g, int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); }

// n vertices about c at increasing angles, no gap reaching π (so c sees the
// whole outline), radii in [r/2, r].
cPoligono Stella(Caso& g, PointR c, double r, int n) {
  std::vector<double> angoli(static_cast<size_t>(n));
  for (;;) {
    for (double& t : angoli) t = U(g, 0.0, 2.0 * std::numbers::pi);
    std::sort(angoli.begin(), angoli.end());
    double salto = angoli.front() + 2.0 * std::numbers::pi - angoli.back();
    for (size_t k = 1; k < angoli.size(); ++k) salto = std::max(salto, angoli[k] - angoli[k - 1]);
    if (salto < 0.95 * std::numbers::pi) break;
  }
  cPoligono p;
  for (const double t : angoli) p.AggiungiVertice(c + PointR(std::cos(t), std::sin(t)) * U(g, 0.5 * r, r), 0);
  return p;
}

// The points as a polygon round c, by angle: simple when c sees every gap under π.
bool AttornoA(PointR c, std::vector<PointR> punti, cPoligono& p) {
  auto angolo = [&](const PointR& v) { return std::atan2(v.y - c.y, v.x - c.x); };
  std::sort(punti.begin(), punti.end(), [&](const PointR& x, const PointR& y) { return angolo(x) < angolo(y); });
  for (size_t k = 0; k < punti.size(); ++k) {
    double salto = angolo(punti[(k + 1) % punti.size()]) - angolo(punti[k]);
    if (salto <= 0.0) salto += 2.0 * std::numbers::pi;
    if (salto >= std::numbers::pi * 0.999 || salto < 1e-6) return false;
  }
  p = cPoligono();
  for (const PointR& v : punti) p.AggiungiVertice(v, 0);
  return true;
}

cPoligono SuGriglia(Caso& g) {
  for (;;) {
    cPoligono s = Stella(g, {U(g, -1, 1), U(g, -1, 1)}, U(g, 2, 5), I(g, 3, 9));
    cPoligono p;
    for (const PointR& v : Vertici(s)) {
      const PointR w(std::round(v.x), std::round(v.y));
      if (p.Vuoto() || w != p.UltimoVertice()) p.AggiungiVertice(w, 0);
    }
    std::vector<PointR> v = Vertici(p);
    std::sort(v.begin(), v.end(), [](const PointR& x, const PointR& y) { return x.x != y.x ? x.x < y.x : x.y < y.y; });
    if (std::adjacent_find(v.begin(), v.end()) == v.end() && Difetto(p, 1e-9).empty()) return p;
  }
}

struct Coppia {
  cPoligono a, b;
};

Coppia Stelle(Caso& g) {
  return {Stella(g, {0, 0}, U(g, 0.5, 2), I(g, 3, 10)), Stella(g, {U(g, -1.5, 1.5), U(g, -1.5, 1.5)}, U(g, 0.5, 2), I(g, 3, 10))};
}

// B goes through one to three vertices of A, sometimes a whole edge of it.
Coppia VerticiCondivisi(Caso& g) {
  for (;;) {
    const cPoligono a = Stella(g, {0, 0}, U(g, 1, 2), I(g, 3, 8));
    const PointR c(U(g, -1.5, 1.5), U(g, -1.5, 1.5));
    std::vector<PointR> punti;
    const int n = a.NumeroVertici(), k = I(g, 0, n - 1);
    punti.push_back(*a[k]);
    if (I(g, 0, 2) == 0) punti.push_back(a.VerticeSuccessivo(k));
    if (I(g, 0, 2) == 0) punti.push_back(*a[I(g, 0, n - 1)]);
    for (int m = I(g, 1, 5); m > 0; --m) punti.push_back(c + PointR(U(g, -2, 2), U(g, -2, 2)));
    std::sort(punti.begin(), punti.end(), [](const PointR& x, const PointR& y) { return x.x != y.x ? x.x < y.x : x.y < y.y; });
    punti.erase(std::unique(punti.begin(), punti.end()), punti.end());
    cPoligono b;
    if (punti.size() >= 3 && AttornoA(c, punti, b) && b.Area() > 1e-3) return {a, b};
  }
}

Coppia GriglieIntere(Caso& g) { return {SuGriglia(g), SuGriglia(g)}; }

Coppia GrigliaERettangolo(Caso& g) {
  const int x0 = I(g, -5, 3), y0 = I(g, -5, 3);
  return {SuGriglia(g), cPoligono(x0, y0, x0 + I(g, 1, 6), y0 + I(g, 1, 6))};
}

// A wavy ring and the same ring sampled elsewhere or with its vertices moved
// by a hair: slivers, near-tangent crossings, edges almost on each other.
Coppia QuasiCoincidenti(Caso& g) {
  const int n = I(g, 12, 60), onde = I(g, 2, 7);
  const double ampiezza = U(g, 0.05, 0.5), fase = U(g, 0, 6);
  const int modo = I(g, 0, 2);
  const double capello = std::pow(10.0, -U(g, 4, 9));
  auto anello = [&](double spostamento, double disturbo) {
    cPoligono p;
    for (int i = 0; i < n; ++i) {
      const double t = 2.0 * std::numbers::pi * (i + spostamento) / n;
      const double r = 3.0 + ampiezza * std::sin(onde * t + fase) + disturbo * U(g, -1, 1);
      p.AggiungiVertice(PointR(std::cos(t), std::sin(t)) * r, 0);
    }
    return p;
  };
  const cPoligono a = anello(0.0, 0.0);
  if (modo == 0) return {a, anello(0.5, 0.0)};
  if (modo == 1) return {a, anello(0.0, capello)};
  // Turned by a hair about a point near the outline.
  const PointR c(U(g, -3, 3), U(g, -3, 3));
  const double co = std::cos(capello), si = std::sin(capello);
  cPoligono b;
  for (const PointR& v : Vertici(a)) {
    const PointR d = v - c;
    b.AggiungiVertice(c + PointR(co * d.x - si * d.y, si * d.x + co * d.y), 0);
  }
  return {a, b};
}

// A slice (two vertical sides, the top on or over the ground, the bottom on a
// slip circle) against a stratum between two profiles, sides often through
// the stratum's vertices.
Coppia ConcioEStrato(Caso& g) {
  const int n = I(g, 3, 25);
  std::vector<double> xs(static_cast<size_t>(n));
  for (double& x : xs) x = U(g, -5, 12);
  xs.front() = -5;
  xs.back() = 12;
  std::sort(xs.begin(), xs.end());
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::vector<PointR> sopra, sotto;
  for (const double x : xs) {
    const double y = U(g, 0, 2);
    sopra.emplace_back(x, y);
    sotto.emplace_back(x, I(g, 0, 3) == 0 ? y - U(g, 0.5, 2) : -3.0);
  }
  cPoligono strato;
  for (const PointR& v : sotto) strato.AggiungiVertice(v, 0);
  for (auto v = sopra.rbegin(); v != sopra.rend(); ++v) strato.AggiungiVertice(*v, 0);
  strato.EliminaDoppi();
  auto quota = [&](double x) {
    for (size_t k = 0; k + 1 < sopra.size(); ++k)
      if (x <= sopra[k + 1].x) return sopra[k].y + (sopra[k + 1].y - sopra[k].y) * (x - sopra[k].x) / (sopra[k + 1].x - sopra[k].x);
    return sopra.back().y;
  };
  const double x1 = I(g, 0, 1) ? xs[static_cast<size_t>(I(g, 1, static_cast<int>(xs.size()) - 2))] : U(g, -4, 11);
  const double x2 = x1 + U(g, 0.1, 1.0);
  const bool suTerreno = I(g, 0, 1);
  const double y1 = suTerreno ? quota(x1) : 3.0, y2 = suTerreno ? quota(x2) : 3.0;
  const PointR centro(U(g, 0, 8), U(g, 4, 8));
  const double raggio = centro.y + U(g, 0, 4);
  auto fondo = [&](double x) {
    const double d = raggio * raggio - (x - centro.x) * (x - centro.x);
    return d > 0 ? std::min(centro.y - std::sqrt(d), -0.1) : -2.0;
  };
  const cPoligono concio = Da({{x1, std::min(fondo(x1), y1 - 0.1)}, {x2, std::min(fondo(x2), y2 - 0.1)}, {x2, y2}, {x1, y1}});
  return {concio, strato};
}

int CoppiePerTipo() {
  const char* v = std::getenv("VELMO_POLIGONI_COPPIE");
  return v ? std::max(1, std::atoi(v)) : 600;
}

TEST(ConfrontoPoligoni, CoppieGenerate) {
  const std::pair<const char*, std::function<Coppia(Caso&)>> tipi[] = {
      {"stelle", Stelle},
      {"vertici condivisi", VerticiCondivisi},
      {"griglie intere", GriglieIntere},
      {"griglia e rettangolo", GrigliaERettangolo},
      {"quasi coincidenti", QuasiCoincidenti},
      {"concio e strato", ConcioEStrato},
  };
  const int n = CoppiePerTipo();
  for (const auto& [nome, genera] : tipi) {
    Caso g(20261212);
    int errori = 0;
    for (int k = 0; k < n && errori < 3; ++k) {
      Coppia c = genera(g);
      if (I(g, 0, 1)) std::swap(c.a, c.b);
      if (Confronta(c.a, c.b).empty()) continue;
      ++errori;
      const auto [a, b] = Riduci(c.a, c.b);
      ADD_FAILURE() << nome << " coppia " << k << ": " << Confronta(a, b) << "\n  A = " << Testo(a) << "\n  B = " << Testo(b);
    }
  }
}

TEST(ConfrontoPoligoni, CasiNoti) {
  struct Caso {
    const char* nome;
    cPoligono a, b;
    std::vector<std::vector<PointR>> intersezione, differenza;  // pieces as given
    double areaDifferenza;  // >= 0: one piece of this area, the others checked against the reference only
  };
  const cPoligono Q(0, 0, 2, 2);
  const Caso casi[] = {
      {"triangoli con un vertice comune",
       Da({{1.266529, 1.541210}, {-1.946879, 0.378091}, {1.554782, -0.451054}}),
       Da({{0.539625, 1.217381}, {-0.501595, -1.609778}, {1.554782, -0.451054}}),
       {},
       {},
       2.29835},
      {"lato comune, B fuori", Q, Da({{0, 0}, {1, -1}, {2, 0}}), {}, {Vertici(Q)}, -1},
      {"lato in parte comune, B fuori", Q, cPoligono(1, -1, 3, 0), {}, {Vertici(Q)}, -1},
      {"lati di base collineari",
       Q,
       cPoligono(1, 0, 3, 1),
       {{{2, 0}, {2, 1}, {1, 1}, {1, 0}}},
       {{{1, 0}, {1, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 0}}},
       -1},
      {"A inscritto in B: si toccano negli angoli", Q, Da({{1, -1}, {3, 1}, {1, 3}, {-1, 1}}), {Vertici(Q)}, {}, -1},
      // B touches A's outline only at A's corner: one piece through that corner twice.
      {"B dentro A, un vertice comune",
       cPoligono(0, 0, 4, 4),
       Da({{0, 0}, {2, 1}, {1, 2}}),
       {{{0, 0}, {2, 1}, {1, 2}}},
       {{{4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 2}, {2, 1}, {0, 0}}},
       -1},
      {"concio con la sommità sul profilo dello strato",
       cPoligono(2, -1, 3, 1),
       Da({{0, -3}, {5, -3}, {5, 1}, {3, 1}, {2, 1}, {0, 1}}),
       {Vertici(cPoligono(2, -1, 3, 1))},
       {},
       -1},
      {"punta di B a un miliardesimo dal lato di A",
       Q,
       Da({{1, 2 - 1e-9}, {1.5, 3}, {0.5, 3}}),
       {},
       {},
       4.0},
      {"A vuoto", cPoligono(), Q, {}, {}, -1},
      {"B vuoto", Q, cPoligono(), {}, {Vertici(Q)}, -1},
  };
  for (const Caso& c : casi) {
    const std::vector<cPoligono> inter = IntersezionePoligoni(c.a, c.b), diff = DifferenzaPoligoni(c.a, c.b);
    std::vector<std::vector<PointR>> vi, vd;
    for (const cPoligono& p : inter) vi.push_back(Vertici(p));
    for (const cPoligono& p : diff) vd.push_back(Vertici(p));
    EXPECT_EQ(ListaIntersezionePoligoni(c.a, c.b).Numero(), static_cast<int>(inter.size())) << c.nome;
    EXPECT_EQ(ListaDifferenzaPoligoni(c.a, c.b).Numero(), static_cast<int>(diff.size())) << c.nome;
    if (c.areaDifferenza < 0) {
      EXPECT_EQ(vi, c.intersezione) << c.nome;
      EXPECT_EQ(vd, c.differenza) << c.nome;
    } else {
      EXPECT_NEAR(AreaTotale(diff), c.areaDifferenza, 1e-5) << c.nome;
      EXPECT_EQ(diff.size(), 1u) << c.nome;
    }
    if (c.a.NumeroVertici() >= 3 && c.b.NumeroVertici() >= 3) { EXPECT_EQ(Confronta(c.a, c.b), "") << c.nome; }
  }
}

// Outlines that pass twice through a vertex, as pieces that pinch come out:
// they go back into the operations unharmed.
TEST(ConfrontoPoligoni, IngressiCheSiToccanoInUnVertice) {
  const cPoligono buco = Da({{4, 0}, {4, 4}, {0, 4}, {0, 0}, {1, 2}, {2, 1}, {0, 0}});
  const cPoligono lobo = Da({{3, 3}, {2, 3}, {2, 2}, {3, 3}, {-2, 5}, {1, -2}});
  const std::pair<cPoligono, cPoligono> coppie[] = {
      {buco, cPoligono(-1, -1, 1.5, 1.5)},
      {cPoligono(-1, -1, 1.5, 1.5), buco},
      {buco, Da({{0, 0}, {2, 1}, {1, 2}})},
      {lobo, Da({{1, 2}, {0, 2}, {-1, -4}})},
      {lobo, cPoligono(2, 2, 3, 4)},
  };
  for (const auto& [a, b] : coppie) EXPECT_EQ(Confronta(a, b), "") << "A = " << Testo(a) << "\nB = " << Testo(b);
}

// Cuts by a line and by a strip along an edge of the other polygon of each
// pair: the line often runs through vertices or along edges. The parts may
// hold zero-width bridges along the line, so only their area is compared.
TEST(ConfrontoPoligoni, TagliConRetteEStrisce) {
  const std::pair<const char*, std::function<Coppia(Caso&)>> tipi[] = {
      {"vertici condivisi", VerticiCondivisi}, {"griglie intere", GriglieIntere}, {"concio e strato", ConcioEStrato}};
  const int n = CoppiePerTipo();
  for (const auto& [nome, genera] : tipi) {
    Caso g(7);
    int errori = 0;
    for (int k = 0; k < n && errori < 3; ++k) {
      const Coppia c = genera(g);
      const int i = I(g, 0, c.b.NumeroVertici() - 1);
      const PointR p1 = *c.b[i], p2 = c.b.VerticeSuccessivo(i);
      const PointR d = (p2 - p1).Versore(), sinistra(-d.y, d.x);
      const double larghezza = I(g, 0, 1) ? 100.0 : U(g, 0.1, 3.0);
      const cPoligono fascia = Da({p1 - d * 100.0, p1 + d * 100.0, p1 + d * 100.0 + sinistra * larghezza,
                                   p1 - d * 100.0 + sinistra * larghezza});
      const double atteso = AreaRiferimento(c.a, fascia, ClipperLib::ctIntersection);
      const double area = larghezza == 100.0 ? c.a.TagliaConRetta(p1, p2).Area() : c.a.TagliaStriscia(p1, p2, larghezza).Area();
      if (std::fabs(area - atteso) <= 1e-7 * c.a.Area()) continue;
      ++errori;
      ADD_FAILURE() << nome << " coppia " << k << ": area " << area << " invece di " << atteso << " (larghezza " << larghezza
                    << ")\n  A = " << Testo(c.a) << "\n  retta da " << p1.x << ", " << p1.y << " a " << p2.x << ", " << p2.y;
    }
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
