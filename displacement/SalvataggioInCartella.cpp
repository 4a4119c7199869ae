#include "displacement/SalvataggioInCartella.h"

#include <algorithm>
#include <cerrno>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/FileNellaCopia.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/SalvataggioCoppia.h"
#include "model/StatusFile.h"
#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

// A name the journal can hold.
bool NomeRegistrabile(const std::string& nome) { return nome.find('\n') == std::string::npos; }

std::string NomeNonRegistrabile(const fs::path& file) {
  return "Impossibile salvare il file " + file.string() + ": il suo nome contiene un a capo";
}

// The plain files of the folder of `file` that a save into it displaces: all
// but the files of work of the saves of `file` and of its list (the lock,
// the journals, the temporaries). False, with the reason, when the folder
// cannot be read whole.
bool FileDellaCartella(const fs::path& file, std::set<std::string>& nomi, std::string* errore) {
  const fs::path cartella = file.parent_path();
  const std::string lavoro[] = {"." + file.filename().string() + ".",
                                "." + NomeFileElencoModelli(file).filename().string() + "."};
  std::error_code ec;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (std::any_of(std::begin(lavoro), std::end(lavoro), [&](const std::string& p) { return nome.starts_with(p); }))
      continue;
    const bool semplice = it->is_regular_file(ec);
    if (ec) break;
    if (semplice) nomi.insert(nome);
  }
  if (ec) *errore = "Impossibile leggere la cartella " + cartella.string() + ": " + MotivoErrore(ec.value());
  return !ec;
}

// Copies into `portati.cartella` the files of the old project's folder that
// the save brings, each flushed to disk: once the journal names them they
// must be whole after a power cut too.
bool CopiaPortati(const SalvataggioInCartella& s, FilePortati& portati, std::string* errore) {
  std::error_code ec;
  if (!fs::create_directory(portati.cartella, ec)) {
    *errore = "Impossibile creare la cartella " + portati.cartella.string() + ": " +
              MotivoErrore(ec ? ec.value() : EEXIST);
    return false;
  }
  const auto nome = [&](const std::string& n) { return NomeNellaCopia(n, s.vecchioFile, s.file); };
  if (!cStatusFile::CopiaFile({.percorsoFile = s.vecchiaCartella, .cartellaProgetto = portati.cartella}, nome, errore,
                              &portati.nomi))
    return false;
  const fs::path cartella = s.file.parent_path();
  for (const std::string& n : portati.nomi) {
    // A folder in the way would refuse the file only once the pair is in place.
    if (fs::is_directory(cartella / n, ec)) {
      *errore = "Impossibile scrivere il file " + (cartella / n).string() + ": al suo posto c'è una cartella";
      return false;
    }
    if (!NomeRegistrabile(n)) {
      *errore = NomeNonRegistrabile(cartella / n);
      return false;
    }
    if (!SincronizzaFile(portati.cartella / n, errore)) return false;
  }
  SincronizzaCartella(portati.cartella);
  return true;
}

}  // namespace

EsitoSalvataggioInCartella SalvaInCartella(const SalvataggioInCartella& s, std::string* messaggio) {
  using Esito = EsitoSalvataggioInCartella;
  ProgettoDaScrivere dati;
  if (!PreparaProgettoDaScrivere(s.file, dati, messaggio)) return Esito::NonSalvato;
  const std::string erroreProgetto = "Impossibile salvare il progetto.\n";
  const std::string nonSalvato = "\nIl progetto non è stato salvato.";
  // Nobody else saves this project from the first file brought to the last
  // put in place: two saves at once would mix their files.
  BloccoFile blocco(FileBloccoSalvataggio(s.file));
  if (!blocco.Preso()) {
    *messaggio = erroreProgetto + SpiegaBlocco(blocco) + nonSalvato;
    return Esito::NonSalvato;
  }
  std::string errore;
  if (!CompletaGiornali(s.file, blocco, &errore)) {
    *messaggio = erroreProgetto + NonCompletato(s.file) + errore + "." + nonSalvato;
    return Esito::NonSalvato;
  }
  FilePortati portati;
  portati.cartella = CartellaFilePortati(s.file);
  const auto fallito = [&](const std::string& testo) {
    std::error_code ec;
    fs::remove_all(portati.cartella, ec);
    blocco.Rilascia();
    *messaggio = testo;
    return Esito::NonSalvato;
  };

  // What the folder holds now, under the lock: what a save before this one
  // left there is displaced too.
  std::set<std::string> presenti;
  if (s.svuota && !FileDellaCartella(s.file, presenti, &errore)) return fallito(errore + nonSalvato);
  std::error_code ec;
  // A folder that is no longer there has nothing to bring.
  if (!s.vecchiaCartella.empty() && (fs::exists(s.vecchiaCartella, ec) || ec) &&
      !CopiaPortati(s, portati, &errore))
    return fallito(errore + nonSalvato);
  const std::set<std::string> propri = {s.file.filename().string(), NomeFileElencoModelli(s.file).filename().string()};
  for (const std::string& n : presenti) {
    if (propri.contains(n) || std::find(portati.nomi.begin(), portati.nomi.end(), n) != portati.nomi.end()) continue;
    if (!NomeRegistrabile(n)) return fallito(NomeNonRegistrabile(s.file.parent_path() / n) + nonSalvato);
    portati.sostituiti.push_back(n);
  }

  const bool conPortati = !portati.nomi.empty() || !portati.sostituiti.empty();
  if (!conPortati) fs::remove_all(portati.cartella, ec);
  switch (ScriviCoppia(s.file, dati.progetto, dati.elenco, conPortati ? &portati : nullptr, messaggio)) {
    case EsitoCoppia::Scritta:
      ProgettoScritto(s.file, blocco, dati.scartati);
      return Esito::Salvato;
    case EsitoCoppia::Interrotta: return Esito::NonSalvato;
    case EsitoCoppia::NonScritta: return fallito(std::string(*messaggio));
    case EsitoCoppia::AMeta: break;
  }
  blocco.Rilascia();
  *messaggio += "\nIl salvataggio in " + s.file.string() +
                " è rimasto a metà: il prossimo salvataggio del progetto proverà a completarlo.";
  return Esito::AMeta;
}
