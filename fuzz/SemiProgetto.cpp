// Writes the seed corpus of the project-file fuzzer into the folder given:
// project files as the writer makes them, of every structure type, with and
// without results, and files in each older layout as those versions wrote
// them, one of which the reader's version fix-up applies to.
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "CartellaSemi.h"
#include "platform/File.h"
#include "tests/support/ProgettoCampione.h"
#include "tests/model/ProgettoTracciato.h"

namespace {

// One file per layout: each date is the first, or the last, of a layout.
const campione::CasoVersione Versioni[] = {
    {20151125, false, false, false, false, true, 296}, {20151126, true, false, false, false, true, 296},
    {20151204, true, false, false, false, true, 360},  {20151207, true, false, false, false, true, 392},
    {20151216, true, true, false, false, true, 392},   {20151222, true, true, false, true, true, 392},
    {20151228, true, true, true, true, true, 392},     {20160829, true, true, true, true, true, 392},
    {20180124, true, true, true, true, false, 392},
};

}  // namespace

int main(int argc, char** argv) {
  const std::optional<std::filesystem::path> scelta = CartellaSemi(argc, argv);
  if (!scelta) return 2;
  const std::filesystem::path& cartella = *scelta;
  struct Seme {
    const char* nome;
    campione::Dimensioni d;
  };
  const Seme semi[] = {
      {"spinta", {}},
      {"senza_risultati", {.risultati = false}},
      {"colate", {.tipoStruttura = STRUTTURA_IMPATTO_COLATE}},
      {"massi", {.rinforzi = 1, .combinazioni = 1, .tipoStruttura = STRUTTURA_IMPATTO_MASSI}},
  };
  int scritti = 0, rifiutati = 0;
  // A seed the reader refuses only starts the fuzzer in the refusal path.
  auto salva = [&](const std::string& nome, const std::vector<uint8_t>& b, bool azzerata = false) {
    Progetto q = ProgettoNuovo(Progetto{});
    LetturaProgetto l;
    if (LeggiProgettoDaMemoria(b.data(), b.size(), q, l) != EsitoLettura::Letto || l.analisiAzzerata != azzerata) {
      std::fprintf(stderr, "%s: not read as meant\n", nome.c_str());
      ++rifiutati;
    }
    std::string errore;
    if (ScriviFileAtomico(cartella / nome, b, &errore)) ++scritti;
    else std::fprintf(stderr, "%s\n", errore.c_str());
  };
  salva("nuovo.vlm", campione::Scrivi(ProgettoNuovo(Progetto{})));
  for (const Seme& s : semi) {
    const Progetto p = campione::Crea(s.d);
    salva(std::string(s.nome) + ".vlm", campione::Scrivi(p));
    // The layout of each older version: records left out, factor sets cut
    // short, the captions in the old area.
    Progetto vecchio = campione::Crea(s.d);
    vecchio.opzioniGrafiche.DidascalieVecchioFormato = 2;
    for (const campione::CasoVersione& c : Versioni)
      salva(std::string(s.nome) + "_" + std::to_string(c.versione) + ".vlm", campione::FileVersione(vecchio, c));
  }
  // An analysis no longer offered, in a file older than its fix-up: read
  // without its results.
  Progetto corretto = campione::Crea();
  corretto.opzioniAnalisi.formaSuperficie = 1;
  corretto.opzioniAnalisi.metodoStabilita = 2;
  INTESTAZIONE_FILE h;
  h.versione = 20180124;
  salva("correzione_20180124.vlm", campione::Scrivi(corretto, h), true);
  std::printf("%d semi in %s\n", scritti, cartella.c_str());
  return rifiutati == 0 ? 0 : 1;
}
