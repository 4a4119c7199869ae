/*
 * Ties a folder on disk to a scope: the constructor makes it, the destructor deletes it, and paths
 * taken from the object lead somewhere only while it lives.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with its content.
#include <filesystem>
#include <string>
#include <vector>

class CartellaTemporanea {
public:
  CartellaTemporanea();
  ~CartellaTemporanea();
  // A copy's destructor would delete the folder while the other object still used it.
  CartellaTemporanea(const CartellaTemporanea&) = delete;
  CartellaTemporanea& operator=(const CartellaTemporanea&) = delete;

  const std::filesystem::path& Percorso() const { return percorso_; }
  // Only joins names and creates nothing; an absolute nome replaces the folder's path altogether.
  std::filesystem::path operator/(const std::string& nome) const { return percorso_ / nome; }

private:
  std::filesystem::path percorso_;
};

// Whole-file helpers for fixtures.
std::vector<unsigned char> LeggiTuttoIlFile(const std::filesystem::path& p);
void ScriviTuttoIlFile(const std::filesystem::path& p, const std::vector<unsigned char>& dati);
std::string LeggiTesto(const std::filesystem::path& p);
void ScriviTesto(const std::filesystem::path& p, const std::string& testo);
