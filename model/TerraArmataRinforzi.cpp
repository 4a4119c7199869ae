// The layout of the reinforcement layers of the block: lengths, wraps, adding,
// inserting, deleting and generating layers.
#include <cmath>

#include "geometry/Lunghezze.h"
#include "geometry/Numerica.h"
#include "geometry/Segmento.h"
#include "model/Progetto.h"
#include "model/RinforzoRisultati.h"
#include "model/TerraArmata.h"

namespace {

// Distance below the top (or the last layer) of a layer added without one given.
constexpr double DISTANZA_NUOVO_RINFORZO = 0.5;
constexpr double DISTANZA_NUOVO_IN_TESTA = 0.01;
constexpr double FRAZIONE_NUOVO_IN_TESTA = 0.8;
// Raising steps of one layer: 1000 m of block.
constexpr int SOLLEVAMENTI_MASSIMI = 100000;

PointR Orizzontale(double y) { return {0.0, y}; }

}  // namespace

ImpostazioniRinforzi ImpostazioniRinforziCorrenti() {
  const Progetto& p = ProgettoCorrente;
  return {p.dati.tipoCalcolo, p.dati.lunghezzaRinforzi, p.dati.tipoStruttura, p.opzioniRinforzi.risvoltoMassimo};
}

// Returns the part of line a-b that lies inside the outline, turned so that A has the smaller x. A
// single piece is taken as it is; of several, the first whose midpoint is inside wins. If none
// qualifies the default segment comes back, which callers test with Degenere().
cSegmento cTerraArmata::SegmentoInterno(const PointR& a, const PointR& b) const {
  const std::vector<cSegmento> pezzi = contorno.SegmentiInterni(a, b, 1);
  cSegmento s;
  if (pezzi.size() == 1) {
    s = pezzi.front();
  } else {
    for (const cSegmento& p : pezzi)
      if (contorno.PuntoInterno(p.PuntoMedio(), 0)) {
        s = p;
        break;
      }
  }
  if (s.B.x < s.A.x) s.Inverti();
  return s;
}

// Finds where a wrap starting at a, on the outline, ends. It goes back along the side nearest to
// a, against the direction of the outline and so up the facing, for the distance from a to b. On a
// vertical facing, a = (0, -2) and b = (0, -1.4) give (0, -1.4).
PointR cTerraArmata::PuntoRisvolto(const PointR& a, const PointR& b) const {
  int e = contorno.LatoPiuVicino(a);
  if (e < 0) return a;
  // A point nearest to the foundation side has no wrap, except the downstream base point: it
  // belongs to the facing too, so the side before is used.
  if (e == iFondazione1) {
    if (!PuntiCoincidenti(a, PuntoBaseValle())) return a;
    e = (e + NumeroPunti() - 1) % NumeroPunti();
  }
  const double d = (b - a).Modulo();
  const PointR u = contorno.DirezioneLato(e) * -1.0;
  const PointR t = a + u * d;
  // When b lies on another side, the straight run from a may leave the block, so it is cut at the
  // outline.
  if (contorno.LatoPiuVicino(b) == e) return t;
  std::vector<PointR> incroci;
  contorno.IntersezioniSegmento(a, t, &incroci);
  // The start lies on the outline itself: the first crossing beyond it stops the wrap.
  for (const PointR& q : incroci)
    if ((q - a).Modulo() >= TOLL_INCROCI) return q;
  return t;
}

// Recomputes length, wrap and drawn polygon of layer i, or of all layers when i is -1. Layers must
// be ordered from the top down: each one reads the level of the layer above, which this same pass
// may have raised.
void cTerraArmata::CalcolaRinforzi(int i, const ImpostazioniRinforzi& imp) {
  if (i < -1 || i >= NumeroRinforzi()) return;
  const int primo = i < 0 ? 0 : i, ultimo = i < 0 ? NumeroRinforzi() - 1 : i;
  const double sommita = contorno.Vuoto() ? 0.0 : contorno.Massimo().y;
  for (int k = primo; k <= ultimo; ++k) {
    cRinforzo& r = rinforzi[static_cast<size_t>(k)];
    // The highest level a raised layer may reach.
    const double limite = k > 0 ? rinforzi[static_cast<size_t>(k - 1)].y - DISTANZA_MINIMA_RINFORZI : sommita;
    for (int passo = 0;; ++passo) {
      // Lrv is both the wanted wrap and, further down, the result, so w keeps the wanted value for
      // this pass.
      const double w = imp.tipoCalcolo == 1 ? imp.risvoltoMassimo : r.Lrv;
      const cSegmento seg = SegmentoInterno(Orizzontale(r.y), Orizzontale(r.y) + PointR(1.0, 0.0));
      // A level that misses the block leaves the layer's length, wrap and polygon as they were.
      if (seg.Degenere()) break;
      const PointR S = seg.A;
      PointR E = seg.B;
      // With defined lengths the layer keeps its own L; otherwise L becomes the full width of the
      // block at this level.
      if (imp.lunghezzaRinforzi == 1 && r.L > 0.0) E = S + (E - S).Versore() * r.L;
      r.L = (E - S).Modulo();

      // The wrap stops at the layer above: a layer at -1.2 under one at -0.6 with w = 0.8 wraps up
      // to -0.6, not -0.4. The first layer stops just under level 0 instead.
      const double c = k == 0 ? Min(r.y + w, -DISTANZA_RISVOLTO_SOMMITA)
                              : r.y + Min(rinforzi[static_cast<size_t>(k - 1)].y - r.y, w);
      PointR B = S, fine;
      contorno.IntersezioniRetta(Orizzontale(c), Orizzontale(c) + PointR(1.0, 0.0), &B, &fine);
      const PointR T = PuntoRisvolto(S, B);
      r.Lrv = T.y - S.y;

      // A wrap that came out with no height moves the layer up one step and tries again, as long
      // as it stays under the limit. Lrv gets w back first, or the next pass would read the zero
      // as the wanted wrap.
      if (r.Lrv == 0.0 && w != 0.0 && r.y + PASSO_SOLLEVAMENTO < limite && passo < SOLLEVAMENTI_MASSIMI) {
        r.y += PASSO_SOLLEVAMENTO;
        r.Lrv = w;
        continue;
      }
      cPoligono nuovo;
      // For the other structure types the polygon begins on the far side at the wrap level, with a
      // tail of length Lro, before running along the layer, up the wrap and back by Lro.
      if (imp.tipoStruttura != STRUTTURA_SPINTA) {
        PointR Q, primoQ;
        if (contorno.IntersezioniRetta(Orizzontale(T.y), Orizzontale(T.y) + PointR(1.0, 0.0), &primoQ, &Q) > 0) {
          nuovo.AggiungiVertice(Q - PointR(r.Lro, 0.0), 1);
          nuovo.AggiungiVertice(Q, 1);
        }
      }
      for (const PointR& v : {PointR(S.x + r.L, E.y), S, T, PointR(T.x + r.Lro, T.y)}) nuovo.AggiungiVertice(v, 1);
      r.contorno = nuovo;
      break;
    }
  }
}

// Appends a layer and returns the new count. Without dato it goes 0.5 below the last layer, or
// halfway to the upstream base if that would reach it: last layer at -2.8 and base at -3.0 give
// -2.9. A given dato is not sorted, so its level must not be above the last layer.
int cTerraArmata::AggiungiRinforzo(const cRinforzo* dato, const ImpostazioniRinforzi& imp) {
  cRinforzo r;
  if (dato) {
    r = *dato;
  } else {
    const double alto = iSommita1 >= 0 && iSommita1 < NumeroPunti() ? Punto(iSommita1).y : 0.0;
    const double ultimo = rinforzi.empty() ? alto : rinforzi.back().y;
    r.y = ultimo - DISTANZA_NUOVO_RINFORZO;
    if (iFondazione2 >= 0 && iFondazione2 < NumeroPunti() && PuntoBaseMonte().y >= r.y)
      r.y = (PuntoBaseMonte().y + ultimo) / 2.0;
    r.inizio = Orizzontale(r.y);
  }
  PointR a, b;
  // L is set even for a given dato, so with defined lengths a new layer starts at the full width.
  r.L = contorno.IntersezioniRetta(Orizzontale(r.y), Orizzontale(r.y) + PointR(1.0, 0.0), &a, &b) > 0
            ? (b - a).Modulo()
            : 0.0;
  rinforzi.push_back(r);
  CalcolaRinforzi(-1, imp);
  return NumeroRinforzi();
}

// Inserts a layer before layer i, halfway between its neighbours: between -0.4 and -1.0 it goes to
// -0.7. An index outside the list, or an empty list, appends instead.
int cTerraArmata::InserisciRinforzo(int i, const cRinforzo* dato, const ImpostazioniRinforzi& imp) {
  if (rinforzi.empty() || i < 0 || i >= NumeroRinforzi()) return AggiungiRinforzo(dato, imp);
  cRinforzo r;
  if (dato) {
    r = *dato;
  } else if (i > 0) {
    r.y = (rinforzi[static_cast<size_t>(i)].y + rinforzi[static_cast<size_t>(i - 1)].y) / 2.0;
  } else {
    const double alto = iSommita1 >= 0 && iSommita1 < NumeroPunti() ? Punto(iSommita1).y : 0.0;
    // The higher of the two levels is taken to stay above the old first layer: with the top at 0,
    // a first layer at -0.5 gives -0.01, and one at -0.005 gives -0.004.
    r.y = Max(alto - DISTANZA_NUOVO_IN_TESTA, FRAZIONE_NUOVO_IN_TESTA * rinforzi.front().y);
  }
  if (!dato) r.inizio = Orizzontale(r.y);
  PointR a, b;
  r.L = contorno.IntersezioniRetta(Orizzontale(r.y), Orizzontale(r.y) + PointR(1.0, 0.0), &a, &b) > 0
            ? (b - a).Modulo()
            : 0.0;
  rinforzi.insert(rinforzi.begin() + i, r);
  // All layers are redone because the one below now has a smaller gap to wrap into.
  CalcolaRinforzi(-1, imp);
  return NumeroRinforzi();
}

// Returns the count left; the remaining layers are not recalculated here.
int cTerraArmata::EliminaRinforzo(int i) {
  if (i >= 0 && i < NumeroRinforzi()) rinforzi.erase(rinforzi.begin() + i);
  return NumeroRinforzi();
}

int cTerraArmata::GeneraRinforzi(int tipologia, int lunghezzaDefinita, double passoIniziale, double passoFinale,
                                 double profonditaIniziale, double lunghezza, double Lro, double risvoltoMassimo,
                                 double fpo, double fds, const ImpostazioniRinforzi& imp) {
  // The old layers go first, so an outline without valid foundation indices ends with no layers.
  rinforzi.clear();
  if (iFondazione1 < 0 || iFondazione1 >= NumeroPunti() || iFondazione2 < 0 || iFondazione2 >= NumeroPunti())
    return 0;
  const PointR piede = PuntoBaseValle();
  const cSegmento s({piede.x, -profonditaIniziale}, piede);
  for (const PointR& p : s.SuddividiGraduato(passoIniziale, passoFinale)) {
    // The levels run downwards, so the first one at or below the upstream base, compared in whole
    // millimetres, ends the generation.
    if (Arrotonda(PuntoBaseMonte().y, SCALA_MILLIMETRI) >= Arrotonda(p.y, SCALA_MILLIMETRI)) break;
    const cSegmento interno = SegmentoInterno(Orizzontale(p.y), Orizzontale(p.y) + PointR(1.0, 0.0));
    if (interno.Degenere()) continue;
    cRinforzo r;
    r.tipologia = tipologia;
    r.y = p.y;
    r.L = lunghezzaDefinita ? Min(interno.Lunghezza(), lunghezza) : interno.Lunghezza();
    // This is the wanted wrap; CalcolaRinforzi replaces it with the height really obtained.
    r.Lrv = risvoltoMassimo;
    r.Lro = Lro;
    r.inizio = Orizzontale(p.y);
    r.fds = fds;
    r.fpo = fpo;
    rinforzi.push_back(r);
  }
  CalcolaRinforzi(-1, imp);
  return NumeroRinforzi();
}

Vettore cTerraArmata::QuoteRinforzi() const {
  Vettore v(NumeroRinforzi());
  for (int i = 0; i < NumeroRinforzi(); ++i) *v[i] = rinforzi[static_cast<size_t>(i)].y;
  return v;
}

// Returns -1 without layers; of two layers equally near, the one with the lower index wins.
int cTerraArmata::RinforzoPiuVicino(double y) const {
  int migliore = -1;
  double distanza = 1e20;
  for (int i = 0; i < NumeroRinforzi(); ++i) {
    const double d = std::fabs(rinforzi[static_cast<size_t>(i)].y - y);
    if (d < distanza) {
      distanza = d;
      migliore = i;
    }
  }
  return migliore;
}

// Equal levels count as ordered, and so do an empty list and a single layer.
int cTerraArmata::RinforziOrdinati() const {
  for (size_t i = 1; i < rinforzi.size(); ++i)
    if (rinforzi[i].y > rinforzi[i - 1].y) return 0;
  return 1;
}

int cTerraArmata::AssegnaTipologia(int t) {
  for (cRinforzo& r : rinforzi) r.tipologia = t;
  return NumeroRinforzi();
}

// Adds up the planar forces of the layers for each combination and returns the index of the
// largest sum. Sums of 12, 15 and 15 give 1, the first of the equals. Without a positive sum it
// returns -1 and somma gets 0.
int cTerraArmata::CombinazioneSforzoMassimo(double* somma,
                                            const std::vector<std::vector<RisultatiRinforzo>>& risultati) const {
  const size_t strati = std::min(rinforzi.size(), risultati.size());
  // Only combinations present for every layer are compared, so no index runs past a shorter row.
  size_t combinazioni = strati ? risultati.front().size() : 0;
  for (size_t k = 0; k < strati; ++k) combinazioni = std::min(combinazioni, risultati[k].size());
  int migliore = -1;
  double massimo = 0.0;
  for (size_t c = 0; c < combinazioni; ++c) {
    double s = 0.0;
    for (size_t k = 0; k < strati; ++k) s += risultati[k][c].Forza(MECCANISMO_PLANARE);
    if (s > massimo) {
      massimo = s;
      migliore = static_cast<int>(c);
    }
  }
  if (somma) *somma = massimo;
  return migliore;
}

int cTerraArmata::CombinazioneSforzoMassimo(double* somma) const {
  return CombinazioneSforzoMassimo(somma, RisultatiRinforzi);
}
