/*
 * Computes the code's seismic coefficients from soil category, topographic category and ag, and
 * compares them with those held in OPZIONI_SISMA. The Coefficiente functions work on plain values,
 * and the Calcola functions feed them the fields of one limit state. ImportaParametriSito and the
 * Aggiorna functions write derived fields into the record. ConfermaOpzioniSisma recomputes the
 * coefficients and lets the user replace stored ones that differ.
 */
#include "model/SismaCoefficienti.h"

#include <algorithm>
#include <cmath>

#include "model/OpzioniAnalisi.h"
#include "model/OpzioniSisma.h"
#include "model/SismaParametri.h"
#include "platform/Messaggi.h"

namespace {

struct RettaLimitata {
  double a, b, minimo, massimo;  // a - b·x kept within [minimo, massimo]
};
// Categories B to E of the code's table; A is 1.0.
constexpr RettaLimitata SS_CATEGORIE[] = {
    {1.4, 0.4, 1.0, 1.2}, {1.7, 0.6, 1.0, 1.5}, {2.4, 1.5, 0.9, 1.8}, {2.0, 1.1, 1.0, 1.6}};

struct Potenza {
  double k, esponente;
};
// Same rows as SS_CATEGORIE, B to E, so both tables are read at category - 1; the value is k ·
// x^esponente.
constexpr Potenza CC_CATEGORIE[] = {{1.10, -0.20}, {1.05, -0.33}, {1.25, -0.50}, {1.15, -0.40}};

constexpr double ST_CATEGORIE[] = {1.0, 1.2, 1.2, 1.4};

bool CategoriaBE(int c) { return c >= 1 && c <= 4; }

bool Chiedi(const char* testo) { return MessaggioConRisposta(testo, MB_YESNO | MB_ICONQUESTION) == IDYES; }

double KhSLU(const OPZIONI_SISMA& o, int normativa, const OPZIONI_ANALISI& a) {
  return CalcolaKh(o, COMBINAZIONE_KH_SLU, normativa, a);
}
double KhSLE(const OPZIONI_SISMA& o, int normativa, const OPZIONI_ANALISI& a) {
  return CalcolaKh(o, COMBINAZIONE_KH_SLE, normativa, a);
}

}  // namespace

double CoefficienteSs(int categoria, double F0, double ag) {
  if (!CategoriaBE(categoria)) return 1.0;
  const RettaLimitata& r = SS_CATEGORIE[categoria - 1];
  // Dividing by gravity makes ag a fraction of g. Category 3 with F0 = 2.5 and ag = 1.962 has x =
  // 0.5 and Ss = 2.4 - 0.75 = 1.65; at x = 0.2 the line gives 2.1, cut to 1.8.
  const double x = F0 * ag / GRAVITA_SISMA;
  return std::clamp(r.a - r.b * x, r.minimo, r.massimo);
}

double CoefficienteCc(int categoria, double tcStar) {
  if (!CategoriaBE(categoria)) return 1.0;
  const Potenza& p = CC_CATEGORIE[categoria - 1];
  // The exponents are negative, so tcStar must be above zero. Category 3 at 0.25 s gives 1.25 · 2
  // = 2.5.
  return p.k * std::pow(tcStar, p.esponente);
}

double CoefficienteSt(int categoria) { return categoria >= 0 && categoria <= 3 ? ST_CATEGORIE[categoria] : 1.0; }

double CoefficienteBetam(int normativa, int categoria, double ag, bool slu) {
  if (normativa == 4) return slu ? 0.38 : 0.47;
  // No category takes category A's values, as Ss and Cc do (1.0).
  const bool a = !CategoriaBE(categoria);
  const double y = ag / GRAVITA_SISMA;
  // The bounds are strict: exactly 0.4 g still takes 0.31, where the ultimate line also starts. At
  // 0.5 g that line gives 0.32 for category A and 0.345 for B to E. Up to 0.4 g both states share
  // the same values.
  if (y > 0.4) return slu ? 0.31 + (y - 0.4) * (a ? 0.1 : 0.35) : 1.0;
  if (y > 0.2) return 0.31;
  if (y > 0.1) return a ? 0.29 : 0.24;
  return a ? 0.20 : 0.18;
}

double CalcolaSsSLU(const OPZIONI_SISMA& o) { return CoefficienteSs(o.categoriaSuolo, o.f0SLU, o.agSLU); }
double CalcolaSsSLE(const OPZIONI_SISMA& o) { return CoefficienteSs(o.categoriaSuolo, o.f0SLE, o.agSLE); }

double CalcolaBetam(const OPZIONI_SISMA& o, int normativa) {
  return CoefficienteBetam(normativa, o.categoriaSuolo, o.agSLU, true);
}
double CalcolaBetamSLE(const OPZIONI_SISMA& o, int normativa) {
  return CoefficienteBetam(normativa, o.categoriaSuolo, o.agSLE, false);
}

void AggiornaCcTc(OPZIONI_SISMA& o) {
  // Slot 0 holds Cc and slot 1 the corrected Tc, which is built from slot 0 and so must follow it.
  // Both go stale when the soil category or Tc* changes, until this runs again.
  o.parametri96[0] = CoefficienteCc(o.categoriaSuolo, o.tcSLU);
  o.parametri96[1] = o.parametri96[0] * o.tcSLU;
  o.parametri168[0] = CoefficienteCc(o.categoriaSuolo, o.tcSLE);
  o.parametri168[1] = o.parametri168[0] * o.tcSLE;
}

void AggiornaAgPercento(OPZIONI_SISMA& o) {
  o.agSuGSLU = o.agSLU / GRAVITA_SISMA * 100;
  o.agSuGSLE = o.agSLE / GRAVITA_SISMA * 100;
}

void ImportaParametriSito(OPZIONI_SISMA& o, const cParSisma& sito) {
  const PARAMETRI_SISMICI& slu = sito.StatiLimite[SLV];
  const PARAMETRI_SISMICI& sle = sito.StatiLimite[SLD];
  // agMS2 must already be filled in the site record, since ParametriStatoLimite does not write it.
  o.agSLU = slu.agMS2;
  o.f0SLU = slu.F0;
  o.tcSLU = slu.Tc;
  o.agSLE = sle.agMS2;
  o.f0SLE = sle.F0;
  o.tcSLE = sle.Tc;
  AggiornaAgPercento(o);
  // Comes after the copies above, because Ss is computed from the record's own F0 and ag, with the
  // soil category already chosen there.
  o.ssSLU = CalcolaSsSLU(o);
  o.ssSLE = CalcolaSsSLE(o);
}

bool ConfermaOpzioniSisma(OPZIONI_SISMA& o, int normativa, const OPZIONI_ANALISI& analisi) {
  if (normativa < 2) return true;
  const double betamSLU = CalcolaBetam(o, normativa), betamSLE = CalcolaBetamSLE(o, normativa);
  // Values are compared exactly, so even a rounded one raises the question. One Yes replaces both
  // states' values, even if just one differs. A No is not remembered: the next confirmation asks
  // again.
  if ((o.betamSLU != betamSLU || o.betamSLE != betamSLE) &&
      Chiedi("Il valore di betam \u00E8 diverso dalle indicazioni presenti in normativa.\nRicalcolarlo?")) {
    o.betamSLU = betamSLU;
    o.betamSLE = betamSLE;
    return false;
  }
  // Unlike the other checks this one changes nothing and cannot be declined: the dialog stays open
  // until kh SLE is no greater than kh SLU.
  if (KhSLE(o, normativa, analisi) > KhSLU(o, normativa, analisi)) {
    MessaggioConRisposta("Il coefficiente di intensit\u00E0 sismica SLE risulta maggiore del coefficiente di "
                         "intensit\u00E0 sismica SLU.",
                         MB_OK | MB_ICONWARNING);
    return false;
  }
  const double st = CoefficienteSt(o.categoriaTopografica);
  if (o.st != st &&
      Chiedi("Il valore del coeff. topografico St \u00E8 diverso dalle indicazioni presenti in normativa.\nRicalcolarlo?")) {
    o.st = st;
    // Returning false after a stored change means the next confirmation starts again from the
    // first check, with the new value in place.
    return false;
  }
  const double ssSLU = CalcolaSsSLU(o);
  if (o.ssSLU != ssSLU && Chiedi("Il valore del coeff. stratigrafico Ss(SLU) \u00E8 diverso dalle indicazioni "
                                 "presenti in normativa.\nRicalcolarlo?")) {
    o.ssSLU = ssSLU;
    return false;
  }
  const double ssSLE = CalcolaSsSLE(o);
  if (o.ssSLE != ssSLE && Chiedi("Il valore del coeff. stratigrafico Ss(SLE) \u00E8 diverso dalle indicazioni "
                                 "presenti in normativa.\nRicalcolarlo?")) {
    o.ssSLE = ssSLE;
    return false;
  }
  return true;
}
