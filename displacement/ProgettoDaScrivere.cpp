/*
 * Builds in memory the two byte sequences of a save, the project and its list of models. The
 * target name is checked first, against its own list and against the list that the last open could
 * not read, so a refusal comes before the header or counts are touched. That unread list is shared
 * state: LeggiProgetto sets it on a failed read, and InizializzaLavoro clears it.
 */
#include "displacement/ProgettoDaScrivere.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

#include "displacement/GestioneModelli.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "model/ProgettoConteggi.h"
#include "platform/File.h"
#include "platform/FlussoBinario.h"

namespace fs = std::filesystem;

namespace {

// A project named as a model list (case aside, for the file systems that
// ignore it) would be written over its own list.
bool NomeDelSuoElenco(const fs::path& percorso) {
  auto minuscolo = [](std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values, which a plain char
    // may hold for accented letters.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
  };
  return minuscolo(percorso.filename().string()) == minuscolo(NomeFileElencoModelli(percorso).filename().string());
}

}  // namespace

namespace {
fs::path elencoNonLetto;
}  // namespace

const fs::path& ElencoNonLetto() { return elencoNonLetto; }
void ImpostaElencoNonLetto(const fs::path& elenco) { elencoNonLetto = elenco; }

// `messaggio` must point to a string: each false return writes to it without a test, and success
// leaves it alone.
bool PreparaProgettoDaScrivere(const fs::path& percorso, ProgettoDaScrivere& dati, std::string* messaggio) {
  if (NomeDelSuoElenco(percorso)) {
    *messaggio = "Impossibile salvare il progetto nel file " + percorso.string() +
                 ": è il nome del suo elenco dei modelli numerici. Scegliere un nome con estensione .vlm.\n"
                 "Il progetto non è stato salvato.";
    return false;
  }
  // The lists are compared, not the project names, so another name passes if its list is a
  // different file.
  if (!ElencoNonLetto().empty() && StessoFile(NomeFileElencoModelli(percorso), ElencoNonLetto())) {
    *messaggio = "Impossibile salvare il progetto nel file " + percorso.string() + ": l'elenco dei modelli numerici " +
                 ElencoNonLetto().string() +
                 " non è stato letto all'apertura, e il salvataggio lo sostituirebbe perdendo i modelli. Per "
                 "ritrovarli, riaprire il progetto dopo aver riparato l'elenco o rimosso la causa dell'errore. Salvato "
                 "con un altro nome, il progetto porterà con sé solo i modelli numerici generati dopo l'apertura.\n"
                 "Il progetto non è stato salvato.";
    return false;
  }
  // The header is stamped before the project is serialised with it, and stays stamped if that step
  // then fails.
  std::snprintf(IntestazioneFile.magico, sizeof IntestazioneFile.magico, "%s", MagicoVelmo14);
  IntestazioneFile.versione = VersioneProgramma;
  AllineaConteggi(ProgettoCorrente);

  ScrittoreBinario progetto;
  std::string errore;
  dati.scartati = false;
  if (!ScriviProgettoInMemoria(ProgettoCorrente, IntestazioneFile, progetto, &errore, &dati.scartati)) {
    *messaggio = "Impossibile salvare il progetto: dati incoerenti (" + errore + ").\nIl progetto non è stato salvato.";
    return false;
  }
  ScrittoreBinario elenco;
  ElencoModelli.Scrivi(elenco);
  // Reached only when the project was serialised, so a false return leaves both vectors as the
  // caller passed them.
  dati.progetto = progetto.Prendi();
  dati.elenco = elenco.Prendi();
  return true;
}
