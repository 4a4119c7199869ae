// The import of an accelerogram text on arbitrary bytes. Beyond "no crash, no
// leak, no undefined behaviour": a refusal says why and leaves the
// accelerogram as it was; an accepted text has growing times, extremes that
// bound every sample, a finite duration and steps, an intensity finite at
// every factor, and an .acc record that reads back to the same bytes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Guasto.h"
#include "model/Accelerogramma.h"
#include "platform/FlussoBinario.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  cAccelerogramma a;
  a.nome = "prima";
  std::string errore;
  if (!LeggiTestoAccelerogramma(reinterpret_cast<const char*>(dati), n, "sisma", 3, a, &errore)) {
    if (errore.empty()) Guasto("a refusal without its message");
    if (a.nome != "prima" || a.Numero() != 0) Guasto("a refusal that changed the accelerogram");
    return 0;
  }
  if (a.Numero() < 1 || a.tempi.size() != a.campioni.size()) Guasto("an accepted text without samples");
  for (size_t i = 0; i < a.tempi.size(); ++i) {
    if (i > 0 && !(a.tempi[i] > a.tempi[i - 1])) Guasto("times that do not grow");
    const cPoint3D& c = a.campioni[i];
    if (c.x > a.aMax.x || c.y > a.aMax.y || c.z > a.aMax.z || c.x < a.aMin.x || c.y < a.aMin.y || c.z < a.aMin.z)
      Guasto("a sample beyond the extremes");
  }
  const cPoint3D e = a.Intensita();
  for (double x : {a.durata, a.dtMin, a.dtMax, e.x, e.y, e.z})
    if (!std::isfinite(x)) Guasto("an accepted text whose duration, step or intensity is not finite");
  if (!a.IntensitaFinite()) Guasto("an accepted text whose intensity is not finite at the largest factor");
  ScrittoreBinario w;
  a.Scrivi(w);
  cAccelerogramma letto;
  LettoreBinario r(w.Dati());
  if (!letto.Leggi(r) || !r.Finito()) Guasto("an .acc record that does not read back");
  ScrittoreBinario w2;
  letto.Scrivi(w2);
  if (w2.Dati() != w.Dati()) Guasto("an .acc record that reads back different");
  return 0;
}
