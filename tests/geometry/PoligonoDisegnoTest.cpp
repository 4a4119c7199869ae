/*
 * Draws polygons and a rectangle through QV_Dxf onto a TCanvasRegistrato and then looks at what
 * was recorded: the points, the pen and brush of a primitive, and the state the canvas is left in.
 * Each QV_Dxf is built on the address of a canvas local to the test, so the canvas is declared
 * first and outlives it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "geometry/Poligono.h"
#include "geometry/QV_Dxf.h"
#include "geometry/TQVRect.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

using Tipo = TCanvasRegistrato::Tipo;

// Gives the points of the first primitive of that type, or an empty list if there is none, so that
// a missing drawing fails a size check instead of calling front() on an empty vector.
std::vector<PuntoD> Punti(const TCanvasRegistrato& c, Tipo t) {
  const auto p = c.DiTipo(t);
  return p.empty() ? std::vector<PuntoD>{} : p.front().punti;
}

TEST(DisegnoPoligono, PoligonoPienoConOrigineScalaEPenna) {
  struct Caso {
    const char* nome;
    int16_t evidenziato;
    TColor atteso;
  } casi[] = {{"normale", 0, 0x00FF00}, {"evidenziato in rosso", 1, 255}};
  for (const Caso& k : casi) {
    TCanvasRegistrato canvas;
    QV_Dxf dc(&canvas);
    cPoligono p(0, 0, 2, 1);
    p.evidenziato = k.evidenziato;
    TPen penna;
    penna.Color = 0x00FF00;
    penna.Width = 3;
    TBrush pennello;
    pennello.Color = 0x0000FF;
    p.Disegna(&dc, 100, PointR(10, 20), &penna, &pennello);
    const auto poligoni = canvas.DiTipo(Tipo::Poligono);
    ASSERT_EQ(poligoni.size(), 1u) << k.nome;
    EXPECT_EQ(poligoni[0].pen.Color, k.atteso) << k.nome;
    EXPECT_EQ(poligoni[0].pen.Width, 3) << k.nome;
    EXPECT_EQ(poligoni[0].brush.Color, 0x0000FFu) << k.nome;
    ASSERT_EQ(poligoni[0].punti.size(), 4u);
    // Vertex 2 is (2, 1): 2 * 100 + 10 = 210 and 1 * 100 + 20 = 120, so the origin is added after
    // scaling.
    EXPECT_EQ(poligoni[0].punti[2].x, 210);
    EXPECT_EQ(poligoni[0].punti[2].y, 120);
    // The pen given goes back on; the brush given stays.
    EXPECT_EQ(canvas.Pen.Color, 0x00FF00u) << k.nome;
    EXPECT_EQ(canvas.Brush.Color, 0x0000FFu) << k.nome;
  }
}

TEST(DisegnoPoligono, ContornoTrattatoELinea) {
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  cPoligono p(0, 0, 10, 10);
  p.tipoAngoli = 2;
  // With only concave corners treated, this square would keep its 4 points; at 0 each corner
  // becomes two, hence the 8 below.
  p.soloConcavi = 0;
  p.raggioAngoli = 1;
  p.Disegna(&dc, 1, PointR(0, 0));
  EXPECT_EQ(Punti(canvas, Tipo::Poligono).size(), 8u);  // the chamfered outline

  TCanvasRegistrato linea;
  QV_Dxf dl(&linea);
  cPoligono(0, 0, 1, 1).DisegnaLinea(&dl, 10);
  const std::vector<PuntoD> l = Punti(linea, Tipo::Linee);
  ASSERT_EQ(l.size(), 4u);  // no closing edge
  EXPECT_EQ(l[3].x, 0);
  EXPECT_EQ(l[3].y, 10);

  TCanvasRegistrato niente;
  QV_Dxf dn(&niente);
  // Neither an empty polygon nor one with room for a vertex but none added may leave a primitive.
  cPoligono().Disegna(&dn, 1, PointR(0, 0));
  cPoligono(1).DisegnaLinea(&dn, 1);
  EXPECT_TRUE(niente.primitive.empty());
}

TEST(DisegnoPoligono, RiquadroDelRettangolo) {
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  // Set to solid beforehand so that both the switch to bsClear and its undoing can be seen.
  canvas.Brush.Style = bsSolid;
  TQVRect r(0.004, 0.02, 0.5, 0.3);
  r.Disegna(&dc, 100, 1);
  r.angolo = 90;
  r.Disegna(&dc, 100, 0);
  const auto poligoni = canvas.DiTipo(Tipo::Poligono);
  ASSERT_EQ(poligoni.size(), 2u);
  EXPECT_EQ(poligoni[0].brush.Style, bsClear);  // only the frame
  EXPECT_EQ(poligoni[1].brush.Style, bsSolid);
  EXPECT_EQ(canvas.Brush.Style, bsSolid);       // put back
  ASSERT_EQ(poligoni[1].punti.size(), 4u);
  EXPECT_EQ(poligoni[1].punti[1].x, 28);
}

}  // namespace SPAZIO_PROVA
}  // namespace
