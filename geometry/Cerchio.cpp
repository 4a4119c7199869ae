#include "geometry/Cerchio.h"

#include "geometry/Coordinate.h"
#include "geometry/FlussoBinario.h"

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
