/*
 * Intersects two infinite lines by Cramer's rule, then decides for each segment whether the point
 * lies on it. The two segments are tested differently, so swapping A and B can change the result
 * near an end.
 */
#include "geometry/Intersezioni.h"

#include <cmath>

#include "geometry/Coordinate.h"
#include "geometry/Numerica.h"

int IntersezioneRette(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                      double y4, double* x, double* y) {
  // Each line as a x + b y = c.
  const double a1 = y2 - y1, b1 = x1 - x2, c1 = a1 * x1 + b1 * y1;
  const double a2 = y4 - y3, b2 = x3 - x4, c2 = a2 * x3 + b2 * y3;
  const double det = a1 * b2 - a2 * b1;
  // The determinant is the product of the two lengths and the sine of the angle, so very short
  // segments also count as parallel.
  if (std::fabs(det) < TOLL_PARALLELE) return 0;
  *x = (b2 * c1 - b1 * c2) / det;
  *y = (a1 * c2 - a2 * c1) / det;
  return 1;
}

int IntersezioneSegmenti(const PointR& a1, const PointR& a2, const PointR& b1, const PointR& b2, PointR* out) {
  PointR x;
  if (!IntersezioneRette(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, &x.x, &x.y)) return 0;
  *out = x;
  int esito = 0;

  const double la = (a2 - a1).Modulo();
  if ((a1 - x).Modulo() < la || (a2 - x).Modulo() < la) {
    double s = CoordinateLocali(a1, a2, x).x;
    if (std::fabs(s) < TOLL_SU_RETTA) s = 0.0;
    if (s >= 0.0 && ArrotondaReale(la * 1000.0) >= ArrotondaReale(s * 1000.0)) esito |= SU_SEGMENTO_A;
  }

  const double lb = (b2 - b1).Modulo();
  const double d1 = (b1 - x).Modulo();
  const double d2 = (b2 - x).Modulo();
  // A zero-length B was already rejected as parallel, so lb is not 0. The ratio tests come first
  // and keep the scaled sum within 4e8, which fits an int. With lb = 10 and X 1 beyond an end, the
  // distances 11 and 1 give 1.2e8: not on B.
  if (!(d1 / lb > 2.0 || d2 / lb > 2.0 || Arrotonda((d1 + d2) * 1e8 / lb) > 100000000)) esito |= SU_SEGMENTO_B;
  return esito;
}
