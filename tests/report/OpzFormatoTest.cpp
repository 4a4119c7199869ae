/*
 * Checks the report's style table: its state before any defaults, the defaults made from a base
 * font, the setting of one style, and the style names. Most font results are read through
 * DescrizioneStile, which joins face, attributes and size in one text, so a single comparison
 * covers several fields. The tests share no state: each builds its own objects.
 */
#include "report/OpzFormato.h"

#include <gtest/gtest.h>

#include "platform/Canvas.h"

namespace {
namespace SPAZIO_PROVA {

TFont Tahoma() {
  TFont f;
  f.Name = "Tahoma";
  f.SetSize(8);
  return f;
}

TEST(OpzFormato, StiliMaiImpostatiAllAvvio) {
  const cOpzFormato f;
  EXPECT_FALSE(f.StiliImpostati());
  EXPECT_EQ(f.numero, 20);
  EXPECT_EQ(f.layoutColonne, 1);
  for (const StileRelazione& s : f.stili) EXPECT_EQ(s.font.lfHeight, 0);
}

TEST(OpzFormato, StiliPredefiniti) {
  cOpzFormato f;
  // Set before the defaults and expected unchanged after them: ImpostaStiliDefault leaves the
  // alignment alone.
  f.stili[14].allineamento = 2;
  const TFont base = Tahoma();
  f.ImpostaStiliDefault(base);
  EXPECT_TRUE(f.StiliImpostati());
  EXPECT_EQ(base.Size(), 8);
  EXPECT_EQ(base.Style, 0);

  const struct {
    int stile;
    const char* descrizione;
    TColor testo;
    TColor sfondo;
  } casi[] = {
      {0, "Tahoma - Grassetto - 10", 0, 16777215},       {1, "Tahoma - Normale - Sottolineato - 10", 0, 16777215},
      {2, "Tahoma - Corsivo - 10", 0, 16777215},         {3, "Tahoma - Grassetto - 9", 0, 16777215},
      {5, "Tahoma - Corsivo - 9", 0, 16777215},          {7, "Tahoma - Normale - Sottolineato - 8", 0, 16777215},
      {8, "Tahoma - Corsivo - 8", 0, 16777215},          {12, "Tahoma - Normale - 8", 0, 16777215},
      {13, "Tahoma - Normale - 8", 32896, 16777215},     {14, "Tahoma - Normale - 8", 0, 16777215},
      {15, "Tahoma - Normale - 6", 0, 16777215},         {16, "Tahoma - Grassetto - 6", 0, 16769465},
      {17, "Tahoma - Corsivo - 6", 0, 16769465},         {18, "Tahoma - Normale - 6", 0, 16777215},
      {19, "Tahoma - Normale - 6", 255, 13158600},
  };
  for (const auto& c : casi) {
    const StileRelazione& s = f.stili[static_cast<size_t>(c.stile)];
    EXPECT_EQ(f.DescrizioneStile(c.stile), c.descrizione) << c.stile;
    EXPECT_EQ(s.coloreTesto, c.testo) << c.stile;
    EXPECT_EQ(s.coloreSfondo, c.sfondo) << c.stile;
    EXPECT_EQ(s.font.lfEscapement, 0) << c.stile;
    EXPECT_EQ(s.font.lfCharSet, DEFAULT_CHARSET) << c.stile;
  }
  EXPECT_EQ(f.stili[14].allineamento, 2);
  EXPECT_EQ(f.stili[0].allineamento, 0);
}

TEST(OpzFormato, ImpostaStileCambiaIlFontDato) {
  cOpzFormato f;
  TFont font = Tahoma();
  // The caller's font itself is changed, not just the stored style, so a caller that reuses it
  // carries size and attributes on.
  f.ImpostaStile(4, font, 12, fsItalic | fsStrikeOut, 7, 9);
  EXPECT_EQ(font.Size(), 12);
  EXPECT_EQ(font.Style, fsItalic | fsStrikeOut);
  EXPECT_EQ(f.DescrizioneStile(4), "Tahoma - Corsivo - Barrato - 12");
  EXPECT_EQ(f.stili[4].coloreTesto, 7);
  EXPECT_EQ(f.stili[4].coloreSfondo, 9);

  // Valid styles run from 0 to 19. Both calls must return before touching the font, which would
  // otherwise end at size 3.
  f.ImpostaStile(20, font, 3, 0, 1, 1);
  f.ImpostaStile(-1, font, 3, 0, 1, 1);
  EXPECT_EQ(font.Size(), 12);
}

TEST(OpzFormato, NomiEIndici) {
  EXPECT_STREQ(NomeStile(12), "Titolo 13");
  EXPECT_STREQ(NomeStile(17), "Unità di misura tabella");
  // Past the end the name is an empty string, not a null pointer.
  EXPECT_STREQ(NomeStile(20), "");
  EXPECT_EQ(IndiceStile(3), 3);
}

}  // namespace SPAZIO_PROVA
}  // namespace
