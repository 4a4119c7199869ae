// Writes the seed corpus of the side-file fuzzer into the folder given: each
// file is the reader's number (see FuzzModello.cpp) followed by a file made
// by the writers.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CartellaSemi.h"
#include "displacement/GestioneModelli.h"
#include "tests/displacement/ModelloCampione.h"

namespace {

bool Scrivi(const std::filesystem::path& p, uint8_t lettore, const std::vector<uint8_t>& dati) {
  FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fputc(lettore, f) != EOF && std::fwrite(dati.data(), 1, dati.size(), f) == dati.size();
  return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> scelta = CartellaSemi(argc, argv);
  if (!scelta) return 2;
  namespace c = campione_modello;
  const std::filesystem::path& dir = *scelta;
  GestioneModelli elenco;
  elenco.AggiungiModello(0, 2, 1);
  elenco.AggiungiModello(1, -1, 0);
  ScrittoreBinario mds;
  elenco.Scrivi(mds);
  GeometriaCorrente = c::Geometria();
  auto m = c::Modello();
  Vettore u(12);
  bool ok = Scrivi(dir / "mds", 0, mds.Dati()) && Scrivi(dir / "mgr3", 1, c::FileModello(*GeometriaCorrente, *m)) &&
            Scrivi(dir / "mgr6", 1, c::FileModello(*GeometriaCorrente, *c::Modello(6, false))) &&
            Scrivi(dir / "rmd", 2, c::FileRisultati(*m, u)) && Scrivi(dir / "disp", 3, c::FileSpostamenti(3, 12, 0.01)) &&
            Scrivi(dir / "soll", 4, c::FileSollecitazioni(*m, 3, 0.01));
  return ok ? 0 : 1;
}
