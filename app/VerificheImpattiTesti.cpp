/*
 * Turns the stored impact results into table cells, one row per debris flow; the row count comes
 * from the input data, while the cells read the results vector.
 */
#include "app/VerificheImpattiTesti.h"

#include "model/Progetto.h"

namespace {

// Both impact checks are met by a factor of at least 1.
constexpr double FS_IMPATTO_RICHIESTO = 1.0;

CellaVerifica Fattore(double fs) { return {FormattaValore(fs, UDIM, 3), SottoRichiesto(fs, FS_IMPATTO_RICHIESTO)}; }

}  // namespace

CellaVerifica CellaImpatto(int colonna, int colata) {
  // Answered before the range check, so a row without a result record still shows its number while
  // its other cells stay empty.
  if (colonna == 1) return {std::to_string(colata + 1)};
  if (colata < 0 || colata >= static_cast<int>(RisultatiImpatto.size())) return {};
  const RISULTATO_IMPATTO& r = RisultatiImpatto[static_cast<size_t>(colata)];
  switch (colonna) {
    case 2: return {FormattaValore(r.Ex, FORZA1, 0)};
    case 3: return {FormattaValore(r.Rx, FORZA1, 0)};
    case 4: return Fattore(r.FSs);
    case 5: return {FormattaValore(r.Mrib, MOMENTO, 0)};
    case 6: return {FormattaValore(r.Mstab, MOMENTO, 0)};
    case 7: return Fattore(r.FSr);
    default: return {};
  }
}

int RigheImpatti() { return DatiColata.numeroColate > 0 ? DatiColata.numeroColate : 0; }
