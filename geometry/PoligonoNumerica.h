/*
 * Small inline functions for plane geometry, with the tolerances built in: rounding, line and
 * segment intersection, position tests, sorting and removal of duplicates. PuntoSuSegmento and
 * IntersezioneSegmenti move a point into axes along and across a segment through CoordinateLocali.
 * The two removal functions shift the caller's array in place and return the count still in use.
 * Nothing is kept between calls.
 */
#pragma once
// Stand-ins for the shared numeric helpers, used by the polygon code until
// geometry/Numerica.h is in place. Same names and results as the shared ones.
#include <algorithm>
#include <cmath>
#include <climits>
#include <vector>

#include "geometry/PointR.h"

namespace provvisorio {

// Halves go towards plus infinity, so 2.5 gives 3 and -2.5 gives -2. The limits are tested before
// the cast because converting a double outside the int range is undefined.
inline int Arrotonda(double valore, double scala) {
  const double v = valore * scala;
  if (std::fabs(v) < 0.5) return 0;
  const double r = std::floor(v + 0.5);
  if (r >= 2147483647.0) return INT_MAX;
  if (r <= -2147483648.0) return INT_MIN;
  return static_cast<int>(r);
}

inline double ArrotondaReale(double v) { return std::fabs(v) < 0.5 ? 0.0 : std::floor(v + 0.5); }

// The result is (distance along p1-p2 from p1, distance across it), the second positive to the
// left with y up; CoordinateGlobali undoes it.
inline PointR CoordinateLocali(const PointR& p1, const PointR& p2, const PointR& q) {
  const PointR u = (p2 - p1).Versore();
  const PointR d = q - p1;
  return {d.x * u.x + d.y * u.y, u.x * d.y - u.y * d.x};
}

inline PointR CoordinateGlobali(const PointR& p1, const PointR& p2, const PointR& l) {
  const PointR u = (p2 - p1).Versore();
  return p1 + u * l.x + PointR(-u.y, u.x) * l.y;
}

inline double DistanzaDaRetta(const PointR& a, const PointR& b, const PointR& p) {
  const PointR u = (b - a).Versore();
  const double d = u.x * (p.y - a.y) - u.y * (p.x - a.x);
  return std::fabs(d) < 1e-9 ? 0.0 : d;
}

// The slack across the segment is an absolute 1e-9, while the slack beyond the far end grows with
// the length.
inline bool PuntoSuSegmento(const PointR& a, const PointR& b, const PointR& p) {
  const PointR st = CoordinateLocali(a, b, p);
  const double l = (b - a).Modulo();
  if (std::fabs(st.y) > 1e-9) return false;
  if (std::fabs(st.x) < 1e-9) return true;
  return -1e-9 * l <= st.x && st.x <= (1 + 1e-9) * l;
}

// Cramer's rule on the two lines written as A x + B y = c. Returns 0 and leaves out untouched when
// the determinant is below 1e-6, as for parallel lines.
inline int IntersezioneRette(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                             double y4, double* out) {
  const double det = (y2 - y1) * (x3 - x4) - (y4 - y3) * (x1 - x2);
  if (std::fabs(det) < 1e-6) return 0;
  const double c1 = (y2 - y1) * x1 + (x1 - x2) * y1;
  const double c2 = (y4 - y3) * x3 + (x3 - x4) * y3;
  out[0] = (c1 * (x3 - x4) - c2 * (x1 - x2)) / det;
  out[1] = ((y2 - y1) * c2 - (y4 - y3) * c1) / det;
  return 1;
}

// Bit 1 of the result means the crossing lies on a1-a2, bit 2 on b1-b2. *out is filled even when
// neither bit is set, provided the lines cross.
inline int IntersezioneSegmenti(const PointR& a1, const PointR& a2, const PointR& b1, const PointR& b2,
                                PointR* out) {
  double xy[2];
  if (!IntersezioneRette(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y, xy)) return 0;
  const PointR x(xy[0], xy[1]);
  if (out) *out = x;
  int r = 0;
  const double l = (a2 - a1).Modulo();
  if ((a1 - x).Modulo() < l || (a2 - x).Modulo() < l) {
    double s = CoordinateLocali(a1, a2, x).x;
    if (std::fabs(s) < 1e-9) s = 0.0;
    if (s >= 0 && ArrotondaReale(l * 1000) >= ArrotondaReale(s * 1000)) r |= 1;
  }
  const double lb = (b2 - b1).Modulo();
  const double d1 = (b1 - x).Modulo(), d2 = (b2 - x).Modulo();
  // A point between the ends has d1 + d2 equal to lb. With lb = 2 and x half a unit past an end,
  // 2.5 + 0.5 gives 150000000, so the bit stays off.
  if (!(d1 / lb > 2 || d2 / lb > 2 || Arrotonda((d1 + d2) * 1e8 / lb, 1) > 100000000)) r |= 2;
  return r;
}

inline int IndicePunto(int n, const PointR* v, const PointR& p) {
  for (int i = 0; i < n; ++i)
    if ((v[i] - p).Modulo() < 1e-6) return i;
  return -1;
}

inline void OrdinaPunti(PointR* v, int n, int flag) {
  if (n > 1) std::stable_sort(v, v + n, flag == 0 ? MinoreX : MinoreY);
}

inline void OrdinaPuntiXY(PointR* v, int n, int flag) {
  if (n > 1) std::stable_sort(v, v + n, flag == 0 ? MinoreXY : MinoreYX);
}

// Removes every point that has a later one closer than 1e-5.
inline int EliminaPuntiCoincidenti(PointR* p, int n, double* valori = nullptr) {
  bool trovato = true;
  while (trovato) {
    trovato = false;
    for (int i = 0; i < n && !trovato; ++i) {
      for (int j = i + 1; j < n; ++j) {
        if ((p[i] - p[j]).Modulo() < 1e-5) {
          // The surviving later point takes the smaller value, so this must come before the shift
          // that overwrites entry i.
          if (valori) valori[j] = std::min(valori[i], valori[j]);
          for (int k = i; k < n - 1; ++k) {
            p[k] = p[k + 1];
            if (valori) valori[k] = valori[k + 1];
          }
          --n;
          trovato = true;
          break;
        }
      }
    }
  }
  return n;
}

// Compares neighbours only, so equal values must already be adjacent. The later one stays and is
// compared again: with tolerance 0.1, 1, 1.05, 1.12 shrinks to 1.12.
inline int EliminaValoriDoppi(double* v, int n, double tolleranza) {
  int i = 0;
  while (i < n - 1) {
    if (std::fabs(v[i + 1] - v[i]) < tolleranza) {
      for (int k = i; k < n - 1; ++k) v[k] = v[k + 1];
      --n;
    } else {
      ++i;
    }
  }
  return n;
}

}  // namespace provvisorio
