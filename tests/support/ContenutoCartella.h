#pragma once
// The plain files of a folder by name, with their bytes: two looks at a
// folder compare equal only when no file was added, removed or changed.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/CartellaTemporanea.h"

using ContenutoFile = std::map<std::string, std::vector<unsigned char>>;

inline ContenutoFile ContenutoCartella(const std::filesystem::path& cartella) {
  ContenutoFile c;
  for (const auto& e : std::filesystem::directory_iterator(cartella))
    if (e.is_regular_file()) c[e.path().filename().string()] = LeggiTuttoIlFile(e.path());
  return c;
}
