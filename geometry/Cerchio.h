#pragma once
// Circle or circular arc of a circular slip surface, a plain record embedded
// in the slip-surface record. An arc runs counter-clockwise from `inizio` to
// `fine`, both on the circle. Angles in radians from +x, counter-clockwise.
//
// Binary form (60 bytes, frozen by the project file, no padding): int32 arco,
// centro, inizio, fine (pairs of doubles), raggio.
#include <cstdint>

#include "geometry/Poligono.h"
#include "geometry/PointR.h"

class LettoreBinario;
class QV_Dxf;
class ScrittoreBinario;

class cCerchio {
public:
  static constexpr int DIMENSIONE_FILE = 60;

  int32_t arco = 0;  // 0: full circle; 1: arc from inizio to fine
  PointR centro;
  PointR inizio;
  PointR fine;
  double raggio = 0;

  PointR* Centro() { return &centro; }
  // inizio for 0, fine for any other value.
  PointR* Estremo(int quale) { return quale == 0 ? &inizio : &fine; }
  double* Raggio() { return &raggio; }
  // Polar angle of p about the centre, in [0, 2π).
  double AngoloPunto(const PointR& p) const;
  // Points on the curve through the closing rule of polygons: n + 1 for an
  // arc (both ends included), n for a full circle starting at angle 0. Empty
  // for n < 1.
  cPoligono Poligono(int n) const;
  // The region closed by the arc and the outline of `bordo`: the arc's points,
  // then the outline's vertices from `fine` on to `inizio` (both put onto the
  // outline first). Empty for a full circle, when fewer than 3 vertices
  // result, or when the walk along the outline does not reach `inizio`.
  cPoligono PoligonoRacchiuso(cPoligono bordo, int n) const;

  // The arc, or the whole circle, at the scale.
  void Disegna(QV_Dxf* dc, double scala) const;
  // Labels, each at the device point of what it labels: the centre "C(x,y)";
  // for an arc its ends "(x,y)", the start to the left of its point and the
  // end to the right, both above it; the radius as a line from the centre to
  // the middle of the arc (straight up for a circle) with "R= r" along it.
  // The canvas's text alignment and font are as before afterwards.
  void DisegnaEtichette(QV_Dxf* dc, double scala, int conRaggio, int conCentro, int conInizio, int conFine) const;

  int Scrivi(ScrittoreBinario& w) const;
  // False on a truncated stream; the record then stays as it was.
  bool Leggi(LettoreBinario& r);
};
