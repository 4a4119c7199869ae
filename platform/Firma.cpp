/*
 * Signs bytes with their count and 64-bit XXH3 digest, in memory or from a file, and turns that
 * pair into text and back. The file functions feed blocks to a streaming state, which gives the
 * same digest as hashing the same bytes in one call, so both kinds of signature compare. They set
 * `firma` only on success.
 */
#include "platform/Firma.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <xxhash.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <memory>

#include "platform/File.h"

namespace fs = std::filesystem;

namespace {

// Large enough that the system calls cost nothing beside the bytes.
constexpr size_t Blocco = size_t{1} << 20;

// Copying is deleted because two owners would free one state twice.
struct Stato {
  XXH3_state_t* s = XXH3_createState();
  Stato() { XXH3_64bits_reset(s); }
  ~Stato() { XXH3_freeState(s); }
  Stato(const Stato&) = delete;
  Stato& operator=(const Stato&) = delete;
};

// Reads up to `n` bytes, retrying an interrupted call: the count, or -1.
ssize_t Leggi(int fd, uint8_t* b, size_t n) {
  for (;;) {
    const ssize_t r = ::read(fd, b, n);
    if (r >= 0 || errno != EINTR) return r;
  }
}

// Writes all `n` bytes: 0, or the error (a write that takes nothing is out of space).
int ScriviTutto(int fd, const uint8_t* b, size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, b, n);
    if (w < 0 && errno == EINTR) continue;
    if (w < 0) return errno;
    if (w == 0) return ENOSPC;
    b += w;
    n -= static_cast<size_t>(w);
  }
  return 0;
}

}  // namespace

std::string FirmaContenuto::Testo() const {
  char d[17];
  // Zero padding keeps the digest at 16 digits: size 10 and digest 255 give "10:00000000000000ff".
  std::snprintf(d, sizeof d, "%016llx", static_cast<unsigned long long>(digest));
  return std::to_string(dimensione) + ":" + d;
}

bool FirmaContenuto::DaTesto(std::string_view testo, FirmaContenuto& f) {
  const size_t due = testo.find(':');
  // The largest 64-bit number has 20 decimal digits, and exactly 16 characters must follow the
  // colon.
  if (due == std::string_view::npos || due == 0 || due > 20 || testo.size() - due - 1 != 16) return false;
  const char* inizio = testo.data();
  auto [fine, err] = std::from_chars(inizio, inizio + due, f.dimensione);
  if (err != std::errc() || fine != inizio + due) return false;
  const char* h = inizio + due + 1;
  // `from_chars` would also take capital letters, which `Testo` never writes.
  for (const char* c = h; c < h + 16; ++c)
    if (!((*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'f'))) return false;
  auto [fineH, errH] = std::from_chars(h, h + 16, f.digest, 16);
  return errH == std::errc() && fineH == h + 16;
}

FirmaContenuto FirmaDi(const void* dati, size_t n) { return {n, XXH3_64bits(dati, n)}; }

bool FirmaDelFile(const fs::path& percorso, FirmaContenuto& firma, std::string* errore) {
  const int fd = ApriDescrittoreComune(percorso, errore, Collegamento::Rifiutato);
  if (fd < 0) return false;
  Stato s;
  const auto b = std::make_unique_for_overwrite<uint8_t[]>(Blocco);
  uint64_t n = 0;
  ssize_t r;
  while ((r = Leggi(fd, b.get(), Blocco)) > 0) {
    XXH3_64bits_update(s.s, b.get(), static_cast<size_t>(r));
    n += static_cast<uint64_t>(r);
  }
  // Saved before `close`, which may change `errno`.
  const int err = r < 0 ? errno : 0;
  ::close(fd);
  if (err) {
    if (errore) *errore = "Errore di lettura del file " + percorso.string() + ": " + MotivoErrore(err);
    return false;
  }
  firma = {n, XXH3_64bits_digest(s.s)};
  return true;
}

// Returns 0 or an `errno` value. The copy is not flushed to disk here; `SincronizzaFile` does
// that.
int CopiaFirmata(const fs::path& da, const fs::path& a, FirmaContenuto& firma) {
  bool nonComune = false;
  const int sorgente = ApriDescrittoreComune(da, nullptr, Collegamento::Rifiutato, &nonComune);
  // EIO stands in for an `errno` of zero, so that a failure is never returned as success.
  if (sorgente < 0) return nonComune ? EINVAL : errno ? errno : EIO;
  int err = 0;
  struct stat st {};
  ::fstat(sorgente, &st);
  // O_EXCL refuses a name already taken, so the `unlink` below only follows a file created here.
  // The owner can always read and write the copy: a source of mode 0444 asks for 0644, less the
  // umask.
  const int destinazione =
      ::open(a.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, (st.st_mode & 07777) | 0600);
  if (destinazione < 0) {
    err = errno;
    ::close(sorgente);
    return err;
  }
  Stato s;
  const auto b = std::make_unique_for_overwrite<uint8_t[]>(Blocco);
  uint64_t n = 0;
  for (;;) {
    const ssize_t r = Leggi(sorgente, b.get(), Blocco);
    if (r < 0) err = errno;
    if (r <= 0) break;
    XXH3_64bits_update(s.s, b.get(), static_cast<size_t>(r));
    n += static_cast<uint64_t>(r);
    if (const int scrittura = ScriviTutto(destinazione, b.get(), static_cast<size_t>(r))) {
      err = scrittura;
      break;
    }
  }
  // Some file systems report a failed write only at `close`; an earlier error is kept, being the
  // first cause.
  if (::close(destinazione) != 0 && !err) err = errno;
  ::close(sorgente);
  if (err) {
    ::unlink(a.c_str());
    return err;
  }
  firma = {n, XXH3_64bits_digest(s.s)};
  return 0;
}
