#include "geometry/Cerchio.h"

#include <cmath>
#include <numbers>

#include "geometry/Coordinate.h"
#include "geometry/FlussoBinario.h"
#include "geometry/Numerica.h"

namespace {

constexpr double DUE_PI = 2 * std::numbers::pi;
// Sweeps are compared at 1e-5 rad.
constexpr double SCALA_AMPIEZZA = 1e5;

// Sweep of the arc counter-clockwise from inizio to fine, in [0, 2π)
// give or take the rounding; the start angle out.
double Ampiezza(const cCerchio& c, double* partenza) {
  *partenza = c.AngoloPunto(c.inizio);
  double ampiezza = c.AngoloPunto(c.fine) - *partenza;
  if (Arrotonda(ampiezza, SCALA_AMPIEZZA) < 0) ampiezza += DUE_PI;
  return ampiezza;
}

}  // namespace

double cCerchio::AngoloPunto(const PointR& p) const {
  return AngoloTraPunti(p, centro, centro + PointR(raggio, 0));
}

cPoligono cCerchio::Poligono(int n) const {
  cPoligono p;
  if (n < 1) return p;
  double partenza = 0, ampiezza = DUE_PI;
  if (arco) ampiezza = Ampiezza(*this, &partenza);
  const double passo = ampiezza / n;
  const int punti = n + (arco ? 1 : 0);
  for (int k = 0; k < punti; ++k) {
    const double t = partenza + k * passo;
    p.AggiungiVertice(centro + PointR(std::cos(t), std::sin(t)) * raggio, 1);
  }
  return p;
}

cPoligono cCerchio::PoligonoRacchiuso(cPoligono bordo, int n) const {
  if (!arco) return {};
  cPoligono p = Poligono(n);
  bordo.InserisciPuntoSuLato(inizio);
  bordo.InserisciPuntoSuLato(fine);
  // An end that did not become a vertex would leave the walk stepping on
  // "no vertex" for ever: it gets one round of the outline at most.
  PointR Q = fine;
  for (int passi = 0; !PuntiCoincidenti(Q, inizio); ++passi) {
    if (passi > bordo.NumeroVertici()) return {};
    p.AggiungiVerticeDistanziato(Q, 0);
    Q = bordo.VerticeSuccessivoA(Q);
  }
  if (p.NumeroVertici() < 3) p.Svuota();
  return p;
}

int cCerchio::Scrivi(ScrittoreBinario& w) const {
  w.Int(arco);
  ScriviPunto(w, centro);
  ScriviPunto(w, inizio);
  ScriviPunto(w, fine);
  w.Double(raggio);
  return 1;
}

bool cCerchio::Leggi(LettoreBinario& r) {
  cCerchio c;
  c.arco = r.Int();
  c.centro = LeggiPunto(r);
  c.inizio = LeggiPunto(r);
  c.fine = LeggiPunto(r);
  c.raggio = r.Double();
  if (!r.Ok()) return false;
  *this = c;
  return true;
}
