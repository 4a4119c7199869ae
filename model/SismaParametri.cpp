/*
 * One field list, CampiSito, drives both saving and loading of the site record, so the two
 * directions keep the same layout.
 */
#include "model/SismaParametri.h"

#include "platform/FlussoBinario.h"
#include "platform/Campi.h"

namespace {

template <class R, class V>
void CampiSito(R& s, V& v) {
  // The order of these calls is the byte order in the project file; moving or dropping one breaks
  // existing projects.
  v(s.VN);
  v(s.ClasseUso);
  v(s.TipoOpera);
  v(s.VR);
  for (auto& id : s.IDPunti) v(id);
  v(s.Latitudine);
  v(s.Longitudine);
  v(s.PuntoPiano.x);
  v(s.PuntoPiano.y);
  v(s.Comune);
  v(s.Regione);
  v(s.Provincia);
  for (auto& p : s.StatiLimite) {
    v(p.TR);
    v(p.ag);
    v(p.agMS2);
    v(p.F0);
    v(p.Tc);
  }
}

auto campiSito = [](auto& s, auto& v) { CampiSito(s, v); };

}  // namespace

bool cParSisma::Scrivi(ScrittoreBinario& w) const {
  campi::Scrivi(w, *this, campiSito);
  return true;
}

bool cParSisma::Leggi(LettoreBinario& r) { return campi::Leggi(r, *this, campiSito); }
