#include "displacement/FileNellaCopia.h"

#include <algorithm>
#include <string_view>

#include "displacement/FileDiLavoro.h"
#include "displacement/FileScartati.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ProgettoDaScrivere.h"

namespace fs = std::filesystem;

namespace {

// The list, a side file or a file of work of the project of base `base`.
bool DelProgetto(std::string_view nome, std::string_view base) {
  if (base.empty()) return false;
  if (nome.starts_with(base) && nome.substr(base.size()) == ".mds") return true;
  if (FileDelModello(std::string(nome), std::string(base), -1)) return true;
  return FileDiLavoroDelProgetto(nome, base);
}

}  // namespace

std::string NomeNellaCopia(const std::string& nomeFile, const fs::path& vecchio, const fs::path& nuovo) {
  const std::string vecchiaBase = BaseFileProgetto(vecchio).filename().string();
  const std::string nuovaBase = BaseFileProgetto(nuovo).filename().string();
  if (!vecchio.empty()) {
    if (nomeFile == vecchio.filename().string()) return {};
    if (FileDelModello(nomeFile, vecchiaBase, -1)) {
      if (FileScartato(nomeFile, vecchio)) return {};
      // Whose list the open could not read, only the models listed since (generated after the open) are the
      // new project's.
      if (ElencoNonLetto() == NomeFileElencoModelli(vecchio) &&
          std::none_of(ElencoModelli.ID.begin(), ElencoModelli.ID.end(),
                       [&](int id) { return FileDelModello(nomeFile, vecchiaBase, id); }))
        return {};
      return nuovaBase + nomeFile.substr(vecchiaBase.size());
    }
    if (DelProgetto(nomeFile, vecchiaBase)) return {};
  }
  if (nomeFile == nuovo.filename().string() || DelProgetto(nomeFile, nuovaBase)) return {};
  return nomeFile;
}
