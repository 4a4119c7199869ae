// Writes the seed corpus of the project-file fuzzer into the folder given:
// project files as the writer makes them, of every structure type, with and
// without results, and with the version dates where the layout changes.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/File.h"
#include "tests/support/ProgettoCampione.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s cartella\n", argv[0]);
    return 2;
  }
  const std::filesystem::path cartella = argv[1];
  std::filesystem::create_directories(cartella);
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
  int scritti = 0;
  auto salva = [&](const std::string& nome, const std::vector<uint8_t>& b) {
    std::string errore;
    if (ScriviFileAtomico(cartella / nome, b, &errore)) ++scritti;
    else std::fprintf(stderr, "%s\n", errore.c_str());
  };
  salva("nuovo.vlm", campione::Scrivi(ProgettoNuovo(Progetto{})));
  for (const Seme& s : semi) {
    const Progetto p = campione::Crea(s.d);
    salva(std::string(s.nome) + ".vlm", campione::Scrivi(p));
    // The same records under older dates: the mutations find the layouts.
    for (int32_t versione : {20151125, 20151204, 20151215, 20151227, 20160829, 20180124}) {
      INTESTAZIONE_FILE h;
      h.versione = versione;
      salva(std::string(s.nome) + "_" + std::to_string(versione) + ".vlm", campione::Scrivi(p, h));
    }
  }
  std::printf("%d semi in %s\n", scritti, cartella.c_str());
  return 0;
}
