#include "platform/File.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {

void Spiega(std::string* errore, const std::string& cosa, const fs::path& p, int err) {
  if (errore) *errore = cosa + " " + p.string() + ": " + MotivoErrore(err);
}

// The temporary file of a write to `destinazione`: a dot, the file's name, a
// dot and the six characters mkostemp fills in.
std::string ModelloTemporaneo(const fs::path& destinazione) { return "." + destinazione.filename().string() + "."; }


// The open file is still the one the path names (nobody removed or replaced it).
bool StessoFile(int fd, const fs::path& p) {
  struct stat a {}, b {};
  return ::fstat(fd, &a) == 0 && ::stat(p.c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a name is, not following it; 0 when it cannot be looked at.
mode_t TipoDellaVoce(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? st.st_mode & S_IFMT : 0;
}

// Removes the file unless somebody holds a lock on it; a file that was
// replaced meanwhile is left to whoever holds the new one. Only a plain file
// is ever a lock or a temporary: anything else is nobody's, and is not even
// opened (opening a device may act on it).
void RimuoviSeLibero(const fs::path& p) {
  if (TipoDellaVoce(p) != S_IFREG) return;
  const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return;
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && StessoFile(fd, p))
    ::unlink(p.c_str());
  ::close(fd);
}

// Temporary files that an earlier write of the same file left behind when it
// was killed: nobody will ever rename them. A write in progress, in this
// process or another, holds a lock on its temporary file: that one is left.
void RimuoviTemporaneiVecchi(const fs::path& cartella, const fs::path& destinazione) {
  std::error_code ec;
  std::vector<fs::path> vecchi;
  for (fs::directory_iterator i(cartella, ec), fine; !ec && i != fine; i.increment(ec))
    if (TemporaneoDi(i->path().filename().string(), destinazione) && i->is_regular_file(ec)) vecchi.push_back(i->path());
  RimuoviTemporaneiAbbandonati(vecchi);
}

}  // namespace

bool ChiaveTemporaneo(std::string_view chiave) {
  return chiave.size() == 6 && std::all_of(chiave.begin(), chiave.end(), [](char c) {
           return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
         });
}

bool TemporaneoDi(const std::string& nome, const fs::path& destinazione) {
  const std::string prefisso = ModelloTemporaneo(destinazione);
  return nome.starts_with(prefisso) && ChiaveTemporaneo(std::string_view(nome).substr(prefisso.size()));
}

std::string MotivoErrore(int err) {
  switch (err) {
    case ENOENT: return "file o cartella inesistente";
    case EACCES:
    case EPERM: return "permesso negato";
    case ENOSPC: return "spazio esaurito sul disco";
    case EROFS: return "disco in sola lettura";
    case EISDIR: return "è una cartella";
    case ENOTDIR: return "una parte del percorso non è una cartella";
    case ENAMETOOLONG: return "percorso troppo lungo";
    case EIO: return "errore di lettura o scrittura del disco";
    case EFBIG: return "file troppo grande";
    case EDQUOT: return "quota di spazio su disco esaurita";
    case EBUSY:
    case ETXTBSY: return "file in uso";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case ENOMEM: return "memoria insufficiente";
    case EEXIST: return "il file esiste già";
    case ELOOP: return "troppi collegamenti simbolici nel percorso";
    case EINVAL: return "nome o operazione non valida";
    default: return "errore di sistema n. " + std::to_string(err);
  }
}

fs::path CartellaDi(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Makes the rename itself durable: without it a power cut may bring back a
// folder that holds neither the old file nor the new one.
bool SincronizzaCartella(const fs::path& cartella, std::string* errore) {
  const int fd = ::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  int err = fd < 0 ? errno : ::fsync(fd) != 0 ? errno : 0;
  if (fd >= 0) ::close(fd);
  // A file system that keeps no flush of folders has nothing more to write.
  if (fd >= 0 && (err == EINVAL || err == EROFS)) err = 0;
  if (err) Spiega(errore, "Impossibile registrare sul disco i cambiamenti della cartella", cartella, err);
  return err == 0;
}

bool SincronizzaFile(const fs::path& file, std::string* errore) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  const int err = fd < 0 ? errno : ::fsync(fd) != 0 ? errno : 0;
  if (fd >= 0) ::close(fd);
  if (err) Spiega(errore, "Impossibile scrivere il file", file, err);
  return err == 0;
}

void RimuoviTemporaneiAbbandonati(const std::vector<fs::path>& file) {
  for (const fs::path& p : file) RimuoviSeLibero(p);
}

std::chrono::milliseconds AttesaMassimaBlocco{5000};

namespace {

using Orologio = std::chrono::steady_clock;

std::string NonBloccabile(const fs::path& p, const std::string& motivo) {
  return "Impossibile bloccare il file " + p.string() + ": " + motivo;
}

// The kind of file that an open's failure tells, 0 for none: only a link
// gives ELOOP (with O_NOFOLLOW), only a socket or a device ENXIO or ENODEV
// (either is told as any kind but a link or a folder is).
mode_t TipoDallErrore(int err) { return err == ELOOP ? S_IFLNK : err == ENXIO || err == ENODEV ? S_IFSOCK : 0; }

// Why a file that is not a plain file cannot stand where only one may.
std::string MotivoNonComune(mode_t tipo) {
  switch (tipo) {
    case S_IFLNK: return "è un collegamento simbolico";
    case S_IFDIR: return MotivoErrore(EISDIR);
    default: return "non è un file comune";
  }
}

// The lock file, created when missing; read-only when it cannot be written,
// as flock needs no more. Only a plain file will do: a folder or a symbolic
// link there would leave the lock untaken. Anything else is refused as it
// is seen, before any open: a device would be opened for writing.
int ApriFileBlocco(const fs::path& p, std::string* motivo) {
  if (const mode_t tipo = TipoDellaVoce(p); tipo != 0 && tipo != S_IFREG) {
    *motivo = NonBloccabile(p, MotivoNonComune(tipo));
    return -1;
  }
  constexpr int modo = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  int fd = ::open(p.c_str(), O_RDWR | O_CREAT | modo, 0666);
  int err = errno;
  if (fd < 0 && (err == EACCES || err == EPERM || err == EROFS)) {
    fd = ::open(p.c_str(), O_RDONLY | modo);
    // A file that is missing could not be created: that is the reason.
    if (fd < 0 && errno != ENOENT) err = errno;
  }
  // What stands there now, should the name have changed since the look.
  struct stat st {};
  if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    err = st.st_mode == 0 ? errno : 0;
    ::close(fd);
    fd = -1;
  }
  if (fd < 0) {
    const mode_t tipo = st.st_mode != 0 ? st.st_mode & S_IFMT : TipoDallErrore(err);
    *motivo = NonBloccabile(p, tipo ? MotivoNonComune(tipo) : MotivoErrore(err));
    return -1;
  }
  // A file left by a killed save stays: everybody must be able to open it.
  if (st.st_uid == ::geteuid() && (st.st_mode & 0444) != 0444) ::fchmod(fd, (st.st_mode & 07777) | 0444);
  return fd;
}

// A wait for a lock, shared by the one who waits and the thread that blocks.
struct Attesa {
  std::mutex m;
  std::condition_variable cv;
  bool finita = false;
  int esito = 0;
};

// Takes the lock, waiting until `fine`: 0 or flock's error (EWOULDBLOCK when
// the time ran out). The wait is a blocking flock, which a holder letting go
// wakes at once (a waiter that polled would lose the lock, time after time,
// to a holder that takes it again at once), on a thread of its own with a
// descriptor of the same open file: a wait that runs out leaves the thread
// behind, to let the lock go should it ever get it.
int PrendiEntro(int fd, int operazione, Orologio::time_point fine) {
  int err;
  while ((err = ::flock(fd, operazione | LOCK_NB) != 0 ? errno : 0) == EINTR) {
  }
  if (err != EWOULDBLOCK || Orologio::now() >= fine) return err;
  // Close-on-exec, as every descriptor of ours: a program started meanwhile
  // would hold the lock after our wait has ended.
  const int copia = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (copia < 0) return errno;
  auto attesa = std::make_shared<Attesa>();
  try {
    std::thread([attesa, copia, operazione] {
      int e;
      while ((e = ::flock(copia, operazione) != 0 ? errno : 0) == EINTR) {
      }
      // The lock stays with the other descriptor, if that is still open.
      ::close(copia);
      const std::lock_guard<std::mutex> g(attesa->m);
      attesa->esito = e;
      attesa->finita = true;
      attesa->cv.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    ::close(copia);
    return ENOMEM;
  }
  std::unique_lock<std::mutex> g(attesa->m);
  return attesa->cv.wait_until(g, fine, [&] { return attesa->finita; }) ? attesa->esito : EWOULDBLOCK;
}

}  // namespace

BloccoFile::BloccoFile(fs::path file, ModoBlocco modo) : file_(std::move(file)), modo_(modo) {
  const Orologio::time_point fine = Orologio::now() + AttesaMassimaBlocco;
  const int operazione = modo == ModoBlocco::Esclusivo ? LOCK_EX : LOCK_SH;
  // Each lost race (the file removed by the holder as it let go, then taken
  // by another) is tried again while the wait lasts: a count of tries would
  // give up at once against a program that saves again and again.
  for (bool prima = true; prima || Orologio::now() < fine; prima = false) {
    const int fd = ApriFileBlocco(file_, &motivo_);
    // A lock not taken leaves no file behind that nobody holds (in a folder
    // made for a save that fails, it would keep the folder from going).
    if (fd < 0) {
      RimuoviSeLibero(file_);
      return;
    }
    const int err = PrendiEntro(fd, operazione, fine);
    // The holder before us removed the file as it let go: ours is no longer
    // the one the others lock.
    if (err == 0 && StessoFile(fd, file_)) {
      fd_ = fd;
      esito_ = Esito::Preso;
      return;
    }
    ::close(fd);
    if (err == EWOULDBLOCK) break;
    if (err != 0) {
      // A file system that keeps no locks at all, told apart from a lock
      // that another holder has.
      const bool senzaBlocchi = err == ENOLCK || err == EOPNOTSUPP || err == ENOSYS;
      // A file opened read-only where locks need it writable (NFS).
      motivo_ = NonBloccabile(file_, senzaBlocchi   ? "il file system della cartella non permette di bloccare i file"
                                     : err == EBADF ? MotivoErrore(EACCES)
                                                    : MotivoErrore(err));
      RimuoviSeLibero(file_);
      return;
    }
  }
  esito_ = Esito::Occupato;
  motivo_ = "Il file " + file_.string() + " è bloccato da un altro programma";
}

void BloccoFile::Rilascia() {
  if (fd_ < 0) return;
  if (modo_ == ModoBlocco::Esclusivo) {
    // Removed while still held, so that nobody locks a file that is going
    // away without noticing it.
    ::unlink(file_.c_str());
    ::close(fd_);
  } else {
    // Another reader may still hold it: it goes only when nobody does.
    ::close(fd_);
    RimuoviSeLibero(file_);
  }
  fd_ = -1;
}

bool LeggiFile(const fs::path& percorso, std::vector<uint8_t>& dati, std::string* errore) {
  dati.clear();
  FILE* f = std::fopen(percorso.c_str(), "rbe");
  if (!f) {
    Spiega(errore, "Impossibile aprire il file", percorso, errno);
    return false;
  }
  // The size the file has now, read in one go; a file that grows meanwhile is
  // read on to its end all the same.
  struct stat st {};
  if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    dati.resize(static_cast<size_t>(st.st_size) + 1);
  size_t letti = 0;
  for (;;) {
    if (letti == dati.size()) dati.resize(std::max<size_t>(2 * dati.size(), 65536));
    const size_t n = std::fread(dati.data() + letti, 1, dati.size() - letti, f);
    letti += n;
    if (n == 0) break;
  }
  dati.resize(letti);
  const bool ok = !std::ferror(f);
  const int err = errno;
  std::fclose(f);
  if (!ok) Spiega(errore, "Errore di lettura del file", percorso, err);
  return ok;
}

namespace {

// The descriptor of a plain file; -1 with the reason in `errore` (and, in
// `nonComune`, whether the file is of another kind or too large) otherwise.
// `dimensione` gets its size. The kind is told by the name before any open:
// opening a pipe would wait for a writer, opening a device may act on it
// (a tape rewinds, a terminal becomes ours), and a socket cannot be opened
// at all. The open itself waits for nothing and follows no link where links
// are refused; what it opened is looked at again, should the name have
// changed kind in between.
int ApriComune(const fs::path& percorso, std::string* errore, size_t massimo, bool* nonComune, size_t* dimensione,
               Collegamento collegamento) {
  if (nonComune) *nonComune = false;
  const bool segui = collegamento == Collegamento::Seguito;
  const auto rifiuta = [&](const char* cosa, const std::string& motivo, bool tipo) {
    if (nonComune) *nonComune = tipo;
    if (errore) *errore = std::string(cosa) + " " + percorso.string() + ": " + motivo;
    return -1;
  };
  const auto rifiutaTipo = [&](mode_t tipo) {
    return rifiuta(tipo == S_IFLNK ? "Impossibile aprire il file" : "Impossibile leggere il file",
                   MotivoNonComune(tipo), true);
  };
  struct stat st {};
  if ((segui ? ::stat(percorso.c_str(), &st) : ::lstat(percorso.c_str(), &st)) != 0)
    return rifiuta("Impossibile aprire il file", MotivoErrore(errno), false);
  if (!S_ISREG(st.st_mode)) return rifiutaTipo(st.st_mode & S_IFMT);
  const int fd =
      ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | (segui ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    const int err = errno;
    if (const mode_t tipo = TipoDallErrore(err)) return rifiutaTipo(tipo);
    return rifiuta("Impossibile aprire il file", MotivoErrore(err), false);
  }
  std::string motivo;
  bool tipo = false;  // refused for its kind or its size
  if (::fstat(fd, &st) != 0) motivo = MotivoErrore(errno);
  else if ((tipo = !S_ISREG(st.st_mode))) motivo = MotivoNonComune(st.st_mode & S_IFMT);
  else if ((tipo = static_cast<uint64_t>(st.st_size) > massimo)) motivo = MotivoErrore(EFBIG);
  // Reads of a plain file never wait; the flag goes all the same, so that
  // nothing downstream meets an EAGAIN it does not expect.
  if (motivo.empty()) {
    const int flag = ::fcntl(fd, F_GETFL);
    if (flag < 0 || ::fcntl(fd, F_SETFL, flag & ~O_NONBLOCK) != 0) motivo = MotivoErrore(errno);
  }
  if (!motivo.empty()) {
    ::close(fd);
    return rifiuta("Impossibile leggere il file", motivo, tipo);
  }
  *dimensione = static_cast<size_t>(st.st_size);
  return fd;
}

}  // namespace

int ApriDescrittoreComune(const fs::path& percorso, std::string* errore, Collegamento collegamento, bool* nonComune,
                          size_t* dimensione) {
  size_t n = 0;
  return ApriComune(percorso, errore, SIZE_MAX, nonComune, dimensione ? dimensione : &n, collegamento);
}

FILE* ApriFileComune(const fs::path& percorso, std::string* errore, Collegamento collegamento) {
  size_t dimensione = 0;
  const int fd = ApriComune(percorso, errore, SIZE_MAX, nullptr, &dimensione, collegamento);
  if (fd < 0) return nullptr;
  FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    Spiega(errore, "Impossibile aprire il file", percorso, errno);
    ::close(fd);
  }
  return f;
}

bool LeggiFileComune(const fs::path& percorso, std::vector<uint8_t>& dati, std::string* errore, size_t massimo,
                     bool* nonComune, Collegamento collegamento) {
  dati.clear();
  size_t dimensione = 0;
  const int fd = ApriComune(percorso, errore, massimo, nonComune, &dimensione, collegamento);
  if (fd < 0) return false;
  dati.resize(dimensione);
  size_t letti = 0;
  int err = 0;
  // A file that grows meanwhile is read to the size it had, plus what fits under the limit.
  while (true) {
    if (letti == dati.size()) {
      if (dati.size() >= massimo) break;
      dati.resize(std::min<size_t>(massimo, std::max<size_t>(2 * dati.size(), 4096)));
    }
    const ssize_t n = ::read(fd, dati.data() + letti, dati.size() - letti);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    letti += static_cast<size_t>(n);
  }
  ::close(fd);
  dati.resize(letti);
  if (err) Spiega(errore, "Errore di lettura del file", percorso, err);
  return err == 0;
}

namespace {

// Reads the open file to its end and closes it: as the vector form, the size
// the file has now, one byte more so that the end shows at once, and on to
// the end should the file grow meanwhile. On failure `dati` stays empty.
bool LeggiFinoInFondo(FILE* f, const fs::path& percorso, std::unique_ptr<uint8_t[]>& dati, size_t& n,
                      std::string* errore) {
  struct stat st {};
  size_t spazio = 0;
  if (::fstat(fileno(f), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
    spazio = static_cast<size_t>(st.st_size) + 1;
  std::unique_ptr<uint8_t[]> b = spazio ? std::make_unique_for_overwrite<uint8_t[]>(spazio) : nullptr;
  size_t letti = 0;
  for (;;) {
    if (letti == spazio) {
      const size_t nuovo = std::max<size_t>(2 * spazio, 65536);
      auto altro = std::make_unique_for_overwrite<uint8_t[]>(nuovo);
      if (letti) std::memcpy(altro.get(), b.get(), letti);
      b = std::move(altro);
      spazio = nuovo;
    }
    const size_t letto = std::fread(b.get() + letti, 1, spazio - letti, f);
    letti += letto;
    if (letto == 0) break;
  }
  const bool ok = !std::ferror(f);
  const int err = errno;
  std::fclose(f);
  if (!ok) {
    Spiega(errore, "Errore di lettura del file", percorso, err);
    return false;
  }
  dati = std::move(b);
  n = letti;
  return true;
}

}  // namespace

bool LeggiFile(const fs::path& percorso, ByteFile& dati, std::string* errore) {
  dati.dati_.reset();
  dati.n_ = 0;
  FILE* f = std::fopen(percorso.c_str(), "rbe");
  if (!f) {
    Spiega(errore, "Impossibile aprire il file", percorso, errno);
    return false;
  }
  return LeggiFinoInFondo(f, percorso, dati.dati_, dati.n_, errore);
}

bool LeggiFileComune(const fs::path& percorso, ByteFile& dati, std::string* errore, bool* nonComune) {
  dati.dati_.reset();
  dati.n_ = 0;
  size_t dimensione = 0;
  const int fd = ApriComune(percorso, errore, SIZE_MAX, nonComune, &dimensione, Collegamento::Rifiutato);
  if (fd < 0) return false;
  FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    Spiega(errore, "Impossibile aprire il file", percorso, errno);
    ::close(fd);
    return false;
  }
  return LeggiFinoInFondo(f, percorso, dati.dati_, dati.n_, errore);
}

FileSostitutivo::FileSostitutivo(fs::path destinazione) : destinazione_(std::move(destinazione)) {}

FileSostitutivo::~FileSostitutivo() { Annulla(); }

bool FileSostitutivo::Apri(std::string* errore) {
  Annulla();
  const fs::path cartella = CartellaDi(destinazione_);
  RimuoviTemporaneiVecchi(cartella, destinazione_);
  std::string modello;
  int fd = -1;
  // Locked for the whole write, so that the clean-up of another write leaves
  // it alone. A clean-up that took the file in the instant before the lock
  // has removed it: then another name is drawn.
  for (int tentativo = 0; fd < 0 && tentativo < 8; ++tentativo) {
    modello = (cartella / (ModelloTemporaneo(destinazione_) + "XXXXXX")).string();
    fd = mkostemp(modello.data(), O_CLOEXEC);
    if (fd < 0) {
      Spiega(errore, "Impossibile scrivere il file", destinazione_, errno);
      return false;
    }
    if (::flock(fd, LOCK_EX) != 0) {
      ::close(fd);
      ::unlink(modello.c_str());
      fd = -1;
    } else if (!StessoFile(fd, modello)) {
      ::close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    Spiega(errore, "Impossibile scrivere il file", destinazione_, EBUSY);
    return false;
  }
  // The lock lives as long as one descriptor of the file is open: this one
  // keeps it past the close that precedes the rename.
  blocco_ = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (blocco_ < 0) {
    const int err = errno;
    ::close(fd);
    ::unlink(modello.c_str());
    Spiega(errore, "Impossibile scrivere il file", destinazione_, err);
    return false;
  }
  // mkostemp creates the file readable by the owner only; give it the usual mode.
  const mode_t maschera = umask(0);
  umask(maschera);
  fchmod(fd, 0666 & ~maschera);
  file_ = fdopen(fd, "wb");
  if (!file_) {
    const int err = errno;
    ::close(fd);
    ::unlink(modello.c_str());
    Spiega(errore, "Impossibile scrivere il file", destinazione_, err);
    return false;
  }
  temporaneo_ = modello;
  return true;
}

void FileSostitutivo::Sblocca() {
  if (blocco_ >= 0) ::close(blocco_);
  blocco_ = -1;
}

bool FileSostitutivo::Chiudi(bool scritto, std::string* errore) {
  if (!file_) return !temporaneo_.empty();
  int err = scritto ? 0 : (errno ? errno : EIO);
  if (!err && (std::fflush(file_) != 0 || std::ferror(file_))) err = errno ? errno : EIO;
  if (!err && ::fsync(fileno(file_)) != 0) err = errno;
  if (std::fclose(file_) != 0 && !err) err = errno;
  file_ = nullptr;
  if (err) {
    Annulla();
    Spiega(errore, "Impossibile scrivere il file", destinazione_, err);
    return false;
  }
  return true;
}

bool FileSostitutivo::Rinomina(std::string* errore) {
  if (file_ || temporaneo_.empty()) return false;
  if (RinominaOConserva(errore)) return true;
  Annulla();
  return false;
}

bool FileSostitutivo::RinominaOConserva(std::string* errore) {
  if (file_ || temporaneo_.empty()) return false;
  if (std::rename(temporaneo_.c_str(), destinazione_.c_str()) != 0) {
    Spiega(errore, "Impossibile scrivere il file", destinazione_, errno);
    return false;
  }
  temporaneo_.clear();
  Sblocca();
  SincronizzaCartella(CartellaDi(destinazione_));
  return true;
}

bool FileSostitutivo::Conferma(bool scritto, std::string* errore) {
  if (!file_) return false;
  return Chiudi(scritto, errore) && Rinomina(errore);
}

void FileSostitutivo::Abbandona() {
  if (file_) std::fclose(file_);
  file_ = nullptr;
  temporaneo_.clear();
  Sblocca();
}

void FileSostitutivo::Annulla() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temporaneo_.empty()) {
    ::unlink(temporaneo_.c_str());
    temporaneo_.clear();
  }
  Sblocca();
}

bool ScriviFileAtomico(const fs::path& percorso, const void* dati, size_t n, std::string* errore) {
  FileSostitutivo f(percorso);
  if (!f.Apri(errore)) return false;
  const bool scritto = n == 0 || std::fwrite(dati, 1, n, f.File()) == n;
  return f.Conferma(scritto, errore);
}

namespace {

ImprontaFile Impronta(const struct stat& st) {
  const auto ns = [](const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; };
  return {.presente = true,
          .dispositivo = static_cast<uint64_t>(st.st_dev),
          .inode = static_cast<uint64_t>(st.st_ino),
          .dimensione = static_cast<int64_t>(st.st_size),
          .modificato = ns(st.st_mtim),
          .cambiato = ns(st.st_ctim),
          .modo = static_cast<uint32_t>(st.st_mode),
          .proprietario = static_cast<uint32_t>(st.st_uid),
          .collegamenti = static_cast<uint64_t>(st.st_nlink)};
}

// A name that is not there, or whose folder is not, is no file; any other
// failure leaves the file unknown.
ImprontaFile Mancante(int err) { return {.errore = err == ENOENT || err == ENOTDIR ? 0 : err}; }

ImprontaFile Esamina(const fs::path& percorso, int (*esame)(const char*, struct stat*)) {
  struct stat st {};
  if (esame(percorso.c_str(), &st) != 0) return Mancante(errno);
  return Impronta(st);
}

}  // namespace

bool StessoFile(const fs::path& a, const fs::path& b) {
  std::error_code ec;
  const bool stesso = fs::equivalent(a, b, ec);
  return ec ? a.lexically_normal() == b.lexically_normal() : stesso;
}

bool ImprontaFile::FileComune() const { return presente && S_ISREG(modo); }
bool ImprontaFile::Cartella() const { return presente && S_ISDIR(modo); }
bool ImprontaFile::Collegamento() const { return presente && S_ISLNK(modo); }

ImprontaFile ImprontaDelFile(const fs::path& percorso) { return Esamina(percorso, ::stat); }

ImprontaFile ImprontaDellaVoce(const fs::path& percorso) { return Esamina(percorso, ::lstat); }
