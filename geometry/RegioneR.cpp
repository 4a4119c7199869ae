/*
 * Classifies points against a polygon outline. The constructor measures the bounding box and
 * settles convexity; PuntoInterno then rejects points outside the box and picks the edge-by-edge
 * test or the chord test. The chord test looks for p on the boundary first, then asks
 * CordaPerPunto for sorted crossings that pair up into inside stretches. Large non-convex outlines
 * can use an index built on first use, so const tests write to shared mutable buffers and must not
 * run concurrently on one region.
 */
#include "geometry/RegioneR.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "geometry/ArrayUtil.h"
#include "geometry/Coordinate.h"
#include "geometry/Intersezioni.h"
#include "geometry/Numerica.h"
#include "geometry/PoligonoIndice.h"

namespace {

// Chord directions tried: the distinct lines through the point over a half turn.
constexpr int DIREZIONI_CORDA = 100;
// Ints hold coordinates at a thousandth only below this magnitude.
constexpr double LIMITE_INTERO = 2147483647.0;

// True when the outline turns left or goes straight on at every vertex and
// winds exactly once: then it is convex and every vertex lies on the left of
// every edge line, so the full vertex-against-edge test need not run.
bool ConvessoCertamente(const PointR* v, int n) {
  int lati = 0;
  double giro = 0.0;
  PointR primo, precedente;
  auto svolta = [&](const PointR& a, const PointR& b) {
    const double c = ProdottoVettoriale(a, b), s = ProdottoScalare(a, b);
    if (c < 0.0 || (c == 0.0 && s < 0.0)) return false;
    giro += std::atan2(c, s);
    return true;
  };
  for (int i = 0; i < n; ++i) {
    const PointR& a = v[i];
    const PointR& b = v[(i + 1) % n];
    if (PuntiCoincidenti(a, b)) continue;
    const PointR d = b - a;
    if (lati == 0) {
      primo = d;
    } else if (!svolta(precedente, d)) {
      return false;
    }
    precedente = d;
    ++lati;
  }
  // The turn from the last edge back to the first closes the sum. A square gives four turns of
  // π/2, 2π in all, and passes; a five-pointed star also turns left everywhere but sums to 4π and
  // fails.
  if (lati < 3 || !svolta(precedente, primo)) return false;
  return std::fabs(giro - 2.0 * std::numbers::pi) < 1e-6;
}

}  // namespace

namespace poligono_interno {

struct IndiceRegione {
  IndiceRiquadri lati;
  // The edges by their band of y alone, for the horizontal chord tried first.
  IndiceRiquadri fasce;
  IndiceRiquadri vertici;
  // Scratch list shared by the searches: the hits of one must be used up before the next search
  // starts.
  std::vector<int> trovati;
};

}  // namespace poligono_interno

using poligono_interno::Riquadro;

TQVRegionR::~TQVRegionR() = default;

const poligono_interno::IndiceRegione* TQVRegionR::Indice() const {
  // The attempt is recorded before the checks, so a refusal is final too: Indicizza has to be
  // called before the first chord test.
  if (indiceProvato_) return indice_.get();
  indiceProvato_ = true;
  if (!indicizzabile_ || convesso || nVertici < poligono_interno::sogliaIndice) return nullptr;
  auto indice = std::make_unique<poligono_interno::IndiceRegione>();
  std::vector<Riquadro> lati(static_cast<size_t>(nVertici)), fasce(static_cast<size_t>(nVertici)),
      punti(static_cast<size_t>(nVertici));
  for (int i = 0; i < nVertici; ++i) {
    const PointR& a = vertici[i];
    const PointR& b = vertici[(i + 1) % nVertici];
    // Wide enough for a point on the edge (PuntoSuSegmento) and for a chord
    // crossing that counts as on the edge (IntersezioneSegmenti).
    const double l = (b - a).Modulo();
    lati[static_cast<size_t>(i)] = Riquadro::DiSegmento(a, b, 1e-3 * l + 1e-8 + poligono_interno::MargineArrotondamento(a));
    const Riquadro& r = lati[static_cast<size_t>(i)];
    fasce[static_cast<size_t>(i)] = {0.0, r.ymin, 0.0, r.ymax};
    punti[static_cast<size_t>(i)] = Riquadro::DiSegmento(a, a, 0.0);
  }
  // Published only when all three are built; otherwise indice_ stays null and the callers scan the
  // vertices.
  if (indice->lati.Costruisci(std::move(lati)) && indice->fasce.Costruisci(std::move(fasce)) &&
      indice->vertici.Costruisci(std::move(punti)))
    indice_ = std::move(indice);
  return indice_.get();
}

bool TQVRegionR::VicinoAUnVertice(const PointR& p) const {
  const poligono_interno::IndiceRegione* indice = Indice();
  if (!indice) return IndicePunto(nVertici, vertici, p) >= 0;
  std::vector<int>& vicini = indice_->trovati;
  indice->vertici.Cerca(Riquadro::AttornoA(p, TOLL_TROVA_PUNTO + poligono_interno::MargineArrotondamento(p)), vicini);
  for (const int i : vicini)
    if (IndicePunto(1, vertici + i, p) >= 0) return true;
  return false;
}

bool TQVRegionR::IncrociIndicizzati(const PointR& p, const PointR& d, double r, std::vector<PointR>& incroci) const {
  const poligono_interno::IndiceRegione* indice = Indice();
  if (!indice) return false;
  // The chord's ends stand r from p; when every vertex is clearly nearer, no
  // end coincides with a vertex and only real crossings count.
  const double lontano = std::hypot(std::max(std::fabs(p.x - xmin), std::fabs(p.x - xmax)),
                                    std::max(std::fabs(p.y - ymin), std::fabs(p.y - ymax)));
  // For p inside the box, lontano is at most the diagonal, and CordaPerPunto passes r = 1.1
  // diagonals: a 30 by 40 box gives at most 50 against 55. The negated form also refuses a NaN.
  if (!(r > lontano + 1e-6)) return false;
  const PointR a = p - d * r, b = p + d * r;
  // A crossing counted on an edge lies in the edge's widened box, and on the
  // chord's line but for rounding.
  std::vector<int>& lati = indice_->trovati;
  const double e = poligono_interno::MargineArrotondamento(p);
  if (d.y == 0.0) {
    indice->fasce.Cerca({0.0, p.y - e, 0.0, p.y + e}, lati);
  } else {
    indice->lati.CercaLungoRetta(p, d, e, lati);
  }
  incroci.clear();
  for (const int i : lati) {
    PointR x;
    if (IntersezioneSegmenti(a, b, vertici[i], vertici[(i + 1) % nVertici], &x) == 3) incroci.push_back(x);
  }
  return true;
}

TQVRegionR::TQVRegionR(const PointR* v, int n) : nVertici(n), vertici(v) {
  for (int i = 0; i < n; ++i) {
    xmax = std::max(xmax, v[i].x);
    xmin = std::min(xmin, v[i].x);
    ymax = std::max(ymax, v[i].y);
    ymin = std::min(ymin, v[i].y);
  }
  convesso = Convesso();
}

// Three stages, cheapest first: neighbours can prove 0, ConvessoCertamente can prove 1, and only
// an outline still undecided pays for testing every vertex against every edge.
int TQVRegionR::Convesso() const {
  const int n = nVertici;
  const PointR* v = vertici;
  // A vertex on the right of its neighbouring edges settles it at once.
  for (int i = 0; i < n; ++i) {
    const int i1 = (i + 1) % n;
    if (PuntiCoincidenti(v[i], v[i1])) continue;
    for (const int j : {(i + 2) % n, (i + n - 1) % n}) {
      if (j != i && j != i1 && DistanzaDaRetta(v[i], v[i1], v[j]) < 0.0) return 0;
    }
  }
  if (ConvessoCertamente(v, n)) return 1;
  for (int i = 0; i < n; ++i) {
    const int i1 = (i + 1) % n;
    if (PuntiCoincidenti(v[i], v[i1])) continue;
    for (int j = 0; j < n; ++j) {
      if (j != i && j != i1 && DistanzaDaRetta(v[i], v[i1], v[j]) < 0.0) return 0;
    }
  }
  return 1;
}

bool TQVRegionR::FuoriIngombro(const PointR& p) const {
  const bool interi = std::fabs(xmax * 1000) < LIMITE_INTERO && std::fabs(ymax * 1000) < LIMITE_INTERO &&
                      std::fabs(xmin * 1000) < LIMITE_INTERO && std::fabs(ymin * 1000) < LIMITE_INTERO &&
                      std::fabs(p.x * 1000) < LIMITE_INTERO && std::fabs(p.y * 1000) < LIMITE_INTERO;
  // Compared in whole thousandths, so with xmax = 10 a point at x = 10.0004 gives 10000 against
  // 10000 and still goes on to the finer tests.
  if (interi) {
    const int x = Arrotonda(p.x, 1000), y = Arrotonda(p.y, 1000);
    return x > Arrotonda(xmax, 1000) || x < Arrotonda(xmin, 1000) || y < Arrotonda(ymin, 1000) ||
           y > Arrotonda(ymax, 1000);
  }
  return p.x * 1000 > xmax * 1000 || p.x * 1000 < xmin * 1000 || p.y * 1000 < ymin * 1000 ||
         p.y * 1000 > ymax * 1000;
}

int TQVRegionR::PuntoInterno(const PointR& p, int bordoInterno, int* suBordo) const {
  if (suBordo) *suBordo = 0;
  if (FuoriIngombro(p)) return 0;
  return convesso ? PuntoInternoConvesso(p, bordoInterno, suBordo) : PuntoInternoCorda(p, bordoInterno, suBordo);
}

// Inside a convex counter-clockwise outline p lies right of no edge, so the first edge with p on
// its right ends the search. The boundary check comes first on each edge, because a point within
// its tolerance may lie slightly on the right.
int TQVRegionR::PuntoInternoConvesso(const PointR& p, int bordoInterno, int* suBordo) const {
  for (int i = 0; i < nVertici; ++i) {
    const PointR& a = vertici[i];
    const PointR& b = vertici[(i + 1) % nVertici];
    if (PuntiCoincidenti(a, b)) continue;
    if (PuntoSuSegmento(a, b, p)) {
      if (suBordo) *suBordo = 1;
      return bordoInterno != 0;
    }
    if (DistanzaDaRetta(a, b, p) < 0.0) return 0;
  }
  return 1;
}

int TQVRegionR::PuntoInternoCorda(const PointR& p, int bordoInterno, int* suBordo) const {
  // Testing the start vertex alone is enough, since b starts the next edge; it also catches p on a
  // repeated vertex, whose edge has no length.
  auto sulBordo = [&](int i) {
    const PointR& a = vertici[i];
    const PointR& b = vertici[(i + 1) % nVertici];
    return PuntiCoincidenti(p, a) || (!PuntiCoincidenti(a, b) && PuntoSuSegmento(a, b, p));
  };
  bool bordo = false;
  if (const poligono_interno::IndiceRegione* indice = Indice()) {
    std::vector<int>& vicini = indice_->trovati;
    indice->lati.Cerca(Riquadro::AttornoA(p, poligono_interno::MargineArrotondamento(p)), vicini);
    for (const int i : vicini) bordo = bordo || sulBordo(i);
  } else {
    for (int i = 0; i < nVertici && !bordo; ++i) bordo = sulBordo(i);
  }
  if (bordo) {
    if (suBordo) *suBordo = 1;
    return bordoInterno != 0;
  }
  std::vector<PointR>& incroci = incroci_;
  int asse = 1;
  const int n = CordaPerPunto(p, incroci, &asse);
  if (n == 0) return 0;
  const int k = asse == 1 ? 0 : 1;
  if (p[k] * 1000 < incroci[0][k] * 1000 || p[k] * 1000 > incroci[n - 1][k] * 1000) return 0;
  if (n == 2) return 1;
  const int q = Arrotonda(p[k], 1000);
  // Along the chord the outline is entered at even positions and left at odd ones. With crossings
  // at 0, 2, 5 and 9 the inside stretches are 0 to 2 and 5 to 9: p at 6 gives 1, p at 3 gives 0.
  for (int i = 0; i + 1 < n; i += 2) {
    if (Arrotonda(incroci[i][k], 1000) <= q && q <= Arrotonda(incroci[i + 1][k], 1000)) return 1;
  }
  return 0;
}

int TQVRegionR::CordaPerPunto(const PointR& p, std::vector<PointR>& incroci, int* asse) const {
  const double r = 1.1 * std::hypot(xmax - xmin, ymax - ymin);
  for (int k = 0; k < DIREZIONI_CORDA; ++k) {
    const double t = k * std::numbers::pi / DIREZIONI_CORDA;
    const PointR d(std::cos(t), std::sin(t));
    const PointR a = p - d * r, b = p + d * r;
    if (!IncrociIndicizzati(p, d, r, incroci)) IntersezioniCorda(a, b, incroci);
    const int n = static_cast<int>(incroci.size());
    // A long enough chord through an inner point must cut the outline, so no crossing at all
    // settles p as outside without trying further directions.
    if (n == 0) return 0;
    // A line leaves a closed outline as often as it enters it, so an odd count cannot be paired
    // and another direction is tried.
    if (n % 2 != 0) continue;
    bool suVertice = false;
    for (const PointR& x : incroci) {
      // Two edges meet at a vertex, so a crossing there may be counted twice or merely touch the
      // outline, which would spoil the pairing even when the count is even.
      if (VicinoAUnVertice(x)) {
        suVertice = true;
        break;
      }
    }
    if (suVertice) continue;
    const bool lungoX = std::fabs(b.x - a.x) >= std::fabs(b.y - a.y);
    // Sorting on the axis where the chord is longer keeps the crossings apart; on a vertical chord
    // their x would be nearly equal.
    OrdinaPunti(incroci.data(), n, lungoX ? 0 : 1);
    *asse = lungoX ? 1 : 2;
    return n;
  }
  incroci.clear();
  return 0;
}

// Each edge adds at most one point. A chord end lying on a vertex takes precedence over a true
// crossing and is added by both edges that share the vertex, so it counts twice.
int TQVRegionR::IntersezioniCorda(const PointR& a, const PointR& b, std::vector<PointR>& incroci) const {
  incroci.clear();
  for (int i = 0; i < nVertici; ++i) {
    const PointR& v0 = vertici[i];
    const PointR& v1 = vertici[(i + 1) % nVertici];
    if (PuntiCoincidenti(b, v0)) {
      incroci.push_back(v0);
    } else if (PuntiCoincidenti(b, v1)) {
      incroci.push_back(v1);
    } else if (PuntiCoincidenti(a, v0)) {
      incroci.push_back(v0);
    } else if (PuntiCoincidenti(a, v1)) {
      incroci.push_back(v1);
    } else {
      PointR x;
      if (IntersezioneSegmenti(a, b, v0, v1, &x) == 3) incroci.push_back(x);
    }
  }
  return static_cast<int>(incroci.size());
}
