// Writes the seed corpus of the text-import fuzzer into the folder given: the
// sample converted file whole, with its loads, conditions and combinations
// left out, and cut after each record group.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "CartellaSemi.h"
#include "tests/model/TestoZEFCampione.h"

namespace {

void ScriviTesto(const std::filesystem::path& p, const std::string& testo) {
  std::ofstream(p, std::ios::binary) << testo;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> scelta = CartellaSemi(argc, argv);
  if (!scelta) return 2;
  const std::filesystem::path& cartella = *scelta;
  const std::vector<campione_zef::Sezione> sezioni = campione_zef::Sezioni();
  ScriviTesto(cartella / "completo.txt", campione_zef::Testo(sezioni));

  std::vector<campione_zef::Sezione> vuote = sezioni;
  for (campione_zef::Sezione& s : vuote)
    for (const char* g : {"carichi", "condizioni di carico", "combinazioni di carico"})
      if (std::string(s.gruppo) == g) s.testo = "0\n";
  ScriviTesto(cartella / "senza_carichi.txt", campione_zef::Testo(vuote));

  for (size_t i = 1; i < sezioni.size(); ++i) {
    const std::vector<campione_zef::Sezione> prime(sezioni.begin(), sezioni.begin() + static_cast<std::ptrdiff_t>(i));
    ScriviTesto(cartella / ("fino_a_" + std::to_string(i) + ".txt"), campione_zef::Testo(prime));
  }
  std::printf("%zu semi in %s\n", sezioni.size() + 1, cartella.string().c_str());
  return 0;
}
