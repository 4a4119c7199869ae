#pragma once
// Logarithmic spiral of a log-spiral slip surface, a plain record embedded in
// the slip-surface record.
//
// r(θ) = r0·exp(tan(phi)·(θ - teta1)); the point at θ is
// (centro.x + r·cos θ, centro.y - r·sin θ): angles turn clockwise.
// Angles in radians.
//
// Binary form (88 bytes, frozen by the project file): centro, inizio, fine
// (three pairs of doubles), then teta1, teta2, r0, the reserved double, phi.
#include "geometry/PointR.h"

class cPolilinea;
class LettoreBinario;
class QV_Dxf;
class ScrittoreBinario;

class cSpirale {
public:
  static constexpr int DIMENSIONE_FILE = 88;

  PointR centro;  // pole
  PointR inizio;
  PointR fine;
  double teta1 = 0;
  double teta2 = 0;
  double r0 = 0;  // radius at teta1
  double riservato = 0;  // stored with the record, used nowhere here
  double phi = 0;  // tan(phi) is the growth rate

  double Raggio(double teta) const;
  PointR Punto(double teta) const;
  // The curve from teta1 to teta2 in n points (at least 2), coinciding points
  // skipped, then listed from the teta2 end with the stored `inizio` as first
  // point and `fine` as last. With `monotona`, points that lie right of their
  // successor are dropped, so x never decreases.
  cPolilinea Polilinea(int n, int monotona) const;

  // The curve as a monotone polyline of 20 points, with the context's pen and brush.
  void Disegna(QV_Dxf* dc, double scala) const;
  // With conCentro the text "C(x,y)" at the pole; with conLinee, the radial
  // lines from the pole to the start (conInizio) and to the end (conFine).
  void DisegnaEtichette(QV_Dxf* dc, double scala, int conLinee, int conCentro, int conInizio, int conFine) const;

  int Scrivi(ScrittoreBinario& w) const;
  // False on a truncated stream; the record then stays as it was.
  bool Leggi(LettoreBinario& r);
};
