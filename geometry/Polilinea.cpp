/*
 * Edits an open polyline, searches it, reads it as a function y(x) and draws or stores it. The
 * operations work on one point list, p_, whose order fixes the segments: segment i joins points i
 * and i + 1. InterpolaY relies on PuntoMinX, PuntoMaxX and Monotona to learn which end of the list
 * lies at the smaller x before it picks a segment. Drawing scales a copy, so the stored points
 * keep their real coordinates.
 */
#include "geometry/Polilinea.h"

#include <algorithm>
#include <cmath>

#include "geometry/Disegno.h"
#include "platform/FlussoBinario.h"
#include "geometry/LPointR.h"
#include "geometry/Numerica.h"
#include "geometry/Segmento.h"

namespace {

// Scales of the comparisons: x of appended points at the millimetre,
// monotonicity and the end abscissa at a tenth of it.
constexpr double SCALA_CRESCENTE = 1e3;
constexpr double SCALA_MONOTONA = 1e4;

}  // namespace

// A null pointer or a count of zero or less gives an empty polyline.
cPolilinea::cPolilinea(const PointR* punti, int n) {
  if (punti && n > 0) p_.assign(punti, punti + n);
}

cPolilinea::cPolilinea(const LPointR& punti) : p_(punti.begin(), punti.end()) {}

cPolilinea& cPolilinea::operator=(const cPolilinea& altra) {
  if (this != &altra) {
    p_ = altra.p_;
    evidenziata = altra.evidenziata;
  }
  return *this;
}

void cPolilinea::Svuota() {
  p_.clear();
  p_.shrink_to_fit();
}

// Point i + 1 must exist, so i runs from 0 to count - 2; nothing is checked here.
PointR cPolilinea::DirezioneTratto(int i) const { return (p_[i + 1] - p_[i]).Versore(); }

// The coincidence test covers the whole polyline, so appending the first point again to close an
// outline is refused. The x test compares rounded millimetres: after x = 2, 1.9996 is accepted and
// 1.9994 refused.
int cPolilinea::Aggiungi(const PointR& P, int crescente) {
  if (!p_.empty()) {
    if (Cerca(P) >= 0) return 0;
    if (crescente && Arrotonda(P.x, SCALA_CRESCENTE) < Arrotonda(p_.back().x, SCALA_CRESCENTE)) return 0;
  }
  p_.push_back(P);
  return NumeroPunti();
}

// Unlike Aggiungi, this tests neither coincidence nor the order in x.
int cPolilinea::Inserisci(int i, const PointR& P) {
  const int k = std::clamp(i, 0, NumeroPunti());
  p_.insert(p_.begin() + k, P);
  return NumeroPunti();
}

int cPolilinea::Rimuovi(int i) {
  if (i >= 0 && i < NumeroPunti()) {
    p_.erase(p_.begin() + i);
    if (p_.empty()) Svuota();
  }
  return NumeroPunti();
}

int cPolilinea::Cerca(const PointR& P) const {
  const int n = NumeroPunti();
  // With 5 points the order is 0, 4, 1, 3, 2; the rounded-up half makes the loop reach the middle
  // point of an odd count.
  for (int k = 0; k < (n + 1) / 2; ++k) {
    if (PuntiCoincidenti(p_[k], P)) return k;
    if (PuntiCoincidenti(p_[n - 1 - k], P)) return n - 1 - k;
  }
  return -1;
}

// The two maxima are taken separately, so the result need not be a point of the polyline.
PointR cPolilinea::Massimo() const {
  PointR m(-NESSUNO, -NESSUNO);
  for (const PointR& p : p_) {
    m.x = std::max(m.x, p.x);
    m.y = std::max(m.y, p.y);
  }
  return m;
}

PointR cPolilinea::PuntoMinX() const {
  PointR m(NESSUNO, NESSUNO);
  for (const PointR& p : p_)
    if (p.x < m.x) m = p;
  return m;
}

PointR cPolilinea::PuntoMaxX() const {
  PointR m(-NESSUNO, -NESSUNO);
  for (const PointR& p : p_)
    if (p.x > m.x) m = p;
  return m;
}

bool cPolilinea::Monotona(int suY, int nonStretta) const {
  for (size_t i = 1; i < p_.size(); ++i) {
    // Rounding first makes x values such as 1.00001 and 1.00002 count as equal, so tiny steps back
    // do not break the order.
    const int a = Arrotonda(suY ? p_[i - 1].y : p_[i - 1].x, SCALA_MONOTONA);
    const int b = Arrotonda(suY ? p_[i].y : p_[i].x, SCALA_MONOTONA);
    if (nonStretta ? b < a : b <= a) return false;
  }
  return true;
}

double cPolilinea::InterpolaY(double x, int* tratto, double* pendenza) const {
  const int n = NumeroPunti();
  if (n < 2) {
    if (tratto) *tratto = -1;
    if (pendenza) *pendenza = 0;
    return n == 1 ? p_[0].y : 0.0;
  }
  const PointR Pmin = PuntoMinX(), Pmax = PuntoMaxX();
  const bool crescente = Monotona(0, 1);
  // Segment at the smallest x and segment at the largest. When x does not run forwards the roles
  // of the two ends are swapped.
  const int primo = crescente ? 0 : n - 2, ultimo = crescente ? n - 2 : 0;

  int i = -1;
  PointR d;
  double y = 0;
  // At or before the smallest x the end segment is extended: through (0,0) and (2,1), x = -2 gives
  // y = -1. A near-vertical segment leaves i at -1, so the later steps decide.
  if (x <= Pmin.x) {
    d = DirezioneTratto(primo);
    if (std::fabs(d.x) > POL_TOLL_VERTICALE) {
      y = Pmin.y + (x - Pmin.x) * d.y / d.x;
      i = primo;
    }
  }
  // Compared after rounding, so an x a hair short of the end still uses the last segment.
  if (i < 0 && Arrotonda(x, SCALA_MONOTONA) >= Arrotonda(Pmax.x, SCALA_MONOTONA)) {
    d = DirezioneTratto(ultimo);
    if (std::fabs(d.x) > POL_TOLL_VERTICALE) {
      y = Pmax.y + (x - Pmax.x) * d.y / d.x;
      i = ultimo;
    }
  }
  if (i < 0) {
    auto cerca = [&](bool avanti) {
      for (int k = 0; k + 1 < n; ++k) {
        const double x0 = p_[k].x, x1 = p_[k + 1].x;
        // Half-open ranges give a shared vertex to one segment only in a monotone polyline. They
        // also skip vertical segments, which keeps d.x away from zero in the division below.
        if (avanti ? (x0 <= x && x < x1) : (x1 <= x && x < x0)) return k;
      }
      return -1;
    };
    i = cerca(crescente);
    // A polyline going back and forth in x: any segment over x will do.
    if (i < 0 && !crescente) i = cerca(true);
    if (i >= 0) {
      d = DirezioneTratto(i);
      y = p_[i].y + (x - p_[i].x) * d.y / d.x;
    }
  }
  if (i < 0) {
    // Beyond a vertical end segment: level with the end of the polyline there.
    const bool prima = x <= Pmin.x;
    if (tratto) *tratto = prima ? primo : ultimo;
    if (pendenza) *pendenza = 0;
    return (prima == crescente ? p_.front() : p_.back()).y;
  }
  if (tratto) *tratto = i;
  // DirezioneTratto returns a unit vector, but the ratio of its components is still dy/dx.
  if (pendenza) *pendenza = d.y / d.x;
  return y;
}

bool cPolilinea::ContienePunto(const PointR& P) const {
  // Written as i + 1 < size because size - 1 would wrap around for an empty list. Fewer than two
  // points give false.
  for (size_t i = 0; i + 1 < p_.size(); ++i)
    if (cSegmento(p_[i], p_[i + 1]).Contiene(P)) return true;
  return false;
}

void cPolilinea::InvertiVerso() { std::reverse(p_.begin(), p_.end()); }

void cPolilinea::Disegna(QV_Dxf* dc, double scala, const TPen* penna, const TBrush* pennello) const {
  Disegna(dc, scala, PointR{}, penna, pennello);
}

void cPolilinea::Disegna(QV_Dxf* dc, double scala, const PointR& origine, const TPen* penna,
                         const TBrush* pennello) const {
  if (!dc || p_.empty()) return;
  PreparaPennaContorno(dc, penna, pennello, evidenziata);
  std::vector<PointR> scalati(p_.begin(), p_.end());
  for (PointR& p : scalati) p = origine + p * scala;
  // PolilineaR wants the last index, not the count, and the scale is 1 because the points are
  // already scaled. A single point therefore passes 0.
  dc->PolilineaR(scalati.data(), NumeroPunti() - 1, 1.0);
  RipristinaPennaPennello(dc, 0, 1);
}

// Leggi expects the count and then 16 bytes per point, so the two must change together.
int cPolilinea::Scrivi(ScrittoreBinario& w) const {
  ScriviPunti(w, p_);
  return 1;
}
