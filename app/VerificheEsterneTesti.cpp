/*
 * Formats the results of the external checks for display, one combination at a time. The stored
 * thrusts and check results are looked up by combination number through Record, which answers null
 * outside a list, so a combination without results gives default texts instead of a bad read. The
 * building code and the combination type then decide which safety factors and pages appear. Values
 * are only read and formatted, except for the resultant's angle, the components and the required
 * factors, which are worked out at each call.
 */
#include "app/VerificheEsterneTesti.h"

#include <cmath>

#include "model/ParametriProgetto.h"
#include "model/Progetto.h"

namespace {

constexpr double GRADI_PER_RADIANTE = 57.29577951308232;
// An uplift up to this force is not shown.
constexpr double SOTTOSPINTA_MINIMA = 0.1;

// The pointer refers to the element inside the vector, so it must not be kept across a change of
// the list. A negative index is accepted and gives null.
template <class T>
const T* Record(const std::vector<T>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? &v[static_cast<size_t>(i)] : nullptr;
}

std::string Fattore(double fs) { return FormattaValore(fs, UDIM, 2); }

std::string Punto(const PointR& p, const char* separatore) {
  return "(" + FormattaValore(p.x, LUNG1, 2) + separatore + FormattaValore(p.y, LUNG1, 2) + ")";
}

// An unknown combination gives -1, which the callers treat as neither EQU nor STAB.
int TipoCombinazione(int combinazione) {
  const cCOMBINAZIONE* c = Record(CombinazioniCalcolo, combinazione);
  return c ? c->tipo : -1;
}

// The minimum carries the number of the combination it came from, counted from 1: a stored index
// of 2 is shown as (3).
void RigaFattore(RigaFattoreEsterno& r, double calcolato, double richiesto, double minimo, int indiceMinimo) {
  r.calcolato = Fattore(calcolato);
  r.richiesto = Fattore(richiesto);
  r.minimo = Fattore(minimo) + " (" + std::to_string(indiceMinimo + 1) + ")";
  r.indicatore = true;
}

}  // namespace

TestiVerificheEsterne TestiRisultatiEsterni(int combinazione) {
  TestiVerificheEsterne t;
  t.pannello = PannelloCombinazioneVerifiche(combinazione, false);
  const RisultatiVerificheEsterne* v = Record(VerificheEsterne, combinazione);
  const RisultatiSpinta* s = Record(Spinte, combinazione);
  // The panel text is already filled in, so it is returned even when the combination has no
  // results; the rest keeps its defaults.
  if (!v || !s) return t;

  // The angle is in radians, as cos and sin need, and is converted only for display. A thrust of
  // 1000 at 30 degrees gives components of about 866 and 500. The increment uses the same angle.
  const double delta = s->delta;
  t.inclinazione = FormattaValore(delta * GRADI_PER_RADIANTE, UDIM, 2) + " °";
  t.spintaStatica = ValoreConUnita(s->S, FORZA1, 2);
  t.spintaX = ValoreConUnita(s->S * std::cos(delta), FORZA1, 2);
  t.spintaY = ValoreConUnita(s->S * std::sin(delta), FORZA1, 2);
  t.incremento = ValoreConUnita(s->deltaS, FORZA1, 2);
  t.incrementoX = ValoreConUnita(s->deltaS * std::cos(delta), FORZA1, 2);
  t.incrementoY = ValoreConUnita(s->deltaS * std::sin(delta), FORZA1, 2);
  t.puntoSpinta = Punto(s->puntoS, "  ");
  t.puntoIncremento = Punto(s->puntoDeltaS, "  ");

  t.peso = ValoreConUnita(s->pesoStruttura, FORZA1, 0);
  t.inerzia = ValoreConUnita(s->forzaInerzia, FORZA1, 0);
  t.baricentro =
      "X= " + FormattaValore(s->baricentro.x, LUNG1, 2) + "  Y= " + FormattaValore(s->baricentro.y, LUNG1, 2);
  if (DatiProgetto.normativa >= NORMATIVA_NTC08_A1)
    t.inerziaVerticale = "Inerzia verticale muro " + ValoreConUnita(s->inerziaVerticale, FORZA1, 0);

  if (DatiProgetto.faldaPresente) {
    t.falda = true;
    t.spintaFalda = ValoreConUnita(s->W, FORZA1, 2);
    t.puntoFalda = Punto(s->puntoW, " ;  ") + " " + EtichettaUnita(LUNG1);
    // The threshold applies to the length of the uplift vector as stored, before any conversion to
    // display units.
    const double u = std::hypot(s->sottospinta.x, s->sottospinta.y);
    if (u > SOTTOSPINTA_MINIMA) t.sottospinta = ValoreConUnita(u, FORZA1, 2);
  }

  const PointR q = s->risultanteCarichi;
  t.carichiEsterni = q.x != 0.0 || q.y != 0.0;
  // Each component has its own test, so a purely vertical load leaves the X text at its default.
  if (q.x != 0.0) t.caricoX = "Componente dir. X = " + ValoreConUnita(q.x, FORZA1, 0);
  if (q.y != 0.0) t.caricoY = "Componente dir. Y = " + ValoreConUnita(q.y, FORZA1, 0);

  t.risultanteX = ValoreConUnita(v->Rx, FORZA1, 0);
  t.risultanteY = ValoreConUnita(v->Ry, FORZA1, 0);
  t.momentoRibaltante = ValoreConUnita(v->Mr, MOMENTO, 0);
  t.momentoStabilizzante = ValoreConUnita(v->Ms, MOMENTO, 0);
  t.unitaPressione = EtichettaUnita(PRESS1);
  const bool risultati = DatiProgetto.risultatiPresenti != 0;
  // Base pressures and the limit load are filled in only when the project is marked as having
  // results; the unit label above does not depend on this.
  if (risultati) {
    t.pressioneValle = FormattaValore(v->Pv, PRESS1, 3);
    t.pressioneMonte = FormattaValore(v->Pm, PRESS1, 3);
    t.caricoLimite = ValoreConUnita(v->Qu, FORZA1, 0);
  }
  t.eccentricita = ValoreConUnita(v->e, LUNG1, 3);
  // A reacting length of zero or less is shown as dashes, not as a number.
  t.lunghezzaReagente = v->Lr > 0 ? ValoreConUnita(v->Lr, LUNG1, 2) : "---";
  t.componenteNormale = ValoreConUnita(v->Rn, FORZA1, 0);
  t.componenteParallela = ValoreConUnita(v->Rt, FORZA1, 0);
  // A zero normal component would make the ratio undefined, so the angle is then given as 0. With
  // Rt = 300 and Rn = 1000 it is about 16.70 degrees.
  const double theta = v->Rn != 0.0 ? std::atan(v->Rt / v->Rn) * GRADI_PER_RADIANTE : 0.0;
  t.inclinazioneRisultante = "Inclinazione (rispetto alla normale) " + FormattaValore(theta, UDIM, 2) + "°";

  const FsRichiesti r = FsRichiestiEsterni(ProgettoCorrente, combinazione);
  const MINIMI_VERIFICHE& m = MinimiVerifiche;
  const bool dm = DatiProgetto.normativa <= NORMATIVA_DM88_SL;
  const int tipo = TipoCombinazione(combinazione);
  // Codes up to NORMATIVA_DM88_SL show every factor that suits the structure, whatever the
  // combination. With later codes an EQU combination shows only overturning, a STAB one only
  // global stability, and the others sliding and limit load.
  if (dm || tipo == COMBINAZIONE_EQU)
    RigaFattore(t.fattori[RIGA_RIBALTAMENTO], v->fsRibaltamento, r.ribaltamento, m.fsRibaltamento,
                m.combinazione[0]);
  if (dm || (tipo != COMBINAZIONE_EQU && tipo != COMBINAZIONE_STAB)) {
    RigaFattore(t.fattori[RIGA_SCORRIMENTO], v->fsScorrimento, r.scorrimento, m.fsScorrimento, m.combinazione[1]);
    RigaFattore(t.fattori[RIGA_CARICO_LIMITE], v->fsCaricoLimite, r.portanza, m.fsCaricoLimite, m.combinazione[2]);
  }
  // Global stability also requires a structure of the thrust type, even under the older codes.
  if (DatiProgetto.tipoStruttura == STRUTTURA_SPINTA && (dm || tipo == COMBINAZIONE_STAB))
    RigaFattore(t.fattori[RIGA_GLOBALE], v->fsGlobale, r.stabilitaGlobale, m.fsGlobale, m.combinazione[3]);
  // Every indicator takes its colour, shown or not.
  const double calcolati[4] = {v->fsRibaltamento, v->fsScorrimento, v->fsCaricoLimite, v->fsGlobale};
  // Both arrays follow the row order of t.fattori, which the loop indexes directly, so a new or
  // moved row must change in all three. A factor equal to the required one counts as met.
  const double richiesti[4] = {r.ribaltamento, r.scorrimento, r.portanza, r.stabilitaGlobale};
  for (int i = 0; i < 4; ++i) t.fattori[static_cast<size_t>(i)].verde = calcolati[i] >= richiesti[i];
  return t;
}

PagineEsterne PagineRisultatiEsterni(int combinazione) {
  PagineEsterne p{};
  // Debris-flow structures are settled first, so neither the code nor the combination type matters
  // for them.
  if (DatiProgetto.tipoStruttura == STRUTTURA_IMPATTO_COLATE) {
    p[4] = false;
    return p;
  }
  if (DatiProgetto.normativa <= NORMATIVA_DM88_SL) return p;
  const bool stab = TipoCombinazione(combinazione) == COMBINAZIONE_STAB;
  // Pages 1 to 3 and page 4 exclude each other under the later codes. An unknown combination
  // counts as not STAB and gets the first three.
  p[1] = p[2] = p[3] = !stab;
  p[4] = stab;
  return p;
}

std::array<std::string, 6> FattoriCaricoLimite(int combinazione) {
  std::array<std::string, 6> t;
  const RisultatiVerificheEsterne* v = Record(VerificheEsterne, combinazione);
  // Without results the six texts stay empty, and the caller still gets an array of full size.
  if (!v) return t;
  const double valori[6] = {v->Nc, v->Nq, v->Ng, v->Nc1, v->Nq1, v->Ng1};
  for (size_t i = 0; i < t.size(); ++i) t[i] = Fattore(valori[i]);
  return t;
}

// Gives one cell of the grid of global surfaces, with columns counted from 1. A surface outside
// the list or an unknown column gives an empty cell.
CellaVerifica CellaCerchioGlobale(int colonna, int superficie, int combinazione) {
  const cSuperficieScorrimento* s = Record(SuperficiGlobali, superficie);
  if (!s) return {};
  const bool cerchio = s->tipo == SUPERFICIE_CERCHIO;
  switch (colonna) {
    case 1: return {std::to_string(superficie + 1)};
    case 2: return {FormattaValore(s->Centro().x, LUNG1, 2)};
    case 3: return {FormattaValore(s->Centro().y, LUNG1, 2)};
    case 4: return {FormattaValore(s->Raggio(), LUNG1, 2)};
    // The ends of the arc; a surface of another shape has its ends on the profile.
    case 5: return {FormattaValore(cerchio ? s->cerchio.inizio.x : s->P1.x, LUNG1, 2)};
    case 6: return {FormattaValore(cerchio ? s->cerchio.fine.x : s->P2.x, LUNG1, 2)};
    case 7: {
      // A surface keeps its factors in its own order, so the project's combination number is
      // translated first; Record then turns a position outside the vector into an empty cell.
      const double* fs = Record(s->fs, s->IndiceCombinazione(combinazione));
      if (!fs) return {};
      const double richiesto = FsRichiestiEsterni(ProgettoCorrente, combinazione).stabilitaGlobale;
      // Only this column passes a second value, the comparison with the required factor.
      return {Fattore(*fs), SottoRichiesto(*fs, richiesto)};
    }
    default: return {};
  }
}

// True when the project has the water table switched off although its profile holds at least one
// point.
bool AvvisoFaldaIgnorata() { return DatiProgetto.faldaPresente == 0 && ProfiloFalda.Numero() >= 1; }
