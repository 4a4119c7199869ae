// The generated models of three mechanisms drawn through the drawing
// context onto the offscreen canvas: blocks, interfaces and beams all leave
// their marks. The pictures are kept in the build folder for a look.
#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "displacement/GeneraModello.h"
#include "displacement/Modello.h"
#include "geometry/QV_Dxf.h"
#include "platform/ui/CanvasQt.h"
#include "tests/displacement/MeccanismiCampione.h"

namespace {
namespace SPAZIO_PROVA {

constexpr int L = 1000, H = 500;
// The drawing window, logical units (cm): x -5 ... 8 m, y -6 ... 0.5 m.
constexpr int X0 = -500, Y0 = -600, LARGHEZZA = 1300, ALTEZZA = 650;

QImage Disegna(const cModello& m) {
  TCanvasImmagine c(L, H);
  {
    ModoDisegnoTemporaneo modo(MODO_SCHERMO);
    QV_Dxf dc(&c);
    c.SetMapMode(MM_ISOTROPIC);
    c.SetWindowOrgEx(X0, Y0);
    c.SetWindowExtEx(LARGHEZZA, ALTEZZA);
    c.SetViewportExtEx(L, -H);
    c.SetViewportOrgEx(0, H);
    m.DisegnaBlocchi(&dc, 100.0, 1);
    m.DisegnaInterfacce(&dc, 100.0);
    m.DisegnaTravi(&dc, 100.0, -1);
  }
  return c.Immagine().convertToFormat(QImage::Format_RGB32);
}

int PixelNonBianchi(const QImage& im) {
  int n = 0;
  for (int y = 0; y < im.height(); ++y)
    for (int x = 0; x < im.width(); ++x) n += im.pixel(x, y) != qRgb(255, 255, 255);
  return n;
}

TEST(ModelliGeneratiPng, TreMeccanismi) {
  ProgettoAperto progetto;
  const meccanismi::Muro muro;
  meccanismi::ApriMuro(muro);
  PointR uscita;
  const cPoligono spirale = meccanismi::Spirale(muro, &uscita);
  struct Caso {
    const char* nome;
    cPoligono corpo;
    PointR fine;
  };
  const Caso casi[] = {{"cerchio", meccanismi::Cerchio(muro), meccanismi::Uscita(muro)},
                       {"spirale", spirale, uscita},
                       {"doppio_cuneo", meccanismi::DoppioCuneo(muro), meccanismi::Uscita(muro)}};
  for (const Caso& c : casi) {
    ASSERT_EQ(GeneraModello(0, 0, 0, &c.corpo, meccanismi::Piede(muro), c.fine), 1) << c.nome;
    const QImage im = Disegna(*ModelloCorrente);
    EXPECT_GT(PixelNonBianchi(im), 2000) << c.nome;
    if (const char* cartella = std::getenv("VELMO_BINARY_DIR"))
      im.save(QString::fromStdString((std::filesystem::path(cartella) / ("modello_" + std::string(c.nome) + ".png")).string()));
  }
  LiberaModelloCorrente();
  ElencoModelli.Azzera();
}

}  // namespace SPAZIO_PROVA
}  // namespace
