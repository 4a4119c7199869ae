// Difference, intersection and union of polygons by walking their outlines.
#include "geometry/OperazioniPoligoni.h"

#include <algorithm>
#include <cmath>

#include "geometry/PoligonoInterno.h"
#include "geometry/ArrayUtil.h"
#include "geometry/Coordinate.h"
#include "geometry/Intersezioni.h"
#include "geometry/Numerica.h"
#include "geometry/RegioneR.h"

namespace {

bool IngombriDisgiunti(const cPoligono& a, const cPoligono& b) {
  const PointR amin = a.Minimo(), amax = a.Massimo(), bmin = b.Minimo(), bmax = b.Massimo();
  return amax.x <= bmin.x || amax.y <= bmin.y || bmax.x <= amin.x || bmax.y <= amin.y;
}

std::vector<PointR> Incroci(const cPoligono& a, const cPoligono& b) {
  std::vector<PointR> punti;
  a.IntersezioniLati(b, &punti, 0);
  poligono_interno::UnisciPuntiVicini(punti);
  return punti;
}

void InserisciIncroci(cPoligono& p, const std::vector<PointR>& incroci) {
  for (const PointR& x : incroci) p.InserisciPuntoSuLato(x);
}

// Every vertex of A inside B or on its outline.
bool TuttoDentro(const cPoligono& a, const cPoligono& b) {
  const TQVRegionR regione(b.Vertici(), b.NumeroVertici());
  for (int i = 0; i < a.NumeroVertici(); ++i)
    if (!regione.PuntoInterno(*a[i], 1)) return false;
  return true;
}

PointR Medio(const PointR& a, const PointR& b) { return (a + b) * 0.5; }

bool DentroOSopra(const cPoligono& p, const PointR& q) { return p.PuntoInterno(q, 1) != 0; }

bool VerticeDiUnPezzo(const std::vector<cPoligono>& pezzi, const PointR& p) {
  for (const cPoligono& q : pezzi)
    if (q.CercaVertice(p) >= 0) return true;
  return false;
}

int PezziConLato(const std::vector<cPoligono>& pezzi, const PointR& p1, const PointR& p2) {
  int n = 0;
  for (const cPoligono& q : pezzi)
    if (q.CercaLato(p1, p2) >= 0) ++n;
  return n;
}

// The start of the next difference piece: a vertex of A' (quale 0) or, failing
// that, of B' (quale 1) that belongs to no piece found and whose edge leaves
// the other outline.
int CercaInizio(const cPoligono& a, const cPoligono& b, const std::vector<cPoligono>& trovati, int* quale) {
  for (int passo = 0; passo < 2; ++passo) {
    const cPoligono& x = passo == 0 ? a : b;
    const cPoligono& y = passo == 0 ? b : a;
    *quale = passo;
    for (int i = 0; i < x.NumeroVertici(); ++i) {
      const PointR& v = *x[i];
      if (VerticeDiUnPezzo(trovati, v)) continue;
      if (!DentroOSopra(y, Medio(v, x.VerticeSuccessivo(i)))) return i;
    }
  }
  return -1;
}

// Drops the pieces that are not valid, from the last to the first, after
// turning each walk that came back onto itself into its loop.
void Ripulisci(std::vector<cPoligono>& pezzi, const cPoligono* a, const cPoligono* b) {
  for (int k = static_cast<int>(pezzi.size()) - 1; k >= 0; --k) {
    cPoligono& p = pezzi[static_cast<size_t>(k)];
    p.RimuoviCoda();
    if (a && !p.Vuoto()) {
      const PointR m = Medio(p.PrimoVertice(), p.UltimoVertice());
      if (!DentroOSopra(*a, m) || !DentroOSopra(*b, m)) p.Svuota();
    }
    if (!p.Valido()) pezzi.erase(pezzi.begin() + k);
  }
}

}  // namespace

std::vector<cPoligono> DifferenzaPoligoni(const cPoligono& a, const cPoligono& b) {
  if (IngombriDisgiunti(a, b)) return {a};
  const std::vector<PointR> incroci = Incroci(a, b);
  if (incroci.empty()) {
    // Outlines that do not cross: A inside B leaves nothing; otherwise A stays
    // whole (a B inside A would need a hole, which a polygon cannot hold).
    if (!a.Vuoto() && !b.Vuoto() && TuttoDentro(a, b)) return {};
    return {a};
  }
  cPoligono a1(a), b1(b);
  InserisciIncroci(a1, incroci);
  InserisciIncroci(b1, incroci);

  std::vector<cPoligono> pezzi;
  const int passiMassimi = a1.NumeroVertici() + b1.NumeroVertici();
  for (;;) {
    int quale = 0;
    const int s = CercaInizio(a1, b1, pezzi, &quale);
    if (s < 0 || quale == 1) break;
    cPoligono pezzo;
    PointR cur = *a1[s];
    pezzo.AggiungiVertice(cur, 1);
    // A' is walked forwards, B' backwards: the part of B' that bounds A - B
    // runs clockwise round B.
    const cPoligono* corrente = &a1;
    const cPoligono* altro = &b1;
    auto seguente = [&](const cPoligono* c, const PointR& p) {
      return c == &a1 ? c->VerticeSuccessivoA(p) : c->VerticePrecedenteA(p);
    };
    for (int t = 0; t < passiMassimi; ++t) {
      if (altro->CercaVertice(cur) >= 0) {
        const PointR next1 = seguente(corrente, cur);
        const PointR next2 = seguente(altro, cur);
        if (next2 != a1.VerticePrecedenteA(cur) && DentroOSopra(a1, Medio(cur, next2)) && DentroOSopra(a1, next2)) {
          const PointR d1 = (next1 - cur).Versore(), d2 = (next2 - cur).Versore();
          const int c = Arrotonda(ProdottoVettoriale(d1, d2), 1000);
          const int p = Arrotonda(ProdottoScalare(d1, d2), 1000);
          if (PezziConLato(pezzi, next1, cur) > 0 || c > 0 || (c == 0 && p == -1000)) std::swap(corrente, altro);
        }
      }
      const PointR next = seguente(corrente, cur);
      if (pezzo.CercaVertice(next) >= 0) {
        pezzo.AggiungiVertice(next, 0);
        break;
      }
      if (pezzo.AggiungiVertice(next, 1) == 0) break;
      cur = next;
    }
    pezzi.push_back(std::move(pezzo));
  }
  Ripulisci(pezzi, nullptr, nullptr);
  return pezzi;
}

std::vector<cPoligono> IntersezionePoligoni(const cPoligono& a, const cPoligono& b) {
  if (IngombriDisgiunti(a, b)) return {};
  if (a.ContenutoIn(b)) return {a};
  if (b.ContenutoIn(a)) return {b};
  const std::vector<PointR> incroci = Incroci(a, b);
  // Polygons that touch at one point have no common part.
  if (incroci.size() < 2) return {};
  cPoligono a1(a), b1(b);
  InserisciIncroci(a1, incroci);
  InserisciIncroci(b1, incroci);

  std::vector<cPoligono> pezzi;
  const int passiMassimi = a1.NumeroVertici() + b1.NumeroVertici();
  for (;;) {
    int s = -1;
    for (int i = 0; i < a1.NumeroVertici() && s < 0; ++i) {
      if (!VerticeDiUnPezzo(pezzi, *a1[i]) && DentroOSopra(b1, *a1[i])) s = i;
    }
    if (s < 0) break;
    cPoligono pezzo;
    PointR cur = *a1[s];
    pezzo.AggiungiVertice(cur, 1);
    const cPoligono* corrente = &a1;
    const cPoligono* altro = &b1;
    for (int t = 0; t < passiMassimi; ++t) {
      if (altro->CercaVertice(cur) >= 0) {
        const PointR next1 = corrente->VerticeSuccessivoA(cur);
        const PointR next2 = altro->VerticeSuccessivoA(cur);
        if (DentroOSopra(*corrente, Medio(cur, next2)) && DentroOSopra(*corrente, next2)) {
          const PointR d1 = (next1 - cur).Versore(), d2 = (next2 - cur).Versore();
          const int c = Arrotonda(ProdottoVettoriale(d1, d2) * 1e7, 1);
          const int p = Arrotonda(ProdottoScalare(d1, d2) * 1e7, 1);
          int condivisi = PezziConLato(pezzi, next1, cur);
          if (!DentroOSopra(*altro, next1)) ++condivisi;
          if (condivisi > 0) {
            std::swap(corrente, altro);
          } else {
            double q = 0.0;
            const int n = pezzo.NumeroVertici();
            if (n >= 2) q = ProdottoScalare((*pezzo[n - 1] - *pezzo[n - 2]).Versore(), d2);
            // next2 running straight back along the piece is no way on.
            if (Arrotonda(q * 1e5, 1) != -100000 && (c > 0 || (c == 0 && p == -10000000)))
              std::swap(corrente, altro);
          }
        }
      }
      const PointR next = corrente->VerticeSuccessivoA(cur);
      if (!DentroOSopra(*altro, Medio(cur, next)) || PezziConLato(pezzi, next, cur) > 0) break;
      if (pezzo.CercaVertice(next) >= 0) {
        pezzo.AggiungiVertice(next, 0);
        break;
      }
      if (pezzo.AggiungiVertice(next, 1) == 0) break;
      cur = next;
    }
    pezzo.RimuoviCoda();
    pezzi.push_back(std::move(pezzo));
  }
  Ripulisci(pezzi, &a1, &b1);
  return pezzi;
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
  for (int k = 0; k < q.NumeroVertici() && !PuntiCoincidenti(v, e); ++k) {
    v = q.VerticeSuccessivoA(v);
    r.AggiungiVertice(v, 1);
  }
  v = p.VerticeSuccessivoA(e);
  for (int k = 0; k < n && !PuntiCoincidenti(v, s); ++k) {
    r.AggiungiVertice(v, 1);
    v = p.VerticeSuccessivoA(v);
  }
  return r;
}
