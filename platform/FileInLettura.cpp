#include "platform/FileInLettura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/File.h"

FileInLettura::~FileInLettura() {
  if (fd_ >= 0) ::close(fd_);
}

bool FileInLettura::Apri(const std::filesystem::path& percorso, std::string* errore) {
  const int fd = ::open(percorso.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errore) *errore = "Impossibile aprire il file " + percorso.string() + ": " + MotivoErrore(errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    fd_ = fd;
    n_ = static_cast<size_t>(st.st_size);
    return true;
  }
  ::close(fd);
  if (!LeggiFile(percorso, interi_, errore)) return false;
  n_ = interi_.size();
  return true;
}

bool FileInLettura::Leggi(size_t posizione, uint8_t* dest, size_t n) {
  if (fd_ < 0) {
    if (posizione > interi_.size() || n > interi_.size() - posizione) return false;
    if (n) std::memcpy(dest, interi_.data() + posizione, n);
    return true;
  }
  while (n > 0) {
    const ssize_t letti = ::pread(fd_, dest, n, static_cast<off_t>(posizione));
    if (letti < 0 && errno == EINTR) continue;
    if (letti < 0) err_ = errno;
    if (letti <= 0) return false;
    dest += letti;
    posizione += static_cast<size_t>(letti);
    n -= static_cast<size_t>(letti);
  }
  return true;
}
