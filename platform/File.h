#pragma once
// Whole-file reading and safe writing. A file is written to a temporary file
// in the same folder, flushed to disk and renamed over the old one, so a
// failed write never loses what was there.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Reads the whole file; on failure returns false and says why in `errore` (Italian).
bool LeggiFile(const std::filesystem::path& percorso, std::vector<uint8_t>& dati, std::string* errore = nullptr);

// Replaces the file with the bytes; on failure the old file is left as it was.
bool ScriviFileAtomico(const std::filesystem::path& percorso, const void* dati, size_t n,
                       std::string* errore = nullptr);
inline bool ScriviFileAtomico(const std::filesystem::path& percorso, const std::vector<uint8_t>& dati,
                              std::string* errore = nullptr) {
  return ScriviFileAtomico(percorso, dati.data(), dati.size(), errore);
}
