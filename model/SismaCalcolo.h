#pragma once
// The seismic parameters of a site from the hazard grid: plane coordinates,
// the four grid points around the site, inverse-distance interpolation among
// them, the fixed values of the small islands, and the log-log interpolation
// over the return period that gives each limit state. No database here: the
// queries are in SismaDatabase.h.
#include <span>

#include "geometry/PointR.h"
#include "model/SismaParametri.h"

// Step of the grid and the reach of its search, km.
inline constexpr double PASSO_RETICOLO = 5.5;
// A grid point closer than this to a corner of the cell is that corner, km.
inline constexpr double TOLLERANZA_VERTICE = 1.0;
// Half side, in degrees, of the window of grid points read around a site.
inline constexpr double SEMILATO_FINESTRA_RETICOLO = 0.2;

// A grid point of the search: its plane point (km) and its ID.
struct PUNTO_RETICOLO {
  PointR P;
  int ID = -1;
};

// Plane coordinates (x, y) in km of a point at latitude φ and longitude λ in
// degrees, on the central meridian 12.45° E. Distances between sites and grid
// points are Euclidean in these coordinates.
PointR CoordinatePiane(double latitudine, double longitudine);

// Index of the entry nearest to p (the first of equal distances), its distance
// in `distanza` when given; -1 (distance 1e10) for an empty list.
int PuntoReticoloPiuVicino(PointR p, std::span<const PUNTO_RETICOLO> punti, double* distanza);

// From the grid points read around the site (in the order of the query): the
// site's plane point and the IDs of the four corners of its grid cell, -1 for
// each corner without a grid point. All four stay -1 when the nearest point
// lies farther than PASSO_RETICOLO.
void ScegliPuntiReticolo(cParSisma& s, std::span<const PUNTO_RETICOLO> punti);

// The site's values from grid points, weighted by the inverse of their
// distance from the site's plane point (s.PuntoPiano). A point at distance 0
// is taken as it is. No points: an empty point.
cPuntoSismico InterpolaPuntoSismico(const cParSisma& s, std::span<const cPuntoSismico> punti);

// TR, ag, F0 and Tc* of the limit state of probability PVR over the site's VR.
// TR = -VR / ln(1 - PVR), held within 30 and 2475 years; between the grid's
// periods the values are interpolated on logarithms. ag in m/s² is left as it was.
void ParametriStatoLimite(PARAMETRI_SISMICI& risultato, const cParSisma& s, const cPuntoSismico& punto, double PVR);

// The value at TR on the straight line through (TR1, p1) and (TR2, p2) in log-log scale.
double InterpolaLogLog(double TR, double p1, double TR1, double p2, double TR2);

// Coefficient of use CU of the use class (0 I .. 3 IV); 1.0 for any other.
double CoefficienteUso(int classeUso);

// The island zone 1 to 5 of the site, 0 when none, in `zona` when given; for a
// zone, a point (ID, latitude and longitude -1) carrying the zone's fixed values.
cPuntoSismico ZonaIsole(double latitudine, double longitudine, int* zona);
