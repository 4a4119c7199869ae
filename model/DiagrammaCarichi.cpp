/*
 * Builds the load diagram as a polyline that starts empty and takes in one load at a time. Each
 * load first gets a pair of points at both its ends; its intensity is then added to the inner
 * point of each pair and to the points between, and pairs left with equal values collapse again.
 * When the loads are in, the outline is closed on the base line and its area is compared with the
 * sum of the loads' own areas.
 */
#include "model/DiagrammaCarichi.h"

#include <cmath>

#include "model/Carichi.h"
#include "platform/Messaggi.h"

namespace {

constexpr double ORDINATA_NULLA = 0.0001;
constexpr double DIFFERENZA_AREA = 0.01;

using Punti = std::vector<PointR>;

// Linear from qi to qf, so xf must differ from xi: with qi 10 at 2, qf 20 at 6 and m 1.5, x = 3
// gives 12.5 * 1.5 = 18.75.
double Intensita(const CaricoProfilo& c, double x, double m) {
  return (c.qi + (c.qf - c.qi) * (x - c.xi) / (c.xf - c.xi)) * m;
}

// The value of the diagram at x between its points; 0 outside it.
double Valore(const Punti& d, double x) {
  for (size_t i = 0; i + 1 < d.size(); ++i)
    if (d[i].x <= x && x <= d[i + 1].x) {
      const double l = d[i + 1].x - d[i].x;
      return l == 0.0 ? d[i].y : d[i].y + (d[i + 1].y - d[i].y) * (x - d[i].x) / l;
    }
  return 0.0;
}

// Index of the first of two points at x, made when missing.
size_t Coppia(Punti& d, double x) {
  size_t i = 0;
  while (i < d.size() && d[i].x < x - TOLLERANZA_DIAGRAMMA) ++i;
  if (i < d.size() && std::fabs(d[i].x - x) <= TOLLERANZA_DIAGRAMMA) {
    // A lone point is doubled with its own value, so the diagram keeps its shape until one of the
    // two is raised.
    if (i + 1 >= d.size() || std::fabs(d[i + 1].x - x) > TOLLERANZA_DIAGRAMMA)
      d.insert(d.begin() + static_cast<std::ptrdiff_t>(i), d[i]);
    return i;
  }
  const PointR q(x, Valore(d, x));
  d.insert(d.begin() + static_cast<std::ptrdiff_t>(i), {q, q});
  return i;
}

// A pair with one value is one point.
void Unisci(Punti& d) {
  for (size_t i = 0; i + 1 < d.size();) {
    if (std::fabs(d[i].x - d[i + 1].x) <= TOLLERANZA_DIAGRAMMA && std::fabs(d[i].y - d[i + 1].y) < 1e-12)
      d.erase(d.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    else
      ++i;
  }
}

// Shoelace sum, the last point joined to the first. The top runs left to right, so positive loads
// give a negative area: (0,10) (2,10) (2,0) (0,0) gives -20.
double AreaConSegno(const Punti& d) {
  double a = 0.0;
  for (size_t i = 0; i < d.size(); ++i) {
    const PointR& p = d[i];
    const PointR& q = d[(i + 1) % d.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return a / 2.0;
}

}  // namespace

void SommaCaricoDiagramma(std::vector<PointR>& d, const CaricoProfilo& c, double m) {
  if (!(c.xf - c.xi > TOLLERANZA_DIAGRAMMA)) return;
  // Both ends are placed on the diagram as it was before anything is added.
  const size_t a = Coppia(d, c.xi);
  // Inserting at xf leaves index a valid, because xf lies to the right of xi by more than the
  // tolerance.
  const size_t b = Coppia(d, c.xf);
  d[a + 1].y += Intensita(c, c.xi, m);
  d[b].y += Intensita(c, c.xf, m);
  // Both points of a pair inside the load are raised, which keeps the jump between them.
  for (size_t i = a + 2; i < b; ++i) d[i].y += Intensita(c, d[i].x, m);
  Unisci(d);
}

std::vector<PointR> DiagrammaCarichi(std::span<const CaricoProfilo> carichi,
                                     std::span<const MoltiplicatoreCarico> moltiplicatori) {
  Punti d;
  double areaCarichi = 0.0;
  for (const MoltiplicatoreCarico& m : moltiplicatori) {
    if (m.carico < 0 || static_cast<size_t>(m.carico) >= carichi.size()) continue;
    const CaricoProfilo& c = carichi[static_cast<size_t>(m.carico)];
    if (c.tipo != 0 || !(c.xf - c.xi > TOLLERANZA_DIAGRAMMA)) continue;
    SommaCaricoDiagramma(d, c, m.Valore());
    // Trapezoid area, worked out apart from the diagram so that it can check it.
    areaCarichi += (c.qi + c.qf) / 2.0 * (c.xf - c.xi) * m.Valore();
  }
  if (d.empty()) return d;
  // The top line alone, from the first value to the last, then closed.
  if (d.size() > 1 && std::fabs(d[0].x - d[1].x) <= TOLLERANZA_DIAGRAMMA) d.erase(d.begin());
  if (d.size() > 1 && std::fabs(d[d.size() - 2].x - d.back().x) <= TOLLERANZA_DIAGRAMMA) d.pop_back();
  // Copies, since adding points may move the vector's storage.
  const PointR primo = d.front(), ultimo = d.back();
  if (std::fabs(ultimo.y) > ORDINATA_NULLA) d.emplace_back(ultimo.x, 0.0);
  if (std::fabs(primo.y) > ORDINATA_NULLA) d.emplace_back(primo.x, 0.0);
  // A plus sign because the outline's area is negative for positive loads; the diagram is returned
  // even after the message.
  if (std::fabs(AreaConSegno(d) + areaCarichi) > DIFFERENZA_AREA) Messaggio(MESSAGGIO_RISULTANTE_CARICHI);
  return d;
}
