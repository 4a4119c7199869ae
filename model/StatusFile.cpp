#include "model/StatusFile.h"

#include <cerrno>
#include <system_error>

#include "model/Cartelle.h"
#include "platform/File.h"

namespace fs = std::filesystem;

cStatusFile StatusFile;

namespace {

// The project files stay where they are: a folder holds one project.
constexpr const char* EstensioneProgetto = ".vlm";

}  // namespace

bool cStatusFile::CopiaFile(const cStatusFile& s, const Rinomina& nome, std::string* errore, const CopiaCartella& copia) {
  std::vector<std::string> scritti;
  // One file: false, with the reason, when it cannot be copied.
  const auto copiaUno = [&](const std::string& origine, const fs::path& sorgente) {
    const std::string destinazione = nome ? nome(origine) : origine;
    if (destinazione.empty()) return true;
    const fs::path a = s.cartellaProgetto / destinazione;
    std::error_code ec;
    fs::remove(a, ec);
    FirmaContenuto firma;
    if (const int err = CopiaFirmata(sorgente, a, firma)) {
      if (errore) {
        *errore = "Impossibile copiare il file " + sorgente.string();
        if (destinazione != origine) *errore += " con il nome " + destinazione;
        *errore += ": " + (err == EINVAL ? std::string("non è un file comune") : MotivoErrore(err));
      }
      return false;
    }
    scritti.push_back(destinazione);
    if (copia.copiati) copia.copiati->push_back(destinazione);
    if (copia.firme) copia.firme->push_back(firma);
    return true;
  };
  std::error_code ec;
  fs::directory_iterator it(s.percorsoFile, ec);
  // Stepping with an error code: a folder that fails half-way ends the copy
  // instead of throwing.
  for (fs::directory_iterator fine; !ec && it != fine; it.increment(ec)) {
    const fs::path& file = it->path();
    const std::string n = file.filename().string();
    if (file.extension() == EstensioneProgetto || (copia.altrove && copia.altrove->contains(n))) continue;
    // Looked at itself: a file that cannot be looked at would be left out without a word.
    const ImprontaFile voce = ImprontaDellaVoce(file);
    if (voce.errore) {
      if (errore) *errore = "Impossibile leggere il file " + file.string() + ": " + MotivoErrore(voce.errore);
      return false;
    }
    // Plain files only: a link there may lead out of the folder, and its target is nobody's side file.
    if (!voce.FileComune()) continue;
    if (!copiaUno(n, file)) return false;
  }
  if (ec) {
    if (errore)
      *errore = "Impossibile leggere la cartella " + s.percorsoFile.string() + ": " + MotivoErrore(ec.value());
    return false;
  }
  if (copia.altrove)
    for (const auto& [n, sorgente] : *copia.altrove)
      if (!sorgente.empty() && !copiaUno(n, sorgente)) return false;
  // Flushed once all are written: the disk takes them together.
  for (const std::string& n : scritti)
    if (!SincronizzaFile(s.cartellaProgetto / n, errore)) return false;
  return true;
}

void cStatusFile::SvuotaCartellaProgetto() const { SvuotaCartella(cartellaProgetto); }
