/*
 * Draws a slip surface and its slices on a canvas that records each shape, then counts the shapes
 * by kind. The surface holds a circle and a polygon at once, so the type alone decides which is
 * drawn.
 */
#include <gtest/gtest.h>

#include "geometry/QV_Dxf.h"
#include "model/SuperficieScorrimento.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

TEST(SuperficieScorrimentoDisegno, OgniTipoDiSuperficie) {
  cSuperficieScorrimento s;
  s.poligono = cPoligono(0, 0, 2, -1);
  s.cerchio.centro = PointR(1, 3);
  s.cerchio.raggio = 4;
  struct Caso {
    int32_t tipo;
    Tipo atteso;
    size_t numero;
  } casi[] = {{SUPERFICIE_VUOTA, Tipo::Poligono, 0},
              {SUPERFICIE_CERCHIO, Tipo::Ellisse, 1},
              {SUPERFICIE_CUNEO, Tipo::Poligono, 1},
              {SUPERFICIE_DOPPIO_CUNEO, Tipo::Poligono, 1}};
  for (const Caso& k : casi) {
    s.tipo = k.tipo;
    TCanvasRegistrato c;
    // A brush unlike the clear one used for the wedge, so the checks after drawing show that it
    // was put back.
    c.Brush = TBrush{clYellow, bsSolid};
    QV_Dxf dc(&c);
    s.Disegna(&dc, 100);
    EXPECT_EQ(c.DiTipo(k.atteso).size(), k.numero) << k.tipo;
    if (k.tipo == SUPERFICIE_CUNEO) {
      EXPECT_EQ(c.DiTipo(Tipo::Poligono)[0].brush.Style, bsClear);
      // Scale 100 takes the corner at x = 2 to 200.
      EXPECT_DOUBLE_EQ(c.DiTipo(Tipo::Poligono)[0].punti[1].x, 200);
    }
    EXPECT_EQ(c.Brush.Color, clYellow) << k.tipo;
    EXPECT_EQ(c.Brush.Style, bsSolid) << k.tipo;
  }

  s.strisce.resize(3);
  s.strisce[0].contorno = cPoligono(0, 0, 1, -1);
  s.strisce[2].contorno = cPoligono(1, 0, 2, -1);
  TCanvasRegistrato c;
  QV_Dxf dc(&c);
  s.DisegnaStrisce(&dc, 100);
  EXPECT_EQ(c.DiTipo(Tipo::Poligono).size(), 2u);  // the empty slice draws nothing
}

}  // namespace SPAZIO_PROVA
}  // namespace
