#include "platform/ui/CanvasQt.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <cmath>

#include "../CanvasProva.h"
#include "platform/CanvasEmf.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

TEST(FontQt, FacceInstallateConLeMisureDiQuelleChieste) {
  struct Caso {
    const char* chiesta;
    const char* installata;
  } casi[] = {{"Arial", "Liberation Sans"}, {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}};
  for (const Caso& k : casi) {
    TFont f;
    f.Name = k.chiesta;
    EXPECT_EQ(QFontInfo(FontQt(f, -13)).family(), k.installata) << k.chiesta;
  }
  // Arial's proportions: cell 2288/2048 of the character height, digits 1139/2048 wide.
  TFont arial;
  const QFontMetricsF m(FontQt(arial, -2048));
  EXPECT_NEAR(m.ascent() + m.descent(), 2288, 3);
  EXPECT_NEAR(m.horizontalAdvance("0123456789"), 11390, 10);
  // A positive height is the cell: the character height is what is left of it.
  EXPECT_EQ(FontQt(arial, 2288).pixelSize(), 2048);

  TFont simbolo;
  simbolo.Name = "Symbol";
  EXPECT_EQ(TestoQt(simbolo, " g=f d c"), QString::fromUtf8(" γ=φ δ χ"));
  EXPECT_EQ(TestoQt(simbolo, "x²"), QString::fromUtf8("ξ″"));
  EXPECT_EQ(TestoQt(arial, "g°"), QString::fromUtf8("g°"));
}

// Measures are remembered: asked again, in any order, each is the one its own
// font, height and text give, never another's.
TEST(FontQt, MisureRicordateSenzaScambi) {
  TFont arial, grassetto, simbolo, mono;
  grassetto.Style = fsBold;
  simbolo.Name = "Symbol";
  mono.Name = "Courier New";
  struct Caso {
    const TFont* font;
    double altezza;
    const char* testo;
  } casi[] = {{&arial, -20, "Quota 12.50 m"}, {&grassetto, -20, "Quota 12.50 m"}, {&arial, -21, "Quota 12.50 m"},
              {&arial, 23, "Quota 12.50 m"},  {&simbolo, -20, "Quota 12.50 m"},   {&mono, -20, "Quota 12.50 m"},
              {&mono, 23, "Quota 12.50 m"},   {&arial, -20, "Quota 12.5"},    {&arial, -20, ""}};
  MisuratoreTestoQt m;
  for (int giro = 0; giro < 2; ++giro)
    for (const Caso& k : casi) {
      const QFontMetricsF attesa(FontQt(*k.font, k.altezza));
      const MisuraTesto r = m.Misura(*k.font, k.altezza, k.testo);
      EXPECT_DOUBLE_EQ(r.larghezza, attesa.horizontalAdvance(TestoQt(*k.font, k.testo))) << k.testo << " " << k.altezza;
      EXPECT_DOUBLE_EQ(r.ascendente, std::round(attesa.ascent()));
      EXPECT_DOUBLE_EQ(r.discendente, std::round(attesa.descent()));
    }
}

// Metafiles measure text through the measurer the Qt layer installs.
TEST(FontQt, MetafileMisuraComeLoSchermo) {
  CartellaTemporanea cartella;
  TCanvasEmf emf(cartella / "x.emf");
  TCanvasImmagine schermo(10, 10);
  emf.Font.Height = schermo.Font.Height = -37;
  const std::string testo = "Quota 12.50 m";
  const TSize stimata = emf.TextExtent(testo);
  InstallaMisuratoreTestoQt();
  EXPECT_EQ(emf.TextExtent(testo), schermo.TextExtent(testo));
  EXPECT_NE(emf.TextExtent(testo), stimata);
  ImpostaMisuratoreTesto(nullptr);
}

// Drawing twice with the inverting operation gives back the picture.
TEST(CanvasQt, OperazioneInvertenteSiAnnullaRipetuta) {
  TCanvasImmagine c(LARGHEZZA_SEZIONE, ALTEZZA_SEZIONE);
  DisegnaBlocco(c);
  const QImage prima = c.Immagine().copy();
  c.SetROP2(R2_NOT);
  c.Brush.Style = bsClear;
  c.Pen = TPen{clRed, 0, psSolid};
  c.Rectangle(50, 50, 800, 600);
  EXPECT_EQ(QColor(c.Immagine().pixel(20, 200)), QColor(Qt::black));  // white inverted, whatever the pen colour
  EXPECT_EQ(QColor(c.Immagine().pixel(100, 280)), QColor(30, 30, 30));     // grey inverted
  EXPECT_EQ(QColor(c.Immagine().pixel(100, 200)), QColor(225, 225, 225));  // clear brush: inside untouched
  c.Rectangle(50, 50, 800, 600);
  EXPECT_EQ(c.Immagine(), prima);
}

TEST(CanvasQt, StampanteInScalaDiGrigiHaDueColori) {
  CartellaTemporanea cartella;
  QPrinter stampante(QPrinter::ScreenResolution);
  stampante.setOutputFormat(QPrinter::PdfFormat);
  stampante.setOutputFileName(QString::fromStdString((cartella / "pagina.pdf").string()));
  stampante.setColorMode(QPrinter::GrayScale);
  {
    TCanvasQt c(&stampante);
    EXPECT_EQ(c.GetDeviceCaps(NUMCOLORS), 2);
    EXPECT_GT(c.GetDeviceCaps(HORZRES), 0);
  }
  stampante.setColorMode(QPrinter::Color);
  TCanvasQt c(&stampante);
  EXPECT_EQ(c.GetDeviceCaps(NUMCOLORS), -1);
}

}  // namespace SPAZIO_PROVA
}  // namespace
