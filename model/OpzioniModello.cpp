/*
 * Resets, stores and checks the displacement-model options, and proposes block counts for the
 * generator. One visitor lists the fields for both writing and reading. The automatic counts lie
 * inside the limits that the check enforces, so a record just set that way passes it.
 */
#include "model/OpzioniModello.h"

#include <algorithm>

#include "platform/FlussoBinario.h"
#include "platform/Campi.h"

namespace {

// The order is the file layout and must not change. No Pad is needed: the ints before each double
// fill whole groups of 8 bytes.
template <class R, class V>
void CampiModello(R& o, V& v) {
  v(o.Solutore0);
  v(o.MetodoStatico);
  v(o.MetodoDinamico);
  v(o.MetodoModi);
  v(o.NumeroPassiCarico);
  v(o.TolleranzaEnergia);
  v(o.TolleranzaCaricoTotale);
  v(o.TolleranzaCaricoPasso);
  v(o.Solutore48);
  for (auto& d : o.Solutore56) v(d);
  v(o.MaxLoopEquilibrio);
  v(o.GrandiSpostamenti);
  v(o.RiduzioneG);
  for (auto& i : o.Solutore92) v(i);
  v(o.Solutore108);
  v(o.Solutore112);
  v(o.CalcoloACollasso);
  v(o.Solutore120);
  v(o.PassoTempo);
  v(o.Solutore136);
  v(o.IntegrazioneTensioni);
  v(o.GenerazioneBlocchi);
  v(o.LunghezzaConnessioneImposta);
  v(o.LunghezzaConnessione);
  v(o.BlocchiPrincipale);
  v(o.BlocchiSecondaria);
  v(o.PuntiSpigolo);
  v(o.TrascuraTangenzialiVerticali);
  v(o.TrascuraRotazione);
  v(o.Riservato180);
}

auto campiModello = [](auto& o, auto& v) { CampiModello(o, v); };

}  // namespace

void InizializzaOpzioniModello(OPZIONI_MODELLO* o) {
  // Saved first, because the assignment below overwrites the whole record.
  const int32_t riservato = o->Riservato180;
  *o = OPZIONI_MODELLO{};
  o->Riservato180 = riservato;
}

int ScriviOpzioniModello(const OPZIONI_MODELLO* o, ScrittoreBinario& w) {
  campi::Scrivi(w, *o, campiModello);
  return 1;
}

int LeggiOpzioniModello(OPZIONI_MODELLO* o, LettoreBinario& r) { return campi::Leggi(r, *o, campiModello) ? 1 : 0; }

int ControllaBlocchiModello(const OPZIONI_MODELLO& o, std::string* errore) {
  // Both ends are included: 2 and 30 pass for the main direction, 1 and 31 do not. On success
  // `errore` is left untouched.
  if (o.BlocchiPrincipale >= BLOCCHI_PRINCIPALE_MINIMI && o.BlocchiPrincipale <= BLOCCHI_PRINCIPALE_MASSIMI &&
      o.BlocchiSecondaria >= BLOCCHI_SECONDARIA_MINIMI && o.BlocchiSecondaria <= BLOCCHI_SECONDARIA_MASSIMI)
    return 1;
  if (errore)
    *errore = "Numero di blocchi non valido: da " + std::to_string(BLOCCHI_PRINCIPALE_MINIMI) + " a " +
              std::to_string(BLOCCHI_PRINCIPALE_MASSIMI) + " nella direzione principale, da " +
              std::to_string(BLOCCHI_SECONDARIA_MINIMI) + " a " + std::to_string(BLOCCHI_SECONDARIA_MASSIMI) +
              " nella secondaria.";
  return 0;
}

void ImpostaBlocchiAutomatici(OPZIONI_MODELLO& o, int rinforzi) {
  // For horizontal blocks 12 reinforcements give 12, while 0 gives 2 and 45 gives 30.
  o.BlocchiPrincipale =
      o.GenerazioneBlocchi != 0 ? 10 : std::clamp(rinforzi, BLOCCHI_PRINCIPALE_MINIMI, BLOCCHI_PRINCIPALE_MASSIMI);
  o.BlocchiSecondaria = 1;
}
