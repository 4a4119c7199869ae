#include "displacement/FileDiLavoro.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

#include "displacement/EsecuzioneGiornale.h"
#include "displacement/GestioneModelli.h"
#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

bool Chiave(const std::string& chiave) {
  return chiave.size() == 6 && std::all_of(chiave.begin(), chiave.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

}  // namespace

std::string PrefissoGiornale(const fs::path& percorso) { return "." + percorso.filename().string() + ".salvataggio"; }

FileDiLavoro FileDeiGiornali(const fs::path& percorso) {
  const std::string prefisso = PrefissoGiornale(percorso);
  const std::string prefissoTemporaneo = "." + prefisso + ".";
  const std::string prefissiCoppia[] = {"." + percorso.filename().string() + ".",
                                        "." + NomeFileElencoModelli(percorso).filename().string() + "."};
  FileDiLavoro f;
  std::error_code ec;
  const fs::path cartella = percorso.has_parent_path() ? percorso.parent_path() : fs::path(".");
  for (fs::directory_iterator i(cartella, ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    // The bare prefix is the one name that every save used before each had its own.
    if (nome == prefisso || (nome.starts_with(prefisso + ".") && Chiave(nome.substr(prefisso.size() + 1)))) {
      f.giornali.push_back(i->path());
    } else if (nome.starts_with(prefissoTemporaneo)) {
      const std::string resto = nome.substr(prefissoTemporaneo.size());
      if ((Chiave(resto) || (resto.size() == 13 && resto[6] == '.' && Chiave(resto.substr(0, 6)) &&
                             Chiave(resto.substr(7)))) &&
          ImprontaDellaVoce(i->path()).FileComune())
        f.temporaneiGiornali.push_back(i->path());
    } else {
      for (const std::string& p : prefissiCoppia)
        if (nome.starts_with(p) && Chiave(nome.substr(p.size()))) f.temporaneiCoppia.push_back(i->path());
    }
  }
  // A folder that is not there holds none.
  if (ec && ec != std::errc::no_such_file_or_directory) f.errore = ec.value();
  if (Guasto(OperazioneSalvataggio::LetturaCartella)) f.errore = EIO;
  return f;
}
