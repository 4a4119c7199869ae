/*
 * Formats one slip surface, its slices and its reinforcement forces for a design combination. A
 * caller that keeps a surface by address asks SuperficieDelProgetto first, since the other
 * functions read through the pointer. ConValoriSuperficie chooses the source of the reinforcement
 * table, either the surface's own records or the planar-wedge results. Slot turns a combination
 * into the surface's slot, whereas DettagliSuperficie receives the slot from its caller. Angles
 * and slice pressures are converted here before the unit formatting.
 */
#include "app/CelleSuperficie.h"

#include "controls/Unita.h"
#include "model/AnalisiGlobale.h"
#include "model/Progetto.h"
#include "model/ProgettoDati.h"
#include "model/ProgettoOpzioni.h"
#include "model/Risultati.h"
#include "model/RinforzoRisultati.h"
#include "model/TerraArmata.h"

namespace {

// 180 / pi: a stored angle of 0.5 shows as 28.65.
constexpr double RADIANTI_GRADI = 57.29577951308232;
// Slices keep cohesion and pore pressure in kg/mq; they are shown as pressures in kg/cmq.
constexpr double MQ_SU_CMQ = 0.0001;
// Below this required force the ratio has no meaning and reads as very safe.
constexpr double FORZA_MINIMA_RAPPORTO = 0.01;

std::string V(double v, TipoUnita tipo, int ndec = 2) { return FormattaValore(v, tipo, ndec); }

template <class C>
bool Dentro(int i, const C& v) {
  return i >= 0 && static_cast<size_t>(i) < v.size();
}

// Compares addresses without reading *s, so it can be asked about a surface whose array is gone.
// The end address is one past the last surface, hence the strict comparison.
bool In(const cSuperficieScorrimento* s, const std::vector<cSuperficieScorrimento>& v) {
  return !v.empty() && s >= v.data() && s < v.data() + v.size();
}

// c is a design combination, not a position in v. On false *out is left unset, so callers read it
// only after a true result.
bool Slot(const std::vector<double>& v, const cSuperficieScorrimento& s, int c, double* out) {
  if (c < 0) return false;
  const int i = s.IndiceCombinazione(c);
  if (!Dentro(i, v)) return false;
  *out = v[static_cast<size_t>(i)];
  return true;
}

std::string Punto(const char* prefisso, double x, double y) {
  return std::string(prefisso) + V(x, LUNG1) + "  " + V(y, LUNG1) + " " + EtichettaUnita(LUNG1);
}

// These results are indexed by reinforcement and then by the combination itself, with no slot in
// between. Each row's length is tested on its own; null means no result.
const RisultatiRinforzo* Planare(int rinforzo, int c) {
  if (!Dentro(rinforzo, RisultatiRinforzi)) return nullptr;
  const auto& riga = RisultatiRinforzi[static_cast<size_t>(rinforzo)];
  return Dentro(c, riga) ? &riga[static_cast<size_t>(c)] : nullptr;
}

int NumeroRinforzi() { return static_cast<int>(TerraArmata.rinforzi.size()); }

}  // namespace

bool SuperficieDelProgetto(const cSuperficieScorrimento* s) {
  return s && (In(s, SuperficiComposte) || In(s, SuperficiGlobali) || In(s, SuperficiDoppioCuneo));
}

LineeDettagli DettagliSuperficie(const cSuperficieScorrimento& s, int indice) {
  LineeDettagli l;
  const char* nome = s.tipo == SUPERFICIE_CERCHIO ? "Circolare"
                     : s.tipo == SUPERFICIE_SPIRALE ? "Spirale logaritmica"
                     : s.tipo == SUPERFICIE_DOPPIO_CUNEO ? "Doppio cuneo"
                                                         : "";
  l.forma = std::string("Forma ") + nome;
  if (s.tipo != SUPERFICIE_DOPPIO_CUNEO) l.centro = Punto("Centro = ", s.Centro().x, s.Centro().y);
  l.valle = Punto("Pv = ", s.P1.x, s.P1.y);
  l.monte = Punto("Pm = ", s.P2.x, s.P2.y);
  const std::string unita = " " + EtichettaUnita(LUNG1);
  const std::string area = "A = " + V(MassaScorrimento(ProgettoCorrente, s).Area(), UDIM) + " [mq]";
  // A slot without a factor leaves the bare label, so the line keeps its place.
  const std::string fs = Dentro(indice, s.fs) ? "Fs = " + V(s.fs[static_cast<size_t>(indice)], UDIM, 3) : "Fs = ";
  // Each shape fills fixed positions and leaves the rest empty: a circle skips the third line and
  // has its factor on the fourth. A double wedge fills none of the value lines.
  if (s.tipo == SUPERFICIE_CERCHIO) {
    l.valori[0] = "R = " + V(s.Raggio(), LUNG1) + unita;
    l.valori[1] = area;
    l.valori[3] = fs;
  } else if (s.tipo == SUPERFICIE_SPIRALE) {
    const cSpirale& sp = s.spirale;
    // The labels count from 0 and the fields from 1: teta0 is sp.teta1 and teta1 is sp.teta2, so
    // R1 below is the radius at sp.teta2.
    l.valori[0] = "teta0 = " + V(sp.teta1 * RADIANTI_GRADI, UDIM) + "°";
    l.valori[1] = "teta1 = " + V(sp.teta2 * RADIANTI_GRADI, UDIM) + "°";
    l.valori[2] = "R0 = " + V(sp.r0, LUNG1) + unita;
    l.valori[3] = "R1 = " + V(sp.Raggio(sp.teta2), LUNG1) + unita;
    l.valori[4] = area;
    l.valori[5] = fs;
  }
  return l;
}

bool ConValoriSuperficie(const cSuperficieScorrimento* s, int c) {
  if (!s || c < 0) return false;
  return Dentro(s->IndiceCombinazione(c), s->rinforzi);
}

std::array<std::string, 2> IntestazioneRinforzi(int colonna, bool conSuperficie) {
  switch (colonna) {
    case 1: return {"N", ""};
    case 2: return {"y ", "Quota del rinforzo"};
    // Columns 3 and 4 change meaning with the source. conSuperficie must be what
    // ConValoriSuperficie answers for the same surface and combination, or the headings would not
    // match the values of CellaRinforzo.
    case 3: return conSuperficie ? std::array<std::string, 2>{"F ", "Sforzo nel rinforzo"}
                                 : std::array<std::string, 2>{"Rsfi", "Resistenza allo sfilamento"};
    case 4: return conSuperficie ? std::array<std::string, 2>{"R ", "Resistenza disponibile"}
                                 : std::array<std::string, 2>{"Rsco", "Resistenza allo scorrimento"};
    case 5: return {"Ll", "Lunghezza libera"};
    default: return {};
  }
}

std::string CellaRinforzo(const cSuperficieScorrimento* s, int c, int colonna, int riga) {
  if (riga < 0 || riga >= NumeroRinforzi()) return {};
  // Number and height come from the project's reinforcements, so they show even when there are no
  // results.
  if (colonna == 1) return std::to_string(riga + 1);
  if (colonna == 2) return V(TerraArmata.rinforzi[static_cast<size_t>(riga)].y, LUNG1);
  double a, b, libera;
  if (ConValoriSuperficie(s, c)) {
    const RisultatoRinforzoSuperficie* r = s->RisultatoRinforzo(s->IndiceCombinazione(c), riga);
    // A missing record leaves the cell empty instead of falling back on the planar wedge, so one
    // table never mixes the two sources.
    if (!r) return {};
    a = r->forza;
    b = r->resistenzaDisponibile;
    libera = r->lunghezzaLibera;
  } else {
    const RisultatiRinforzo* r = Planare(riga, c);
    if (!r) return {};
    a = r->ResistenzaSfilamento(0);
    b = r->ResistenzaScorrimento(0);
    libera = r->LunghezzaLibera();
  }
  switch (colonna) {
    case 3: return V(a, FORZA1);
    case 4: return V(b, FORZA1);
    // A negative free length means there is none to show; 0 is printed as a length.
    case 5: return libera < 0.0 ? "--" : V(libera, LUNG1);
    default: return {};
  }
}

SommeRinforzi CalcolaSommeRinforzi(const cSuperficieScorrimento* s, int c) {
  SommeRinforzi r;
  if (!s) {
    double sf = 0.0, sc = 0.0;
    // A reinforcement without a planar result adds nothing, so with no results the totals read as
    // zero, not blank.
    for (int i = 0; i < NumeroRinforzi(); ++i)
      if (const RisultatiRinforzo* p = Planare(i, c)) {
        sf += p->ResistenzaSfilamento(0);
        sc += p->ResistenzaScorrimento(0);
      }
    r.somma1 = "Rsf= " + V(sf, FORZA1);
    r.somma2 = "Rsc= " + V(sc, FORZA1);
    return r;
  }
  r.rapporto = "F/R =";
  double f, res;
  if (!Slot(s->rrinfReq, *s, c, &f) || !Slot(s->rrinfDisp, *s, c, &res)) {
    r.somma1 = "F=";
    r.somma2 = "R=";
    return r;
  }
  r.somma1 = "F= " + V(f, FORZA1);
  r.somma2 = "R= " + V(res, FORZA1);
  // The threshold also keeps a zero or negative f out of the division; exactly 0.01 still gives
  // the fixed text.
  r.valoreRapporto = f > FORZA_MINIMA_RAPPORTO ? V(res / f, UDIM) : "10000.0";
  return r;
}

bool SuperficieDaMostrare(const cSuperficieScorrimento* s, int c) {
  // No surface is a valid request: the planar-wedge values are shown then.
  if (!s) return true;
  double fs;
  return s->tipo != SUPERFICIE_VUOTA && Slot(s->fs, *s, c, &fs) && fs != 0.0;
}

std::string CellaStriscia(const cSuperficieScorrimento* s, int colonna, int riga) {
  if (!s || !Dentro(riga, s->strisce)) return {};
  const cStriscia& t = s->strisce[static_cast<size_t>(riga)];
  switch (colonna) {
    case 1: return std::to_string(riga + 1);
    case 2: return V(t.xMin, LUNG1) + "; " + V(t.xMax, LUNG1);
    // peso includes the vertical load, which has its own column: a peso of 1200 with carico.y 200
    // gives 1000 here and 200 in the next, before unit formatting.
    case 3: return V(t.peso - t.carico.y, FORZA1);
    case 4: return V(t.carico.y, FORZA1);
    case 5: return V(t.alfa * RADIANTI_GRADI, UDIM);
    case 6: return V(t.phi * RADIANTI_GRADI, UDIM);
    // A cohesion of 2500 kg/mq becomes 0.25 kg/cmq; values this small are why three decimals are
    // asked for.
    case 7: return V(t.coesione * MQ_SU_CMQ, PRESS1, 3);
    // The project's setting decides, not the value: with a water table a zero pressure is printed
    // as a number.
    case 8: return DatiProgetto.faldaPresente ? V(t.u * MQ_SU_CMQ, PRESS1, 3) : "---";
    case 9:
      // One nonzero force is enough to print the pair, so a lone zero can appear beside it.
      return t.TRinforzi != 0.0 || t.NRinforzi != 0.0 ? V(t.TRinforzi, FORZA1, 0) + " * " + V(t.NRinforzi, FORZA1, 0)
                                                       : "---";
    // The side forces show only while the current option is method 2, whatever the slice holds.
    case 10: return OpzioniAnalisi.metodoStabilita == 2 ? V(t.El, FORZA1, 0) + " * " + V(t.Er, FORZA1, 0) : "---";
    default: return {};
  }
}

std::string TestoFsStrisce(const cSuperficieScorrimento* s, int c) {
  double fs;
  // The order of the tests matters: s is checked before it is read, and fs is used only once Slot
  // has set it.
  return s && Slot(s->fs, *s, c, &fs) ? "FS = " + V(fs, UDIM, 3) : "FS = ";
}
