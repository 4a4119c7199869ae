#pragma once
// The open project saved and read back: the image of what was read is the
// image that was written.
#include <gtest/gtest.h>

#include <vector>

#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "platform/FlussoBinario.h"

inline std::vector<uint8_t> ImmagineProgetto(const Progetto& p) {
  ScrittoreBinario w;
  EXPECT_TRUE(ScriviProgettoInMemoria(p, {}, w));
  return std::vector<uint8_t>(w.Dati().begin(), w.Dati().end());
}

// True when the open project reopens equal.
inline bool RiapreUguale() {
  const std::vector<uint8_t> scritto = ImmagineProgetto(ProgettoCorrente);
  Progetto letto = ProgettoNuovo(Progetto{});
  LetturaProgetto l;
  if (LeggiProgettoDaMemoria(scritto.data(), scritto.size(), letto, l) != EsitoLettura::Letto) return false;
  return ImmagineProgetto(letto) == scritto;
}
