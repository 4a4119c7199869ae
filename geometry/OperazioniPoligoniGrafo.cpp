#include "geometry/OperazioniPoligoniGrafo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace poligono_interno {

namespace {

// A point of the other outline on an original edge, at parameter t.
struct Evento {
  int lato;
  double t;
  int punto;
};

// An edge of the graph between vertices lo < hi, with how many times each
// outline runs along it from lo to hi (negative: from hi to lo). Crossing it
// from its right to its left adds dA, dB to the windings.
struct Lato {
  int lo, hi, dA, dB;
};

// A piece of an original edge between two points on it; a: its index in A'
// (pieces of A only), else -1.
struct Pezzo {
  int lo, hi, dA, dB, a;
};

// A number growing with the angle of v, cheaper than atan2: 0 ... 4 round the circle.
double PseudoAngolo(const PointR& v) {
  const double s = std::fabs(v.x) + std::fabs(v.y);
  if (s == 0.0) return 0.0;
  const double r = v.y / s;  // -1 ... 1
  return v.x >= 0.0 ? (v.y >= 0.0 ? r : 4.0 + r) : 2.0 - r;
}

// Its arrays are kept from one operation to the next: a slip-surface search
// asks for thousands of them, and fresh memory every time costs more than the work.
class Grafo {
public:
  void Prepara(const cPoligono& a, const cPoligono& b) {
    na_ = a.NumeroVertici();
    nb_ = b.NumeroVertici();
    p_.clear();
    eventi_.clear();
    lati_.clear();
    codaA_.clear();
    p_.insert(p_.end(), a.Vertici(), a.Vertici() + na_);
    p_.insert(p_.end(), b.Vertici(), b.Vertici() + nb_);
    double m = 0.0;
    for (const PointR& v : p_) m = std::max({m, std::fabs(v.x), std::fabs(v.y)});
    eps_ = TOLL_VERTICE * std::max(1.0, 0.1 * m);
    radice_.resize(p_.size());
    for (size_t i = 0; i < radice_.size(); ++i) radice_[i] = static_cast<int>(i);
  }

  // Returns false when the outlines have no point in common (the graph falls apart).
  bool Costruisci() {
    Coincidenti();
    Incroci();
    Fondi();
    Lati();
    Stelle();
    return Facce();
  }

  std::vector<cPoligono> Risultato(const cPoligono& a, const cPoligono& b, Operazione op);

private:
  int Lato0(int poligono, int i) const { return poligono == 0 ? i : na_ + i; }
  int Fine(int lato) const {
    if (lato < na_) return (lato + 1) % na_;
    return na_ + (lato - na_ + 1) % nb_;
  }
  int Trova(int i) {
    while (radice_[static_cast<size_t>(i)] != i) {
      int& r = radice_[static_cast<size_t>(i)];
      r = radice_[static_cast<size_t>(r)];
      i = r;
    }
    return i;
  }
  // The lower index stays: an original vertex of A keeps its place over B's,
  // both over computed crossings.
  void Unisci(int i, int j) {
    i = Trova(i);
    j = Trova(j);
    if (i < j) radice_[static_cast<size_t>(j)] = i;
    else if (j < i) radice_[static_cast<size_t>(i)] = j;
  }
  const PointR& P(int i) const { return p_[static_cast<size_t>(i)]; }

  void Coincidenti();
  void Incroci();
  void Coppia(int la, int lb);
  // Vertex x against edge `lato`: merged with an end, or put on the edge, when within eps.
  bool Tocca(int x, int lato);
  void Fondi();
  void Lati();
  void Stelle();
  bool Facce();
  // The half-edges that bound the result (a face inside it on the left, one
  // outside on the right) into bordo_; how many, and how many of them run
  // along A or B in its own direction.
  struct Bordo {
    int lati = 0, diA = 0, diB = 0;
  };
  Bordo SegnaBordo(Operazione op);
  // The boundary joined into rings, each turning as sharp as the result allows.
  void Anelli();
  // The rings as outlines, in the order of A's vertices.
  std::vector<cPoligono> Pezzi(Operazione op);

  int Testa(int s) const {
    const Lato& l = lati_[static_cast<size_t>(s >> 1)];
    return (s & 1) ? l.lo : l.hi;
  }
  int Coda(int s) const { return Testa(s ^ 1); }
  // The next half-edge round the face on the left of s.
  int Seguente(int s) const { return seguente_[static_cast<size_t>(s)]; }

  int na_ = 0, nb_ = 0;
  double eps_ = 0.0;
  std::vector<PointR> p_;
  std::vector<int> radice_;
  std::vector<Evento> eventi_;
  std::vector<Lato> lati_;
  // For each sub-edge of A' in order: its half-edge (-1 when it vanished) and its start.
  std::vector<int> semiA_, codaA_;
  // Half-edges leaving each vertex, counter-clockwise: stella_[inizio_[v] ...
  // inizio_[v + 1]); half-edge s runs from Coda(s) to Testa(s), s ^ 1 back.
  std::vector<int> inizio_, stella_, seguente_;
  std::vector<int> faccia_;
  std::vector<int> wA_, wB_;
  // Scratch.
  std::vector<int> conta_, voci_, riempite_, visto_, dalA_, primo_, coda_, anello_, seguito_, giri_, inizioGiri_;
  std::vector<Pezzo> pezzi_;
  std::vector<std::pair<double, int>> ordine_;
  std::vector<double> area_;
  std::vector<char> bordo_, preso_, usato_, toccati_;
};

bool Grafo::Tocca(int x, int lato) {
  const PointR& p = P(lato);
  const PointR& q = P(Fine(lato));
  const PointR& v = P(x);
  const PointR d = q - p;
  const double l = d.Modulo();
  // Within eps of the line and no further than eps beyond an end is within
  // 2 eps of that end: merged with it, so no edge shorter than eps is made.
  if ((v - p).Modulo() <= 2.0 * eps_) {
    Unisci(x, lato);
    return true;
  }
  if ((v - q).Modulo() <= 2.0 * eps_) {
    Unisci(x, Fine(lato));
    return true;
  }
  if (l == 0.0) return false;
  const PointR w = v - p;
  const double t = ProdottoScalare(d, w) / l;
  if (t <= -eps_ || t >= l + eps_ || std::fabs(ProdottoVettoriale(d, w)) / l > eps_) return false;
  eventi_.push_back({lato, std::clamp(t / l, 0.0, 1.0), x});
  return true;
}

void Grafo::Coppia(int la, int lb) {
  const int a0 = la, a1 = Fine(la), b0 = lb, b1 = Fine(lb);
  const PointR &p = P(a0), &q = P(a1), &r = P(b0), &s = P(b1);
  if (std::max(p.x, q.x) + eps_ < std::min(r.x, s.x) || std::max(r.x, s.x) + eps_ < std::min(p.x, q.x) ||
      std::max(p.y, q.y) + eps_ < std::min(r.y, s.y) || std::max(r.y, s.y) + eps_ < std::min(p.y, q.y))
    return;
  // Ends on the other edge are taken as they are: no crossing is computed near them.
  bool tocca = Tocca(b0, la);
  tocca = Tocca(b1, la) || tocca;
  tocca = Tocca(a0, lb) || tocca;
  tocca = Tocca(a1, lb) || tocca;
  if (tocca) return;
  const PointR d = q - p, f = s - r;
  const double dr = ProdottoVettoriale(d, r - p), ds = ProdottoVettoriale(d, s - p);
  const double dp = ProdottoVettoriale(f, p - r), dq = ProdottoVettoriale(f, q - r);
  if (!((dr > 0.0 && ds < 0.0) || (dr < 0.0 && ds > 0.0))) return;
  if (!((dp > 0.0 && dq < 0.0) || (dp < 0.0 && dq > 0.0))) return;
  const double t = dp / (dp - dq), u = dr / (dr - ds);
  const int x = static_cast<int>(p_.size());
  p_.push_back(p + d * t);
  radice_.push_back(x);
  eventi_.push_back({la, t, x});
  eventi_.push_back({lb, u, x});
}

// Vertices that coincide within one outline (an outline passing twice through
// a point, as a piece that pinches does) become one vertex; between the two
// outlines the crossing search finds them.
void Grafo::Coincidenti() {
  ordine_.clear();
  for (int i = 0; i < na_ + nb_; ++i) ordine_.emplace_back(P(i).x, i);
  std::sort(ordine_.begin(), ordine_.end());
  for (size_t i = 0; i < ordine_.size(); ++i) {
    for (size_t j = i + 1; j < ordine_.size() && ordine_[j].first - ordine_[i].first <= eps_; ++j) {
      const int x = ordine_[i].second, y = ordine_[j].second;
      if ((x < na_) == (y < na_) && (P(x) - P(y)).Modulo() <= eps_) Unisci(x, y);
    }
  }
}

void Grafo::Incroci() {
  if (static_cast<int64_t>(na_) * nb_ <= 1024) {
    for (int i = 0; i < na_; ++i)
      for (int j = 0; j < nb_; ++j) Coppia(i, na_ + j);
    return;
  }
  // A grid over the common part of the two boxes: B's edges go into the
  // cells they may touch, A's edges meet those in their own cells.
  auto riquadro = [&](int da, int n, PointR& lo, PointR& hi) {
    lo = PointR(NESSUNO);
    hi = PointR(-NESSUNO);
    for (int i = da; i < da + n; ++i) {
      lo = PointR(std::min(lo.x, P(i).x), std::min(lo.y, P(i).y));
      hi = PointR(std::max(hi.x, P(i).x), std::max(hi.y, P(i).y));
    }
  };
  PointR alo, ahi, blo, bhi;
  riquadro(0, na_, alo, ahi);
  riquadro(na_, nb_, blo, bhi);
  const PointR lo(std::max(alo.x, blo.x) - eps_, std::max(alo.y, blo.y) - eps_);
  const PointR hi(std::min(ahi.x, bhi.x) + eps_, std::min(ahi.y, bhi.y) + eps_);
  if (lo.x > hi.x || lo.y > hi.y) return;
  const int g = std::clamp(static_cast<int>(std::sqrt(static_cast<double>(na_ + nb_))), 1, 512);
  const double cx = (hi.x - lo.x) / g, cy = (hi.y - lo.y) / g;
  auto celle = [&](int lato, int& x0, int& x1, int& y0, int& y1) {
    const PointR &p = P(lato), &q = P(Fine(lato));
    const double mx = std::min(p.x, q.x) - eps_, Mx = std::max(p.x, q.x) + eps_;
    const double my = std::min(p.y, q.y) - eps_, My = std::max(p.y, q.y) + eps_;
    if (Mx < lo.x || mx > hi.x || My < lo.y || my > hi.y) return false;
    auto cella = [&](double v, double o, double c) {
      return c > 0.0 ? std::clamp(static_cast<int>((v - o) / c), 0, g - 1) : 0;
    };
    x0 = cella(mx, lo.x, cx);
    x1 = cella(Mx, lo.x, cx);
    y0 = cella(my, lo.y, cy);
    y1 = cella(My, lo.y, cy);
    return true;
  };
  std::vector<int>& conta = conta_;
  conta.assign(static_cast<size_t>(g * g) + 1, 0);
  int x0, x1, y0, y1;
  for (int j = 0; j < nb_; ++j) {
    if (!celle(na_ + j, x0, x1, y0, y1)) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) ++conta[static_cast<size_t>(y * g + x) + 1];
  }
  for (size_t c = 1; c < conta.size(); ++c) conta[c] += conta[c - 1];
  std::vector<int>& voci = voci_;
  voci.resize(static_cast<size_t>(conta.back()));
  std::vector<int>& riempite = riempite_;
  riempite.assign(conta.begin(), conta.end() - 1);
  for (int j = 0; j < nb_; ++j) {
    if (!celle(na_ + j, x0, x1, y0, y1)) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) voci[static_cast<size_t>(riempite[static_cast<size_t>(y * g + x)]++)] = j;
  }
  std::vector<int>& visto = visto_;
  visto.assign(static_cast<size_t>(nb_), -1);
  for (int i = 0; i < na_; ++i) {
    if (!celle(i, x0, x1, y0, y1)) continue;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const size_t c = static_cast<size_t>(y * g + x);
        for (int k = conta[c]; k < conta[c + 1]; ++k) {
          const int j = voci[static_cast<size_t>(k)];
          if (visto[static_cast<size_t>(j)] == i) continue;
          visto[static_cast<size_t>(j)] = i;
          Coppia(i, na_ + j);
        }
      }
  }
}

void Grafo::Fondi() {
  // Events by edge, then along each edge; points along an edge closer than
  // eps become one.
  std::sort(eventi_.begin(), eventi_.end(),
            [](const Evento& x, const Evento& y) { return x.lato != y.lato ? x.lato < y.lato : x.t < y.t; });
  size_t k = 0;
  while (k < eventi_.size()) {
    const int lato = eventi_[k].lato;
    int prima = lato;
    for (; k < eventi_.size() && eventi_[k].lato == lato; ++k) {
      const int x = eventi_[k].punto;
      if ((P(Trova(x)) - P(Trova(prima))).Modulo() <= eps_) Unisci(x, prima);
      prima = x;
    }
    if ((P(Trova(Fine(lato))) - P(Trova(prima))).Modulo() <= eps_) Unisci(Fine(lato), prima);
  }
  for (int i = 0; i < na_ + nb_; ++i) {
    if ((P(Trova(Fine(i))) - P(Trova(i))).Modulo() <= eps_) Unisci(i, Fine(i));
  }
}

void Grafo::Lati() {
  std::vector<Pezzo>& pezzi = pezzi_;
  pezzi.clear();
  pezzi.reserve(static_cast<size_t>(na_ + nb_) + eventi_.size());
  size_t k = 0;
  for (int lato = 0; lato < na_ + nb_; ++lato) {
    const bool diA = lato < na_;
    int u = Trova(lato);
    auto pezzo = [&](int v) {
      v = Trova(v);
      if (v == u) return;
      const int s = u < v ? 1 : -1;
      const int a = diA ? static_cast<int>(codaA_.size()) : -1;
      if (diA) codaA_.push_back(u);
      pezzi.push_back({std::min(u, v), std::max(u, v), diA ? s : 0, diA ? 0 : s, a});
      u = v;
    };
    for (; k < eventi_.size() && eventi_[k].lato == lato; ++k) pezzo(eventi_[k].punto);
    pezzo(Fine(lato));
  }
  semiA_.assign(codaA_.size(), -1);
  // Only pieces between two points that both outlines reach can be one edge
  // of both: those are sorted to find the pairs, the others go as they are.
  std::vector<char>& toccati = toccati_;
  toccati.assign(p_.size(), 0);
  for (const Pezzo& x : pezzi) {
    const char c = x.dA != 0 ? 1 : 2;
    toccati[static_cast<size_t>(x.lo)] |= c;
    toccati[static_cast<size_t>(x.hi)] |= c;
  }
  const auto comuni = std::partition(pezzi.begin(), pezzi.end(), [&](const Pezzo& x) {
    return toccati[static_cast<size_t>(x.lo)] == 3 && toccati[static_cast<size_t>(x.hi)] == 3;
  });
  std::sort(pezzi.begin(), comuni,
            [](const Pezzo& x, const Pezzo& y) { return x.lo != y.lo ? x.lo < y.lo : x.hi < y.hi; });
  const size_t nComuni = static_cast<size_t>(comuni - pezzi.begin());
  lati_.reserve(pezzi.size());
  std::vector<int>& dalA = dalA_;
  for (size_t i = 0; i < pezzi.size();) {
    Lato l{pezzi[i].lo, pezzi[i].hi, 0, 0};
    dalA.clear();
    const size_t fine = i < nComuni ? nComuni : i + 1;
    for (; i < fine && pezzi[i].lo == l.lo && pezzi[i].hi == l.hi; ++i) {
      l.dA += pezzi[i].dA;
      l.dB += pezzi[i].dB;
      if (pezzi[i].a >= 0) dalA.push_back(pezzi[i].a);
    }
    if (l.dA == 0 && l.dB == 0) continue;
    const int e = static_cast<int>(lati_.size());
    for (const int a : dalA) semiA_[static_cast<size_t>(a)] = 2 * e + (codaA_[static_cast<size_t>(a)] == l.lo ? 0 : 1);
    lati_.push_back(l);
  }
}

void Grafo::Stelle() {
  const size_t n = p_.size();
  inizio_.assign(n + 1, 0);
  for (const Lato& l : lati_) {
    ++inizio_[static_cast<size_t>(l.lo) + 1];
    ++inizio_[static_cast<size_t>(l.hi) + 1];
  }
  for (size_t i = 1; i <= n; ++i) inizio_[i] += inizio_[i - 1];
  stella_.resize(2 * lati_.size());
  seguente_.resize(2 * lati_.size());
  std::vector<int>& riempite = riempite_;
  riempite.assign(inizio_.begin(), inizio_.end() - 1);
  for (int s = 0; s < static_cast<int>(stella_.size()); ++s)
    stella_[static_cast<size_t>(riempite[static_cast<size_t>(Coda(s))]++)] = s;
  std::vector<std::pair<double, int>>& ordine = ordine_;
  for (size_t v = 0; v < n; ++v) {
    const int o = inizio_[v], g = inizio_[v + 1] - o;
    if (g > 2) {
      ordine.clear();
      for (int k = 0; k < g; ++k) {
        const int s = stella_[static_cast<size_t>(o + k)];
        ordine.emplace_back(PseudoAngolo(P(Testa(s)) - P(static_cast<int>(v))), s);
      }
      std::sort(ordine.begin(), ordine.end());
      for (int k = 0; k < g; ++k) stella_[static_cast<size_t>(o + k)] = ordine[static_cast<size_t>(k)].second;
    }
    // Arriving at v along the reverse of the k-th half-edge, the face on the
    // left goes on along the one clockwise from it.
    for (int k = 0; k < g; ++k)
      seguente_[static_cast<size_t>(stella_[static_cast<size_t>(o + k)] ^ 1)] = stella_[static_cast<size_t>(o + (k == 0 ? g : k) - 1)];
  }
}

bool Grafo::Facce() {
  const int ns = static_cast<int>(stella_.size());
  if (ns == 0) return false;
  faccia_.assign(static_cast<size_t>(ns), -1);
  std::vector<int>& primo = primo_;
  std::vector<double>& area = area_;
  primo.clear();
  area.clear();
  for (int s = 0; s < ns; ++s) {
    if (faccia_[static_cast<size_t>(s)] >= 0) continue;
    const int f = static_cast<int>(primo.size());
    double a = 0.0;
    int h = s;
    for (int t = 0; t <= ns && faccia_[static_cast<size_t>(h)] < 0; ++t) {
      faccia_[static_cast<size_t>(h)] = f;
      a += ProdottoVettoriale(P(Coda(h)), P(Testa(h)));
      h = Seguente(h);
    }
    primo.push_back(s);
    area.push_back(a);
  }
  // The outer face runs clockwise round everything: the most negative area.
  const int nf = static_cast<int>(primo.size());
  const int esterna = static_cast<int>(std::min_element(area.begin(), area.end()) - area.begin());
  const int mai = INT32_MIN;
  wA_.assign(static_cast<size_t>(nf), mai);
  wB_.assign(static_cast<size_t>(nf), mai);
  wA_[static_cast<size_t>(esterna)] = wB_[static_cast<size_t>(esterna)] = 0;
  std::vector<int>& coda = coda_;
  coda.assign(1, esterna);
  for (size_t c = 0; c < coda.size(); ++c) {
    const int f = coda[c];
    const int s0 = primo[static_cast<size_t>(f)];
    int h = s0;
    for (int t = 0; t <= ns; ++t) {
      const int g = faccia_[static_cast<size_t>(h ^ 1)];
      if (wA_[static_cast<size_t>(g)] == mai) {
        const Lato& l = lati_[static_cast<size_t>(h >> 1)];
        const int segno = (h & 1) ? -1 : 1;
        wA_[static_cast<size_t>(g)] = wA_[static_cast<size_t>(f)] - segno * l.dA;
        wB_[static_cast<size_t>(g)] = wB_[static_cast<size_t>(f)] - segno * l.dB;
        coda.push_back(g);
      }
      h = Seguente(h);
      if (h == s0 || faccia_[static_cast<size_t>(h)] != f) break;
    }
  }
  return static_cast<int>(coda.size()) == nf;
}

std::vector<cPoligono> Grafo::Risultato(const cPoligono& a, const cPoligono& b, Operazione op) {
  const Bordo bordo = SegnaBordo(op);
  // The whole of A, or of B, as it was given.
  const int latiA = static_cast<int>(std::count_if(semiA_.begin(), semiA_.end(), [](int s) { return s >= 0; }));
  if (bordo.lati > 0 && bordo.diA == bordo.lati && bordo.lati == latiA) return {a};
  if (op == Operazione::intersezione && bordo.lati > 0 && bordo.diB == bordo.lati) {
    int latiB = 0;
    for (const Lato& l : lati_) latiB += l.dB != 0;
    if (bordo.lati == latiB) return {b};
  }
  Anelli();
  return Pezzi(op);
}

Grafo::Bordo Grafo::SegnaBordo(Operazione op) {
  const int ns = static_cast<int>(stella_.size());
  auto dentro = [&](int f) {
    const bool inA = wA_[static_cast<size_t>(f)] != 0, inB = wB_[static_cast<size_t>(f)] != 0;
    return inA && (op == Operazione::intersezione ? inB : !inB);
  };
  bordo_.assign(static_cast<size_t>(ns), 0);
  Bordo n;
  for (int s = 0; s < ns; ++s) {
    const bool x = dentro(faccia_[static_cast<size_t>(s)]) && !dentro(faccia_[static_cast<size_t>(s ^ 1)]);
    bordo_[static_cast<size_t>(s)] = x;
    if (!x) continue;
    ++n.lati;
    const Lato& l = lati_[static_cast<size_t>(s >> 1)];
    const int segno = (s & 1) ? -1 : 1;
    if (segno * l.dA > 0) ++n.diA;
    if (segno * l.dB > 0) ++n.diB;
  }
  return n;
}

void Grafo::Anelli() {
  // From each boundary half-edge on, turning always as sharp as the result
  // allows, so pieces that meet at a vertex part there.
  const int ns = static_cast<int>(stella_.size());
  const std::vector<char>& bordo = bordo_;
  std::vector<int>& anello = anello_;
  std::vector<int>& seguito = seguito_;
  anello.assign(static_cast<size_t>(ns), -1);
  seguito.assign(static_cast<size_t>(ns), -1);
  // Ring r is giri_[inizioGiri_[r] ... inizioGiri_[r + 1]).
  giri_.clear();
  inizioGiri_.assign(1, 0);
  for (int s = 0; s < ns; ++s) {
    if (!bordo[static_cast<size_t>(s)] || anello[static_cast<size_t>(s)] >= 0) continue;
    const int r = static_cast<int>(inizioGiri_.size()) - 1;
    int h = s;
    for (int t = 0; t <= ns && anello[static_cast<size_t>(h)] < 0; ++t) {
      anello[static_cast<size_t>(h)] = r;
      giri_.push_back(h);
      int g = Seguente(h);
      for (int k = 0; k < ns && !bordo[static_cast<size_t>(g)]; ++k) g = Seguente(g ^ 1);
      seguito[static_cast<size_t>(h)] = g;
      h = g;
    }
    inizioGiri_.push_back(static_cast<int>(giri_.size()));
  }
}

std::vector<cPoligono> Grafo::Pezzi(Operazione op) {
  // In the order of A': each piece ends on the first vertex of A' that is in
  // no piece taken yet and from which the walk would start it.
  const std::vector<char>& bordo = bordo_;
  const std::vector<int>& anello = anello_;
  const std::vector<int>& seguito = seguito_;
  const size_t nGiri = inizioGiri_.size() - 1;
  std::vector<char>& preso = preso_;
  std::vector<char>& usato = usato_;
  preso.assign(nGiri, 0);
  usato.assign(p_.size(), 0);
  std::vector<cPoligono> pezzi;
  auto prendi = [&](int s) {
    const int r = anello[static_cast<size_t>(s)];
    preso[static_cast<size_t>(r)] = 1;
    const int n = inizioGiri_[static_cast<size_t>(r) + 1] - inizioGiri_[static_cast<size_t>(r)];
    cPoligono p(n);
    int h = s;
    double area = 0.0;
    for (int k = 0; k < n; ++k) {
      usato[static_cast<size_t>(Coda(h))] = 1;
      p.AggiungiVertice(P(Testa(h)), 0);
      area += ProdottoVettoriale(P(Coda(h)), P(Testa(h)));
      h = seguito[static_cast<size_t>(h)];
      if (h < 0) break;
    }
    if (area > 0.0 && p.Valido()) pezzi.push_back(std::move(p));
  };
  for (size_t k = 0; k < codaA_.size(); ++k) {
    const int v = codaA_[k];
    if (usato[static_cast<size_t>(v)]) continue;
    const int s = semiA_[k];
    if (op == Operazione::differenza) {
      if (s >= 0 && bordo[static_cast<size_t>(s)] && lati_[static_cast<size_t>(s >> 1)].dB == 0) prendi(s);
      continue;
    }
    if (s >= 0 && bordo[static_cast<size_t>(s)]) {
      prendi(s);
      continue;
    }
    for (int i = inizio_[static_cast<size_t>(v)]; i < inizio_[static_cast<size_t>(v) + 1]; ++i) {
      const int h = stella_[static_cast<size_t>(i)];
      if (bordo[static_cast<size_t>(h)] && !preso[static_cast<size_t>(anello[static_cast<size_t>(h)])]) {
        prendi(h);
        break;
      }
    }
  }
  for (size_t r = 0; r < nGiri; ++r) {
    if (!preso[r]) prendi(giri_[static_cast<size_t>(inizioGiri_[r])]);
  }
  return pezzi;
}

}  // namespace

std::vector<cPoligono> Sovrapponi(const cPoligono& a, const cPoligono& b, Operazione op) {
  thread_local Grafo g;
  g.Prepara(a, b);
  if (g.Costruisci()) return g.Risultato(a, b, op);
  // No point in common: one outline lies inside the other, or each outside the other.
  const bool aInB = b.PuntoInterno(*a[0], 1) != 0;
  if (op == Operazione::differenza) return aInB ? std::vector<cPoligono>{} : std::vector<cPoligono>{a};
  if (aInB) return {a};
  if (a.PuntoInterno(*b[0], 1) != 0) return {b};
  return {};
}

}  // namespace poligono_interno
