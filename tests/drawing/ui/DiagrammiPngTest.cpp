// The pressure diagrams beside the section of the small project, on the
// offscreen canvas: a picture to look at, and the fills where they belong.
#include <QImage>
#include <gtest/gtest.h>

#include <cstdlib>

#include "../SezioneProva.h"
#include "drawing/DiagrammiSpinte.h"
#include "platform/ui/CanvasQt.h"
#include "platform/ui/FontQt.h"

namespace {
namespace SPAZIO_PROVA {

// The window extents set below are twice these sizes, 2000 by 800, so a logical unit is half a
// pixel on both axes and MM_ISOTROPIC has nothing to shrink.
constexpr int L = 1000, H = 400;

// One pixel of exactly this colour is enough; a blended edge pixel does not match.
bool HaColore(const QImage& img, QColor colore) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (QColor(img.pixel(x, y)) == colore) return true;
  return false;
}

TEST(DiagrammiPng, SpinteTotaliEInterne) {
  ProgettoCorrente = Progetto{};
  InizializzaLavoro();
  prova::CreaProgetto();
  InstallaMisuratoreTestoQt();
  const double alto = TerraArmata.contorno.Massimo().y, basso = TerraArmata.contorno.Minimo().y;
  PoligoniSpinta.LineaPressioniTotali = cPoligono();
  PoligoniSpinta.LineaPressioniTotali.AggiungiVertice(PointR(0, alto), 0);
  PoligoniSpinta.LineaPressioniTotali.AggiungiVertice(PointR(0, basso), 0);
  PoligoniSpinta.LineaPressioni = cPoligono();
  PoligoniSpinta.LineaPressioni.AggiungiVertice(PointR(-3, alto), 0);
  PoligoniSpinta.LineaPressioni.AggiungiVertice(PointR(-3, basso), 0);
  RisultatiSpinta r;
  r.S = 4800;
  r.puntoS = PointR(0, basso + 1.33);
  r.deltaS = 1200;
  r.puntoDeltaS = PointR(0, basso + 2);
  r.valori360[2] = 2.0;
  Spinte = {r};
  cPoligono punti;
  // Heights are measured from the top of the wall, so the last point, basso - alto, falls on its
  // foot. The five points pair by index with the five values of each array below.
  for (double y : {0.0, -1.0, -2.0, -3.0, basso - alto}) punti.AggiungiVertice(PointR(0, y), 0);
  const double statici[5] = {0, 600, 1200, 1800, 2400}, sismici[5] = {400, 400, 400, 400, 400};

  prova::Font font;
  for (int vista : {1, 2}) {
    TCanvasImmagine c(L, H);
    {
      QV_Dxf dc(&c);
      c.SetMapMode(MM_ISOTROPIC);
      c.SetWindowOrgEx(-400, -500);
      c.SetWindowExtEx(2000, 800);
      // The negative viewport height with its origin at H makes y point up: logical y -500 lands
      // on pixel row 400 and 300 on row 0, while x runs from -400 at column 0 to 1600 at column
      // 1000.
      c.SetViewportExtEx(L, -H);
      c.SetViewportOrgEx(0, H);
      dc.FontTesto = &font.testo;
      dc.FontQuote = &font.quote;
      TerraArmata.DisegnaContorno(&dc, ScalaDisegno, 0);
      if (vista == 1)
        DisegnaDiagrammaSpinte(&dc, 0, 5, statici, sismici, punti);
      else
        DisegnaDiagrammaSpinteInterne(&dc, 0, 5, statici, sismici, punti);
    }
    const QImage img = c.Immagine().convertToFormat(QImage::Format_RGB32);
    if (const char* cartella = std::getenv("VELMO_BINARY_DIR"))
      img.save(QString(cartella) + (vista == 1 ? "/diagramma_spinte.png" : "/diagramma_spinte_interne.png"), "PNG");
    // VistaGraficaTest.cpp writes the same fills as TColor, with red in the low byte: 0x8080E6
    // there is E6, 80, 80 here.
    EXPECT_TRUE(HaColore(img, vista == 1 ? QColor(0xE6, 0x80, 0x80) : QColor(0xFF, 0xFF, 0xBB)));
    EXPECT_TRUE(HaColore(img, QColor(0xB0, 0xFF, 0xB0)));
    EXPECT_EQ(HaColore(img, QColor(0xB4, 0xDC, 0xFF)), vista == 1);  // water only beside the back
  }
  ImpostaMisuratoreTesto(nullptr);
  ChiudiLavoro();
}

}  // namespace SPAZIO_PROVA
}  // namespace
