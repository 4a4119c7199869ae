/*
 * Checks a rectangle kept as a top-left and a bottom-right corner plus a rotation in degrees about
 * the top-left one. The y axis points upwards, so the top has the larger y. A second copy of the
 * corners is stored with the record and has to follow every change made through the methods. The
 * tests cover normalization, rotation, containment, the binary form and the drawing, which takes a
 * different path when the angle is not zero.
 */
#include "geometry/TQVRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/FlussoBinario.h"
#include "platform/CanvasRegistrato.h"
#include "support/Byte.h"

namespace {
namespace SPAZIO_PROVA {

TEST(TQVRect, CostruttoreNormalizzaECopiaGliAngoliInTesta) {
  // The corners arrive in arbitrary order: x is sorted to 2..5 and y to 1..4, so the top-left is
  // (2, 4).
  TQVRect r(5, 1, 2, 4);
  EXPECT_EQ(r.altoSinistra, PointR(2, 4));
  EXPECT_EQ(r.bassoDestra, PointR(5, 1));
  EXPECT_EQ(r.angolo, 0.0);
  EXPECT_DOUBLE_EQ(r.Larghezza(), 3.0);
  EXPECT_DOUBLE_EQ(r.Altezza(), 3.0);

  ScrittoreBinario w;
  r.Scrivi(w);
  ASSERT_EQ(w.Dimensione(), TQVRect::DIMENSIONE);
  // Nine doubles: the two corners, the angle, then the two corners again.
  const double attesi[9] = {2, 4, 5, 1, 0, 2, 4, 5, 1};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(DoubleA(w.Dati(), 8 * i), attesi[i]) << "offset " << 8 * i;
}

TEST(TQVRect, ImpostaETraslaTengonoAngoloECopie) {
  TQVRect r(0, 0, 1, 1);
  r.angolo = 30;
  // Imposta normalizes to (2, 3) and (4, 1), then Trasla gives (3, 2) and (5, 0). The copies are
  // checked as well, since Scrivi puts them in the record.
  r.Imposta(4, 3, 2, 1);
  r.Trasla(1, -1);
  EXPECT_EQ(r.angolo, 30.0);
  EXPECT_EQ(r.altoSinistra, PointR(3, 2));
  EXPECT_EQ(r.bassoDestra, PointR(5, 0));
  EXPECT_EQ(r.punto1, r.altoSinistra);
  EXPECT_EQ(r.punto2, r.bassoDestra);
  EXPECT_EQ(r.AltoDestra(), PointR(5, 2));
  EXPECT_EQ(r.BassoSinistra(), PointR(3, 0));
}

TEST(TQVRect, VerticiRuotatiAttornoAllAltoSinistra) {
  TQVRect r(PointR(0, 1), PointR(2, 0));
  r.angolo = 90;
  PointR v[4];
  r.Vertici(v);
  // The order is top-left, bottom-left, bottom-right, top-right. The bottom-left (0, 0) is 1 below
  // the pivot (0, 1), and a quarter turn anticlockwise takes it 1 to the right, to (1, 1).
  const PointR attesi[4] = {{0, 1}, {1, 1}, {1, 3}, {0, 3}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(v[i].x, attesi[i].x, 1e-12) << i;
    EXPECT_NEAR(v[i].y, attesi[i].y, 1e-12) << i;
  }
}

// Edges and corners count as inside, with or without rotation. The points (1.5, 0.5) and (0.5,
// 0.9) would be inside the unturned rectangle, so they show that the angle is taken into account.
TEST(TQVRect, Contiene) {
  TQVRect dritto(0, 0, 2, 1);
  TQVRect ruotato(PointR(0, 1), PointR(2, 0));
  ruotato.angolo = 90;  // now covers x 0..1, y 1..3
  struct Caso {
    const TQVRect* r;
    PointR p;
    bool dentro;
  } casi[] = {
      {&dritto, {1, 0.5}, true},   {&dritto, {2, 1}, true},       {&dritto, {2.001, 1}, false},
      {&ruotato, {0.5, 2}, true},  {&ruotato, {1, 3}, true},      {&ruotato, {1.5, 0.5}, false},
      {&ruotato, {0.5, 0.9}, false},
  };
  for (const Caso& c : casi) EXPECT_EQ(c.r->Contiene(c.p), c.dentro) << c.p.x << "," << c.p.y;
  EXPECT_TRUE(dritto.Contiene(1, 1));
}

TEST(TQVRect, LetturaRileggeEFallisceSenzaToccare) {
  TQVRect r(1, 2, 3, 4);
  r.angolo = 45;
  ScrittoreBinario w;
  r.Scrivi(w);
  TQVRect letto;
  LettoreBinario lr(w.Dati());
  ASSERT_TRUE(letto.Leggi(lr));
  EXPECT_EQ(letto.altoSinistra, r.altoSinistra);
  EXPECT_EQ(letto.bassoDestra, r.bassoDestra);
  EXPECT_EQ(letto.angolo, 45.0);

  // With the last byte missing the read fails, the reader stays in error and the rectangle keeps
  // its earlier corners.
  std::vector<uint8_t> corti(w.Dati().begin(), w.Dati().end() - 1);
  LettoreBinario lc(corti);
  TQVRect intatto(7, 7, 8, 8);
  EXPECT_FALSE(intatto.Leggi(lc));
  EXPECT_FALSE(lc.Ok());
  EXPECT_EQ(intatto.altoSinistra, PointR(7, 8));
}

TEST(TQVRect, DisegnoSuCanvas) {
  TCanvasRegistrato c;
  TQVRect r(0.004, 0.02, 0.5, 0.3);
  r.Disegna(&c, 100);
  r.angolo = 90;
  r.Disegna(&c, 100);
  ASSERT_EQ(c.primitive.size(), 2u);
  // The rectangle from the rounded bounds: x 0.4 -> 0, y 30, x 50, y 2.
  const std::vector<PuntoD>& dritto = c.primitive[0].punti;
  ASSERT_FALSE(dritto.empty());
  // The extent is taken over whatever points the primitive holds, so the check doesn't depend on
  // their number or order.
  double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
  for (const PuntoD& p : dritto) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  }
  EXPECT_EQ(xmin, 0);
  EXPECT_EQ(xmax, 50);
  EXPECT_EQ(ymin, 2);
  EXPECT_EQ(ymax, 30);
  // Turned: the four corners about (0.4, 30) as device points.
  const std::vector<PuntoD>& girato = c.primitive[1].punti;
  // A turned rectangle is recorded as exactly four points. Index 1 is the bottom-left corner,
  // which after a quarter turn stands level with the pivot.
  ASSERT_EQ(girato.size(), 4u);
  EXPECT_EQ(girato[1].x, 28);  // (0.004 + 0.28, 0.3) * 100, rounded
  EXPECT_EQ(girato[1].y, 30);
}

}  // namespace SPAZIO_PROVA
}  // namespace
