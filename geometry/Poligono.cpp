// cPoligono: construction, accessors and vertex editing.
#include "geometry/Poligono.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "geometry/ArrayUtil.h"
#include "geometry/Coordinate.h"
#include "geometry/PoligonoInterno.h"
#include "geometry/Segmento.h"

namespace poligono_interno {

// Flags with 0 each point that has a later point nearer than the tolerance, so the last of a
// cluster survives. The later point counts even if it is dropped itself: with points at 0, 0.6 and
// 1.2 tolerances along a line, the first falls to the second, the second to the third, and only
// the third stays. Both paths below apply this same rule.
std::vector<char> PuntiDaTenere(const PointR* p, int n) {
  std::vector<char> tieni(static_cast<size_t>(std::max(n, 0)), 1);
  if (n < 2) return tieni;
  // Sorting needs comparable abscissae; a NaN (corrupt data) goes the slow way.
  const bool finiti = std::all_of(p, p + n, [](const PointR& q) { return std::isfinite(q.x); });
  // Up to 32 points the direct pair loop is used and no index array is needed. The sort requires a
  // strict weak ordering, which NaN abscissae would break.
  if (n <= 32 || !finiti) {
    for (int i = 0; i < n; ++i)
      for (int j = i + 1; j < n && tieni[static_cast<size_t>(i)]; ++j)
        if ((p[i] - p[j]).Modulo() < TOLL_FUSIONE_PUNTI) tieni[static_cast<size_t>(i)] = 0;
    return tieni;
  }
  std::vector<int> ordine(static_cast<size_t>(n));
  std::iota(ordine.begin(), ordine.end(), 0);
  std::sort(ordine.begin(), ordine.end(), [p](int a, int b) { return p[a].x < p[b].x || (p[a].x == p[b].x && a < b); });
  // Any pair closer than the tolerance is also that close in x: look only
  // within the window of the sorted order.
  for (size_t k = 0; k < ordine.size(); ++k) {
    const int i = ordine[k];
    for (size_t h = k + 1; h < ordine.size() && p[ordine[h]].x - p[i].x < TOLL_FUSIONE_PUNTI; ++h) {
      const int j = ordine[h];
      // Sorted order is not index order, so i may be the later point; taking the lower index drops
      // the same point as the direct loop.
      if ((p[i] - p[j]).Modulo() < TOLL_FUSIONE_PUNTI) tieni[static_cast<size_t>(std::min(i, j))] = 0;
    }
  }
  return tieni;
}

int UnisciPuntiVicini(std::vector<PointR>& p) {
  const std::vector<char> tieni = PuntiDaTenere(p.data(), static_cast<int>(p.size()));
  // k never passes i, so compacting in place overwrites no point still to be read, and the order
  // is kept.
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i)
    if (tieni[i]) p[k++] = p[i];
  p.resize(k);
  return static_cast<int>(k);
}

}  // namespace poligono_interno

cPoligono::cPoligono(int n) {
  if (n > 0) vertici_.reserve(static_cast<size_t>(n));
}

// The corners may come in any order: (2, 1, 0, 0) gives (0,0), (2,0), (2,1), (0,1),
// counter-clockwise with area 2.
cPoligono::cPoligono(double x1, double y1, double x2, double y2) {
  const double xa = std::min(x1, x2), xb = std::max(x1, x2);
  const double ya = std::min(y1, y2), yb = std::max(y1, y2);
  vertici_ = {{xa, ya}, {xb, ya}, {xb, yb}, {xa, yb}};
}

// Fields are listed by hand, so a new one must be added here too; copy assignment also goes
// through this constructor.
cPoligono::cPoligono(const cPoligono& p)
    : tipoAngoli(p.tipoAngoli),
      soloConcavi(p.soloConcavi),
      raggioAngoli(p.raggioAngoli),
      evidenziato(p.evidenziato),
      vertici_(p.vertici_),
      dati_(p.dati_),
      conDati_(p.conDati_) {}

cPoligono& cPoligono::operator=(const cPoligono& p) {
  if (this != &p) {
    // The copy is completed before anything is replaced, so a failed allocation leaves this
    // polygon as it was.
    cPoligono copia(p);
    *this = std::move(copia);
  }
  return *this;
}

void cPoligono::Svuota() {
  vertici_.Svuota();
  // Swapping with an empty vector gives the memory back, which clear() would not do.
  std::vector<DatoVertice>().swap(dati_);
  conDati_ = 0;
}

void cPoligono::Inserisci(int i, const PointR& p) {
  vertici_.insert(vertici_.begin() + i, p);
  if (conDati_) dati_.insert(dati_.begin() + i, DatoVertice{});
}

// Both ends are included: Rimuovi(1, 2) on five vertices leaves the old 0, 3 and 4.
void cPoligono::Rimuovi(int primo, int ultimo) {
  vertici_.erase(vertici_.begin() + primo, vertici_.begin() + ultimo + 1);
  if (conDati_) dati_.erase(dati_.begin() + primo, dati_.begin() + ultimo + 1);
  // An emptied polygon gives up its storage but, unlike Svuota, keeps conDati_, so vertices added
  // later still get records.
  if (vertici_.empty()) {
    vertici_.Svuota();
    std::vector<DatoVertice>().swap(dati_);
  }
}

void cPoligono::Tieni(const std::vector<char>& tieni) {
  size_t k = 0;
  for (size_t i = 0; i < vertici_.size(); ++i) {
    if (!tieni[i]) continue;
    vertici_[k] = vertici_[i];
    if (conDati_) dati_[k] = dati_[i];
    ++k;
  }
  vertici_.resize(k);
  vertici_.shrink_to_fit();
  if (conDati_) {
    dati_.resize(k);
    dati_.shrink_to_fit();
  }
}

// Needs a non-empty polygon, because the count is the divisor.
PointR cPoligono::VerticeSuccessivo(int i, int* indice) const {
  const int j = (i + 1) % NumeroVertici();
  if (indice) *indice = j;
  return vertici_[static_cast<size_t>(j)];
}

PointR cPoligono::VerticePrecedente(int i, int* indice) const {
  const int j = i <= 0 ? NumeroVertici() - 1 : i - 1;
  if (indice) *indice = j;
  return vertici_[static_cast<size_t>(j)];
}

PointR cPoligono::VerticeSuccessivoA(const PointR& p) const {
  const int i = CercaVertice(p);
  return i < 0 ? PointR(NESSUNO, NESSUNO) : VerticeSuccessivo(i);
}

PointR cPoligono::VerticePrecedenteA(const PointR& p) const {
  const int i = CercaVertice(p);
  return i < 0 ? PointR(-NESSUNO, -NESSUNO) : VerticePrecedente(i);
}

cSegmento cPoligono::Lato(int i) const { return cSegmento(*(*this)[i], VerticeSuccessivo(i)); }

PointR cPoligono::PuntoMedioLato(int i) const { return (*(*this)[i] + VerticeSuccessivo(i)) * 0.5; }

PointR cPoligono::DirezioneLato(int i) const { return (VerticeSuccessivo(i) - *(*this)[i]).Versore(); }

PointR cPoligono::NormaleLato(int i) const { return (VerticeSuccessivo(i) - *(*this)[i]).Normale(); }

// Needs at least one vertex. The 0 returned means "closed", not an empty polygon; the reversal
// leaves vertex 0 in place.
int cPoligono::AggiungiOChiudi(const PointR& p) {
  if ((p - vertici_.front()).Modulo() < TOLL_CHIUSURA) {
    if (Area() < 0.0) InvertiVerso();
    return 0;
  }
  Accoda(p);
  return NumeroVertici();
}

int cPoligono::AggiungiSeNuovo(const PointR& p) {
  // This search uses TOLL_VERTICE, tighter than the closing rule: a P 1e-7 from vertex 0 passes
  // here and then closes the polygon, again giving 0.
  if (!Vuoto() && CercaVertice(p) >= 0) return 0;
  return AggiungiVertice(p, 1);
}

int cPoligono::AggiungiVerticeDistanziato(const PointR& p, double d) {
  if (!Vuoto()) {
    if (d != 0.0) {
      // With a distance given, a P near the first vertex is refused here, before the closing rule
      // can reverse a clockwise polygon. With d = 0 only the last vertex is checked, so returning
      // to the first one closes.
      if ((p - vertici_.back()).Modulo() <= d || (p - vertici_.front()).Modulo() <= d) return 0;
    } else if (PuntiCoincidenti(p, vertici_.back())) {
      return 0;
    }
  }
  return AggiungiVertice(p, 1);
}

int cPoligono::InserisciVertice(int i, const PointR& p) {
  Inserisci(std::clamp(i, 0, NumeroVertici()), p);
  return NumeroVertici();
}

// For the closing edge i + 1 equals n, so the midpoint is appended and vertex 0 keeps its place.
int cPoligono::InserisciPuntoMedio(int i) { return InserisciVertice(i + 1, PuntoMedioLato(i)); }

int cPoligono::InserisciPuntoSuLato(const PointR& p, int* indice, double tolleranza, int aperto) {
  if (indice) *indice = -1;
  const int v = CercaVertice(p);
  if (v >= 0) {
    if (indice) *indice = v;
    return 0;
  }
  const int c = LatoPiuVicino(p, nullptr, aperto);
  if (c < 0) return 0;
  const int c1 = (c + 1) % NumeroVertici();
  const double d1 = (p - vertici_[static_cast<size_t>(c)]).Modulo();
  const double d2 = (p - vertici_[static_cast<size_t>(c1)]).Modulo();
  if (std::min(d1, d2) < tolleranza) {
    if (indice) *indice = d1 < d2 ? c : c1;
    return 0;
  }
  // P is stored as given, not projected, so the outline bends to pass through it. On the closing
  // edge c + 1 is n, which appends.
  Inserisci(c + 1, p);
  if (indice) *indice = c + 1;
  return NumeroVertici();
}

int cPoligono::RimuoviVertice(int i) {
  Rimuovi(i, i);
  return 1;
}

int cPoligono::RimuoviVerticePunto(const PointR& p) {
  const int i = CercaVertice(p);
  if (i < 0) return 0;
  return RimuoviVertice(i);
}

bool cPoligono::EliminaDoppi() {
  const int n = NumeroVertici();
  // When the last vertex repeats vertex 0, it is vertex 0 that goes, and the polygon then starts
  // from the old vertex 1.
  const std::vector<char> tieni = poligono_interno::PuntiDaTenere(vertici_.data(), n);
  Tieni(tieni);
  return NumeroVertici() < n;
}

void cPoligono::EliminaPunte() {
  // Coincident neighbours must go first: their edge has a zero direction, whose scalar product
  // could not reveal a reversal.
  EliminaDoppi();
  if (NumeroVertici() < 3) return;
  for (int i = 0; i < NumeroVertici(); ++i) {
    const int j = (i + 1) % NumeroVertici();
    if (ProdottoScalare(DirezioneLato(i), DirezioneLato(j)) == -1.0) RimuoviVertice(j);
  }
}

int cPoligono::RimuoviCoda() {
  const int n = NumeroVertici();
  if (n == 0) return 1;
  const PointR ultimo = vertici_.back();
  // The search stops at n - 1 at the latest, where the last vertex meets itself; in that case
  // nothing is removed. For A B C D B it stops at 1, and removing 0 to 1 leaves the loop C D B.
  int i = 0;
  while ((vertici_[static_cast<size_t>(i)] - ultimo).ModuloQuadro() > 1e-12) ++i;
  if (i != n - 1) Rimuovi(0, i);
  return 1;
}

void cPoligono::RuotaVertici(int i) {
  std::rotate(vertici_.begin(), vertici_.begin() + i, vertici_.end());
  if (conDati_) std::rotate(dati_.begin(), dati_.begin() + i, dati_.end());
}

void cPoligono::InvertiVerso() {
  // Also guards the begin() + 1 below, which an empty polygon does not have.
  if (vertici_.size() < 2) return;
  std::reverse(vertici_.begin() + 1, vertici_.end());
  if (conDati_) std::reverse(dati_.begin() + 1, dati_.end());
}

cPoligono& cPoligono::operator+=(const PointR& v) {
  for (PointR& p : vertici_) p += v;
  return *this;
}

cPoligono& cPoligono::operator-=(const PointR& v) {
  for (PointR& p : vertici_) p -= v;
  return *this;
}

// Scales about the origin; a negative k turns the polygon by half a turn and keeps its
// orientation.
cPoligono& cPoligono::operator*=(double k) {
  for (PointR& p : vertici_) p *= k;
  return *this;
}

void cPoligono::CambiaRiferimento(const PointR& o, const PointR& x, int verso) {
  if (verso == 0) {
    for (PointR& p : vertici_) p = CoordinateLocali(o, x, p);
  } else if (verso == 1) {
    for (PointR& p : vertici_) p = CoordinateGlobali(o, x, p);
  }
}
