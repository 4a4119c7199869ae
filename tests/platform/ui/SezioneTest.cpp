// One drawing routine through the drawing context on every output: the
// screen (an offscreen image, kept as PNG), BMP and JPEG files, a metafile,
// and the DXF written while the screen is painted.
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "../CanvasProva.h"
#include "geometry/Disegno.h"
#include "geometry/DisegnoFont.h"
#include "controls/DisegnoQuote.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasEmf.h"
#include "platform/Jpeg.h"
#include "platform/ui/CanvasQt.h"
#include "platform/ui/FontQt.h"
#include "support/CartellaTemporanea.h"

namespace {
namespace SPAZIO_PROVA {

constexpr int L = LARGHEZZA_SEZIONE, H = ALTEZZA_SEZIONE;
const QColor GRIGIO(225, 225, 225), VERDE(0, 200, 0);

// The block (pixels 40..160 x 100..300), a hatched ground band above its
// right (pixels 160..360 x 100..108), a red line at pixel row 296, a circle in
// the box (240, 220)-(280, 260), an upright "T" hanging from pixel (200, 20),
// a turned "T" reading upwards from pixel (360, 180), and a dimension of the
// block's width on pixel row 60.
void DisegnaSezione(QV_Dxf& dc) {
  constexpr double S = 100;  // logical units a metre
  TCanvas& c = *dc.Canvas;
  MappaSezione(c);
  ImpostaPennello(&dc, RGB(225, 225, 225), bsSolid, 1);
  ImpostaPenna(&dc, clBlack, psSolid, 0, 1);
  const PointR blocco[4] = {{1, 0}, {4, 0}, {4, 5}, {1, 5}};
  dc.PoligonoR(blocco, 4, S);
  ImpostaPennello(&dc, 0x00C800, bsFDiagonal, 0);
  ImpostaPenna(&dc, 0x008000, psClear, 0, 0);
  const PointR fascia[4] = {{4, 5}, {9, 5}, {9, 4.8}, {4, 4.8}};
  dc.PoligonoR(fascia, 4, S);
  RipristinaPennaPennello(&dc, 1, 1);
  ImpostaPenna(&dc, clRed, psSolid, 0, 1);
  dc.LineaR(PointR(0, 0.1), PointR(10, 0.1), S);
  ImpostaPennello(&dc, clWhite, bsClear, 1);
  dc.CerchioR(PointR(6, 1), PointR(7, 2), S);
  RipristinaPennaPennello(&dc, 1, 1);

  c.SetBkMode(TRANSPARENT);
  TFont testo;
  testo.Height = -100;  // 40 pixels
  ImpostaFontRuotato(&c, 0, &testo);
  c.SetTextAlign(TA_LEFT | TA_TOP);
  dc.Testo(500, 700, "T", 0);
  ImpostaFontRuotato(&c, -900, &testo);
  c.SetTextAlign(TA_LEFT | TA_BOTTOM);
  dc.Testo(900, 300, "T", 0);

  TFont quote;
  quote.Height = -40;
  const PointR base[2] = {{100, 0}, {400, 0}};
  DisegnaQuote(&dc, base, 2, 1, 600, LUNG1, 2, &quote, PointR(0, 0), 1, 1, 0);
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
  EXPECT_EQ(QColor(i.pixel(100, 200)), GRIGIO);            // inside the block
  EXPECT_EQ(QColor(i.pixel(380, 200)), QColor(Qt::white));  // nothing drawn
  EXPECT_TRUE(Scuro(i, 40, 200));                           // block outline, black pen
  EXPECT_EQ(QColor(i.pixel(100, 296)), QColor(Qt::red));
  EXPECT_EQ(QColor(i.pixel(260, 220)), QColor(Qt::red));    // top of the circle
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
  EXPECT_EQ(Scuri(i, 170, 0, 260, 20), 0);
  EXPECT_GT(Larghezza(i, 195, 20, 240, 40, true), 3 * Larghezza(i, 195, 40, 240, 60, true));
  // Turned "T" reading upwards: its top (the bar) faces left, above the anchor.
  EXPECT_EQ(Scuri(i, 330, 181, 400, 230), 0);
  EXPECT_GT(Larghezza(i, 315, 145, 340, 185, false), 3 * Larghezza(i, 340, 145, 365, 185, false));
  // The dimension: ticks at pixels 40 and 160 across row 60, "3.00" centred above the line.
  EXPECT_TRUE(Scuro(i, 40, 58) && Scuro(i, 40, 62) && Scuro(i, 160, 58));
  EXPECT_TRUE(Scuro(i, 100, 60));
  EXPECT_GT(Scuri(i, 85, 45, 115, 59), 10);
  EXPECT_EQ(Scuri(i, 60, 45, 80, 59) + Scuri(i, 120, 45, 140, 59), 0);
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

// Entity names and layers of a DXF, in order ("LINE@LINEE_QUOTA").
std::vector<std::string> EntitaDxf(const std::string& testo) {
  std::vector<std::string> righe;
  for (size_t a = 0, b; a < testo.size(); a = b + 2) {
    b = testo.find("\r\n", a);
    if (b == std::string::npos) break;
    righe.push_back(testo.substr(a, b - a));
  }
  std::vector<std::string> e;
  bool dentro = false;
  for (size_t i = 0; i + 1 < righe.size(); i += 2) {
    const int codice = std::stoi(righe[i]);
    const std::string& v = righe[i + 1];
    if (codice == 2 && v == "ENTITIES") dentro = true;
    if (!dentro) continue;
    if (codice == 0 && v == "ENDSEC") break;
    if (codice == 0 && v != "VERTEX" && v != "SEQEND") e.push_back(v);
    if (codice == 8 && !e.empty() && e.back().find('@') == std::string::npos) e.back() += "@" + v;
  }
  return e;
}

class Sezione : public ::testing::Test {
protected:
  void SetUp() override {
    ImpostaLayerDxf();
    InstallaMisuratoreTestoQt();
  }
  void TearDown() override {
    ImpostaMisuratoreTesto(nullptr);
    LiberaLayerDxf();
  }
  CartellaTemporanea cartella;
};

TEST_F(Sezione, SulloSchermoEInBmpJpeg) {
  TCanvasImmagine c(L, H);
  {
    QV_Dxf dc(&c);
    DisegnaSezione(dc);
  }
  const QImage schermo = c.Immagine().copy();

  // Written as PNG where the build keeps it, for a look, then read back.
  const char* binari = std::getenv("VELMO_BINARY_DIR");
  const QString png = QString::fromStdString(std::string(binari ? binari : ".") + "/sezione.png");
  ASSERT_TRUE(schermo.save(png, "PNG"));
  SCOPED_TRACE(png.toStdString());
  VerificaSezione(QImage(png));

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

// The DXF is written while the screen is painted, and the screen is the same.
TEST_F(Sezione, DxfScrittoDipingendoLoSchermo) {
  TCanvasImmagine schermo(L, H);
  {
    QV_Dxf dc(&schermo);
    DisegnaSezione(dc);
  }
  TCanvasImmagine c(L, H);
  {
    ModoDisegnoTemporaneo modo(MODO_DXF);
    QV_Dxf dc(&c);
    ASSERT_TRUE(dc.ApriDxf(cartella / "sezione.dxf"));
    DisegnaSezione(dc);
    ASSERT_TRUE(dc.ChiudiDxf());
  }
  EXPECT_EQ(c.Immagine(), schermo.Immagine());
  EXPECT_EQ(EntitaDxf(LeggiTesto(cartella / "sezione.dxf")),
            (std::vector<std::string>{"POLYLINE@PRINCIPALE", "POLYLINE@PRINCIPALE", "LINE@PRINCIPALE",
                                      "CIRCLE@PRINCIPALE", "TEXT@TESTO", "TEXT@TESTO", "LINE@LINEE_QUOTA",
                                      "LINE@LINEE_QUOTA", "TEXT@LINEE_QUOTA", "LINE@LINEE_QUOTA"}));
}

TEST_F(Sezione, NelMetafile) {
  const auto file = cartella / "sezione.emf";
  {
    TCanvasEmf emf(file, {L, H});
    QV_Dxf dc(&emf);
    DisegnaSezione(dc);
    std::string errore;
    ASSERT_TRUE(emf.Chiudi(&errore)) << errore;
  }
  const auto r = LeggiEmf(LeggiTuttoIlFile(file));
  const auto conta = [&r](std::initializer_list<uint32_t> tipi) { return DiTipo(r, tipi).size(); };
  EXPECT_EQ(conta({EMR_HEADER}), 1u);
  EXPECT_EQ(conta({EMR_EOF}), 1u);
  EXPECT_EQ(conta({EMR_POLYGON, EMR_POLYGON16}), 2u);    // block and band
  EXPECT_EQ(conta({EMR_POLYLINE, EMR_POLYLINE16}), 4u);  // red line, two ticks and the dimension line
  EXPECT_EQ(conta({EMR_ELLIPSE}), 1u);                   // circle
  EXPECT_EQ(conta({EMR_EXTTEXTOUTW}), 3u);               // two "T" and the dimension text
  EXPECT_GE(conta({EMR_CREATEBRUSHINDIRECT}), 3u);       // solid, hatched and clear brushes
}

}  // namespace SPAZIO_PROVA
}  // namespace
