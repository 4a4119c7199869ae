// The project-file reader on arbitrary bytes. Beyond "no crash, no leak, no
// undefined behaviour", a file that reads must be a project the writer can
// write, and what it writes must read back and write again byte for byte.
#include <cstddef>
#include <cstdint>

#include "RiscritturaProgetto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  Progetto p = ProgettoNuovo(Progetto{});
  LetturaProgetto lettura;
  if (LeggiProgettoDaMemoria(dati, n, p, lettura) != EsitoLettura::Letto) return 0;

  // Written in this program's layout whatever version was read.
  INTESTAZIONE_FILE intestazione;
  intestazione.riservato = lettura.intestazione.riservato;
  RiscriviUguale(p, intestazione, "a project read");
  return 0;
}
