/*
 * Turns the forces and resistances of a layer into safety factors, and a factor into the share of
 * the layer that is used. The three single checks pair forces with resistances and leave the
 * choice of mechanism to Fattore. FsMinimoRinforzo makes that choice itself, because it compares
 * all three checks within each mechanism. Switches and required factors arrive through
 * RegoleVerificheInterne, so the checks read no global options. UtilizzoDaFattore compares with 1
 * and therefore needs a factor computed with `relativo` set.
 */
#include "model/RinforzoVerifiche.h"

#include "geometry/Numerica.h"
#include "model/OpzioniAnalisi.h"
#include "model/OpzioniRinforzi.h"
#include "model/TipologiaRinforzo.h"

namespace {

// Start of the search for the governing mechanism.
constexpr double MIGLIORE_INIZIALE = 1e10;

bool MeccanismoSingolo(int m) { return m >= MECCANISMO_PLANARE && m <= MECCANISMO_DOPPIO_CUNEO; }

// Force and resistance of one check for each mechanism.
struct Valori {
  double forza[3];
  double resistenza[3];
};

double Fattore(const Valori& v, int meccanismo, int* quale, const RegoleVerificheInterne& g) {
  if (quale) *quale = -1;
  // The force must be strictly above the minimum, so exactly 1.0 does not count; this also keeps
  // zero and negative forces out of the divisions.
  auto conta = [&](int m) { return g.meccanismi[m] != 0 && v.forza[m] > FORZA_MINIMA_VERIFICA; };
  if (MeccanismoSingolo(meccanismo)) {
    if (!conta(meccanismo)) return FS_NON_CALCOLATO;
    if (quale) *quale = meccanismo;
    return v.resistenza[meccanismo] / v.forza[meccanismo];
  }
  double risultato = FS_NON_CALCOLATO;
  // Kept apart from `risultato`, which may stay at 100. If only the rotational mechanism counts,
  // with a factor of 150, the result is Min(100, 150) = 100, yet *quale is 1. On equal factors the
  // lower mechanism keeps its place.
  double migliore = MIGLIORE_INIZIALE;
  for (int m = MECCANISMO_PLANARE; m <= MECCANISMO_DOPPIO_CUNEO; ++m) {
    if (!conta(m)) continue;
    const double f = v.resistenza[m] / v.forza[m];
    // The planar wedge's factor stands as it is, even above the "not computed" value.
    risultato = m == MECCANISMO_PLANARE ? f : Min(risultato, f);
    if (f < migliore) {
      migliore = f;
      if (quale) *quale = m;
    }
  }
  return risultato;
}

// Resistances are left at zero for the caller to fill before Fattore is called.
Valori Forze(const RisultatiRinforzo& r) {
  Valori v{};
  for (int m = 0; m < 3; ++m) v.forza[m] = r.Forza(m);
  return v;
}

// 1.8 against a required 1.5 gives 1.2. `richiesto` is not tested for zero.
double Relativo(double fs, int relativo, double richiesto) { return relativo ? fs / richiesto : fs; }

}  // namespace

RegoleVerificheInterne RegoleVerifiche(const OPZIONI_ANALISI& analisi, const OPZIONI_RINFORZI& rinforzi) {
  RegoleVerificheInterne g;
  g.meccanismi[MECCANISMO_PLANARE] = analisi.meccanismoPlanare;
  g.meccanismi[MECCANISMO_ROTAZIONALE] = analisi.meccanismoRotazionale;
  g.meccanismi[MECCANISMO_DOPPIO_CUNEO] = analisi.meccanismoDoppioCuneo;
  g.fsTrazione = rinforzi.fsTrazione;
  g.fsScorrimento = rinforzi.fsScorrimentoDiretto;
  g.fsSfilamento = rinforzi.fsSfilamento;
  return g;
}

double FsTrazioneRinforzo(const RisultatiRinforzo& r, const cTipologiaRinforzo& tipologia, int meccanismo,
                          int relativo, int* quale, const RegoleVerificheInterne& regole) {
  Valori v = Forze(r);
  // One strength serves all mechanisms, so for a positive LTDSP the largest force governs: with
  // 30, forces of 20 and 40 give 1.5 and 0.75.
  for (double& res : v.resistenza) res = tipologia.LTDSP;
  return Relativo(Fattore(v, meccanismo, quale, regole), relativo, regole.fsTrazione);
}

double FsScorrimentoRinforzo(const RisultatiRinforzo& r, int meccanismo, int relativo, int* quale,
                             const RegoleVerificheInterne& regole) {
  Valori v = Forze(r);
  // The rotational values also come from r here, whereas FsMinimoRinforzo takes them from the
  // slip-surface record.
  for (int m = 0; m < 3; ++m) v.resistenza[m] = r.ResistenzaScorrimento(m);
  return Relativo(Fattore(v, meccanismo, quale, regole), relativo, regole.fsScorrimento);
}

double FsSfilamentoRinforzo(const RisultatiRinforzo& r, int meccanismo, int relativo, int* quale,
                            const RegoleVerificheInterne& regole) {
  Valori v = Forze(r);
  for (int m = 0; m < 3; ++m) v.resistenza[m] = r.ResistenzaSfilamento(m);
  return Relativo(Fattore(v, meccanismo, quale, regole), relativo, regole.fsSfilamento);
}

double FsMinimoRinforzo(const RisultatiRinforzo& r, const cTipologiaRinforzo& tipologia, int meccanismo,
                        int relativo, const RisultatoRinforzoSuperficie* superficie, int* quale,
                        const RegoleVerificheInterne& regole) {
  if (quale) *quale = -1;
  // The smallest of the three checks of mechanism m, or nothing when it does not count.
  auto minimo = [&](int m, double* fs) {
    if (!regole.meccanismi[m]) return false;
    double forza = r.Forza(m);
    double sfilamento = r.ResistenzaSfilamento(m);
    double scorrimento = r.ResistenzaScorrimento(m);
    if (m == MECCANISMO_ROTAZIONALE) {
      if (!superficie) return false;
      forza = superficie->forza;
      sfilamento = superficie->resistenzaSfilamento;
      scorrimento = superficie->resistenzaScorrimento;
    }
    // Written as a negated comparison so that a NaN force is refused as well.
    if (!(forza > FORZA_MINIMA_VERIFICA)) return false;
    double f = FS_NON_CALCOLATO;
    // Each factor is divided by its own requirement before the comparison. With force 20, LTDSP 40
    // and required 1.5, tension gives 1.33; sliding resistance 30 and required 1.2 give 1.25,
    // which governs.
    f = Min(f, Relativo(tipologia.LTDSP / forza, relativo, regole.fsTrazione));
    f = Min(f, Relativo(scorrimento / forza, relativo, regole.fsScorrimento));
    f = Min(f, Relativo(sfilamento / forza, relativo, regole.fsSfilamento));
    *fs = f;
    return true;
  };
  if (MeccanismoSingolo(meccanismo)) {
    // Left unset on purpose: `minimo` writes it only when it returns true, and it is read only
    // then.
    double f;
    if (!minimo(meccanismo, &f)) return FS_NON_CALCOLATO;
    if (quale) *quale = meccanismo;
    return f;
  }
  double risultato = FS_NON_CALCOLATO;
  double migliore = MIGLIORE_INIZIALE;
  for (int m = MECCANISMO_PLANARE; m <= MECCANISMO_DOPPIO_CUNEO; ++m) {
    double f;
    if (!minimo(m, &f)) continue;
    risultato = Min(risultato, f);
    // f starts from 100 and can only be lowered, so the first mechanism that counts already beats
    // the starting value.
    if (f < migliore) {
      migliore = f;
      if (quale) *quale = m;
    }
  }
  return risultato;
}

UtilizzoRinforzo UtilizzoDaFattore(double fsMinimoRelativo) {
  UtilizzoRinforzo u;
  u.disegna = true;
  // 1.25 gives u = 0.8, and 0.8 gives 1.25 with the layer failing. FS_NON_CALCOLATO passes as an
  // ordinary factor and gives u = 0.01, a thin strip.
  u.u = fsMinimoRelativo > FATTORE_NULLO_UTILIZZO ? 1.0 / fsMinimoRelativo : 1.0;
  u.insufficiente = fsMinimoRelativo < 1.0;
  return u;
}

UtilizzoRinforzo UtilizzoDaSuperficie(const RisultatoRinforzoSuperficie& s) {
  UtilizzoRinforzo u;
  if (s.forza == 0.0) return u;
  // The plain ratio, with no required factor applied. Force 30 against 40 gives u = 0.75; a
  // resistance of 0 gives a ratio of 0, so u is set to 1 instead of dividing by zero.
  const double fattore = s.resistenzaDisponibile / s.forza;
  u.disegna = true;
  u.u = fattore > FATTORE_NULLO_UTILIZZO ? s.forza / s.resistenzaDisponibile : 1.0;
  u.insufficiente = fattore < 1.0;
  return u;
}
