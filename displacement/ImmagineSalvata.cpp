#include "displacement/ImmagineSalvata.h"

#include <cstdio>

#include "displacement/GestioneModelli.h"
#include "drawing/VistaGrafica.h"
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

namespace {

// The image compared: fonts not yet chosen as the graphics window sets them
// when it opens, so that opening it is no edit. The open project's fonts are
// put back as they were.
std::optional<ImmagineLavoro> ImmagineConfrontata() {
  struct FontRipristinati {
    FONT_DISEGNO originali = ProgettoCorrente.fontDisegno;
    ~FontRipristinati() { ProgettoCorrente.fontDisegno = originali; }
  } ripristino;
  CompletaFontDisegno(ProgettoCorrente.fontDisegno);
  return ImmagineDaSalvare();
}

}  // namespace

void RicordaImmagineSalvata() { Salvata = ImmagineConfrontata(); }

void DimenticaImmagineSalvata() { Salvata.reset(); }

bool LavoroDaSalvare() {
  if (!Salvata) return true;
  const std::optional<ImmagineLavoro> ora = ImmagineConfrontata();
  return !ora || *ora != *Salvata;
}
