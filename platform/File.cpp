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

FileSostitutivo::FileSostitutivo(fs::path destinazione) : destinazione_(std::move(destinazione)) {}

FileSostitutivo::~FileSostitutivo() { Annulla(); }

bool FileSostitutivo::Apri(std::string* errore) {
  Annulla();
  const fs::path cartella = destinazione_.has_parent_path() ? destinazione_.parent_path() : fs::path(".");
  std::string modello = (cartella / ("." + destinazione_.filename().string() + ".XXXXXX")).string();
  const int fd = mkstemp(modello.data());
  if (fd < 0) {
    Spiega(errore, "Impossibile scrivere il file", destinazione_, errno);
    return false;
  }
  // mkstemp creates the file readable by the owner only; give it the usual mode.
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

bool FileSostitutivo::Conferma(bool scritto, std::string* errore) {
  if (!file_) return false;
  int err = scritto ? 0 : (errno ? errno : EIO);
  if (!err && (std::fflush(file_) != 0 || std::ferror(file_))) err = errno ? errno : EIO;
  if (!err && ::fsync(fileno(file_)) != 0) err = errno;
  if (std::fclose(file_) != 0 && !err) err = errno;
  file_ = nullptr;
  if (!err && std::rename(temporaneo_.c_str(), destinazione_.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temporaneo_.c_str());
    temporaneo_.clear();
    Spiega(errore, "Impossibile scrivere il file", destinazione_, err);
    return false;
  }
  temporaneo_.clear();
  return true;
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
}

bool ScriviFileAtomico(const fs::path& percorso, const void* dati, size_t n, std::string* errore) {
  FileSostitutivo f(percorso);
  if (!f.Apri(errore)) return false;
  const bool scritto = n == 0 || std::fwrite(dati, 1, n, f.File()) == n;
  return f.Conferma(scritto, errore);
}
