#include "model/Didascalia.h"

#include <cmath>
#include <limits>

#include "platform/Campi.h"
#include "platform/CampiFont.h"
#include "platform/FlussoBinario.h"

namespace {

// Whole degrees toward zero; an angle no int can hold is stored as 0.
int32_t GradiInteri(double angolo) {
  if (!(std::fabs(angolo) < static_cast<double>(std::numeric_limits<int32_t>::max()))) return 0;
  return static_cast<int32_t>(angolo);
}

// Inside the record the box keeps its angle as an int32 and four unused bytes.
auto campiDidascalia = [](auto& d, auto& v) {
  v(d.testo);
  v(d.font);
  v(d.colore);
  v(d.box.punto1);
  v(d.box.punto2);
  v.template Come<int32_t>(d.box.angolo, GradiInteri);
  v.Pad();
  v(d.box.altoSinistra);
  v(d.box.bassoDestra);
  v(d.vista);
  v(d.visibile);
  v(d.rotazione);
  v(d.fase);
};

}  // namespace

void DIDASCALIA::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiDidascalia); }

bool DIDASCALIA::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiDidascalia); }

bool DIDASCALIA::operator==(const DIDASCALIA& d) const { return campi::Uguali(*this, d, campiDidascalia); }

void ScriviElemento(ScrittoreBinario& w, const DIDASCALIA& d) { d.Scrivi(w); }

void LeggiElemento(LettoreBinario& r, DIDASCALIA& d) { d.Leggi(r); }

int ScriviListaDidascalie(const Lista<DIDASCALIA>& lista, ScrittoreBinario& w) { return lista.Scrivi(w); }

int LeggiListaDidascalie(Lista<DIDASCALIA>& lista, LettoreBinario& r) { return lista.Leggi(r) ? 1 : 0; }
