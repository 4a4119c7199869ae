// The project-file reader on arbitrary bytes. Beyond "no crash, no leak, no
// undefined behaviour", a file that reads must be a project the writer can
// write, and what it writes must read back and write again byte for byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/FlussoBinario.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"

namespace {

[[noreturn]] void Guasto(const char* perche) {
  std::fprintf(stderr, "%s\n", perche);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  Progetto p = ProgettoNuovo(Progetto{});
  LetturaProgetto lettura;
  if (LeggiProgettoDaMemoria(dati, n, p, lettura) != EsitoLettura::Letto) return 0;

  // Written in this program's layout whatever version was read.
  INTESTAZIONE_FILE intestazione;
  intestazione.riservato = lettura.intestazione.riservato;
  ScrittoreBinario primo;
  if (!ScriviProgettoInMemoria(p, intestazione, primo)) Guasto("a project read cannot be written");

  Progetto q = ProgettoNuovo(Progetto{});
  LetturaProgetto seconda;
  if (LeggiProgettoDaMemoria(primo.Dati().data(), primo.Dimensione(), q, seconda) != EsitoLettura::Letto)
    Guasto("a file written cannot be read");
  ScrittoreBinario secondo;
  if (!ScriviProgettoInMemoria(q, intestazione, secondo)) Guasto("a project read back cannot be written");
  if (primo.Dati() != secondo.Dati()) Guasto("a project read back writes other bytes");
  return 0;
}
