/*
 * Stores the debris-flow record through one field list shared by writing and reading, and computes
 * the deposit levels from it.
 */
#include "model/OpzioniColata.h"

#include "platform/FlussoBinario.h"
#include "platform/Campi.h"

namespace {

template <class R, class V>
void CampiColata(R& d, V& v) {
  v(d.altezza);
  v(d.numeroColate);
  v.Pad();
  v(d.pesoFluido);
  v(d.pesoDeposito);
  v(d.angoloAttrito);
  v(d.riservato40);
  v(d.velocita);
  v(d.riservati56);
}

auto campiColata = [](auto& d, auto& v) { CampiColata(d, v); };

}  // namespace

void DATI_COLATA::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiColata); }

bool DATI_COLATA::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiColata); }

void InizializzaDatiColata(DATI_COLATA& d) { d = DATI_COLATA{}; }

Lista<double> QuoteColate(const DATI_COLATA& d, double y0, int n) {
  // The sum is taken in 64 bits so that the largest int32 count cannot overflow. Height 3, 3
  // flows, y0 0 and n = -1 give k = 4, step 1 and levels 0 to 4; n = 0 gives y0 alone.
  const int64_t k = n == -1 ? int64_t{d.numeroColate} + 1 : n;
  const double passo = d.altezza / (d.numeroColate >= 1 ? d.numeroColate : 1);
  Lista<double> quote;
  quote.Aggiungi(y0);
  for (int64_t i = 1; i <= k; ++i) quote.Aggiungi(y0 + static_cast<double>(i) * passo);
  return quote;
}
