/*
 * Computes five-point arrow outlines, in real coordinates by rotating an arrow laid along +x about
 * its base, and in device coordinates through the local frame of P1->P2. The tip is repeated at
 * the end to close the head.
 */
#include "geometry/Freccia.h"

#include <cmath>

#include "geometry/Coordinate.h"
#include "geometry/Matrice.h"
#include "geometry/Numerica.h"

void PuntiFreccia(PointR out[5], const PointR& base, double lunghezza, double angolo) {
  // Length 10 gives h = 0.5: before the rotation the barbs are 9 along from the base and 0.5 to
  // each side.
  const double h = 0.05 * lunghezza;
  const PointR punta = base + PointR(lunghezza, 0.0);
  const PointR lungoX[5] = {base, punta, punta + PointR(-2 * h, h), punta + PointR(-2 * h, -h), punta};
  Matrice rotazione(2);
  rotazione[0][0] = std::cos(angolo);
  rotazione[0][1] = std::sin(angolo);
  rotazione[1][0] = -std::sin(angolo);
  rotazione[1][1] = std::cos(angolo);
  Vettore d(2);
  for (int i = 0; i < 5; ++i) {
    *d[0] = lungoX[i].x - base.x;
    *d[1] = lungoX[i].y - base.y;
    const Vettore r = rotazione.Prodotto(d);
    out[i] = base + PointR(*r[0], *r[1]);
  }
}

void PuntiFrecciaSchermo(const TPoint& p1, const TPoint& p2, TPoint out[5]) {
  const int l = DistanzaSchermo(p1, p2);
  // A length of 100 puts the barbs at s = 90, t = -5 and t = 5.
  const int a = Arrotonda(0.9 * l);
  const int w = Arrotonda((l / 10) * 0.5);
  out[0] = p1;
  out[1] = p2;
  out[2] = CoordinateGlobaliSchermo(p1.x, p1.y, p2.x, p2.y, a, -w);
  out[3] = CoordinateGlobaliSchermo(p1.x, p1.y, p2.x, p2.y, a, w);
  out[4] = p2;
}
