#include "displacement/ModelloCorrente.h"

#include <system_error>

#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"

std::unique_ptr<cModello> ModelloCorrente;
std::unique_ptr<cGeometria> GeometriaCorrente;
int IndiceModelloCorrente = -1;
int FlagModelloCambiato = 0;
int FlagAzzeraModelli = 0;

int CaricaModello(const std::filesystem::path& progetto, int id) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(NomeFileModello(progetto, id), ec)) return 0;
  // Reading a model needs the records of its blocks, interfaces, elements and
  // geometry; without them a present file is left alone like a missing one.
  return 0;
}

void LiberaModelloCorrente(int) {
  ModelloCorrente.reset();
  GeometriaCorrente.reset();
}
