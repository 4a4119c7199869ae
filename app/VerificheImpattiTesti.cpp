#include "app/VerificheImpattiTesti.h"

#include "model/Progetto.h"

CellaVerifica CellaImpatto(int colonna, int colata) {
  if (colonna == 1) return {std::to_string(colata + 1)};
  if (colata < 0 || colata >= static_cast<int>(RisultatiImpatto.size())) return {};
  const RISULTATO_IMPATTO& r = RisultatiImpatto[static_cast<size_t>(colata)];
  switch (colonna) {
    case 2: return {FormattaValore(r.Ex, FORZA1, 0)};
    case 3: return {FormattaValore(r.Rx, FORZA1, 0)};
    case 4: return {FormattaValore(r.FSs, UDIM, 3)};
    case 5: return {FormattaValore(r.Mrib, MOMENTO, 0)};
    case 6: return {FormattaValore(r.Mstab, MOMENTO, 0)};
    case 7: return {FormattaValore(r.FSr, UDIM, 3)};
    default: return {};
  }
}

int RigheImpatti() { return DatiColata.numeroColate > 0 ? DatiColata.numeroColate : 0; }
