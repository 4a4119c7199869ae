#pragma once
// The open file's state as at start-up: no name, nothing changed, no status,
// the default read options. Tests of the project commands start (and end)
// from it, so that no file state passes from one test to the next.
#include "app/Principale.h"
#include "model/FileProgetto.h"
#include "model/StatusFile.h"

inline void AzzeraStatoFile() {
  NomeFileProgetto.clear();
  DatiModificati = 0;
  StatusFile = cStatusFile{};
  OpzioniLettura = OPZIONI_LETTURA{};
}
