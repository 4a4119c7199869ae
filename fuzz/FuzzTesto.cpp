// The import of the earlier program's converted text on arbitrary bytes.
// Beyond "no crash, no leak, no undefined behaviour": a refusal names a line,
// and a text that imports is a project the writer can write and the project
// reader reads back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/FileProgetto.h"
#include "model/ImportaTesto.h"
#include "model/Progetto.h"
#include "platform/FlussoBinario.h"

namespace {

[[noreturn]] void Guasto(const char* perche) {
  std::fprintf(stderr, "%s\n", perche);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  Progetto p = ProgettoNuovo(Progetto{});
  const EsitoImportazione esito = LeggiTestoZEF(reinterpret_cast<const char*>(dati), n, p);
  if (!esito.letto) {
    if (esito.messaggio.empty() || esito.riga < 1) Guasto("a refusal without its message or line");
    return 0;
  }

  const INTESTAZIONE_FILE intestazione;
  ScrittoreBinario primo;
  if (!ScriviProgettoInMemoria(p, intestazione, primo)) Guasto("an imported project cannot be written");
  Progetto q = ProgettoNuovo(Progetto{});
  LetturaProgetto lettura;
  if (LeggiProgettoDaMemoria(primo.Dati().data(), primo.Dimensione(), q, lettura) != EsitoLettura::Letto)
    Guasto("an imported project, written, cannot be read");
  ScrittoreBinario secondo;
  if (!ScriviProgettoInMemoria(q, intestazione, secondo)) Guasto("an imported project read back cannot be written");
  if (primo.Dati() != secondo.Dati()) Guasto("an imported project read back writes other bytes");
  return 0;
}
