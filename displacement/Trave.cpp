/*
 * Writes and reads a beam line through one shared field list, so the order of calls in CampiTrave
 * is the file layout in both directions.
 */
#include "displacement/Trave.h"

#include "displacement/RecordModello.h"

namespace {

template <class T, class V>
void CampiTrave(T& t, V& v) {
  v(t.tipo);
  // Accounts for the reserved bytes between the kind and the segment.
  v.Pad();
  record::Segmento(t.segmento, v);
  v(t.rigidezza);
  for (auto& d : t.valori) v(d);
  v(t.resistenza);
  v(t.valore72);
  v(t.materiale);
  v(t.valore84);
  for (auto& e : t.estremi) v(e);
  v(t.rinforzo);
  v(t.flag);
}

}  // namespace

void cTrave::Scrivi(ScrittoreBinario& w) const {
  campi::Scrittore s(w);
  CampiTrave(*this, s);
}

bool cTrave::Leggi(LettoreBinario& r) {
  return campi::Leggi(r, *this, [](auto& t, auto& v) { CampiTrave(t, v); });
}
