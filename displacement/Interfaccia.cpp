/*
 * Models the contact along one mesh edge: its end points, strengths, stress diagrams, resultant
 * force, drawing and file record. End points and blocks are looked up through the owner at each
 * call, while normale and direzione are stored and hold until CalcolaDirezioni runs again. The
 * stored stress polylines feed both the diagram polygons and the resultants. A record is a fixed
 * part followed by the results, and the readers take the results in the order the writer puts
 * them.
 */
#include "displacement/Interfaccia.h"

#include <cmath>

#include "displacement/Modello.h"
#include "displacement/RecordModello.h"
#include "geometry/Coordinate.h"
#include "geometry/Integrazione.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasTipi.h"

namespace {

constexpr TColor ROSSO = 255;
constexpr TColor VERDE = 32768;
constexpr TColor NAVY = 8388608;
constexpr TColor MARRONE = 128;
constexpr TColor VERDE_CHIARO = 57600;

// The order of these calls is the file layout. The constructor that decodes the fixed part uses
// matching offsets (kn at 32, kn0 at 48, spessore at 120, normale at 128) and DimensioneFissa
// totals 160 bytes, so a field added or moved here must change there too.
template <class S, class V>
void CampiFissi(S& s, V& v) {
  for (auto& n : s.nodi) v(n);
  for (auto& b : s.blocchi) v(b);
  v(s.valori1);
  v(s.valori2);
  v(s.kn);
  v(s.ks);
  v(s.kn0);
  v(s.ks0);
  v(s.intero);
  v(s.tipo);
  v(s.attrito0);
  v(s.attrito);
  v(s.coesione0);
  v(s.coesione);
  v(s.limite1);
  v(s.limite2);
  v(s.spessore);
  record::Punto(s.normale, v);
  record::Punto(s.direzione, v);
}


}  // namespace

// With cohesion and limite1 at 1e20, the caps in Risultante stay out of reach until real strengths
// are assigned.
void cSeam::Reimposta() {
  attrito0 = attrito = ATTRITO_NON_ASSEGNATO;
  coesione0 = coesione = limite1 = limite2 = RESISTENZA_NON_ASSEGNATA;
  fattore = 1.0;
  statoFase1 = statoFase2 = 2;
}

// Drops the stored lists only: the two states and fattore keep their values.
void cSeam::Svuota() {
  tensioniN.Svuota();
  tensioniT.Svuota();
  tensioni3.Svuota();
  tensioni4.Svuota();
  liste1.Svuota();
  liste2.Svuota();
  punti1.Svuota();
  punti2.Svuota();
}

bool cSeam::operator==(const cSeam& a) const {
  return (nodi[0] == a.nodi[0] && nodi[1] == a.nodi[1]) || (nodi[0] == a.nodi[1] && nodi[1] == a.nodi[0]);
}

const PointR* cSeam::Punto(int i) const {
  if (!owner || i < 0 || i > 1) return nullptr;
  return owner->Punto(nodi[i]);
}

// An end that cannot be found becomes a default point, so a caller that must tell the difference
// has to ask Punto.
cSegmento cSeam::Segmento() const {
  const PointR* a = Punto(0);
  const PointR* b = Punto(1);
  return {a ? *a : PointR(), b ? *b : PointR()};
}

PointR cSeam::PuntoMedio() const { return Segmento().PuntoMedio(); }

cBlock* cSeam::Blocco(int i) const {
  if (!owner || i < 0 || i > 1) return nullptr;
  return owner->Blocco(blocchi[i]);
}

double cSeam::Lunghezza() const { return Segmento().Lunghezza(); }

// Must run again after an end point moves: Risultante combines these stored vectors with the
// segment as it is now.
void cSeam::CalcolaDirezioni() {
  const cSegmento s = Segmento();
  direzione = s.Direzione();
  normale = s.Normale();
}

// Stresses are known at inner points, so the first and last ordinates are carried flat to the
// ends. With length 2 and points (0.5, 10) and (1.5, 20), the outline is (0,0), (2,0), (2,20),
// (1.5,20), (0.5,10), (0,10), which encloses 5 + 15 + 10 = 30.
cPoligono cSeam::DiagrammaDa(const cPolilinea& valori) const {
  cPoligono p;
  if (valori.Vuota()) return p;
  const double l = Lunghezza();
  p.AggiungiVertice({0.0, 0.0}, 1);
  p.AggiungiVertice({l, 0.0}, 1);
  p.AggiungiVertice({l, valori.UltimoPunto()->y}, 1);
  for (int i = valori.NumeroPunti() - 1; i >= 0; --i) p.AggiungiVertice(*valori[i], 1);
  p.AggiungiVertice({0.0, valori[0]->y}, 1);
  return p;
}

cPoligono cSeam::Diagramma(cPoligono* tangenziale) const {
  if (tangenziale) *tangenziale = DiagrammaDa(tensioniT);
  return DiagrammaDa(tensioniN);
}

LPointR cSeam::PuntiIntegrazione() const {
  if (!owner) return {};
  const int n = owner->nPuntiIntegrazione;
  // A count from a damaged file must not size a rule of millions of points.
  if (n > PUNTI_INTEGRAZIONE_MASSIMI) return {};
  switch (owner->regolaIntegrazione) {
    case 0: return PuntiGauss(n);
    case 1: return PuntiLobatto(n);
    case 2: return PuntiNewtonCotes(n);
    default: return {};
  }
}

PointR cSeam::RisultanteIntegrata(double* posizione, double* momento) const {
  const LPointR punti = PuntiIntegrazione();
  // The rule's weights are for [-1, 1], so half the length scales them: length 4 and two weights
  // of 1 with stresses 10 and 20 give N = 2 x 10 + 2 x 20 = 60.
  const double h = Lunghezza() / 2.0;
  double n = 0.0, t = 0.0, m = 0.0;
  // The solver stores one stress point per integration point; extra points on
  // either side have no weight.
  const int k = std::min({punti.Numero(), tensioniN.NumeroPunti(), tensioniT.NumeroPunti()});
  for (int i = 0; i < k; ++i) {
    const double f = punti[i]->y * h;
    n += tensioniN[i]->y * f;
    t += tensioniT[i]->y * f;
    m += tensioniN[i]->x * tensioniN[i]->y * f;
  }
  // A vanishing N has no point of application, so the quotient is not taken; the moment is still
  // handed out by itself.
  if (posizione) *posizione = std::fabs(n) > 1e-8 ? m / n : 0.0;
  if (momento) *momento = m;
  return {n, t};
}

// Finds N, T and the abscissa of N, cuts the forces to the strengths if the model asks for it,
// then turns them into global components and a moment about the pole.
cPoint3D cSeam::Risultante(const PointR& polo, int segno) const {
  double n = 0.0, t = 0.0, posizione = 0.0, momento = 0.0;
  // Here the diagram's area is the force and its centroid gives the abscissa; momento stays zero
  // on this path.
  if (owner && owner->risultanteDaArea) {
    cPoligono tang;
    PointR c;
    n = Diagramma(&tang).Area(&c);
    t = tang.Area();
    posizione = c.x;
  } else {
    const PointR nt = RisultanteIntegrata(&posizione, &momento);
    n = nt.x;
    t = nt.y;
  }
  // N is cut first because the shear limit depends on it. With length 2, limite1 5, tan(attrito)
  // 0.5 and coesione 1, N = 14 becomes 10, the limit is 0.5 x 10 + 1 x 2 = 7, and T = -9 becomes
  // -7.
  if (owner && owner->limiteResistenza == 1 && owner->opzione3 == 0) {
    const double l = Lunghezza();
    if (n > 0.0) n = std::min(n, limite1 * l);
    const double limite = std::tan(attrito) * std::fabs(n) + coesione * l;
    if (std::fabs(t) > 0.001 && std::fabs(t) > limite) t = std::copysign(limite, t);
  }
  const cSegmento s = Segmento();
  const PointR p = CoordinateLocali(s.A, s.B, polo);
  // The arm of N is measured along the interface from the pole: N = 10 at 1.5 with the pole at 0.5
  // gives -10. When N is zero the stresses can still form a couple, which is the same about any
  // pole.
  const double m = n != 0.0 ? -n * (posizione - p.x) : -momento;
  return {(n * normale.x + t * direzione.x) * segno, (n * normale.y + t * direzione.y) * segno,
          (t * p.y + m) * segno};
}

// Leaves the pen black, whatever its colour was before.
void cSeam::Disegna(QV_Dxf* dc, double scala) const {
  dc->Pen->Color = evidenziata ? ROSSO : VERDE;
  const cSegmento s = Segmento();
  dc->LineaR(s.A, s.B, scala);
  dc->Pen->Color = clBlack;
}

void cSeam::DisegnaTensioni(QV_Dxf* dc, double scalaTensioni, double scala, int tangenziali) const {
  cPoligono tang;
  const cPoligono norm = Diagramma(&tang);
  DisegnaSuSegmento(dc, tangenziali ? tang : norm, Segmento(), scalaTensioni, scala,
                    tangenziali ? MARRONE : VERDE_CHIARO);
}

void cSeam::DisegnaSuSegmento(QV_Dxf* dc, const cPoligono& d, const cSegmento& s, double scalaTensioni,
                              double scala, int32_t riempimento) {
  // The area is taken before scalaTensioni is applied, so enlarging the drawing does not bring
  // back a diagram that is too small.
  if (std::fabs(d.Area()) < AREA_DIAGRAMMA_MINIMA) return;
  cPoligono piano;
  // Only the ordinate is scaled; the abscissa stays a true distance along the segment.
  for (int i = 0; i < d.NumeroVertici(); ++i)
    piano.AggiungiVertice(CoordinateGlobali(s.A, s.B, {d[i]->x, d[i]->y * scalaTensioni}), 0);
  TPen penna;
  penna.Color = NAVY;
  TBrush pennello;
  pennello.Color = riempimento;
  // Copies, not pointers, so that the caller's pen and brush can be put back after the polygon is
  // drawn.
  const TPen pennaPrima = *dc->Pen;
  const TBrush pennelloPrima = *dc->Brush;
  piano.Disegna(dc, scala, PointR(0.0, 0.0), &penna, &pennello);
  *dc->Pen = pennaPrima;
  *dc->Brush = pennelloPrima;
}

void cSeam::Scrivi(ScrittoreBinario& w) const {
  campi::Scrittore s(w);
  CampiFissi(*this, s);
  ScriviRisultati(w);
}

bool cSeam::Leggi(LettoreBinario& r, cModello* m) {
  return record::CostruisciUno(r, DimensioneFissa, m, *this,
                               [&r](cSeam& t, const uint8_t*) { return LeggiRisultatiIn(r, t); });
}

// Flattened: each record is read with no call.
[[gnu::flatten]] bool cSeam::LeggiTutte(LettoreBinario& r, int32_t n, cModello* m, const record::Limiti& lim,
                                        std::vector<cSeam>& dest) {
  // The indices are checked only once the record's results have been read, and a failure in either
  // ends the reading.
  return record::CostruisciInPosto(r, n, DimensioneMinima, DimensioneFissa, m, dest,
                                   [&](cSeam& t, const uint8_t*) { return LeggiRisultatiIn(r, t) && t.IndiciEntro(lim); });
}

// LeggiRisultatiIn must follow this same order; with all lists empty the part takes 48 bytes, as
// DimensioneMinima counts it.
void cSeam::ScriviRisultati(ScrittoreBinario& w) const {
  w.Int(statoFase1);
  w.Int(statoFase2);
  for (const cPolilinea* p : {&tensioniN, &tensioniT, &tensioni3, &tensioni4}) p->Scrivi(w);
  liste1.Scrivi(w);
  liste2.Scrivi(w);
  record::ScriviTriple(w, punti1);
  record::ScriviTriple(w, punti2);
  w.Double(fattore);
}

// Into a record of the caller's, which it drops on failure. Inline: every
// record of a model read goes through it.
[[gnu::always_inline]] inline bool cSeam::LeggiRisultatiIn(LettoreBinario& r, cSeam& t) {
  t.statoFase1 = r.Int();
  t.statoFase2 = r.Int();
  if (!t.tensioniN.Leggi(r) || !t.tensioniT.Leggi(r) || !t.tensioni3.Leggi(r) || !t.tensioni4.Leggi(r) ||
      !t.liste1.Leggi(r) || !t.liste2.Leggi(r) || !record::LeggiTriple(r, t.punti1) || !record::LeggiTriple(r, t.punti2))
    return false;
  t.fattore = r.Double();
  // The plain number reads above return no outcome of their own, so the stream's state is asked
  // for at the end.
  return r.Ok();
}

// Reads into a temporary first, so a failed read leaves the present results whole; the stream has
// moved on all the same.
bool cSeam::LeggiRisultati(LettoreBinario& r) {
  cSeam t;
  if (!LeggiRisultatiIn(r, t)) return false;
  statoFase1 = t.statoFase1;
  statoFase2 = t.statoFase2;
  tensioniN = std::move(t.tensioniN);
  tensioniT = std::move(t.tensioniT);
  tensioni3 = std::move(t.tensioni3);
  tensioni4 = std::move(t.tensioni4);
  liste1 = std::move(t.liste1);
  liste2 = std::move(t.liste2);
  punti1 = std::move(t.punti1);
  punti2 = std::move(t.punti2);
  fattore = t.fattore;
  return true;
}

void cSeam::ScriviPasso(ScrittoreBinario& w) const {
  tensioniN.Scrivi(w);
  tensioniT.Scrivi(w);
}

// Both polylines are read before either is replaced, so a step cut short never leaves N and T from
// different steps.
bool cSeam::LeggiPasso(LettoreBinario& r) {
  cPolilinea n, t;
  if (!n.Leggi(r) || !t.Leggi(r)) return false;
  tensioniN = std::move(n);
  tensioniT = std::move(t);
  return true;
}
