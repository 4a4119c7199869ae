// The import of the earlier program's converted text on arbitrary bytes.
// Beyond "no crash, no leak, no undefined behaviour": a refusal names a line,
// and a text that imports is a project the writer can write and the project
// reader reads back to the same bytes.
#include <cstddef>
#include <cstdint>

#include "RiscritturaProgetto.h"
#include "model/ImportaTesto.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t n) {
  Progetto p = ProgettoNuovo(Progetto{});
  const EsitoImportazione esito = LeggiTestoZEF(reinterpret_cast<const char*>(dati), n, p);
  if (!esito.letto) {
    if (esito.messaggio.empty() || esito.riga < 1) Guasto("a refusal without its message or line");
    return 0;
  }
  RiscriviUguale(p, INTESTAZIONE_FILE{}, "an imported project");
  return 0;
}
