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
#include "platform/Messaggi.h"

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
bool FileDellaCartella(const NomiSalvataggio& file, std::set<std::string>& nomi, std::string* errore) {
  std::error_code ec;
  for (fs::directory_iterator it(file.cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (file.DiLavoro(nome)) continue;
    // Plain files and links, each as the name it is: a link goes as a link.
    ImprontaFile v;
    if (!Guarda(it->path(), v, errore)) return false;
    if (v.FileComune() || v.Collegamento()) nomi.insert(nome);
  }
  if (ec) *errore = "Impossibile leggere la cartella " + file.cartella.string() + ": " + MotivoErrore(ec.value());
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

// Copies into the hidden folder the files of the old project's folder that
// the save brings, each flushed to disk (once the journal names them they
// must be whole after a power cut too) and signed as it is copied.
bool CopiaPortati(const Salvataggio& s, const NomiSalvataggio& nomi, FilePortati& portati,
                  const std::map<std::string, fs::path>& altrove, std::string* errore) {
  std::error_code ec;
  if (!fs::create_directory(nomi.portati, ec)) {
    *errore = "Impossibile creare la cartella " + nomi.portati.string() + ": " + MotivoErrore(ec ? ec.value() : EEXIST);
    return false;
  }
  const auto nome = [&](const std::string& n) { return NomeNellaCopia(n, s.vecchioFile, s.file); };
  if (!cStatusFile::CopiaFile({.percorsoFile = s.vecchiaCartella, .cartellaProgetto = nomi.portati}, nome, errore,
                              {.copiati = &portati.nomi, .firme = &portati.firme, .altrove = &altrove}))
    return false;
  for (const std::string& n : portati.nomi) {
    // A folder or a link in the way would be refused only once the pair is in
    // place, as any completion refuses them.
    ImprontaFile posto;
    if (!Guarda(nomi.cartella / n, posto, errore)) return false;
    if (posto.presente && !posto.FileComune()) {
      *errore = "Impossibile scrivere il file " + (nomi.cartella / n).string() + ": al suo posto c'è " +
                (posto.Cartella()         ? "una cartella"
                 : posto.Collegamento()   ? "un collegamento simbolico"
                                          : "qualcosa che non è un file comune");
      return false;
    }
    if (!NomeNelGiornale(n)) {
      *errore = NomeNonRegistrabile(nomi.cartella / n);
      return false;
    }
  }
  SincronizzaCartella(nomi.portati);
  return true;
}

// Where the old project's files are taken from, as the open read them (rule
// 12), looking at the old folder and writing nothing there: where its one
// journal has put its pair in place, the files it brings that still wait
// come from its hidden folder, those it removes stay behind, and those lost
// are named in `persi`; `altrove` gets them. False, with the reason, when
// the folder or its journal cannot be looked at. `resta`: a journal stays
// in the old folder.
bool DaDoveSono(const NomiSalvataggio& vecchi, std::map<std::string, fs::path>& altrove,
                std::vector<std::string>& persi, bool& resta, std::string* errore) {
  const FileDiLavoro f = FileDeiGiornali(vecchi);
  if (f.errore) {
    *errore = "Impossibile leggere la cartella " + vecchi.cartella.string() + ": " + MotivoErrore(f.errore);
    return false;
  }
  resta = !f.giornali.empty();
  // Several journals are none of ours whole: the open read the pair as it stands.
  if (f.giornali.size() != 1) return true;
  Giornale g;
  switch (LeggiGiornale(f.giornali[0], vecchi, g, errore)) {
    case LetturaGiornale::Letto: break;
    case LetturaGiornale::Illeggibile: return false;
    default: return true;
  }
  const Provenienza provenienza = ProvenienzaGiornale(f.giornali[0], vecchi, g, errore);
  if (provenienza == Provenienza::Ignota) return false;
  EsecuzioneGiornale e(vecchi, f.giornali[0], g, provenienza == Provenienza::Propria, false);
  if (!e.Esamina(errore)) return false;
  if (e.Intatto()) return true;
  using Passo = EsecuzioneGiornale::Passo;
  for (const std::string& n : e.Portati(Passo::Attende)) altrove[n] = vecchi.portati / n;
  for (const std::string& n : e.Portati(Passo::Perso)) {
    altrove[n].clear();
    persi.push_back(n);
  }
  // What that save removes is another project's, unless written since.
  for (const Giornale::Sostituito& r : g.sostituiti)
    if (StessaImpronta(ImprontaDellaVoce(vecchi.cartella / r.nome), r.impronta)) altrove[r.nome].clear();
  return true;
}

// What a save under another name brings along from the old project's
// folder and displaces in its own. `nota`: what the old folder keeps, for
// the notice of a save that ends whole. False, with the reason, when it
// cannot be.
bool PreparaPortati(const Salvataggio& s, const NomiSalvataggio& nomi, FilePortati& portati, std::string& nota,
                    std::string* errore) {
  std::set<std::string> presenti;
  // What the folder holds now, under the lock: what a save before this one
  // left there is displaced too.
  if (s.svuota && !FileDellaCartella(nomi, presenti, errore)) return false;
  std::error_code ec;
  // A folder that is no longer there has nothing to bring.
  if (!s.vecchiaCartella.empty() && (fs::exists(s.vecchiaCartella, ec) || ec)) {
    std::map<std::string, fs::path> altrove;
    std::unique_ptr<BloccoFile> blocco;
    if (!s.vecchioFile.empty() && !StessoFile(s.vecchioFile, s.file)) {
      const NomiSalvataggio vecchi(s.vecchioFile);
      // Shared, while its files are copied: no save of the old project runs
      // meanwhile. A folder that cannot be locked (read-only media) is copied
      // as it stands.
      blocco = std::make_unique<BloccoFile>(vecchi.blocco, ModoBlocco::Condiviso);
      if (blocco->Stato() == BloccoFile::Esito::Occupato) {
        *errore = "Impossibile copiare i file del progetto " + s.vecchioFile.string() + ": " + SpiegaBlocco(*blocco);
        return false;
      }
      std::vector<std::string> persi;
      bool resta = false;
      if (!DaDoveSono(vecchi, altrove, persi, resta, errore)) return false;
      if (resta)
        nota = "Nella cartella " + vecchi.cartella.string() + " resta, com'era, il salvataggio interrotto del "
               "progetto " + s.vecchioFile.filename().string() + ": i file del progetto sono stati presi " +
               (altrove.empty() ? "come sono al loro posto."
                                : "da dove sono, al loro posto o tra quelli che quel salvataggio doveva ancora "
                                  "mettere al loro posto.") +
               (persi.empty() ? std::string()
                              : "\nQuesti file, che quel salvataggio portava, non c'erano più e non sono stati "
                                "salvati:" + ElencoFile(persi));
    }
    if (!CopiaPortati(s, nomi, portati, altrove, errore)) return false;
  }
  const std::set<std::string> propri = {nomi.progetto.filename().string(), nomi.elenco.filename().string()};
  for (const std::string& n : presenti) {
    if (propri.contains(n) || std::find(portati.nomi.begin(), portati.nomi.end(), n) != portati.nomi.end() ||
        DelProgettoNonLetto(n, nomi.cartella))
      continue;
    if (!NomeNelGiornale(n)) {
      *errore = NomeNonRegistrabile(nomi.cartella / n);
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


// What a save into its folder writes: the pair's bytes, the files it
// brings and removes, and what the old folder keeps, for the notice.
struct Piano {
  ProgettoDaScrivere dati;
  FilePortati portati;
  std::string nota;
};

// The decision, under the lock: the journals found in the folder are
// settled (rule 4) and what comes and what goes is prepared. False, with why
// as the last message of `r`, when nothing is to be written.
bool Pianifica(const Salvataggio& s, const NomiSalvataggio& nomi, const BloccoFile& blocco, Piano& piano,
               RisultatoSalvataggio& r) {
  if (!blocco.Preso()) {
    r.messaggi.push_back(ErroreProgetto + SpiegaBlocco(blocco) + NonSalvato);
    return false;
  }
  Completamento c;
  const bool libera = CompletaGiornali(nomi, blocco, ModoCompletamento::Salvataggio, c);
  r.messaggi.insert(r.messaggi.end(), c.avvisi.begin(), c.avvisi.end());
  if (!libera) {
    // Rule 12: where a journal stays, the project is saved elsewhere.
    r.messaggi.push_back(ErroreProgetto + c.errore + "." + NonSalvato +
                         (c.resta ? " Per salvarlo, usare \"Salva con nome\" e scegliere un'altra cartella." : ""));
    return false;
  }
  std::string errore;
  if ((s.svuota || !s.vecchiaCartella.empty()) && !PreparaPortati(s, nomi, piano.portati, piano.nota, &errore)) {
    RimuoviCartellaPortati(nomi.portati);
    r.messaggi.push_back(errore + NonSalvato);
    return false;
  }
  if (piano.portati.Nessuno()) RimuoviCartellaPortati(nomi.portati);
  return true;
}

// The application: the pair with what it brings, then, the pair in place,
// every other file under the lock too, so that another program's save of
// the project never meets them midway. The messages wait for the lock to go.
void Esegui(const Salvataggio& s, const NomiSalvataggio& nomi, BloccoFile& blocco, const Piano& piano,
            RisultatoSalvataggio& r) {
  const FilePortati* portati = piano.portati.Nessuno() ? nullptr : &piano.portati;
  r.esito = ScriviCoppia(nomi, piano.dati.progetto, piano.dati.elenco, portati, r.messaggi);
  if (r.esito == EsitoSalvataggio::NonSalvato) {
    RimuoviCartellaPortati(nomi.portati);
    return;
  }
  if (r.esito == EsitoSalvataggio::AMeta) {
    r.messaggi.back() += "\nIl salvataggio in " + s.file.string() +
                         " è rimasto a metà: il prossimo salvataggio del progetto, o la prossima apertura del file, "
                         "proveranno a completarlo.";
    return;
  }
  const std::string scartati = EliminaFileScartati(s.file);
  std::string errore, modello;
  if (GeometriaCorrente && ElencoModelli.Chiavi.Numero() > 0 && !ScriviModello(s.file, &errore))
    modello = "Il progetto è stato salvato, ma non il modello numerico corrente.\n" + errore;
  blocco.Rilascia();
  if (!scartati.empty()) r.messaggi.push_back(scartati);
  if (piano.dati.scartati) {
    // What was written: the results are gone from the project too.
    AzzeraRisultati(ProgettoCorrente);
    AllineaConteggi(ProgettoCorrente);
    r.messaggi.push_back(
        "I risultati dell'analisi non corrispondono più ai dati e sono stati scartati; i dati sono stati salvati.");
  }
  if (!modello.empty()) r.messaggi.push_back(modello);
  if (!piano.nota.empty()) r.messaggi.push_back("Il progetto è stato salvato in " + s.file.string() + ".\n" + piano.nota);
}

// The save itself, into a folder that is there. Nobody else saves this
// project from the first file brought to the last put in place: two saves
// at once would mix their files.
RisultatoSalvataggio SalvaNellaCartella(const Salvataggio& s) {
  const NomiSalvataggio nomi(s.file);
  RisultatoSalvataggio r;
  r.file = s.file;
  Piano piano;
  std::string errore;
  if (!PreparaProgettoDaScrivere(s.file, piano.dati, &errore)) {
    r.messaggi.push_back(errore);
    return r;
  }
  LiberaFileBlocco(nomi, r.messaggi);
  BloccoFile blocco(nomi.blocco);
  if (Pianifica(s, nomi, blocco, piano, r)) Esegui(s, nomi, blocco, piano, r);
  return r;
}

}  // namespace

RisultatoSalvataggio SalvaProgetto(const Salvataggio& s) {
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
  if (ec)
    return {.file = s.file,
            .messaggi = {"Non riesco a creare la cartella " + cartella.string() + ": " + MotivoErrore(ec.value()) +
                         "." + NonSalvato}};
  RisultatoSalvataggio r = SalvaNellaCartella(s);
  if (r.esito == EsitoSalvataggio::NonSalvato) {
    // Nothing is saved: the folders made for the save go again.
    if (!creata.empty()) RimuoviCartelleVuote(cartella, creata);
  } else if (s.altroNome) {
    StatusFile.percorsoFile = s.file;
    StatusFile.cartellaProgetto = cartella;
  }
  return r;
}

void MostraSalvataggio(const RisultatoSalvataggio& r) {
  for (const std::string& m : r.messaggi) Messaggio(m);
}
