// The names that the files of the old project's folder take when a save under
// another name carries them over, and the side files that stay behind because
// the next save would delete them.
#include "displacement/FileNellaCopia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "displacement/FileScartati.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Accelerogrammi.h"
#include "model/Progetto.h"
#include "support/CartellaTemporanea.h"
#include "support/ContenutoCartella.h"
#include "support/MessaggiRegistrati.h"
#include "tests/displacement/FileScartatiProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

TEST(NomeNellaCopia, DalVecchioAlNuovoProgetto) {
  const fs::path vecchio = "/lavori/muro/muro.vlm";
  const fs::path nuovo = "/altri/muro2/muro2.vlm";
  const struct {
    const char* nome;
    const char* nellaCopia;  // "" not carried
  } casi[] = {
      // The old project's side files take the new name.
      {"muro_0000.mgr", "muro2_0000.mgr"},
      {"muro_0001_Res0.rmd", "muro2_0001_Res0.rmd"},
      {"muro_0001_Res1.rmd", "muro2_0001_Res1.rmd"},
      {"muro_0001_Disp_A0001.din", "muro2_0001_Disp_A0001.din"},
      {"muro_0001_Soll_A0001.din", "muro2_0001_Soll_A0001.din"},
      {"muro_0001_All_A0012.din", "muro2_0001_All_A0012.din"},
      {"muro_12345.mgr", "muro2_12345.mgr"},
      // Its file, its list and the files of work of its saves stay behind.
      {"muro.vlm", ""},
      {"muro.mds", ""},
      {".muro.vlm.blocco-salvataggio", ""},
      {".muro.vlm.salvataggio.Ab12Cd", ""},
      {"..muro.vlm.salvataggio.Ab12Cd.Xy34Zw", ""},
      {".muro.mds.Ab12Cd", ""},
      {".muro_0000.mgr.Ab12Cd", ""},
      // Files that would pass for the new project's own.
      {"muro2.mds", ""},
      {"muro2_0003.mgr", ""},
      {"muro2_0000_Disp_A0001.din", ""},
      {".muro2.vlm.blocco-salvataggio", ""},
      // Everything else as it is: accelerograms, other projects', the user's.
      {"sisma.acc", "sisma.acc"},
      {"altro_0000.mgr", "altro_0000.mgr"},
      {"altro.mds", "altro.mds"},
      {"muroX_0000.mgr", "muroX_0000.mgr"},
      {"muro_001.mgr", "muro_001.mgr"},
      {"muro_appunti.txt", "muro_appunti.txt"},
      {"muro2.txt", "muro2.txt"},
      {".nascosto", ".nascosto"},
      {"relazione.rtf", "relazione.rtf"},
  };
  for (const auto& c : casi) EXPECT_EQ(NomeNellaCopia(c.nome, vecchio, nuovo), c.nellaCopia) << c.nome;

  // Under the same name elsewhere the side files keep theirs; a project with
  // no file carries every file as it is.
  EXPECT_EQ(NomeNellaCopia("muro_0000.mgr", vecchio, "/altri/muro/muro.vlm"), "muro_0000.mgr");
  EXPECT_EQ(NomeNellaCopia("muro.mds", vecchio, "/altri/muro/muro.vlm"), "");
  EXPECT_EQ(NomeNellaCopia("muro_0000.mgr", {}, nuovo), "muro_0000.mgr");
}

// Model 0 deleted and the results of accelerogram 12 discarded in a saved
// project: the files that its next save would delete are the files that a
// save under another name leaves behind, and no others.
TEST(NomeNellaCopia, NonPortaCioCheIlSalvataggioCancellerebbe) {
  CartellaTemporanea dir;
  MessaggiRegistrati messaggi;
  const fs::path progetto = dir / "Muro.vlm";
  ASSERT_NO_FATAL_FAILURE(file_scartati::SalvaDueModelli(progetto));
  for (const char* n : {"Muro_0000.mgr", "Muro_0000_Res0.rmd", "Muro_0000_Disp_A0011.din", "Muro_0001.mgr",
                        "Muro_0001_Res1.rmd", "Muro_0001_Disp_A0011.din", "Muro_0001_Soll_A0012.din",
                        "Muro_0001_All_A0012.din", "Altro_0000.mgr", "Altro_0001_Soll_A0012.din"})
    ScriviTesto(dir / n, n);
  ModelloCorrente = std::make_unique<cModello>();
  ModelloCorrente->ID = 0;
  ElencoModelli.EliminaModelloCorrente();
  ElencoAccelerogrammi->EliminaRisultati(1);

  const ContenutoFile prima = ContenutoCartella(dir.Percorso());
  std::map<std::string, std::string> copia;
  for (const auto& [nome, dati] : prima) copia[nome] = NomeNellaCopia(nome, progetto, dir / "Nuovo" / "Nuovo.vlm");
  EXPECT_EQ(copia["Muro_0001.mgr"], "Nuovo_0001.mgr");
  EXPECT_EQ(copia["Muro_0001_Res1.rmd"], "Nuovo_0001_Res1.rmd");
  EXPECT_EQ(copia["Muro_0001_Disp_A0011.din"], "Nuovo_0001_Disp_A0011.din");
  EXPECT_EQ(copia["Altro_0001_Soll_A0012.din"], "Altro_0001_Soll_A0012.din");

  ASSERT_EQ(ScriviProgetto(progetto), 1);
  const ContenutoFile dopo = ContenutoCartella(dir.Percorso());
  for (const auto& [nome, dati] : prima) {
    // The pair is written anew, the lock stays.
    if (nome.ends_with(".vlm") || nome.ends_with(".mds") || nome.starts_with('.')) continue;
    EXPECT_EQ(copia[nome].empty(), !dopo.contains(nome)) << nome;
  }
  EXPECT_FALSE(FileScartato("Muro_0000.mgr", progetto));
  DimenticaFileScartati();
  ChiudiLavoro();
}

}  // namespace SPAZIO_PROVA
}  // namespace
