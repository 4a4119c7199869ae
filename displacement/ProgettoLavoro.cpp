#include "displacement/ProgettoLavoro.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <system_error>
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

void CompletaGiornale(const fs::path& percorso, const fs::path& giornale) {
  std::error_code ec;
  std::vector<uint8_t> dati;
  if (LeggiFile(giornale, dati)) {
    // The journal was put in place whole, after both temporaries were: each
    // temporary still there is renamed, in the order of the save.
    const std::string testo(dati.begin(), dati.end());
    const size_t a = testo.find('\n');
    const size_t b = a == std::string::npos ? a : testo.find('\n', a + 1);
    if (b != std::string::npos) {
      const std::pair<std::string, fs::path> coppia[] = {{testo.substr(0, a), NomeFileElencoModelli(percorso)},
                                                          {testo.substr(a + 1, b - a - 1), percorso}};
      for (const auto& [nome, destinazione] : coppia) {
        const fs::path temporaneo = Cartella(percorso) / nome;
        if (TemporaneoDi(nome, destinazione) && fs::is_regular_file(temporaneo, ec))
          fs::rename(temporaneo, destinazione, ec);
      }
      SincronizzaCartella(Cartella(percorso));
    }
  }
  fs::remove(giornale, ec);
  SincronizzaCartella(Cartella(percorso));
}

// With the lock held: every journal there is of a save that was killed.
void CompletaGiornali(const fs::path& percorso) {
  for (const fs::path& giornale : GiornaliSalvataggio(percorso)) CompletaGiornale(percorso, giornale);
}

}  // namespace

fs::path FileBloccoSalvataggio(const fs::path& percorso) {
  return Cartella(percorso) / ("." + percorso.filename().string() + ".blocco-salvataggio");
}

fs::path GiornaleSalvataggio(const fs::path& percorso, const std::string& chiave) {
  return Cartella(percorso) / (PrefissoGiornale(percorso) + "." + chiave);
}

std::vector<fs::path> GiornaliSalvataggio(const fs::path& percorso) {
  const std::string prefisso = PrefissoGiornale(percorso);
  std::vector<fs::path> giornali;
  std::error_code ec;
  for (fs::directory_iterator i(Cartella(percorso), ec), fine; !ec && i != fine; i.increment(ec)) {
    const std::string nome = i->path().filename().string();
    // The bare prefix is the one name that every save used before each had its own.
    const bool giornale =
        nome == prefisso || (nome.starts_with(prefisso + ".") && ChiaveGiornale(nome.substr(prefisso.size() + 1)));
    if (giornale && i->is_regular_file(ec)) giornali.push_back(i->path());
  }
  return giornali;
}

void CompletaSalvataggioInterrotto(const fs::path& percorso) {
  // Most opens find no journal, and take no lock (nor create its file).
  if (GiornaliSalvataggio(percorso).empty()) return;
  // A journal of a save still running is removed by that save, before it lets go.
  BloccoFile blocco(FileBloccoSalvataggio(percorso));
  CompletaGiornali(percorso);
}

int LeggiProgetto(const fs::path& percorso) {
  CompletaSalvataggioInterrotto(percorso);
  FileInLettura file;
  if (!VerificaFileProgetto(percorso, file)) return 0;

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
  if (lettura.opzioni.leggiModelli != 0) {
    std::string errore;
    if (!LeggiElencoModelli(percorso, &errore) && !errore.empty())
      Messaggio("Elenco dei modelli numerici non letto.\n" + errore);
  }
  if (lettura.opzioni.leggiRisultati == 1 && ElencoModelli.ModelliPresenti != 0 &&
      CaricaModello(percorso, ElencoModelli.IDCorrente) == 1)
    IndiceModelloCorrente = 0;
  return 1;
}

int ScriviProgetto(const fs::path& percorso) {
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
  CompletaGiornali(percorso);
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

  // A folder in place of either file would refuse its rename only once the
  // other file was replaced.
  if (fs::is_directory(fileElenco, ec)) return fallito(erroreElenco + SpiegaCartella(fileElenco));
  if (fs::is_directory(percorso, ec)) return fallito(erroreProgetto + SpiegaCartella(percorso));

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
  const std::string testo = fs::path(nuovoElenco.Temporaneo()).filename().string() + "\n" + temporaneo + "\n";
  if (!ScriviFileAtomico(nomeGiornale, testo.data(), testo.size(), &errore)) return fallito(erroreProgetto + errore);
  giornale = nomeGiornale;
  if (interrotto(PassoSalvataggio::Giornale)) return 0;
  if (!nuovoElenco.Rinomina(&errore)) return fallito(erroreElenco + errore);
  if (interrotto(PassoSalvataggio::ElencoSostituito)) return 0;
  if (!nuovoProgetto.Rinomina(&errore))
    return fallito(erroreProgetto + errore +
                   "\nL'elenco dei modelli numerici è già quello nuovo: salvare di nuovo il progetto.");
  if (interrotto(PassoSalvataggio::ProgettoSostituito)) return 0;
  fs::remove(giornale, ec);
  SincronizzaCartella(Cartella(percorso));
  EliminaFileScartati(percorso);
  blocco.Rilascia();

  if (scartati) {
    // What was written: the results are gone from the project too.
    AzzeraRisultati(ProgettoCorrente);
    AllineaConteggi(ProgettoCorrente);
    Messaggio("I risultati dell'analisi non corrispondono più ai dati e sono stati scartati; i dati sono stati salvati.");
  }
  if (GeometriaCorrente && ElencoModelli.Chiavi.Numero() > 0) ScriviModello();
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
