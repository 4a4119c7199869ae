/*
 * Applies the rules of the soil list and of a single soil being edited. Strata and fill layers
 * refer to soils by index, so deletion first refuses a soil in use and then renumbers the later
 * references. An edit becomes message bits by comparing the soil before and after, and the moduli
 * and the velocity are recomputed from whichever one was entered.
 */
#include "model/ModificaTerreni.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "controls/Unita.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/TipoMsg.h"

namespace {

constexpr double G_ACCELERAZIONE = 9.81;
constexpr int SCURIMENTO_COLORE = 100;

// True when the strength values are unchanged, by exact comparison; the caller negates it to find
// a change.
bool Resistenza(const TERRENO& a, const TERRENO& b) {
  return a.peso == b.peso && a.pesoSaturo == b.pesoSaturo && a.fi == b.fi && a.delta == b.delta &&
         a.coesione == b.coesione && a.adesione == b.adesione;
}

bool Deformabilita(const TERRENO& a, const TERRENO& b) {
  return a.moduloE == b.moduloE && a.poisson == b.poisson && a.moduloG == b.moduloG && a.vs == b.vs;
}

void VelocitaDaG(TERRENO& t) {
  // With weight 1962, G 800 gives sqrt(800 * 10000 / 200) = 200. A weight of zero would divide by
  // zero and a negative one would spoil the root, so vs then stays.
  if (t.peso > 0) t.vs = std::sqrt(t.moduloG * 10000 / (t.peso / G_ACCELERAZIONE));
}

}  // namespace

bool TerrenoInUso(const Progetto& p, int k) {
  for (const cSuperficie& s : p.strati)
    if (s.terreno == k) return true;
  return p.terraArmata.TerrenoUsato(k) != 0;
}

TERRENO NuovoTerreno(const Progetto& p) {
  TERRENO t;
  std::snprintf(t.nome, sizeof t.nome, "Terreno %d", static_cast<int>(p.terreni.size()) + 1);
  // The subtraction is on the whole colour number, not channel by channel: 250 gives 150 and 60
  // gives 0.
  if (!p.terreni.empty()) t.colore = std::max(p.terreni.back().colore - SCURIMENTO_COLORE, 0);
  return t;
}

bool EliminaTerreno(Progetto& p, int k) {
  if (k < 0 || k >= static_cast<int>(p.terreni.size()) || p.terreni.size() < 2 || TerrenoInUso(p, k)) return false;
  // Nothing refers to k itself here, so only higher indices move: with k = 1, a stratum on soil 2
  // goes to 1.
  for (cSuperficie& s : p.strati)
    if (s.terreno > k) --s.terreno;
  for (StratoRiempimento& s : p.terraArmata.strati)
    if (s.terreno > k) --s.terreno;
  return Elimina(p, p.terreni, static_cast<size_t>(k));
}

int BitsModificaTerreno(const TERRENO& prima, const TERRENO& dopo, bool inUso, bool* azzeraModelli) {
  int bits = 0;
  if (!Resistenza(prima, dopo)) bits = inUso ? MSG_GRAPH | MSG_DATACNG | MSG_AZZERAANA | MSG_AZZERAARM : MSG_DATACNG;
  if (std::string(prima.nome) != dopo.nome) bits |= MSG_DATACNG;
  const bool modelli = !Deformabilita(prima, dopo);
  if (azzeraModelli) *azzeraModelli = modelli;
  if (modelli || prima.colore != dopo.colore) bits |= MSG_DATACNG;
  return bits;
}

std::string ControllaTerreno(TERRENO& t) {
  // These resets stay in t even when a message is returned below: delta 35 with fi 30 becomes 0,
  // not 30.
  if (t.delta > t.fi) t.delta = 0;
  if (t.adesione > t.coesione) t.adesione = 0;
  // A soil without a name leaves blank rows in the strata, the block's soil
  // list and the legend.
  const std::string_view nome(t.nome, strnlen(t.nome, sizeof t.nome));
  if (nome.find_first_not_of(" \t") == std::string_view::npos) return MESSAGGIO_TERRENO_SENZA_NOME;
  if (t.pesoSaturo < t.peso) return "Attenzione!! Il peso di volume saturo \u00E8 minore del peso di volume!";
  if (t.fi != 0 || t.coesione != 0) return {};
  return "Attenzione!! Angolo di attrito e coesione nulli!";
}

void DerivaDaModuloE(TERRENO& t) {
  t.moduloG = t.moduloE * 0.5 / (t.poisson + 1);
  VelocitaDaG(t);
}

void DerivaDaModuloG(TERRENO& t) {
  t.moduloE = 2 * t.moduloG * (t.poisson + 1);
  VelocitaDaG(t);
}

void DerivaDaVelocita(TERRENO& t) {
  // Inverse of the formula in VelocitaDaG: vs 200 and weight 1962 give 200 * 200 * 200 * 0.0001 =
  // 800, then E 2000 for poisson 0.25.
  t.moduloG = t.vs * t.vs * (t.peso / G_ACCELERAZIONE) * 0.0001;
  t.moduloE = 2 * t.moduloG * (t.poisson + 1);
}

ValoriTerreno ValoriMostrati(const TERRENO& t, bool unitaPeso) {
  const std::string peso = " " + EtichettaUnita(PESO);
  return {FormattaValore(t.peso, PESO, 0) + (unitaPeso ? peso : ""), FormattaValore(t.pesoSaturo, PESO, 0) + peso,
          FormattaValore(t.fi, UDIM, 2) + " [\u00B0]",
          FormattaValore(t.coesione, PRESS1, 2) + " " + EtichettaUnita(PRESS1)};
}
