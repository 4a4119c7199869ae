#include "displacement/FileDiLavoro.h"

#include <stdlib.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "displacement/GestioneModelli.h"
#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

// What every file of work of `file` begins with.
std::string PrefissoLavoro(const fs::path& file) { return "." + file.filename().string() + "."; }

std::string PrefissoMessiDaParte(const fs::path& percorso) { return PrefissoLavoro(percorso) + "messo-da-parte."; }

}  // namespace

fs::path FileBloccoSalvataggio(const fs::path& percorso) {
  return CartellaDi(percorso) / (PrefissoLavoro(percorso) + "blocco-salvataggio");
}

std::string PrefissoGiornale(const fs::path& percorso) { return PrefissoLavoro(percorso) + "salvataggio"; }

fs::path GiornaleSalvataggio(const fs::path& percorso, const std::string& chiave) {
  return CartellaDi(percorso) / (PrefissoGiornale(percorso) + "." + chiave);
}

bool NomeDiGiornale(const std::string& nome, const fs::path& percorso) {
  const std::string prefisso = PrefissoGiornale(percorso) + ".";
  return nome.starts_with(prefisso) && ChiaveTemporaneo(std::string_view(nome).substr(prefisso.size()));
}

fs::path CartellaFilePortati(const fs::path& percorso) {
  return CartellaDi(percorso) / (PrefissoLavoro(percorso) + "file-portati");
}

fs::path NuovaCartellaDaParte(const fs::path& percorso, std::string* errore) {
  const fs::path cartella = CartellaDi(percorso);
  std::string modello = (cartella / (PrefissoMessiDaParte(percorso) + "XXXXXX")).string();
  if (!::mkdtemp(modello.data())) {
    *errore = "Impossibile creare una cartella in " + cartella.string() + ": " + MotivoErrore(errno);
    return {};
  }
  return modello;
}

std::vector<fs::path> CartelleMesseDaParte(const fs::path& percorso) {
  std::vector<fs::path> cartelle;
  const std::string prefisso = PrefissoMessiDaParte(percorso);
  std::error_code ec;
  for (fs::directory_iterator i(CartellaDi(percorso), ec), fine; !ec && i != fine; i.increment(ec))
    if (i->path().filename().string().starts_with(prefisso)) cartelle.push_back(i->path());
  return cartelle;
}

bool FileDiLavoroDellaCoppia(std::string_view nome, const fs::path& percorso) {
  return nome.starts_with(PrefissoLavoro(percorso)) || nome.starts_with(PrefissoLavoro(NomeFileElencoModelli(percorso)));
}

bool FileDiLavoroDelProgetto(std::string_view nome, std::string_view base) {
  if (base.empty() || !nome.starts_with('.')) return false;
  while (nome.starts_with('.')) nome.remove_prefix(1);
  while (base.starts_with('.')) base.remove_prefix(1);
  return nome.size() > base.size() && nome.starts_with(base) && (nome[base.size()] == '.' || nome[base.size()] == '_');
}

FileDiLavoro FileDeiGiornali(const fs::path& percorso) {
  const std::string prefisso = PrefissoGiornale(percorso);
  const std::string prefissoTemporaneo = "." + prefisso + ".";
  FileDiLavoro f;
  std::error_code ec;
  for (fs::directory_iterator i(CartellaDi(percorso), ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    // The bare prefix is the one name that every save used before each had its own.
    if (nome == prefisso || NomeDiGiornale(nome, percorso)) {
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
  return f;
}

std::vector<fs::path> GiornaliSalvataggio(const fs::path& percorso) { return FileDeiGiornali(percorso).giornali; }
