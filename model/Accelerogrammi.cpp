/*
 * Keeps the project's accelerograms as parallel arrays in which index i is the same entry
 * everywhere, so additions, removals and reads must treat all five alike. An addition picks an id,
 * writes the record to its .acc file, and only then extends the arrays. Dynamic results are
 * dropped in two steps: discarding queues the id in risultatiScartati_, and the files go when
 * EliminaRisultatiScartati runs after a save. Until then NuovoId keeps queued ids out of use.
 * Scrivi and Leggi mirror each other, and must change together.
 */
#include "model/Accelerogrammi.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/Accelerogramma.h"
#include "model/StatusFile.h"
#include "platform/File.h"
#include "platform/FlussoBinario.h"
#include "platform/LocaleC.h"
#include "platform/Utf8.h"

namespace fs = std::filesystem;

namespace {

// Ids are padded to four digits but not cut to them: 12 is printed as "0012", 12345 as "12345".
// Hence a minimum length and no maximum.
bool Cifre(std::string_view s) {
  return s.size() >= 4 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True for "<base>_<model id, 4+ digits>_{Disp|Soll|All}<coda>", coda being
// "_A<id>.din": another project's files, or this one's for another
// accelerogram, do not match.
bool FileRisultatiDinamici(std::string_view nome, const std::string& base, const std::string& coda) {
  // The length test comes first: it keeps base and coda from overlapping in a short name, so both
  // removals below stay in bounds. With base "ponte_" and coda "_A0003.din",
  // "ponte_0001_Disp_A0003.din" is reduced to "0001_Disp", and then "0001" goes to Cifre.
  if (nome.size() <= base.size() + coda.size() || !nome.starts_with(base) || !nome.ends_with(coda)) return false;
  nome.remove_prefix(base.size());
  nome.remove_suffix(coda.size());
  for (std::string_view tipo : {"_Disp", "_Soll", "_All"})
    if (nome.ends_with(tipo)) return Cifre(nome.substr(0, nome.size() - tipo.size()));
  return false;
}

// True for the name of a dynamic results file of accelerogram `id`, of any
// model of the project at `progetto` (not empty).
bool FileRisultatiDi(std::string_view nome, const fs::path& progetto, int32_t id) {
  // The underscore ends the project's name, so "ponte" does not match the files of "ponte2". Those
  // of "ponte_a" leave "a_0001", which Cifre refuses.
  return FileRisultatiDinamici(nome, progetto.stem().string() + "_", "_A" + FormatoC("%.4i", id) + ".din");
}

// The dynamic results files of accelerogram `id` beside the project at
// `progetto`, of every model of that project.
std::vector<fs::path> FileRisultati(const fs::path& progetto, int32_t id) {
  std::vector<fs::path> trovati;
  if (progetto.empty()) return trovati;
  const fs::path cartella = CartellaDi(progetto);
  std::error_code ec;
  // A folder that cannot be opened gives an empty result, and an error midway ends the walk with
  // what was found so far. The paths are gathered first, so callers can delete them without
  // disturbing the iteration.
  for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec))
    if (FileRisultatiDi(it->path().filename().string(), progetto, id)) trovati.push_back(it->path());
  return trovati;
}

// True when the file holds exactly these bytes.
bool HaIByte(const fs::path& file, const std::vector<uint8_t>& dati) {
  std::error_code ec;
  // Comparing sizes first avoids reading a file that cannot match. A missing file sets ec and
  // counts as different.
  if (fs::file_size(file, ec) != dati.size() || ec) return false;
  ByteFile letti;
  return LeggiFileComune(file, letti) && letti.size() == dati.size() &&
         std::equal(dati.begin(), dati.end(), letti.data());
}

}  // namespace

fs::path cElencoAccelerogrammi::FileAccelerogramma(int i) const { return cartella_ / (Nome(i) + ".acc"); }

int32_t cElencoAccelerogrammi::NuovoId() const {
  int32_t id = (id_.empty() ? 0 : *std::max_element(id_.begin(), id_.end())) + 1;
  // A queued id still has files that the next save will delete, and would take a new entry's
  // results with them. With ids 1 and 4 listed, 5 queued and files on disk for 6, the result is 7.
  // While the project has no path, no files are looked for.
  while (std::find(risultatiScartati_.begin(), risultatiScartati_.end(), id) != risultatiScartati_.end() ||
         !FileRisultati(StatusFile.percorsoFile, id).empty())
    ++id;
  return id;
}

int cElencoAccelerogrammi::Aggiungi(cAccelerogramma& a, std::string* errore) {
  if (a.nome.empty() || a.nome.size() >= cAccelerogramma::CampoNome || !NomeAccelerogrammaValido(a.nome)) {
    if (errore) *errore = "Nome dell'accelerogramma non valido (da 1 a 63 caratteri, senza separatori di cartella).";
    return -1;
  }
  if (Indice(a.nome) != -1) {
    if (errore) *errore = "L'accelerogramma selezionato è gia presente nell'elenco";
    return -1;
  }
  // The id is part of the record, so it must be set before Salva writes it. The old one is kept to
  // be put back if the write fails.
  const int32_t idPrima = a.id;
  a.id = NuovoId();
  if (!Salva(a, errore)) {
    a.id = idPrima;
    return -1;
  }
  nomi_.push_back(a.nome);
  selezionato_.push_back(1);
  id_.push_back(a.id);
  risultati_.push_back(0);
  riserva_.push_back(0);
  return GetCount() - 1;
}

int cElencoAccelerogrammi::Elimina(int i) {
  if (i < 0 || i >= GetCount()) return GetCount();
  // Must come before the erasures: it reads the id at index i, which afterwards belongs to the
  // next entry or to none.
  EliminaRisultati(i);
  const auto k = static_cast<std::ptrdiff_t>(i);
  nomi_.erase(nomi_.begin() + k);
  selezionato_.erase(selezionato_.begin() + k);
  id_.erase(id_.begin() + k);
  risultati_.erase(risultati_.begin() + k);
  riserva_.erase(riserva_.begin() + k);
  return GetCount();
}

void cElencoAccelerogrammi::EliminaRisultati(int i) {
  if (i < 0 || i >= GetCount()) return;
  // An id is queued once, however often its results are discarded.
  if (std::find(risultatiScartati_.begin(), risultatiScartati_.end(), Id(i)) == risultatiScartati_.end())
    risultatiScartati_.push_back(Id(i));
}

void cElencoAccelerogrammi::EliminaRisultatiScartati(const fs::path& progetto) {
  std::error_code ec;
  // A file that cannot be removed is passed over and its id forgotten all the same. If it lies
  // beside the open project, NuovoId still finds it on disk and skips that id.
  for (int32_t id : risultatiScartati_)
    for (const fs::path& f : FileRisultati(progetto, id)) fs::remove(f, ec);
  risultatiScartati_.clear();
}

bool cElencoAccelerogrammi::RisultatoScartato(const std::string& nomeFile, const fs::path& progetto) const {
  if (progetto.empty()) return false;
  // Uses the same name test as the deletion, so the two cannot disagree on which files are meant.
  return std::any_of(risultatiScartati_.begin(), risultatiScartati_.end(),
                     [&](int32_t id) { return FileRisultatiDi(nomeFile, progetto, id); });
}

bool cElencoAccelerogrammi::FileDiAltroRecord(const cAccelerogramma& a) const {
  const fs::path file = cartella_ / (a.nome + ".acc");
  std::error_code ec;
  if (!fs::exists(file, ec)) return false;
  ScrittoreBinario w;
  a.Scrivi(w);
  // Aggiungi will replace a.id with the next free id, so the comparison is made with that one and
  // not with the id a holds now.
  w.IntA(0, NuovoId());  // the id opens the record
  return !HaIByte(file, w.Dati());
}

int cElencoAccelerogrammi::Indice(const std::string& nome) const {
  const auto it = std::find(nomi_.begin(), nomi_.end(), nome);
  return it == nomi_.end() ? -1 : static_cast<int>(it - nomi_.begin());
}

std::string cElencoAccelerogrammi::NomeCopia(const std::string& nome) const {
  // The room for the base shrinks as the number grows: "_2" leaves 61 bytes of 63, "_10" leaves
  // 60. The base is therefore cut again from the full name at each step.
  for (int k = 2;; ++k) {
    const std::string suffisso = "_" + std::to_string(k);
    // The copy's name must still fit the 63 bytes of the .acc file.
    const std::string base = nome.substr(0, LunghezzaUtf8(nome, cAccelerogramma::CampoNome - 1 - suffisso.size()));
    const std::string copia = base + suffisso;
    std::error_code ec;
    if (Indice(copia) == -1 && !fs::exists(cartella_ / (copia + ".acc"), ec)) return copia;
  }
}

void cElencoAccelerogrammi::EliminaRisultatiNonSelezionati() {
  for (int i = 0; i < GetCount(); ++i) {
    // An entry whose flag is already 0 is not queued here, unlike in Elimina, which discards
    // whatever the flag says.
    if (Selezionato(i) || !Risultati(i)) continue;
    EliminaRisultati(i);
    Risultati(i) = 0;
  }
}

std::unique_ptr<cAccelerogramma> cElencoAccelerogrammi::Carica(int i) const {
  if (i < 0 || i >= GetCount()) return nullptr;
  auto a = std::make_unique<cAccelerogramma>();
  if (!LeggiFileAccelerogramma(FileAccelerogramma(i), *a)) return nullptr;
  return a;
}

bool cElencoAccelerogrammi::Salva(const cAccelerogramma& a, std::string* errore) const {
  const fs::path file = cartella_ / (a.nome + ".acc");
  ScrittoreBinario w;
  a.Scrivi(w);
  // A file that is missing or cannot be read compares as different, and so is written.
  return HaIByte(file, w.Dati()) || ScriviFileAtomico(file, w.Dati(), errore);
}

std::string cElencoAccelerogrammi::NomeDaId(int id, int* nonTrovato) const {
  *nonTrovato = 1;
  // A missing or damaged file only hides its own entry: the search goes on.
  for (int i = 0; i < GetCount(); ++i) {
    cAccelerogramma a;
    // The id compared is the one inside the file, not id_[i], and the name returned is the file's
    // too. Each call reads files from disk until one matches.
    if (!LeggiFileAccelerogramma(FileAccelerogramma(i), a) || a.id != id) continue;
    *nonTrovato = 0;
    return a.nome;
  }
  return {};
}

// The folder and the queue of discarded ids are left alone, so results discarded before the list
// was emptied are still deleted at the next save.
void cElencoAccelerogrammi::Svuota() {
  nomi_.clear();
  selezionato_.clear();
  id_.clear();
  risultati_.clear();
  riserva_.clear();
}

bool cElencoAccelerogrammi::Scrivi(ScrittoreBinario& w) const {
  // All names are checked before the first write, so a refusal leaves no half record in the
  // project file.
  for (const std::string& n : nomi_)
    if (n.size() > static_cast<size_t>(LunghezzaMassimaNome)) return false;
  w.Int(GetCount());
  if (nomi_.empty()) return true;
  for (const std::string& n : nomi_) {
    w.Int(static_cast<int32_t>(n.size()));
    w.Bytes(n.data(), n.size());
  }
  // This order is the stored format, and Leggi fills the arrays in the same one. Values go array
  // by array: for two entries, both selected flags, then both ids, and so on.
  for (const auto* v : {&selezionato_, &id_, &risultati_, &riserva_})
    for (int32_t x : *v) w.Int(x);
  return true;
}

bool cElencoAccelerogrammi::Leggi(LettoreBinario& r) {
  // Each entry takes at least its length and its four ints.
  const int32_t n = r.Conteggio(4 + 4 * 4);
  // Everything is read into a local list and moved over only once the whole record proved good.
  // The folder and the queue of discarded ids are not part of the record and keep their values.
  cElencoAccelerogrammi letto;
  for (int32_t i = 0; i < n && r.Ok(); ++i) {
    const int32_t lunghezza = r.Conteggio(1, LunghezzaMassimaNome);
    std::string nome(static_cast<size_t>(lunghezza), '\0');
    r.Bytes(nome.data(), nome.size());
    // A bad name fails the reader, which ends this loop and makes the final check refuse the whole
    // list, not just this entry.
    if (!NomeAccelerogrammaValido(nome)) r.Fallisci();
    letto.nomi_.push_back(std::move(nome));
  }
  for (auto* v : {&letto.selezionato_, &letto.id_, &letto.risultati_, &letto.riserva_}) {
    v->resize(static_cast<size_t>(n));
    for (int32_t& x : *v) x = r.Int();
  }
  if (!r.Ok()) return false;
  nomi_ = std::move(letto.nomi_);
  selezionato_ = std::move(letto.selezionato_);
  id_ = std::move(letto.id_);
  risultati_ = std::move(letto.risultati_);
  riserva_ = std::move(letto.riserva_);
  return true;
}
