#include "platform/File.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/CartellaTemporanea.h"

TEST(File, ScritturaAtomicaSostituisceIlFile) {
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  ScriviTesto(p, "vecchio");
  const std::vector<uint8_t> nuovo = {'n', 'u', 'o', 'v', 'o'};
  std::string errore;
  ASSERT_TRUE(ScriviFileAtomico(p, nuovo, &errore)) << errore;
  std::vector<uint8_t> letto;
  ASSERT_TRUE(LeggiFile(p, letto));
  EXPECT_EQ(letto, nuovo);
  // Only the file itself is left in the folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Percorso()), {}), 1);
}

TEST(File, ScritturaFallitaLasciaIlVecchioFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  ScriviTesto(p, "vecchio");
  std::filesystem::permissions(dir.Percorso(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  std::string errore;
  EXPECT_FALSE(ScriviFileAtomico(p, std::vector<uint8_t>{1, 2}, &errore));
  EXPECT_NE(errore.find("progetto.vlm"), std::string::npos);
  EXPECT_EQ(LeggiTesto(p), "vecchio");
}

TEST(File, LetturaDiFileMancanteSpiegaPerche) {
  CartellaTemporanea dir;
  std::vector<uint8_t> dati;
  std::string errore;
  EXPECT_FALSE(LeggiFile(dir / "manca.vlm", dati, &errore));
  EXPECT_NE(errore.find("manca.vlm"), std::string::npos);
}
