#pragma once
// What the result windows of the external, internal and impact checks share:
// the cell record, the value-with-unit text, the combination panel and the
// stepping between design combinations. Everything reads the open project;
// a combination, reinforcement or record the results do not hold reads as
// nothing (empty text), never past an array.
#include <optional>
#include <string>

#include "controls/Unita.h"

// One shown value: its text and whether it shows as failing (red).
struct CellaVerifica {
  std::string testo;
  bool rosso = false;
  bool operator==(const CellaVerifica&) const = default;
};

// The value in display units, a blank and the bracketed unit label.
std::string ValoreConUnita(double valore, TipoUnita tipo, int ndec);

// True when fs is below the required factor; an unordered comparison (NaN)
// counts as not below.
bool SottoRichiesto(double fs, double richiesto);

// The deposit level of step n (1-based) of the impact structures: the height
// over the number of flows, times n. With no flows the step is the whole
// height, as for the deposit levels themselves.
double QuotaPassoColata(int n);
// "Step n - h= <level> <unit name>".
std::string TestoPassoColata(int n);

// The combination panel of a result window: for the thrust structures
// "n - " and the combination's short name with its seismic suffix (`lungo`:
// its long name); for the impact structures the step text. Empty for a
// combination outside the design combinations.
std::string PannelloCombinazioneVerifiche(int combinazione, bool lungo);

// The first combination the internal-check windows show: 0 under the D.M.
// codes, the first that is neither EQU nor STAB under the N.T.C. codes (-1
// when there is none, or when there are no combinations at all).
int PrimaCombinazioneVerifiche();
// One step of "<<" (direzione -1) or ">>" (+1) in the internal-check windows:
// plain wrap-around under the D.M. codes, skipping EQU and STAB under the
// N.T.C. codes. -1 when no combination can be shown.
int CombinazioneVerificheVicina(int combinazione, int direzione);
// One step with plain wrap-around over n items (n <= 0: -1).
int IndiceCiclico(int indice, int direzione, int n);

// The answer of a choice box ("Indice", 1-based) as an index clamped to
// 0 .. n - 1; nothing when the text is no integer or n <= 0.
std::optional<int> IndiceScelto(const std::string& testo, int n);
// The message for an answer that is no integer.
std::string MessaggioIndiceNonValido(const std::string& testo);
