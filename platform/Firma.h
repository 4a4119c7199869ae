#pragma once
// What a copy of a file keeps of it: its size and a digest of its bytes
// (XXH3, 64 bits). A file copied by any tool, onto any file system, keeps
// its signature; a file whose bytes changed does not. Taken while the bytes
// are written or copied, so that it costs no second read.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct FirmaContenuto {
  uint64_t dimensione = 0;
  uint64_t digest = 0;
  bool operator==(const FirmaContenuto&) const = default;
  // "dimensione:digest", the digest in 16 hexadecimal digits.
  std::string Testo() const;
  static bool DaTesto(std::string_view testo, FirmaContenuto& f);
};

FirmaContenuto FirmaDi(const void* dati, size_t n);

// The signature of the plain file at `percorso`, read without following a
// link or waiting on a pipe. False, with the reason, when it is not a plain
// file or cannot be read.
bool FirmaDelFile(const std::filesystem::path& percorso, FirmaContenuto& firma, std::string* errore = nullptr);

// Copies the plain file `da` to the new file `a` (created, never replaced;
// no link followed at either end) and signs the bytes as they pass. The
// copy is not flushed: a caller that copies many files flushes them once all
// are written, which lets the disk take them together. 0, or the error of the step that failed (EINVAL for a source
// that is not a plain file): then `a` is removed.
int CopiaFirmata(const std::filesystem::path& da, const std::filesystem::path& a, FirmaContenuto& firma);
