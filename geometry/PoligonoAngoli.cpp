// cPoligono: rounded and chamfered corners. Both work over a copy taken at
// the start, so each corner is measured on the original outline while the
// points go into the polygon itself (its records follow the vertices).
#include "geometry/Intersezioni.h"
#include "geometry/Poligono.h"

namespace {

double LunghezzaLato(const cPoligono& p, int i) { return (p.VerticeSuccessivo(i) - *p[i]).Modulo(); }

}  // namespace

void cPoligono::RaccordaVertici(double r, int soloConcavi, int n) {
  const cPoligono copia(*this);
  for (int i = 0; i < copia.NumeroVertici(); ++i) {
    if (soloConcavi && !copia.VerticeConcavo(i)) continue;
    int h = 0;
    copia.VerticePrecedente(i, &h);
    if (LunghezzaLato(copia, i) < r || LunghezzaLato(copia, h) < r) continue;
    const PointR v = *copia[i];
    const PointR t1 = v - copia.DirezioneLato(h) * r;
    const PointR t2 = v + copia.DirezioneLato(i) * r;
    // Left-hand normals at the tangent points; the arc's centre is where they meet.
    const PointR n1 = (v - t1).Normale() * -1.0;
    const PointR n2 = (t2 - v).Normale() * -1.0;
    const PointR m1 = t1 + n1, m2 = t2 + n2;
    double c[2];
    // Collinear edges have no centre: the vertex is straight and needs no arc.
    if (!IntersezioneRette(t1.x, t1.y, m1.x, m1.y, t2.x, t2.y, m2.x, m2.y, &c[0], &c[1])) continue;
    const PointR centro(c[0], c[1]);
    const double passo = (t2 - t1).Modulo() / (n - 1);
    const PointR u = (t2 - t1).Versore();
    for (int k = 0; k < n; ++k) {
      const PointR q = t1 + u * (k * passo);
      InserisciPuntoSuLato(centro + (q - centro).Versore() * r);
    }
    RimuoviVerticePunto(v);
  }
}

void cPoligono::SmussaVertici(double d, int soloConcavi, int k) {
  const cPoligono copia(*this);
  for (int i = 0; i < copia.NumeroVertici(); ++i) {
    if (soloConcavi && !copia.VerticeConcavo(i)) continue;
    if (k != -1 && k != i) continue;
    int h = 0;
    copia.VerticePrecedente(i, &h);
    const PointR v = *copia[i];
    const bool dopo = LunghezzaLato(copia, i) > d;
    const bool prima = LunghezzaLato(copia, h) > d;
    if (dopo) InserisciPuntoSuLato(v + copia.DirezioneLato(i) * d);
    if (prima) InserisciPuntoSuLato(v - copia.DirezioneLato(h) * d);
    if (dopo && prima) RimuoviVerticePunto(v);
  }
}

cPoligono cPoligono::ContornoEffettivo() const {
  cPoligono c(*this);
  c.tipoAngoli = 0;
  c.raggioAngoli = 0.0;
  if (tipoAngoli != 0 && raggioAngoli != 0.0) {
    if (tipoAngoli == 1) {
      c.RaccordaVertici(raggioAngoli, soloConcavi, 9);
    } else {
      c.SmussaVertici(raggioAngoli, soloConcavi, -1);
    }
  }
  return c;
}
