#include "geometry/Terreno.h"

#include <cstring>
#include <utility>

#include "platform/Campi.h"
#include "platform/FlussoBinario.h"

namespace {

auto campiTerreno = [](auto& t, auto& v) {
  v(t.nome);
  v(t.peso);
  v(t.pesoSaturo);
  v(t.fi);
  v(t.delta);
  v(t.coesione);
  v(t.adesione);
  v(t.valore112);
  v(t.moduloE);
  v(t.valore128);
  v(t.moduloG);
  v(t.poisson);
  v(t.vs);
  v(t.valori160);
  v(t.intero200);
  v.NonConfrontato(t.riservato204);
  v(t.valore208);
  v(t.valore216);
  v(t.colore);
  v(t.fillatura);
  v.NonConfrontato(t.riservato229);
  v(t.valori232);
  v.Pad(8);  // the two run-time links: whatever an old file holds, they are not ours
  v.NonConfrontato(t.datiEsecuzione);
  v.Pad(4);
};

}  // namespace

TERRENO::TERRENO() { std::strcpy(nome, "Terreno"); }

TERRENO::TERRENO(const TERRENO& altro) { CopiaDa(altro); }

TERRENO& TERRENO::operator=(const TERRENO& altro) {
  if (this != &altro) CopiaDa(altro);
  return *this;
}

// Bytes 204-207 and 229-231 of the target stay as they were; the run-time part
// is cleared so a copy never shares links with its source.
void TERRENO::CopiaDa(const TERRENO& a) {
  const size_t n = strnlen(a.nome, LUNGHEZZA_NOME - 1);
  std::memcpy(nome, a.nome, n);
  std::memset(nome + n, 0, LUNGHEZZA_NOME - n);
  peso = a.peso;
  pesoSaturo = a.pesoSaturo;
  fi = a.fi;
  delta = a.delta;
  coesione = a.coesione;
  adesione = a.adesione;
  valore112 = a.valore112;
  moduloE = a.moduloE;
  valore128 = a.valore128;
  moduloG = a.moduloG;
  poisson = a.poisson;
  vs = a.vs;
  std::memcpy(valori160, a.valori160, sizeof valori160);
  intero200 = a.intero200;
  valore208 = a.valore208;
  valore216 = a.valore216;
  colore = a.colore;
  fillatura = a.fillatura;
  std::memcpy(valori232, a.valori232, sizeof valori232);
  collegamento1 = nullptr;
  collegamento2 = nullptr;
  std::memset(datiEsecuzione, 0, sizeof datiEsecuzione);
}

void TERRENO::Scrivi(ScrittoreBinario& w) const { campi::Scrivi(w, *this, campiTerreno); }

bool TERRENO::Leggi(LettoreBinario& r) {
  TERRENO t;
  campi::Lettore l(r);
  campiTerreno(t, l);
  if (!r.Ok()) return false;
  CopiaDa(t);
  // What a copy leaves out is part of the stored image.
  std::memcpy(riservato204, t.riservato204, sizeof riservato204);
  std::memcpy(riservato229, t.riservato229, sizeof riservato229);
  std::memcpy(datiEsecuzione, t.datiEsecuzione, sizeof datiEsecuzione);
  return true;
}

bool TERRENO::operator==(const TERRENO& t) const { return campi::Uguali(*this, t, campiTerreno); }
