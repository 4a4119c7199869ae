// Difference, intersection and union of polygons by walking their outlines.
#include "geometry/OperazioniPoligoni.h"

#include <algorithm>
#include <cmath>

#include "geometry/Numerica.h"
#include "geometry/OperazioniPoligoniLavoro.h"
#include "geometry/PoligonoInterno.h"
#include "geometry/PolilineaRegione.h"

using poligono_interno::Contorno;
using poligono_interno::Pezzi;
using poligono_interno::PezzoCorrente;
using poligono_interno::VerticiDentro;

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

PointR Medio(const PointR& a, const PointR& b) { return (a + b) * 0.5; }

// The start of the next difference piece: from vertex `da` of A' on (quale 0)
// or, failing that, on B' (quale 1), a vertex that belongs to no piece found
// and whose edge leaves the other outline. Pieces only grow and the outlines
// do not change, so a search may go on from where the last one stopped.
int CercaInizio(const Contorno& a, const Contorno& b, const Pezzi& trovati, int da, int* quale) {
  for (int passo = 0; passo < 2; ++passo) {
    const Contorno& x = passo == 0 ? a : b;
    const Contorno& y = passo == 0 ? b : a;
    *quale = passo;
    for (int i = passo == 0 ? da : 0; i < x.Numero(); ++i) {
      const PointR& v = x[i];
      if (trovati.HaVertice(v)) continue;
      if (!y.DentroOSopra(Medio(v, x.Poligono().VerticeSuccessivo(i)))) return i;
    }
  }
  return -1;
}

// Drops the pieces that are not valid, from the last to the first, after
// turning each walk that came back onto itself into its loop. With the
// outlines given, a piece whose closing edge does not run inside both goes too.
void Ripulisci(std::vector<cPoligono>& pezzi, const Contorno* a, const Contorno* b) {
  for (int k = static_cast<int>(pezzi.size()) - 1; k >= 0; --k) {
    cPoligono& p = pezzi[static_cast<size_t>(k)];
    p.RimuoviCoda();
    if (a && !p.Vuoto()) {
      const PointR m = Medio(p.PrimoVertice(), p.UltimoVertice());
      if (!a->DentroOSopra(m) || !b->DentroOSopra(m)) p.Svuota();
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
    if (!a.Vuoto() && !b.Vuoto() && VerticiDentro(a, b)) return {};
    return {a};
  }
  const Contorno a1(poligono_interno::ConIncroci(a, incroci));
  const Contorno b1(poligono_interno::ConIncroci(b, incroci));

  Pezzi pezzi;
  const int passiMassimi = a1.Numero() + b1.Numero();
  int da = 0;
  for (;;) {
    int quale = 0;
    const int s = CercaInizio(a1, b1, pezzi, da, &quale);
    if (s < 0 || quale == 1) break;
    da = s;
    PezzoCorrente pezzo;
    PointR cur = a1[s];
    pezzo.Aggiungi(cur, 1);
    // A' is walked forwards, B' backwards: the part of B' that bounds A - B
    // runs clockwise round B.
    const Contorno* corrente = &a1;
    const Contorno* altro = &b1;
    auto seguente = [&](const Contorno* c, const PointR& p) {
      return c == &a1 ? c->Successivo(p) : c->Precedente(p);
    };
    for (int t = 0; t < passiMassimi; ++t) {
      if (altro->Cerca(cur) >= 0) {
        const PointR next1 = seguente(corrente, cur);
        const PointR next2 = seguente(altro, cur);
        if (next2 != a1.Precedente(cur) && a1.DentroOSopra(Medio(cur, next2)) && a1.DentroOSopra(next2)) {
          const PointR d1 = (next1 - cur).Versore(), d2 = (next2 - cur).Versore();
          const int c = Arrotonda(ProdottoVettoriale(d1, d2), 1000);
          const int p = Arrotonda(ProdottoScalare(d1, d2), 1000);
          if (pezzi.ConLato(next1, cur) > 0 || c > 0 || (c == 0 && p == -1000)) std::swap(corrente, altro);
        }
      }
      const PointR next = seguente(corrente, cur);
      if (!pezzo.Avanza(next)) break;
      cur = next;
    }
    pezzi.Aggiungi(std::move(pezzo.Poligono()));
  }
  Ripulisci(pezzi.Tutti(), nullptr, nullptr);
  return std::move(pezzi.Tutti());
}

int CercaInizioDifferenza(const cPoligono& a, const cPoligono& b, const cRegione& trovati, int* quale) {
  Pezzi pezzi;
  for (int k = 0; k < trovati.NumeroPoligoni(); ++k) pezzi.Aggiungi(*trovati[k]);
  return CercaInizio(Contorno(a), Contorno(b), pezzi, 0, quale);
}

std::vector<cPoligono> IntersezionePoligoni(const cPoligono& a, const cPoligono& b) {
  if (IngombriDisgiunti(a, b)) return {};
  // A in B is cPoligono::ContenutoIn, with the crossings kept for the walk.
  const std::vector<PointR> incroci = Incroci(a, b);
  if (incroci.size() <= 1 && !a.Vuoto() && !b.Vuoto() && VerticiDentro(a, b)) return {a};
  if (b.ContenutoIn(a)) return {b};
  // Polygons that touch at one point have no common part.
  if (incroci.size() < 2) return {};
  const Contorno a1(poligono_interno::ConIncroci(a, incroci));
  const Contorno b1(poligono_interno::ConIncroci(b, incroci));

  Pezzi pezzi;
  const int passiMassimi = a1.Numero() + b1.Numero();
  int da = 0;
  for (;;) {
    // The first vertex of A' inside B' that no piece holds; the search goes
    // on from the last start, as pieces only grow.
    int s = -1;
    for (int i = da; i < a1.Numero() && s < 0; ++i) {
      if (!pezzi.HaVertice(a1[i]) && b1.DentroOSopra(a1[i])) s = i;
    }
    if (s < 0) break;
    da = s;
    PezzoCorrente pezzo;
    PointR cur = a1[s];
    pezzo.Aggiungi(cur, 1);
    const Contorno* corrente = &a1;
    const Contorno* altro = &b1;
    for (int t = 0; t < passiMassimi; ++t) {
      if (altro->Cerca(cur) >= 0) {
        const PointR next1 = corrente->Successivo(cur);
        const PointR next2 = altro->Successivo(cur);
        if (corrente->DentroOSopra(Medio(cur, next2)) && corrente->DentroOSopra(next2)) {
          const PointR d1 = (next1 - cur).Versore(), d2 = (next2 - cur).Versore();
          const int c = Arrotonda(ProdottoVettoriale(d1, d2) * 1e7, 1);
          const int p = Arrotonda(ProdottoScalare(d1, d2) * 1e7, 1);
          int condivisi = pezzi.ConLato(next1, cur);
          if (!altro->DentroOSopra(next1)) ++condivisi;
          if (condivisi > 0) {
            std::swap(corrente, altro);
          } else {
            double q = 0.0;
            const cPoligono& fatto = pezzo.Poligono();
            const int n = fatto.NumeroVertici();
            if (n >= 2) q = ProdottoScalare((*fatto[n - 1] - *fatto[n - 2]).Versore(), d2);
            // next2 running straight back along the piece is no way on.
            if (Arrotonda(q * 1e5, 1) != -100000 && (c > 0 || (c == 0 && p == -10000000)))
              std::swap(corrente, altro);
          }
        }
      }
      const PointR next = corrente->Successivo(cur);
      if (!altro->DentroOSopra(Medio(cur, next)) || pezzi.ConLato(next, cur) > 0) break;
      if (!pezzo.Avanza(next)) break;
      cur = next;
    }
    pezzo.Poligono().RimuoviCoda();
    pezzi.Aggiungi(std::move(pezzo.Poligono()));
  }
  Ripulisci(pezzi.Tutti(), &a1, &b1);
  return std::move(pezzi.Tutti());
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
