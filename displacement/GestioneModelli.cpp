/*
 * Keeps the table of displacement models and the files named after the project in step: it forms
 * and recognises those names, adds and removes rows, and loads and stores the table. A row number
 * found in `Chiavi` or `ID` serves for the other lists too, so additions and removals go through
 * all five. `EliminaModello` deletes files at once, while `EliminaModelloCorrente` and
 * `AzzeraModelli` call the discard functions and clear the current model. Loading fills a local
 * object, which replaces the old table after its checks pass. `ProssimoIdLibero` belongs before
 * `AggiungiModello`, which takes `ProssimoID` as it stands.
 */
#include "displacement/GestioneModelli.h"

#include <cctype>
#include <string_view>
#include <system_error>
#include <vector>

#include "displacement/AccelerogrammiModello.h"
#include "displacement/FileScartati.h"
#include "displacement/Geometria.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/File.h"
#include "model/Risultati.h"
#include "model/StatusFile.h"
#include "model/SuperficieScorrimento.h"

namespace fs = std::filesystem;

GestioneModelli ElencoModelli;

namespace {

// Four digits are a minimum, not a width: 7 gives "0007", 12345 gives "12345" and -2 gives
// "-0002".
std::string IdInFile(int id) { return FormatoC("%.4i", id); }

// Consumes a run of digits (with an optional leading minus when `segno`);
// false when there is none.
bool Cifre(std::string_view& s, bool segno = false) {
  size_t i = (segno && !s.empty() && s[0] == '-') ? 1 : 0;
  const size_t inizio = i;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
  // `s` is still whole here, sign included: a lone "-" is refused and nothing is consumed.
  if (i == inizio) return false;
  s.remove_prefix(i);
  return true;
}

// A refused prefix leaves `s` as it was, so `FileDelModello` can try one shape after another on
// the same text.
bool Toglie(std::string_view& s, std::string_view prefisso) {
  if (s.substr(0, prefisso.size()) != prefisso) return false;
  s.remove_prefix(prefisso.size());
  return true;
}

// The side files of model `id` (-1: of every model) beside the project. What
// could not be looked at is added to `errori`, one line each, when given.
std::vector<fs::path> FileDelModelloInCartella(const fs::path& progetto, int id,
                                               std::vector<std::string>* errori = nullptr) {
  const fs::path cartella = CartellaDi(progetto);
  const std::string base = BaseFileProgetto(progetto).filename().string();
  std::vector<fs::path> trovati;
  std::error_code ec;
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
    const std::string nome = it->path().filename().string();
    if (!FileDelModello(nome, base, id)) continue;
    // A code of its own: an error on one entry must not end the walk, which stops on `ec`.
    std::error_code ec2;
    if (it->is_regular_file(ec2)) trovati.push_back(it->path());
    else if (ec2 && errori) errori->push_back(nome + ": " + MotivoErrore(ec2.value()));
  }
  // Covers both a folder that did not open and a walk broken off midway; what was found before the
  // error is still returned.
  if (ec && errori) errori->push_back("cartella " + cartella.string() + ": " + MotivoErrore(ec.value()));
  return trovati;
}

}  // namespace

fs::path BaseFileProgetto(const fs::path& progetto) {
  fs::path base = progetto;
  base.replace_extension();
  return base;
}

fs::path NomeFileModello(const fs::path& progetto, int id) {
  fs::path p = BaseFileProgetto(progetto);
  // `+=` lengthens the file name itself, where `/=` would start a new path component.
  p += "_" + IdInFile(id) + ".mgr";
  return p;
}

fs::path NomeFileRisultati(const fs::path& progetto, int id, int fase) {
  fs::path p = BaseFileProgetto(progetto);
  p += "_" + IdInFile(id) + "_Res" + std::to_string(fase) + ".rmd";
  return p;
}

fs::path NomeFileDinamica(const fs::path& progetto, int id, int tipo, int accelerogramma) {
  static constexpr const char* tipi[] = {"_Disp", "_Soll", "_All"};
  fs::path p = BaseFileProgetto(progetto);
  // -1 gives a pattern, not a file name: "B_0003*.din" for model 3, whatever `tipo` is.
  if (accelerogramma == -1) {
    p += "_" + IdInFile(id) + "*.din";
    return p;
  }
  p += "_" + IdInFile(id) + (tipo >= 0 && tipo < 3 ? tipi[tipo] : "") + "_A" + IdInFile(accelerogramma) + ".din";
  return p;
}

fs::path NomeFileElencoModelli(const fs::path& progetto) {
  fs::path p = BaseFileProgetto(progetto);
  p += ".mds";
  return p;
}

bool FileDelModello(const std::string& nomeFile, const std::string& baseNome, int id) {
  // Only the exact shapes of the side files: a bare "B_*" would also take
  // the files of model 10000 for model 1000, and those of another project
  // whose name starts with this one's followed by "_".
  std::string_view s = nomeFile;
  if (!Toglie(s, baseNome) || !Toglie(s, "_")) return false;
  if (id == -1) {
    const std::string_view cifre = s;
    // The difference in lengths is the number of digits consumed: "0012.mgr" passes with four,
    // "012.mgr" fails with three. There is no upper limit, since larger IDs take more digits.
    if (!Cifre(s) || cifre.size() - s.size() < 4) return false;
  } else if (!Toglie(s, IdInFile(id))) {
    return false;
  }
  // What is left must match to its end. For ID 1000, "B_10000.mgr" leaves "0.mgr" here, which fits
  // no shape.
  if (s == ".mgr") return true;
  if (Toglie(s, "_Res")) return Cifre(s) && s == ".rmd";
  if (Toglie(s, "_Disp_A") || Toglie(s, "_Soll_A") || Toglie(s, "_All_A")) return Cifre(s, true) && s == ".din";
  return false;
}

std::unique_ptr<cModello> GestioneModelli::AggiungiModello(int tipo, int superficie, int combinazione) {
  auto m = std::make_unique<cModello>();
  m->ID = ProssimoID++;
  IDCorrente = m->ID;
  m->combinazione = combinazione;
  m->tipo = tipo;
  m->superficie = superficie;
  // One item goes to the end of each list, so the new model has the same row in all five. The key
  // is not looked up first; `TrovaModello` tells whether it is listed.
  Chiavi.Aggiungi(TPOINT3D(tipo, superficie, combinazione));
  ID.Aggiungi(m->ID);
  Statici.Aggiungi(0);
  Modali.Aggiungi(0);
  Dinamici.Aggiungi(0);
  return m;
}

int GestioneModelli::TrovaModello(int tipo, int superficie, int combinazione) const {
  const int riga = Chiavi.Cerca(TPOINT3D(tipo, superficie, combinazione));
  return riga < 0 || riga >= ID.Numero() ? -1 : *ID[riga];
}

TPOINT3D GestioneModelli::ChiaveModelloCorrente(int* riga) const {
  *riga = ID.Cerca(IDCorrente);
  if (*riga < 0 || *riga >= Chiavi.Numero()) {
    *riga = -1;
    return TPOINT3D(-1, -1, -1);
  }
  return *Chiavi[*riga];
}

std::vector<std::string> GestioneModelli::EliminaModello(const fs::path& progetto, int id) {
  std::vector<std::string> rimasti;
  const std::vector<fs::path> trovati = FileDelModelloInCartella(progetto, id, &rimasti);
  // The .mgr goes last, so a deletion interrupted midway does not leave results whose model is
  // already gone.
  for (const char* estensione : {".rmd", ".din", ".mgr"})
    for (const fs::path& p : trovati) {
      std::error_code ec;
      // `remove` also returns false, with `ec` clear, for a file that has vanished since the
      // listing; that is not reported.
      if (p.extension() == estensione && !fs::remove(p, ec) && ec)
        rimasti.push_back(p.filename().string() + ": " + MotivoErrore(ec.value()));
    }

  // The row goes even when some files stayed. `IDCorrente` is not touched, so after deleting the
  // current model `ChiaveModelloCorrente` finds no row.
  TogliRiga(id);
  return rimasti;
}

void GestioneModelli::TogliRiga(int id) {
  // Looked up once, before the removals: `ID` is one of the lists that shrink, and a later search
  // would miss the row.
  const int riga = ID.Cerca(id);
  if (riga >= 0) {
    Chiavi.Rimuovi(riga);
    ID.Rimuovi(riga);
    Statici.Rimuovi(riga);
    Modali.Rimuovi(riga);
    Dinamici.Rimuovi(riga);
  }
}

void GestioneModelli::EliminaModelloCorrente() {
  if (!ModelloCorrente) return;
  // Copied because the model that holds it is freed below, while the ID is needed for both the
  // discard and the row.
  const int id = ModelloCorrente->ID;
  ScartaModello(id);
  TogliRiga(id);
  ModelloCorrente.reset();
  GeometriaCorrente.reset();
  IDCorrente = -1;
  if (ID.Numero() == 0) AccelerogrammiSenzaModelli();
}

int GestioneModelli::ProssimoIdLibero(const fs::path& progetto) {
  // With 3 as the next ID, 3 listed and B_0004.mgr in the folder, the result is 5. Without a
  // project path the list alone decides. The ID is not taken here, so a second call gives the same
  // one.
  while (ID.Cerca(ProssimoID) >= 0 || (!progetto.empty() && !FileDelModelloInCartella(progetto, ProssimoID).empty()))
    ++ProssimoID;
  return ProssimoID;
}

void GestioneModelli::Azzera() { *this = GestioneModelli(); }

std::string GestioneModelli::TipoModello(int riga) const {
  if (riga < 0 || riga >= Chiavi.Numero()) return {};
  const TPOINT3D k = *Chiavi[riga];
  if (k.x == 1) return "Doppio cuneo";
  if (k.x == 2) return "Planare(cuneo)";
  // For type 0 the second part of the key indexes the project's surfaces, which are kept outside
  // this table; the range is therefore checked at each call.
  if (k.x == 0 && k.y >= 0 && k.y < static_cast<int>(SuperficiComposte.size())) {
    const int tipo = SuperficiComposte[static_cast<size_t>(k.y)].tipo;
    return tipo == SUPERFICIE_CERCHIO ? "Circolare" : tipo == SUPERFICIE_SPIRALE ? "Spirale" : "";
  }
  return {};
}

std::string GestioneModelli::DescriviModello(int riga) const {
  if (riga < 0 || riga >= Chiavi.Numero()) return {};
  const TPOINT3D k = *Chiavi[riga];
  std::string s = TipoModello(riga);
  // Indices are stored from 0 and shown from 1: key {1, 2, 0} gives "Doppio cuneo_C1_I3".
  if (k.z != -1) s += "_C" + std::to_string(k.z + 1);
  if (k.y != -1) s += "_I" + std::to_string(k.y + 1);
  return s;
}

Lista<int> GestioneModelli::ModelliConRisultati(int tipo) const {
  const Lista<int>* flag = tipo == 0 ? &Statici : tipo == 1 ? &Dinamici : tipo == 2 ? &Modali : nullptr;
  Lista<int> righe;
  const int n = flag ? flag->Numero() : ID.Numero();
  // The result holds row numbers, not IDs, and a flag counts when it is exactly 1.
  for (int r = 0; r < n; ++r)
    if (!flag || *(*flag)[r] == 1) righe.Aggiungi(r);
  return righe;
}

void GestioneModelli::Scrivi(ScrittoreBinario& w) const {
  // Nothing in the stream marks one field from the next, so any change of order or type here needs
  // the same change in `Leggi`.
  w.Int(ModelliPresenti);
  w.Int(RisultatiPresenti);
  w.Int(ProssimoID);
  w.Int(IDCorrente);
  Chiavi.Scrivi(w);
  ID.Scrivi(w);
  Statici.Scrivi(w);
  Dinamici.Scrivi(w);
  Modali.Scrivi(w);
}

bool GestioneModelli::Leggi(LettoreBinario& r) {
  GestioneModelli letto;
  letto.ModelliPresenti = r.Int();
  letto.RisultatiPresenti = r.Int();
  letto.ProssimoID = r.Int();
  letto.IDCorrente = r.Int();
  const bool ok = letto.Chiavi.Leggi(r) && letto.ID.Leggi(r) && letto.Statici.Leggi(r) &&
                  letto.Dinamici.Leggi(r) && letto.Modali.Leggi(r);
  // Rows are parallel: lists of different lengths cannot come from a sound file.
  const int n = letto.Chiavi.Numero();
  // `r.Ok()` also covers the four integers at the start, whose reads give no verdict of their own.
  if (!ok || !r.Ok() || letto.ID.Numero() != n || letto.Statici.Numero() != n || letto.Dinamici.Numero() != n ||
      letto.Modali.Numero() != n)
    return false;
  *this = std::move(letto);
  return true;
}

int LeggiElencoModelli(const fs::path& progetto, std::string* errore) {
  if (progetto.empty()) return 0;
  const fs::path file = NomeFileElencoModelli(progetto);
  std::error_code ec;
  // A project without a list is no error: 0 is returned and `errore` stays as it was, unlike a
  // failed read.
  if (!fs::exists(file, ec)) return 0;
  std::vector<uint8_t> dati;
  // A pipe by its name would keep the window waiting.
  if (!LeggiFileComune(file, dati, errore)) return 0;
  return LeggiElencoModelliDa(dati, file, errore);
}

int LeggiElencoModelliDa(const std::vector<uint8_t>& dati, const fs::path& file, std::string* errore) {
  LettoreBinario r(dati);
  GestioneModelli letto;
  // Bytes left over after the last list refuse the file too, even if the table itself was read.
  if (!letto.Leggi(r) || !r.Finito()) {
    if (errore) *errore = "Il file non contiene un elenco di modelli valido: " + file.string();
    return 0;
  }
  ElencoModelli = std::move(letto);
  return 1;
}

void AzzeraModelli() {
  // Comes before `Azzera`, which empties the list of IDs that the discard refers to.
  ScartaModelliElencati();
  LiberaModelloCorrente();
  ElencoModelli.Azzera();
  AccelerogrammiSenzaModelli();
  StatusFile.DopoAzzeraModelli();
  IndiceModelloCorrente = -1;
}
