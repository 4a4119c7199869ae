// The section of the small project on the offscreen canvas, compared with the
// reference picture kept beside this file, and the same drawing made as for
// the printer: one routine, the same picture, vertical texts reading upwards.
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../SezioneProva.h"
#include "platform/ui/CanvasQt.h"
#include "platform/ui/FontQt.h"

namespace {
namespace SPAZIO_PROVA {

constexpr int L = 800, H = 500;
// A pixel differs when a channel moves by more than this; the picture
// matches while few enough do (glyph edges vary with the font rasteriser).
constexpr int TOLLERANZA_CANALE = 40;
constexpr double FRAZIONE_DIVERSI_AMMESSA = 0.01;

void Mappa(TCanvas& c) {
  c.SetMapMode(MM_ISOTROPIC);
  c.SetWindowOrgEx(prova::X0, prova::Y0);
  c.SetWindowExtEx(prova::LARGHEZZA, prova::ALTEZZA);
  c.SetViewportExtEx(L, -H);
  c.SetViewportOrgEx(0, H);
}

class SezionePng : public ::testing::Test {
protected:
  void SetUp() override {
    ProgettoCorrente = Progetto{};
    InizializzaLavoro();
    prova::CreaProgetto();
    InstallaMisuratoreTestoQt();
  }
  void TearDown() override {
    ImpostaMisuratoreTesto(nullptr);
    ChiudiLavoro();
  }

  QImage Disegna(int modo) {
    TCanvasImmagine c(L, H);
    {
      ModoDisegnoTemporaneo m(modo);
      QV_Dxf dc(&c);
      Mappa(c);
      prova::DisegnaSezione(dc, font);
    }
    return c.Immagine().convertToFormat(QImage::Format_RGB32);
  }
  prova::Font font;
};

double FrazioneDiversi(const QImage& a, const QImage& b) {
  int diversi = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      diversi += std::abs(qRed(p) - qRed(q)) > TOLLERANZA_CANALE || std::abs(qGreen(p) - qGreen(q)) > TOLLERANZA_CANALE ||
                 std::abs(qBlue(p) - qBlue(q)) > TOLLERANZA_CANALE;
    }
  return static_cast<double>(diversi) / (a.width() * a.height());
}

std::string Percorso(const char* variabile, const std::string& nome) {
  const char* cartella = std::getenv(variabile);
  return std::string(cartella ? cartella : ".") + nome;
}

TEST_F(SezionePng, UgualeAlRiferimento) {
  const QImage schermo = Disegna(MODO_SCHERMO);
  // Kept where the build lives, for a look when the comparison fails.
  if (std::getenv("VELMO_BINARY_DIR"))
    schermo.save(QString::fromStdString(Percorso("VELMO_BINARY_DIR", "/sezione_progetto.png")), "PNG");
  const QImage riferimento(
      QString::fromStdString(Percorso("VELMO_SOURCE_DIR", "/tests/drawing/ui/sezione_riferimento.png")));
  ASSERT_FALSE(riferimento.isNull()) << "reference picture missing";
  ASSERT_EQ(riferimento.size(), schermo.size());
  EXPECT_LT(FrazioneDiversi(schermo, riferimento.convertToFormat(QImage::Format_RGB32)), FRAZIONE_DIVERSI_AMMESSA);
  // A few facts of the picture: white paper, the fill layer in its soil's
  // colour inside the block, the blue water table at the left edge.
  EXPECT_EQ(QColor(schermo.pixel(2, 2)), QColor(Qt::white));
  EXPECT_EQ(QColor(schermo.pixel(300, 250)), QColor(230, 210, 160));
  EXPECT_EQ(QColor(schermo.pixel(1, 349)), QColor(Qt::blue));
}

// Printing passes the vertical escapement +900, the screen -900: the page is
// the same picture.
TEST_F(SezionePng, SullaCartaComeSulloSchermo) {
  const QImage schermo = Disegna(MODO_SCHERMO);
  const QImage carta = Disegna(MODO_STAMPANTE);
  EXPECT_EQ(FrazioneDiversi(schermo, carta), 0.0);
}

}  // namespace SPAZIO_PROVA
}  // namespace
