#include "platform/File.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace {

void Spiega(std::string* errore, const std::string& cosa, const fs::path& p, int err) {
  if (errore) *errore = cosa + " " + p.string() + ": " + std::strerror(err);
}

}  // namespace

bool LeggiFile(const fs::path& percorso, std::vector<uint8_t>& dati, std::string* errore) {
  dati.clear();
  FILE* f = std::fopen(percorso.c_str(), "rb");
  if (!f) {
    Spiega(errore, "Impossibile aprire il file", percorso, errno);
    return false;
  }
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) dati.insert(dati.end(), buf, buf + n);
  const bool ok = !std::ferror(f);
  const int err = errno;
  std::fclose(f);
  if (!ok) Spiega(errore, "Errore di lettura del file", percorso, err);
  return ok;
}

bool ScriviFileAtomico(const fs::path& percorso, const void* dati, size_t n, std::string* errore) {
  const fs::path cartella = percorso.has_parent_path() ? percorso.parent_path() : fs::path(".");
  std::string modello = (cartella / ("." + percorso.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(modello.data());
  if (fd < 0) {
    Spiega(errore, "Impossibile scrivere il file", percorso, errno);
    return false;
  }
  const auto* p = static_cast<const uint8_t*>(dati);
  size_t scritti = 0;
  int err = 0;
  while (scritti < n) {
    const ssize_t k = ::write(fd, p + scritti, n - scritti);
    if (k < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    scritti += static_cast<size_t>(k);
  }
  if (!err && ::fsync(fd) != 0) err = errno;
  // mkstemp creates the file readable by the owner only; give it the usual mode.
  if (!err) {
    const mode_t maschera = umask(0);
    umask(maschera);
    fchmod(fd, 0666 & ~maschera);
  }
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && std::rename(modello.c_str(), percorso.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(modello.c_str());
    Spiega(errore, "Impossibile scrivere il file", percorso, err);
    return false;
  }
  return true;
}
