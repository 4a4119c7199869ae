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
#include "displacement/CompletamentoSalvataggio.h"
#include "displacement/FileDiLavoro.h"
#include "displacement/ProgettoDaAprire.h"
#include "displacement/ProgettoDaScrivere.h"
#include "displacement/Salvataggio.h"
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


// --- The open project ---

namespace {
int numeroLavoro = 0;
}  // namespace

int NumeroLavoro() { return numeroLavoro; }

void InizializzaLavoro() {
  ++numeroLavoro;
  ImpostaElencoNonLetto({});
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
CoppiaAperta LeggiCoppia(const NomiSalvataggio& nomi, bool conElenco) {
  CoppiaAperta coppia;
  coppia.file = std::make_unique<FileInLettura>();
  coppia.progetto = ApriFileProgetto(nomi.progetto, *coppia.file);
  // Only a plain file is read: a pipe there would keep the open waiting.
  const ImprontaFile elenco = ImprontaDellaVoce(nomi.elenco);
  coppia.elencoPresente = conElenco && (elenco.presente || elenco.errore);
  if (coppia.elencoPresente) LeggiFileComune(nomi.elenco, coppia.elenco, &coppia.erroreElenco);
  return coppia;
}

// Rule 11. Where the lock cannot be had (a folder this user may read but not write,
// read-only media, a file system that keeps no locks) somebody who can lock
// may still save meanwhile. What was read is one save's pair when neither
// file changed while it was read and, after that, no save was midway (its
// journal there); otherwise the pair is read again, while the save ends.
bool LeggiCoppiaSenzaBlocco(const NomiSalvataggio& nomi, bool conElenco, const BloccoFile& blocco, bool comeSta,
                            CoppiaAperta& coppia) {
  for (int volta = 0; volta < 5; ++volta) {
    if (volta > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20 << volta));
    const ImprontaFile progetto = ImprontaDelFile(nomi.progetto), elenco = ImprontaDelFile(nomi.elenco);
    coppia = LeggiCoppia(nomi, conElenco);
    // The journals first: the files unchanged past that moment were then a whole pair.
    // Or, past a save left untouched, that it is untouched still.
    const bool salvataggioAMeta = comeSta ? !ComeStaSuDisco(nomi) : !FileDeiGiornali(nomi).giornali.empty();
    if (!salvataggioAMeta && ImprontaDelFile(nomi.progetto) == progetto && ImprontaDelFile(nomi.elenco) == elenco)
      return true;
  }
  coppia = CoppiaAperta{};
  Messaggio("Impossibile leggere il progetto " + nomi.progetto.string() +
            ": un altro programma lo sta salvando, e non si può attendere che abbia finito.\n" + SpiegaBlocco(blocco) +
            "\nProgetto non letto.");
  return false;
}

// Opens the project file and reads its list under a shared lock, which no
// save holds at the same time: the two are then one save's pair. The messages
// wait for the lock to be let go. False after a message when the pair cannot
// be had whole.
bool ApriCoppia(const fs::path& percorso, bool conElenco, CoppiaAperta& coppia) {
  const NomiSalvataggio nomi(percorso);
  // A journal found under the lock is of a save killed since the completion
  // before it: its pair is half replaced, and is completed first.
  for (int giro = 0; giro < 3; ++giro) {
    // A journal that stays with the project before it whole is read past.
    bool comeSta = false;
    if (!CompletaSalvataggioInterrotto(percorso, &comeSta)) return false;
    BloccoFile blocco(nomi.blocco, ModoBlocco::Condiviso);
    if (blocco.Stato() == BloccoFile::Esito::Occupato) {
      Messaggio(SpiegaBlocco(blocco) + "\nProgetto non letto.");
      return false;
    }
    if (!blocco.Preso()) return LeggiCoppiaSenzaBlocco(nomi, conElenco, blocco, comeSta, coppia);
    if (!comeSta && !FileDeiGiornali(nomi).giornali.empty()) continue;
    coppia = LeggiCoppia(nomi, conElenco);
    return true;
  }
  Messaggio("Impossibile completare il salvataggio interrotto del progetto " + percorso.string() +
            ": un altro programma lo interrompe di continuo.\nProgetto non letto.");
  return false;
}

}  // namespace

int LeggiProgetto(const fs::path& percorso) {
  CoppiaAperta coppia;
  // A missing file too: an interrupted save of it may make it.
  if (!ApriCoppia(percorso, OpzioniLettura.leggiModelli != 0, coppia)) return 0;
  if (coppia.progetto == AperturaFile::Inesistente) {
    Messaggio(FileProgettoAssente(percorso));
    return 0;
  }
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
  ImpostaElencoNonLetto({});
  if (lettura.analisiAzzerata) Messaggio("Analisi azzerata!\nControllare le impostazioni di analisi.");

  // The model list was emptied above: without the models it stays so.
  IndiceModelloCorrente = -1;
  if (lettura.opzioni.leggiModelli != 0 && coppia.elencoPresente) {
    std::string errore = coppia.erroreElenco;
    if (errore.empty()) LeggiElencoModelliDa(coppia.elenco, NomeFileElencoModelli(percorso), &errore);
    if (!errore.empty()) {
      // The models are still on disk: no save may take their list away.
      ElencoModelli.Azzera();
      ImpostaElencoNonLetto(NomeFileElencoModelli(percorso));
      Messaggio("Elenco dei modelli numerici non letto.\n" + errore +
                "\nI modelli numerici restano su disco come sono. Finché il loro elenco non sarà letto il progetto "
                "non potrà essere salvato con lo stesso nome: per ritrovarli, riaprirlo dopo aver riparato l'elenco "
                "o rimosso la causa dell'errore. Salvato con un altro nome, il progetto porterà con sé solo i modelli "
                "numerici generati dopo questa apertura.");
    }
  }
  if (lettura.opzioni.leggiRisultati == 1 && ElencoModelli.ModelliPresenti != 0 &&
      (ElencoModelli.ID.Cerca(ElencoModelli.IDCorrente) >= 0
           ? CaricaModelloElencato(percorso, ElencoModelli.IDCorrente)
           : CaricaModello(percorso, ElencoModelli.IDCorrente)) == 1)
    IndiceModelloCorrente = 0;
  return 1;
}

int ScriviProgetto(const fs::path& percorso) {
  const RisultatoSalvataggio r = SalvaProgetto({.file = percorso});
  MostraSalvataggio(r);
  return r.esito == EsitoSalvataggio::Salvato ? 1 : 0;
}

int ImportaTestoZEF(const fs::path& percorso, const std::function<void()>& primaDiSostituire) {
  std::vector<uint8_t> dati;
  std::string errore;
  // A file the user chose: a link is followed, but a pipe would keep the window waiting.
  if (!LeggiFileComune(percorso, dati, &errore, SIZE_MAX, nullptr, Collegamento::Seguito)) {
    Messaggio(errore + ".");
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
