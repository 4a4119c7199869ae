#pragma once
// Circle or circular arc of a circular slip surface, a plain record embedded
// in the slip-surface record. An arc runs counter-clockwise from `inizio` to
// `fine`, both on the circle. Angles in radians from +x, counter-clockwise.
//
// Binary form (60 bytes, frozen by the project file, no padding): int32 arco,
// centro, inizio, fine (pairs of doubles), raggio.
#include <cstdint>

#include "geometry/PointR.h"

class LettoreBinario;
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

  int Scrivi(ScrittoreBinario& w) const;
  // False on a truncated stream; the record then stays as it was.
  bool Leggi(LettoreBinario& r);
};
