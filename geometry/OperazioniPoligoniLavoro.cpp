#include "geometry/OperazioniPoligoniLavoro.h"

#include <algorithm>
#include <cmath>

#include "geometry/Coordinate.h"

namespace poligono_interno {

namespace {

// Is any vertex of the list within TOLL_VERTICE of q (cPoligono::CercaVertice >= 0)?
bool Vicino(const PointR& q, const PointR& v) { return (q - v).Modulo() < TOLL_VERTICE; }

}  // namespace

cPoligono ConIncroci(const cPoligono& p, const std::vector<PointR>& incroci) {
  const int n = p.NumeroVertici();
  auto unoAllaVolta = [&] {
    cPoligono q(p);
    for (const PointR& x : incroci) q.InserisciPuntoSuLato(x);
    return q;
  };
  if (n < sogliaIndice || incroci.empty()) return unoAllaVolta();

  // The points go into chains, one per original edge: the current outline is
  // each original vertex followed by its chain. Edge order, and so the order
  // in which ties are settled, is chain by chain.
  const PointR* v = p.Vertici();
  std::vector<std::vector<PointR>> catene(static_cast<size_t>(n));
  std::vector<Riquadro> registrati(static_cast<size_t>(n)), attuali(static_cast<size_t>(n)), punti(static_cast<size_t>(n));
  for (int e = 0; e < n; ++e) {
    const PointR& a = v[e];
    const PointR& b = v[(e + 1) % n];
    attuali[static_cast<size_t>(e)] = Riquadro::DiSegmento(a, b, 0.0);
    registrati[static_cast<size_t>(e)] = Riquadro::DiSegmento(a, b, 1e-6 * (1.0 + (b - a).Modulo()) + MargineArrotondamento(a));
    punti[static_cast<size_t>(e)] = Riquadro::DiSegmento(a, a, 0.0);
  }
  IndiceRiquadri lati, vertici;
  if (!lati.Costruisci(registrati) || !vertici.Costruisci(std::move(punti))) return unoAllaVolta();
  const Riquadro tutto = lati.Ingombro();
  // Chains whose points stray beyond the box they were indexed with: always asked.
  std::vector<int> sciolte;
  std::vector<char> sciolta(static_cast<size_t>(n), 0);
  std::vector<int> candidati;

  for (const PointR& x : incroci) {
    const double m = MargineArrotondamento(x);
    // A point at an original vertex stays out. The points put in earlier lie
    // at least TOLL_INCROCI from x, so they are never the vertex found.
    vertici.Cerca(Riquadro::AttornoA(x, TOLL_VERTICE + m), candidati);
    if (std::any_of(candidati.begin(), candidati.end(), [&](int i) { return Vicino(x, v[i]); })) continue;

    // The nearest edge onto which x projects (cPoligono::LatoPiuVicino). An
    // edge at distance d from x has its box within d of x, so once the best
    // distance is within the radius searched, no other edge can beat it.
    double migliore = NESSUNO;
    int catena = -1, tratto = -1;
    for (double r = 1e-6 + m;; r *= 8.0) {
      const Riquadro q = Riquadro::AttornoA(x, r);
      lati.Cerca(q, candidati);
      candidati.insert(candidati.end(), sciolte.begin(), sciolte.end());
      std::sort(candidati.begin(), candidati.end());
      candidati.erase(std::unique(candidati.begin(), candidati.end()), candidati.end());
      migliore = NESSUNO;
      catena = tratto = -1;
      for (const int e : candidati) {
        const std::vector<PointR>& c = catene[static_cast<size_t>(e)];
        for (size_t k = 0; k <= c.size(); ++k) {
          const PointR& a = k == 0 ? v[e] : c[k - 1];
          const PointR& b = k == c.size() ? v[(e + 1) % n] : c[k];
          const double l = (b - a).Modulo();
          if (l == 0.0) continue;
          const PointR st = CoordinateLocali(a, b, x);
          if (st.x < 0.0 || st.x > l) continue;
          if (std::fabs(st.y) < migliore) {
            migliore = std::fabs(st.y);
            catena = e;
            tratto = static_cast<int>(k);
          }
        }
      }
      if ((catena >= 0 && migliore + m <= r) || q.Contiene(tutto)) break;
    }
    if (catena < 0) continue;  // beside every edge
    std::vector<PointR>& c = catene[static_cast<size_t>(catena)];
    c.insert(c.begin() + tratto, x);
    attuali[static_cast<size_t>(catena)].Includi(x);
    if (!sciolta[static_cast<size_t>(catena)] &&
        !registrati[static_cast<size_t>(catena)].Contiene(attuali[static_cast<size_t>(catena)])) {
      sciolta[static_cast<size_t>(catena)] = 1;
      sciolte.push_back(catena);
    }
  }

  cPoligono q(n + static_cast<int>(incroci.size()));
  for (int e = 0; e < n; ++e) {
    q.AggiungiVertice(v[e], 0);
    for (const PointR& x : catene[static_cast<size_t>(e)]) q.AggiungiVertice(x, 0);
  }
  return q;
}

Contorno::Contorno(cPoligono p) : p_(std::move(p)), regione_(p_.Vertici(), p_.NumeroVertici()) { regione_.Indicizza(); }

void Pezzi::Aggiungi(cPoligono p) {
  vertici_ += p.NumeroVertici();
  pezzi_.push_back(std::move(p));
}

bool Pezzi::Indicizza() const {
  if (vertici_ < sogliaIndice) return false;
  for (; indicizzati_ < pezzi_.size(); ++indicizzati_) {
    const cPoligono& p = pezzi_[indicizzati_];
    for (int i = 0; i < p.NumeroVertici(); ++i) griglia_.Aggiungi(*p[i], static_cast<int>(indicizzati_), i);
  }
  return true;
}

bool Pezzi::HaVertice(const PointR& q) const {
  if (!Indicizza()) {
    return std::any_of(pezzi_.begin(), pezzi_.end(), [&](const cPoligono& p) { return p.CercaVertice(q) >= 0; });
  }
  bool trovato = false;
  griglia_.PerOgniVicino(q, TOLL_VERTICE, [&](const GrigliaPunti::Voce& v) { trovato = trovato || Vicino(q, v.p); });
  return trovato;
}

}  // namespace poligono_interno
