// Discarded models and accelerogram results over a saved project: their files
// stay until a save has put the new pair in place, then only what the pair
// no longer names goes, and only beside the file saved.
#include "displacement/FileScartati.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "displacement/Geometria.h"
#include "displacement/GestioneModelli.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "displacement/ProgettoLavoro.h"
#include "model/Accelerogrammi.h"
#include "model/Progetto.h"
#include "support/CartellaTemporanea.h"
#include "support/ContenutoCartella.h"
#include "support/FileImmutabile.h"
#include "support/GuastiDiSistema.h"
#include "support/MessaggiRegistrati.h"
#include "support/LimiteFile.h"
#include "tests/displacement/FileScartatiProva.h"
#include "tests/displacement/ModelloCampione.h"
#include "tests/displacement/SalvataggioProva.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Models 0 and 1 with their files, accelerograms 11 and 12 with results.
const char* const FileDiModelli[] = {"Muro_0000.mgr", "Muro_0000_Res0.rmd", "Muro_0001.mgr",
                                     "Muro_0001_Disp_A0011.din", "Muro_0001_Soll_A0012.din"};
// Files that no discard of this project may take: another project's, and
// one that no list names.
const char* const FileEstranei[] = {"Altro_0000.mgr", "Altro_0001_Soll_A0012.din", "Muro_0002.mgr"};

// The side files of the models and of the dynamic results in a folder.
std::vector<std::string> FileAccessori(const fs::path& cartella) {
  std::vector<std::string> v;
  for (const auto& [nome, dati] : ContenutoCartella(cartella))
    if (nome.ends_with(".mgr") || nome.ends_with(".rmd") || nome.ends_with(".din")) v.push_back(nome);
  return v;
}

class FileScartatiTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(file_scartati::SalvaDueModelli(progetto));
    for (const char* n : FileDiModelli) ScriviTesto(dir / n, n);
    for (const char* n : FileEstranei) ScriviTesto(dir / n, n);
  }
  void TearDown() override {
    DimenticaFileScartati();
    ChiudiLavoro();
  }
  std::vector<std::string> Presenti() const { return FileAccessori(dir.Percorso()); }

  CartellaTemporanea dir;
  guasti::GuastiDiSistema sistema{dir.Percorso()};
  fs::path progetto = dir / "Muro.vlm";
  MessaggiRegistrati messaggi;
};

// Model 0 deleted and accelerogram 12 deselected: an interrupted save, at
// any step, deletes nothing; the save that completes deletes their files.
TEST_F(FileScartatiTest, SoloIlSalvataggioCompiutoCancella) {
  if (!guasti::GuastiImpossibili().empty()) GTEST_SKIP() << guasti::GuastiImpossibili();
  ModelloCorrente = std::make_unique<cModello>();
  ModelloCorrente->ID = 0;
  ElencoModelli.EliminaModelloCorrente();
  ElencoAccelerogrammi->Selezionato(1) = 0;
  ElencoAccelerogrammi->EliminaRisultatiNonSelezionati();
  const std::vector<std::string> tutti = Presenti();
  ASSERT_EQ(tutti.size(), 8u);

  using salvataggio::Passo;
  for (Passo passo : {Passo::ElencoPronto, Passo::ProgettoPronto, Passo::Giornale, Passo::ElencoSostituito,
                      Passo::ProgettoSostituito}) {
    EXPECT_TRUE(
        sistema.InUnFiglio([&] { return ScriviProgetto(progetto); }, salvataggio::UccisoDopo(passo, progetto)).ucciso)
        << static_cast<int>(passo);
    EXPECT_EQ(Presenti(), tutti) << static_cast<int>(passo);
  }
  ASSERT_EQ(ScriviProgetto(progetto), 1);
  EXPECT_EQ(Presenti(), (std::vector<std::string>{"Altro_0000.mgr", "Altro_0001_Soll_A0012.din", "Muro_0001.mgr",
                                                  "Muro_0001_Disp_A0011.din", "Muro_0002.mgr"}));
  // Done once: the next save finds nothing more to delete.
  ScriviTesto(dir / "Muro_0001_Soll_A0012.din", "nuovo");
  ASSERT_EQ(ScriviProgetto(progetto), 1);
  EXPECT_TRUE(fs::exists(dir / "Muro_0001_Soll_A0012.din"));
}

// Saved elsewhere, the discards go beside the new file only: the project
// left behind keeps its files. A new project forgets them altogether.
TEST_F(FileScartatiTest, AltroveONuovoLavoroNonToccaIlProgettoDiPrima) {
  AzzeraModelli();
  ElencoAccelerogrammi->EliminaRisultati(0);
  const ContenutoFile prima = ContenutoCartella(dir.Percorso());
  const fs::path altrove = dir / "altrove";
  fs::create_directory(altrove);
  for (const char* n : FileDiModelli) ScriviTesto(altrove / n, n);  // as "Salva con nome" carries them over
  ASSERT_EQ(ScriviProgetto(altrove / "Muro.vlm"), 1);
  EXPECT_EQ(ContenutoCartella(dir.Percorso()), prima);
  EXPECT_TRUE(FileAccessori(altrove).empty());

  ElencoModelli.AggiungiModello(1, -1, 0);
  ElencoModelli.AggiungiModello(2, -1, 0);
  AzzeraModelli();
  ChiudiLavoro();
  InizializzaLavoro();
  ASSERT_EQ(ScriviProgetto(progetto), 1);
  for (const char* n : FileDiModelli) EXPECT_TRUE(fs::exists(dir / n)) << n;
}

// While the files of discarded models wait, a new model takes an ID that no
// file beside the project has: it never finds another model's results.
TEST_F(FileScartatiTest, UnModelloNuovoNonPrendeIFileInAttesa) {
  AzzeraModelli();
  EXPECT_EQ(ElencoModelli.ProssimoID, 0);
  EXPECT_EQ(ElencoModelli.ProssimoIdLibero(progetto), 3);
  EXPECT_EQ(ElencoModelli.AggiungiModello(0, 0, 0)->ID, 3);
  // Once a save has deleted them, the IDs are free again: a reused ID starts
  // without results.
  ElencoModelli.Azzera();
  fs::remove(dir / "Muro_0002.mgr");
  ASSERT_EQ(ScriviProgetto(progetto), 1);
  EXPECT_EQ(ElencoModelli.ProssimoIdLibero(progetto), 0);
  EXPECT_EQ(ElencoModelli.ProssimoIdLibero({}), 0);
}

// A discarded model's file that the system refuses to delete: the save says
// which and why, and the model stays discarded (a save under another name
// leaves the file behind), so that the first save after the refusal ends
// deletes it. The other files go at once.
TEST_F(FileScartatiTest, UnFileCheNonSiEliminaEDettoERiprovato) {
  AzzeraModelli();
  FileImmutabile fermo(dir / "Muro_0000.mgr");
  if (!fermo.Attivo()) GTEST_SKIP() << "this machine cannot make a file immutable (root on ext4 can)";
  messaggi.mostrati.clear();
  ASSERT_EQ(ScriviProgetto(progetto), 1);
  ASSERT_EQ(messaggi.mostrati.size(), 1u);
  EXPECT_EQ(messaggi.mostrati[0].testo,
            "Il progetto è stato salvato, ma non è stato possibile eliminare questi file di modelli numerici "
            "scartati, che restano su disco:\n  Muro_0000.mgr: permesso negato\nFinché il progetto resta aperto, "
            "ogni suo salvataggio con lo stesso nome proverà di nuovo a eliminarli.");
  EXPECT_EQ(Presenti(), (std::vector<std::string>{"Altro_0000.mgr", "Altro_0001_Soll_A0012.din", "Muro_0000.mgr",
                                                  "Muro_0002.mgr"}));
  EXPECT_TRUE(FileScartato("Muro_0000.mgr", progetto));

  // Refused again: said again.
  messaggi.mostrati.clear();
  ASSERT_EQ(ScriviProgetto(progetto), 1);
  EXPECT_EQ(messaggi.mostrati.size(), 1u);
  fermo.Togli();
  ASSERT_FALSE(fermo.Attivo());
  messaggi.mostrati.clear();
  ASSERT_EQ(ScriviProgetto(progetto), 1);
  EXPECT_TRUE(messaggi.mostrati.empty()) << messaggi.mostrati[0].testo;
  EXPECT_EQ(Presenti(), (std::vector<std::string>{"Altro_0000.mgr", "Altro_0001_Soll_A0012.din", "Muro_0002.mgr"}));
  EXPECT_FALSE(FileScartato("Muro_0000.mgr", progetto));
}

// Model 1 with the results of accelerograms 11 and 12, then those of 12
// discarded: read before the save, the model lists 11 only; the save writes
// its .mgr again without 12 before 12's files go, and when it cannot, 12's
// results and files stay discarded for the next save.
TEST_F(FileScartatiTest, IModelliNonNominanoPiuIRisultatiCancellati) {
  const std::unique_ptr<cGeometria> g = campione_modello::Geometria();
  const std::unique_ptr<cModello> m = campione_modello::Modello();
  m->ID = 1;
  m->accelerogrammi.Svuota();
  m->accelerogrammi.Aggiungi(11);
  m->accelerogrammi.Aggiungi(12);
  m->accelerogrammaCorrente = 12;
  const std::vector<uint8_t> salvato = campione_modello::FileModello(*g, *m);
  ScriviTuttoIlFile(dir / "Muro_0001.mgr", {salvato.begin(), salvato.end()});
  ElencoAccelerogrammi->EliminaRisultati(1);
  const auto letto = [this] {
    std::vector<int> v;
    if (CaricaModello(progetto, 1) != 1) return v;
    v.assign(ModelloCorrente->accelerogrammi.begin(), ModelloCorrente->accelerogrammi.end());
    v.push_back(ModelloCorrente->accelerogrammaCorrente);
    v.push_back(ModelloCorrente->dinamica);
    return v;
  };
  EXPECT_EQ(letto(), (std::vector<int>{11, 11, 1}));

  {
    LimiteDimensioneFile limite(16);
    ASSERT_TRUE(limite.Attivo());
    EXPECT_NE(EliminaFileScartati(progetto).find("Impossibile aggiornare un modello numerico"), std::string::npos);
  }
  EXPECT_EQ(LeggiTuttoIlFile(dir / "Muro_0001.mgr"), salvato);
  EXPECT_TRUE(fs::exists(dir / "Muro_0001_Soll_A0012.din"));
  EXPECT_EQ(ElencoAccelerogrammi->RisultatiScartati(), std::vector<int32_t>{12});

  EXPECT_EQ(EliminaFileScartati(progetto), "");
  EXPECT_FALSE(fs::exists(dir / "Muro_0001_Soll_A0012.din"));
  EXPECT_TRUE(fs::exists(dir / "Muro_0001_Disp_A0011.din"));
  EXPECT_TRUE(ElencoAccelerogrammi->RisultatiScartati().empty());
  EXPECT_EQ(letto(), (std::vector<int>{11, 11, 1}));
}

}  // namespace SPAZIO_PROVA
}  // namespace
