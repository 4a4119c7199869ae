#include "displacement/RecordModello.h"

#include "geometry/Vettore.h"

namespace record {

void ScriviVettore(ScrittoreBinario& w, const Vettore& v) {
  w.Int(v.Dimensione());
  for (int i = 0; i < v.Dimensione(); ++i) w.Double(*v[i]);
}

void ScriviTriple(ScrittoreBinario& w, const Lista<cPoint3D>& l) {
  w.Int(l.Numero());
  for (const cPoint3D& p : l) {
    w.Double(p.x);
    w.Double(p.y);
    w.Double(p.z);
  }
}

bool LeggiTriple(LettoreBinario& r, Lista<cPoint3D>& l) {
  const int32_t n = r.Conteggio(24);
  Lista<cPoint3D> letti(n);
  for (cPoint3D& p : letti) {
    p.x = r.Double();
    p.y = r.Double();
    p.z = r.Double();
  }
  if (!r.Ok()) return false;
  l = std::move(letti);
  return true;
}

}  // namespace record
