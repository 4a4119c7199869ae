#include "displacement/ImmagineSalvata.h"

#include <algorithm>
#include <cstdio>

#include "displacement/GestioneModelli.h"
#include "drawing/VistaGrafica.h"
#include "model/FileProgetto.h"
#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"
#include "model/ValoriAutomatici.h"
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

// The image compared, with what the drawings work out for themselves settled
// alike in every image, so that looking is no edit: fonts not yet chosen as
// the graphics window sets them when it opens, the lines of the strata and the
// last fill layer as the section lays them, and the labels and view scales
// that drawings set by themselves as they were before. The open project is
// put back as it was.
std::optional<ImmagineLavoro> ImmagineConfrontata() {
  struct Ripristino {
    FONT_DISEGNO font = ProgettoCorrente.fontDisegno;
    std::vector<cSuperficie> terreno = ProgettoCorrente.strati;
    std::vector<StratoRiempimento>& blocco = ProgettoCorrente.terraArmata.strati;
    double ultimoStrato = blocco.empty() ? 0.0 : blocco.back().altezza;
    ~Ripristino() {
      ProgettoCorrente.fontDisegno = font;
      // In place: the windows that edit the strata hold their records.
      std::copy(terreno.begin(), terreno.end(), ProgettoCorrente.strati.begin());
      if (!blocco.empty()) blocco.back().altezza = ultimoStrato;
    }
  } ripristino;
  CompletaFontDisegno(ProgettoCorrente.fontDisegno);
  TracciaLineeStrati(ProgettoCorrente.strati);
  ProgettoCorrente.terraArmata.SistemaUltimoStrato();
  const ValoriAutomaticiSostituiti sostituiti;
  return ImmagineDaSalvare();
}

}  // namespace

void RicordaImmagineSalvata() {
  DimenticaValoriAutomatici();
  Salvata = ImmagineConfrontata();
}

void DimenticaImmagineSalvata() {
  DimenticaValoriAutomatici();
  Salvata.reset();
}

bool LavoroDaSalvare() {
  if (!Salvata) return true;
  const std::optional<ImmagineLavoro> ora = ImmagineConfrontata();
  return !ora || *ora != *Salvata;
}
