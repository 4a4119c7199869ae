#pragma once
// The plain files of a folder by name, with their bytes: two looks at a
// folder compare equal only when no file was added, removed or changed.
#include <filesystem>
#include <functional>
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

// Everything under a folder, hidden files and folders too, by relative path:
// a file by its bytes, a link by the path it holds, a folder by "/".
inline std::map<std::string, std::string> AlberoCartella(const std::filesystem::path& radice) {
  namespace fs = std::filesystem;
  std::map<std::string, std::string> a;
  for (auto i = fs::recursive_directory_iterator(radice); i != fs::recursive_directory_iterator(); ++i) {
    const std::string nome = i->path().lexically_relative(radice).string();
    if (i->is_symlink()) a[nome] = "-> " + fs::read_symlink(i->path()).string();
    else if (i->is_regular_file()) {
      const std::vector<unsigned char> b = LeggiTuttoIlFile(i->path());
      std::string testo(b.begin(), b.end());
      // A short file by its text, a long one by its size and a hash: a failure stays readable.
      if (testo.size() > 64)
        testo = std::to_string(testo.size()) + " byte, " + std::to_string(std::hash<std::string>{}(testo));
      a[nome] = testo;
    } else if (i->is_directory()) a[nome] = "/";
    else a[nome] = "?";
  }
  return a;
}
