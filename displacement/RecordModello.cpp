/*
 * Writes a vector count first, so a reader knows how many doubles follow.
 */
#include "displacement/RecordModello.h"

#include "geometry/Vettore.h"

namespace record {

void ScriviVettore(ScrittoreBinario& w, const Vettore& v) {
  w.Int(v.Dimensione());
  for (int i = 0; i < v.Dimensione(); ++i) w.Double(*v[i]);
}

}  // namespace record
