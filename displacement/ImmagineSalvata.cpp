#include "displacement/ImmagineSalvata.h"

#include <cstdio>

#include "displacement/GestioneModelli.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/FlussoBinario.h"

namespace {

std::optional<ImmagineLavoro> Salvata;

}  // namespace

std::optional<ImmagineLavoro> ImmagineDaSalvare() {
  // The header a save would put, on a copy: the open one keeps the file's.
  INTESTAZIONE_FILE intestazione = IntestazioneFile;
  std::snprintf(intestazione.magico, sizeof intestazione.magico, "%s", MagicoVelmo14);
  intestazione.versione = VersioneProgramma;
  ScrittoreBinario progetto;
  if (!ScriviProgettoInMemoria(ProgettoCorrente, intestazione, progetto)) return std::nullopt;
  ScrittoreBinario elenco;
  ElencoModelli.Scrivi(elenco);
  return ImmagineLavoro{progetto.Dati(), elenco.Dati()};
}

void RicordaImmagineSalvata() { Salvata = ImmagineDaSalvare(); }

void DimenticaImmagineSalvata() { Salvata.reset(); }

bool LavoroDaSalvare() {
  if (!Salvata) return true;
  const std::optional<ImmagineLavoro> ora = ImmagineDaSalvare();
  return !ora || *ora != *Salvata;
}
