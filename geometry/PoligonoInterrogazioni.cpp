// cPoligono: queries and measures.
#include <algorithm>
#include <cmath>

#include "geometry/ArrayUtil.h"
#include "geometry/Coordinate.h"
#include "geometry/Intersezioni.h"
#include "geometry/Numerica.h"
#include "geometry/Poligono.h"
#include "geometry/PoligonoIndice.h"
#include "geometry/PoligonoInterno.h"
#include "geometry/RegioneR.h"

// Equal counts, and each vertex of the other outline found here within CercaVertice's default
// tolerance. Starting vertex, order, corner treatment and vertex records play no part.
bool cPoligono::operator==(const cPoligono& altro) const {
  if (NumeroVertici() != altro.NumeroVertici()) return false;
  for (const PointR& p : altro.vertici_)
    if (CercaVertice(p) < 0) return false;
  return true;
}

int cPoligono::CercaVertice(const PointR& p, double tolleranza) const {
  int trovato = -1;
  double migliore = 0.0;
  for (int i = 0; i < NumeroVertici(); ++i) {
    const double d = (p - vertici_[static_cast<size_t>(i)]).Modulo();
    // Both comparisons are strict: a vertex exactly at the tolerance does not match, and among
    // equally near ones the lowest index wins.
    if (d < tolleranza && (trovato < 0 || d < migliore)) {
      trovato = i;
      migliore = d;
    }
  }
  return trovato;
}

int cPoligono::VerticePiuVicino(const PointR& p, double* distanza) const {
  int trovato = -1;
  double migliore = NESSUNO;
  for (int i = 0; i < NumeroVertici(); ++i) {
    const double d = (p - vertici_[static_cast<size_t>(i)]).Modulo();
    if (trovato < 0 || d < migliore) {
      trovato = i;
      migliore = d;
    }
  }
  if (distanza) *distanza = migliore;
  return trovato;
}

// The edge matches in either direction, so the caller need not know which way the outline runs.
// The first match is returned, or -1.
int cPoligono::CercaLato(const PointR& p1, const PointR& p2, int escludi) const {
  const int n = NumeroVertici();
  for (int i = 0; i < n; ++i) {
    if (i == escludi) continue;
    const PointR& a = vertici_[static_cast<size_t>(i)];
    const PointR& b = vertici_[static_cast<size_t>((i + 1) % n)];
    if (((a - p1).Modulo() < TOLL_VERTICE && (b - p2).Modulo() < TOLL_VERTICE) ||
        ((a - p2).Modulo() < TOLL_VERTICE && (b - p1).Modulo() < TOLL_VERTICE))
      return i;
  }
  return -1;
}

// Only edges onto which p projects between the two ends compete. For the edge (0,0)-(10,0), the
// point (4,3) lies at 3, while (12,3) is passed over. So the result can be -1, with the distance
// left at NESSUNO, even on a polygon with edges. An aperto of 1 leaves out the closing edge.
int cPoligono::LatoPiuVicino(const PointR& p, double* distanza, int aperto) const {
  const int n = NumeroVertici();
  int trovato = -1;
  double migliore = NESSUNO;
  for (int i = 0; i < n - aperto; ++i) {
    const PointR& a = vertici_[static_cast<size_t>(i)];
    const PointR& b = vertici_[static_cast<size_t>((i + 1) % n)];
    const double l = (b - a).Modulo();
    // A zero-length edge has no direction to build local coordinates on.
    if (l == 0.0) continue;
    const PointR st = CoordinateLocali(a, b, p);
    if (st.x < 0.0 || st.x > l) continue;
    if (std::fabs(st.y) < migliore) {
      migliore = std::fabs(st.y);
      trovato = i;
    }
  }
  if (distanza) *distanza = migliore;
  return trovato;
}

int cPoligono::PuntoInterno(const PointR& p, int bordoInterno, int* suBordo) const {
  if (suBordo) *suBordo = 0;
  if (Vuoto()) return 0;
  const TQVRegionR regione(vertici_.data(), NumeroVertici());
  return regione.PuntoInterno(p, bordoInterno, suBordo);
}

// A negative cross product is a right turn, which is concave on a counter-clockwise outline:
// arriving along (1,0) and leaving along (0,-1) gives -1. Rounding first keeps numerical noise on
// a straight vertex from counting as a turn.
bool cPoligono::VerticeConcavo(int i) const {
  const PointR v = *(*this)[i];
  const PointR u1 = (v - VerticePrecedente(i)).Versore();
  const PointR u2 = (VerticeSuccessivo(i) - v).Versore();
  return Arrotonda(ProdottoVettoriale(u1, u2), 1e7) < 0;
}

bool cPoligono::Semplice() const {
  const int n = NumeroVertici();
  PointR x;
  for (int i = 0; i < n; ++i) {
    // Starting at i + 2 skips the next edge, which always touches edge i at their shared vertex.
    // It also keeps i + 1 below n, so only j needs the wrap.
    for (int j = i + 2; j < n; ++j) {
      if (i == 0 && j == n - 1) continue;  // the closing edge shares vertex 0
      if (IntersezioneSegmenti(vertici_[static_cast<size_t>(i)], vertici_[static_cast<size_t>(i + 1)],
                               vertici_[static_cast<size_t>(j)], vertici_[static_cast<size_t>((j + 1) % n)], &x) == 3)
        return false;
    }
  }
  return true;
}

// Area is signed and includes the corner treatment. A clockwise outline has a negative area, so
// orientation matters here as well as size.
bool cPoligono::Valido() const { return NumeroVertici() > 2 && Area() > AREA_MINIMA; }

bool cPoligono::NonIntersecaSegmento(const PointR& a, const PointR& b, int ignoraEstremi) const {
  const int n = NumeroVertici();
  for (int i = 0; i < n; ++i) {
    const PointR& v0 = vertici_[static_cast<size_t>(i)];
    const PointR& v1 = vertici_[static_cast<size_t>((i + 1) % n)];
    // For a segment drawn between two vertices, the edges meeting at its ends would otherwise
    // report those shared points as crossings.
    if (ignoraEstremi && (v0 == a || v0 == b || v1 == a || v1 == b)) continue;
    PointR x;
    if (IntersezioneSegmenti(v0, v1, a, b, &x) == 3) return false;
  }
  return true;
}

// Counts crossing edge pairs, not distinct points: a crossing on a vertex may be counted for both
// edges that meet there. Points are appended to out, which is not cleared, in order of i and then
// j whether or not the index is used. Callers wanting distinct points merge them afterwards, as
// ContenutoIn does.
int cPoligono::IntersezioniLati(const cPoligono& altro, std::vector<PointR>* out, int aperto) const {
  using namespace poligono_interno;
  const int n = NumeroVertici(), m = altro.NumeroVertici();
  const int nLati = std::max(n - aperto, 0), mLati = std::max(m - aperto, 0);
  auto a0 = [&](int i) -> const PointR& { return vertici_[static_cast<size_t>(i)]; };
  auto a1 = [&](int i) -> const PointR& { return vertici_[static_cast<size_t>((i + 1) % n)]; };
  auto b0 = [&](int j) -> const PointR& { return altro.vertici_[static_cast<size_t>(j)]; };
  auto b1 = [&](int j) -> const PointR& { return altro.vertici_[static_cast<size_t>((j + 1) % m)]; };
  int trovati = 0;
  auto prova = [&](int i, int j) {
    PointR x;
    if (IntersezioneSegmenti(a0(i), a1(i), b0(j), b1(j), &x) == 3) {
      ++trovati;
      if (out) out->push_back(x);
    }
  };

  IndiceRiquadri indice;
  if (std::min(nLati, mLati) >= sogliaIndice) {
    // A crossing X of edge i with edge j lies within the length of edge i from
    // one of its ends, and inside the thin ellipse about edge j whose focal
    // distances add up to its length (to 1e-8 of it): so the boxes of the two
    // edges grown by those amounts meet. Wider margins only cost time.
    std::vector<Riquadro> riquadri(static_cast<size_t>(mLati));
    for (int j = 0; j < mLati; ++j) {
      const double l = (b1(j) - b0(j)).Modulo();
      // For an excess of 1e-8 of the length, the ellipse is about 7e-5 of the length in
      // half-width, well inside the 1e-3 allowed here.
      riquadri[static_cast<size_t>(j)] = Riquadro::DiSegmento(b0(j), b1(j), 1e-3 * l + MargineArrotondamento(b0(j)));
    }
    indice.Costruisci(std::move(riquadri));
  }
  // Covers both a small outline, for which no index was built, and a build that gave up.
  if (!indice.Pronto()) {
    for (int i = 0; i < nLati; ++i)
      for (int j = 0; j < mLati; ++j) prova(i, j);
    return trovati;
  }
  std::vector<int> candidati;
  for (int i = 0; i < nLati; ++i) {
    const double l = (a1(i) - a0(i)).Modulo();
    indice.Cerca(Riquadro::DiSegmento(a0(i), a1(i), l + MargineArrotondamento(a0(i))), candidati);
    for (const int j : candidati) prova(i, j);
  }
  return trovati;
}

bool cPoligono::ContenutoIn(const cPoligono& altro) const {
  std::vector<PointR> incroci;
  IntersezioniLati(altro, &incroci, 0);
  // Merging comes first because one contact at a vertex can be reported by several edge pairs. A
  // single distinct contact point is still accepted, and the vertex test below decides.
  if (poligono_interno::UnisciPuntiVicini(incroci) > 1) return false;
  if (altro.Vuoto()) return Vuoto();
  return poligono_interno::VerticiDentro(*this, altro);
}

bool poligono_interno::VerticiDentro(const cPoligono& a, const cPoligono& b) {
  // One region serves all the vertices, whereas cPoligono::PuntoInterno builds a new one per call.
  // Indexing it is worthwhile only when there are many points to ask about.
  TQVRegionR regione(b.Vertici(), b.NumeroVertici());
  if (a.NumeroVertici() >= sogliaIndice) regione.Indicizza();
  for (int i = 0; i < a.NumeroVertici(); ++i)
    if (!regione.PuntoInterno(*a[i], 1)) return false;
  return true;
}

// Delivers the crossings in order from a to b, with near-coincident ones merged. IntersezioniRetta
// relies on this order to pick its first and last points.
int cPoligono::IntersezioniSegmento(const PointR& a, const PointR& b, std::vector<PointR>* out, int aperto) const {
  std::vector<PointR> punti;
  const int n = NumeroVertici();
  for (int i = 0; i < n - aperto; ++i) {
    const PointR& v0 = vertici_[static_cast<size_t>(i)];
    const PointR& v1 = vertici_[static_cast<size_t>(aperto ? i + 1 : (i + 1) % n)];
    PointR x;
    // When an end of the segment lies on the edge's first vertex, that vertex is taken as it
    // stands instead of a computed crossing.
    if ((b - v0).Modulo() < TOLL_INCROCI || (a - v0).Modulo() < TOLL_INCROCI) {
      punti.push_back(v0);
    } else if (IntersezioneSegmenti(v0, v1, a, b, &x) == 3) {
      punti.push_back(x);
    }
  }
  if (punti.size() >= 2) {
    const int k = static_cast<int>(punti.size());
    OrdinaPuntiXY(punti.data(), k, std::fabs(b.x - a.x) < std::fabs(b.y - a.y) ? 1 : 0);
    poligono_interno::UnisciPuntiVicini(punti);
    // The sort follows the coordinate, not the segment. From a = (10,0) to b = (0,0), crossings at
    // x = 2 and 8 come out as 2, 8; the scalar product is -1, so they are reversed to 8, 2.
    if (punti.size() >= 2 && ProdottoScalare((punti[1] - punti[0]).Versore(), (b - a).Versore()) < 0.0)
      std::reverse(punti.begin(), punti.end());
  }
  if (out) *out = std::move(punti);
  // After the move punti no longer holds the result, so the count must come from out when it is
  // given.
  return out ? static_cast<int>(out->size()) : static_cast<int>(punti.size());
}

int cPoligono::IntersezioniRetta(const PointR& p1, const PointR& p2, PointR* primo, PointR* ultimo) const {
  const PointR u = (p2 - p1).Versore();
  // Each end is pushed out by 100 bounding-box diagonals so that the segment stands in for the
  // line: a 3 by 4 outline has a diagonal of 5 and gains 500 at both ends. With no crossing, primo
  // and ultimo stay untouched.
  const double l = 100.0 * Ingombro().Modulo();
  std::vector<PointR> punti;
  const int k = IntersezioniSegmento(p1 - u * l, p2 + u * l, &punti, 0);
  if (k >= 1) {
    if (primo) *primo = punti.front();
    if (ultimo) *ultimo = punti.back();
  }
  return k;
}

void cPoligono::EstendiSegmento(PointR* a, PointR* b) const {
  const PointR m = Minimo(), mm = Massimo();
  const double l = 2.0 * std::max({(mm - m).Modulo(), (mm - *a).Modulo(), (mm - *b).Modulo(),
                                    (m - *a).Modulo(), (m - *b).Modulo()});
  // The direction is taken before either end moves. The length is twice the largest distance found
  // above, so both ends shift by more than the distance from either of them to the two box
  // corners.
  const PointR u = (*b - *a).Versore();
  *a -= u * l;
  *b += u * l;
}

// Works on the stored vertices, without corner treatment. An empty polygon gives NESSUNO here and
// -NESSUNO in Massimo, so its Ingombro is negative rather than zero.
PointR cPoligono::Minimo() const {
  PointR m(NESSUNO, NESSUNO);
  for (const PointR& p : vertici_) {
    m.x = std::min(m.x, p.x);
    m.y = std::min(m.y, p.y);
  }
  return m;
}

PointR cPoligono::Massimo() const {
  PointR m(-NESSUNO, -NESSUNO);
  for (const PointR& p : vertici_) {
    m.x = std::max(m.x, p.x);
    m.y = std::max(m.y, p.y);
  }
  return m;
}

PointR cPoligono::Ingombro(PointR* minimo, PointR* massimo) const {
  const PointR m = Minimo(), mm = Massimo();
  if (minimo) *minimo = m;
  if (massimo) *massimo = mm;
  return mm - m;
}

cPoligono cPoligono::RettangoloIngombro() const {
  const PointR m = Minimo(), mm = Massimo();
  return cPoligono(m.x, m.y, mm.x, mm.y);
}

// Looks at vertices only: an edge passing over x between its ends contributes nothing. Without a
// vertex within 1e-6 of x the result is NESSUNO and the index -1.
double cPoligono::MinimoInAscissa(double x, int* indice) const {
  double y = NESSUNO;
  int k = -1;
  for (int i = 0; i < NumeroVertici(); ++i) {
    const PointR& p = vertici_[static_cast<size_t>(i)];
    if (std::fabs(p.x - x) < 1e-6 && p.y < y) {
      y = p.y;
      k = i;
    }
  }
  if (indice) *indice = k;
  return y;
}

double cPoligono::MassimoInAscissa(double x, int* indice) const {
  double y = -NESSUNO;
  int k = -1;
  for (int i = 0; i < NumeroVertici(); ++i) {
    const PointR& p = vertici_[static_cast<size_t>(i)];
    if (std::fabs(p.x - x) < 1e-6 && p.y > y) {
      y = p.y;
      k = i;
    }
  }
  if (indice) *indice = k;
  return y;
}

int cPoligono::CoordinateDistinte(double* xs, double* ys, int* nx, int* ny, const PointR* o, const PointR* x,
                                  int i, int j) const {
  *nx = 0;
  *ny = 0;
  const int n = NumeroVertici();
  if (n == 0) return 0;
  if (i < 0) i = 0;
  if (j < 0) j = n - 1;
  // The range includes both ends and may wrap past the last vertex: with n = 6, i = 4 and j = 1 it
  // has 6 - 4 + 1 + 1 = 4 vertices, namely 4, 5, 0, 1. The arrays need room for this many values,
  // since duplicates go only after sorting.
  const int quanti = j >= i ? j - i + 1 : n - i + j + 1;
  for (int k = 0; k < quanti; ++k) {
    PointR p = vertici_[static_cast<size_t>((i + k) % n)];
    if (o && x) p = CoordinateLocali(*o, *x, p);
    if (xs) xs[(*nx)++] = p.x;
    if (ys) ys[(*ny)++] = p.y;
  }
  // NaN (corrupt data) sorts last instead of breaking the ordering.
  const auto minore = [](double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); };
  if (xs) {
    std::sort(xs, xs + *nx, minore);
    *nx = EliminaValoriDoppi(xs, *nx, TOLL_INCROCI);
  }
  if (ys) {
    std::sort(ys, ys + *ny, minore);
    *ny = EliminaValoriDoppi(ys, *ny, TOLL_INCROCI);
  }
  return quanti;
}

// Sums the signed triangles from the origin to each edge, positive when counter-clockwise. For the
// square (0,0), (2,0), (2,2), (0,2) the terms are 0, 4, 4, 0, so the area is 4; sx is 24 / 6 = 4
// and the centroid's x is 4 / 4 = 1. Fewer than three vertices give zero throughout.
double cPoligono::Area(PointR* baricentro, PointR* momenti) const {
  if (tipoAngoli != 0) return ContornoEffettivo().Area(baricentro, momenti);
  const int n = NumeroVertici();
  double a = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 0; n >= 3 && i < n; ++i) {
    const PointR& p = vertici_[static_cast<size_t>(i)];
    const PointR& q = vertici_[static_cast<size_t>(i + 1 < n ? i + 1 : 0)];
    const double c = p.x * q.y - q.x * p.y;
    a += c;
    sx += (p.x + q.x) * c;
    sy += (p.y + q.y) * c;
  }
  a *= 0.5;
  sx /= 6.0;
  sy /= 6.0;
  if (baricentro) {
    *baricentro = PointR();
    if (std::fabs(a) > 0.0) *baricentro = PointR(sx / a, sy / a);
  }
  if (momenti) *momenti = PointR(sx, sy);
  return a;
}

// Returns the integrals of x², y² and xy over the area, in that order. A rispetto of 0 keeps the
// origin as reference and 1 moves it to r, since it is used as a factor. When baricentro is given
// it is filled in and takes the place of polo. The first moments refer to the same shifted point.
cPoint3D cPoligono::MomentiSecondoOrdine(PointR* baricentro, PointR* momenti, const PointR* polo,
                                         int rispetto) const {
  if (tipoAngoli != 0) return ContornoEffettivo().MomentiSecondoOrdine(baricentro, momenti, polo, rispetto);
  PointR r;
  if (baricentro) {
    Area(baricentro);
    r = *baricentro;
  } else if (rispetto && polo) {
    r = *polo;
  }
  const PointR spostamento = r * static_cast<double>(rispetto);
  const int n = NumeroVertici();
  double ixx = 0.0, iyy = 0.0, ixy = 0.0, sx = 0.0, sy = 0.0;
  for (int i = 0; n >= 3 && i < n; ++i) {
    const PointR p = vertici_[static_cast<size_t>(i)] - spostamento;
    const PointR q = vertici_[static_cast<size_t>((i + 1) % n)] - spostamento;
    const double c = p.x * q.y - q.x * p.y;
    ixx += c * (p.x * p.x + p.x * q.x + q.x * q.x);
    iyy += c * (p.y * p.y + p.y * q.y + q.y * q.y);
    ixy += c * ((p.x + q.x) * (p.y + q.y) + p.x * p.y + q.x * q.y);
    sx += (p.x + q.x) * c;
    sy += (p.y + q.y) * c;
  }
  if (momenti) *momenti = PointR(sx / 6.0, sy / 6.0);
  // For the 2 by 2 square with a corner at the origin, the x² terms are 48 and 16, and 64 / 12 =
  // 16/3; the xy terms are 48 and 48, and 96 / 24 = 4.
  return cPoint3D(ixx / 12.0, iyy / 12.0, ixy / 24.0);
}
