/*
 * Saves and loads one caption as a plain run of fields. Scrivi and Leggi must pass through the
 * fields in the same order, because the record carries no names or markers to realign a reader.
 * Whole lists are handed to Lista.
 */
#include "drawing/Didascalia.h"

#include <cmath>
#include <limits>

#include "geometry/DisegnoFont.h"
#include "platform/FlussoBinario.h"

namespace {

// Whole degrees toward zero; an angle no int can hold is stored as 0.
int32_t GradiInteri(double angolo) {
  // The negated test also catches NaN, which fails every comparison, so the cast below gets only
  // values it can convert.
  if (!(std::fabs(angolo) < static_cast<double>(std::numeric_limits<int32_t>::max()))) return 0;
  return static_cast<int32_t>(angolo);
}

}  // namespace

void DIDASCALIA::Scrivi(ScrittoreBinario& w) const {
  w.Testo(testo, LunghezzaTesto);
  ScriviLogFont(w, font);
  w.Int(colore);
  ScriviPunto(w, box.punto1);
  ScriviPunto(w, box.punto2);
  w.Int(GradiInteri(box.angolo));
  // Filler that Leggi passes over with Salta(4); changing one side alone shifts every later field.
  w.Zeri(4);
  ScriviPunto(w, box.altoSinistra);
  ScriviPunto(w, box.bassoDestra);
  w.Int(vista);
  w.Int(visibile);
  w.Int(rotazione);
  w.Int(fase);
}

bool DIDASCALIA::Leggi(LettoreBinario& r) {
  // Reads into a local, so a failed read leaves this caption as it was.
  DIDASCALIA d;
  r.Testo(d.testo, LunghezzaTesto);
  LeggiLogFont(r, d.font);
  d.colore = r.Int();
  d.box.punto1 = LeggiPunto(r);
  d.box.punto2 = LeggiPunto(r);
  d.box.angolo = r.Int();
  r.Salta(4);
  d.box.altoSinistra = LeggiPunto(r);
  d.box.bassoDestra = LeggiPunto(r);
  d.vista = r.Int();
  d.visibile = r.Int();
  d.rotazione = r.Int();
  d.fase = r.Int();
  if (!r.Ok()) return false;
  *this = d;
  return true;
}

void ScriviElemento(ScrittoreBinario& w, const DIDASCALIA& d) { d.Scrivi(w); }

void LeggiElemento(LettoreBinario& r, DIDASCALIA& d) { d.Leggi(r); }

int ScriviListaDidascalie(const Lista<DIDASCALIA>& lista, ScrittoreBinario& w) { return lista.Scrivi(w); }

int LeggiListaDidascalie(Lista<DIDASCALIA>& lista, LettoreBinario& r) { return lista.Leggi(r) ? 1 : 0; }
