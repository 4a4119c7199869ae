// Writes the seed corpus of the accelerogram-import fuzzer into the folder
// given: a sampled sine with a header line, in a few number spellings.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "CartellaSemi.h"

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> scelta = CartellaSemi(argc, argv);
  if (!scelta) return 2;
  const std::filesystem::path& cartella = *scelta;
  std::string seno = "tempo ax ay az\n";
  std::string esponenti;
  for (int i = 0; i < 50; ++i) {
    const double t = 0.01 * i, a = 300.0 * std::sin(2.0 * M_PI * 2.0 * t);
    char riga[160];
    std::snprintf(riga, sizeof riga, "%.2f %.3f %.3f %.3f\n", t, a, -0.5 * a, 0.1 * a);
    seno += riga;
    std::snprintf(riga, sizeof riga, "  %e\t%+e %e %E  # c\n", t, a, a, -a);
    esponenti += riga;
  }
  std::ofstream(cartella / "seno.txt", std::ios::binary) << seno;
  std::ofstream(cartella / "esponenti.txt", std::ios::binary) << esponenti;
  std::ofstream(cartella / "uno.txt", std::ios::binary) << "0 1 2 3\r\n";
  std::printf("3 semi in %s\n", cartella.string().c_str());
  return 0;
}
