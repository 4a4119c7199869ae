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

// The run-wide state a main-window test changes (the open file's state and the
// About box's "shown" flag), put back as it was when the guard goes, even when
// the test stops halfway.
class StatoAvvioRipristinato {
public:
  StatoAvvioRipristinato() = default;
  StatoAvvioRipristinato(const StatoAvvioRipristinato&) = delete;
  StatoAvvioRipristinato& operator=(const StatoAvvioRipristinato&) = delete;
  ~StatoAvvioRipristinato() {
    AboutMostrato = aboutMostrato_;
    NomeFileProgetto = nomeFile_;
    DatiModificati = datiModificati_;
    StatusFile = statusFile_;
    OpzioniLettura = opzioniLettura_;
  }

private:
  int aboutMostrato_ = AboutMostrato;
  std::filesystem::path nomeFile_ = NomeFileProgetto;
  int datiModificati_ = DatiModificati;
  cStatusFile statusFile_ = StatusFile;
  OPZIONI_LETTURA opzioniLettura_ = OpzioniLettura;
};
