/*
 * Saves and loads the project's general record and its texts through one field list each. Writing
 * and reading walk the same list, so a field added, dropped or moved there changes both directions
 * and the file image.
 */
#include "model/ProgettoDati.h"

#include "platform/FlussoBinario.h"
#include "platform/Campi.h"

namespace {

template <class R, class V>
void CampiDatiProgetto(R& d, V& v) {
  v(d.tipoCalcolo);
  v(d.numeroTipologie);
  v(d.numeroRinforzi);
  v(d.numeroTerreni);
  // Reserved fields are listed because they hold their place in the image: without riservato68,
  // inclinazioneValle would slide from byte 72 to 68.
  v(d.riservato16);
  v(d.riservato20);
  v(d.stratiPredefiniti);
  v(d.numeroStrati);
  v(d.riservato32);
  v(d.riservato36);
  v(d.numeroCarichi);
  v(d.numeroCondizioni);
  v(d.numeroCombinazioni);
  v(d.faldaPresente);
  v(d.numeroErrori);
  v(d.risultatiPresenti);
  v(d.normativa);
  v(d.riservato68);
  v(d.inclinazioneValle);
  v(d.quotaValle);
  v(d.numeroCombinazioniBase);
  v(d.lunghezzaRinforzi);
  v(d.coefficienteFpo);
  v(d.coefficienteFds);
  v(d.tipoStruttura);
  v(d.riservato108);
}

template <class R, class V>
void CampiDatiGenerali(R& d, V& v) {
  v(d.progetto);
  v(d.ditta);
  v(d.comune);
  v(d.progettista);
  v(d.direttoreLavori);
  v(d.impresa);
}

// A function template cannot be passed on without fixing its types; a generic lambda can, and
// takes a const record when writing.
auto campiDatiProgetto = [](auto& d, auto& v) { CampiDatiProgetto(d, v); };
auto campiDatiGenerali = [](auto& d, auto& v) { CampiDatiGenerali(d, v); };

}  // namespace

void DATI_PROGETTO::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiDatiProgetto); }

bool DATI_PROGETTO::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiDatiProgetto); }

void DATI_GENERALI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiDatiGenerali); }

bool DATI_GENERALI::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiDatiGenerali); }
