#pragma once
// Whole-file reading and safe writing. A file is written to a temporary file
// in the same folder, flushed to disk and renamed over the old one, and the
// folder is synced, so a failed write or a power cut leaves the old file or
// the new one, whole. The temporary files of earlier writes of the same file
// that were killed midway are removed at the next write; a write in progress
// locks its temporary file, so another write never removes it.
#include <chrono>
#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The reason of a failed system call, in Italian: a text of its own for the
// common ones, the system's error number for the rest.
std::string MotivoErrore(int err);

// Reads the whole file; on failure returns false and says why in `errore` (Italian).
bool LeggiFile(const std::filesystem::path& percorso, std::vector<uint8_t>& dati, std::string* errore = nullptr);

// How the readers of plain files take a symbolic link in the file's place:
// refused where only the program writes the file (a project's list, a save's
// journal, a side file of the project, which may all come from anywhere);
// followed to the file it leads to where the user chose the name (the
// project itself, a file to import).
enum class Collegamento { Rifiutato, Seguito };
// As `LeggiFile`, for files that only a plain file may stand for: a pipe, a
// socket, a device, a folder, a symbolic link where links are refused or a
// file larger than `massimo` is refused at once, with the reason ("non è un
// file comune" for the pipe, the socket and the device), and nothing waits
// on it. The kind is told by the name before any open, so that no pipe or
// device is ever opened.
// `nonComune`, if given, tells a refusal for the kind or size of the file
// from a failure to read it.
bool LeggiFileComune(const std::filesystem::path& percorso, std::vector<uint8_t>& dati, std::string* errore = nullptr,
                     size_t massimo = SIZE_MAX, bool* nonComune = nullptr,
                     Collegamento collegamento = Collegamento::Rifiutato);
// Opens for reading a file that only a plain file may stand for (a side file
// of the project), as `LeggiFileComune` does; null, with the reason, when it
// cannot or may not be opened.
FILE* ApriFileComune(const std::filesystem::path& percorso, std::string* errore = nullptr,
                     Collegamento collegamento = Collegamento::Rifiutato);
// The same for a reader of its own: the descriptor (reads on it wait as on
// any plain file), -1 with the reason otherwise; `dimensione` gets the size.
int ApriDescrittoreComune(const std::filesystem::path& percorso, std::string* errore, Collegamento collegamento,
                          bool* nonComune = nullptr, size_t* dimensione = nullptr);

// The bytes of a whole file, for readers that only parse them: the memory is
// not cleared before the file fills it, which for a large file costs as much
// as the read itself.
class ByteFile {
public:
  const uint8_t* data() const { return dati_.get(); }
  size_t size() const { return n_; }

private:
  friend bool LeggiFile(const std::filesystem::path&, ByteFile&, std::string*);
  friend bool LeggiFileComune(const std::filesystem::path&, ByteFile&, std::string*, bool*);
  std::unique_ptr<uint8_t[]> dati_;
  size_t n_ = 0;
};
bool LeggiFile(const std::filesystem::path& percorso, ByteFile& dati, std::string* errore = nullptr);
// As the vector form of `LeggiFileComune`, with links refused.
bool LeggiFileComune(const std::filesystem::path& percorso, ByteFile& dati, std::string* errore = nullptr,
                     bool* nonComune = nullptr);

// The six characters that end the name of a temporary file (as mkostemp
// draws them), and whether `nome` is the name of a temporary of a write of
// `destinazione`: a dot, its name, a dot and those six characters.
bool ChiaveTemporaneo(std::string_view chiave);
bool TemporaneoDi(const std::string& nome, const std::filesystem::path& destinazione);

// Replaces the file with the bytes; on failure the old file is left as it was.
bool ScriviFileAtomico(const std::filesystem::path& percorso, const void* dati, size_t n,
                       std::string* errore = nullptr);
// A file written beside its destination and put in its place only when it is
// complete: for writers that stream (the DXF export). Destroyed or abandoned
// before `Conferma`, it removes its temporary file and the destination stays
// as it was.
class FileSostitutivo {
public:
  explicit FileSostitutivo(std::filesystem::path destinazione);
  ~FileSostitutivo();
  FileSostitutivo(const FileSostitutivo&) = delete;
  FileSostitutivo& operator=(const FileSostitutivo&) = delete;

  // Creates the temporary file in the destination's folder; false, with the
  // reason in `errore`, when it cannot.
  bool Apri(std::string* errore = nullptr);
  FILE* File() const { return file_; }
  const std::filesystem::path& Destinazione() const { return destinazione_; }
  // Flushes to disk and renames over the destination. False (the temporary
  // removed, the destination untouched) when `scritto` is false or any step fails.
  bool Conferma(bool scritto, std::string* errore = nullptr);
  // The two halves of `Conferma`, for writers that replace several files
  // together: the temporary file flushed to disk and closed (still locked and
  // removed by `Annulla`), then renamed.
  bool Chiudi(bool scritto, std::string* errore = nullptr);
  bool Rinomina(std::string* errore = nullptr);
  // As `Rinomina`, but a temporary that cannot be renamed stays where it is
  // (locked until `Annulla` or `Abbandona`), for a journal that names it.
  bool RinominaOConserva(std::string* errore = nullptr);
  // The path of the temporary file, empty when there is none.
  const std::string& Temporaneo() const { return temporaneo_; }
  void Annulla();
  // Leaves the temporary file where it is, as a killed process would.
  void Abbandona();

private:
  std::filesystem::path destinazione_;
  std::string temporaneo_;
  FILE* file_ = nullptr;
  int blocco_ = -1;  // holds the lock on the temporary file until it is renamed or removed

  void Sblocca();
};

// A lock held through a lock file, for work that several processes must do
// one at a time (the saves of one project, exclusive) or that must not
// overlap that work (the reads of a project, shared). The constructor waits
// at most `AttesaMassimaBlocco` for the lock, creating the file when missing
// and opening it read-only when it cannot be written (another user's); an
// exclusive holder removes the file as it lets go, the last shared one when
// nobody else holds it, and a taker that got the lock of a file removed
// meanwhile takes the lock of the new one.
enum class ModoBlocco { Esclusivo, Condiviso };
class BloccoFile {
public:
  enum class Esito {
    Preso,
    Occupato,    // another holder kept it past the longest wait
    Impossibile  // the file cannot be opened or locked, or the file system keeps no locks, or what stands
                 // there is no plain file (a link, a folder, a pipe, a device: never opened) (`Motivo` says why)
  };
  explicit BloccoFile(std::filesystem::path file, ModoBlocco modo = ModoBlocco::Esclusivo);
  ~BloccoFile() { Rilascia(); }
  BloccoFile(const BloccoFile&) = delete;
  BloccoFile& operator=(const BloccoFile&) = delete;

  bool Preso() const { return fd_ >= 0; }
  Esito Stato() const { return esito_; }
  // Why the lock was not taken, in Italian; empty when it was.
  const std::string& Motivo() const { return motivo_; }
  void Rilascia();

private:
  std::filesystem::path file_;
  ModoBlocco modo_;
  int fd_ = -1;
  Esito esito_ = Esito::Impossibile;
  std::string motivo_;
};
// The longest a `BloccoFile` waits for another holder: a holder that stopped
// must not freeze the window that waits. Tests shorten it.
extern std::chrono::milliseconds AttesaMassimaBlocco;

// Removes the temporary files of `FileSostitutivo` writes among `file` that no
// write holds any more (their process was killed), leaving those in progress.
// What is not a plain file is nobody's temporary: it is left, unopened.
void RimuoviTemporaneiAbbandonati(const std::vector<std::filesystem::path>& file);

// What tells one state of a file from another: the file itself (device and
// inode), its size and its times to the nanosecond. A file replaced (even by
// the same bytes), removed or written between two looks gives two that differ.
struct ImprontaFile {
  bool presente = false;
  uint64_t dispositivo = 0, inode = 0;
  int64_t dimensione = 0, modificato = 0, cambiato = 0;  // the times in nanoseconds
  uint32_t modo = 0, proprietario = 0;                   // the kind and permissions, the owner's user ID
  uint64_t collegamenti = 0;                             // the names the file has
  // Why the file could not be looked at, for any reason but its absence (an
  // input/output error, a permission): then nothing is known of it.
  int errore = 0;
  bool operator==(const ImprontaFile&) const = default;
  bool FileComune() const;
  bool Cartella() const;
  bool Collegamento() const;  // a symbolic link (only from ImprontaDellaVoce)
};
ImprontaFile ImprontaDelFile(const std::filesystem::path& percorso);
// The same of the name itself: a symbolic link is told as such, not followed.
ImprontaFile ImprontaDellaVoce(const std::filesystem::path& percorso);

// Two names of one file; by their text where either is not there.
bool StessoFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The folder that holds `file`: its parent, or "." for a bare name (not
// model/Cartelle.h's `CartellaDelFile`, which gives "" there and ends in a
// separator).
std::filesystem::path CartellaDi(const std::filesystem::path& file);

// Makes renames in the folder durable. False, with the reason in `errore`,
// when the folder cannot be opened or its flush fails (then what was renamed
// there may not survive a power cut). A file system that keeps no flush of
// folders (EINVAL, as /proc; EROFS) counts as flushed: it has nothing to write.
bool SincronizzaCartella(const std::filesystem::path& cartella, std::string* errore = nullptr);
// Flushes a file written by other means (a copy) to disk; false, with the
// reason in `errore`, when it cannot be.
bool SincronizzaFile(const std::filesystem::path& file, std::string* errore = nullptr);

inline bool ScriviFileAtomico(const std::filesystem::path& percorso, const std::vector<uint8_t>& dati,
                              std::string* errore = nullptr) {
  return ScriviFileAtomico(percorso, dati.data(), dati.size(), errore);
}
