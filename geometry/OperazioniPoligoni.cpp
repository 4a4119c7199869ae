// Difference, intersection and union of polygons.
#include "geometry/OperazioniPoligoni.h"

#include <algorithm>
#include <cmath>

#include "geometry/Numerica.h"
#include "geometry/OperazioniPoligoniGrafo.h"
#include "geometry/OperazioniPoligoniLavoro.h"
#include "geometry/PoligonoInterno.h"
#include "geometry/PolilineaRegione.h"

using poligono_interno::Contorno;
using poligono_interno::Pezzi;

namespace {

// Boxes that only touch count as disjoint: with amax.x = 2 and bmin.x = 2 the answer is true.
// Outlines that share just an edge or a corner there skip the overlay, since they have no common
// area.
bool IngombriDisgiunti(const cPoligono& a, const cPoligono& b) {
  const PointR amin = a.Minimo(), amax = a.Massimo(), bmin = b.Minimo(), bmax = b.Massimo();
  return amax.x <= bmin.x || amax.y <= bmin.y || bmax.x <= amin.x || bmax.y <= amin.y;
}

PointR Medio(const PointR& a, const PointR& b) { return (a + b) * 0.5; }

// The start of the next difference piece: a vertex of A' (quale 0) or,
// failing that, of B' (quale 1) that belongs to no piece found and whose edge
// leaves the other outline.
int CercaInizio(const Contorno& a, const Contorno& b, const Pezzi& trovati, int* quale) {
  for (int passo = 0; passo < 2; ++passo) {
    const Contorno& x = passo == 0 ? a : b;
    const Contorno& y = passo == 0 ? b : a;
    *quale = passo;
    for (int i = 0; i < x.Numero(); ++i) {
      const PointR& v = x[i];
      // Keeps a vertex already used by a found piece from starting another one.
      if (trovati.HaVertice(v)) continue;
      // The midpoint decides because the ends may lie on the other outline. It speaks for the
      // whole edge only if the crossings are already vertices of both outlines.
      if (!y.DentroOSopra(Medio(v, x.Poligono().VerticeSuccessivo(i)))) return i;
    }
  }
  // *quale is left at 1 here, so the caller must test the index first.
  return -1;
}

}  // namespace

std::vector<cPoligono> DifferenzaPoligoni(const cPoligono& a, const cPoligono& b) {
  if (a.Vuoto()) return {};
  // Fewer than 3 vertices enclose no area, so A comes back as given, even when A itself is the
  // degenerate one. This also keeps empty outlines from `Sovrapponi`, which reads the first vertex
  // of each.
  if (b.NumeroVertici() < 3 || a.NumeroVertici() < 3 || IngombriDisgiunti(a, b)) return {a};
  return poligono_interno::Sovrapponi(a, b, poligono_interno::Operazione::differenza);
}

int CercaInizioDifferenza(const cPoligono& a, const cPoligono& b, const cRegione& trovati, int* quale) {
  Pezzi pezzi;
  for (int k = 0; k < trovati.NumeroPoligoni(); ++k) pezzi.Aggiungi(*trovati[k]);
  return CercaInizio(Contorno(a), Contorno(b), pezzi, quale);
}

std::vector<cPoligono> IntersezionePoligoni(const cPoligono& a, const cPoligono& b) {
  // Unlike the difference, a degenerate input leaves nothing here.
  if (a.NumeroVertici() < 3 || b.NumeroVertici() < 3 || IngombriDisgiunti(a, b)) return {};
  return poligono_interno::Sovrapponi(a, b, poligono_interno::Operazione::intersezione);
}

ListaPol ListaDifferenzaPoligoni(const cPoligono& a, const cPoligono& b) {
  ListaPol l;
  for (cPoligono& p : DifferenzaPoligoni(a, b)) l.Aggiungi(std::move(p));
  return l;
}

ListaPol ListaIntersezionePoligoni(const cPoligono& a, const cPoligono& b) {
  ListaPol l;
  for (cPoligono& p : IntersezionePoligoni(a, b)) l.Aggiungi(std::move(p));
  return l;
}

// Relies on both outlines turning the same way, so that Q runs along the shared chain against P.
// With P (0,0) (1,0) (1,1) (0,1) and Q (1,0) (2,0) (2,1) (1,1), s = (1,0) and e = (1,1): Q gives
// (2,0) (2,1) (1,1), then P gives (0,1) (0,0).
cPoligono UnionePoligoniAdiacenti(const cPoligono& p, const cPoligono& q) {
  const int n = p.NumeroVertici();
  int i = 0;
  while (i < n && q.CercaLato(*p[i], p.VerticeSuccessivo(i)) < 0) ++i;
  if (i == n) return {};
  PointR s = *p[i], e = p.VerticeSuccessivo(i);
  // Widen to the whole shared chain; a P that is all shared stops after a round.
  for (int k = 0; k < n && q.CercaLato(p.VerticePrecedenteA(s), s) >= 0; ++k) s = p.VerticePrecedenteA(s);
  for (int k = 0; k < n && q.CercaLato(e, p.VerticeSuccessivoA(e)) >= 0; ++k) e = p.VerticeSuccessivoA(e);

  cPoligono r;
  PointR v = s;
  r.AggiungiVertice(v, 1);
  // The count bounds the walk should e never be met on Q.
  for (int k = 0; k < q.NumeroVertici() && !PuntiCoincidenti(v, e); ++k) {
    v = q.VerticeSuccessivoA(v);
    r.AggiungiVertice(v, 1);
  }
  // Starts past e, which Q's walk has added, and stops before s, the first vertex of r.
  v = p.VerticeSuccessivoA(e);
  for (int k = 0; k < n && !PuntiCoincidenti(v, s); ++k) {
    r.AggiungiVertice(v, 1);
    v = p.VerticeSuccessivoA(v);
  }
  return r;
}
