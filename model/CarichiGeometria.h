#pragma once
// Where the loads stand and how high they are drawn: the ground ordinate of a
// load, the load scales, the highest point of the section, picking and the
// snap grid of the graphical input. Lengths in m.
#include "geometry/PointR.h"

class LPointR;
class cPoligono;
struct CaricoProfilo;
struct OPZIONI_GRAFICHE;
struct Progetto;

// A load scale of 0 stands for this one (force or intensity per metre drawn).
inline constexpr double SCALA_CARICHI_NULLA = 1000.0;
// Start of the running maxima of the load ordinates.
inline constexpr double QUOTA_CARICHI_MINIMA = -1000.0;

// Ordinate of the polyline through `punti` at x, on the first segment whose
// ends enclose x (abscissae in cm, rounded); a segment with no width gives
// the higher of its ends. Before the first point: 0 when that point lies to
// the right of the origin (the list starts from the origin's ground),
// otherwise the first segment extended; past the last point the last
// segment extended. 0 for an empty list, the ordinate of a lone point.
double InterpolaOrdinata(const LPointR& punti, double x);
// 1 when q lies on the upstream profile (ordinates compared in mm).
int PuntoSulProfilo(const Progetto& p, const PointR& q);

// The ground under a load, stored in its `quota`: the downstream ground from
// its start, up the facing from the downstream level, along the top of the
// block to the origin and on along the upstream profile; at X for a
// concentrated load, the higher of the ordinates at Xi and Xf for a
// distributed one. A load reaching left of the toe has the derived geometry
// recomputed first. Returns the ordinate.
double QuotaCarico(Progetto& p, CaricoProfilo& carico);
void AggiornaQuoteCarichi(Progetto& p);

// With the automatic option on, the largest |Fh| or |Fv| of the concentrated
// loads and the largest |Qi| or |Qf| of the distributed ones become the two
// load scales (each only when not 0): the largest load is drawn 1 m long.
void ScaleCarichiAutomatiche(Progetto& p);
// The highest point the load arrows reach (ground ordinate + value / scale),
// and the highest ground ordinate of a load when asked; both
// QUOTA_CARICHI_MINIMA without loads.
double QuotaMassimaCarichi(const Progetto& p, double* quotaTerreno = nullptr);
// The highest ordinate of the upstream profile, at least 0, and with results
// present also of the load arrows.
double QuotaMassima(const Progetto& p);

// Index of the point of `punti` nearest to q and closer than the tolerance
// (the first of equals), or with no list the nearest vertex of `poligono`
// the same way; -1 when none.
int PuntoPiuVicino(const PointR& q, const LPointR* punti, const cPoligono* poligono, double tolleranza);

// A logical position of the drawing (`scala` units per metre) as a point in
// metres; with the snap on each coordinate is first rounded to the nearest
// multiple of its grid step x 100 (a step of 0 leaves it as it is). A
// scale of 0 counts as 1.
PointR AgganciaGriglia(const OPZIONI_GRAFICHE& o, double x, double y, double scala);
