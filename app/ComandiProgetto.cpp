#include "app/ComandiProgetto.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <system_error>

#include "app/Principale.h"
#include "controls/Unita.h"
#include "displacement/FileNellaCopia.h"
#include "displacement/GestioneModelli.h"
#include "displacement/ImmagineSalvata.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Accelerogrammi.h"
#include "model/Cartelle.h"
#include "model/FileProgetto.h"
#include "model/ImportaTesto.h"
#include "model/Progetto.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "platform/Messaggi.h"

namespace fs = std::filesystem;

namespace {

// The files carried over wait here, in a subfolder of the new folder, until
// all of them were copied: a copy that fails leaves every file of the folder
// as it was, the old project's too when the folder is the same.
constexpr const char* CartellaDiPassaggio = ".velmo-file-accessori";

std::set<std::string> FileDellaCartella(const fs::path& cartella) {
  std::set<std::string> nomi;
  std::error_code ec;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    std::error_code ec2;
    if (it->is_regular_file(ec2)) nomi.insert(it->path().filename().string());
  }
  return nomi;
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
// empty: those that the save made and left empty.
void RimuoviCartelleVuote(fs::path cartella, const fs::path& creata) {
  std::error_code ec;
  while (fs::remove(cartella, ec) && cartella != creata && cartella.has_parent_path())
    cartella = cartella.parent_path();
}

// What the folder of a save held before it, and what the save carried
// there (by name).
struct CartellaPreparata {
  std::set<std::string> presenti;
  std::set<std::string> portati;
};

// Fills the folder of `file` for its save with the files the save carries
// from the folder of the old project at `vecchioFile` (none without it),
// under the names they take there (displacement/FileNellaCopia.h). Nothing
// the folder held goes yet: a save that fails must find the old project
// whole, when the folder is its own. False, with the reason in `errore`,
// when a file cannot be carried: the folder then holds what it held before.
bool PreparaCartella(const fs::path& vecchia, const fs::path& vecchioFile, const fs::path& file,
                     CartellaPreparata& preparata, std::string* errore) {
  const fs::path nuova = file.parent_path();
  preparata.presenti = FileDellaCartella(nuova);
  std::error_code ec;
  // A folder that is no longer there has nothing to carry.
  if (vecchia.empty() || (!fs::exists(vecchia, ec) && !ec)) return true;
  const fs::path passaggio = nuova / CartellaDiPassaggio;
  // What an earlier save that stopped half-way left there is of no use.
  fs::remove_all(passaggio, ec);
  if (!fs::create_directory(passaggio, ec)) {
    *errore = "Impossibile creare la cartella " + passaggio.string() + ": " + MotivoErrore(ec.value());
    return false;
  }
  const auto nome = [&](const std::string& n) { return NomeNellaCopia(n, vecchioFile, file); };
  if (!cStatusFile::CopiaFile({.percorsoFile = vecchia, .cartellaProgetto = passaggio}, nome, errore)) {
    fs::remove_all(passaggio, ec);
    return false;
  }
  const std::set<std::string> portati = FileDellaCartella(passaggio);
  for (const std::string& n : portati) {
    std::error_code ec2;
    fs::rename(passaggio / n, nuova / n, ec2);
    if (ec2) {
      *errore = "Impossibile scrivere il file " + (nuova / n).string() + ": " + MotivoErrore(ec2.value());
      fs::remove_all(passaggio, ec);
      return false;
    }
    preparata.portati.insert(n);
  }
  fs::remove(passaggio, ec);
  return true;
}

// A save that failed: the files it carried that the folder did not hold go
// again. Not while a half save waits there to be completed, which would
// then want them.
void AnnullaCartella(const fs::path& file, const CartellaPreparata& preparata) {
  if (!GiornaliSalvataggio(file).empty()) return;
  std::error_code ec;
  for (const std::string& n : preparata.portati)
    if (!preparata.presenti.contains(n)) fs::remove(file.parent_path() / n, ec);
}

// A save done into a folder the user agreed to overwrite: what the folder
// held before goes, but for what the save carried or wrote there.
void SvuotaDopoIlSalvataggio(const fs::path& file, const CartellaPreparata& preparata) {
  const std::set<std::string> scritti = {file.filename().string(), NomeFileElencoModelli(file).filename().string(),
                                         NomeFileModello(file, ElencoModelli.IDCorrente).filename().string()};
  std::error_code ec;
  for (const std::string& n : preparata.presenti)
    if (!preparata.portati.contains(n) && !scritti.contains(n)) fs::remove(file.parent_path() / n, ec);
}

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
  const fs::path vecchioFile = StatusFile.percorsoFile;
  const fs::path nuova = CartellaPerFile(scelto);
  const fs::path file = nuova / scelto.filename();
  std::error_code ec;
  const bool esiste = fs::exists(nuova, ec);
  fs::path creata;
  bool pronta;
  if (esiste) {
    if (MessaggioConRisposta("La cartella selezionata già esiste. Sovrascrivere i lavori contenuti ?",
                             MB_YESNO | MB_ICONQUESTION, "VELMO") != IDYES)
      return false;
    // It must be a folder that can be entered.
    const fs::directory_iterator prova(nuova, ec);
    pronta = !ec;
  } else {
    creata = PrimaCartellaMancante(nuova);
    pronta = fs::create_directories(nuova, ec);
  }
  if (!pronta) {
    Messaggio("Non riesco a creare la cartella " + nuova.string());
    return false;
  }
  std::string errore;
  CartellaPreparata preparata;
  if (!PreparaCartella(copia == 1 ? vecchia : fs::path(), vecchioFile, file, preparata, &errore)) {
    // Nothing is saved: the folders made for the save go again.
    if (!creata.empty()) RimuoviCartelleVuote(nuova, creata);
    Messaggio(errore + "\nIl progetto non è stato salvato.");
    return false;
  }

  StatusFile.percorsoFile = file;
  StatusFile.cartellaProgetto = nuova;
  if (!ScriviProgetto(file)) {
    StatusFile.percorsoFile = vecchioFile;
    StatusFile.cartellaProgetto = vecchia;
    AnnullaCartella(file, preparata);
    if (!creata.empty()) RimuoviCartelleVuote(nuova, creata);
    return false;
  }
  if (esiste) SvuotaDopoIlSalvataggio(file, preparata);
  NomeFileProgetto = file;
  // The accelerograms' files are the new folder's now.
  if (ElencoAccelerogrammi) ElencoAccelerogrammi->SetCartella(CartellaDelFile(file));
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
  if (!SalvaLavoroInCartella(NomeFileProgetto, 0)) {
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
