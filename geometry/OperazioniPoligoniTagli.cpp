// cPoligono: pieces of segments inside the polygon, splits along chords and
// between vertices, cuts by lines, strips, rectangles and open polylines.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

#include "geometry/ArrayUtil.h"
#include "geometry/Coordinate.h"
#include "geometry/Intersezioni.h"
#include "geometry/LPointR.h"
#include "geometry/OperazioniPoligoni.h"
#include "geometry/Poligono.h"
#include "geometry/PoligonoInterno.h"
#include "geometry/Segmento.h"
#include "geometry/StrisceVerticali.h"
#include "geometry/TQVRect.h"

namespace {

// Distance from a line below which a vertex counts as on it.
constexpr double TOLL_SULLA_RETTA = 1e-8;
// How far beyond its abscissae an edge is offered to the vertical strips.
constexpr double MARGINE_STRISCE = 1e-6;
// Beyond this distance from a strip's side no crossing of that side can lie
// within TOLL_FUSIONE_PUNTI of a vertex: the tolerance, with room for rounding.
constexpr double FASCIA_INCROCI = 4.0 * TOLL_FUSIONE_PUNTI;
// Vertices near one side of a strip that are compared on their own; more go the long way.
constexpr int VICINI_AI_LATI = 8;
// Above this many vertices, SenzaDoppiNePunte sorts them before comparing.
constexpr int VERTICI_ORDINATI = 16;
// From this many vertices on, an outline made of two runs in abscissa is merged, not sorted.
constexpr int VERTICI_FUSI = 48;
// Up to this many vertices SenzaDoppiNePunte sorts them without the heap.
constexpr int VERTICI_IN_PILA = 128;

double DistanzaSegnata(const PointR& p1, const PointR& p2, const PointR& p) {
  const double d = DistanzaDaRetta(p1, p2, p);
  return std::fabs(d) < TOLL_SULLA_RETTA ? 0.0 : d;
}

// Where edge a -> b, at signed distances da and db, crosses the line.
PointR Incrocio(const PointR& a, const PointR& b, double da, double db, const PointR& p1, const PointR& p2) {
  double x[2];
  // An edge too short for the line intersection still crosses: interpolate.
  PointR incrocio = a + (b - a) * (da / (da - db));
  if (IntersezioneRette(a.x, a.y, b.x, b.y, p1.x, p1.y, p2.x, p2.y, &x[0], &x[1])) incrocio = PointR(x[0], x[1]);
  return incrocio;
}

// The vertices on the left of (or on) the directed line, with the crossings
// of the edges that cross it, into `parte` with the closing rule.
void ParteASinistra(const cPoligono& p, const PointR& p1, const PointR& p2, cPoligono& parte) {
  const int n = p.NumeroVertici();
  if (n == 0) return;
  const double d0 = DistanzaSegnata(p1, p2, *p[0]);
  double da = d0;
  for (int i = 0; i < n; ++i) {
    const PointR& a = *p[i];
    const PointR b = p.VerticeSuccessivo(i);
    const double db = i + 1 < n ? DistanzaSegnata(p1, p2, b) : d0;
    if (da >= 0.0) parte.AggiungiVertice(a, 1);
    if (da * db < 0.0) parte.AggiungiVertice(Incrocio(a, b, da, db, p1, p2), 1);
    da = db;
  }
}

using Punto = std::array<double, 2>;

// The n vertices into o in order of abscissa, when from the leftmost one they
// run to the right and then back to it: the run there and the run back,
// merged. False, o untouched, for any other outline.
bool FondiCorse(const PointR* v, int n, Punto* o) {
  int i0 = 0;
  for (int i = 1; i < n; ++i)
    if (v[i].x < v[i0].x) i0 = i;
  auto q = [&](int k) -> const PointR& { return v[i0 + k < n ? i0 + k : i0 + k - n]; };
  int cima = 0;
  while (cima + 1 < n && q(cima + 1).x >= q(cima).x) ++cima;
  for (int k = cima; k + 1 < n; ++k)
    if (q(k + 1).x > q(k).x) return false;
  // Forwards from the leftmost vertex to the top, and backwards from it to just after the top.
  int a = 0, b = n - 1, k = 0;
  while (a <= cima && b > cima) {
    const PointR& p = q(b).x < q(a).x ? q(b--) : q(a++);
    o[k++] = {p.x, p.y};
  }
  for (; a <= cima; ++a) o[k++] = {q(a).x, q(a).y};
  for (; b > cima; --b) o[k++] = {q(b).x, q(b).y};
  return true;
}

// Two of the n vertices within TOLL_FUSIONE_PUNTI (with SenzaDoppiNePunte's
// margin), compared in order of abscissa, each only with those whose
// abscissa is near enough for the same test to hold (twice the tolerance
// leaves room for rounding). Out of line: most outlines are small.
[[gnu::noinline]] bool DoppiOrdinati(const PointR* v, int n, double vicini) {
  // The outline of a slip surface fits on the stack, left uninitialised.
  std::array<Punto, VERTICI_IN_PILA> pila;
  std::vector<Punto> grande;
  Punto* o = pila.data();
  if (n > VERTICI_IN_PILA) {
    grande.resize(static_cast<size_t>(n));
    o = grande.data();
  }
  // A long outline that runs to the right and back (a circle's mass) is
  // merged, any other sorted. Ties may come in either order: the pairs
  // compared are the same.
  if (n < VERTICI_FUSI || !FondiCorse(v, n, o)) {
    for (int i = 0; i < n; ++i) o[i] = {v[i].x, v[i].y};
    std::sort(o, o + n, [](const Punto& a, const Punto& b) { return a[0] < b[0]; });
  }
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n && o[j][0] - o[i][0] < 2.0 * TOLL_FUSIONE_PUNTI; ++j) {
      const double dx = o[i][0] - o[j][0], dy = o[i][1] - o[j][1];
      if (dx * dx + dy * dy < vicini) return true;
    }
  return false;
}

// Squared distance below which two vertices are taken as one, with a margin.
constexpr double VICINI = TOLL_FUSIONE_PUNTI * TOLL_FUSIONE_PUNTI * (1.0 + 1e-9);

// No two of the n vertices within TOLL_FUSIONE_PUNTI.
bool SenzaDoppi(const PointR* v, int n) {
  // Many vertices are compared in order of abscissa; an abscissa that is not
  // a number has no order.
  const bool ordinabili = n > VERTICI_ORDINATI && std::none_of(v, v + n, [](const PointR& q) { return std::isnan(q.x); });
  if (ordinabili) return !DoppiOrdinati(v, n, VICINI);
  for (int i = 0; i < n; ++i)
    for (int j = i + 1; j < n; ++j)
      if ((v[i] - v[j]).ModuloQuadro() < VICINI) return false;
  return true;
}

// No two consecutive edges of the n vertices anywhere near opposite.
bool SenzaPunte(const PointR* v, int n) {
  if (n == 0) return true;
  // Edge i runs from vertex i to i + 1: each is worked out once, for both its
  // corners, and its length only at a corner that turns back.
  PointR a = v[n > 1 ? 1 : 0] - v[0];
  for (int i = 0; i < n; ++i) {
    const int i1 = i + 1 < n ? i + 1 : 0, i2 = i1 + 1 < n ? i1 + 1 : 0;
    const PointR b = v[i2] - v[i1];
    if (a.x * b.x + a.y * b.y < 0.0) {
      const double vettoriale = a.x * b.y - a.y * b.x;
      if (vettoriale * vettoriale <= 1e-12 * a.ModuloQuadro() * b.ModuloQuadro()) return false;
    }
    a = b;
  }
  return true;
}

// SenzaDoppi for a strip cut from an outline without two such vertices: its
// vertices are the outline's own, far enough apart, and crossings of its two
// sides, so a double can only lie near a side, with a vertex near the same
// side. Each side's few vertices are compared among themselves.
bool SenzaDoppiStriscia(const cPoligono& s, double xSinistra, double xDestra) {
  const int n = s.NumeroVertici();
  const PointR* v = s.Vertici();
  if (!(std::fabs(xDestra - xSinistra) > 2.0 * FASCIA_INCROCI)) return SenzaDoppi(v, n);
  // Left uninitialised: only the vertices copied in are read.
  struct Punto {
    double x, y;
  };
  Punto sinistra[VICINI_AI_LATI], destra[VICINI_AI_LATI];
  int ns = 0, nd = 0;
  for (int i = 0; i < n; ++i) {
    const PointR& q = v[i];
    if (std::fabs(q.x - xSinistra) < FASCIA_INCROCI) {
      if (ns == VICINI_AI_LATI) return SenzaDoppi(v, n);
      sinistra[ns++] = {q.x, q.y};
    } else if (std::fabs(q.x - xDestra) < FASCIA_INCROCI) {
      if (nd == VICINI_AI_LATI) return SenzaDoppi(v, n);
      destra[nd++] = {q.x, q.y};
    }
  }
  auto senza = [](const Punto* p, int m) {
    for (int i = 0; i < m; ++i)
      for (int j = i + 1; j < m; ++j) {
        const double dx = p[i].x - p[j].x, dy = p[i].y - p[j].y;
        if (dx * dx + dy * dy < VICINI) return false;
      }
    return true;
  };
  return senza(sinistra, ns) && senza(destra, nd);
}

}  // namespace

// True when EliminaPunte would find nothing to remove: no two vertices
// within TOLL_FUSIONE_PUNTI and no two consecutive edges anywhere near
// opposite (unit directions with a product of exactly -1 are parallel to
// within about 1e-8). Without a square root, with a margin on both tests.
bool SenzaDoppiNePunte(const cPoligono& p) {
  return SenzaDoppi(p.Vertici(), p.NumeroVertici()) && SenzaPunte(p.Vertici(), p.NumeroVertici());
}

namespace {

// One strip between two vertical lines: the two cuts of TagliaStriscia (the
// right line first, then the left one) made edge by edge, without the
// polygon between them.
// A directed line whose unit direction is worked out once: the distances
// are DistanzaSegnata's to the bit, without its square root and divisions.
struct RettaOrientata {
  PointR a, u;
  RettaOrientata() = default;
  RettaOrientata(const PointR& p1, const PointR& p2) : a(p1), u((p2 - p1).Versore()) {}
  RettaOrientata(const PointR& p1, const PointR& versore, int) : a(p1), u(versore) {}
  double Distanza(const PointR& p) const {
    const double d = u.x * (p.y - a.y) - u.y * (p.x - a.x);
    return std::fabs(d) < std::max(TOLL_SU_RETTA, TOLL_SULLA_RETTA) ? 0.0 : d;
  }
};

struct StrisciaVerticale {
  PointR d1, d2;  // right line, upwards: its left is the strip's side
  PointR s1, s2;  // left line, downwards
  RettaOrientata destra, sinistra;
  // The strip is written over the vertices the polygon held before, so that
  // its room serves again; the first `usati` of them are the strip's.
  cPoligono* parte = nullptr;
  int usati = 0;
  // Where each of the first vertices came from: the index of the outline's
  // vertex, or -1 for a crossing. `fontiNote` false once they are not known
  // (too many vertices, or the closing rule took a hand).
  static constexpr int FONTI = 32;
  bool fontiNote = true;
  int fonti[FONTI];

  // AggiungiVertice with the closing rule, whose square root only a point
  // near the first vertex needs; `fonte` as in fonti.
  void Aggiungi(const PointR& p, int fonte) {
    constexpr double vicino = TOLL_CHIUSURA * TOLL_CHIUSURA * (1.0 + 1e-9);
    const bool forseChiude = usati > 0 && (p - parte->PrimoVertice()).ModuloQuadro() < vicino;
    if (forseChiude) {
      Tronca();
      parte->AggiungiVertice(p, 1);
      usati = parte->NumeroVertici();
      fontiNote = false;
      return;
    }
    if (usati < FONTI)
      fonti[usati] = fonte;
    else
      fontiNote = false;
    if (usati < parte->NumeroVertici()) {
      *(*parte)[usati++] = p;
    } else {
      parte->AggiungiVertice(p, 0);
      ++usati;
    }
  }

  // The vertices left from before go, the last first: the room stays.
  void Tronca() {
    for (int n = parte->NumeroVertici(); n > usati; --n) parte->RimuoviVertice(n - 1);
  }

  // A point of the right cut and the next one: the left cut keeps it and adds the crossing.
  void Sinistra(const PointR& p, int fonte, const PointR& q) {
    const double dp = sinistra.Distanza(p), dq = sinistra.Distanza(q);
    if (dp >= 0.0) Aggiungi(p, fonte);
    if (dp * dq < 0.0) Aggiungi(Incrocio(p, q, dp, dq, s1, s2), -1);
  }

  // Edge a -> b of the outline, a its vertex i.
  void Lato(const PointR& a, const PointR& b, int i) {
    const double da = destra.Distanza(a), db = destra.Distanza(b);
    const bool attraversa = da * db < 0.0;
    const PointR c = attraversa ? Incrocio(a, b, da, db, d1, d2) : PointR();
    if (da >= 0.0) {
      // The right cut goes on to b, or to the crossing; past a point on
      // the right line it runs along that line, which the left cut keeps whole.
      if (db >= 0.0)
        Sinistra(a, i, b);
      else if (attraversa)
        Sinistra(a, i, c);
      else if (sinistra.Distanza(a) >= 0.0)
        Aggiungi(a, i);
      if (attraversa) Aggiungi(c, -1);
    } else if (attraversa) {
      Sinistra(c, -1, b);
    }
  }

  // SenzaPunte over the strip, for an outline of m vertices without spikes:
  // a corner between two whole edges of the outline is one of its own
  // corners, worked out alike, so only the corners beside a crossing (or a
  // vertex dropped between two kept ones) are looked at.
  bool SenzaPunteDaContorno(int m) const {
    const PointR* v = parte->Vertici();
    const int n = parte->NumeroVertici();
    if (!fontiNote || n < 4 || n > FONTI) return SenzaPunte(v, n);
    auto seguente = [m](int f, int g) { return f >= 0 && g >= 0 && g == (f + 1 == m ? 0 : f + 1); };
    for (int j = 0; j < n; ++j) {
      const int i = j > 0 ? j - 1 : n - 1, k = j + 1 < n ? j + 1 : 0;
      if (seguente(fonti[i], fonti[j]) && seguente(fonti[j], fonti[k])) continue;
      const PointR a = v[j] - v[i], b = v[k] - v[j];
      if (a.x * b.x + a.y * b.y < 0.0) {
        const double vettoriale = a.x * b.y - a.y * b.x;
        if (vettoriale * vettoriale <= 1e-12 * a.ModuloQuadro() * b.ModuloQuadro()) return false;
      }
    }
    return true;
  }
};

}  // namespace

cPoligono cPoligono::TagliaConRetta(const PointR& p1, const PointR& p2, cPoligono* destra) const {
  cPoligono sinistra;
  ParteASinistra(*this, p1, p2, sinistra);
  if (destra) {
    destra->Svuota();
    ParteASinistra(*this, p2, p1, *destra);
  }
  return sinistra;
}

cPoligono cPoligono::TagliaStriscia(const PointR& p1, const PointR& p2, double d) const {
  cPoligono sinistra = TagliaConRetta(p1, p2);
  if (sinistra.Vuoto()) return sinistra;
  const PointR n = (p2 - p1).Normale();
  const PointR q1 = p1 - n * d, q2 = p2 - n * d;
  cPoligono striscia = sinistra.TagliaConRetta(q2, q1);
  striscia.EliminaPunte();
  if (striscia.NumeroVertici() < 3) striscia.Svuota();
  return striscia;
}

void TagliaStrisceVerticali(const cPoligono& p, double x0, double w, double basso, double alto,
                            std::vector<cPoligono>& strisce, bool senzaDoppiNePunte) {
  thread_local std::vector<cPoligono*> parti;
  parti.clear();
  for (cPoligono& s : strisce) parti.push_back(&s);
  TagliaStrisceVerticali(p, x0, w, basso, alto, parti, senzaDoppiNePunte);
}

void TagliaStrisceVerticali(const cPoligono& p, double x0, double w, double basso, double alto,
                            std::span<cPoligono* const> strisce, bool senzaDoppiNePunte) {
  const int n = static_cast<int>(strisce.size());
  thread_local std::vector<StrisciaVerticale> tagli;
  tagli.clear();
  tagli.reserve(strisce.size());
  double x = x0;
  // The sides of all strips mostly run the same way: a direction is worked
  // out again only when its difference of points is not the last one's.
  struct Direzione {
    PointR differenza, risultato;
    bool fatta = false;
    const PointR& Di(const PointR& d, PointR (PointR::*f)() const) {
      if (!fatta || !Uguali(d, differenza)) {
        differenza = d;
        risultato = (d.*f)();
        fatta = true;
      }
      return risultato;
    }
    static bool Uguali(const PointR& a, const PointR& b) {
      return std::bit_cast<uint64_t>(a.x) == std::bit_cast<uint64_t>(b.x) &&
             std::bit_cast<uint64_t>(a.y) == std::bit_cast<uint64_t>(b.y);
    }
  } normale, destra, sinistra;
  for (int k = 0; k < n; ++k) {
    // The lines of TagliaStriscia({x + w, basso}, {x + w, alto}, w).
    StrisciaVerticale& t = tagli.emplace_back();
    t.d1 = {x + w, basso};
    t.d2 = {x + w, alto};
    const PointR nw = normale.Di(t.d2 - t.d1, &PointR::Normale) * w;
    t.s1 = t.d2 - nw;
    t.s2 = t.d1 - nw;
    t.destra = RettaOrientata(t.d1, destra.Di(t.d2 - t.d1, &PointR::Versore), 0);
    t.sinistra = RettaOrientata(t.s1, sinistra.Di(t.s2 - t.s1, &PointR::Versore), 0);
    // A new polygon's fields; the vertices are written over.
    t.parte = strisce[static_cast<size_t>(k)];
    if (t.parte->ConDati()) t.parte->Svuota();
    t.parte->tipoAngoli = 0;
    t.parte->soloConcavi = 1;
    t.parte->raggioAngoli = 0.0;
    t.parte->evidenziato = 0;
    x += w;
  }
  const int m = p.NumeroVertici();
  const PointR* vertici = p.Vertici();
  if (n == 0 || m == 0 || !(w > 0.0)) {
    for (cPoligono* s : strisce) s->Svuota();
    return;
  }
  // Each edge is cut only by the strips its abscissae reach, with a margin
  // well above the tolerance of the lines and the drift of their abscissae.
  // The strip of an abscissa, -1 before the first (or not a number), n after
  // the last: floor of the quotient, which truncation gives from 0 up.
  auto striscia = [&](double xv) {
    const double k = (xv - x0) / w;
    return !(k >= 0.0) ? -1 : k > n ? n : static_cast<int>(k);
  };
  for (int i = 0; i < m; ++i) {
    const PointR& a = vertici[i];
    const PointR& b = vertici[i + 1 < m ? i + 1 : 0];
    const int primo = std::max(striscia(std::min(a.x, b.x) - MARGINE_STRISCE), 0);
    const int ultimo = std::min(striscia(std::max(a.x, b.x) + MARGINE_STRISCE), n - 1);
    for (int k = primo; k <= ultimo; ++k) tagli[static_cast<size_t>(k)].Lato(a, b, i);
  }
  // The outline's own vertices are checked for doubles once, not in every strip.
  const bool distinti = senzaDoppiNePunte || SenzaDoppi(vertici, m);
  for (StrisciaVerticale& t : tagli) {
    t.Tronca();
    cPoligono& s = *t.parte;
    const PointR* v = s.Vertici();
    const int k = s.NumeroVertici();
    const bool senza = distinti ? SenzaDoppiStriscia(s, t.s1.x, t.d1.x) : SenzaDoppi(v, k);
    if (!senza || !(senzaDoppiNePunte ? t.SenzaPunteDaContorno(m) : SenzaPunte(v, k))) s.EliminaPunte();
    if (s.NumeroVertici() < 3) s.Svuota();
  }
}

cPoligono cPoligono::TagliaRettangolo(const TQVRect& r, double areaMinima) const {
  const double xmin = r.altoSinistra.x, xmax = r.bassoDestra.x;
  const double ymin = r.bassoDestra.y, ymax = r.altoSinistra.y;
  cPoligono s = TagliaStriscia({xmin, ymin}, {xmax, ymin}, ymax - ymin);
  s = s.TagliaStriscia({xmax, ymin}, {xmax, ymax}, xmax - xmin);
  if (s.NumeroVertici() < 3 || s.Area() < areaMinima) s.Svuota();
  return s;
}

int cPoligono::LatoRetta(const PointR& p1, const PointR& p2) const {
  double minimo = NESSUNO, massimo = -NESSUNO;
  for (const PointR& p : vertici_) {
    const double d = DistanzaSegnata(p1, p2, p);
    minimo = std::min(minimo, d);
    massimo = std::max(massimo, d);
    if (minimo * massimo < 0.0) return 0;
  }
  if (minimo > 0.0 || massimo > 0.0) return 1;
  if (minimo < 0.0 || massimo < 0.0) return -1;
  return -2;
}

std::vector<cPoligono> cPoligono::DividiTraVertici(int i, int j) const {
  const int n = NumeroVertici();
  std::vector<cPoligono> parti(2);
  for (int k = 0; k < 2; ++k) {
    int v = k == 0 ? i : j;
    const int fine = k == 0 ? j : i;
    parti[static_cast<size_t>(k)].AggiungiVertice(vertici_[static_cast<size_t>(v)], 1);
    while (v != fine) {
      v = (v + 1) % n;
      parti[static_cast<size_t>(k)].AggiungiVertice(vertici_[static_cast<size_t>(v)], 1);
    }
  }
  return parti;
}

std::vector<cSegmento> cPoligono::SegmentiInterni(const PointR& a, const PointR& b, int retta) const {
  PointR a1 = a, b1 = b;
  if (retta) EstendiSegmento(&a1, &b1);
  std::vector<PointR> punti;
  IntersezioniSegmento(a1, b1, &punti, 0);
  if (!retta) {
    const bool conA = PuntoInterno(a1, 1) != 0, conB = PuntoInterno(b1, 1) != 0;
    if (conA) punti.insert(punti.begin(), a1);
    if (conB) punti.push_back(b1);
    if (conA || conB) poligono_interno::UnisciPuntiVicini(punti);
  }
  std::vector<cSegmento> pezzi;
  for (size_t k = 0; k + 1 < punti.size(); ++k) {
    if (PuntoInterno((punti[k] + punti[k + 1]) * 0.5, 1)) pezzi.emplace_back(punti[k], punti[k + 1]);
  }
  return pezzi;
}

LPointR cPoligono::PuntiMediInterni(const cSegmento& s, int retta) const {
  LPointR medi;
  for (const cSegmento& pezzo : SegmentiInterni(s.A, s.B, retta)) medi.Aggiungi(pezzo.PuntoMedio());
  return medi;
}

std::vector<cPoligono> cPoligono::DividiConSegmento(const PointR& a, const PointR& b, int retta) {
  const std::vector<cSegmento> pezzi = SegmentiInterni(a, b, retta);
  if (pezzi.empty()) return {};
  const cSegmento ab(a, b);
  const cSegmento* corda = &pezzi.front();
  if (pezzi.size() >= 2) {
    for (const cSegmento& s : pezzi) {
      if (s.ContieneConcorde(ab)) {
        corda = &s;
        break;
      }
    }
  }
  InserisciPuntoSuLato(corda->A);
  InserisciPuntoSuLato(corda->B);
  const int i = CercaVertice(corda->A), j = CercaVertice(corda->B);
  // An end beside every edge could not be put onto the outline: no split.
  if (i < 0 || j < 0) return {};
  return DividiTraVertici(i, j);
}

cPoligono cPoligono::TagliaConSegmento(const PointR& a, const PointR& b, cPoligono* secondo) const {
  std::vector<PointR> punti;
  const int k = IntersezioniSegmento(a, b, &punti, 0);
  if (k == 0) return {};
  cPoligono copia(*this);
  if (k == 1) {
    copia.InserisciPuntoSuLato(punti.front());
    return copia;
  }
  std::vector<cPoligono> parti = copia.DividiConSegmento(a, b, 0);
  if (parti.size() != 2) return {};
  if (secondo) *secondo = std::move(parti[1]);
  return std::move(parti[0]);
}

std::vector<cPoligono> cPoligono::ParteSottoLinea(const PointR* punti, int n) const {
  if (n < 2) return {};
  const PointR m = Minimo(), mm = Massimo();
  const PointR f = punti[0], u = punti[n - 1];
  const PointR e(2.0 * std::max({std::fabs(u.x - m.x), std::fabs(f.x - m.x), std::fabs(u.x - mm.x), std::fabs(f.x - mm.x)}),
                 2.0 * std::max({std::fabs(u.y - m.y), std::fabs(f.y - m.y), std::fabs(u.y - mm.y), std::fabs(f.y - mm.y)}));
  // The polyline with its ends carried beyond the polygon along the end directions.
  std::vector<PointR> p(punti, punti + n);
  p[0] = f - (p[1] - f).Versore() * e.x;
  p[static_cast<size_t>(n - 1)] = u + (u - p[static_cast<size_t>(n - 2)]).Versore() * e.x;

  // The region under it: back along the polyline, then down on its right.
  cPoligono sotto;
  for (int i = n - 1; i >= 0; --i) sotto.AggiungiVertice(p[static_cast<size_t>(i)], 1);
  const PointR& ultimo = p[static_cast<size_t>(n - 1)];
  const PointR e1 = ultimo + (ultimo - p[static_cast<size_t>(n - 2)]).Normale() * e.y;
  const PointR e0 = p[0] + (p[1] - p[0]).Normale() * e.y;
  PointR x;
  if (IntersezioneSegmenti(ultimo, e1, p[0], e0, &x) == 3) {
    sotto.AggiungiVertice(x, 1);
  } else {
    sotto.AggiungiVertice(e0, 1);
    sotto.AggiungiVertice(e1, 1);
  }
  return IntersezionePoligoni(*this, sotto);
}
