// The diagram window's view: the box of the object, the mapping that centres
// it stretched in the client area, the wheel's steps, and its texts.
#include "displacement/VistaDiagramma.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/Poligono.h"
#include "platform/CanvasVuoto.h"
#include "support/UnitaIniziali.h"

namespace {
namespace SPAZIO_PROVA {

// A reinforcement-like outline 4 m long and 0.1 m high at level -1.
cPoligono Striscia() { return cPoligono(-4.0, -1.05, 0.0, -0.95); }

TEST(VistaDiagramma, ScatolaEstensioni) {
  VistaDiagramma v;
  v.Imposta(Striscia(), DIAGRAMMA_RISULTATI);
  EXPECT_EQ(v.pMin.x, -400);
  EXPECT_EQ(v.pMin.y, -105);
  EXPECT_EQ(v.pMax.x, 0);
  EXPECT_EQ(v.pMax.y, -95);
  EXPECT_EQ(v.estensione[0], 450);
  EXPECT_EQ(v.estensione[1], 35);

  // A block: room for three copies, a margin of its width on each side.
  v.Imposta(cPoligono(0.0, 0.0, 2.0, 1.0), DIAGRAMMA_BLOCCO_MODELLO);
  EXPECT_EQ(v.pMin.x, -200);
  EXPECT_EQ(v.pMax.x, 1200);
  EXPECT_EQ(v.estensione[0], 1450);
  EXPECT_EQ(v.estensione[1], 125);

  // Nothing to show: an empty box, never the sentinel corners.
  v.Imposta(cPoligono(), DIAGRAMMA_BLOCCO_MODELLO);
  EXPECT_EQ(v.estensione[0], 50);
  EXPECT_EQ(v.estensione[1], 25);
}

TEST(VistaDiagramma, IlCentroDellaScatolaAlCentroDelCliente) {
  VistaDiagramma v;
  v.Imposta(Striscia(), DIAGRAMMA_RISULTATI);
  for (auto [w, h] : {std::pair{389, 265}, std::pair{800, 200}, std::pair{120, 600}}) {
    TCanvasVuoto c;
    v.Mappa(c, w, h);
    TPoint centro{(v.pMin.x + v.pMax.x) / 2, (v.pMin.y + v.pMax.y) / 2};
    c.LPtoDP(&centro, 1);
    // Within the halving of whole logical units the mapping makes.
    EXPECT_NEAR(centro.x, w / 2, std::fabs(c.ScalaX()) + 1) << w << "x" << h;
    EXPECT_NEAR(centro.y, h / 2, std::fabs(c.ScalaY()) + 1) << w << "x" << h;
    // Stretched on each axis: the extents span the client area, y up.
    EXPECT_NEAR(c.ScalaX(), double(w) / v.estensione[0], 1e-9);
    EXPECT_NEAR(c.ScalaY(), -double(h) / v.estensione[1], 1e-9);
    // The mouse at the centre reads the centre of the box, in metres.
    const PointR p = v.Punto(c, w, h, w / 2, h / 2);
    EXPECT_NEAR(p.x, -2.0, 0.02 * 450 / w + 0.01);
    EXPECT_NEAR(p.y, -1.0, 0.02 * 35 / h + 0.01);
  }
}

TEST(VistaDiagramma, Rotella) {
  VistaDiagramma v;
  v.Imposta(Striscia(), DIAGRAMMA_RISULTATI);
  EXPECT_TRUE(v.Zoom(-120));  // towards the user: the object grows
  EXPECT_EQ(v.estensione[0], 409);
  EXPECT_EQ(v.estensione[1], 31);
  EXPECT_TRUE(v.Zoom(120));
  EXPECT_EQ(v.estensione[0], 449);
  EXPECT_EQ(v.estensione[1], 34);

  // Away from the user it stops before an extent passes 32600.
  int passi = 0;
  while (v.Zoom(120)) ASSERT_LT(++passi, 100);
  EXPECT_LE(v.estensione[0], 32600);
  EXPECT_GT(v.estensione[0] * PASSO_ZOOM, 32600);
  const int fermo = v.estensione[0];
  EXPECT_FALSE(v.Zoom(1));
  EXPECT_EQ(v.estensione[0], fermo);

  // Towards the user it never reaches an extent of 0.
  while (v.Zoom(-1)) ASSERT_LT(++passi, 300);
  EXPECT_GE(v.estensione[0], 1);
  EXPECT_GE(v.estensione[1], 1);
}

TEST(VistaDiagramma, Testi) {
  UnitaIniziali unita;
  EXPECT_EQ(TitoloDiagramma(2, DIAGRAMMA_BLOCCO_MODELLO, 0), "Diagramma tensioni interfaccia blocco n° 3  [tangenziali e normali]");
  EXPECT_EQ(TitoloDiagramma(0, DIAGRAMMA_RISULTATI, -1.25), "Diagramma rinforzo n° 1 - y = -1.25");
  EXPECT_EQ(TitoloDiagramma(4, DIAGRAMMA_RINFORZO_MODELLO, -0.5), "Diagramma rinforzo n° 5 - y = -0.50");
  EXPECT_EQ(LetturaDiagramma(1.2, 350), "x = 1.20  -  R = 350.00 [kg]");
  UnitaAttive().F1 = 1;  // tonnes
  EXPECT_EQ(LetturaDiagramma(1.2, 3500), "x = 1.20  -  R = 3.50000 [T]");
}

}  // namespace SPAZIO_PROVA
}  // namespace
