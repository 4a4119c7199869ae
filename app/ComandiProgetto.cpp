#include "app/ComandiProgetto.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "app/Principale.h"
#include "controls/Unita.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/ProgettoDaAprire.h"
#include "displacement/ProgettoLavoro.h"
#include "displacement/Salvataggio.h"
#include "model/Accelerogrammi.h"
#include "model/Cartelle.h"
#include "model/FileProgetto.h"
#include "model/ImportaTesto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

bool ComandiProgetto::DomandaSalvataggio() { return !LavoroDaSalvare() || ChiediSalvataggio(); }

bool ComandiProgetto::ChiediSalvataggio() {
  switch (MessaggioConRisposta("Vuoi salvare i dati su file ?", MB_YESNOCANCEL | MB_ICONQUESTION)) {
    case IDYES: return Salva();
    case IDNO: return true;
    default: return false;
  }
}

void ComandiProgetto::Avvio() {
  InizializzaLavoro();
  RicordaImmagineSalvata();
}

void ComandiProgetto::Nuovo() {
  if (LavoroDaSalvare()) {
    if (!ChiediSalvataggio()) return;
  } else if (MessaggioConRisposta("Avviare un nuovo lavoro ?", MB_YESNO | MB_ICONQUESTION, "VELMO") != IDYES) {
    return;
  }
  finestra_.ChiudiFinestreDati();
  ChiudiLavoro();
  InizializzaLavoro();
  NomeFileProgetto.clear();
  // The new project has no file: nothing is written beside the last one's
  // (the report of a relative name goes to the user's home folder), and the
  // next "Save as" has no side files to carry over.
  StatusFile.percorsoFile.clear();
  StatusFile.cartellaProgetto.clear();
  DatiModificati = 0;
  RicordaImmagineSalvata();
  finestra_.TipologiaCambiata();
  finestra_.FileCambiato();
}

// A name that is neither a file nor a project an interrupted save would
// make is said before the open project goes.
bool ComandiProgetto::DaAprire(const fs::path& file) {
  if (CercaFileDaAprire(file) != FileDaAprire::Assente) return true;
  Messaggio(FileProgettoAssente(file));
  return false;
}

void ComandiProgetto::Apri() {
  if (!DomandaSalvataggio()) return;
  // The chooser takes a name that is not there: the file may wait in an interrupted save.
  const std::optional<fs::path> scelto = finestra_.ScegliFileDaAprire();
  if (!scelto || !DaAprire(*scelto)) return;
  NomeFileProgetto = *scelto;
  ApriLavoro();
}

void ComandiProgetto::ApriRecente(int indice) {
  if (indice < 0 || indice >= static_cast<int>(recenti_.Voci().size())) return;
  const std::string percorso = recenti_.Voci()[indice];
  recenti_.Aggiungi(percorso);
  finestra_.FileCambiato();
  if (!DaAprire(percorso) || !DomandaSalvataggio()) return;
  NomeFileProgetto = fs::path(percorso);
  ApriLavoro();
}

bool ComandiProgetto::ApriLavoro() {
  finestra_.ChiudiFinestreDati();
  ChiudiLavoro();
  InizializzaLavoro();
  StatusFile.percorsoFile = NomeFileProgetto;
  if (!LeggiProgetto(NomeFileProgetto)) {
    // The program holds a new project with no file: nothing of the previous
    // project's folder is to be carried into it.
    NomeFileProgetto.clear();
    StatusFile.percorsoFile.clear();
    StatusFile.cartellaProgetto.clear();
    DatiModificati = 0;
    RicordaImmagineSalvata();
    finestra_.TipologiaCambiata();
    finestra_.FileCambiato();
    return false;
  }
  recenti_.Aggiungi(NomeFileProgetto.string());
  // A "No" to the question before the open left the bit of the project before.
  DatiModificati = 0;
  RicordaImmagineSalvata();
  finestra_.TipologiaCambiata();
  if (ElencoAccelerogrammi) ElencoAccelerogrammi->SetCartella(CartellaDelFile(NomeFileProgetto));
  finestra_.FileCambiato();
  finestra_.ProgettoLetto();
  return true;
}

bool ComandiProgetto::Salva() {
  if (NomeFileProgetto.empty()) return SalvaConNome();
  return Concludi(SalvaProgetto({.file = NomeFileProgetto})) == EsitoSalvataggio::Salvato;
}

bool ComandiProgetto::SalvaConNome() {
  std::optional<fs::path> scelto = finestra_.ScegliFileDaSalvare();
  if (!scelto) return false;
  // A project file always has the project's extension: a name typed with
  // another (".mds" would be the project's own model list) gets it added.
  std::string estensione = scelto->extension().string();
  std::transform(estensione.begin(), estensione.end(), estensione.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (estensione != ".vlm") *scelto += ".vlm";
  // The file of a project in the folder named after it is that project,
  // which the save replaces (after the question on its folder), rather than
  // a folder inside its own.
  std::error_code ec;
  if (scelto->has_parent_path() && scelto->parent_path().filename() == scelto->stem() &&
      fs::is_regular_file(*scelto, ec))
    return SalvaIn(scelto->parent_path(), *scelto, 1) == EsitoSalvataggio::Salvato;
  return SalvaLavoroInCartella(*scelto, 1);
}

bool ComandiProgetto::SalvaLavoroInCartella(const fs::path& scelto, int copia) {
  const fs::path nuova = CartellaPerFile(scelto);
  return SalvaIn(nuova, nuova / scelto.filename(), copia) == EsitoSalvataggio::Salvato;
}

EsitoSalvataggio ComandiProgetto::SalvaIn(const fs::path& nuova, const fs::path& file, int copia) {
  using Esito = EsitoSalvataggio;
  const fs::path vecchia = StatusFile.cartellaProgetto;
  const fs::path vecchioFile = StatusFile.percorsoFile;
  // The project's own file: the other files of its folder are other projects' and the user's.
  if (!NomeFileProgetto.empty() && StessoFile(file, NomeFileProgetto))
    return Salva() ? Esito::Salvato : Esito::NonSalvato;
  const std::string nonCreata = "Non riesco a creare la cartella " + nuova.string();
  std::error_code ec;
  const bool esiste = fs::exists(nuova, ec);
  if (ec) {
    Messaggio(nonCreata + ": " + MotivoErrore(ec.value()) + ".\nIl progetto non è stato salvato.");
    return Esito::NonSalvato;
  }
  if (esiste) {
    if (!fs::is_directory(nuova, ec)) {
      Messaggio(nonCreata + ": al suo posto c'è un file con lo stesso nome.\nIl progetto non è stato salvato.");
      return Esito::NonSalvato;
    }
    if (MessaggioConRisposta("La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?",
                             MB_YESNO | MB_ICONQUESTION, "VELMO") != IDYES)
      return Esito::NonSalvato;
    // It must be a folder that can be entered.
    const fs::directory_iterator prova(nuova, ec);
    if (ec) {
      Messaggio(nonCreata + ": " + MotivoErrore(ec.value()) + ".\nIl progetto non è stato salvato.");
      return Esito::NonSalvato;
    }
  }

  // The save makes the folder, and the project lives there once it is saved.
  return Concludi(SalvaProgetto({.file = file,
                                 .vecchioFile = vecchioFile,
                                 .vecchiaCartella = copia == 1 ? vecchia : fs::path(),
                                 .svuota = esiste,
                                 .altroNome = true}));
}

EsitoSalvataggio ComandiProgetto::Concludi(const RisultatoSalvataggio& r) {
  if (r.esito != EsitoSalvataggio::NonSalvato && r.file != NomeFileProgetto) {
    NomeFileProgetto = r.file;
    // The accelerograms' files are the new folder's now.
    if (ElencoAccelerogrammi) ElencoAccelerogrammi->SetCartella(CartellaDelFile(r.file));
  }
  if (r.esito == EsitoSalvataggio::AMeta) {
    // The new project is the saved one once its journal is completed, which
    // the next "Salva" does: until then it is not saved, and the question
    // before the project is replaced asks to.
    DatiModificati = 1;
    DimenticaImmagineSalvata();
    finestra_.FileCambiato();
  } else if (r.esito == EsitoSalvataggio::Salvato) {
    FileScritto();
  }
  MostraSalvataggio(r);
  return r.esito;
}

void ComandiProgetto::FileScritto() {
  recenti_.Aggiungi(NomeFileProgetto.string());
  DatiModificati = 0;
  RicordaImmagineSalvata();
  finestra_.FileCambiato();
}

bool ComandiProgetto::ImportaTesto() {
  if (!DomandaSalvataggio()) return false;
  const std::optional<fs::path> testo = finestra_.ScegliFileTesto();
  if (!testo) return false;
  // A refused file leaves the open project and its windows as they were.
  if (!ImportaTestoZEF(*testo, [this] { finestra_.ChiudiFinestreDati(); })) return false;
  finestra_.TipologiaCambiata();
  NomeFileProgetto = fs::path(*testo).replace_extension(".vlm");
  // Nothing of the previous project's folder belongs to this one.
  StatusFile.percorsoFile = NomeFileProgetto;
  StatusFile.cartellaProgetto.clear();
  ResetUnita(UnitaCorrenti);
  // Until it is written the imported project lives only in memory.
  DatiModificati = 1;
  DimenticaImmagineSalvata();
  finestra_.FileCambiato();
  const fs::path nuova = CartellaPerFile(NomeFileProgetto);
  if (SalvaIn(nuova, nuova / NomeFileProgetto.filename(), 0) == EsitoSalvataggio::NonSalvato) {
    // Unsaved, the project has no file yet: "Salva" must ask where, rather
    // than write beside the text, outside a folder of its own.
    NomeFileProgetto.clear();
    StatusFile.percorsoFile.clear();
    finestra_.FileCambiato();
  }
  finestra_.ProgettoLetto();
  return true;
}

bool ComandiProgetto::PuoChiudere() {
  if (LavoroDaSalvare()) return ChiediSalvataggio();
  return MessaggioConRisposta("Uscire dal programma ?", MB_YESNO | MB_ICONQUESTION) == IDYES;
}
