#include "app/ComandiProgetto.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <system_error>

#include "app/Principale.h"
#include "controls/Unita.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Accelerogrammi.h"
#include "model/Cartelle.h"
#include "model/FileProgetto.h"
#include "model/ImportaTesto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

namespace {

// The same folder on disk, however it is spelt (a trailing separator, "..").
bool StessaCartella(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  if (fs::equivalent(a, b, ec)) return true;
  return (a / "").lexically_normal() == (b / "").lexically_normal();
}

// A subfolder survives the emptying of a folder (only plain files go), so the
// side files wait there while the folder they come from is emptied.
constexpr const char* CartellaDiPassaggio = ".velmo-file-accessori";

}  // namespace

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

void ComandiProgetto::Apri() {
  if (!DomandaSalvataggio()) return;
  const std::optional<fs::path> scelto = finestra_.ScegliFileDaAprire();
  if (!scelto) return;
  NomeFileProgetto = *scelto;
  ApriLavoro();
}

void ComandiProgetto::ApriRecente(int indice) {
  if (indice < 0 || indice >= static_cast<int>(recenti_.Voci().size())) return;
  const std::string percorso = recenti_.Voci()[indice];
  recenti_.Aggiungi(percorso);
  finestra_.FileCambiato();
  if (!DomandaSalvataggio()) return;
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
  if (!ScriviProgetto(NomeFileProgetto)) return false;
  FileScritto();
  return true;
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
  return SalvaLavoroInCartella(*scelto, 1);
}

bool ComandiProgetto::SalvaLavoroInCartella(const fs::path& scelto, int copia) {
  const fs::path vecchia = StatusFile.cartellaProgetto;
  const fs::path nuova = CartellaPerFile(scelto);
  std::error_code ec;
  bool pronta;
  if (fs::exists(nuova, ec)) {
    if (MessaggioConRisposta("La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?",
                             MB_YESNO | MB_ICONQUESTION, "VELMO") != IDYES)
      return false;
    const bool daConservare = copia == 1 && !vecchia.empty() && StessaCartella(vecchia, nuova);
    if (daConservare) {
      // Emptying the project's own folder would delete the very side files
      // that are to be carried over: keep them aside meanwhile.
      const fs::path passaggio = nuova / CartellaDiPassaggio;
      fs::create_directory(passaggio, ec);
      // Should a file not reach the side folder, the folder is not emptied.
      pronta = !cStatusFile::CopiaFile({.percorsoFile = vecchia, .cartellaProgetto = passaggio}) ||
               SvuotaCartella(nuova) == 1;
      cStatusFile::CopiaFile({.percorsoFile = passaggio, .cartellaProgetto = nuova});
      fs::remove_all(passaggio, ec);
    } else {
      pronta = SvuotaCartella(nuova) == 1;
    }
  } else {
    pronta = fs::create_directories(nuova, ec);
  }
  if (!pronta) {
    Messaggio("Non riesco a creare la cartella " + nuova.string());
    return false;
  }
  if (copia == 1 && !vecchia.empty() && !StessaCartella(vecchia, nuova))
    cStatusFile::CopiaFile({.percorsoFile = vecchia, .cartellaProgetto = nuova});

  const fs::path file = nuova / scelto.filename();
  const fs::path vecchioFile = StatusFile.percorsoFile;
  StatusFile.percorsoFile = file;
  StatusFile.cartellaProgetto = nuova;
  if (!ScriviProgetto(file)) {
    StatusFile.percorsoFile = vecchioFile;
    StatusFile.cartellaProgetto = vecchia;
    return false;
  }
  NomeFileProgetto = file;
  FileScritto();
  return true;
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
  if (SalvaLavoroInCartella(NomeFileProgetto, 0)) {
    if (ElencoAccelerogrammi) ElencoAccelerogrammi->SetCartella(CartellaDelFile(NomeFileProgetto));
  } else {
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
