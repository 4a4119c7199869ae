#include "geometry/Cerchio.h"

#include <cmath>
#include <numbers>

#include "geometry/FlussoBinario.h"

namespace {

// Until the shared numeric helpers land: the angle of a direction from its
// sine and cosine, the axis directions settled exactly.
double AngoloDaSenoCoseno(double s, double c) {
  constexpr double pi = std::numbers::pi;
  if (s == 0) {
    if (std::fabs(c - 1) < 1e-4) return 0;
    if (c == -1) return pi;
  }
  if (c == 0) return std::fabs(s - 1) < 1e-4 ? pi / 2 : 3 * pi / 2;
  const double r = std::atan2(s, c);
  return r < 0 ? r + 2 * pi : r;
}

// Angle at V from the ray V→P2 counter-clockwise to the ray V→P0, in [0, 2π).
double AngoloTraPunti(const PointR& P0, const PointR& V, const PointR& P2) {
  const PointR u2 = (P2 - V).Versore(), u0 = (P0 - V).Versore();
  return AngoloDaSenoCoseno(ProdottoVettoriale(u2, u0), ProdottoScalare(u2, u0));
}

}  // namespace

double cCerchio::AngoloPunto(const PointR& p) const {
  return AngoloTraPunti(p, centro, centro + PointR(raggio, 0));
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
