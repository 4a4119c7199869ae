#pragma once
// Safety factors of the internal checks of one reinforcement (tension, direct
// sliding, pull-out) from its results, and its utilisation as the result
// views show it.
//
// A mechanism counts only when its switch is on and its force exceeds
// FORZA_MINIMA_VERIFICA; a factor that cannot be computed reads
// FS_NON_CALCOLATO. With `relativo` set a factor is divided by the required
// factor of its check, so that below 1 means the check fails.
#include <cstdint>

#include "model/RinforzoRisultati.h"

class cTipologiaRinforzo;
struct OPZIONI_ANALISI;
struct OPZIONI_RINFORZI;

inline constexpr double FS_NON_CALCOLATO = 100.0;
// Forces up to this value (per unit width) are not checked.
inline constexpr double FORZA_MINIMA_VERIFICA = 1.0;

// What the checks read of the project options.
struct RegoleVerificheInterne {
  int32_t meccanismi[3] = {1, 1, 1};  // switches of mechanisms 0, 1, 2
  double fsTrazione = 1.0;            // required factors
  double fsScorrimento = 1.0;
  double fsSfilamento = 1.0;
};
RegoleVerificheInterne RegoleVerifiche(const OPZIONI_ANALISI& analisi, const OPZIONI_RINFORZI& rinforzi);

// One check for mechanism 0, 1 or 2: resistance / force, FS_NON_CALCOLATO
// when the mechanism does not count. Any other mechanism value (MECCANISMO_TUTTI,
// or -1 as some callers pass) takes the smallest over the mechanisms that
// count, starting from the factor of mechanism 0; *quale (when given) names
// the mechanism with the smallest factor, -1 when none counts.
// Tension: LTDSP of the layer's type / force.
double FsTrazioneRinforzo(const RisultatiRinforzo& r, const cTipologiaRinforzo& tipologia, int meccanismo,
                          int relativo, int* quale, const RegoleVerificheInterne& regole);
double FsScorrimentoRinforzo(const RisultatiRinforzo& r, int meccanismo, int relativo, int* quale,
                             const RegoleVerificheInterne& regole);
double FsSfilamentoRinforzo(const RisultatiRinforzo& r, int meccanismo, int relativo, int* quale,
                            const RegoleVerificheInterne& regole);

// The smallest of the three checks (each relative to its own required factor
// when `relativo` is set), by the same mechanism rules, starting from
// FS_NON_CALCOLATO. The rotational mechanism reads force and resistances from
// the layer's record of a slip surface; without one (null) it does not count.
double FsMinimoRinforzo(const RisultatiRinforzo& r, const cTipologiaRinforzo& tipologia, int meccanismo,
                        int relativo, const RisultatoRinforzoSuperficie* superficie, int* quale,
                        const RegoleVerificheInterne& regole);

// The utilisation band of a layer: `disegna` false when only the empty band
// is drawn; otherwise a band of length x Min(u, 1), shown as failing when
// `insufficiente`.
struct UtilizzoRinforzo {
  bool disegna = false;
  double u = 0.0;
  bool insufficiente = false;
};
// Below this a factor (or resistance over force) counts as nothing left: the
// layer is taken as fully used.
inline constexpr double FATTORE_NULLO_UTILIZZO = 1e-5;
// From the relative minimum safety factor of the planar wedge: u = 1 / fs.
UtilizzoRinforzo UtilizzoDaFattore(double fsMinimoRelativo);
// From a slip-surface record: u = force / available resistance; nothing for a
// force of 0; fully used when the resistance is 0 or negligible beside the force.
UtilizzoRinforzo UtilizzoDaSuperficie(const RisultatoRinforzoSuperficie& s);
