#pragma once
// Local and global coordinates along a directed segment P1->P2, and the small
// point computations built on them.
//
// The local frame of P1->P2 has its origin at P1, s along the unit direction
// u and t across it, positive on the left (the counter-clockwise side). A
// zero-length segment has no direction: u is taken as zero there.
#include "geometry/PointR.h"

// Tolerance of the distance from a line below which a point lies on it.
inline constexpr double TOLL_SU_RETTA = 1e-9;
// Distance below which an array point is the point searched.
inline constexpr double TOLL_TROVA_PUNTO = 1e-6;

// (s, t) of Q in the frame of P1->P2.
PointR CoordinateLocali(const PointR& p1, const PointR& p2, const PointR& q);
// The point at (s, t) = locale in the frame of P1->P2.
PointR CoordinateGlobali(const PointR& p1, const PointR& p2, const PointR& locale);
// The same on device coordinates: computed in doubles, each component rounded
// with Arrotonda.
TPoint CoordinateGlobaliSchermo(int x1, int y1, int x2, int y2, int s, int t);
// Distance of two device points, rounded with Arrotonda.
int DistanzaSchermo(const TPoint& a, const TPoint& b);

// Signed distance of P from the line A->B, positive on the left; 0 when its
// magnitude is below TOLL_SU_RETTA.
double DistanzaDaRetta(const PointR& a, const PointR& b, const PointR& p);
// P within TOLL_SU_RETTA of the line and between A and B (ends included, with
// a relative slack of TOLL_SU_RETTA). A zero-length segment holds only A.
bool PuntoSuSegmento(const PointR& a, const PointR& b, const PointR& p);
// The segment A-B moved by d to its left, into out1-out2.
void SegmentoParallelo(const PointR& a, const PointR& b, double d, PointR* out1, PointR* out2);

// Each point to a device point (PointR::PuntoSchermo).
void ConvertiPunti(int n, const PointR* punti, TPoint* out, double scala);
// Index of the first array point closer than TOLL_TROVA_PUNTO to p, -1 when none.
int TrovaPunto(const PointR& p, int n, const PointR* punti);
int IndicePunto(int n, const PointR* punti, const PointR& p);

// Angle at V in [0, 2*pi) from the ray V->P2 counter-clockwise to the ray V->P0.
double AngoloTraPunti(const PointR& p0, const PointR& v, const PointR& p2);
// Signed area of the polygon (counter-clockwise positive). With `baricentro`
// the centroid is written there: (0, 0) when the area is 0.
double AreaPoligono(const PointR* vertici, int n, PointR* baricentro = nullptr);
