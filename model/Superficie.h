#pragma once
// `cSuperficie`: the boundary under one stratum. The strata of the ground are
// given from the top down and the fill layers of the block are taken the same
// way; the soil of a stratum lies above its line, that is on the left of the
// direction P1 -> P2.
//
// Stored as a 72-byte record (project file, the strata one after the other):
// P1 and P2 (two doubles each), inclinazione, int32 terreno, 4 zero bytes,
// spessore, puntoLontano. Lengths in m.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "geometry/PointR.h"
#include "model/SenzaVerifica.h"

class ScrittoreBinario;
class LettoreBinario;

// x of `puntoLontano` that says the stratum's label has not been placed yet.
inline constexpr double PUNTO_NON_COLLOCATO = 1e10;

class cSuperficie {
public:
  static constexpr size_t Dimensione = 72;  // file image, fixed by the project file

  PointR P1{0.0, 0.0};
  PointR P2{1.0, 0.0};
  // Degrees for the strata of the ground (edited by the strata dialog, read
  // when their lines are laid); radians when set by the two-point constructor,
  // which serves only the horizontal boundaries of the fill layers.
  double inclinazione = 0.0;
  int32_t terreno = 0;  // index of the soil
  double spessore = 2.0;
  // Far point of the line. For the strata of the ground the drawings keep
  // there the label position in logical units; x = PUNTO_NON_COLLOCATO until
  // the label is placed.
  PointR puntoLontano{PUNTO_NON_COLLOCATO, PUNTO_NON_COLLOCATO};

  cSuperficie() = default;
  // The line from p1 to p2 over soil `t`: inclinazione = atan(dy/dx) in
  // radians, puntoLontano = p2; the thickness keeps its default.
  cSuperficie(const PointR& p1, const PointR& p2, int t);

  // Back to the defaults above.
  void Inizializza() { *this = cSuperficie(); }

  // y of the line through P1 and P2 at x. A vertical line (equal abscissae)
  // has no such y: the result is then not finite.
  double QuotaInAscissa(double x) const;

  void Scrivi(ScrittoreBinario& w) const;
  bool operator==(const cSuperficie& o) const;  // field by field, fillers aside
  // False on a short stream or a soil index outside [0, numeroTerreni); the
  // record is then unchanged.
  bool Leggi(LettoreBinario& r, int numeroTerreni = INT_MAX);
  // Text form of the converted file of the earlier program:
  // "%lf %lf %lf %lf\n" (P1, P2), "%d %lf %lf\n" (terreno, inclinazione,
  // spessore), "%lf %lf\n" (puntoLontano). Same failure rule as Leggi.
  bool LeggiTesto(FILE* f, int numeroTerreni = INT_MAX);
};

// The stratum that holds point p: stratum 0 at or above its line, else the
// first i >= 1 with y(i - 1) >= p.y > y(i) at p.x, else the last one. Its soil
// index is returned and its index put into *indice when given; -1 for both
// when there are no strata.
int TerrenoInPunto(std::span<const cSuperficie> strati, const PointR& p, int* indice = nullptr);
