#pragma once
// A file read a piece at a time by a LettoreBinario, so that a large file is
// never held whole in memory. Its length is the one it had when opened: a file
// that shrinks meanwhile fails the reader, one that grows is read to that
// length. Only a plain file is read (a link is followed to it, as the user
// chose the name): a pipe, a socket or a device is refused as it is seen,
// never opened, so that nothing waits on it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/FlussoBinario.h"

class FileInLettura final : public SorgenteBinaria {
public:
  FileInLettura() = default;
  ~FileInLettura();
  FileInLettura(const FileInLettura&) = delete;
  FileInLettura& operator=(const FileInLettura&) = delete;

  // False, with the reason in `errore` (Italian), when the file cannot be
  // opened or is no plain file.
  bool Apri(const std::filesystem::path& percorso, std::string* errore = nullptr);
  // After a failed `Apri`: its reason, and whether the name was there but of
  // another kind (a pipe, a socket, a device, a folder).
  const std::string& Motivo() const { return motivo_; }
  bool NonComune() const { return nonComune_; }
  size_t Dimensione() const { return n_; }
  bool Leggi(size_t posizione, uint8_t* dest, size_t n) override;
  // A read that failed for the system, as opposed to a file found shorter
  // than it was.
  bool ErroreDiLettura() const { return err_ != 0; }

private:
  int fd_ = -1;
  size_t n_ = 0;
  int err_ = 0;
  std::string motivo_;
  bool nonComune_ = false;
};
