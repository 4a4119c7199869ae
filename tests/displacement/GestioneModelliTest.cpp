/*
 * Checks the list of numerical models kept beside a project: its byte image, reading it back, the
 * names and deletion of side files, and the loading of one model. Most tests build a list, turn it
 * into bytes with Immagine and compare images, so that a single equality covers flags, IDs, keys
 * and result marks. The list, the current model and its geometry are globals, which the fixture
 * clears around each test. Files live in a temporary folder, under names derived from the project
 * path.
 */
#include "displacement/GestioneModelli.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "displacement/FileScartati.h"
#include "displacement/Modello.h"
#include "displacement/ModelloCorrente.h"
#include "platform/FlussoBinario.h"
#include "support/CartellaTemporanea.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

// Goes through Scrivi, the list's own writer, so equal images mean equal lists as far as the file
// can tell them apart.
std::vector<uint8_t> Immagine(const GestioneModelli& g) {
  ScrittoreBinario w;
  g.Scrivi(w);
  return w.Dati();
}

// Names only, without descending into subfolders; a set, because directory iteration has no fixed
// order.
std::set<std::string> FileIn(const fs::path& cartella) {
  std::set<std::string> nomi;
  for (const auto& e : fs::directory_iterator(cartella)) nomi.insert(e.path().filename().string());
  return nomi;
}

// Clearing runs before each test as well as after it, so globals left by other tests do not leak
// in. The folder is a member, so it exists before SetUp and outlives TearDown. It must stay
// declared before progetto, whose initialiser uses it. Only the path of muro.vlm is built here,
// not the file.
class ModelliTest : public ::testing::Test {
protected:
  void SetUp() override { Pulisci(); }
  void TearDown() override { Pulisci(); }
  static void Pulisci() {
    DimenticaFileScartati();
    LiberaModelloCorrente();
    ElencoModelli.Azzera();
    IndiceModelloCorrente = -1;
  }
  // Three models, the middle one with static and modal results, the last with dynamic ones.
  static GestioneModelli TreModelli() {
    // AggiungiModello hands out IDs 0, 1 and 2 here and makes the newest current, so IDCorrente is
    // 2 on return. The returned models are dropped, since only the list matters.
    GestioneModelli g;
    g.AggiungiModello(0, 2, 1);
    g.AggiungiModello(1, -1, 1);
    g.AggiungiModello(2, -1, 0);
    *g.Statici[1] = 1;
    *g.Modali[1] = 1;
    *g.Dinamici[2] = 1;
    g.ModelliPresenti = 1;
    g.RisultatiPresenti = 1;
    return g;
  }
  CartellaTemporanea dir;
  fs::path progetto = dir / "muro.vlm";
};

TEST_F(ModelliTest, ImmagineDelFileMds) {
  const std::vector<uint8_t> vuoto = Immagine(GestioneModelli());
  // Nine 32-bit integers: two flags, next ID, current ID (-1 for none), then the zero counts of
  // five lists.
  ASSERT_EQ(vuoto.size(), 36u);
  const int32_t attesiVuoto[9] = {0, 0, 0, -1, 0, 0, 0, 0, 0};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(IntA(vuoto, 4 * i), attesiVuoto[i]) << i;

  GestioneModelli g = TreModelli();
  g.IDCorrente = 1;
  const std::vector<uint8_t> b = Immagine(g);
  // Five counts take 20 bytes, three keys of three integers take 36, and the four leading integers
  // plus four lists of three take 64: 120 in all.
  ASSERT_EQ(b.size(), 20 + 36 + 4 * (4 + 12));
  const int32_t attesi[] = {
      1, 1, 3, 1,                          // present, results, next ID, current ID
      3, 0, 2, 1, 1, -1, 1, 2, -1, 0,      // keys
      3, 0, 1, 2,                          // IDs
      3, 0, 1, 0,                          // static
      3, 0, 0, 1,                          // dynamic
      3, 0, 1, 0,                          // modal
  };
  for (size_t i = 0; i < std::size(attesi); ++i) EXPECT_EQ(IntA(b, 4 * i), attesi[i]) << "offset " << 4 * i;
}

TEST_F(ModelliTest, ScritturaELetturaDelFile) {
  ElencoModelli = TreModelli();
  ElencoModelli.IDCorrente = 2;
  const std::vector<uint8_t> prima = Immagine(ElencoModelli);
  std::string errore;
  // Written as a save writes it, beside its project.
  ScriviTuttoIlFile(dir / "muro.mds", prima);

  // Emptied first, so that what is compared below can only come from the file.
  ElencoModelli.Azzera();
  ASSERT_EQ(LeggiElencoModelli(progetto, &errore), 1) << errore;
  EXPECT_EQ(Immagine(ElencoModelli), prima);
  EXPECT_EQ(ElencoModelli.ProssimoID, 3);
  EXPECT_EQ(ElencoModelli.IDCorrente, 2);
  EXPECT_EQ(*ElencoModelli.Chiavi[1], TPOINT3D(1, -1, 1));
}

TEST_F(ModelliTest, FileMancanteOGuastoLasciaLElenco) {
  ElencoModelli = TreModelli();
  const std::vector<uint8_t> prima = Immagine(ElencoModelli);
  std::string errore;
  // A list file that does not exist is no error: the result is 0 and the message stays empty,
  // unlike the damaged files below.
  EXPECT_EQ(LeggiElencoModelli(progetto, &errore), 0);
  EXPECT_TRUE(errore.empty());
  EXPECT_EQ(LeggiElencoModelli(fs::path(), &errore), 0);

  GestioneModelli altro;
  altro.AggiungiModello(0, 0, 0);
  const std::vector<uint8_t> buono = Immagine(altro);
  // Overwrites one integer of a good image. Offset 16 follows the four leading integers, so it
  // holds the key count.
  const auto con = [&](size_t offset, int32_t v) {
    std::vector<uint8_t> b = buono;
    std::memcpy(b.data() + offset, &v, 4);
    return b;
  };
  std::vector<uint8_t> coda = buono;
  coda.push_back(0);
  const struct {
    const char* nome;
    std::vector<uint8_t> dati;
  } casi[] = {
      {"vuoto", {}},
      {"troncato", std::vector<uint8_t>(buono.begin(), buono.end() - 1)},
      {"chiavi negative", con(16, -1)},
      {"chiavi oltre il file", con(16, 1000000)},
      {"liste di lunghezze diverse", [&] {
         // Adds a second entry to the modal list alone. The image is complete for its own counts,
         // so only the disagreement 1, 1, 1, 1, 2 can have it refused.
         GestioneModelli g = altro;
         g.Modali.Aggiungi(0);
         return Immagine(g);
       }()},
      {"byte in coda", coda},
      {"testo", {'M', 'M', ' ', 'O', 'R', 'S', 'E', 'K'}},
  };
  for (const auto& c : casi) {
    ScriviTuttoIlFile(dir / "muro.mds", c.dati);
    // Cleared each time, or the message of the previous case would satisfy the check below.
    errore.clear();
    EXPECT_EQ(LeggiElencoModelli(progetto, &errore), 0) << c.nome;
    EXPECT_FALSE(errore.empty()) << c.nome;
    // A refused file must not leave the list half replaced, even when the damage shows only at its
    // end.
    EXPECT_EQ(Immagine(ElencoModelli), prima) << c.nome;
  }
}

TEST_F(ModelliTest, NomiDeiFileLaterali) {
  const struct {
    const char* progetto;
    const char* base;
  } casi[] = {
      {"/d/muro.vlm", "/d/muro"},
      {"/d/a.b.vlm", "/d/a.b"},
      {"/d/x.vlm.d/muro.vlm", "/d/x.vlm.d/muro"},
      {"/d/x.vlm/muro", "/d/x.vlm/muro"},
      {"muro.VLM", "muro"},
  };
  for (const auto& c : casi) EXPECT_EQ(BaseFileProgetto(c.progetto), fs::path(c.base)) << c.progetto;
  EXPECT_EQ(NomeFileModello("/d/muro.vlm", 7), fs::path("/d/muro_0007.mgr"));
  EXPECT_EQ(NomeFileModello("/d/muro.vlm", 12345), fs::path("/d/muro_12345.mgr"));
  EXPECT_EQ(NomeFileElencoModelli("/d/x.vlm.d/muro.vlm"), fs::path("/d/x.vlm.d/muro.mds"));
}

TEST_F(ModelliTest, IdNuoviNonRiusatiETrovaModello) {
  GestioneModelli g;
  EXPECT_EQ(g.TrovaModello(0, 2, 1), -1);
  auto primo = g.AggiungiModello(0, 2, 1);
  EXPECT_EQ(primo->ID, 0);
  EXPECT_EQ(NomeFileModello(progetto, primo->ID).filename(), "muro_0000.mgr");
  EXPECT_EQ(primo->tipo, 0);
  EXPECT_EQ(primo->superficie, 2);
  EXPECT_EQ(primo->combinazione, 1);
  g.AggiungiModello(1, -1, 1);
  g.AggiungiModello(2, -1, 0);
  EXPECT_EQ(g.TrovaModello(1, -1, 1), 1);
  EXPECT_EQ(g.TrovaModello(1, -1, 2), -1);

  g.EliminaModello(progetto, 1);
  EXPECT_EQ(g.ID.Numero(), 2);
  EXPECT_EQ(g.Statici.Numero(), 2);
  EXPECT_EQ(g.TrovaModello(1, -1, 1), -1);
  // The result is the ID, not the row: after the deletion model 2 sits in row 1.
  EXPECT_EQ(g.TrovaModello(2, -1, 0), 2);
  // The deleted ID 1 is not handed out again, so a new model cannot take over file names that
  // belonged to an old one.
  EXPECT_EQ(g.AggiungiModello(0, 0, 0)->ID, 3);
  EXPECT_EQ(g.IDCorrente, 3);

  int riga = -5;
  EXPECT_EQ(g.ChiaveModelloCorrente(&riga), TPOINT3D(0, 0, 0));
  EXPECT_EQ(riga, 2);
  // A current ID that is no longer listed gives key (-1, -1, -1) and row -1.
  g.IDCorrente = 1;
  EXPECT_EQ(g.ChiaveModelloCorrente(&riga), TPOINT3D(-1, -1, -1));
  EXPECT_EQ(riga, -1);
}

TEST_F(ModelliTest, ModelliConRisultati) {
  const GestioneModelli g = TreModelli();
  const struct {
    int tipo;
    std::vector<int> righe;
  } casi[] = {{0, {1}}, {1, {2}}, {2, {1}}, {7, {0, 1, 2}}};
  // Types 0, 1 and 2 select static, dynamic and modal marks; 7 returns all the rows, even row 0,
  // which has no results.
  for (const auto& c : casi) {
    const Lista<int> r = g.ModelliConRisultati(c.tipo);
    EXPECT_EQ(std::vector<int>(r.begin(), r.end()), c.righe) << c.tipo;
  }
}

TEST_F(ModelliTest, EliminaModelloCancellaSoloISuoiFile) {
  const char* nomi[] = {
      "muro.vlm",           "muro.mds",           "muro_0001.mgr",          "muro_0001_Res0.rmd",
      "muro_0001_Res1.rmd", "muro_0001_Disp_A0002.din", "muro_0001_All_A0002.din", "muro_0002.mgr",
      "muro_1000.mgr",      "muro_10000.mgr",     "muro_10000_Res0.rmd",    "muro_2_0001.mgr",
      "muro_nuovo_0001.mgr", "muro_0001.txt",     "altro_0001.mgr",
  };
  for (const char* n : nomi) ScriviTesto(dir / n, "x");
  GestioneModelli g;
  // The list is empty here, so deletion goes by file name and not by what is listed. ID 1000 must
  // not take muro_10000 with it, although the name starts the same.
  g.EliminaModello(progetto, 1);
  g.EliminaModello(progetto, 1000);
  EXPECT_EQ(FileIn(dir.Percorso()),
            (std::set<std::string>{"muro.vlm", "muro.mds", "muro_0002.mgr", "muro_10000.mgr", "muro_10000_Res0.rmd",
                                   "muro_2_0001.mgr", "muro_nuovo_0001.mgr", "muro_0001.txt", "altro_0001.mgr"}));

  // ID -1 removes the files of all IDs, yet keeps the project, its list and names such as
  // muro_2_0001.mgr, whose base is muro_2.
  g.EliminaModello(progetto, -1);
  EXPECT_EQ(FileIn(dir.Percorso()), (std::set<std::string>{"muro.vlm", "muro.mds", "muro_2_0001.mgr",
                                                           "muro_nuovo_0001.mgr", "muro_0001.txt", "altro_0001.mgr"}));
}

// Discarding the models empties the list in memory alone: every file,
// the list on disk among them, stays for a project the user does not save.
TEST_F(ModelliTest, AzzeraModelliSvuotaLElencoSenzaToccareIFile) {
  ElencoModelli.ModelliPresenti = 1;
  ElencoModelli.AggiungiModello(0, 1, 0);
  ModelloCorrente = ElencoModelli.AggiungiModello(1, -1, 0);
  GeometriaCorrente = std::make_unique<cGeometria>();
  IndiceModelloCorrente = 1;
  ScriviTuttoIlFile(dir / "muro.mds", Immagine(ElencoModelli));
  // Each file holds its own name, so the content check at the end would notice a rewrite.
  for (const char* n : {"muro_0000.mgr", "muro_0001.mgr", "muro_0001_Res0.rmd"}) ScriviTesto(dir / n, n);
  const std::set<std::string> prima = FileIn(dir.Percorso());
  const std::vector<unsigned char> elenco = LeggiTuttoIlFile(dir / "muro.mds");

  AzzeraModelli();
  EXPECT_FALSE(ModelloCorrente);
  EXPECT_FALSE(GeometriaCorrente);
  EXPECT_EQ(IndiceModelloCorrente, -1);
  // Equal to a new list in full: the next ID is back to 0 as well.
  EXPECT_EQ(Immagine(ElencoModelli), Immagine(GestioneModelli()));
  EXPECT_EQ(FileIn(dir.Percorso()), prima);
  EXPECT_EQ(LeggiTuttoIlFile(dir / "muro.mds"), elenco);
  EXPECT_EQ(LeggiTesto(dir / "muro_0001_Res0.rmd"), "muro_0001_Res0.rmd");
}

TEST_F(ModelliTest, CaricaModelloNonCambiaNullaSenzaUnModelloLeggibile) {
  ElencoModelli = TreModelli();
  ElencoModelli.IDCorrente = 0;
  ModelloCorrente = std::make_unique<cModello>();
  ModelloCorrente->ID = 0;
  cModello* prima = ModelloCorrente.get();

  EXPECT_EQ(CaricaModello(progetto, 1), 0);
  ScriviTesto(dir / "muro_0001.mgr", "non un modello");
  EXPECT_EQ(CaricaModello(progetto, 1), 0);
  // The same pointer, not just an equal model: a failed load keeps the current object in place.
  EXPECT_EQ(ModelloCorrente.get(), prima);
  EXPECT_FALSE(GeometriaCorrente);
  EXPECT_EQ(ElencoModelli.IDCorrente, 0);

  LiberaModelloCorrente();
  EXPECT_FALSE(ModelloCorrente);
  EXPECT_TRUE(fs::exists(dir / "muro_0001.mgr"));
}

// A model that is not there (no file, a folder or a pipe by its name) fails
// at once and silently; a file that is there but is no model says so and
// names itself.
TEST_F(ModelliTest, CaricaModelloTaceSenzaUnFileComune) {
  fs::create_directory(dir / "muro_0002.mgr");
  ScriviTesto(dir / "muro_0003.mgr", "non un modello");
  ASSERT_EQ(mkfifo((dir / "muro_0004.mgr").c_str(), 0600), 0);  // opening it would wait for a writer
  const struct {
    int id;
    const char* messaggio;
  } casi[] = {{1, ""}, {2, ""}, {3, "Il file non contiene un modello numerico valido: "}, {4, ""}};
  for (const auto& c : casi) {
    std::string errore;
    EXPECT_EQ(CaricaModello(progetto, c.id, &errore), 0) << c.id;
    EXPECT_EQ(errore.substr(0, std::strlen(c.messaggio)), c.messaggio) << c.id;
    // Needed beside the prefix check, since an empty prefix matches any message.
    EXPECT_EQ(errore.empty(), *c.messaggio == 0) << c.id;
    EXPECT_FALSE(ModelloCorrente);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
