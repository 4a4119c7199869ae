#include "displacement/FileScartati.h"

#include <set>
#include <string>

#include "displacement/AccelerogrammiModello.h"
#include "displacement/GestioneModelli.h"
#include "model/Accelerogrammi.h"
#include "model/Progetto.h"

namespace {

std::set<int> modelliScartati;

}  // namespace

void ScartaModello(int id) { modelliScartati.insert(id); }

void ScartaModelliElencati() {
  for (int id : ElencoModelli.ID) ScartaModello(id);
}

void DimenticaFileScartati() {
  modelliScartati.clear();
  if (ElencoAccelerogrammi) ElencoAccelerogrammi->DimenticaRisultatiScartati();
}

std::string EliminaFileScartati(const std::filesystem::path& percorso) {
  // A model the saved list holds keeps its files, whatever was discarded
  // before (a new model never takes the ID of one whose files wait).
  for (int id : modelliScartati)
    if (ElencoModelli.ID.Cerca(id) < 0) ElencoModelli.EliminaModello(percorso, id);
  modelliScartati.clear();
  if (!ElencoAccelerogrammi) return {};
  // The models on disk first stop naming the results that go; should one
  // not be written, they all stay, to go at the next save.
  std::string errore;
  if (!RiscriviModelliSenzaScartati(percorso, &errore))
    return "Impossibile aggiornare un modello numerico: " + errore +
           "\nI risultati dinamici scartati restano su disco fino al prossimo salvataggio.";
  ElencoAccelerogrammi->EliminaRisultatiScartati(percorso);
  return {};
}

bool FileScartato(const std::string& nomeFile, const std::filesystem::path& percorso) {
  if (percorso.empty()) return false;
  const std::string base = BaseFileProgetto(percorso).filename().string();
  for (int id : modelliScartati)
    if (ElencoModelli.ID.Cerca(id) < 0 && FileDelModello(nomeFile, base, id)) return true;
  return ElencoAccelerogrammi && ElencoAccelerogrammi->RisultatoScartato(nomeFile, percorso);
}
