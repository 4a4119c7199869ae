/*
 * Lists the stored fields of four result records and uses each list for both writing and reading.
 * Every Scrivi and Leggi pair hands the same list to the campi helpers, so the order of the calls
 * in a list is the order in the file. RISULTATI_GENERALI also checks its counts after reading,
 * because they say how much follows.
 */
#include "model/RisultatiVerifiche.h"

#include "platform/FlussoBinario.h"
#include "platform/Campi.h"

namespace {

template <class R, class V>
void CampiGenerali(R& g, V& v) {
  v(g.nx);
  v(g.ny);
  for (auto& d : g.estremi) v(d);
  v(g.nComposte);
  v(g.nGlobali);
  v(g.nDoppioCuneo);
  // Carried through like the other fields: leaving it out would shift whatever follows in the
  // file.
  v(g.riservato);
}

template <class R, class V>
void CampiMinimi(R& m, V& v) {
  // Swapping two fields of the same type would still read without an error, but files already
  // saved would load with the values exchanged.
  v(m.fsRibaltamento);
  v(m.fsScorrimento);
  v(m.fsCaricoLimite);
  v(m.fsGlobale);
  v(m.fsScorrimentoRinforzi);
  v(m.fsSfilamentoRinforzi);
  v(m.fsTrazioneRinforzi);
  v(m.fsComposta);
  for (auto& i : m.combinazione) v(i);
  v(m.fsSfilamentoRisvolto);
  v(m.riservato);
}

template <class R, class V>
void CampiEsterne(R& e, V& v) {
  v(e.Rx);
  v(e.Ry);
  v(e.Mr);
  v(e.Ms);
  v(e.e);
  v(e.Lr);
  v(e.Pm);
  v(e.Pv);
  v(e.valore64);
  v(e.Rn);
  v(e.Rt);
  v(e.fsRibaltamento);
  v(e.fsScorrimento);
  v(e.fsCaricoLimite);
  v(e.fsGlobale);
  // The elements go one by one with no count before them, so the array length is part of the
  // format.
  for (auto& d : e.valori120) v(d);
  v(e.fsComposta);
  v(e.valore160);
  v(e.Qu);
  for (auto& d : e.valori176) v(d);
  v(e.Nc);
  v(e.Nc1);
  v(e.Nq);
  v(e.Nq1);
  v(e.Ng);
  v(e.Ng1);
}

template <class R, class V>
void CampiImpatto(R& i, V& v) {
  v(i.Ex);
  v(i.Rx);
  v(i.FSs);
  v(i.Mrib);
  v(i.Mstab);
  v(i.FSr);
}

// A function template cannot be passed as an argument without fixing its types. A generic lambda
// can, and it lets the record be const when writing and modifiable when reading.
auto campiGenerali = [](auto& r, auto& v) { CampiGenerali(r, v); };
auto campiMinimi = [](auto& r, auto& v) { CampiMinimi(r, v); };
auto campiEsterne = [](auto& r, auto& v) { CampiEsterne(r, v); };
auto campiImpatto = [](auto& r, auto& v) { CampiImpatto(r, v); };

}  // namespace

void RISULTATI_GENERALI::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiGenerali); }

bool RISULTATI_GENERALI::Leggi(LettoreBinario& r) {
  // The counts can be checked only once they are read, so they go into a copy and a rejected
  // record keeps its old values.
  RISULTATI_GENERALI t = *this;
  if (!campi::Leggi(r, t, campiGenerali)) return false;
  // Counts of what follows in the file: a negative one is corruption.
  if (t.nx < 0 || t.ny < 0 || t.nComposte < 0 || t.nGlobali < 0 || t.nDoppioCuneo < 0) {
    r.Fallisci();
    return false;
  }
  *this = t;
  return true;
}

void MINIMI_VERIFICHE::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiMinimi); }
bool MINIMI_VERIFICHE::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiMinimi); }

void RisultatiVerificheEsterne::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiEsterne); }
bool RisultatiVerificheEsterne::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiEsterne); }

void RISULTATO_IMPATTO::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiImpatto); }
bool RISULTATO_IMPATTO::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiImpatto); }
