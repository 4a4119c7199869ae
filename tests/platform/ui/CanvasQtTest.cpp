#include "platform/ui/CanvasQt.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/CanvasEmf.h"
#include "platform/Jpeg.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"

namespace {

constexpr int L = 400, H = 300;
const QColor GRIGIO(225, 225, 225), VERDE(0, 200, 0);

// Logical centimetres with y up: (0, 0)-(1000, 750) on 400 x 300 pixels, 0.4 pixels a unit.
void MappaSezione(TCanvas& c) {
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowExtEx(1000, 750);
  c.SetViewportExtEx(L, -H);
  c.SetViewportOrgEx(0, H);
}

// The block (pixels 40..160 x 100..300), a hatched ground band above its
// right (pixels 160..360 x 100..108), a line at pixel row 296, a circle in the
// box (240, 220)-(280, 260), an upright and a turned "T".
void DisegnaSezione(TCanvas& c) {
  MappaSezione(c);
  c.Brush.Color = RGB(225, 225, 225);
  const TPoint blocco[4] = {{100, 0}, {400, 0}, {400, 500}, {100, 500}};
  c.Polygon(blocco, 4);
  c.Brush = TBrush{0x00C800, bsFDiagonal};
  c.Pen.Style = psClear;
  const TPoint fascia[4] = {{400, 500}, {900, 500}, {900, 480}, {400, 480}};
  c.Polygon(fascia, 4);
  c.Pen = TPen{clRed, 0, psSolid};
  c.MoveTo(0, 10);
  c.LineTo(1000, 10);
  c.Brush = TBrush{clWhite, bsClear};
  c.Ellipse(600, 100, 700, 200);
  c.Font.Height = -100;  // 40 pixels
  c.SetBkMode(TRANSPARENT);
  c.SetTextAlign(TA_LEFT | TA_TOP);
  c.TextOut(500, 700, "T");  // box from pixel (200, 20)
  c.Font.Escapement = -900;  // reads upwards with y up
  c.SetTextAlign(TA_LEFT | TA_BOTTOM);
  c.TextOut(900, 300, "T");  // base line upwards from pixel (360, 180)
}

bool Scuro(const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 100; }

int Scuri(const QImage& i, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += Scuro(i, x, y);
  return n;
}

// The widest run of dark pixels across the rows (or the columns) of a box.
int Larghezza(const QImage& i, int x0, int y0, int x1, int y1, bool righe) {
  int massimo = 0;
  for (int a = righe ? y0 : x0; a < (righe ? y1 : x1); ++a)
    massimo = std::max(massimo, righe ? Scuri(i, x0, a, x1, a + 1) : Scuri(i, a, y0, a + 1, y1));
  return massimo;
}

void VerificaSezione(const QImage& i) {
  EXPECT_EQ(QColor(i.pixel(100, 200)), GRIGIO);          // inside the block
  EXPECT_EQ(QColor(i.pixel(380, 60)), QColor(Qt::white));  // nothing drawn
  EXPECT_TRUE(Scuro(i, 40, 200));                          // block outline, black pen
  EXPECT_EQ(QColor(i.pixel(100, 296)), QColor(Qt::red));
  EXPECT_EQ(QColor(i.pixel(260, 220)), QColor(Qt::red));  // top of the circle
  EXPECT_EQ(QColor(i.pixel(260, 240)), QColor(Qt::white));  // clear brush inside it
  // The hatch draws lines and lets the white through.
  int verdi = 0, bianchi = 0;
  for (int x = 170; x < 350; ++x) {
    verdi += QColor(i.pixel(x, 104)) == VERDE;
    bianchi += QColor(i.pixel(x, 104)) == QColor(Qt::white);
  }
  EXPECT_GT(verdi, 10);
  EXPECT_GT(bianchi, 100);
  // Upright "T": the bar on top, in the box below and right of the anchor.
  EXPECT_EQ(Scuri(i, 150, 0, 200, 100) + Scuri(i, 200, 0, 260, 20), 0);
  EXPECT_GT(Larghezza(i, 195, 20, 240, 40, true), 3 * Larghezza(i, 195, 40, 240, 60, true));
  // Turned "T" reading upwards: its top (the bar) faces left, above the anchor.
  EXPECT_EQ(Scuri(i, 330, 181, 400, 230), 0);
  EXPECT_GT(Larghezza(i, 315, 145, 340, 185, false), 3 * Larghezza(i, 340, 145, 365, 185, false));
}

double DifferenzaMedia(const QImage& a, const QImage& b) {
  double s = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      s += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
    }
  return s / (3.0 * a.width() * a.height());
}

}  // namespace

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

TEST(CanvasQt, SezioneSulloSchermoInBmpEJpeg) {
  TCanvasImmagine c(L, H);
  DisegnaSezione(c);
  const QImage schermo = c.Immagine().copy();

  // Written as PNG where the build keeps it, for a look, then read back.
  const char* binari = std::getenv("VELMO_BINARY_DIR");
  const QString png = QString::fromStdString(std::string(binari ? binari : ".") + "/sezione_canvas.png");
  ASSERT_TRUE(schermo.save(png, "PNG"));
  SCOPED_TRACE(png.toStdString());
  VerificaSezione(QImage(png));

  CartellaTemporanea cartella;
  std::string errore;
  ASSERT_TRUE(SalvaBmp(schermo, cartella / "sezione.bmp", &errore)) << errore;
  const QImage bmp(QString::fromStdString((cartella / "sezione.bmp").string()));
  ASSERT_EQ(bmp.size(), schermo.size());
  EXPECT_EQ(DifferenzaMedia(bmp, schermo), 0.0);

  ASSERT_TRUE(SalvaJpeg(schermo, cartella / "sezione.jpg", &errore)) << errore;
  std::vector<uint8_t> rgb;
  int w = 0, h = 0;
  ASSERT_TRUE(DecodificaJpeg(LeggiTuttoIlFile(cartella / "sezione.jpg"), rgb, w, h, &errore)) << errore;
  ASSERT_EQ(w, L);
  ASSERT_EQ(h, H);
  const QImage jpeg(rgb.data(), w, h, w * 3, QImage::Format_RGB888);
  EXPECT_LT(DifferenzaMedia(jpeg, schermo), 3.0);
  const QColor interno(jpeg.pixel(100, 200));
  EXPECT_NEAR(interno.red(), 225, 6);
  EXPECT_NEAR(interno.blue(), 225, 6);
}

// Drawing twice with the inverting operation gives back the picture.
TEST(CanvasQt, OperazioneInvertenteSiAnnullaRipetuta) {
  TCanvasImmagine c(L, H);
  DisegnaSezione(c);
  const QImage prima = c.Immagine().copy();
  c.SetROP2(R2_NOT);
  c.Brush.Style = bsClear;
  c.Pen = TPen{clRed, 0, psSolid};
  c.Rectangle(50, 50, 800, 600);
  EXPECT_EQ(QColor(c.Immagine().pixel(20, 200)), QColor(Qt::black));  // white inverted, whatever the pen colour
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
