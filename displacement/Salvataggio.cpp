#include "displacement/Salvataggio.h"

#include <algorithm>
#include <map>
#include <cerrno>
#include <memory>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "displacement/CompletamentoSalvataggio.h"
#include "displacement/EsecuzioneGiornale.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/FileNellaCopia.h"
#include "displacement/FileScartati.h"
#include "displacement/GestioneModelli.h"
#include "displacement/GiornaleSalvataggio.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoDaScrivere.h"
#include "displacement/SalvataggioCoppia.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/ProgettoRisultati.h"
#include "model/StatusFile.h"
#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* NonSalvato = "\nIl progetto non è stato salvato.";
const std::string ErroreProgetto = "Impossibile salvare il progetto.\n";

std::string NomeNonRegistrabile(const fs::path& file) {
  return "Impossibile salvare il file " + file.string() + ": il suo nome non può stare nel giornale del salvataggio";
}

// The files of the folder of `file` that a save into it displaces: its plain
// files and links, but the files of work of the saves of `file` and of its
// list (the lock, the journals, the temporaries, what was set aside). False,
// with the reason, when the folder cannot be read whole.
bool FileDellaCartella(const fs::path& file, std::set<std::string>& nomi, std::string* errore) {
  const fs::path cartella = file.parent_path();
  std::error_code ec;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (FileDiLavoroDellaCoppia(nome, file)) continue;
    // Plain files and links, each as the name it is: a link goes as a link.
    ImprontaFile v;
    if (!Guarda(it->path(), v, errore)) return false;
    if (v.FileComune() || v.Collegamento()) nomi.insert(nome);
  }
  if (ec) *errore = "Impossibile leggere la cartella " + cartella.string() + ": " + MotivoErrore(ec.value());
  return !ec;
}

// The files of a project whose list the open could not read stay where they
// are, in a folder that a save into it empties too: its file, its list and
// its models' files.
bool DelProgettoNonLetto(const std::string& nome, const fs::path& cartella) {
  const fs::path& elenco = ElencoNonLetto();
  if (elenco.empty() || !StessoFile(elenco.parent_path(), cartella)) return false;
  const std::string base = BaseFileProgetto(elenco).filename().string();
  return nome == elenco.filename().string() || nome == base + ".vlm" || FileDelModello(nome, base, -1);
}

// Copies into `portati.cartella` the files of the old project's folder that
// the save brings, each flushed to disk (once the journal names them they
// must be whole after a power cut too) and signed as it is copied.
bool CopiaPortati(const Salvataggio& s, FilePortati& portati, const std::map<std::string, fs::path>& altrove,
                  std::string* errore) {
  std::error_code ec;
  if (!fs::create_directory(portati.cartella, ec)) {
    *errore = "Impossibile creare la cartella " + portati.cartella.string() + ": " +
              MotivoErrore(ec ? ec.value() : EEXIST);
    return false;
  }
  const auto nome = [&](const std::string& n) { return NomeNellaCopia(n, s.vecchioFile, s.file); };
  if (!cStatusFile::CopiaFile({.percorsoFile = s.vecchiaCartella, .cartellaProgetto = portati.cartella}, nome, errore,
                              {.copiati = &portati.nomi, .firme = &portati.firme, .altrove = &altrove}))
    return false;
  const fs::path cartella = s.file.parent_path();
  for (const std::string& n : portati.nomi) {
    // A folder or a link in the way would be refused only once the pair is in
    // place, as any completion refuses them.
    ImprontaFile posto;
    if (!Guarda(cartella / n, posto, errore)) return false;
    if (posto.presente && !posto.FileComune()) {
      *errore = "Impossibile scrivere il file " + (cartella / n).string() + ": al suo posto c'è " +
                (posto.Cartella()         ? "una cartella"
                 : posto.Collegamento()   ? "un collegamento simbolico"
                                          : "qualcosa che non è un file comune");
      return false;
    }
    if (!NomeNelGiornale(n)) {
      *errore = NomeNonRegistrabile(cartella / n);
      return false;
    }
  }
  SincronizzaCartella(portati.cartella);
  return true;
}

// The save of the folder of `file` left half done that a completion could
// not finish: its journal, as it stands (`g` keeps only the files brought
// that still wait), and the files it brought that neither wait nor are in
// place. False unless the folder holds one such journal, of this folder's
// own save, and (`dopoLaCoppia`, for a save into that folder) its pair is in
// place: a pair still to come would be lost under another save's temporaries.
bool SalvataggioAMeta(const fs::path& file, bool dopoLaCoppia, Giornale& g, fs::path& giornale,
                      std::vector<std::string>& persi, std::string* errore) {
  const std::vector<fs::path> giornali = GiornaliSalvataggio(file);
  if (giornali.size() != 1) return false;
  giornale = giornali[0];
  if (LeggiGiornale(giornale, file, g, errore) != LetturaGiornale::Letto ||
      ProvenienzaGiornale(giornale, file, g, errore) != Provenienza::Propria)
    return false;
  EsecuzioneGiornale e(file, giornale, g, true, false);
  if (!e.Esamina(errore) || (dopoLaCoppia && !e.CoppiaFatta())) return false;
  using Passo = EsecuzioneGiornale::Passo;
  const std::vector<std::string> attesa = e.Portati(Passo::Attende);
  persi = e.Portati(Passo::Alterato);
  for (const std::string& n : e.Portati(Passo::Perso)) persi.push_back(n);
  std::erase_if(g.portati, [&](const Giornale::Portato& p) {
    return std::find(attesa.begin(), attesa.end(), p.nome) == attesa.end();
  });
  return true;
}

std::string NonPortati(const std::vector<std::string>& persi) {
  return persi.empty() ? std::string()
                       : "\nQuesti file, che quel salvataggio portava, non c'erano più e non sono stati salvati:" +
                             ElencoFile(persi);
}

// What a save under another name brings along from the old project's
// folder and displaces in its own. The old project's half-done save is
// completed first, under its lock, kept while its files are copied: what is
// copied is then its project whole. False, with the reason, when it cannot be.
bool PreparaPortati(const Salvataggio& s, FilePortati& portati, std::vector<std::string>& avvisi,
                    std::string* errore) {
  std::set<std::string> presenti;
  // What the folder holds now, under the lock: what a save before this one
  // left there is displaced too.
  if (s.svuota && !FileDellaCartella(s.file, presenti, errore)) return false;
  std::error_code ec;
  std::map<std::string, fs::path> altrove;
  // A folder that is no longer there has nothing to bring.
  if (!s.vecchiaCartella.empty() && (fs::exists(s.vecchiaCartella, ec) || ec)) {
    std::unique_ptr<BloccoFile> bloccoVecchio;
    if (!s.vecchioFile.empty() && !StessoFile(s.vecchioFile, s.file)) {
      LiberaFileBlocco(s.vecchioFile, avvisi);
      bloccoVecchio = std::make_unique<BloccoFile>(FileBloccoSalvataggio(s.vecchioFile));
      // A folder that cannot be locked (read-only media) is copied all the same, unless a save waits there.
      if (!bloccoVecchio->Preso() && (bloccoVecchio->Stato() == BloccoFile::Esito::Occupato ||
                                      !GiornaliSalvataggio(s.vecchioFile).empty())) {
        *errore = "Impossibile copiare i file del progetto " + s.vecchioFile.string() + ": " +
                  SpiegaBlocco(*bloccoVecchio);
        return false;
      }
      Completamento c;
      const bool completati = CompletaGiornali(s.vecchioFile, *bloccoVecchio, ModoCompletamento::Salvataggio, c);
      avvisi.insert(avvisi.end(), c.avvisi.begin(), c.avvisi.end());
      if (!completati) {
        // The project is saved all the same: each of its files is taken from
        // where it is, in place or still waiting among the files that save brought.
        Giornale g;
        fs::path giornale;
        std::vector<std::string> persi;
        std::string perche;
        if (!SalvataggioAMeta(s.vecchioFile, false, g, giornale, persi, &perche)) {
          *errore = c.errore + ".";
          return false;
        }
        for (const Giornale::Portato& p : g.portati) altrove[p.nome] = CartellaFilePortati(s.vecchioFile) / p.nome;
        for (const std::string& n : persi) altrove[n].clear();
        // What that save removes is another project's, unless written since.
        for (const Giornale::Sostituito& r : g.sostituiti)
          if (StessaImpronta(ImprontaDellaVoce(s.vecchiaCartella / r.nome), r.impronta)) altrove[r.nome].clear();
        avvisi.push_back(c.errore + ".\nI file del progetto sono stati presi da dove sono: al loro posto, o tra "
                                    "quelli che quel salvataggio doveva ancora mettere al loro posto." +
                         NonPortati(persi));
      }
    }
    if (!CopiaPortati(s, portati, altrove, errore)) return false;
  }
  const std::set<std::string> propri = {s.file.filename().string(), NomeFileElencoModelli(s.file).filename().string()};
  for (const std::string& n : presenti) {
    if (propri.contains(n) || std::find(portati.nomi.begin(), portati.nomi.end(), n) != portati.nomi.end() ||
        DelProgettoNonLetto(n, s.file.parent_path()))
      continue;
    if (!NomeNelGiornale(n)) {
      *errore = NomeNonRegistrabile(s.file.parent_path() / n);
      return false;
    }
    portati.sostituiti.push_back(n);
  }
  return true;
}

// The outermost of the folders that creating `cartella` makes.
fs::path PrimaCartellaMancante(const fs::path& cartella) {
  fs::path p = cartella;
  std::error_code ec;
  while (p.has_parent_path() && p.parent_path() != p && !fs::exists(p.parent_path(), ec) && !ec)
    p = p.parent_path();
  return p;
}

// Removes the folders from `cartella` up to `creata`, as long as they are
// empty: those that the save made and left empty (the deepest may not have
// been made).
void RimuoviCartelleVuote(fs::path cartella, const fs::path& creata) {
  std::error_code ec;
  while (cartella != creata && cartella.has_parent_path() && !fs::exists(cartella, ec))
    cartella = cartella.parent_path();
  while (fs::remove(cartella, ec) && cartella != creata && cartella.has_parent_path())
    cartella = cartella.parent_path();
}


// The save itself, into a folder that is there.
EsitoSalvataggio SalvaNellaCartella(const Salvataggio& s, std::vector<std::string>* messaggi) {
  using Esito = EsitoSalvataggio;
  ProgettoDaScrivere dati;
  std::string messaggio;
  if (!PreparaProgettoDaScrivere(s.file, dati, &messaggio)) {
    messaggi->push_back(messaggio);
    return Esito::NonSalvato;
  }
  // Nobody else saves this project from the first file brought to the last
  // put in place: two saves at once would mix their files.
  Completamento completamento;
  LiberaFileBlocco(s.file, completamento.avvisi);
  BloccoFile blocco(FileBloccoSalvataggio(s.file));
  if (!blocco.Preso()) {
    *messaggi = completamento.avvisi;
    messaggi->push_back(ErroreProgetto + SpiegaBlocco(blocco) + NonSalvato);
    return Esito::NonSalvato;
  }
  // A save left half done by one before it, which cannot be completed, would
  // be completed later over this one's pair.
  std::vector<std::string> avvisi;
  FilePortati portati;
  portati.cartella = CartellaFilePortati(s.file);
  Giornale precedente;
  std::string notaPrecedente;
  if (!CompletaGiornali(s.file, blocco, ModoCompletamento::Salvataggio, completamento)) {
    // Its own folder's save left half done: the project in memory is saved
    // all the same, its pair over that save's, and its journal carries what
    // that save still has to put in place or remove.
    std::vector<std::string> persi;
    std::string perche;
    if (!s.vecchiaCartella.empty() || s.svuota ||
        !SalvataggioAMeta(s.file, true, precedente, portati.filePrecedente, persi, &perche)) {
      blocco.Rilascia();
      *messaggi = completamento.avvisi;
      messaggi->push_back(ErroreProgetto + completamento.errore + "." + NonSalvato);
      return Esito::NonSalvato;
    }
    portati.precedente = &precedente;
    notaPrecedente = completamento.errore + ".\nIl progetto è stato salvato lo stesso, e con esso i file che quel "
                                            "salvataggio doveva ancora mettere al loro posto." +
                     NonPortati(persi);
  }
  avvisi.insert(avvisi.begin(), completamento.avvisi.begin(), completamento.avvisi.end());
  const auto fallito = [&](const std::string& testo) {
    // What an earlier save still brings waits there, named by its journal.
    if (!portati.precedente) RimuoviCartellaPortati(portati.cartella);
    blocco.Rilascia();
    *messaggi = avvisi;
    messaggi->push_back(portati.precedente ? completamento.errore + ".\n" + testo : testo);
    return Esito::NonSalvato;
  };
  std::string errore;
  if ((s.svuota || !s.vecchiaCartella.empty()) && !PreparaPortati(s, portati, avvisi, &errore))
    return fallito(errore + NonSalvato);
  const bool conPortati = !portati.nomi.empty() || !portati.sostituiti.empty() || portati.precedente;
  if (!conPortati) RimuoviCartellaPortati(portati.cartella);

  const size_t primoAvvisoCoppia = avvisi.size();
  switch (ScriviCoppia(s.file, dati.progetto, dati.elenco, conPortati ? &portati : nullptr, &messaggio, &avvisi)) {
    case EsitoCoppia::Scritta:
      if (!notaPrecedente.empty()) avvisi.insert(avvisi.begin() + primoAvvisoCoppia, notaPrecedente);
      break;
    case EsitoCoppia::NonScritta: return fallito(messaggio);
    case EsitoCoppia::AMeta:
      blocco.Rilascia();
      *messaggi = avvisi;
      messaggi->push_back(messaggio + "\nIl salvataggio in " + s.file.string() +
                          " è rimasto a metà: il prossimo salvataggio del progetto, o la prossima apertura del file, "
                          "proveranno a completarlo.");
      return Esito::AMeta;
  }
  // The pair is in place: every other file is written under the lock too,
  // so that another program's save of the project never meets them midway.
  const std::string scartati = EliminaFileScartati(s.file);
  if (!scartati.empty()) avvisi.push_back(scartati);
  std::string modello;
  if (GeometriaCorrente && ElencoModelli.Chiavi.Numero() > 0 && !ScriviModello(s.file, &errore))
    modello = "Il progetto è stato salvato, ma non il modello numerico corrente.\n" + errore;
  blocco.Rilascia();
  if (dati.scartati) {
    // What was written: the results are gone from the project too.
    AzzeraRisultati(ProgettoCorrente);
    AllineaConteggi(ProgettoCorrente);
    avvisi.push_back(
        "I risultati dell'analisi non corrispondono più ai dati e sono stati scartati; i dati sono stati salvati.");
  }
  if (!modello.empty()) avvisi.push_back(modello);
  *messaggi = avvisi;
  return Esito::Salvato;
}

}  // namespace

EsitoSalvataggio SalvaProgetto(const Salvataggio& s, std::vector<std::string>* messaggi) {
  const fs::path cartella = CartellaDi(s.file);
  fs::path creata;  // the outermost of the folders made for this save
  std::error_code ec;
  if (s.altroNome && !fs::exists(cartella, ec) && !ec) {
    creata = PrimaCartellaMancante(cartella);
    if (!fs::create_directories(cartella, ec)) {
      // Made meanwhile by another program: a folder that is there, as any other.
      std::error_code ec2;
      if (ec || !fs::is_directory(cartella, ec2)) {
        RimuoviCartelleVuote(cartella, creata);
        if (!ec) ec = ec2 ? ec2 : std::make_error_code(std::errc::io_error);
      }
      creata.clear();
    }
  }
  if (ec) {
    messaggi->push_back("Non riesco a creare la cartella " + cartella.string() + ": " + MotivoErrore(ec.value()) +
                        ".\nIl progetto non è stato salvato.");
    return EsitoSalvataggio::NonSalvato;
  }
  const EsitoSalvataggio esito = SalvaNellaCartella(s, messaggi);
  if (esito == EsitoSalvataggio::NonSalvato) {
    // Nothing is saved: the folders made for the save go again.
    if (!creata.empty()) RimuoviCartelleVuote(cartella, creata);
  } else if (s.altroNome) {
    StatusFile.percorsoFile = s.file;
    StatusFile.cartellaProgetto = cartella;
  }
  return esito;
}
