#include "displacement/ProgettoDaAprire.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

#include "displacement/FileDiLavoro.h"
#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

fs::path Cartella(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Whether `nome` has the project extension at `i`, followed by more of the name.
bool EstensioneProgettoIn(const std::string& nome, size_t i) {
  static constexpr char estensione[] = ".vlm";
  if (i + 4 >= nome.size()) return false;
  for (size_t k = 0; k < 4; ++k)
    if (std::tolower(static_cast<unsigned char>(nome[i + k])) != estensione[k]) return false;
  return nome[i + 4] == '.';
}

// Whether `nome` is the name of a journal of the project `progetto` of
// `cartella`: the journal's name for any key, the key aside.
bool NomeDiGiornale(const fs::path& cartella, const std::string& progetto, const std::string& nome) {
  static const std::string chiave = "XXXXXX";
  const std::string modello = GiornaleSalvataggio(cartella / progetto, chiave).filename().string();
  if (!modello.ends_with(chiave)) return false;
  const std::string prefisso = modello.substr(0, modello.size() - chiave.size());
  return nome.starts_with(prefisso) || nome + "." == prefisso;
}

}  // namespace

FileDaAprire CercaFileDaAprire(const fs::path& percorso) {
  const ImprontaFile file = ImprontaDelFile(percorso);
  if (file.presente || file.errore) return FileDaAprire::DaLeggere;
  if (!GiornaliSalvataggio(percorso).empty()) return FileDaAprire::DaCompletare;
  // A folder that cannot be read may hide a journal; one that is not there holds none.
  std::error_code ec;
  const fs::directory_iterator lettura(Cartella(percorso), ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
    return FileDaAprire::DaLeggere;
  return FileDaAprire::Assente;
}

std::string FileProgettoAssente(const fs::path& percorso) {
  return "Il file " + percorso.string() + " non esiste: progetto non letto.";
}

std::vector<std::string> ProgettiDaCompletare(const fs::path& cartella) {
  // Picked by their journals' names; the one listing of the journals
  // (GiornaliSalvataggio) has the last word.
  std::set<std::string> nomi;
  std::error_code ec;
  for (fs::directory_iterator i(cartella, ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    if (!nome.starts_with(".")) continue;
    for (size_t k = 2; k < nome.size(); ++k) {
      if (!EstensioneProgettoIn(nome, k)) continue;
      const std::string progetto = nome.substr(1, k + 3);
      if (NomeDiGiornale(cartella, progetto, nome)) nomi.insert(progetto);
    }
  }
  std::vector<std::string> daCompletare;
  for (const std::string& progetto : nomi)
    if (CercaFileDaAprire(cartella / progetto) == FileDaAprire::DaCompletare) daCompletare.push_back(progetto);
  return daCompletare;
}
