#include "displacement/FileDiLavoro.h"

#include <cerrno>
#include <string>
#include <system_error>

#include "displacement/EsecuzioneGiornale.h"
#include "displacement/GestioneModelli.h"
#include "platform/File.h"

namespace fs = std::filesystem;

std::string PrefissoGiornale(const fs::path& percorso) { return "." + percorso.filename().string() + ".salvataggio"; }

FileDiLavoro FileDeiGiornali(const fs::path& percorso) {
  const std::string prefisso = PrefissoGiornale(percorso);
  const std::string prefissoTemporaneo = "." + prefisso + ".";
  FileDiLavoro f;
  std::error_code ec;
  const fs::path cartella = CartellaDi(percorso);
  for (fs::directory_iterator i(cartella, ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    // The bare prefix is the one name that every save used before each had its own.
    if (nome == prefisso || (nome.starts_with(prefisso + ".") && ChiaveTemporaneo(nome.substr(prefisso.size() + 1)))) {
      f.giornali.push_back(i->path());
    } else if (nome.starts_with(prefissoTemporaneo)) {
      // A journal's write, of the bare name or of a name with its key.
      const std::string resto = nome.substr(prefissoTemporaneo.size());
      if ((ChiaveTemporaneo(resto) || (resto.size() == 13 && resto[6] == '.' &&
                                       ChiaveTemporaneo(resto.substr(0, 6)) && ChiaveTemporaneo(resto.substr(7)))) &&
          ImprontaDellaVoce(i->path()).FileComune())
        f.temporaneiGiornali.push_back(i->path());
    } else if (TemporaneoDi(nome, percorso) || TemporaneoDi(nome, NomeFileElencoModelli(percorso))) {
      f.temporaneiCoppia.push_back(i->path());
    }
  }
  // A folder that is not there holds none.
  if (ec && ec != std::errc::no_such_file_or_directory) f.errore = ec.value();
  if (Guasto(OperazioneSalvataggio::LetturaCartella)) f.errore = EIO;
  return f;
}
