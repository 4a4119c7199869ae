#pragma once
// The saved project whose models and accelerogram results the tests of
// discarded side files take away.
#include <gtest/gtest.h>

#include <filesystem>

#include "displacement/GestioneModelli.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Accelerogrammi.h"
#include "model/FileProgetto.h"
#include "model/Progetto.h"
#include "support/ProgettoCampione.h"

namespace file_scartati {

// The sample project with the accelerograms "uno" (11) and "due" (12) and a
// list of the models 0 and 1, saved as `progetto`.
inline void SalvaDueModelli(const std::filesystem::path& progetto) {
  OpzioniLettura = OPZIONI_LETTURA{};
  ProgettoCorrente = campione::Crea({.risultati = false});
  ProgettoCorrente.accelerogrammi = campione::Accelerogrammi({"uno", "due"});
  ElencoModelli.Azzera();
  ElencoModelli.AggiungiModello(1, -1, 0);
  ElencoModelli.AggiungiModello(2, -1, 0);
  ElencoModelli.ModelliPresenti = 1;
  ASSERT_EQ(ScriviProgetto(progetto), 1);
}

}  // namespace file_scartati
