// cPoligono: cuts by lines, strips and rectangles, and the split between two vertices.
#include <algorithm>
#include <cmath>

#include "geometry/Poligono.h"
#include "geometry/ArrayUtil.h"
#include "geometry/Coordinate.h"
#include "geometry/Intersezioni.h"
#include "geometry/Numerica.h"
#include "geometry/TQVRect.h"

namespace {

// Distance from a line below which a vertex counts as on it.
constexpr double TOLL_SULLA_RETTA = 1e-8;

double DistanzaSegnata(const PointR& p1, const PointR& p2, const PointR& p) {
  const double d = DistanzaDaRetta(p1, p2, p);
  return std::fabs(d) < TOLL_SULLA_RETTA ? 0.0 : d;
}

// The vertices on the left of (or on) the directed line, with the crossings
// of the edges that cross it, into `parte` with the closing rule.
void ParteASinistra(const cPoligono& p, const PointR& p1, const PointR& p2, cPoligono& parte) {
  const int n = p.NumeroVertici();
  for (int i = 0; i < n; ++i) {
    const PointR& a = *p[i];
    const PointR b = p.VerticeSuccessivo(i);
    const double da = DistanzaSegnata(p1, p2, a), db = DistanzaSegnata(p1, p2, b);
    if (da >= 0.0) parte.AggiungiVertice(a, 1);
    if (da * db < 0.0) {
      double x[2];
      // An edge too short for the line intersection still crosses: interpolate.
      PointR incrocio = a + (b - a) * (da / (da - db));
      if (IntersezioneRette(a.x, a.y, b.x, b.y, p1.x, p1.y, p2.x, p2.y, &x[0], &x[1])) incrocio = PointR(x[0], x[1]);
      parte.AggiungiVertice(incrocio, 1);
    }
  }
}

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
