/*
 * Exercises pen, brush, font and marked-up text output against a canvas that records what is
 * drawn. Pen and brush changes go through a QV_Dxf, which holds a saved set until it is restored.
 * Fonts travel from TFont to LOGFONT, through a 60-byte record and back. Formatted text is split
 * at its markers into pieces, and the recorded pieces are compared in drawing order with their
 * position and font.
 */
#include "geometry/Disegno.h"

#include <gtest/gtest.h>

#include "geometry/DisegnoFont.h"
#include "geometry/DisegnoTesto.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

// One recorded piece of text, flattened to the properties under test so that whole vectors can be
// compared at once.
struct Pezzo {
  std::string testo;
  double x, y;  // anchor
  int altezza;
  std::string faccia;
  TFontStyles stile;
  TColor colore;
  bool operator==(const Pezzo&) const = default;
};

// Lets the test framework print readable pieces when a comparison of vectors fails.
std::ostream& operator<<(std::ostream& o, const Pezzo& p) {
  return o << "{" << p.testo << " @" << p.x << "," << p.y << " h" << p.altezza << " " << p.faccia << " s" << p.stile
           << " c" << p.colore << "}";
}

std::vector<Pezzo> Pezzi(const TCanvasRegistrato& c) {
  std::vector<Pezzo> r;
  for (const auto& p : c.DiTipo(Tipo::Testo))
    r.push_back({p.testo.testo, p.testo.ancora.x, p.testo.ancora.y, p.font.Height, p.font.Name, p.font.Style,
                 p.font.Color});
  return r;
}

TEST(Disegno, PennaEPennelloSalvatiERipristinati) {
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  canvas.Pen = TPen{clBlue, 3, psDot};
  canvas.Brush = TBrush{clYellow, bsCross};
  // The last argument asks for the current pen to be saved first. A requested width of 0 stays 0
  // on the canvas, while the context records it as 0.1.
  ImpostaPenna(&dc, clRed, psSolid, 0, 1);
  ImpostaPennello(&dc, clGreen, bsFDiagonal, 1);
  EXPECT_EQ(canvas.Pen.Color, clRed);
  EXPECT_EQ(canvas.Pen.Width, 0);
  EXPECT_DOUBLE_EQ(dc.SpessorePenna, 0.1);
  EXPECT_EQ(dc.ColorePenna, clRed);
  EXPECT_EQ(canvas.Brush.Style, bsFDiagonal);
  EXPECT_EQ(dc.ColorePennello, clGreen);

  // A change without saving keeps the saved set for the restore.
  ImpostaPenna(&dc, clBlack, psDash, 2, 0);
  EXPECT_DOUBLE_EQ(dc.SpessorePenna, 2);
  // The flags are brush first, then pen. The blue pen returns although a black one was set in
  // between, because that call passed 0 and left the saved set alone.
  RipristinaPennaPennello(&dc, 0, 1);
  EXPECT_EQ(canvas.Pen.Color, clBlue);
  EXPECT_EQ(canvas.Pen.Width, 3);
  EXPECT_EQ(canvas.Pen.Style, psDot);
  EXPECT_DOUBLE_EQ(dc.SpessorePenna, 3);
  EXPECT_EQ(canvas.Brush.Style, bsFDiagonal);  // brush not asked for
  RipristinaPennaPennello(&dc, 1, 0);
  EXPECT_EQ(canvas.Brush.Color, clYellow);
  EXPECT_EQ(canvas.Brush.Style, bsCross);
  EXPECT_EQ(dc.ColorePennello, clYellow);

  // Null contexts, and contexts without a canvas, are left alone.
  QV_Dxf senza(nullptr);
  // The cast gives both list elements the type QV_Dxf*, without which the braced list would not
  // compile. There is nothing to compare: the calls just have to return.
  for (QV_Dxf* nessuno : {static_cast<QV_Dxf*>(nullptr), &senza}) {
    ImpostaPenna(nessuno, clRed, psSolid, 1, 1);
    ImpostaPennello(nessuno, clRed, bsSolid, 1);
    RipristinaPennaPennello(nessuno, 1, 1);
  }
}

TEST(DisegnoFont, LogFontAndataERitornoNelRecordDi60Byte) {
  TFont f;
  f.Name = "Times New Roman";
  f.Height = -13;
  f.Style = fsBold | fsUnderline;
  f.Charset = ANSI_CHARSET;
  f.Color = clMaroon;
  LOGFONT lf;
  // The angle argument, in tenths of a degree, fills both escapement and orientation; bold becomes
  // weight 700.
  LogFontDaFont(&lf, &f, -900);
  EXPECT_EQ(lf.lfHeight, -13);
  EXPECT_EQ(lf.lfEscapement, -900);
  EXPECT_EQ(lf.lfOrientation, -900);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(lf.lfUnderline, 1);
  EXPECT_EQ(lf.lfItalic, 0);
  EXPECT_EQ(lf.lfOutPrecision, 7);
  EXPECT_EQ(lf.lfPitchAndFamily, 2);
  EXPECT_STREQ(lf.lfFaceName, "Times New Roman");

  ScrittoreBinario w;
  ScriviLogFont(w, lf);
  // Five 4-byte integers, eight single bytes and a 32-byte face name: 20 + 8 + 32 = 60.
  ASSERT_EQ(w.Dimensione(), 60u);
  EXPECT_EQ(w.Dati()[20], 0);   // italic byte after the five ints
  EXPECT_EQ(w.Dati()[21], 1);   // underline
  EXPECT_EQ(w.Dati()[28], 'T');  // face name
  LOGFONT letto;
  LettoreBinario r(w.Dati());
  LeggiLogFont(r, letto);
  ASSERT_TRUE(r.Ok());
  // LOGFONT has no colour, so it has to be handed over separately.
  const auto g = FontDaLogFont(&letto, clMaroon);
  EXPECT_EQ(g->Name, "Times New Roman");
  EXPECT_EQ(g->Height, -13);
  EXPECT_EQ(g->Style, fsBold | fsUnderline);
  EXPECT_EQ(g->Color, clMaroon);
  EXPECT_EQ(g->Escapement, -900);

  // A short record leaves the font as it was.
  LettoreBinario corto(w.Dati().data(), 30);
  LeggiLogFont(corto, letto);
  EXPECT_FALSE(corto.Ok());
  EXPECT_EQ(letto.lfHeight, -13);

  TCanvasRegistrato canvas;
  // The angle passed here replaces the font's own -900. With a null font, further down, the canvas
  // keeps its font and its 450, whatever angle is asked for.
  ImpostaFontRuotato(&canvas, 450, g.get());
  EXPECT_EQ(canvas.Font.Escapement, 450);
  EXPECT_EQ(canvas.Font.Color, clMaroon);
  EXPECT_EQ(canvas.Font.Name, "Times New Roman");
  ImpostaFontRuotato(&canvas, 0, nullptr);
  EXPECT_EQ(canvas.Font.Escapement, 450);
}

TEST(DisegnoTesto, PrimoMarcatore) {
  const std::pair<const char*, const char*> casi[] = {
      {"nessuno", ""},         {"a__Bb__B", "__B"},  {"__C__S", "__C"},
      {"x__Ay__Sz", "__A"},    {"__R", "__R"},       {"_B__", ""},
  };
  // The result is the first marker by position, two underscores and a letter, and it is empty when
  // there is none. In "_B__" the letter has one underscore before it and the pair has no letter
  // after it.
  for (const auto& [testo, atteso] : casi) EXPECT_EQ(TrovaMarcatore(testo), atteso) << testo;
}

// With the estimate, height -20 measures 22 high and 11.12 a character.
TEST(DisegnoTesto, PezziConStileEPosizione) {
  struct Caso {
    const char* testo;
    std::vector<Pezzo> attesi;
  };
  // A marker opens a style and its repetition closes it. Each piece starts where the previous one
  // ended, with widths rounded: " g=" is 3 · 11.12 = 33.36, so "5 " starts at 133. __P halves the
  // height to -10 and moves y by half of 22, from 100 to 89. __R goes back to the starting x and
  // takes 22 off y; the closing __R does not move again, so "c" follows "b" at 111.
  const Caso casi[] = {
      {"H__P2__PO",
       {{"H", 100, 100, -20, "Arial", 0, clBlack}, {"2", 111, 89, -10, "Arial", 0, clBlack},
        {"O", 117, 100, -20, "Arial", 0, clBlack}}},
      {"x__A2",  // no closing marker: the rest in that style
       {{"x", 100, 100, -20, "Arial", 0, clBlack}, {"2", 111, 105, -10, "Arial", 0, clBlack}}},
      {"__Rriga",
       {{"riga", 100, 78, -20, "Arial", 0, clBlack}}},
      {"__S g=__S5 __Bkg__B __Cno__C!",
       {{" g=", 100, 100, -20, "Symbol", 0, clBlack}, {"5 ", 133, 100, -20, "Arial", 0, clBlack},
        {"kg", 155, 100, -20, "Arial", fsBold, clBlack}, {" ", 177, 100, -20, "Arial", 0, clBlack},
        {"no", 188, 100, -20, "Arial", 0, clRed}, {"!", 210, 100, -20, "Arial", 0, clBlack}}},
      {"a__Rb__Rc",
       {{"a", 100, 100, -20, "Arial", 0, clBlack}, {"b", 100, 78, -20, "Arial", 0, clBlack},
        {"c", 111, 78, -20, "Arial", 0, clBlack}}},
  };
  for (const Caso& k : casi) {
    SCOPED_TRACE(k.testo);
    TCanvasRegistrato canvas;
    canvas.Font.Height = -20;
    QV_Dxf dc(&canvas);
    // The start has fractions on purpose: 100.7 must become 100, so the position is cut and not
    // rounded.
    ScriviTestoFormattatoR(&dc, 100.7, 100.2, k.testo, 0);
    EXPECT_EQ(Pezzi(canvas), k.attesi);
    // The font must be back as it was even when the text ends inside an open style, as "x__A2"
    // does.
    EXPECT_EQ(canvas.Font.Name, "Arial");
    EXPECT_EQ(canvas.Font.Height, -20);
    EXPECT_EQ(canvas.Font.Color, clBlack);
  }
}

}  // namespace SPAZIO_PROVA
}  // namespace
