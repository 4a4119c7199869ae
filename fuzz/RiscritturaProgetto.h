#pragma once
// The property both project fuzz targets check on a project they obtained:
// it writes, what it writes reads back, and that writes the same bytes again.
#include <string>

#include "Guasto.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/FlussoBinario.h"

// `cosa` names the project in the message of a broken property.
inline void RiscriviUguale(const Progetto& p, const INTESTAZIONE_FILE& intestazione, const std::string& cosa) {
  const auto guasto = [&cosa](const char* perche) { Guasto((cosa + perche).c_str()); };
  ScrittoreBinario primo;
  if (!ScriviProgettoInMemoria(p, intestazione, primo)) guasto(" cannot be written");
  Progetto q = ProgettoNuovo(Progetto{});
  LetturaProgetto lettura;
  if (LeggiProgettoDaMemoria(primo.Dati().data(), primo.Dimensione(), q, lettura) != EsitoLettura::Letto)
    guasto(", written, cannot be read");
  ScrittoreBinario secondo;
  if (!ScriviProgettoInMemoria(q, intestazione, secondo)) guasto(" read back cannot be written");
  if (primo.Dati() != secondo.Dati()) guasto(" read back writes other bytes");
}
