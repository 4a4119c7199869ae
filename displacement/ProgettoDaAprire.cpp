#include "displacement/ProgettoDaAprire.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>

#include "displacement/FileDiLavoro.h"
#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

// Whether `nome` has the project extension at `i`, followed by more of the name.
bool EstensioneProgettoIn(const std::string& nome, size_t i) {
  static constexpr char estensione[] = ".vlm";
  if (i + 4 >= nome.size()) return false;
  for (size_t k = 0; k < 4; ++k)
    if (std::tolower(static_cast<unsigned char>(nome[i + k])) != estensione[k]) return false;
  return nome[i + 4] == '.';
}

}  // namespace

FileDaAprire CercaFileDaAprire(const fs::path& percorso) {
  const ImprontaFile file = ImprontaDelFile(percorso);
  if (file.presente || file.errore) return FileDaAprire::DaLeggere;
  if (!GiornaliSalvataggio(percorso).empty()) return FileDaAprire::DaCompletare;
  // A folder that cannot be read may hide a journal; one that is not there holds none.
  std::error_code ec;
  const fs::directory_iterator lettura(CartellaDi(percorso), ec);
  if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
    return FileDaAprire::DaLeggere;
  return FileDaAprire::Assente;
}

std::string FileProgettoAssente(const fs::path& percorso) { return "File inesistente: " + percorso.string(); }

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
      if (NomiSalvataggio(cartella / progetto).NomeDiGiornale(nome)) nomi.insert(progetto);
    }
  }
  std::vector<std::string> daCompletare;
  for (const std::string& progetto : nomi)
    if (CercaFileDaAprire(cartella / progetto) == FileDaAprire::DaCompletare) daCompletare.push_back(progetto);
  return daCompletare;
}
