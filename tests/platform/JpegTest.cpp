#include "platform/Jpeg.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

// Two flat halves, red and blue, with rows padded to 4 bytes as in a bitmap.
std::vector<uint8_t> DueMeta(int w, int h, int passo) {
  std::vector<uint8_t> rgb(static_cast<size_t>(passo * h), 0xEE);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &rgb[static_cast<size_t>(y * passo + x * 3)];
      p[0] = x < w / 2 ? 255 : 0;
      p[1] = 0;
      p[2] = x < w / 2 ? 0 : 255;
    }
  return rgb;
}

TEST(Jpeg, ScrittoERilettoConLeStesseTinte) {
  const int w = 37, h = 21, passo = 112;
  const auto rgb = DueMeta(w, h, passo);
  CartellaTemporanea cartella;
  std::string errore;
  ASSERT_TRUE(ScriviJpeg(cartella / "disegno.jpg", rgb.data(), w, h, passo, QUALITA_JPEG_PREDEFINITA, &errore))
      << errore;
  const auto file = LeggiTuttoIlFile(cartella / "disegno.jpg");
  ASSERT_GE(file.size(), 4u);
  EXPECT_EQ(file[0], 0xFF);
  EXPECT_EQ(file[1], 0xD8);  // start-of-image marker
  std::vector<uint8_t> letto;
  int lw = 0, lh = 0;
  ASSERT_TRUE(DecodificaJpeg(file, letto, lw, lh, &errore)) << errore;
  ASSERT_EQ(lw, w);
  ASSERT_EQ(lh, h);
  // Away from the seam the colours come back within the loss of the format.
  for (const auto& [x, rosso, blu] : {std::tuple{3, 255, 0}, std::tuple{w - 4, 0, 255}}) {
    const uint8_t* p = &letto[static_cast<size_t>((h / 2 * w + x) * 3)];
    EXPECT_NEAR(p[0], rosso, 12) << x;
    EXPECT_NEAR(p[2], blu, 12) << x;
  }
}

TEST(Jpeg, DatiNonValidiRifiutatiSenzaUscireDalProgramma) {
  std::vector<uint8_t> jpeg;
  std::string errore;
  EXPECT_FALSE(CodificaJpeg(nullptr, 10, 10, 30, 75, jpeg, &errore));
  EXPECT_FALSE(errore.empty());
  const uint8_t pixel[3] = {1, 2, 3};
  EXPECT_FALSE(CodificaJpeg(pixel, 2, 1, 3, 75, jpeg, &errore));  // rows shorter than the width

  // A truncated or foreign file is an error message, not the end of the process.
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  errore.clear();
  EXPECT_FALSE(DecodificaJpeg({'n', 'o', 'n', ' ', 'J', 'P', 'E', 'G'}, rgb, w, h, &errore));
  EXPECT_NE(errore.find("JPEG"), std::string::npos);

  CartellaTemporanea cartella;
  EXPECT_FALSE(ScriviJpeg(cartella / "manca" / "x.jpg", pixel, 1, 1, 3, 75, &errore));
}

}  // namespace SPAZIO_PROVA
}  // namespace
