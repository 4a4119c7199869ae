#include "platform/CanvasEmf.h"

#include <gtest/gtest.h>

#include <cstring>

#include "CanvasProva.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

// A small section in logical centimetres, y up, on a 400 x 300 picture.
TEST(CanvasEmf, SezioneRilettaRecordPerRecord) {
  CartellaTemporanea cartella;
  const auto file = cartella / "sezione.emf";
  {
    TCanvasEmf c(file, {LARGHEZZA_SEZIONE, ALTEZZA_SEZIONE});
    DisegnaBlocco(c);
    c.Brush.Style = bsFDiagonal;
    c.Brush.Color = 0x00C800;
    c.Pen.Style = psClear;
    const TPoint fascia[4] = {{400, 500}, {900, 500}, {900, 480}, {400, 480}};
    c.Polygon(fascia, 4);
    c.Pen = TPen{clRed, 0, psSolid};
    c.MoveTo(0, 0);
    c.LineTo(1000, 0);
    c.Brush = TBrush{clWhite, bsClear};
    c.Ellipse(600, 100, 700, 200);
    c.Arc(600, 100, 700, 200, 700, 150, 650, 200);
    c.Font.Height = -25;
    c.Font.Escapement = -900;
    c.SetTextAlign(TA_CENTER | TA_BOTTOM);
    c.SetBkMode(TRANSPARENT);
    c.TextOut(50, 250, "H = 5.00 m°");
    std::string errore;
    ASSERT_TRUE(c.Chiudi(&errore)) << errore;
  }
  const auto r = LeggiEmf(LeggiTuttoIlFile(file));
  ASSERT_GE(r.size(), 3u);
  ASSERT_EQ(r.front().tipo, EMR_HEADER);
  EXPECT_EQ(std::memcmp(&r.front().dati[40], " EMF", 4), 0);
  EXPECT_EQ(r.back().tipo, EMR_EOF);

  // Logical (100, 0)-(400, 500) lands at pixels (40, 300)-(160, 100).
  const auto poligoni = DiTipo(r, {EMR_POLYGON, EMR_POLYGON16});
  ASSERT_EQ(poligoni.size(), 2u);
  EXPECT_EQ(poligoni[0].Punti(), (std::vector<TPoint>{{40, 300}, {160, 300}, {160, 100}, {40, 100}}));
  const auto linee = DiTipo(r, {EMR_POLYLINE, EMR_POLYLINE16});
  ASSERT_EQ(linee.size(), 1u);
  EXPECT_EQ(linee[0].Punti(), (std::vector<TPoint>{{0, 300}, {400, 300}}));

  // The hatch is a hatched brush (forward diagonal is hatch code 2), drawn with no background.
  const auto pennelli = DiTipo(r, {EMR_CREATEBRUSHINDIRECT});
  ASSERT_GE(pennelli.size(), 3u);
  EXPECT_EQ(pennelli[0].I(12), 0);  // solid
  EXPECT_EQ(pennelli[1].I(12), 2);  // hatched
  EXPECT_EQ(pennelli[1].I(16), 0x00C800);
  EXPECT_EQ(pennelli[1].I(20), 2);
  EXPECT_EQ(pennelli[2].I(12), 1);  // clear
  const auto penne = DiTipo(r, {EMR_CREATEPEN});
  ASSERT_GE(penne.size(), 2u);
  EXPECT_EQ(penne[1].I(12), 5);  // the clear pen of the hatch
  EXPECT_EQ(penne.back().I(24), clRed);

  const auto ellissi = DiTipo(r, {EMR_ELLIPSE});
  ASSERT_EQ(ellissi.size(), 1u);
  EXPECT_EQ(ellissi[0].I(8), 240);
  EXPECT_EQ(ellissi[0].I(12), 260);
  EXPECT_EQ(DiTipo(r, {EMR_ARC}).size(), 1u);

  // The text: face asked for, height in pixels, reading upwards (900 as seen), centred at its bottom.
  const auto font = DiTipo(r, {EMR_EXTCREATEFONTINDIRECTW});
  ASSERT_EQ(font.size(), 1u);
  EXPECT_EQ(font[0].I(12), -10);
  EXPECT_EQ(font[0].I(20), 900);
  EXPECT_EQ(font[0].Utf16(40, 5), u"Arial");
  const auto allineamenti = DiTipo(r, {EMR_SETTEXTALIGN});
  ASSERT_FALSE(allineamenti.empty());
  EXPECT_EQ(allineamenti.back().I(8), TA_CENTER | TA_BOTTOM);
  const auto testi = DiTipo(r, {EMR_EXTTEXTOUTW});
  ASSERT_EQ(testi.size(), 1u);
  EXPECT_EQ(testi[0].I(36), 20);   // x of the anchor
  EXPECT_EQ(testi[0].I(40), 200);  // y of the anchor
  const int n = testi[0].I(44), dove = testi[0].I(48);
  EXPECT_EQ(testi[0].Utf16(static_cast<size_t>(dove), static_cast<size_t>(n)), u"H = 5.00 m°");
  EXPECT_EQ(DiTipo(r, {EMR_SETBKMODE}).back().I(8), TRANSPARENT);
}

TEST(CanvasEmf, FileNonScrivibileSpiegaPerche) {
  CartellaTemporanea cartella;
  TCanvasEmf c(cartella / "manca" / "x.emf");
  c.Rectangle(0, 0, 10, 10);
  std::string errore;
  EXPECT_FALSE(c.Chiudi(&errore));
  EXPECT_FALSE(errore.empty());
  EXPECT_FALSE(std::filesystem::exists(cartella / "manca"));
  // Closing twice, or drawing after closing, does nothing.
  EXPECT_FALSE(c.Chiudi());
  c.Rectangle(0, 0, 10, 10);
}

}  // namespace SPAZIO_PROVA
}  // namespace
