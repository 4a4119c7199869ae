#pragma once
// Intersection of lines and segments with the fixed tolerances the geometry
// relies on.
#include "geometry/PointR.h"

// |determinant| below which two lines are parallel.
inline constexpr double TOLL_PARALLELE = 1e-6;

// Intersection of the infinite lines (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4):
// 0 when they are parallel (nothing written), else 1 and the point in *x, *y.
int IntersezioneRette(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double* x, double* y);

// Bits of the result of IntersezioneSegmenti.
inline constexpr int SU_SEGMENTO_A = 1;
inline constexpr int SU_SEGMENTO_B = 2;

// Intersection X of the lines of the segments A1-A2 and B1-B2, written to
// *out unless they are parallel (then 0). The result has SU_SEGMENTO_A when X
// lies on A (to a thousandth of a unit along it) and SU_SEGMENTO_B when X
// lies on B (its distances from the ends add up to no more than B's length,
// to 1e-8 of it); 0 with X written when it lies on neither.
int IntersezioneSegmenti(const PointR& a1, const PointR& a2, const PointR& b1, const PointR& b2, PointR* out);
