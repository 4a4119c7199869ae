#include "geometry/Terreno.h"

#include <cstring>
#include <utility>

#include "platform/FlussoBinario.h"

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

void TERRENO::Scrivi(ScrittoreBinario& w) const {
  w.Testo(nome, LUNGHEZZA_NOME);
  for (double v : {peso, pesoSaturo, fi, delta, coesione, adesione, valore112, moduloE, valore128,
                   moduloG, poisson, vs})
    w.Double(v);
  for (double v : valori160) w.Double(v);
  w.Int(intero200);
  w.Bytes(riservato204, sizeof riservato204);
  w.Double(valore208);
  w.Double(valore216);
  w.Int(colore);
  w.Byte(fillatura);
  w.Bytes(riservato229, sizeof riservato229);
  for (double v : valori232) w.Double(v);
  w.Zeri(8);  // the two run-time links
  w.Bytes(datiEsecuzione, sizeof datiEsecuzione);
  w.Zeri(4);
}

bool TERRENO::Leggi(LettoreBinario& r) {
  TERRENO t;
  r.Testo(t.nome, LUNGHEZZA_NOME);
  for (double* v : {&t.peso, &t.pesoSaturo, &t.fi, &t.delta, &t.coesione, &t.adesione,
                    &t.valore112, &t.moduloE, &t.valore128, &t.moduloG, &t.poisson, &t.vs})
    *v = r.Double();
  for (double& v : t.valori160) v = r.Double();
  t.intero200 = r.Int();
  r.Bytes(t.riservato204, sizeof t.riservato204);
  t.valore208 = r.Double();
  t.valore216 = r.Double();
  t.colore = r.Int();
  t.fillatura = r.Byte();
  r.Bytes(t.riservato229, sizeof t.riservato229);
  for (double& v : t.valori232) v = r.Double();
  r.Salta(8);  // whatever links an old file holds, they are not ours
  r.Bytes(t.datiEsecuzione, sizeof t.datiEsecuzione);
  r.Salta(4);
  if (!r.Ok()) return false;
  CopiaDa(t);
  // What a copy leaves out is part of the stored image.
  std::memcpy(riservato204, t.riservato204, sizeof riservato204);
  std::memcpy(riservato229, t.riservato229, sizeof riservato229);
  std::memcpy(datiEsecuzione, t.datiEsecuzione, sizeof datiEsecuzione);
  return true;
}
