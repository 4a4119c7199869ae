#include "model/StatusFile.h"

#include <system_error>

#include "model/Cartelle.h"
#include "platform/File.h"

namespace fs = std::filesystem;

cStatusFile StatusFile;

namespace {

// The project files stay where they are: a folder holds one project.
constexpr const char* EstensioneProgetto = ".vlm";

}  // namespace

bool cStatusFile::CopiaFile(const cStatusFile& s, const Rinomina& nome, std::string* errore,
                            std::vector<std::string>* copiati) {
  std::error_code ec;
  fs::directory_iterator it(s.percorsoFile, ec);
  // Stepping with an error code: a folder that fails half-way ends the copy
  // instead of throwing.
  for (fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    std::error_code ec2;
    const fs::path& file = it->path();
    // Plain files only: a link there may lead out of the folder, and its target is nobody's side file.
    if (!fs::is_regular_file(it->symlink_status(ec2)) || file.extension() == EstensioneProgetto) continue;
    const std::string destinazione = nome ? nome(file.filename().string()) : file.filename().string();
    if (destinazione.empty()) continue;
    fs::copy_file(file, s.cartellaProgetto / destinazione, fs::copy_options::overwrite_existing, ec2);
    if (ec2) {
      if (errore) {
        *errore = "Impossibile copiare il file " + file.string();
        if (destinazione != file.filename().string()) *errore += " con il nome " + destinazione;
        *errore += ": " + MotivoErrore(ec2.value());
      }
      return false;
    }
    if (copiati) copiati->push_back(destinazione);
  }
  if (ec && errore)
    *errore = "Impossibile leggere la cartella " + s.percorsoFile.string() + ": " + MotivoErrore(ec.value());
  return !ec;
}

void cStatusFile::SvuotaCartellaProgetto() const { SvuotaCartella(cartellaProgetto); }
