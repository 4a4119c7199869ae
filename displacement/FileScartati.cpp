#include "displacement/FileScartati.h"

#include <iterator>
#include <set>
#include <string>
#include <vector>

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
  // before (a new model never takes the ID of one whose files wait). One
  // whose files do not all go stays discarded, for the next save to try
  // again: until then its ID is not taken either, its files being there.
  std::string avviso;
  std::vector<std::string> rimasti;
  for (auto it = modelliScartati.begin(); it != modelliScartati.end();) {
    std::vector<std::string> suoi;
    if (ElencoModelli.ID.Cerca(*it) < 0) suoi = ElencoModelli.EliminaModello(percorso, *it);
    rimasti.insert(rimasti.end(), suoi.begin(), suoi.end());
    it = suoi.empty() ? modelliScartati.erase(it) : std::next(it);
  }
  if (!rimasti.empty()) {
    avviso = "Il progetto è stato salvato, ma non è stato possibile eliminare questi file di modelli numerici "
             "scartati, che restano su disco:";
    for (const std::string& r : rimasti) avviso += "\n  " + r;
    avviso += "\nFinché il progetto resta aperto, ogni suo salvataggio con lo stesso nome proverà di nuovo a "
              "eliminarli.";
  }
  if (!ElencoAccelerogrammi) return avviso;
  // The models on disk first stop naming the results that go; should one
  // not be written, they all stay, to go at the next save.
  std::string errore;
  if (!RiscriviModelliSenzaScartati(percorso, &errore))
    return (avviso.empty() ? "" : avviso + "\n") + "Impossibile aggiornare un modello numerico: " + errore +
           "\nI risultati dinamici scartati restano su disco fino al prossimo salvataggio.";
  ElencoAccelerogrammi->EliminaRisultatiScartati(percorso);
  return avviso;
}

bool FileScartato(const std::string& nomeFile, const std::filesystem::path& percorso) {
  if (percorso.empty()) return false;
  const std::string base = BaseFileProgetto(percorso).filename().string();
  for (int id : modelliScartati)
    if (ElencoModelli.ID.Cerca(id) < 0 && FileDelModello(nomeFile, base, id)) return true;
  return ElencoAccelerogrammi && ElencoAccelerogrammi->RisultatoScartato(nomeFile, percorso);
}
