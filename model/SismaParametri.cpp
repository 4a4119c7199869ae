#include "model/SismaParametri.h"

#include "geometry/FlussoBinario.h"

namespace {

void ScriviParametri(ScrittoreBinario& w, const PARAMETRI_SISMICI& p) {
  w.Double(p.TR);
  w.Double(p.ag);
  w.Double(p.agMS2);
  w.Double(p.F0);
  w.Double(p.Tc);
}

PARAMETRI_SISMICI LeggiParametri(LettoreBinario& r) {
  PARAMETRI_SISMICI p;
  p.TR = r.Double();
  p.ag = r.Double();
  p.agMS2 = r.Double();
  p.F0 = r.Double();
  p.Tc = r.Double();
  return p;
}

}  // namespace

bool cParSisma::Scrivi(ScrittoreBinario& w) const {
  w.Int(VN);
  w.Int(ClasseUso);
  w.Int(TipoOpera);
  w.Int(VR);
  for (int32_t id : IDPunti) w.Int(id);
  w.Double(Latitudine);
  w.Double(Longitudine);
  ScriviPunto(w, PuntoPiano);
  w.Testo(Comune, LUNGHEZZA_NOME_SISMA);
  w.Testo(Regione, LUNGHEZZA_NOME_SISMA);
  w.Testo(Provincia, LUNGHEZZA_NOME_SISMA);
  for (const PARAMETRI_SISMICI& p : StatiLimite) ScriviParametri(w, p);
  return true;
}

bool cParSisma::Leggi(LettoreBinario& r) {
  cParSisma t;
  t.VN = r.Int();
  t.ClasseUso = r.Int();
  t.TipoOpera = r.Int();
  t.VR = r.Int();
  for (int32_t& id : t.IDPunti) id = r.Int();
  t.Latitudine = r.Double();
  t.Longitudine = r.Double();
  t.PuntoPiano = LeggiPunto(r);
  r.Testo(t.Comune, LUNGHEZZA_NOME_SISMA);
  r.Testo(t.Regione, LUNGHEZZA_NOME_SISMA);
  r.Testo(t.Provincia, LUNGHEZZA_NOME_SISMA);
  for (PARAMETRI_SISMICI& p : t.StatiLimite) p = LeggiParametri(r);
  if (!r.Ok()) return false;
  *this = t;
  return true;
}
