/*
 * Applies the list of discarded results held by ElencoAccelerogrammi to the models, in memory and
 * on disk. TogliRisultatiScartati does the work on one model, and its answer tells the two passes
 * over ElencoModelli whether a row or a file has to change. Both passes return at once when
 * nothing is discarded, so no model file is read without need.
 */
#include "displacement/AccelerogrammiModello.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "model/Accelerogrammi.h"
#include "model/Progetto.h"
#include "platform/File.h"
#include "platform/FlussoBinario.h"

namespace fs = std::filesystem;

namespace {

bool Scartato(int id) {
  if (!ElencoAccelerogrammi) return false;
  const std::vector<int32_t>& scartati = ElencoAccelerogrammi->RisultatiScartati();
  return std::find(scartati.begin(), scartati.end(), id) != scartati.end();
}

bool CiSonoScartati() { return ElencoAccelerogrammi && !ElencoAccelerogrammi->RisultatiScartati().empty(); }

}  // namespace

bool TogliRisultatiScartati(cModello& m) {
  Lista<int> rimasti;
  for (int id : m.accelerogrammi)
    if (!Scartato(id)) rimasti.Aggiungi(id);
  // `rimasti` is filtered from the model's own list, so equal counts mean that nothing was
  // dropped, and the model is still untouched.
  if (rimasti.Numero() == m.accelerogrammi.Numero()) return false;
  // With 3, 5, 8 listed, 3 shown and 3 discarded, 5 becomes the shown one; if 5 is discarded
  // instead, 3 stays.
  if (rimasti.Cerca(m.accelerogrammaCorrente) < 0) m.accelerogrammaCorrente = rimasti.Numero() ? *rimasti[0] : -1;
  if (m.caricatiTipo == 1 && rimasti.Cerca(m.caricatiAccelerogramma) < 0) {
    m.caricatiTipo = -1;
    m.caricatiAccelerogramma = -1;
  }
  if (rimasti.Numero() == 0) m.dinamica = 0;
  m.accelerogrammi = std::move(rimasti);
  return true;
}

bool ModelliSenzaRisultatiScartati(const fs::path& progetto) {
  if (!CiSonoScartati()) return false;
  bool cambiati = false;
  if (ModelloCorrente && TogliRisultatiScartati(*ModelloCorrente)) {
    auto nuovo = std::make_unique<cModello>();
    *nuovo = std::move(*ModelloCorrente);
    ModelloCorrente = std::move(nuovo);
    cambiati = true;
  }
  // The two lists are read by the same row number, so the shorter one sets the limit.
  const int n = std::min(ElencoModelli.ID.Numero(), ElencoModelli.Dinamici.Numero());
  for (int r = 0; r < n; ++r) {
    if (*ElencoModelli.Dinamici[r] == 0) continue;
    const int id = *ElencoModelli.ID[r];
    bool senza = false;
    if (ModelloCorrente && ModelloCorrente->ID == id) {
      // The current model is judged from memory, where the step above has already updated it; its
      // file may still hold the old state.
      senza = !ModelloCorrente->dinamica;
    } else {
      // A model that cannot be read keeps its row as it is.
      cGeometria g;
      cModello m;
      senza = LeggiModelloDelProgetto(progetto, id, g, m) && TogliRisultatiScartati(m) && !m.dinamica;
    }
    if (!senza) continue;
    *ElencoModelli.Dinamici[r] = 0;
    cambiati = true;
  }
  return cambiati;
}

bool RiscriviModelliSenzaScartati(const fs::path& progetto, std::string* errore) {
  if (!CiSonoScartati()) return true;
  bool scritti = true;
  for (int id : ElencoModelli.ID) {
    cGeometria g;
    cModello m;
    // A model that cannot be read, or that lists nothing discarded, is passed over and does not
    // count as a failure.
    if (!LeggiModelloDelProgetto(progetto, id, g, m) || !TogliRisultatiScartati(m)) continue;
    ScrittoreBinario w;
    ScriviFileModello(w, g, m);
    std::string motivo;
    if (ScriviFileAtomico(NomeFileModello(progetto, id), w.Dati(), &motivo)) continue;
    // `scritti` is still true only at the first failure, so `errore` keeps the first reason while
    // the remaining models are still tried.
    if (errore && scritti) *errore = motivo;
    scritti = false;
  }
  return scritti;
}

void AccelerogrammiSenzaModelli() {
  if (!ElencoAccelerogrammi) return;
  for (int i = 0; i < ElencoAccelerogrammi->GetCount(); ++i) ElencoAccelerogrammi->Risultati(i) = 0;
}
