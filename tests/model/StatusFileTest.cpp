// Folders of a project: copying the side files, emptying a folder, and the
// folder names taken from a project path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/Cartelle.h"
#include "model/StatusFile.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

TEST(StatusFile, CopiaFileSaltaSoloIFileProgetto) {
  CartellaTemporanea dir;
  const fs::path da = dir / "vecchia";
  const fs::path a = dir / "nuova";
  fs::create_directories(da / "sotto");
  fs::create_directories(a);
  // Two project files one after the other, then side files.
  for (const char* nome : {"a.vlm", "b.vlm", "Muro.mds", "Muro_0001.mgr", "MAIUSCOLO.VLM"})
    ScriviTesto(da / nome, nome);
  ScriviTesto(a / "Muro.mds", "da sovrascrivere");
  // A link, which may lead out of the folder, is nobody's side file.
  ScriviTesto(dir / "fuori.txt", "fuori");
  fs::create_symlink(dir / "fuori.txt", da / "collegamento.txt");

  cStatusFile s;
  s.percorsoFile = da;
  s.cartellaProgetto = a;
  EXPECT_TRUE(cStatusFile::CopiaFile(s));
  EXPECT_FALSE(fs::exists(a / "a.vlm"));
  EXPECT_FALSE(fs::exists(a / "b.vlm"));
  EXPECT_FALSE(fs::exists(a / "sotto"));
  EXPECT_EQ(LeggiTesto(a / "Muro.mds"), "Muro.mds");
  EXPECT_EQ(LeggiTesto(a / "Muro_0001.mgr"), "Muro_0001.mgr");
  EXPECT_EQ(LeggiTesto(a / "MAIUSCOLO.VLM"), "MAIUSCOLO.VLM");
  EXPECT_FALSE(fs::exists(a / "collegamento.txt"));

  s.percorsoFile = dir / "non esiste";
  EXPECT_FALSE(cStatusFile::CopiaFile(s));
}

// Each file under the name given, none where it is empty; a file that cannot
// be copied ends the copy, and the reason names it.
TEST(StatusFile, CopiaFileConIlNomeDato) {
  CartellaTemporanea dir;
  const fs::path da = dir / "vecchia";
  const fs::path a = dir / "nuova";
  fs::create_directories(da);
  fs::create_directories(a);
  for (const char* nome : {"Muro_0001.mgr", "Muro.mds", "sisma.acc"}) ScriviTesto(da / nome, nome);
  const cStatusFile s{.percorsoFile = da, .cartellaProgetto = a};
  std::string errore;
  EXPECT_TRUE(cStatusFile::CopiaFile(
      s,
      [](const std::string& n) {
        return n == "Muro.mds" ? std::string() : n == "Muro_0001.mgr" ? std::string("Nuovo_0001.mgr") : n;
      },
      &errore));
  EXPECT_EQ(errore, "");
  EXPECT_EQ(LeggiTesto(a / "Nuovo_0001.mgr"), "Muro_0001.mgr");
  EXPECT_EQ(LeggiTesto(a / "sisma.acc"), "sisma.acc");
  EXPECT_FALSE(fs::exists(a / "Muro_0001.mgr"));
  EXPECT_FALSE(fs::exists(a / "Muro.mds"));

  const std::string lungo(300, 'x');
  fs::remove_all(da);
  fs::create_directories(da);
  ScriviTesto(da / "Muro_0001.mgr", "x");
  EXPECT_FALSE(cStatusFile::CopiaFile(s, [&](const std::string&) { return lungo; }, &errore));
  EXPECT_EQ(errore, "Impossibile copiare il file " + (da / "Muro_0001.mgr").string() + " con il nome " + lungo +
                        ": percorso troppo lungo");
}

TEST(StatusFile, SvuotaCartellaLasciaLeSottocartelle) {
  CartellaTemporanea dir;
  fs::create_directories(dir / "sotto");
  ScriviTesto(dir / "sotto" / "resta.txt", "x");
  ScriviTesto(dir / "Muro.vlm", "x");
  ScriviTesto(dir / "Muro.mds", "x");
  const fs::path prima = fs::current_path();

  EXPECT_EQ(SvuotaCartella(dir.Percorso()), 1);
  EXPECT_FALSE(fs::exists(dir / "Muro.vlm"));
  EXPECT_FALSE(fs::exists(dir / "Muro.mds"));
  EXPECT_TRUE(fs::exists(dir / "sotto" / "resta.txt"));
  EXPECT_EQ(fs::current_path(), prima);

  EXPECT_EQ(SvuotaCartella(dir / "non esiste"), 0);
  EXPECT_EQ(SvuotaCartella(dir / "sotto" / "resta.txt"), 0);

  ScriviTesto(dir / "altro.dat", "x");
  cStatusFile s;
  s.cartellaProgetto = dir.Percorso();
  s.SvuotaCartellaProgetto();
  EXPECT_FALSE(fs::exists(dir / "altro.dat"));
}

struct CasoCartella {
  const char* file;
  const char* cartellaDelFile;
  const char* cartellaPerFile;
};

TEST(Cartelle, DalPercorsoDelProgetto) {
  // A folder named like the file must not be taken for the file.
  const CasoCartella casi[] = {
      {"/lavori/Muro.vlm", "/lavori/", "/lavori/Muro"},
      {"/lavori/Muro.vlm/Muro.vlm", "/lavori/Muro.vlm/", "/lavori/Muro.vlm/Muro"},
      {"/a.vlm.b/Muro.vlm", "/a.vlm.b/", "/a.vlm.b/Muro"},
      {"/lavori/Muro.vecchio.vlm", "/lavori/", "/lavori/Muro.vecchio"},
      {"Muro.vlm", "", "Muro"},
  };
  for (const CasoCartella& c : casi) {
    SCOPED_TRACE(c.file);
    EXPECT_EQ(CartellaDelFile(c.file), fs::path(c.cartellaDelFile));
    EXPECT_EQ(CartellaPerFile(c.file), fs::path(c.cartellaPerFile));
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
