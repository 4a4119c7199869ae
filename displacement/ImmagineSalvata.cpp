#include "displacement/ImmagineSalvata.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "displacement/GestioneModelli.h"
#include "drawing/VistaGrafica.h"
#include "model/FileProgetto.h"
#include "model/PoligonoTerreno.h"
#include "model/Progetto.h"
#include "model/ValoriAutomatici.h"
#include "platform/FlussoBinario.h"

namespace {

std::optional<ImmagineLavoro> Salvata;

// What "Salva" would write: false when the project's data cannot be written.
bool ScriviImmagine(ScrittoreBinario& progetto, ScrittoreBinario& elenco) {
  // The header a save would put, on a copy: the open one keeps the file's.
  INTESTAZIONE_FILE intestazione = IntestazioneFile;
  std::snprintf(intestazione.magico, sizeof intestazione.magico, "%s", MagicoVelmo14);
  intestazione.versione = VersioneProgramma;
  if (!ScriviProgettoInMemoria(ProgettoCorrente, intestazione, progetto)) return false;
  ElencoModelli.Scrivi(elenco);
  return true;
}

// A stream compared, as it is written, with the bytes of the last save.
class Confronto final : public PozzoBinario {
public:
  explicit Confronto(const std::vector<uint8_t>& salvato) : salvato_(salvato) {}

  void Ricevi(const uint8_t* dati, size_t n) override {
    if (uguale_ && (n > salvato_.size() - letti_ || std::memcmp(salvato_.data() + letti_, dati, n) != 0))
      uguale_ = false;
    if (uguale_) letti_ += n;
  }
  bool Uguale() const { return uguale_ && letti_ == salvato_.size(); }

private:
  const std::vector<uint8_t>& salvato_;
  size_t letti_ = 0;
  bool uguale_ = true;
};

// True when "Salva" would write other bytes than `salvata`. The project is
// compared a window at a time: a second image of a large project, and the
// fresh pages it would take, are never held.
bool DiversaDa(const ImmagineLavoro& salvata) {
  Confronto confronto(salvata.progetto);
  ScrittoreBinario progetto(confronto), elenco;
  if (!ScriviImmagine(progetto, elenco)) return true;
  progetto.Scarica();
  // Results left out rewrite the head of the project, which the window has
  // passed: the whole image then.
  if (progetto.Riscritto()) {
    const std::optional<ImmagineLavoro> ora = ImmagineDaSalvare();
    return !ora || *ora != salvata;
  }
  return !confronto.Uguale() || elenco.Dati() != salvata.elenco;
}

// `f` run with what the drawings work out for themselves settled alike in
// every image, so that looking is no edit: fonts not yet chosen as the
// graphics window sets them when it opens, the lines of the strata and the
// last fill layer as the section lays them, and the labels and view scales
// that drawings set by themselves as they were before. The open project is
// put back as it was.
template <class F>
auto ConValoriSistemati(F f) {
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
  return f();
}

}  // namespace

std::optional<ImmagineLavoro> ImmagineDaSalvare() {
  ScrittoreBinario progetto, elenco;
  if (!ScriviImmagine(progetto, elenco)) return std::nullopt;
  return ImmagineLavoro{progetto.Dati(), elenco.Dati()};
}

void RicordaImmagineSalvata() {
  DimenticaValoriAutomatici();
  // The old image is not held beside the new one.
  Salvata.reset();
  Salvata = ConValoriSistemati(ImmagineDaSalvare);
}

void DimenticaImmagineSalvata() {
  DimenticaValoriAutomatici();
  Salvata.reset();
}

bool LavoroDaSalvare() {
  return !Salvata || ConValoriSistemati([] { return DiversaDa(*Salvata); });
}
