/*
 * Gives random access to one open plain file: `Apri` swaps the descriptor and records the length,
 * and `Leggi` fetches a range at an explicit offset, so no file position is shared between calls.
 */
#include "platform/FileInLettura.h"

#include <unistd.h>

#include <cerrno>

#include "platform/File.h"

FileInLettura::~FileInLettura() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileInLettura::Apri(const std::filesystem::path& percorso, std::string* errore) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = ApriDescrittoreComune(percorso, &motivo_, Collegamento::Seguito, &nonComune_, &n_);
  if (fd_ < 0) {
    n_ = 0;
    if (errore) *errore = motivo_;
    return false;
  }
  motivo_.clear();
  err_ = 0;
  return true;
}

bool FileInLettura::Leggi(size_t posizione, uint8_t* dest, size_t n) {
  if (fd_ < 0) return false;
  while (n > 0) {
    const ssize_t letti = ::pread(fd_, dest, n, static_cast<off_t>(posizione));
    if (letti < 0 && errno == EINTR) continue;
    if (letti < 0) err_ = errno;
    // Zero means the file ended before `n` bytes; `err_` is left alone.
    if (letti <= 0) return false;
    dest += letti;
    posizione += static_cast<size_t>(letti);
    n -= static_cast<size_t>(letti);
  }
  return true;
}
