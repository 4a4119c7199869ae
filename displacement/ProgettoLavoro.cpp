#include "displacement/ProgettoLavoro.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "controls/ErroriCalcolo.h"
#include "displacement/FileScartati.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "drawing/Impaginatore.h"
#include "geometry/QV_Dxf.h"
#include "model/Cartelle.h"
#include "model/FileProgetto.h"
#include "model/ImportaTesto.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "platform/FlussoBinario.h"
#include "platform/FileInLettura.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

std::function<bool(PassoSalvataggio)> InterrompiSalvataggio;
std::function<void()> DopoAperturaProgetto;

namespace {

fs::path Cartella(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// The journal names temporaries by file name only, each of the shape that
// FileSostitutivo gives the temporaries of its destination.
bool TemporaneoDi(const std::string& nome, const fs::path& destinazione) {
  const std::string prefisso = "." + destinazione.filename().string() + ".";
  return nome.size() > prefisso.size() && nome.starts_with(prefisso) && nome.find('/') == std::string::npos;
}

bool ScriviTemporaneo(FileSostitutivo& f, const std::vector<uint8_t>& dati, std::string* errore) {
  if (!f.Apri(errore)) return false;
  const bool scritto = dati.empty() || std::fwrite(dati.data(), 1, dati.size(), f.File()) == dati.size();
  return f.Chiudi(scritto, errore);
}

// A project named as a model list (case aside, for the file systems that
// ignore it) would be written over its own list.
bool NomeDelSuoElenco(const fs::path& percorso) {
  auto minuscolo = [](std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  return minuscolo(percorso.filename().string()) == minuscolo(NomeFileElencoModelli(percorso).filename().string());
}

std::string SpiegaCartella(const fs::path& p) {
  return "Impossibile scrivere il file " + p.string() + ": al suo posto c'è una cartella";
}

}  // namespace

// --- The open project ---

namespace {
int numeroLavoro = 0;
}  // namespace

int NumeroLavoro() { return numeroLavoro; }

void InizializzaLavoro() {
  ++numeroLavoro;
  DimenticaFileScartati();
  ImpostaLayerDxf();
  InizializzaProgetto(ProgettoCorrente);
}

int ChiudiLavoro() {
  AzzeraAnalisi(0, 0);
  DimenticaFileScartati();
  ChiudiProgetto(ProgettoCorrente);
  ImpaginatoreGrafica.Azzera();
  LiberaLayerDxf();
  return 0;
}

void AzzeraAnalisi(int soloSePresenti, int cancellaFileModelli) {
  if (soloSePresenti == 1 && DatiProgetto.risultatiPresenti == 0) return;
  AzzeraRisultati(ProgettoCorrente);
  if (cancellaFileModelli == 1) ScartaModelliElencati();
  ModelloCorrente.reset();
  ElencoModelli.Azzera();
  SvuotaErrori();
}

// --- The disk ---

namespace {

std::string PrefissoGiornale(const fs::path& percorso) { return "." + percorso.filename().string() + ".salvataggio"; }

bool ChiaveGiornale(const std::string& chiave) {
  return chiave.size() == 6 && std::all_of(chiave.begin(), chiave.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

// Each temporary that the journal names and that is still there is renamed,
// in the order of the save; the journal goes once both are in place. False,
// with the reason, when the journal cannot be read or a rename fails: the
// journal and what it names then stay for the next try, for without them
// nobody could tell that the pair is half replaced.
bool CompletaGiornale(const fs::path& percorso, const fs::path& giornale, std::string* errore) {
  std::error_code ec;
  std::vector<uint8_t> dati;
  if (!LeggiFile(giornale, dati, errore)) return !fs::exists(giornale, ec) && !ec;
  // The journal was put in place whole, after both temporaries were.
  const std::string testo(dati.begin(), dati.end());
  const size_t a = testo.find('\n');
  const size_t b = a == std::string::npos ? a : testo.find('\n', a + 1);
  if (b != std::string::npos) {
    const std::pair<std::string, fs::path> coppia[] = {{testo.substr(0, a), NomeFileElencoModelli(percorso)},
                                                        {testo.substr(a + 1, b - a - 1), percorso}};
    for (const auto& [nome, destinazione] : coppia) {
      const fs::path temporaneo = Cartella(percorso) / nome;
      if (!TemporaneoDi(nome, destinazione) || !fs::is_regular_file(temporaneo, ec)) continue;
      fs::rename(temporaneo, destinazione, ec);
      if (ec) {
        *errore = "Impossibile scrivere il file " + destinazione.string() + ": " + MotivoErrore(ec.value());
        SincronizzaCartella(Cartella(percorso));
        return false;
      }
    }
    SincronizzaCartella(Cartella(percorso));
  }
  fs::remove(giornale, ec);
  SincronizzaCartella(Cartella(percorso));
  return true;
}

// The journals beside the project and the temporaries that writes of
// journals left behind: a journal is written as any file is, through a
// temporary named by a dot, its own name, a dot and six characters.
void FileDeiGiornali(const fs::path& percorso, std::vector<fs::path>* giornali, std::vector<fs::path>* temporanei) {
  const std::string prefisso = PrefissoGiornale(percorso);
  const std::string prefissoTemporaneo = "." + prefisso + ".";
  std::error_code ec;
  for (fs::directory_iterator i(Cartella(percorso), ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    // The bare prefix is the one name that every save used before each had its own.
    const bool giornale =
        nome == prefisso || (nome.starts_with(prefisso + ".") && ChiaveGiornale(nome.substr(prefisso.size() + 1)));
    bool temporaneo = false;
    if (temporanei && nome.starts_with(prefissoTemporaneo)) {
      const std::string resto = nome.substr(prefissoTemporaneo.size());
      temporaneo = ChiaveGiornale(resto) || (resto.size() == 13 && resto[6] == '.' &&
                                             ChiaveGiornale(resto.substr(0, 6)) && ChiaveGiornale(resto.substr(7)));
    }
    if ((giornale || temporaneo) && i->is_regular_file(ec)) (giornale ? giornali : temporanei)->push_back(i->path());
  }
}

// Only with the lock held: then every journal there is of a save that was
// killed or failed, and every temporary of a journal that no write still
// locks was left by a kill. False, with the reason, when a save cannot be
// completed.
bool CompletaGiornali(const fs::path& percorso, const BloccoFile& blocco, std::string* errore) {
  if (!blocco.Preso()) return true;
  std::vector<fs::path> giornali, temporanei;
  FileDeiGiornali(percorso, &giornali, &temporanei);
  bool completati = true;
  for (const fs::path& giornale : giornali)
    if (!(completati = CompletaGiornale(percorso, giornale, errore))) break;
  RimuoviTemporaneiAbbandonati(temporanei);
  return completati;
}

std::string NonCompletato(const fs::path& percorso) {
  return "Impossibile completare il salvataggio interrotto del progetto " + percorso.string() + ".\n";
}

std::string SpiegaBlocco(const BloccoFile& blocco) {
  if (blocco.Stato() == BloccoFile::Esito::Occupato)
    return "Il progetto è in corso di salvataggio da parte di un altro programma: riprovare più tardi.";
  return blocco.Motivo() + ".";
}

}  // namespace

fs::path FileBloccoSalvataggio(const fs::path& percorso) {
  return Cartella(percorso) / ("." + percorso.filename().string() + ".blocco-salvataggio");
}

fs::path GiornaleSalvataggio(const fs::path& percorso, const std::string& chiave) {
  return Cartella(percorso) / (PrefissoGiornale(percorso) + "." + chiave);
}

std::vector<fs::path> GiornaliSalvataggio(const fs::path& percorso) {
  std::vector<fs::path> giornali;
  FileDeiGiornali(percorso, &giornali, nullptr);
  return giornali;
}

bool CompletaSalvataggioInterrotto(const fs::path& percorso) {
  std::vector<fs::path> giornali, temporanei;
  FileDeiGiornali(percorso, &giornali, &temporanei);
  // Most opens find nothing to do, and take no lock (nor create its file).
  if (giornali.empty() && temporanei.empty()) return true;
  // A journal of a save still running is removed by that save, before it lets go.
  BloccoFile blocco(FileBloccoSalvataggio(percorso));
  // Temporaries alone are only clutter, left for the next time.
  if (!blocco.Preso() && !giornali.empty()) {
    if (blocco.Stato() == BloccoFile::Esito::Occupato) {
      Messaggio(SpiegaBlocco(blocco) + "\nProgetto non letto.");
      return false;
    }
    // Who cannot lock may see the journal of a save that has ended since.
    if (GiornaliSalvataggio(percorso).empty()) return true;
    Messaggio(NonCompletato(percorso) + SpiegaBlocco(blocco) + "\nProgetto non letto.");
    return false;
  }
  std::string errore;
  if (!CompletaGiornali(percorso, blocco, &errore)) {
    Messaggio(NonCompletato(percorso) + errore + ".\nProgetto non letto.");
    return false;
  }
  return true;
}

namespace {

// The pair as an open finds it: the project file open, the list's bytes read.
struct CoppiaAperta {
  AperturaFile progetto = AperturaFile::Illeggibile;
  std::unique_ptr<FileInLettura> file;
  bool elencoPresente = false;
  std::vector<uint8_t> elenco;
  std::string erroreElenco;  // the list is there but could not be read
};

// A file already open keeps what it held when a save renames another over
// it, so the project is read on afterwards.
CoppiaAperta LeggiCoppia(const fs::path& percorso, bool conElenco) {
  CoppiaAperta coppia;
  coppia.file = std::make_unique<FileInLettura>();
  coppia.progetto = ApriFileProgetto(percorso, *coppia.file);
  if (DopoAperturaProgetto) DopoAperturaProgetto();
  const fs::path fileElenco = NomeFileElencoModelli(percorso);
  std::error_code ec;
  coppia.elencoPresente = conElenco && fs::exists(fileElenco, ec);
  if (coppia.elencoPresente) LeggiFile(fileElenco, coppia.elenco, &coppia.erroreElenco);
  return coppia;
}

// Where the lock cannot be had (a folder this user may read but not write,
// read-only media, a file system that keeps no locks) somebody who can lock
// may still save meanwhile. What was read is one save's pair when neither
// file changed while it was read and, after that, no save was midway (its
// journal there); otherwise the pair is read again, while the save ends.
bool LeggiCoppiaSenzaBlocco(const fs::path& percorso, bool conElenco, const BloccoFile& blocco,
                            CoppiaAperta& coppia) {
  const fs::path fileElenco = NomeFileElencoModelli(percorso);
  for (int volta = 0; volta < 5; ++volta) {
    if (volta > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20 << volta));
    const ImprontaFile progetto = ImprontaDelFile(percorso), elenco = ImprontaDelFile(fileElenco);
    coppia = LeggiCoppia(percorso, conElenco);
    // The journals first: the files unchanged past that moment were then a whole pair.
    const bool salvataggioAMeta = !GiornaliSalvataggio(percorso).empty();
    if (!salvataggioAMeta && ImprontaDelFile(percorso) == progetto && ImprontaDelFile(fileElenco) == elenco)
      return true;
  }
  coppia = CoppiaAperta{};
  Messaggio("Impossibile leggere il progetto " + percorso.string() +
            ": un altro programma lo sta salvando, e non si può attendere che abbia finito.\n" + SpiegaBlocco(blocco) +
            "\nProgetto non letto.");
  return false;
}

// Opens the project file and reads its list under a shared lock, which no
// save holds at the same time: the two are then one save's pair. The messages
// wait for the lock to be let go. False after a message when the pair cannot
// be had whole.
bool ApriCoppia(const fs::path& percorso, bool conElenco, CoppiaAperta& coppia) {
  // A journal found under the lock is of a save killed since the completion
  // before it: its pair is half replaced, and is completed first.
  for (int giro = 0; giro < 3; ++giro) {
    if (!CompletaSalvataggioInterrotto(percorso)) return false;
    BloccoFile blocco(FileBloccoSalvataggio(percorso), ModoBlocco::Condiviso);
    if (blocco.Stato() == BloccoFile::Esito::Occupato) {
      Messaggio(SpiegaBlocco(blocco) + "\nProgetto non letto.");
      return false;
    }
    if (!blocco.Preso()) return LeggiCoppiaSenzaBlocco(percorso, conElenco, blocco, coppia);
    if (!GiornaliSalvataggio(percorso).empty()) continue;
    coppia = LeggiCoppia(percorso, conElenco);
    return true;
  }
  Messaggio("Impossibile completare il salvataggio interrotto del progetto " + percorso.string() +
            ": un altro programma lo interrompe di continuo.\nProgetto non letto.");
  return false;
}

}  // namespace

int LeggiProgetto(const fs::path& percorso) {
  CoppiaAperta coppia;
  if (!ApriCoppia(percorso, OpzioniLettura.leggiModelli != 0, coppia)) return 0;
  FileInLettura& file = *coppia.file;
  if (!VerificaFileAperto(coppia.progetto, file)) return 0;

  Progetto nuovo = ProgettoNuovo(ProgettoCorrente);
  LetturaProgetto lettura;
  lettura.opzioni = OpzioniLettura;
  // Decoded as it is read: the bytes are used while still in the cache.
  LettoreBinario r(file, file.Dimensione());
  const EsitoLettura esito = LeggiProgettoDa(r, nuovo, lettura);
  if (file.ErroreDiLettura()) {
    Messaggio("Errore nell'apertura del file !!");
    return 0;
  }
  if (esito == EsitoLettura::Recente) {
    Messaggio("Il file " + percorso.string() +
              " è stato scritto da una versione più recente del programma: progetto non letto.");
    return 0;
  }
  if (esito != EsitoLettura::Letto) {
    Messaggio("Il file " + percorso.string() + " è danneggiato o incompleto: progetto non letto.");
    return 0;
  }

  // The whole project is there: it replaces the open one.
  LiberaModelloCorrente();
  ElencoModelli.Azzera();
  SvuotaErrori();
  ProgettoCorrente = std::move(nuovo);
  IntestazioneFile = lettura.intestazione;
  StatusFile.cartellaProgetto = CartellaDelFile(percorso);
  if (lettura.analisiAzzerata) Messaggio("Analisi azzerata!\nControllare le impostazioni di analisi.");

  // The model list was emptied above: without the models it stays so.
  IndiceModelloCorrente = -1;
  if (lettura.opzioni.leggiModelli != 0 && coppia.elencoPresente) {
    std::string errore = coppia.erroreElenco;
    if (errore.empty()) LeggiElencoModelliDa(coppia.elenco, NomeFileElencoModelli(percorso), &errore);
    if (!errore.empty()) Messaggio("Elenco dei modelli numerici non letto.\n" + errore);
  }
  if (lettura.opzioni.leggiRisultati == 1 && ElencoModelli.ModelliPresenti != 0 &&
      CaricaModello(percorso, ElencoModelli.IDCorrente) == 1)
    IndiceModelloCorrente = 0;
  return 1;
}

int ScriviProgetto(const fs::path& percorso) {
  if (NomeDelSuoElenco(percorso)) {
    Messaggio("Impossibile salvare il progetto nel file " + percorso.string() +
              ": è il nome del suo elenco dei modelli numerici. Scegliere un nome con estensione .vlm.\n"
              "Il progetto non è stato salvato.");
    return 0;
  }
  std::snprintf(IntestazioneFile.magico, sizeof IntestazioneFile.magico, "%s", MagicoVelmo14);
  IntestazioneFile.versione = VersioneProgramma;
  AllineaConteggi(ProgettoCorrente);

  ScrittoreBinario progetto;
  std::string errore;
  bool scartati = false;
  if (!ScriviProgettoInMemoria(ProgettoCorrente, IntestazioneFile, progetto, &errore, &scartati)) {
    Messaggio("Impossibile salvare il progetto: dati incoerenti (" + errore + ").");
    return 0;
  }
  ScrittoreBinario elenco;
  ElencoModelli.Scrivi(elenco);

  // The list is written first: when it fails, nothing was saved.
  const std::string erroreElenco =
      "Impossibile salvare l'elenco dei modelli numerici. Il progetto non è stato salvato.\n";
  const std::string erroreProgetto = "Impossibile salvare il progetto.\n";
  const fs::path fileElenco = NomeFileElencoModelli(percorso);

  // Another save of this project, by this program or another, ends before
  // this one begins: two saves at once would leave one's project with the
  // other's list.
  BloccoFile blocco(FileBloccoSalvataggio(percorso));
  if (!blocco.Preso()) {
    Messaggio(erroreProgetto + SpiegaBlocco(blocco) + "\nIl progetto non è stato salvato.");
    return 0;
  }
  FileSostitutivo nuovoElenco(fileElenco), nuovoProgetto(percorso);
  fs::path giornale;
  std::error_code ec;
  // Only this save's own files go; the lock is let go before the message
  // waits for the user.
  auto fallito = [&](const std::string& messaggio) {
    if (!giornale.empty()) fs::remove(giornale, ec);
    nuovoElenco.Annulla();
    nuovoProgetto.Annulla();
    blocco.Rilascia();
    Messaggio(messaggio);
    return 0;
  };
  // A save left half done by one before it, which cannot be completed, would
  // be completed later over this one's pair.
  if (!CompletaGiornali(percorso, blocco, &errore))
    return fallito(erroreProgetto + NonCompletato(percorso) + errore + ".\nIl progetto non è stato salvato.");

  // A folder in place of either file would refuse its rename only once the
  // other file was replaced.
  if (fs::is_directory(fileElenco, ec)) return fallito(erroreElenco + SpiegaCartella(fileElenco));
  if (fs::is_directory(percorso, ec)) return fallito(erroreProgetto + SpiegaCartella(percorso));
  // The old list, to be put back should the project refuse its place once
  // the new list is in (a share, or another program holding the file, may
  // refuse a rename).
  std::vector<uint8_t> elencoVecchio;
  const bool elencoPresente = fs::exists(fileElenco, ec) || ec;
  const bool elencoLetto = elencoPresente && LeggiFile(fileElenco, elencoVecchio);

  auto interrotto = [&](PassoSalvataggio passo) {
    if (!InterrompiSalvataggio || !InterrompiSalvataggio(passo)) return false;
    nuovoElenco.Abbandona();
    nuovoProgetto.Abbandona();
    return true;
  };
  if (!ScriviTemporaneo(nuovoElenco, elenco.Dati(), &errore)) return fallito(erroreElenco + errore);
  if (interrotto(PassoSalvataggio::ElencoPronto)) return 0;
  if (!ScriviTemporaneo(nuovoProgetto, progetto.Dati(), &errore)) return fallito(erroreProgetto + errore);
  if (interrotto(PassoSalvataggio::ProgettoPronto)) return 0;

  // From here on the new pair is the saved one: a kill is completed at the
  // next open or save. The journal takes its name from the project's
  // temporary, which no other save can hold at the same time.
  const std::string temporaneo = fs::path(nuovoProgetto.Temporaneo()).filename().string();
  const fs::path nomeGiornale = GiornaleSalvataggio(percorso, temporaneo.substr(temporaneo.size() - 6));
  const fs::path temporaneoElenco = nuovoElenco.Temporaneo();
  const std::string testo = temporaneoElenco.filename().string() + "\n" + temporaneo + "\n";
  if (!ScriviFileAtomico(nomeGiornale, testo.data(), testo.size(), &errore)) return fallito(erroreProgetto + errore);
  giornale = nomeGiornale;
  if (interrotto(PassoSalvataggio::Giornale)) return 0;
  if (!nuovoElenco.Rinomina(&errore)) return fallito(erroreElenco + errore);
  if (interrotto(PassoSalvataggio::ElencoSostituito)) return 0;

  // The project refused its place: the old list goes back, so that the old
  // pair stands whole. The journal still names the new list's temporary and
  // the project's: the new list goes back to its temporary before the old
  // one takes the list's place, and the journal goes last, so that every
  // step leaves either the old pair or what the journal completes. The old
  // list is written before the new one moves back, or its write would clear
  // that temporary away as a killed write's.
  auto rimettiElencoVecchio = [&] {
    FileSostitutivo vecchio(fileElenco);
    if (elencoPresente && !(elencoLetto && ScriviTemporaneo(vecchio, elencoVecchio, nullptr))) return false;
    if (std::rename(fileElenco.c_str(), temporaneoElenco.c_str()) != 0) return false;
    if (elencoPresente && !vecchio.Rinomina()) return false;
    if (!fs::remove(giornale, ec)) return false;
    giornale.clear();
    SincronizzaCartella(Cartella(percorso));
    fs::remove(temporaneoElenco, ec);
    return true;
  };
  if (!nuovoProgetto.RinominaOConserva(&errore)) {
    if (rimettiElencoVecchio()) return fallito(erroreProgetto + errore + "\nIl progetto non è stato salvato.");
    // The journal is left to complete the new pair.
    nuovoProgetto.Abbandona();
    giornale.clear();
    return fallito(erroreProgetto + errore +
                   "\nIl salvataggio è rimasto a metà: la prossima apertura o il prossimo salvataggio del progetto "
                   "proveranno a completarlo.");
  }
  if (interrotto(PassoSalvataggio::ProgettoSostituito)) return 0;
  fs::remove(giornale, ec);
  SincronizzaCartella(Cartella(percorso));
  const std::string avviso = EliminaFileScartati(percorso);
  blocco.Rilascia();
  if (!avviso.empty()) Messaggio(avviso);

  if (scartati) {
    // What was written: the results are gone from the project too.
    AzzeraRisultati(ProgettoCorrente);
    AllineaConteggi(ProgettoCorrente);
    Messaggio("I risultati dell'analisi non corrispondono più ai dati e sono stati scartati; i dati sono stati salvati.");
  }
  // The pair is saved whatever happens to the model's own file.
  if (GeometriaCorrente && ElencoModelli.Chiavi.Numero() > 0 && !ScriviModello(percorso, &errore))
    Messaggio("Il progetto è stato salvato, ma non il modello numerico corrente.\n" + errore);
  return 1;
}

int ImportaTestoZEF(const fs::path& percorso, const std::function<void()>& primaDiSostituire) {
  std::vector<uint8_t> dati;
  if (!LeggiFile(percorso, dati)) {
    Messaggio("Errore nell'apertura del file " + percorso.string());
    return 0;
  }
  Progetto nuovo = ProgettoNuovo(ProgettoCorrente);
  const EsitoImportazione esito = LeggiTestoZEF(reinterpret_cast<const char*>(dati.data()), dati.size(), nuovo);
  if (!esito.letto) {
    Messaggio(esito.messaggio);
    return 0;
  }
  if (primaDiSostituire) primaDiSostituire();
  ChiudiLavoro();
  InizializzaLavoro();
  ProgettoCorrente = std::move(nuovo);
  return 1;
}
