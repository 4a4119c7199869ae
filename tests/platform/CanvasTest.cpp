#include "platform/Canvas.h"

#include <gtest/gtest.h>

#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

// A section window: 1000 x 500 logical units shown in 400 x 400 pixels, y up.
void MappaSuQuadrato(TCanvas& c) {
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowExtEx(1000, 500);
  c.SetViewportExtEx(400, -400);
  c.SetViewportOrgEx(0, 400);
}

TEST(Canvas, MappaturaIsotropaConYInSu) {
  TCanvasRegistrato c;
  MappaSuQuadrato(c);
  // The larger scale (y) is brought down to x's, keeping the sign.
  EXPECT_EQ(c.GetViewportExtEx(), (TSize{400, -200}));
  EXPECT_DOUBLE_EQ(c.ScalaX(), 0.4);
  EXPECT_DOUBLE_EQ(c.ScalaY(), -0.4);
  TPoint p[2] = {{0, 0}, {1000, 500}};
  c.LPtoDP(p, 2);
  EXPECT_EQ(p[0], (TPoint{0, 400}));
  EXPECT_EQ(p[1], (TPoint{400, 200}));
  c.DPtoLP(p, 2);
  EXPECT_EQ(p[0], (TPoint{0, 0}));
  EXPECT_EQ(p[1], (TPoint{1000, 500}));

  // Anisotropic keeps both scales; MM_TEXT ignores extents but keeps origins.
  c.SetMapMode(MM_ANISOTROPIC);
  EXPECT_EQ(c.GetViewportExtEx(), (TSize{400, -400}));
  c.SetMapMode(MM_TEXT);
  EXPECT_EQ(c.SetWindowExtEx(7, 7), (TSize{1, 1}));
  TPoint q{10, 20};
  c.LPtoDP(&q, 1);
  EXPECT_EQ(q, (TPoint{10, 420}));
}

TEST(Canvas, PrimitiveInCoordinateDelDispositivo) {
  TCanvasRegistrato c;
  MappaSuQuadrato(c);
  c.MoveTo(0, 0);
  c.LineTo(500, 250);
  EXPECT_EQ(c.PenPos(), (TPoint{500, 250}));
  c.Ellipse(0, 0, 100, 100);
  c.FillRect(0, 0, 10, 10);
  ASSERT_EQ(c.primitive.size(), 3u);
  EXPECT_EQ(c.primitive[0].tipo, TCanvasRegistrato::Tipo::Linee);
  EXPECT_DOUBLE_EQ(c.primitive[0].punti[1].x, 200);
  EXPECT_DOUBLE_EQ(c.primitive[0].punti[1].y, 300);
  EXPECT_DOUBLE_EQ(c.primitive[1].punti[1].y, 360);
  EXPECT_EQ(c.primitive[2].tipo, TCanvasRegistrato::Tipo::Riempimento);
  // Fewer than two points draw nothing.
  const TPoint uno{1, 1};
  c.Polyline(&uno, 1);
  c.Polygon(nullptr, 0);
  EXPECT_EQ(c.primitive.size(), 3u);
}

TEST(Canvas, LarghezzaEStileDellaPenna) {
  TCanvasRegistrato c;
  struct Caso {
    int width;
    TPenStyle style;
    double pixel;  // at a scale of 2.5 pixels per unit
    TPenStyle disegnato;
  } casi[] = {
      {0, psDash, 1.0, psDash},   // width 0 is one pixel at any scale
      {1, psDot, 2.5, psDot},     // logical widths scale
      {2, psDash, 5.0, psSolid},  // wide pens draw solid
      {3, psClear, 7.5, psClear},
      {1, psInsideFrame, 2.5, psSolid},
  };
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowExtEx(100, 100);
  c.SetViewportExtEx(250, -250);
  for (const Caso& k : casi) {
    c.Pen.Width = k.width;
    c.Pen.Style = k.style;
    c.MoveTo(0, 0);
    c.LineTo(1, 1);
    EXPECT_DOUBLE_EQ(c.primitive.back().larghezzaPenna, k.pixel);
    EXPECT_EQ(c.primitive.back().stilePenna, k.disegnato);
  }
}

// Arcs run counter-clockwise as seen from the start radial to the end radial.
TEST(Canvas, ArchiAntiorariComeSiVedono) {
  struct Caso {
    bool yInSu;
    TPoint inizio, fine;
    double angolo, ampiezza;
  } casi[] = {
      {false, {100, 50}, {50, 0}, 0, 90},   // y down: (50, 0) is the top
      {true, {100, 50}, {50, 100}, 0, 90},  // y up: (50, 100) is the top
      {true, {50, 100}, {100, 50}, 90, 270},
      {true, {100, 50}, {100, 50}, 0, 360},  // equal radials: the whole ellipse
  };
  for (const Caso& k : casi) {
    TCanvasRegistrato c;
    if (k.yInSu) {
      c.SetMapMode(MM_ANISOTROPIC);
      c.SetWindowExtEx(1, 1);
      c.SetViewportExtEx(1, -1);
    }
    c.Arc(0, 0, 100, 100, k.inizio.x, k.inizio.y, k.fine.x, k.fine.y);
    ASSERT_EQ(c.primitive.size(), 1u);
    EXPECT_NEAR(c.primitive[0].inizio, k.angolo, 1e-9);
    EXPECT_NEAR(c.primitive[0].ampiezza, k.ampiezza, 1e-9);
  }
}

// The estimate gives round figures: height -20 -> ascent 18, descent 4, 11.12 per character.
TEST(Canvas, TestoAllineatoERuotato) {
  struct Caso {
    bool yInSu;
    int escapement;
    int allineamento;
    double angolo;
    PuntoD origine;  // anchor at device (100, 100)
  } casi[] = {
      {false, 0, TA_LEFT | TA_TOP, 0, {100, 118}},
      {false, 0, TA_LEFT | TA_BASELINE, 0, {100, 100}},
      {false, 0, TA_CENTER | TA_BOTTOM, 0, {100 - 11.12, 96}},
      {false, 0, TA_RIGHT | TA_TOP, 0, {100 - 22.24, 118}},
      {false, 900, TA_LEFT | TA_TOP, 90, {118, 100}},  // y down: +900 reads upwards
      {true, -900, TA_LEFT | TA_TOP, 90, {118, 100}},  // y up: -900 reads upwards
      {true, 900, TA_LEFT | TA_BOTTOM, -90, {104, 100}},
      {true, 0, TA_CENTER | TA_BOTTOM, 0, {100 - 11.12, 96}},  // upright, never mirrored
  };
  for (const Caso& k : casi) {
    TCanvasRegistrato c;
    if (k.yInSu) {
      c.SetMapMode(MM_ANISOTROPIC);
      c.SetWindowExtEx(1, 1);
      c.SetViewportExtEx(1, -1);
      c.SetViewportOrgEx(0, 200);
    }
    c.Font.Height = -20;
    c.Font.Escapement = k.escapement;
    c.SetTextAlign(k.allineamento);
    c.TextOut(100, 100, "Ab");
    ASSERT_EQ(c.primitive.size(), 1u);
    const TestoD& t = c.primitive[0].testo;
    SCOPED_TRACE(testing::Message() << "esc " << k.escapement << " align " << k.allineamento);
    EXPECT_NEAR(t.angolo, k.angolo, 1e-9);
    EXPECT_NEAR(t.origine.x, k.origine.x, 1e-9);
    EXPECT_NEAR(t.origine.y, k.origine.y, 1e-9);
  }
}

TEST(Canvas, EstensioneDelTestoInUnitaLogiche) {
  TCanvasRegistrato c;
  c.Font.Height = -20;
  EXPECT_EQ(c.TextExtent("Ab"), (TSize{22, 22}));
  // At half a pixel per unit the font is realised at 10 pixels, measured back in units.
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowExtEx(200, 200);
  c.SetViewportExtEx(100, -100);
  EXPECT_EQ(c.TextExtent("Ab"), (TSize{22, 22}));
  EXPECT_EQ(c.TextWidth(""), 0);
}

TEST(Canvas, SfondoDelTestoSoloOpacoConPennelloPieno) {
  TCanvasRegistrato c;
  c.Brush.Color = clYellow;
  c.TextOut(0, 0, "a");
  c.Brush.Style = bsFDiagonal;
  c.TextOut(0, 0, "a");
  c.Brush.Style = bsSolid;
  EXPECT_EQ(c.SetBkMode(TRANSPARENT), OPAQUE);
  c.TextOut(0, 0, "a");
  const auto t = c.DiTipo(TCanvasRegistrato::Tipo::Testo);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_TRUE(t[0].testo.sfondo);
  EXPECT_EQ(t[0].testo.coloreSfondo, clYellow);
  EXPECT_FALSE(t[1].testo.sfondo);
  EXPECT_FALSE(t[2].testo.sfondo);
}

TEST(Canvas, CapacitaEDimensioni) {
  TCanvasRegistrato monocromatico(2);
  EXPECT_EQ(monocromatico.GetDeviceCaps(NUMCOLORS), 2);
  TCanvasRegistrato colori;
  EXPECT_EQ(colori.GetDeviceCaps(NUMCOLORS), -1);
  EXPECT_EQ(colori.GetDeviceCaps(LOGPIXELSY), 96);
  TFont f;
  f.SetSize(9);
  EXPECT_EQ(f.Height, -12);
  EXPECT_EQ(f.Size(), 9);
  EXPECT_EQ(sizeof(LOGFONT), static_cast<size_t>(DIMENSIONE_LOGFONT));
  EXPECT_EQ(RGB(255, 0, 0), clRed);
  EXPECT_EQ(BluDi(0xFFDCB4), 0xFF);
}

}  // namespace SPAZIO_PROVA
}  // namespace
