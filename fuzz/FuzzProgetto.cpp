// The project-file reader on arbitrary bytes. Beyond "no crash, no leak, no
// undefined behaviour", a file that reads must be a project the writer can
// write, and what it writes must read back and write again byte for byte.
// The same bytes read a window at a time, as a file is opened, must give the
// same outcome and the same project.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "RiscritturaProgetto.h"
#include "tests/support/SorgenteProva.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  Progetto p = ProgettoNuovo(Progetto{});
  LetturaProgetto lettura;
  const EsitoLettura esito = LeggiProgettoDaMemoria(dati, n, p, lettura);

  const std::vector<uint8_t> copia(dati, dati + n);
  SorgenteProva sorgente(copia);
  LettoreBinario r(sorgente, n, 1 + n % 97);
  Progetto f = ProgettoNuovo(Progetto{});
  LetturaProgetto letturaF;
  if (LeggiProgettoDa(r, f, letturaF) != esito) Guasto("a project read a window at a time reads otherwise");
  if (esito != EsitoLettura::Letto) return 0;

  // Written in this program's layout whatever version was read.
  INTESTAZIONE_FILE intestazione;
  intestazione.riservato = lettura.intestazione.riservato;
  ScrittoreBinario da, daFinestre;
  if (ScriviProgettoInMemoria(p, intestazione, da) != ScriviProgettoInMemoria(f, intestazione, daFinestre) ||
      da.Dati() != daFinestre.Dati())
    Guasto("a project read a window at a time writes other bytes");
  RiscriviUguale(p, intestazione, "a project read");
  return 0;
}
