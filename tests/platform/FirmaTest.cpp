// The signature a save's journal keeps of each file it puts in place: its
// text form read back only when whole, the same signature from the bytes in
// memory, from the file read and from the file copied.
#include "platform/Firma.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

namespace fs = std::filesystem;

TEST(Firma, TestoLettoSoloSeIntero) {
  const FirmaContenuto f = FirmaDi("muro", 4);
  FirmaContenuto letta;
  ASSERT_TRUE(FirmaContenuto::DaTesto(f.Testo(), letta)) << f.Testo();
  EXPECT_EQ(letta, f);
  const struct {
    const char* caso;
    std::string testo;
  } rifiutati[] = {
      {"senza dimensione", ":0123456789abcdef"},
      {"senza due punti", "40123456789abcdef"},
      {"digest corto", "4:0123456789abcde"},
      {"digest lungo", "4:0123456789abcdef0"},
      {"cifre maiuscole", "4:0123456789ABCDEF"},
      {"segno", "4:-123456789abcdef"},
      {"dimensione oltre 64 bit", "184467440737095516160:0123456789abcdef"},
      {"dimensione non numerica", "x4:0123456789abcdef"},
  };
  for (const auto& c : rifiutati) EXPECT_FALSE(FirmaContenuto::DaTesto(c.testo, letta)) << c.caso;
}

TEST(Firma, StessaFirmaDallaMemoriaDalFileEDallaCopia) {
  CartellaTemporanea dir;
  std::vector<unsigned char> byte(3 << 20);
  for (size_t i = 0; i < byte.size(); ++i) byte[i] = static_cast<unsigned char>(i * 7919 >> 3);
  ScriviTuttoIlFile(dir / "a", byte);
  const FirmaContenuto attesa = FirmaDi(byte.data(), byte.size());
  EXPECT_EQ(attesa.dimensione, byte.size());

  FirmaContenuto letta, copiata;
  ASSERT_TRUE(FirmaDelFile(dir / "a", letta));
  EXPECT_EQ(letta, attesa);
  ASSERT_EQ(CopiaFirmata(dir / "a", dir / "b", copiata), 0);
  EXPECT_EQ(copiata, attesa);
  EXPECT_EQ(LeggiTuttoIlFile(dir / "b"), byte);

  // One byte other: another signature.
  byte[byte.size() / 2] ^= 1;
  ScriviTuttoIlFile(dir / "a", byte);
  ASSERT_TRUE(FirmaDelFile(dir / "a", letta));
  EXPECT_NE(letta, attesa);
}

// A copy never replaces a file, never reads what is not a plain file, and
// leaves nothing where it failed.
TEST(Firma, CopiaRifiutata) {
  CartellaTemporanea dir;
  ScriviTesto(dir / "a", "dati");
  ScriviTesto(dir / "c'è", "già");
  ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
  fs::create_symlink(dir / "a", dir / "collegamento");
  FirmaContenuto f;
  EXPECT_EQ(CopiaFirmata(dir / "a", dir / "c'è", f), EEXIST);
  EXPECT_EQ(LeggiTesto(dir / "c'è"), "già");
  for (const char* sorgente : {"pipe", "collegamento", "manca"}) {
    EXPECT_NE(CopiaFirmata(dir / sorgente, dir / "b", f), 0) << sorgente;
    EXPECT_FALSE(fs::exists(dir / "b")) << sorgente;
  }
  EXPECT_EQ(CopiaFirmata(dir / "pipe", dir / "b", f), EINVAL);
  std::string errore;
  EXPECT_FALSE(FirmaDelFile(dir / "pipe", f, &errore));
  EXPECT_EQ(errore, "Impossibile leggere il file " + (dir / "pipe").string() + ": non è un file comune");
}

}  // namespace SPAZIO_PROVA
}  // namespace
