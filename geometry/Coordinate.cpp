/*
 * Converts points between the plane's axes and the frame of a segment, and measures distances,
 * angles and areas. The frame's first axis is the unit vector from the first point to the second,
 * and its second axis is that vector turned a quarter counter-clockwise. The segment test and the
 * parallel segment are built on these two conversions.
 */
#include "geometry/Coordinate.h"

#include <cmath>

#include "geometry/Numerica.h"

PointR CoordinateLocali(const PointR& p1, const PointR& p2, const PointR& q) {
  const PointR u = (p2 - p1).Versore();
  const PointR d = q - p1;
  // For p1 (1,1), p2 (1,5) and q (0,3), u is (0,1) and d is (-1,2), which gives (2,1): 2 along, 1
  // to the left.
  return {ProdottoScalare(d, u), u.x * d.y - u.y * d.x};
}

PointR CoordinateGlobali(const PointR& p1, const PointR& p2, const PointR& locale) {
  const PointR u = (p2 - p1).Versore();
  return p1 + u * locale.x + PointR(-u.y, u.x) * locale.y;
}

TPoint CoordinateGlobaliSchermo(int x1, int y1, int x2, int y2, int s, int t) {
  const PointR g = CoordinateGlobali(CreaPointR(x1, y1), CreaPointR(x2, y2), CreaPointR(s, t));
  return {Arrotonda(g.x), Arrotonda(g.y)};
}

int DistanzaSchermo(const TPoint& a, const TPoint& b) {
  return Arrotonda(CreaPointR(a.x, a.y).Distanza(CreaPointR(b.x, b.y)));
}

double DistanzaDaRetta(const PointR& a, const PointR& b, const PointR& p) {
  const PointR u = (b - a).Versore();
  const double d = u.x * (p.y - a.y) - u.y * (p.x - a.x);
  // The sign tells the side, positive to the left of a towards b; distances under the tolerance
  // become exactly 0.
  return std::fabs(d) < TOLL_SU_RETTA ? 0.0 : d;
}

bool PuntoSuSegmento(const PointR& a, const PointR& b, const PointR& p) {
  const double l = (b - a).Modulo();
  // Coincident ends give no direction, so only the distance from a counts.
  if (l == 0.0) return (p - a).Modulo() < TOLL_SU_RETTA;
  const PointR st = CoordinateLocali(a, b, p);
  if (std::fabs(st.y) > TOLL_SU_RETTA) return false;
  // The range below scales its tolerance with the length, so on segments shorter than 1 this
  // absolute check is the wider one near a.
  if (std::fabs(st.x) < TOLL_SU_RETTA) return true;
  return st.x >= -TOLL_SU_RETTA * l && st.x <= (1.0 + TOLL_SU_RETTA) * l;
}

void SegmentoParallelo(const PointR& a, const PointR& b, double d, PointR* out1, PointR* out2) {
  *out1 = CoordinateGlobali(a, b, PointR(0.0, d));
  *out2 = CoordinateGlobali(a, b, PointR((b - a).Modulo(), d));
}

void ConvertiPunti(int n, const PointR* punti, TPoint* out, double scala) {
  for (int i = 0; i < n; ++i) out[i] = punti[i].PuntoSchermo(scala);
}

int TrovaPunto(const PointR& p, int n, const PointR* punti) {
  for (int i = 0; i < n; ++i)
    if ((punti[i] - p).Modulo() < TOLL_TROVA_PUNTO) return i;
  return -1;
}

int IndicePunto(int n, const PointR* punti, const PointR& p) { return TrovaPunto(p, n, punti); }

double AngoloTraPunti(const PointR& p0, const PointR& v, const PointR& p2) {
  const PointR u2 = (p2 - v).Versore();
  const PointR u0 = (p0 - v).Versore();
  // The angle runs counter-clockwise from p2's side to p0's: with v at the origin, p2 (1,0) and p0
  // (0,1) give a quarter turn.
  return AngoloDaSenoCoseno(ProdottoVettoriale(u2, u0), ProdottoScalare(u2, u0));
}

double AreaPoligono(const PointR* v, int n, PointR* baricentro) {
  double doppia = 0.0, cx = 0.0, cy = 0.0;
  for (int i = 0; i < n; ++i) {
    const PointR& p = v[i];
    // The modulo joins the last vertex to the first, so the outline need not repeat its first
    // point.
    const PointR& q = v[(i + 1) % n];
    const double a = p.x * q.y - q.x * p.y;
    doppia += a;
    cx += (p.x + q.x) * a;
    cy += (p.y + q.y) * a;
  }
  // Positive for counter-clockwise vertices, negative for clockwise: the unit square sums to 2,
  // area 1.
  const double area = 0.5 * doppia;
  if (baricentro) {
    *baricentro = PointR();
    // An outline of zero area would divide by zero, so its centroid stays a default point.
    if (std::fabs(area) > 0.0) *baricentro = PointR(cx / 6.0 / area, cy / 6.0 / area);
  }
  return area;
}
