/*
 * Checks a spiral whose radius grows exponentially with the angle, and what is derived from it:
 * points, a polyline, the binary record and the drawing. Most tests use the degenerate case of a
 * circle, where points can be worked out by hand, and only the radius test turns growth on. The
 * angle turns clockwise, and polylines run from teta2 back to teta1 with the stored end points in
 * place of the computed ones, so tests that build a polyline set inizio and fine as well as the
 * angles.
 */
#include "geometry/Spirale.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>

#include "platform/FlussoBinario.h"
#include "geometry/Polilinea.h"
#include "geometry/QV_Dxf.h"
#include "platform/CanvasRegistrato.h"

namespace {
namespace SPAZIO_PROVA {

constexpr double pi = std::numbers::pi;

// Relies on the default record having phi = 0, which makes the radius constant, and its centre at
// the origin.
cSpirale Cerchio(double r0) {
  cSpirale s;
  s.r0 = r0;
  return s;
}

void AttesoPunto(const PointR& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
}

TEST(Spirale, RaggioEPunti) {
  cSpirale s = Cerchio(2);
  s.centro = {1, 1};
  s.teta1 = 0.3;
  // phi = 0: a circle of radius r0, turning clockwise (y subtracted).
  for (double t : {0.0, 0.3, 1.0, 4.0}) EXPECT_NEAR((s.Punto(t) - s.centro).Modulo(), 2, 1e-12);
  // A quarter turn goes downwards: (1, 1 - 2) = (1, -1).
  AttesoPunto(s.Punto(pi / 2), 1, -1);
  s.phi = pi / 4;  // growth rate 1
  EXPECT_DOUBLE_EQ(s.Raggio(0.3), 2);
  // Growth is measured from teta1, where the radius is r0: 1.3 - 0.3 = 1 gives a factor e, and one
  // radian before teta1 gives 1/e.
  EXPECT_NEAR(s.Raggio(1.3), 2 * std::exp(1.0), 1e-12);
  EXPECT_NEAR(s.Raggio(-0.7), 2 * std::exp(-1.0), 1e-12);
}

TEST(Spirale, PolilineaDallaFineConGliEstremiMemorizzati) {
  cSpirale s = Cerchio(1);
  s.teta2 = pi;
  // The stored ends are deliberately off the circle, so the test can tell them from the computed
  // points (-1, 0) and (1, 0).
  s.inizio = {-1, 0.25};
  s.fine = {1, 0.5};
  const cPolilinea p = s.Polilinea(3, 0);
  ASSERT_EQ(p.NumeroPunti(), 3);
  AttesoPunto(*p[0], -1, 0.25);  // the teta2 end, replaced by inizio
  AttesoPunto(*p[1], 0, -1);
  AttesoPunto(*p[2], 1, 0.5);    // the teta1 end, replaced by fine
  EXPECT_EQ(s.inizio, PointR(-1, 0.25));  // the record is not changed

  // A polyline has at least two points, even when one is asked for.
  EXPECT_EQ(s.Polilinea(1, 0).NumeroPunti(), 2);
}

TEST(Spirale, PolilineaMonotonaEPuntiRipetuti) {
  // A full turn in 5 points: the last equals the first and is skipped.
  cSpirale s = Cerchio(1);
  s.teta2 = 2 * pi;
  // The samples fall at 2*pi, 3*pi/2, pi, pi/2 and 0. Here inizio equals the point at 3*pi/2, so
  // the first two samples coincide and four points remain.
  s.inizio = {0, 1};
  s.fine = {1, 0};
  const cPolilinea tutta = s.Polilinea(5, 0);
  ASSERT_EQ(tutta.NumeroPunti(), 4);
  AttesoPunto(*tutta[0], 0, 1);
  AttesoPunto(*tutta[1], -1, 0);

  // (0, 1) lies right of its successor (-1, 0) and goes.
  const cPolilinea monotona = s.Polilinea(5, 1);
  ASSERT_EQ(monotona.NumeroPunti(), 3);
  AttesoPunto(*monotona[0], -1, 0);
  AttesoPunto(*monotona[1], 0, -1);
  AttesoPunto(*monotona[2], 1, 0);
}

// Each field holds its 1-based position in the record, so the value expected at offset 8*i is
// simply i + 1.
TEST(Spirale, FormaBinaria) {
  cSpirale s;
  s.centro = {1, 2};
  s.inizio = {3, 4};
  s.fine = {5, 6};
  s.teta1 = 7;
  s.teta2 = 8;
  s.r0 = 9;
  s.riservato = 10;
  s.phi = 11;
  ScrittoreBinario w;
  s.Scrivi(w);
  const auto& b = w.Dati();
  ASSERT_EQ(b.size(), 88u);
  for (int i = 0; i < 11; ++i) {
    uint64_t u = 0;
    // The double is assembled by hand, low byte first, so the byte order is checked without
    // relying on the reader.
    for (int k = 0; k < 8; ++k) u |= uint64_t{b[8 * i + k]} << (8 * k);
    EXPECT_EQ(std::bit_cast<double>(u), i + 1.0) << "offset " << 8 * i;
  }

  cSpirale letta;
  LettoreBinario r(b);
  ASSERT_TRUE(letta.Leggi(r));
  EXPECT_EQ(letta.fine, PointR(5, 6));
  EXPECT_EQ(letta.riservato, 10);
  EXPECT_EQ(letta.phi, 11);

  // One byte short of 88: the read has to fail without changing any field.
  const std::vector<uint8_t> corto(b.begin(), b.end() - 1);
  cSpirale intatta;
  LettoreBinario rc(corto);
  EXPECT_FALSE(intatta.Leggi(rc));
  EXPECT_EQ(intatta.centro, PointR(0, 0));
  EXPECT_EQ(intatta.phi, 0);
}

TEST(Spirale, DisegnoEdEtichette) {
  cSpirale s = Cerchio(1);
  s.centro = {0, 2};
  s.teta2 = pi;  // the lower half circle, from x = -1 to x = 1
  // The ends are taken from the curve itself, so that the drawn line has no jump at either end.
  s.inizio = s.Punto(pi);
  s.fine = s.Punto(0);
  TCanvasRegistrato canvas;
  QV_Dxf dc(&canvas);
  s.Disegna(&dc, 100);
  auto linee = canvas.DiTipo(TCanvasRegistrato::Tipo::Linee);
  ASSERT_EQ(linee.size(), 1u);
  ASSERT_EQ(linee[0].punti.size(), 20u);
  EXPECT_NEAR(linee[0].punti.front().x, -100, 1e-9);
  EXPECT_NEAR(linee[0].punti.back().x, 100, 1e-9);
  // The drawn line never goes back in x.
  for (size_t i = 1; i < 20; ++i) EXPECT_GE(linee[0].punti[i].x, linee[0].punti[i - 1].x);

  // The canvas accumulates primitives, so it is emptied before each new drawing.
  canvas.primitive.clear();
  s.DisegnaEtichette(&dc, 100, 0, 1, 1, 1);  // no line flags: the centre only
  EXPECT_EQ(canvas.Testi(), std::vector<std::string>{"C(0.00,2.00)"});
  EXPECT_TRUE(canvas.DiTipo(TCanvasRegistrato::Tipo::Linee).empty());
  canvas.primitive.clear();
  s.DisegnaEtichette(&dc, 100, 1, 0, 0, 1);
  EXPECT_TRUE(canvas.Testi().empty());
  linee = canvas.DiTipo(TCanvasRegistrato::Tipo::Linee);
  ASSERT_EQ(linee.size(), 1u);
  // The line ends at the teta1 point, (1, 2) times 100.
  EXPECT_NEAR(linee[0].punti[1].x, 100, 1e-9);
  EXPECT_NEAR(linee[0].punti[1].y, 200, 1e-9);
}

}  // namespace SPAZIO_PROVA
}  // namespace
