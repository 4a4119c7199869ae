/*
 * Turns three lists of file names into three blocks of text, each built on its own by the same
 * routine. The base name taken from the project's path decides whether a name is printed or only
 * counted. Counted names end up in at most two summary lines, placed after the printed ones.
 */
#include "displacement/ElencoRisposta.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "displacement/GestioneModelli.h"

namespace fs = std::filesystem;

namespace {

// "un modello numerico", "3 modelli numerici".
std::string Quanti(size_t n, const char* uno, const char* molti) {
  return n == 1 ? std::string("un ") + uno : std::to_string(n) + " " + molti;
}

// The lines of one list; `base` is the project's base name.
std::string Righe(const std::string& base, const std::vector<std::string>& nomi) {
  std::string testo;
  std::set<std::string> visti, modelli, proprietari;
  size_t risultati = 0;
  for (const std::string& n : nomi) {
    if (!visti.insert(n).second) continue;
    if (!FileDelModello(n, base, -1)) {
      testo += "\n  " + n;
      continue;
    }
    // The model's digits, which name its file and its results' files alike.
    const size_t cifre = base.size() + 1;
    // With base "muro", "muro_0012.mgr" gives cifre 5 and a first non-digit at 9, so id is "0012".
    const std::string id = n.substr(cifre, n.find_first_not_of("0123456789", cifre) - cifre);
    if (n.ends_with(".mgr")) {
      modelli.insert(id);
    } else {
      ++risultati;
      proprietari.insert(id);
    }
  }
  const size_t m = modelli.size();
  // std::includes needs both ranges sorted, which the sets ensure. Models {0001, 0002} with owners
  // {0002} give true; owners {0003} give false, and the results then get their own line.
  const bool loro = m > 0 && std::includes(modelli.begin(), modelli.end(), proprietari.begin(), proprietari.end());
  if (m > 0) {
    testo += "\n  " + Quanti(m, "modello numerico", "modelli numerici") + " del progetto";
    if (loro && risultati > 0) {
      const std::string file = risultati == 1 ? "file di risultati" : std::to_string(risultati) + " file di risultati";
      testo += m == 1 ? (risultati == 1 ? " e il suo " : " e i suoi ") + file
                      : (risultati == 1 ? " e il file di risultati di uno di essi" : " e i loro " + file);
    }
  }
  // Two results of one model, with no .mgr listed, give "2 file di risultati di un modello
  // numerico del progetto".
  if (!loro && risultati > 0)
    testo += "\n  " + Quanti(risultati, "file di risultati", "file di risultati") + " di " +
             Quanti(proprietari.size(), "modello numerico", "modelli numerici") + " del progetto";
  return testo;
}

}  // namespace

ListeRisposta ElencoRisposta(const fs::path& progetto, const std::vector<std::string>& sostituiti,
                             const std::vector<std::string>& aggiunti, const std::vector<std::string>& eliminati) {
  const std::string base = BaseFileProgetto(progetto).filename().string();
  return {Righe(base, sostituiti), Righe(base, aggiunti), Righe(base, eliminati)};
}
