#include "platform/File.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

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
  CartellaTemporanea dir;
  const auto p = dir / "progetto.vlm";
  ScriviTesto(p, "vecchio");
  // A file-size limit below the new bytes makes the write itself fail, for root too.
  struct rlimit prima{};
  getrlimit(RLIMIT_FSIZE, &prima);
  const auto segnale = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limite = prima;
  limite.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
  std::string errore;
  const bool scritto = ScriviFileAtomico(p, std::vector<uint8_t>(1000, 7), &errore);
  setrlimit(RLIMIT_FSIZE, &prima);
  std::signal(SIGXFSZ, segnale);

  EXPECT_FALSE(scritto);
  EXPECT_NE(errore.find("progetto.vlm"), std::string::npos);
  EXPECT_EQ(LeggiTesto(p), "vecchio");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Percorso()), {}), 1);
}

TEST(File, LetturaDiFileMancanteSpiegaPerche) {
  CartellaTemporanea dir;
  std::vector<uint8_t> dati;
  std::string errore;
  EXPECT_FALSE(LeggiFile(dir / "manca.vlm", dati, &errore));
  EXPECT_NE(errore.find("manca.vlm"), std::string::npos);
}
