/*
 * Makes a uniquely named folder and deletes it with its content, and reads or writes whole files
 * as raw bytes, with no newline conversion; a file that cannot be opened reads as empty.
 */
#include "support/CartellaTemporanea.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

CartellaTemporanea::CartellaTemporanea() {
  std::string modello = (fs::temp_directory_path() / "velmo-test-XXXXXX").string();
  // mkdtemp replaces the six X's in place, so modello holds the real name only after this call.
  if (!mkdtemp(modello.data())) throw std::runtime_error("mkdtemp failed");
  percorso_ = modello;
}

CartellaTemporanea::~CartellaTemporanea() {
  std::error_code ec;
  // Entries cannot be removed from a folder without write permission, which a test may have taken
  // away. The error code keeps the destructor from throwing.
  fs::permissions(percorso_, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(percorso_, ec);
}

std::vector<unsigned char> LeggiTuttoIlFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScriviTuttoIlFile(const fs::path& p, const std::vector<unsigned char>& dati) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(dati.data()), static_cast<std::streamsize>(dati.size()));
}

std::string LeggiTesto(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void ScriviTesto(const fs::path& p, const std::string& testo) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << testo;
}
